dbMemo "SQL" ="SELECT ID, Qty FROM tblOrder;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"

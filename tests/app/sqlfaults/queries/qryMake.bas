dbMemo "SQL" ="SELECT DISTINCT CustName INTO tblCboCust FROM tblOrder;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="0"
dbInteger "ODBCTimeout" ="60"

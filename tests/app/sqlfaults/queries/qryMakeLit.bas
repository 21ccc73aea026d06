dbMemo "SQL" ="SELECT tblOrder.CustName, 'a' AS T INTO tblV3 FROM tblOrder;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="0"
dbInteger "ODBCTimeout" ="60"

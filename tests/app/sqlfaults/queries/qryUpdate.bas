dbMemo "SQL" ="UPDATE tblOrder SET Status = 2 WHERE Status = 1;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="0"
dbInteger "ODBCTimeout" ="60"

dbMemo "SQL" ="INSERT INTO tblOrder ( Qty, Status ) SELECT Qty, 9 AS S FROM tblOrder WHERE Status = 1;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="0"
dbInteger "ODBCTimeout" ="60"

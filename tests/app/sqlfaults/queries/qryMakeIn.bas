dbMemo "SQL" ="SELECT CustName INTO [tbl Copy] IN 'D:\\Shared Data\\arch.mdb'\015\012FROM tblOrder;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="0"
dbInteger "ODBCTimeout" ="60"

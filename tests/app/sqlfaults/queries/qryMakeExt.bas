Operation =2
Option =0
Name ="tblOrderCopy"
Database ="C:\\data\\other.mdb"
Begin InputTables
    Name ="tblOrder"
End
Begin OutputColumns
    Expression ="tblOrder.CustName"
End
dbBoolean "ReturnsRecords" ="0"
dbInteger "ODBCTimeout" ="60"

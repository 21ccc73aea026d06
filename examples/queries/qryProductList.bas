Operation =1
Option =0
Where ="(((Products.InStock)=True))"
Begin InputTables
    Name ="Products"
End
Begin OutputColumns
    Expression ="Products.ProductID"
    Expression ="Products.ProductName"
End
Begin OrderBy
    Expression ="Products.ProductName"
    Flag =0
End
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "RecordsetType" ="0"
dbBoolean "OrderByOn" ="0"
dbByte "Orientation" ="0"
dbByte "DefaultView" ="2"
dbBoolean "FilterOnLoad" ="0"
dbBoolean "OrderByOnLoad" ="-1"

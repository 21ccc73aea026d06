Operation =4
Option =0
Where ="(((Orders.OrderDate)<Date()-7) AND ((Orders.Shipped)=False))"
Begin InputTables
    Name ="Orders"
End
Begin OutputColumns
    Name ="Orders.Shipped"
    Expression ="True"
End
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "RecordsetType" ="0"
dbBoolean "OrderByOn" ="0"
dbByte "Orientation" ="0"
dbByte "DefaultView" ="2"
dbBoolean "FilterOnLoad" ="0"
dbBoolean "OrderByOnLoad" ="-1"

Operation =5
Option =0
Where ="(((Orders.Shipped)=True) AND ((Orders.OrderDate)<DateAdd(\"yyyy\",-1,Date())))"
Begin InputTables
    Name ="Orders"
End
Begin OutputColumns
    Expression ="Orders.*"
End
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "RecordsetType" ="0"
dbBoolean "OrderByOn" ="0"
dbByte "Orientation" ="0"
dbByte "DefaultView" ="2"
dbBoolean "FilterOnLoad" ="0"
dbBoolean "OrderByOnLoad" ="-1"

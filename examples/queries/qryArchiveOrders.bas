Operation =3
Option =0
Name ="OrderArchive"
Where ="(((Orders.Shipped)=True))"
Begin InputTables
    Name ="Orders"
End
Begin OutputColumns
    Name ="OrderID"
    Expression ="Orders.OrderID"
    Name ="CustomerID"
    Expression ="Orders.CustomerID"
    Name ="OrderDate"
    Expression ="Orders.OrderDate"
    Name ="Freight"
    Expression ="Orders.Freight"
End
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "RecordsetType" ="0"
dbBoolean "OrderByOn" ="0"
dbByte "Orientation" ="0"
dbByte "DefaultView" ="2"
dbBoolean "FilterOnLoad" ="0"
dbBoolean "OrderByOnLoad" ="-1"

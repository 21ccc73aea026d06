Operation =1
Option =0
Having ="(((Count(OrderLines.LineID))>0))"
Begin InputTables
    Name ="Orders"
    Name ="OrderLines"
    Name ="Products"
End
Begin OutputColumns
    Expression ="Orders.OrderID"
    Alias ="LineCount"
    Expression ="Count(OrderLines.LineID)"
    Alias ="OrderTotal"
    Expression ="Sum([Quantity]*OrderLines.[UnitPrice]*(1-[Discount]))"
End
Begin Joins
    LeftTable ="Orders"
    RightTable ="OrderLines"
    Expression ="Orders.OrderID = OrderLines.OrderID"
    Flag =1
    LeftTable ="Products"
    RightTable ="OrderLines"
    Expression ="Products.ProductID = OrderLines.ProductID"
    Flag =3
End
Begin Groups
    Expression ="Orders.OrderID"
    GroupLevel =0
End
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "RecordsetType" ="0"
dbBoolean "OrderByOn" ="0"
dbByte "Orientation" ="0"
dbByte "DefaultView" ="2"
dbBoolean "FilterOnLoad" ="0"
dbBoolean "OrderByOnLoad" ="-1"

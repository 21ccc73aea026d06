Operation =1
Option =8
Begin InputTables
    Name ="Customers"
    Name ="Orders"
End
Begin OutputColumns
    Expression ="Customers.CompanyName"
    Expression ="Orders.OrderID"
    Expression ="Orders.OrderDate"
    Expression ="Orders.Freight"
    Expression ="Orders.Shipped"
End
Begin Joins
    LeftTable ="Customers"
    RightTable ="Orders"
    Expression ="Customers.CustomerID = Orders.CustomerID"
    Flag =1
End
Begin OrderBy
    Expression ="Customers.CompanyName"
    Flag =0
    Expression ="Orders.OrderDate"
    Flag =1
End
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "RecordsetType" ="0"
dbBoolean "OrderByOn" ="0"
dbByte "Orientation" ="0"
dbByte "DefaultView" ="2"
dbBoolean "FilterOnLoad" ="0"
dbBoolean "OrderByOnLoad" ="-1"

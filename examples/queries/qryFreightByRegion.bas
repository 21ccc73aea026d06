Operation =6
Option =0
Begin InputTables
    Name ="Customers"
    Name ="Orders"
End
Begin OutputColumns
    Expression ="Customers.CompanyName"
    GroupLevel =2
    Alias ="Region"
    Expression ="Choose([RegionCode],\"North\",\"South\",\"Abroad\")"
    GroupLevel =1
    Alias ="SumOfFreight"
    Expression ="Sum(Orders.Freight)"
End
Begin Joins
    LeftTable ="Customers"
    RightTable ="Orders"
    Expression ="Customers.CustomerID = Orders.CustomerID"
    Flag =1
End
Begin Groups
    Expression ="Customers.CompanyName"
    GroupLevel =2
    Expression ="Choose([RegionCode],\"North\",\"South\",\"Abroad\")"
    GroupLevel =1
End
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "RecordsetType" ="0"
dbBoolean "OrderByOn" ="0"
dbByte "Orientation" ="0"
dbByte "DefaultView" ="2"
dbBoolean "FilterOnLoad" ="0"
dbBoolean "OrderByOnLoad" ="-1"

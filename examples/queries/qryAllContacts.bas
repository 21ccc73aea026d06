dbMemo "SQL" ="SELECT Customers.CompanyName AS Name, Customers.Phone FROM Customers\015\012UNION SE"
    "LECT Shippers.ShipperName, Null FROM Shippers\015\012ORDER BY Name;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbByte "Orientation" ="0"
Begin
    Begin
        dbText "Name" ="Name"
    End
    Begin
        dbText "Name" ="Phone"
    End
End

Operation =2
Option =0
Name ="tblV4"
Begin InputTables
    Name ="tblOrder"
End
Begin OutputColumns
    Expression ="tblOrder.CustName"
    Alias ="T"
    Expression ="'a'"
    Alias ="U"
    Expression ="\"x='\" & [CustName] & \"'\""
End
dbBoolean "ReturnsRecords" ="0"
dbInteger "ODBCTimeout" ="60"

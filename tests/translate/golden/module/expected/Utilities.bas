Attribute VB_Name = "Utilities"
Option Compare Text
Option Explicit

' Helpers shared by the forms
Public Function OpenOrders() As Recordset


Set OpenOrders = db.OpenRecordset("SELECT * FROM Orders", dbOpenSnapshot)
End Function

Public Sub ShowReport(strName As String)
Dim s As String
'PORTA s = "Total: " & _
'PORTA Reports!Sales.Caption
If Orders.Visible Then Orders.Refresh
'PORTA DDEExecute 1, "[Print]"
End Sub

VERSION 5.00
Object="{00028C01-0000-0000-0000-000000000046}#1.0#0"; "DBGRID32.OCX"
Begin VB.Form Orders
BorderStyle = 2
Caption ="Orders"
ClientHeight = 4000
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 7000
Height = 4000
Left = 250
LinkTopic = ""
MaxButton = -1
MinButton = -1
ShowInTaskbar = 0
Top = 500
Width = 7000
BackColor= &H8000000F&
ControlBox=-1
BeginProperty Font 
Name = "Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
ForeColor=&H00000000&
HelpContextID=0
Begin VB.Data datOrders
Caption = "datOrders"
Connect = "Access"
DatabaseName = "C:\Out\Sample.mdb"
Exclusive = 0
Height = 300
Left = 0
Options = 0
ReadOnly = 0
RecordsetType = 1
RecordSource = "Orders"
Top = 3670
Width = 2700
Visible = -1
End
Begin VB.Data datLines
Caption = "datLines"
Connect = "Access"
DatabaseName = "C:\Out\Sample.mdb"
Exclusive = 0
Height = 300
Left = 500
Options = 0
ReadOnly = 0
RecordsetType = 1
RecordSource = "qryPass"
Top = 2300
Width = 1215
Visible = 0
End
End

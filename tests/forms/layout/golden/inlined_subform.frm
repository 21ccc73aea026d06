VERSION 5.00
Begin VB.Form Orders
BorderStyle = 2
Caption ="Orders"
ClientHeight = 5000
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 7000
Height = 5000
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
Top = 4670
Width = 2700
Visible = -1
End
Begin VB.TextBox OrderID
DataSource ="datOrders"
DataField ="OrderID"
BorderStyle=1
Height = 300
Left = 100
Top = 100
Width = 1000
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =0
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font 
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
End
Begin VB.Data datLines
Caption = "datLines"
Connect = "Access"
DatabaseName = "C:\Out\Sample.mdb"
Exclusive = 0
Height = 300
Left = 1000
Options = 0
ReadOnly = 0
RecordsetType = 1
RecordSource = "Order Lines"
Top = 1670
Width = 2700
Visible = -1
End
Begin VB.TextBox Quantity
DataSource ="datLines"
DataField ="Quantity"
BorderStyle=1
Height = 300
Left = 1100
Top = 700
Width = 1000
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =0
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font 
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
End
Begin VB.TextBox OrderIDA
DataSource ="datLines"
DataField ="OrderID"
BorderStyle=1
Height = 300
Left = 2200
Top = 700
Width = 1000
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =1
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font 
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
End
End

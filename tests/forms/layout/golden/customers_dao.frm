VERSION 5.00
Begin VB.Form Customers
BorderStyle = 2
Caption ="Customer ""list"""
ClientHeight = 2000
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 0
Height = 2000
Left = 250
LinkTopic = ""
MaxButton = -1
MinButton = -1
ShowInTaskbar = 0
Top = 500
Width = 0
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
Begin VB.Data datCustomers
Caption = "datCustomers"
Connect = "Access"
DatabaseName = "C:\Out\Sample.mdb"
Exclusive = 0
Height = 300
Left = 0
Options = 0
ReadOnly = 0
RecordsetType = 1
RecordSource = "Customers"
Top = 1670
Width = 2700
Visible = -1
End
Begin VB.TextBox CompanyName
DataSource ="datCustomers"
DataField ="CompanyName"
BorderStyle=1
Height = 240
Left = 0
Top = 0
Width = 1440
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
End

VERSION 5.00
Object="{BC496AED-9B4E-11CE-A6D5-0000C0BE9395}#2.0#0"; "SSDATB32.OCX"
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
Begin SSDataWidgets_B.SSDBGrid grdLines
Bindings = "Orders.frx":0000
Height = 2000
Left = 500
TabIndex =0
Top = 300
Width = 1440
_Version = 131072
AllowUpdate = 0
AllowAddNew = -1
AllowDelete = -1
BeginProperty HeadFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
RecordSelectors = 1
GroupHeaders = 0
FieldSeparator = "~"
DividerType = 3
RowSelectionStyle = 1
SelectTypeRow = 1
SelectByCell = -1
MaxSelectedRows = 1
ForeColorEven = 0
BackColorOdd = 16777215
RowHeight = 450
Columns.count = 2
Columns(0).Visible = 0
Columns(0).Width = 0
Columns(0).Caption = "Item"
Columns(0).Name = "Item"
Columns(0).DataField = "Item"
Columns(0).DataType = 8
Columns(0).FieldLen = 4096
Columns(1).Width = 1763.5
Columns(1).Caption = "Qty"
Columns(1).Name = "Qty"
Columns(1).DataField = "Qty"
Columns(1).DataType = 8
Columns(1).FieldLen = 4096
Columns(1).Alignment = 1
Columns(1).NumberFormat = "Standard"
_ExtentX = 2539.44
_ExtentY = 3527
_StockProps = 79
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "Arial"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
TabStop =-1
Tag="~SQLPassthrough  qryPass ~ SELECT ""x"" FROM Lines"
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

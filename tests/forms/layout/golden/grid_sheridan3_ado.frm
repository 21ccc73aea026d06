VERSION 5.00
Object="{67397AA1-7FB1-11D0-B148-00A0C922E820}#6.0#0"; "MSADODC.OCX"
Object="{4A4AA691-3E6F-11D2-822F-00104B9E07A1}#3.0#0"; "ssdw3bo.ocx"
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
Begin MSAdodcLib.Adodc datOrders
Height = 300
Left = 0
Top = 3670
Width = 2700
_ExtentX = 5212
_ExtentY = 767
ConnectMode = 0
CursorLocation = 3
IsolationLevel = -1
ConnectionTimeout = 15
CommandTimeout = 30
CursorType = 2
LockType = 3
CommandType = 2
CursorOptions = 0
CacheSize = 50
MaxRecords = 0
BOFAction = 0
EOFAction = 0
ConnectStringType = 1
Appearance = 1
BackColor = -2147483643
ForeColor = -2147483640
Orientation = 0
Enabled = -1
Connect = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\Out\Sample.mdb"
OLEDBString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\Out\Sample.mdb"
OLEDBFile = ""
DataSourceName = ""
OtherAttributes = ""
UserName = ""
Password = ""
Visible = -1
RecordSource = "Orders"
Caption = "datOrders"
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
_Version = 393216
End
Begin SSDataWidgets_B_OLEDB.SSOleDBGrid grdLines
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
Begin MSAdodcLib.Adodc datLines
Height = 300
Left = 500
Top = 2300
Width = 1215
_ExtentX = 5212
_ExtentY = 767
ConnectMode = 0
CursorLocation = 3
IsolationLevel = -1
ConnectionTimeout = 15
CommandTimeout = 30
CursorType = 2
LockType = 3
CommandType = 1
CursorOptions = 0
CacheSize = 50
MaxRecords = 0
BOFAction = 0
EOFAction = 0
ConnectStringType = 1
Appearance = 1
BackColor = -2147483643
ForeColor = -2147483640
Orientation = 0
Enabled = -1
Connect = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\Out\Sample.mdb"
OLEDBString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\Out\Sample.mdb"
OLEDBFile = ""
DataSourceName = ""
OtherAttributes = ""
UserName = ""
Password = ""
Visible = 0
RecordSource = "Select * From qryPass"
Caption = "datLines"
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
_Version = 393216
End
End

VERSION 5.00
Object="{67397AA1-7FB1-11D0-B148-00A0C922E820}#6.0#0"; "MSADODC.OCX"
Object="{CDE57A40-8B86-11D0-B3C6-00A0C90AEA82}#1.0#0"; "MSDATGRD.OCX"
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
Begin MSDataGridLib.DataGrid grdLines
Bindings = "Orders.frx":0000
Height = 2000
Left = 500
TabIndex =0
Top = 300
Width = 1440
_ExtentX = 2539.44
_ExtentY = 3527
_Version = 393216
HeadLines = 1
RowHeight = 15
FormatLocked = -1
AllowUpdate = 0
AllowAddNew = -1
AllowDelete = -1
BeginProperty HeadFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
Size = 8.25
Charset = 0
Weight = 400
Underline = 0
Italic = 0
Strikethrough = 0
EndProperty
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
Size = 8.25
Charset = 0
Weight = 400
Underline = 0
Italic = 0
Strikethrough = 0
EndProperty
ColumnCount = 2
BeginProperty Column00
DataField = "Item"
Caption = "Item"
BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED}
Type = 0
Format = ""
HaveTrueFalseNull = 0
FirstDayOfWeek = 0
FirstWeekOfYear = 0
LCID = 1033
SubFormatType = 0
EndProperty
EndProperty
BeginProperty Column01
DataField = "Qty"
Caption = "Qty"
BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED}
Type = 1
Format = "#,##0"
HaveTrueFalseNull = 0
FirstDayOfWeek = 0
FirstWeekOfYear = 0
LCID = 1033
SubFormatType = 1
EndProperty
EndProperty
SplitCount = 1
BeginProperty Split0
BeginProperty Column00
ColumnWidth = 0
Alignment = 3
EndProperty
BeginProperty Column01
ColumnWidth = 1000
Alignment = 1
EndProperty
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

VERSION 5.00
Object="{67397AA1-7FB1-11D0-B148-00A0C922E820}#6.0#0"; "MSADODC.OCX"
Object="{4A4AA691-3E6F-11D2-822F-00104B9E07A1}#3.0#0"; "ssdw3bo.ocx"
Begin VB.Form Sheet
BorderStyle = 2
Caption ="Sheet"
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
Begin MSAdodcLib.Adodc datSheet
Height = 300
Left = 0
Top = 1670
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
Connect = ""
OLEDBString = ""
OLEDBFile = ""
DataSourceName = ""
OtherAttributes = ""
UserName = ""
Password = ""
Visible = -1
RecordSource = "Orders"
Caption = "datSheet"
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
Begin SSDataWidgets_B_OLEDB.SSOleDBCombo cboPick
Bindings = "Sheet.frx":0000
DataFieldList ="CustomerID"
DataSourceList ="datcboPick"
Height = 240
Left = 0
TabIndex =0
Top = 0
Width = 1440
HelpContextID = 0
_Version = 196616
DataMode=0
Cols=3
Rows=8
AllowInput=0
DataSource ="datSheet"
DataField ="CustomerID"
BeginProperty HeadFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
GroupHeaders = 0
ColumnHeaders = 0
FieldSeparator = "~"
DividerType = 1
RowHeight= 400
ForeColorEven = 0
BackColorOdd = 16777215
Columns.count = 3
Columns(0).Visible = 0
Columns(0).Width = 0
Columns(0).Caption = "ID"
Columns(0).Name = "ID"
Columns(0).DataField = "ID"
Columns(0).DataType = 8
Columns(0).FieldLen = 4096
Columns(1).Width = 1269.72
Columns(1).Caption = "Name"
Columns(1).Name = "Name"
Columns(1).DataField = "Name"
Columns(1).DataType = 8
Columns(1).FieldLen = 4096
Columns(2).Width = 2539.44
Columns(2).Caption = "City"
Columns(2).Name = "City"
Columns(2).DataField = "City"
Columns(2).DataType = 8
Columns(2).FieldLen = 4096
_ExtentX = 2539.44
_ExtentY=423.24
_StockProps = 93
BackColor= &HFFFFFF&
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 700
Size = 8
underline = 0
italic = -1
strikethrough = 0
EndProperty
ForeColor= &H0&
Tag="Jet  qryCustomers"
ToolTipText ="Pick ""one"" or two"
DataFieldToDisplay="Name"
End
Begin MSAdodcLib.Adodc datcboPick
Height = 300
Left = 0
Top = 240
Width = 1215
_ExtentX = 5212
_ExtentY = 767
ConnectMode = 0
CursorLocation = 3
IsolationLevel = -1
ConnectionTimeout = 15
CommandTimeout = 30
CursorType = 3
LockType = 3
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
Connect = ""
OLEDBString = ""
OLEDBFile = ""
DataSourceName = ""
OtherAttributes = ""
UserName = ""
Password = ""
Visible = 0
RecordSource = "Select * From qryCustomers"
Caption = "datcboPick"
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

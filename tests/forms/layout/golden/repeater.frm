VERSION 5.00
Object="{67397AA1-7FB1-11D0-B148-00A0C922E820}#6.0#0"; "MSADODC.OCX"
Object="{5C8CED40-8909-11D0-9483-00A0C91110ED}#1.0#0"; "MSDATREP.OCX"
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
Begin MSAdodcLib.Adodc datHistory
Height = 300
Left = 500
Top = 770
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
Visible = -1
RecordSource = "Select * From History"
Caption = "datHistory"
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
Begin VB.Label lblDate
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption="Date"
ForeColor= &H80000012&
BeginProperty Font 
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Height = 300
Left = 500
Top = 300
Width = 1000
End
Begin MSDataRepeaterLib.DataRepeater sfrHistory
Bindings = "Orders.frx":0000
Top = 700
Height = 2600
Left = 500
TabIndex =0
Width = 6000
_ExtentX = 10581
_ExtentY = 5290.5
_StreamID = -1412567295
_Version = 393216
CaptionStyle = 0
Caption = ""
IntegralHeight = 0
RowIndicator = 0
BeginProperty RepeatedControlName {21FC0FC0-1E5C-11D1-A327-00AA00688B10}
_StreamID = -1412567295
_Version = 65536
Name = "Sample_CF.cfHistory"
EndProperty
RepeaterBindings = 3
BeginProperty RepeaterBinding(0) {7D21A594-FC9B-11D0-A320-00AA00688B10}
_StreamID = -1412567295
_Version = 65536
PropertyName = "Stamp"
DataField = "Stamp"
BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED}
Type = 1
Format = "m/d/yy"
HaveTrueFalseNull = 0
FirstDayOfWeek = 0
FirstWeekOfYear = 0
LCID = 1033
SubFormatType = 3
EndProperty
EndProperty
BeginProperty RepeaterBinding(1) {7D21A594-FC9B-11D0-A320-00AA00688B10}
_StreamID = -1412567295
_Version = 65536
PropertyName = "Note"
DataField = "Note"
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
BeginProperty RepeaterBinding(2) {7D21A594-FC9B-11D0-A320-00AA00688B10}
_StreamID = -1412567295
_Version = 65536
PropertyName = "Amount"
DataField = "Amount"
BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED}
Type = 1
Format = "0.00"
HaveTrueFalseNull = 0
FirstDayOfWeek = 0
FirstWeekOfYear = 0
LCID = 1033
SubFormatType = 1
EndProperty
EndProperty
End
End

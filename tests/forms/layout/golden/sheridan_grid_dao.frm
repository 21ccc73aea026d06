VERSION 5.00
Object="{8D650141-6025-11D1-BC40-0000C042AEC0}#3.0#0"; "SSDW3B32.OCX"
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
Begin VB.Data datSheet
Caption = "datSheet"
Connect = "Access"
DatabaseName = "C:\Out\Sample.mdb"
Exclusive = 0
Height = 300
Left = 0
Options = 0
ReadOnly = 0
RecordsetType = 1
RecordSource = "Orders"
Top = 1670
Width = 2700
Visible = -1
End
Begin SSDataWidgets_B.SSDBGrid lstPick
Height = 1440
Left = 0
TabIndex =0
Top = 0
Width = 1440
HelpContextID = 0
_Version = 131078
DataMode=2
BeginProperty HeadFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = " Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
RecordSelectors = 0
GroupHeaders = 0
FieldSeparator = "~"
DividerType = 1
RowSelectionStyle = 1
SelectTypeRow = 3
AllowUpdate = 0
SelectByCell = -1
MaxSelectedRows = 1
ForeColorEven = 0
BackColorOdd = 16777215
RowHeight = 450
Columns.count = 3
Columns(0).Visible = 0
Columns(0).Width = 0
Columns(0).Caption = "col1"
Columns(0).Name = "col1"
Columns(0).DataField = "Column 0"
Columns(0).DataType = 8
Columns(0).FieldLen = 4096
Columns(1).Width = 1269.72
Columns(1).Caption = "col2"
Columns(1).Name = "col2"
Columns(1).DataField = "Column 1"
Columns(1).DataType = 8
Columns(1).FieldLen = 4096
Columns(2).Width = 2539.44
Columns(2).Caption = "col3"
Columns(2).Name = "col3"
Columns(2).DataField = "Column 2"
Columns(2).DataType = 8
Columns(2).FieldLen = 4096
_ExtentX = 2539.44
_ExtentY = 2539.44
_StockProps = 79
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
TabStop =-1
BackColor= &HFFFFFF&
ForeColor= &H0&
End
End

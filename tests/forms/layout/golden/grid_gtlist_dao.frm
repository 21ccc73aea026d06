VERSION 5.00
Object="{98460712-9149-11CF-BADB-00201802BB87}#1.1#0"; "GTLIST32.OCX"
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
Begin DataList.GTList grdLines
Bindings = "Orders.frx":0000
Height = 2000
Left = 500
TabIndex = 0
Top = 300
Width = 1440
_Version =   65536
HelpContextID = 0
AllowColumnDragDrop = 0
DefColCaptionBorderStyle = 3
BeginProperty DefColCaptionFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
BeginProperty DefFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
BeginProperty ScrollTipFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
BeginProperty ExtendTipFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
CDs.Count = 2
CDs.CD(0).SubItemSource = 0
CDs.CD(0).WordWrap = 0
CDs.CD(0).CaptionWordWrap = 0
CDs.CD(0).FontDefined = -1
CDs.CD(0).DataField="Item"
CDs.CD(0).Caption="Item"
BeginProperty CDs.CD(0).Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
CDs.CD(0).CaptionFontDefined = -1
BeginProperty CDs.CD(0).CaptionFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
CDs.CD(0).Width = 0
CDs.CD(0).Visible = 0
CDs.CD(0).KEY = ""
CDs.CD(1).SubItemSource = 1
CDs.CD(1).SubColumn = 1
CDs.CD(1).WordWrap = 0
CDs.CD(1).CaptionWordWrap = 0
CDs.CD(1).FontDefined = -1
CDs.CD(1).DataField="Qty"
CDs.CD(1).Format="Standard"
CDs.CD(1).Caption="Qty"
BeginProperty CDs.CD(1).Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
CDs.CD(1).CaptionFontDefined = -1
BeginProperty CDs.CD(1).CaptionFont {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8.25
underline = 0
italic = 0
strikethrough = 0
EndProperty
CDs.CD(1).Width = 1763.5
CDs.CD(1).KEY = ""
LImgs.Count = 1
GridLineType = 3
_ExtentX = 2539.44
_ExtentY = 3527
_StockProps = 81
BackColor = -2147483643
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

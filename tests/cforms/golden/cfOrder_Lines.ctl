Version 5.00
Object="{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0"; "MSCOMCT2.OCX"
Begin VB.UserControl cfOrder_Lines
ClientHeight = 1000
ClientLeft = 0
ClientTop = 0
ClientWidth = 5000
ScaleHeight = 1000
ScaleWidth = 5000
Begin VB.Label lblQty
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption="Qty ""each"""
ForeColor= &H80000012&
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Height = 240
Left = 0
Top = 0
Width = 800
End
Begin VB.TextBox txtQty
DataField ="Qty"
BorderStyle=1
Alignment =1
Height = 240
Left = 0
Top = 0
Width = 800
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =0
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
End
Begin MSComCtl2.DTPicker txtOrder_Date
Left = 900
Top = 0
_Version = 393216
Width = 1200
_ExtentX = 2117
Height = 240
_ExtentY = 423
DataField ="Order_Date"
Format = 22937601
HelpContextID = 0
TabIndex =1
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
End
Begin VB.TextBox txtName
DataField ="Name"
BorderStyle=1
Height = 240
Left = 2200
Top = 0
Width = 1000
Text = "n/a"
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =2
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
End
Begin VB.TextBox Total
BorderStyle=1
Height = 240
Left = 3300
Top = 0
Width = 600
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =3
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
End
Begin VB.CheckBox chkPaid
Value = 0
Height = 240
Left = 4000
TabIndex = 4
Top = 0
Width = 260
HelpContextID = 0
DataField ="Paid"
End
Begin VB.Label lblPaid
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption="Paid"
ForeColor= &H80000012&
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Height = 240
Left = 4200
Top = 0
Width = 800
End
Begin VB.Frame grpShip
Caption =  "Shipping"
BackColor= &HFFFFFF&
ForeColor= &H80000012&
Height = 750
Left = 100
TabIndex = 5
HelpContextID = 0
Top = 300
Width = 2000
Begin VB.OptionButton Ship
Height = 210
Left = 150
Index = 1
TabIndex = 94
Top = 250
Caption =  "Air"
Width = 1070
BackColor= &HFFFFFF&
ForeColor= &H80000012&
End
Begin VB.OptionButton Ship
Height = 210
Left = 1150
Index = 2
TabIndex = 94
Top = 250
Caption =  "Sea"
Width = 1070
BackColor= &HFFFFFF&
ForeColor= &H80000012&
End
End
Begin VB.OptionButton optRush
Left = 2500
TabIndex = 6
Top = 400
Height = 210
Caption =  "Rush"
Width = 1070
BackColor= &HFFFFFF&
ForeColor= &H80000012&
End
Begin VB.CommandButton cmdShow
BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Picture = "cfOrder_Lines.ctx":0000
Tag ="Show"
Style = 1
Height = 300
Left = 3500
TabIndex = 7
Top = 400
Width = 500
HelpContextID = 0
End
Begin VB.Line Line1
BorderColor =  &H0&
X1 =0
X2 =1440
Y1 =950
Y2 =950
End
End
Attribute VB_Name = "cfOrder_Lines"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = False
Attribute VB_Exposed = True
Option Explicit

Private Sub txtQty_Change()
    'PropertyChanged "Qty"
End Sub

Public Property Get Qty() As Variant
Attribute Qty.VB_MemberFlags = "14"
    Qty = txtQty.Text
End Property

Public Property Let Qty(ByVal vNewValue As Variant)
    txtQty.Text = vNewValue
    'PropertyChanged "Qty"
End Property
Private Sub txtOrder_Date_Change()
    'PropertyChanged "Order_Date"
End Sub

Public Property Get Order_Date() As Variant
Attribute Order_Date.VB_MemberFlags = "14"
    Order_Date = txtOrder_Date.Value
End Property

Public Property Let Order_Date(ByVal vNewValue As Variant)
    txtOrder_Date.Value = vNewValue
    'PropertyChanged "Order_Date"
End Property
Private Sub txtName_Change()
    'PropertyChanged "NameA"
End Sub

Public Property Get NameA() As Variant
Attribute NameA.VB_MemberFlags = "14"
    NameA = txtName.Text
End Property

Public Property Let NameA(ByVal vNewValue As Variant)
    txtName.Text = vNewValue
    'PropertyChanged "NameA"
End Property
Private Sub chkPaid_Click()
    'PropertyChanged "Paid"
End Sub

Public Property Get Paid() As Boolean
Attribute Paid.VB_MemberFlags = "14"
    Paid = chkPaid.Value = vbChecked
End Property

Public Property Let Paid(ByVal bNewValue As Boolean)
    chkPaid.Value = IIf(bNewValue, vbChecked, vbUnchecked)
    'PropertyChanged "Paid"
End Property


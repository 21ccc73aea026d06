VERSION 5.00
Begin VB.Form Sections
BorderStyle = 2
Caption ="Sections"
ClientHeight = 3200
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 0
Height = 3200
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
Begin VB.TextBox txtDetail
BorderStyle=1
Height = 240
Left = 0
Top = 950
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
Begin VB.Frame Section
Caption =  ""
BackColor= &HFF&
Height = 500
Left = 0
Index = 1
Tag ="say ""hi"""
Top = 0
Width = 0
BorderStyle = 0
Begin VB.Label lblHead
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption="Head"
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
Height = 240
Left = 0
Top = 0
Width = 1440
End

End
Begin VB.Frame Section
Caption =  ""
BackColor= &H0&
Height = 400
Left = 0
Index = 3
Top = 500
Width = 0
BorderStyle = 0
Visible = 0
Begin VB.Label lblPage
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption=""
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
Height = 240
Left = 0
Top = 0
Width = 1440
End

End
Begin VB.Frame Section
Caption =  ""
BackColor= &H0&
Height = 300
Left = 0
Index = 4
Top = 2900
Width = 0
BorderStyle = 0
Visible = 0
Begin VB.Label lblPageFoot
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption=""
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
Height = 240
Left = 0
Top = 0
Width = 1440
End

End
End

VERSION 5.00
Begin VB.Form Odd
BorderStyle = 2
Caption ="Odd"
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
Begin VB.Label Control
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption="only punctuation"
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
Begin VB.TextBox nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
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
Begin VB.Label lblQuotes
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption="""a"" b c"""""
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
Begin VB.CommandButton cmdPicture
BeginProperty Font 
Name = "MS Sans Serif"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Caption = "x"
Height = 360
Left = 0
TabIndex = 0
Top = 0
Width = 1440
HelpContextID = 0
End
Begin VB.TextBox txtFar
BorderStyle=1
Height = 240
Left = -500
Top = 2147483600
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

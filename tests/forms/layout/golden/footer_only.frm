VERSION 5.00
Begin VB.Form Footer_Only
BorderStyle = 2
Caption ="Footer Only"
ClientHeight = 2600
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 0
Height = 2600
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
Begin VB.Frame Section
Caption =  ""
BackColor= &HC0C0C0&
Height = 600
Left = 0
Index = 2
Top = 2000
Width = 0
BorderStyle = 0
Begin VB.Label lblTotal
BackColor= &HFFFFFF&
BackStyle=0
BorderStyle=0
Caption="Total"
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
Top = 60
Width = 1440
End

End
End

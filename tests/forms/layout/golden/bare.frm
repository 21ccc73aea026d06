VERSION 5.00
Begin VB.Form Bare
BorderStyle = 2
Caption ="Bare"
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
End

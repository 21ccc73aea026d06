VERSION 5.00
Begin VB.Form Odd
BorderStyle = 2
Caption ="Odd"
ClientHeight = 0
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 5000
Height = 0
Left = 250
LinkTopic = ""
MaxButton = -1
MinButton = -1
ShowInTaskbar = 0
Top = 500
Width = 5000
BackColor= &H0&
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
BorderStyle=1
Caption="only punctuation"
ForeColor= &H0&
BeginProperty Font 
Name = "Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Height = 300
Left = 100
Top = 200
Width = 1000
End
Begin VB.TextBox nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn
BorderStyle=1
Appearance=0
Height = 300
Left = 100
Top = 200
Width = 1000
HelpContextID = 0
TabIndex =0
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font 
Name = "Arial"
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
BorderStyle=1
Caption="""a"" b c"""""
ForeColor= &H0&
BeginProperty Font 
Name = "Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Height = 300
Left = 100
Top = 200
Width = 1000
End
Begin VB.CommandButton cmdPicture
BeginProperty Font 
Name = "Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Caption = "x"
Height = 300
Left = 100
TabIndex = 0
Top = 200
Width = 1000
HelpContextID = 0
End
Begin VB.TextBox txtFar
BorderStyle=1
Appearance=0
Height = 300
Left = -500
Top = 2147483600
Width = 1000
HelpContextID = 0
TabIndex =0
BackColor= &HFFFFFF&
ForeColor= &H0&
BeginProperty Font 
Name = "Arial"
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
Left = 0
Index = 1
Top = 0
Width = 5000
BorderStyle = 0
Begin VB.Label lblHeader
BackColor= &HFFFFFF&
BorderStyle=1
ForeColor= &H0&
BeginProperty Font 
Name = "Arial"
charset = 0
weight = 400
Size = 8
underline = 0
italic = 0
strikethrough = 0
EndProperty
Height = 300
Left = 100
Top = 200
Width = 1000
End

End
End

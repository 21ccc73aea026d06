VERSION 5.00
Begin VB.Form Sections
BorderStyle = 2
Caption ="Sections"
ClientHeight = 3200
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 5000
Height = 3200
Left = 250
LinkTopic = ""
MaxButton = -1
MinButton = -1
ShowInTaskbar = 0
Top = 500
Width = 5000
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
Appearance=0
Height = 300
Left = 100
Top = 950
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
BackColor= &HFF&
Height = 500
Left = 0
Index = 1
Tag ="say ""hi"""
Top = 0
Width = 5000
BorderStyle = 0
Begin VB.Label lblHead
BackColor= &HFFFFFF&
BorderStyle=1
Caption="Head"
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
Begin VB.Frame Section
Caption =  ""
BackColor= &H0&
Height = 400
Left = 0
Index = 3
Top = 500
Width = 5000
BorderStyle = 0
Visible = 0
Begin VB.Label lblPage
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
Begin VB.Frame Section
Caption =  ""
BackColor= &H0&
Height = 300
Left = 0
Index = 4
Top = 2900
Width = 5000
BorderStyle = 0
Visible = 0
Begin VB.Label lblPageFoot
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

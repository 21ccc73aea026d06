VERSION 5.00
Object="{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0"; "TABCTL32.OCX"
Begin VB.Form Tabbed
BorderStyle = 2
Caption ="Tabbed"
ClientHeight = 4000
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 6000
Height = 4000
Left = 250
LinkTopic = ""
MaxButton = -1
MinButton = -1
ShowInTaskbar = 0
Top = 500
Width = 6000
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
Begin VB.Data datTabbed
Caption = "datTabbed"
Connect = "Access"
DatabaseName = "C:\Out\Sample.mdb"
Exclusive = 0
Height = 300
Left = 0
Options = 0
ReadOnly = 0
RecordsetType = 1
Top = 3670
Width = 2700
Visible = -1
End
Begin TabDlg.SSTab tabMain
Height = 2500
Left = 100
Top = 500
Width = 4500
_ExtentX =7935.75
_ExtentY = 4408.75
 _Version = 262144
Style = 1
Tabs = 3
TabsPerRow  = 3
TabHeight = 520
HelpContextID = 0
TabIndex = 0
TabCaption(0) = "First ""one"""
TabPicture(0)  = "Tabbed.frx":0000
TabCaption(1) = "pgTwo"
TabPicture(1)  = "Tabbed.frx":001C
TabCaption(2) = "Third"
TabPicture(2)  = "Tabbed.frx":0038
Tab(0).ControlEnabled =-1
Tab(0).Control(0)="txtOne"
Tab(1).ControlEnabled =0
Tab(1).Control(0)="txtTwo"
Tab(1).Control(1)="boxTwo"
Tab(2).ControlEnabled =0
Tab(2).Control(0)="txtThree"
Tab(2).Control(1)="txtFour"

Tab(0).ControlCount= 1
Tab(1).ControlCount= 2
Tab(2).ControlCount= 2
Begin VB.TextBox txtOne
DataSource ="datTabbed"
DataField ="txtOne"
BorderStyle=1
Height = 300
Left = 400
Top = 400
Width = 1000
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
Begin VB.TextBox txtTwo
DataSource ="datTabbed"
DataField ="txtTwo"
BorderStyle=1
Height = 300
Left = -74600
Top = 500
Width = 1000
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
Begin VB.Shape boxTwo
Height = 1500
Left = -74700
Top = 300
Width = 3000
FillColor = &HFFFFFF&
FillStyle = 1
BorderStyle = 1
BorderColor = &H0&
End
Begin VB.TextBox txtThree
DataSource ="datTabbed"
DataField ="txtThree"
BorderStyle=1
Height = 300
Left = -74500
Top = 600
Width = 1000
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
Begin VB.TextBox txtFour
DataSource ="datTabbed"
DataField ="txtFour"
BorderStyle=1
Height = 300
Left = -74500
Top = 1000
Width = 1000
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =1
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
Begin VB.TextBox txtAfter
DataSource ="datTabbed"
DataField ="txtAfter"
BorderStyle=1
Height = 300
Left = 100
Top = 3200
Width = 1000
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =1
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

VERSION 5.00
Object="{BDC217C8-ED16-11CD-956C-0000C04E4C0A}#1.1#0"; "TABCTL32.OCX"
Begin VB.Form Paged
BorderStyle = 2
Caption ="Paged"
ClientHeight = 3520
ClientLeft = 250 
ClientTop = 500 
ClientWidth = 6000
Height = 3520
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
Begin VB.Data datPaged
Caption = "datPaged"
Connect = "Access"
DatabaseName = "C:\Out\Sample.mdb"
Exclusive = 0
Height = 300
Left = 0
Options = 0
ReadOnly = 0
RecordsetType = 1
RecordSource = "Customers"
Top = 3190
Width = 2700
Visible = -1
End
Begin TabDlg.SSTab SSTab1
Height = 3520
Left = 0
TabIndex = 0
Top = 0
Width = 6000
_ExtentX =10581
_ExtentY = 6207.52
Style = 1
 _Version = 393216
Tabs = 2
TabHeight = 1
TabCaption(0) = "i"
TabPicture(0)  = "Paged.frx":0000
Tab(0).ControlEnabled =-1
TabCaption(1) = "i"
TabPicture(1)  = "Paged.frx":001C
Tab(1).ControlEnabled =0
Tab(0).Control(0)="txtAbove"
Tab(0).Control(1)="txtTop"
Tab(1).Control(0)="txtAt"
Tab(1).Control(1)="txtBelow"
Tab(0).ControlCount= 2
Tab(1).ControlCount= 2
Begin VB.TextBox txtAbove
DataSource ="datPaged"
DataField ="txtAbove"
BorderStyle=1
Height = 300
Left = 100
Top = 3519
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
Begin VB.TextBox txtAt
DataSource ="datPaged"
DataField ="txtAt"
BorderStyle=1
Height = 300
Left = -74800
Top = 520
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
Begin VB.TextBox txtBelow
DataSource ="datPaged"
DataField ="txtBelow"
BorderStyle=1
Height = 300
Left = -74700
Top = 521
Width = 1000
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =2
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
Begin VB.TextBox txtTop
DataSource ="datPaged"
DataField ="txtTop"
BorderStyle=1
Height = 300
Left = 400
Top = 520
Width = 1000
Locked =0
ScrollBars = 0
HelpContextID = 0
TabIndex =3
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
End

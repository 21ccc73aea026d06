Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblOrder"
    Caption ="frmCaller"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="ID"
                    ControlSource ="ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="txtForm"
                End
                Begin CommandButton
                    Left =3000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdAdd"
                    Caption ="cmdAdd"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =3000
                    Top =500
                    Width =1200
                    Height =360
                    Name ="cmdAddDialog"
                    Caption ="cmdAddDialog"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =3000
                    Top =900
                    Width =1200
                    Height =360
                    Name ="cmdAbout"
                    Caption ="cmdAbout"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =3000
                    Top =1300
                    Width =1200
                    Height =360
                    Name ="cmdList"
                    Caption ="cmdList"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =3000
                    Top =1700
                    Width =1200
                    Height =360
                    Name ="cmdAny"
                    Caption ="cmdAny"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =3000
                    Top =2100
                    Width =1200
                    Height =360
                    Name ="cmdReadOnly"
                    Caption ="cmdReadOnly"
                    OnClick ="[Event Procedure]"
                End
            End
        End
    End
End
CodeBehindForm
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Compare Database
Option Explicit

Private Sub cmdAdd_Click()
    DoCmd.OpenForm "frmLine", , , , acFormAdd
    With Forms!frmLine
        .Parent_ID = Me.ID
    End With
End Sub

Private Sub cmdAddDialog_Click()
    DoCmd.OpenForm "frmLine", , , , acFormAdd, acDialog, "Parent_ID|" & Me.ID
End Sub

Private Sub cmdAbout_Click()
    Dim stDocName As String
    Dim stLinkCriteria As String
    stDocName = "frmAbout"
    stLinkCriteria = "ID=" & Me.ID
    DoCmd.OpenForm stDocName, , , stLinkCriteria
End Sub

Private Sub cmdList_Click()
    Dim stDocName As String
    stDocName = "frmList2"
    DoCmd.OpenForm stDocName, , , "ID=" & Me.ID
End Sub

Private Sub cmdAny_Click()
    Dim stDocName As String
    stDocName = Me.txtForm
    DoCmd.OpenForm stDocName, , , "ID=" & Me.ID, acFormAdd
End Sub

Private Sub cmdReadOnly_Click()
    DoCmd.OpenForm "frmList2", , , , acFormReadOnly
End Sub

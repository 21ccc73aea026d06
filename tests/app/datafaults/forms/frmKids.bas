Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =5000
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
                Begin CommandButton
                    Left =2000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdKids"
                    Caption ="cmdKids"
                    OnClick ="[Event Procedure]"
                End
                Begin Subform
                    Left =100
                    Top =1000
                    Width =3500
                    Height =1500
                    Name ="fsubLine"
                    SourceObject ="Form.fsubLine"
                    LinkChildFields ="Parent_ID"
                    LinkMasterFields ="ID"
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

Private Sub cmdKids_Click()
    If Me.fsubLine.Form.Dirty Then Me.fsubLine.Form.Dirty = False
    If Me.fsubLine.Form.NewRecord Then MsgBox "new"
    Me!fsubLine.Form.AllowAdditions = Me.ID > 0
    Me.cmdKids.ControlTipText = "Kids of " & Me.ID
    Me!fsubLine.Form.Requery
    Me.fsubLine.Form.RecordSource = "SELECT * FROM tblOrder WHERE Qty > 1"
End Sub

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
                    Name ="Price"
                    ControlSource ="Price"
                End
                Begin TextBox
                    Left =100
                    Top =500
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
                    Name ="cmdAll"
                    Caption ="cmdAll"
                    OnClick ="[Event Procedure]"
                End
                Begin Subform
                    Left =100
                    Top =1000
                    Width =3500
                    Height =1500
                    Name ="fsubList"
                    SourceObject ="Form.fsubList"
                    LinkChildFields ="Parent_ID"
                    LinkMasterFields ="ID"
                End
                Begin Subform
                    Left =100
                    Top =3000
                    Width =3500
                    Height =1500
                    Name ="sfrList"
                    SourceObject ="Form.sfrList"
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

Private Sub cmdAll_Click()
    Call Me.sfrList.Form.RefreshMe
End Sub

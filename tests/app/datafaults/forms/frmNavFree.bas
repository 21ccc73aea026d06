Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin CommandButton
                    Left =2000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdNext"
                    Caption ="cmdNext"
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

Private Sub cmdNext_Click()
    DoCmd.GoToRecord , , acNext
    MsgBox "moved"
End Sub

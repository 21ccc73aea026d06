Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =3000
    OnTimer ="[Event Procedure]"
    TimerInterval =500
    Begin
        Begin Section
            Height =800
            Name ="Detail"
            Begin
                Begin Label
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="lblTick"
                    Caption ="tick"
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

Private Sub Form_Timer()
    Beep
End Sub

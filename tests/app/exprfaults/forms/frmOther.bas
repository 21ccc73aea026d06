Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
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

Public Sub DoThing()
    Me.Caption = "done"
End Sub

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    Caption ="frmAbout"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin CommandButton
                    Left =3000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdOK"
                    Caption ="cmdOK"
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

Private Sub Form_Load()
    Me.Caption = "About"
End Sub

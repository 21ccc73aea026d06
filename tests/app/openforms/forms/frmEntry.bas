Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblOrder"
    DataEntry = NotDefault
    Caption ="frmEntry"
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
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin OptionGroup
                    Left =100
                    Top =500
                    Width =2500
                    Height =1300
                    Name ="grpPick"
                    DefaultValue ="3"
                    Begin
                        Begin OptionButton
                            Left =300
                            Top =800
                            OptionValue =1
                            Name ="grpPickOpt1"
                        End
                        Begin OptionButton
                            Left =300
                            Top =1100
                            OptionValue =2
                            Name ="grpPickOpt2"
                        End
                        Begin OptionButton
                            Left =300
                            Top =1400
                            OptionValue =3
                            Name ="grpPickOpt3"
                        End
                    End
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
    Me.Qty = 5
End Sub

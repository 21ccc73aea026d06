Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblOrder"
    Caption ="Shape update"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin OptionGroup
                    Left =100
                    Top =100
                    Width =2000
                    Height =1200
                    Name ="grpColour"
                    ControlSource ="Qty"
                    AfterUpdate ="[Event Procedure]"
                    Begin
                        Begin OptionButton
                            Left =200
                            Top =300
                            OptionValue =5
                            Name ="optFive"
                        End
                        Begin OptionButton
                            Left =200
                            Top =700
                            OptionValue =10
                            Name ="optTen"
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

Private Sub grpColour_AfterUpdate()
    Beep
End Sub

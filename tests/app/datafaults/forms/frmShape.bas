Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblOrder"
    Caption ="Shape"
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
                    Name ="grpStatus"
                    ControlSource ="Status"
                    Begin
                        Begin OptionButton
                            Left =200
                            Top =300
                            OptionValue =1
                            Name ="optA"
                        End
                        Begin OptionButton
                            Left =200
                            Top =700
                            OptionValue =2
                            Name ="optB"
                        End
                    End
                End
                Begin OptionGroup
                    Left =100
                    Top =1500
                    Width =2000
                    Height =1200
                    Name ="grpShipped"
                    ControlSource ="Shipped"
                    Begin
                        Begin OptionButton
                            Left =200
                            Top =1700
                            OptionValue =-1
                            Name ="optYes"
                        End
                        Begin OptionButton
                            Left =200
                            Top =2100
                            OptionValue =0
                            Name ="optNo"
                        End
                    End
                End
                Begin CommandButton
                    Left =2500
                    Top =100
                    Width =1000
                    Height =400
                    Name ="cmdPick"
                    Caption ="Pick"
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

Private Sub cmdPick_Click()
    Me.grpStatus.SetFocus
End Sub

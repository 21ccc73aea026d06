Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =8000
    OnCurrent ="[Event Procedure]"
    Begin
        Begin Section
            Height =5000
            Name ="Detail"
            Begin
                Begin OptionGroup
                    Left =100
                    Top =100
                    Width =1500
                    Height =900
                    Name ="grpMode"
                    AfterUpdate ="[Event Procedure]"
                    Begin
                        Begin OptionButton
                            Left =200
                            Top =200
                            OptionValue =1
                            Name ="optOne"
                            Begin
                                Begin Label
                                    Left =450
                                    Top =180
                                    Width =900
                                    Height =240
                                    Name ="lbloptOne"
                                    Caption ="optOne"
                                    BackColor =16777215
                                    ForeColor =0
                                End
                            End
                        End
                        Begin OptionButton
                            Left =200
                            Top =500
                            OptionValue =2
                            Name ="optTwo"
                            Begin
                                Begin Label
                                    Left =450
                                    Top =480
                                    Width =900
                                    Height =240
                                    Name ="lbloptTwo"
                                    Caption ="optTwo"
                                    BackColor =16777215
                                    ForeColor =0
                                End
                            End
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

Private Sub Form_Current()
    Call grpMode_AfterUpdate
End Sub

Private Sub grpMode_AfterUpdate()
    Beep
End Sub

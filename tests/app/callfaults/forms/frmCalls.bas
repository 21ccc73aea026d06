Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =8000
    RecordSource ="tblOrder"
    OnOpen ="[Event Procedure]"
    Begin
        Begin Section
            Height =5000
            Name ="Detail"
            Begin
                Begin ComboBox
                    Left =100
                    Top =100
                    Width =1700
                    Height =255
                    Name ="lstKind"
                    RowSourceType ="Value List"
                    RowSource ="\"A\";\"B\""
                    AfterUpdate ="[Event Procedure]"
                End
                Begin ListBox
                    Left =2000
                    Top =100
                    Width =1700
                    Height =850
                    Name ="lstParts"
                    RowSourceType ="Value List"
                    RowSource ="\"P\";\"Q\""
                    AfterUpdate ="[Event Procedure]"
                End
                Begin TextBox
                    Left =4000
                    Top =100
                    Width =1200
                    Height =255
                    Name ="txtAmount"
                    ControlSource ="Qty"
                    OnDblClick ="[Event Procedure]"
                End
                Begin OptionGroup
                    Left =100
                    Top =1500
                    Width =1500
                    Height =900
                    Name ="grpSize"
                    AfterUpdate ="[Event Procedure]"
                    Begin
                        Begin OptionButton
                            Left =200
                            Top =1600
                            OptionValue =1
                            Name ="optSmall"
                            Begin
                                Begin Label
                                    Left =450
                                    Top =1580
                                    Width =900
                                    Height =240
                                    Name ="lbloptSmall"
                                    Caption ="optSmall"
                                    BackColor =16777215
                                    ForeColor =0
                                End
                            End
                        End
                        Begin OptionButton
                            Left =200
                            Top =1900
                            OptionValue =2
                            Name ="optLarge"
                            Begin
                                Begin Label
                                    Left =450
                                    Top =1880
                                    Width =900
                                    Height =240
                                    Name ="lbloptLarge"
                                    Caption ="optLarge"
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

Private Sub Form_Open(Cancel As Integer)
    Call grpSize_AfterUpdate
    Call txtAmount_DblClick(False)
    Call lstKind_AfterUpdate
    Call lstParts_AfterUpdate
End Sub

Private Sub grpSize_AfterUpdate()
    Me.Qty = 1
End Sub

Private Sub txtAmount_DblClick(Cancel As Integer)
    Me.Qty = 2
End Sub

Private Sub lstKind_AfterUpdate()
    Me.Qty = 3
End Sub

Private Sub lstParts_AfterUpdate()
    Me.Qty = 4
End Sub

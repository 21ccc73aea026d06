Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblOrder"
    Caption ="frmLine"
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
                    Name ="Parent_ID"
                    ControlSource ="Parent_ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin TextBox
                    Left =2000
                    Top =500
                    Width =1500
                    Height =255
                    Name ="Price"
                    ControlSource ="Price"
                    DefaultValue ="=10*2"
                End
                Begin TextBox
                    Left =2000
                    Top =900
                    Width =1500
                    Height =255
                    Name ="CustName"
                    ControlSource ="CustName"
                    DefaultValue ="\"new\""
                End
                Begin CheckBox
                    Left =2000
                    Top =1300
                    Name ="Shipped"
                    ControlSource ="Shipped"
                    DefaultValue ="True"
                End
                Begin TextBox
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =255
                    Name ="txtNote"
                    DefaultValue ="=10*3"
                End
                Begin OptionGroup
                    Left =100
                    Top =900
                    Width =2500
                    Height =1300
                    Name ="Status"
                    ControlSource ="Status"
                    DefaultValue ="2"
                    Begin
                        Begin OptionButton
                            Left =300
                            Top =1200
                            OptionValue =1
                            Name ="StatusOpt1"
                        End
                        Begin OptionButton
                            Left =300
                            Top =1500
                            OptionValue =2
                            Name ="StatusOpt2"
                        End
                        Begin OptionButton
                            Left =300
                            Top =1800
                            OptionValue =3
                            Name ="StatusOpt3"
                        End
                    End
                End
                Begin CommandButton
                    Left =3000
                    Top =100
                    Width =1200
                    Height =360
                    Name ="cmdNew"
                    Caption ="cmdNew"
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
    If Len(Me.OpenArgs) > 0 Then Me.Parent_ID = Split(Me.OpenArgs, "|")(1)
End Sub

Private Sub cmdNew_Click()
    DoCmd.GoToRecord , , acNewRec
    Me.Qty = 1
End Sub

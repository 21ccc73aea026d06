Version =20
VersionRequired =20
Begin Form
    DefaultView =1
    ViewsAllowed =0
    GridX =24
    GridY =24
    Width =5669
    ItemSuffix =20
    Left =800
    Top =800
    Right =7000
    Bottom =5000
    RecordSource ="Orders"
    Caption ="sfrmOrders"
    OnCurrent ="[Event Procedure]"
    FilterOnLoad =0
    Begin
        Begin TextBox
            FELineBreak = NotDefault
            SpecialEffect =2
            OldBorderStyle =0
            BorderLineStyle =0
            Width =1701
            LabelX =-1701
            FontName ="Tahoma"
        End
        Begin Section
            Height =794
            BackColor =-2147483633
            Name ="Detail"
            Begin
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =57
                    Width =1134
                    Height =255
                    TabIndex =0
                    Name ="txtOrderDate"
                    ControlSource ="OrderDate"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =57
                            Width =1400
                            Height =240
                            Name ="lblOrderDate"
                            Caption ="OrderDate"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =397
                    Width =1134
                    Height =255
                    TabIndex =1
                    Name ="txtFreight"
                    ControlSource ="Freight"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =397
                            Width =1400
                            Height =240
                            Name ="lblFreight"
                            Caption ="Freight"
                            FontName ="Tahoma"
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
    Me.Parent!sfrLines.Form.Filter = "OrderID=" & Nz(Me!OrderID, 0)
    Me.Parent!sfrLines.Form.FilterOn = True
End Sub

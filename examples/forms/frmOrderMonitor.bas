Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    GridX =24
    GridY =24
    Width =5102
    ItemSuffix =14
    Left =900
    Top =900
    Right =7000
    Bottom =5000
    Filter ="(Orders.Shipped=False)"
    OrderBy ="Orders.OrderDate DESC"
    RecordSource ="Orders"
    Caption ="Order Monitor"
    OnOpen ="[Event Procedure]"
    OnTimer ="[Event Procedure]"
    TimerInterval =1000
    PrtMip = Begin
        0x6801000068010000680100006801000000000000201c0000e010000001000000 ,
        0x010000006801000000000000a10700000100000001000000
    End
    FilterOnLoad =0
    Begin
        Begin Label
            BackStyle =0
            FontName ="Tahoma"
        End
        Begin Rectangle
            SpecialEffect =2
            BackStyle =0
            BorderLineStyle =0
            Width =850
            Height =850
        End
        Begin Line
            BorderLineStyle =0
            Width =1701
        End
        Begin CommandButton
            TextFontFamily =2
            Width =1701
            Height =283
            FontSize =8
            FontName ="Tahoma"
            BorderLineStyle =0
        End
        Begin OptionButton
            SpecialEffect =2
            BorderLineStyle =0
            LabelX =230
            LabelY =-30
        End
        Begin CheckBox
            SpecialEffect =2
            BorderLineStyle =0
            LabelX =230
            LabelY =-30
        End
        Begin OptionGroup
            SpecialEffect =3
            BorderLineStyle =0
            Width =1701
            Height =1701
        End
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
            Height =2835
            BackColor =-2147483633
            Name ="Detail"
            Begin
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =113
                    Width =1134
                    Height =255
                    TabIndex =0
                    Name ="txtOrderID"
                    ControlSource ="OrderID"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =113
                            Width =1400
                            Height =240
                            Name ="lblOrderID"
                            Caption ="Order"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =453
                    Width =1134
                    Height =255
                    TabIndex =1
                    Name ="txtOrderDate"
                    ControlSource ="OrderDate"
                    Format ="Medium Date"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =453
                            Width =1400
                            Height =240
                            Name ="lblOrderDate"
                            Caption ="Date"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin CheckBox
                    OverlapFlags =85
                    Left =1644
                    Top =850
                    TabIndex =2
                    Name ="chkShipped"
                    ControlSource ="Shipped"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =1874
                            Top =820
                            Width =900
                            Height =240
                            Name ="lblShipped"
                            Caption ="Shipped"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =1247
                    Width =2268
                    Height =255
                    TabIndex =3
                    Name ="txtClock"
                    Locked = NotDefault
                End
                Begin CommandButton
                    OverlapFlags =85
                    Left =1644
                    Top =1700
                    Width =2268
                    Height =340
                    TabIndex =4
                    Name ="cmdShowAll"
                    Caption ="Show all orders"
                    OnClick ="[Event Procedure]"
                End
                Begin Subform
                    OverlapFlags =85
                    Left =170
                    Top =2154
                    Width =5102
                    Height =624
                    TabIndex =5
                    Name ="sfrHistory"
                    SourceObject ="Form.sfrmOrderHistory"
                    LinkChildFields ="CustomerID"
                    LinkMasterFields ="CustomerID"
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
    If Me.OpenArgs = "Unshipped" Then
        Me.Filter = "Shipped=False"
        Me.FilterOn = True
    Else
        Me.FilterOn = False
    End If
    Me.OrderBy = "OrderDate DESC"
    Me.OrderByOn = True
End Sub

Private Sub Form_Timer()
    Me!txtClock = Format(Now(), "hh:nn:ss")
    If DCount("*", "Orders", "Shipped=False") = 0 Then Me.TimerInterval = 0
End Sub

Private Sub cmdShowAll_Click()
    Me.FilterOn = False
    Me.Requery
End Sub

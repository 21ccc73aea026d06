Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    ViewsAllowed =0
    GridX =24
    GridY =24
    Width =5669
    ItemSuffix =20
    Left =800
    Top =800
    Right =7000
    Bottom =5000
    RecordSource ="Customers"
    Caption ="sfrmCustomerSummary"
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
            Height =1134
            BackColor =-2147483633
            Name ="Detail"
            Begin
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =57
                    Width =1701
                    Height =255
                    TabIndex =0
                    Name ="txtPhone"
                    ControlSource ="Phone"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =57
                            Width =1400
                            Height =240
                            Name ="lblPhone"
                            Caption ="Phone"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =397
                    Width =2268
                    Height =255
                    TabIndex =1
                    Name ="txtContactName"
                    ControlSource ="ContactName"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =397
                            Width =1400
                            Height =240
                            Name ="lblContactName"
                            Caption ="ContactName"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =737
                    Width =1134
                    Height =255
                    TabIndex =2
                    Name ="txtLatestOrder"
                    ControlSource ="=LatestOrderDate()"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =737
                            Width =1400
                            Height =240
                            Name ="lblLatestOrder"
                            Caption ="LatestOrder"
                            FontName ="Tahoma"
                        End
                    End
                End
            End
        End
    End
End

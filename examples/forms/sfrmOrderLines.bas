Version =20
VersionRequired =20
Begin Form
    DefaultView =2
    ViewsAllowed =0
    GridX =24
    GridY =24
    Width =5669
    ItemSuffix =20
    Left =800
    Top =800
    Right =7000
    Bottom =5000
    RecordSource ="OrderLines"
    Caption ="sfrmOrderLines"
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
                    Width =1134
                    Height =255
                    TabIndex =0
                    Name ="txtProductID"
                    ControlSource ="ProductID"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =57
                            Width =1400
                            Height =240
                            Name ="lblProductID"
                            Caption ="ProductID"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =397
                    Width =850
                    Height =255
                    TabIndex =1
                    Name ="txtQuantity"
                    ControlSource ="Quantity"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =397
                            Width =1400
                            Height =240
                            Name ="lblQuantity"
                            Caption ="Quantity"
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
                    Name ="txtUnitPrice"
                    ControlSource ="UnitPrice"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =737
                            Width =1400
                            Height =240
                            Name ="lblUnitPrice"
                            Caption ="UnitPrice"
                            FontName ="Tahoma"
                        End
                    End
                End
            End
        End
    End
End

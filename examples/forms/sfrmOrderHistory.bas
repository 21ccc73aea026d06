Version =20
VersionRequired =20
Begin Form
    DefaultView =1
    ViewsAllowed =0
    AllowAdditions = NotDefault
    AllowDeletions = NotDefault
    AllowEdits = NotDefault
    RecordSelectors = NotDefault
    Width =5102
    RecordSource ="Orders"
    Caption ="sfrmOrderHistory"
    Begin
        Begin TextBox
            FontName ="Tahoma"
        End
        Begin Section
            Height =312
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =57
                    Top =28
                    Width =850
                    Height =255
                    TabIndex =0
                    Name ="OrderID"
                    ControlSource ="OrderID"
                    TextAlign =3
                End
                Begin TextBox
                    Left =964
                    Top =28
                    Width =1134
                    Height =255
                    TabIndex =1
                    Name ="txtOrderDate"
                    ControlSource ="OrderDate"
                    Format ="Short Date"
                End
                Begin TextBox
                    Left =2154
                    Top =28
                    Width =1134
                    Height =255
                    TabIndex =2
                    Name ="txtFreight"
                    ControlSource ="Freight"
                    Format ="Currency"
                End
                Begin CheckBox
                    Left =3402
                    Top =57
                    TabIndex =3
                    Name ="chkShipped"
                    ControlSource ="Shipped"
                    Begin
                        Begin Label
                            Left =3632
                            Top =28
                            Width =850
                            Height =240
                            Name ="lblShipped"
                            Caption ="Shipped"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    Left =4535
                    Top =28
                    Width =510
                    Height =255
                    TabIndex =4
                    Name ="txtDays"
                    ControlSource ="=DateDiff(\"d\",[OrderDate],Date())"
                End
            End
        End
    End
End

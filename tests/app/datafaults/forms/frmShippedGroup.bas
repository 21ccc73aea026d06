Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblOrder"
    Caption ="Shipped group"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin OptionGroup
                    Left =100
                    Top =100
                    Width =3000
                    Height =1500
                    Name ="Shipped"
                    ControlSource ="Shipped"
                End
                Begin TextBox
                    Left =100
                    Top =1800
                    Width =1000
                    Height =255
                    Name ="Qty"
                    ControlSource ="Qty"
                End
            End
        End
    End
End

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    Caption ="Filter"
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
                    Name ="fraArea"
                    DefaultValue ="1"
                    Begin
                        Begin Label
                            Left =200
                            Top =200
                            Width =1000
                            Height =255
                            Name ="lblArea"
                            Caption ="Area"
                        End
                    End
                End
            End
        End
    End
End

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =3000
    Caption ="Start"
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin Label
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="lblHello"
                    Caption ="Hello"
                End
            End
        End
    End
End

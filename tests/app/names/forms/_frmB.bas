Version =20
VersionRequired =20
Begin Form
    Width =4000
    Caption ="B"
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin Label
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="lblB"
                    Caption ="underscore B"
                End
            End
        End
    End
End

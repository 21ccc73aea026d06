Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    Begin
        Begin Section
            Height =2000
            Name ="Detail"
            Begin
                Begin Subform
                    Left =100
                    Top =100
                    Width =3000
                    Height =1000
                    Name ="sfrTicker"
                    SourceObject ="Form.Ticker"
                End
            End
        End
    End
End

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =3000
    Begin
        Begin Section
            Height =800
            Name ="Detail"
            Begin
            End
        End
    End
End

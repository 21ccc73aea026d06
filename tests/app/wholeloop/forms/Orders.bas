Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="Orders"
    Caption ="Orders"
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="txtID"
                    ControlSource ="ID"
                End
            End
        End
    End
End

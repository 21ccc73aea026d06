Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="tblOrder"
    Caption ="frmList2"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="Qty"
                    ControlSource ="Qty"
                End
            End
        End
    End
End

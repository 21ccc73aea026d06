Version =20
VersionRequired =20
Begin Report
    LayoutForPrint = NotDefault
    Width =8000
    RecordSource ="Orders"
    Begin
        Begin Section
            Height =600
            Name ="Detail"
            Begin
                Begin CheckBox
                    Left =100
                    Top =100
                    Width =260
                    Height =240
                    Name ="chkPaid"
                    ControlSource ="Paid"
                End
                Begin CheckBox
                    Left =500
                    Top =100
                    Name ="chkLoose"
                End
                Begin BoundObjectFrame
                    Left =900
                    Top =100
                    Width =1000
                    Height =500
                    Name ="oleCalc"
                    ControlSource ="=[Photo]"
                End
                Begin BoundObjectFrame
                    Visible = NotDefault
                    Left =2000
                    Top =100
                    Width =1000
                    Height =500
                    Name ="olePhoto"
                    ControlSource ="Photo"
                    OldBorderStyle =1
                    BorderLineStyle =6
                End
                Begin Image
                    PictureType =2
                    Left =3200
                    Top =100
                    Width =240
                    Height =240
                    SizeMode =3
                    Name ="imgLogo"
                    PictureData = Begin
                        0x2800000010000000100000000100040000000000800000000000000000000000 ,
                        0x1000000000000000000000000000800000800000008080008000000080008000 ,
                        0x80800000c0c0c000808080000000ff0000ff000000ffff00ff000000ff00ff00 ,
                        0xffff0000ffffff00fffffffffffffffffffffffffffffffffffffff99fffffff ,
                        0xffffff9999fffffffffff999999fffffffff99999999fffffff9999999999fff ,
                        0xff999999999999ffff999999999999fffff9999999999fffffff99999999ffff ,
                        0xfffff999999fffffffffff9999fffffffffffff99fffffffffffffffffffffff ,
                        0xffffffffffffffff
                    End
                End
                Begin Image
                    Left =3600
                    Top =100
                    Width =240
                    Height =240
                    Name ="imgEmpty"
                End
            End
        End
    End
End

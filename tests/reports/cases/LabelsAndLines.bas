Version =20
VersionRequired =20
Begin Report
    LayoutForPrint = NotDefault
    Width =6000
    Caption ="Say \"Hi\""
    PrtMip = Begin
        0x3702000068010000a0050000d002000000000000201c0000e010000001000000 ,
        0x010000006801000000000000a10700000100000001000000
    End
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin Label
                    Left =100
                    Top =100
                    Width =2000
                    Height =300
                    Name ="lblQuote"
                    Caption ="He said \"yes\"\015\012twice"
                    TextAlign =4
                    BackColor =16777215
                    ForeColor =0
                    FontName ="Times New Roman"
                    FontSize =12
                    FontWeight =700
                    FontItalic = NotDefault
                End
                Begin Label
                    Visible = NotDefault
                    Left =2200
                    Top =100
                    Width =1000
                    Height =300
                    Name ="lbl Right"
                    Caption ="100%"
                    TextAlign =3
                    OldBorderStyle =1
                    BorderLineStyle =4
                End
                Begin Rectangle
                    Visible = NotDefault
                    OldBorderStyle =0
                    Left =50
                    Top =50
                    Width =5000
                    Height =900
                    Name ="boxFrame"
                    BackStyle =0
                End
                Begin Line
                    LineSlant = NotDefault
                    BorderLineStyle =7
                    Left =100
                    Top =500
                    Width =3000
                    Height =200
                    Name ="linRise"
                    BorderColor =255
                End
                Begin Line
                    Left =100
                    Top =800
                    Width =3000
                    Name ="linFlat"
                End
            End
        End
    End
End

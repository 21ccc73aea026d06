Version =20
VersionRequired =20
Begin Report
    GridX =24
    GridY =24
    Width =2000
    ItemSuffix =4
    RecordSource ="OrderLines"
    PrtMip = Begin
        0x6801000068010000680100006801000000000000201c0000e010000001000000 ,
        0x010000006801000000000000a10700000100000001000000
    End
    FilterOnLoad =0
    Begin
        Begin TextBox
            OldBorderStyle =0
            BorderLineStyle =0
            Width =1701
            LabelX =-1701
            FontName ="Arial"
        End
        Begin Section
            Height =284
            BackColor =-2147483633
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =0
                    Top =0
                    Width =1000
                    Height =255
                    Name ="txtProduct"
                    ControlSource ="ProductID"
                End
                Begin TextBox
                    Left =1000
                    Top =0
                    Width =900
                    Height =255
                    Name ="txtQuantity"
                    ControlSource ="Quantity"
                End
            End
        End
    End
End

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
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
                    Name ="CustName"
                    ControlSource ="CustName"
                End
                Begin TextBox
                    Left =100
                    Top =400
                    Width =1500
                    Height =255
                    Name ="2wkQty"
                    ControlSource ="Qty"
                End
                Begin TextBox
                    Left =100
                    Top =700
                    Width =1500
                    Height =255
                    Name ="txtReq"
                    ControlSource ="=IIf([CustName] Is Null,\"*\",\"\")"
                End
                Begin TextBox
                    Left =100
                    Top =1000
                    Width =1500
                    Height =255
                    Name ="txtHave"
                    ControlSource ="=IIf(Trim([CustName]) Is Not Null And [2wkQty]>0,\"yes\",\"no\")"
                End
                Begin TextBox
                    Left =100
                    Top =1300
                    Width =1500
                    Height =255
                    Name ="txtRatio"
                    ControlSource ="=IIf([2wkQty]<>0,[Price]/[2wkQty],0)"
                End
                Begin ComboBox
                    Left =100
                    Top =1600
                    Width =1500
                    Height =255
                    Name ="cboLine"
                    RowSourceType ="Table/Query"
                    ControlSource ="=\"____\""
                End
            End
        End
    End
End

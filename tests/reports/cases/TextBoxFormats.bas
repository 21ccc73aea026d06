Version =20
VersionRequired =20
Begin Report
    LayoutForPrint = NotDefault
    Width =8000
    RecordSource ="Order Details"
    Begin
        Begin TextBox
            OldBorderStyle =0
            Width =1500
            Height =255
            Top =0
        End
        Begin Section
            Height =600
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =0
                    Name ="txtGeneral"
                    ControlSource ="Quantity"
                End
                Begin TextBox
                    Left =1500
                    Name ="txtFixed"
                    ControlSource ="UnitPrice"
                    Format ="Fixed"
                    DecimalPlaces =2
                End
                Begin TextBox
                    Left =3000
                    Name ="txtStandard"
                    ControlSource ="UnitPrice"
                    Format ="Standard"
                    DecimalPlaces =1
                    TextAlign =2
                End
                Begin TextBox
                    Left =4500
                    Name ="txtCurrency"
                    ControlSource ="UnitPrice"
                    Format ="Currency"
                    CanGrow = NotDefault
                End
                Begin TextBox
                    Left =6000
                    Top =300
                    Name ="txtPercent"
                    ControlSource ="Discount"
                    Format ="Percent"
                    DecimalPlaces =255
                End
                Begin TextBox
                    Left =0
                    Top =300
                    Name ="txtDate"
                    ControlSource ="Shipped On"
                    Format ="Short Date"
                End
                Begin TextBox
                    Left =1500
                    Top =300
                    Name ="txtYesNo"
                    ControlSource ="Taxable"
                    Format ="Yes/No"
                End
                Begin TextBox
                    Left =3000
                    Top =300
                    Name ="txtCustom"
                    ControlSource ="Code"
                    Format ="\"No. \"000"
                    OldBorderStyle =1
                End
                Begin TextBox
                    Visible = NotDefault
                    Left =4500
                    Top =300
                    Name ="txtUnbound"
                End
            End
        End
    End
End

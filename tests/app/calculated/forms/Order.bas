Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =2500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="txtPrice"
                    ControlSource ="Price"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="txtQty"
                    ControlSource ="Qty"
                End
                Begin TextBox
                    Left =100
                    Top =900
                    Width =1500
                    Height =255
                    Name ="txtTotal"
                    ControlSource ="=[Price]*[Qty]"
                End
                Begin TextBox
                    Left =100
                    Top =1300
                    Width =1500
                    Height =255
                    Name ="txtSum"
                    ControlSource ="=Sum([Qty])"
                End
                Begin TextBox
                    Left =100
                    Top =1700
                    Width =1500
                    Height =255
                    Name ="txtCustomer"
                    ControlSource ="=DLookUp('Name','Customers','ID=' & [ID])"
                End
                Begin TextBox
                    Left =100
                    Top =2100
                    Width =1500
                    Height =255
                    Name ="txtOdd"
                    ControlSource ="=Sum([Price]*[Qty])"
                End
            End
        End
    End
End

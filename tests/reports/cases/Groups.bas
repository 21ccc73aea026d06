Version =20
VersionRequired =20
Begin Report
    LayoutForPrint = NotDefault
    Width =8000
    RecordSource ="qryOrders"
    Begin
        Begin TextBox
            Width =1500
            Height =255
        End
        Begin BreakLevel
            GroupHeader = NotDefault
            GroupFooter = NotDefault
            ControlSource ="Buyer"
        End
        Begin BreakLevel
            GroupHeader = NotDefault
            SortOrder = NotDefault
            ControlSource ="OrderID"
        End
        Begin BreakLevel
            ControlSource ="=Year([Placed])"
        End
        Begin BreakHeader
            Height =300
            Name ="GroupHeader0"
            Begin
                Begin TextBox
                    Name ="txtBuyer"
                    ControlSource ="Buyer"
                End
                Begin TextBox
                    Left =1500
                    Name ="txtCalc"
                    ControlSource ="=[Buyer] & \"!\""
                End
            End
        End
        Begin BreakHeader
            Height =250
            Name ="GroupHeader1"
            Begin
                Begin TextBox
                    Name ="txtOrder"
                    ControlSource ="OrderID"
                End
            End
        End
        Begin Section
            Height =300
            Name ="Detail"
            Begin
                Begin TextBox
                    Name ="txtBuyer2"
                    ControlSource ="Buyer"
                End
                Begin CheckBox
                    Left =2000
                    Name ="chkDone"
                    ControlSource ="Done"
                End
                Begin ComboBox
                    Left =3000
                    Name ="cboPick"
                    ControlSource ="Buyer"
                End
            End
        End
        Begin BreakFooter
            Height =280
            Name ="GroupFooter0"
            Begin
                Begin Label
                    Name ="lblEnd"
                    Caption ="End of buyer"
                End
            End
        End
    End
End

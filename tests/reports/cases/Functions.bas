Version =20
VersionRequired =20
Begin Report
    LayoutForPrint = NotDefault
    Width =8000
    RecordSource ="SELECT * FROM Orders;"
    Begin
        Begin TextBox
            Width =1500
            Height =255
        End
        Begin FormHeader
            Height =900
            Name ="ReportHeader"
            Begin
                Begin TextBox
                    Left =0
                    Name ="txtSum"
                    ControlSource ="=Sum([Freight])"
                    Format ="Currency"
                End
                Begin TextBox
                    Left =1500
                    Name ="txtAvg"
                    ControlSource ="=Avg([Unit Price])"
                End
                Begin TextBox
                    Left =3000
                    Name ="txtCount"
                    ControlSource ="=Count(*)"
                End
                Begin TextBox
                    Left =4500
                    Name ="txtMin"
                    ControlSource ="=Min([Freight])"
                End
                Begin TextBox
                    Left =6000
                    Name ="txtMax"
                    ControlSource ="=Max([Freight])"
                End
                Begin TextBox
                    Left =0
                    Top =300
                    Name ="txtStDev"
                    ControlSource ="=StDev([Freight])"
                End
                Begin TextBox
                    Left =1500
                    Top =300
                    Name ="txtTwoSums"
                    ControlSource ="=Sum([A])+Sum([B])"
                End
                Begin TextBox
                    Left =3000
                    Top =300
                    Name ="txtProduct"
                    ControlSource ="=[Qty]*[Price]"
                End
            End
        End
        Begin Section
            Height =300
            Name ="Detail"
            Begin
                Begin TextBox
                    Name ="txtLine"
                    ControlSource ="=[Qty]*[Price]"
                End
            End
        End
        Begin FormFooter
            Height =300
            Name ="ReportFooter"
            Begin
                Begin TextBox
                    Name ="txtTotal"
                    ControlSource ="=Sum([Freight])"
                End
                Begin TextBox
                    Left =1500
                    Name ="txtNote"
                    ControlSource ="=\"Printed for \" & [Customer]"
                End
                Begin TextBox
                    Left =3000
                    Name ="txtStamp"
                    ControlSource ="=UCase(\"total for \") & Forms!frmMain!txtUser & [Forms]![frmMain]![txtYear]"
                End
            End
        End
    End
End

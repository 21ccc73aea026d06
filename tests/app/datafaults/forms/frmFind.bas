Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="SELECT * FROM tblOrder WHERE CustName Like [Forms]![frmMain]![txtFind] & \"*\" AND Qty=[Forms]![frmMain]![txtQty] AND tblOrder.Colour <> [Forms]![frmMain]![txtColour]"
    Caption ="frmFind"
    Begin
        Begin Section
            Height =2000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="Qty"
                    ControlSource ="Qty"
                End
            End
        End
    End
End

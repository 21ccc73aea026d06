Version =0
ColumnsShown =3
Begin
    MacroName ="OpenCustomers"
    Action ="OpenForm"
    Argument ="frmCustomers"
    Argument ="0"
    Argument =""
    Argument =""
    Argument ="-1"
    Argument ="0"
End
Begin
    Action ="Maximize"
End
Begin
    MacroName ="CloseForm"
    Condition ="[Screen].[ActiveForm].[Dirty]"
    Action ="RunCommand"
    Argument ="97"
End
Begin
    Condition ="..."
    Action ="MsgBox"
    Argument ="The record was saved."
    Argument ="-1"
    Argument ="4"
    Argument ="Order Entry"
End
Begin
    Action ="Close"
    Argument ="2"
    Argument ="frmCustomers"
    Argument ="0"
End
Begin
    MacroName ="PrintOrders"
    Comment ="Preview the orders report for the customer on the form, or for everyone"
    Condition ="IsLoaded(\"frmCustomers\")"
    Action ="OpenReport"
    Argument ="rptOrdersByCustomer"
    Argument ="2"
    Argument =""
    Argument ="[CompanyName]=[Forms]![frmCustomers]![txtCompanyName] And [OrderDate]>=DateAdd("
        "\"m\",-12,Date()) And Not [Shipped] Or [Freight]>100"
End
Begin
    Condition ="Not IsLoaded(\"frmCustomers\")"
    Action ="OpenReport"
    Argument ="rptOrdersByCustomer"
    Argument ="2"
End
Begin
    MacroName ="SetShipped"
    Action ="SetWarnings"
    Argument ="0"
End
Begin
    Action ="OpenQuery"
    Argument ="qryMarkShipped"
    Argument ="0"
    Argument ="1"
End
Begin
    Action ="SetValue"
    Argument ="[Forms]![frmOrderMonitor]![txtClock]"
    Argument ="\"Updated\""
End
Begin
    Action ="SetWarnings"
    Argument ="-1"
End
Begin
    MacroName ="QuitApp"
    Condition ="MsgBox(\"Quit Order Entry?\",36)=6"
    Action ="Quit"
    Argument ="1"
End

Version =196611
ColumnsShown =2
Begin
    Action ="Hourglass"
    Argument ="-1"
End
Begin
    Condition ="Not IsLoaded(\"frmSwitchboard\")"
    Action ="RunCode"
    Argument ="InitApp()"
End
Begin
    Condition ="..."
    Action ="OpenForm"
    Argument ="frmSwitchboard"
    Argument ="0"
    Argument =""
    Argument =""
    Argument ="-1"
    Argument ="0"
End
Begin
    Action ="Hourglass"
    Argument ="0"
End

Version =196611
ColumnsShown =0
Begin
    Action ="Hourglass"
    Argument ="-1"
End
Begin
    Action ="OpenForm"
    Argument ="frmA"
    Argument ="0"
    Argument =""
    Argument =""
    Argument ="-1"
    Argument ="0"
End
Begin
    Action ="AddMenu"
    Argument ="Main"
    Argument ="mcrLines"
    Argument =""
End
Begin
    Action ="SetWarnings"
    Argument ="0"
End

Version =0
ColumnsShown =3
Begin
    MacroName ="SaveActive"
    Condition ="[Screen].[ActiveForm].[Dirty]"
    Action ="RunCommand"
    Argument ="97"
End
Begin
    Condition ="..."
    Action ="MsgBox"
    Argument ="Saved."
    Argument ="-1"
    Argument ="4"
End
Begin
    MacroName ="SaveMenu"
    Action ="DoMenuItem"
    Argument ="0"
    Argument ="0"
    Argument ="5"
    Argument ="4"
    Argument =""
End

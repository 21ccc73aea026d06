Version =0
ColumnsShown =1
Begin
    MacroName ="&Undo"
    Action ="DoMenuItem"
    Argument ="0"
    Argument ="1"
    Argument ="0"
    Argument =""
    Argument ="0"
End
Begin
    MacroName ="Cu&t"
    Action ="DoMenuItem"
    Argument ="0"
    Argument ="1"
    Argument ="1"
    Argument =""
    Argument ="0"
End
Begin
    MacroName ="&Copy"
    Action ="DoMenuItem"
    Argument ="0"
    Argument ="1"
    Argument ="2"
    Argument =""
    Argument ="0"
End
Begin
    MacroName ="&Paste"
    Action ="DoMenuItem"
    Argument ="0"
    Argument ="1"
    Argument ="3"
    Argument =""
    Argument ="0"
End
Begin
    MacroName ="-"
End
Begin
    MacroName ="&Find..."
    Action ="RunCommand"
    Argument ="30"
End
Begin
    MacroName ="Print Pre&view"
    Action ="DoMenuItem"
    Argument ="20"
    Argument ="1"
    Argument ="0"
    Argument ="11"
    Argument ="0"
End

Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' mcrMenu
'
'------------------------------------------------------------
Function mcrMenu ()
    On Error GoTo mcrMenu_Err

    'PORTA DoCmd.DoMenuItem 1, 4, 4, 0, acMenuVer20
    PortaSaveFormRecord Screen.ActiveForm
    'PORTA DoCmd.RunCommand acCmdCompactDatabase
    PortaSaveFormRecord Screen.ActiveForm
    'PORTA DoCmd.RunCommand 673
    'PORTA AddMenu "&File", "mcrFile"
    'PORTA Frobnicate "1"


mcrMenu_Exit:
    Exit Function

mcrMenu_Err:
    MsgBox Error$
    Resume mcrMenu_Exit

End Function



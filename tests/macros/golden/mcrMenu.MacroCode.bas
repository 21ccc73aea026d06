Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' mcrMenu
'
'------------------------------------------------------------
Function mcrMenu ()
    On Error GoTo mcrMenu_Err

    'PORTA DoCmd.DoMenuItem 1, 4, 4, 0, acMenuVer20
    'PORTA DoCmd.DoMenuItem 0, 5, 4, , acMenuVer70
    'PORTA DoCmd.RunCommand acCmdCompactDatabase
    'PORTA DoCmd.RunCommand acCmdSaveRecord
    'PORTA DoCmd.RunCommand 673
    'PORTA AddMenu "&File", "mcrFile"
    'PORTA Frobnicate "1"


mcrMenu_Exit:
    Exit Function

mcrMenu_Err:
    MsgBox Error$
    Resume mcrMenu_Exit

End Function



Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' AutoExec
'
'------------------------------------------------------------
Function AutoExec ()
    On Error GoTo AutoExec_Err

    'PORTA If (Application.UserControl) Then
    'PORTA Startup
    'PORTA End If
    'PORTA DoCmd.SetWarnings False
    Screen.MousePointer = vbHourglass
    Call UpdateModule("", "", 3, True)


AutoExec_Exit:
    Exit Function

AutoExec_Err:
    MsgBox Error$
    Resume AutoExec_Exit

End Function



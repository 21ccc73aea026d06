Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' AutoKeys___F11
'
'------------------------------------------------------------
Function AutoKeys___F11 ()
    On Error GoTo AutoKeys___F11_Err

    SportAddErrorCode


AutoKeys___F11_Exit:
    Exit Function

AutoKeys___F11_Err:
    MsgBox Error$
    Resume AutoKeys___F11_Exit

End Function


'------------------------------------------------------------
' AutoKeys___O
'
'------------------------------------------------------------
Function AutoKeys___O ()
    On Error GoTo AutoKeys___O_Err

    GetFormFromName("Options").Show vbModal 	'PORTA DoCmd.OpenForm "Options", acNormal, "", "", , acDialog


AutoKeys___O_Exit:
    Exit Function

AutoKeys___O_Err:
    MsgBox Error$
    Resume AutoKeys___O_Exit

End Function


'------------------------------------------------------------
' AutoKeys__F2
'
'------------------------------------------------------------
Function AutoKeys__F2 ()
    On Error GoTo AutoKeys__F2_Err

    Call AutoKeys___O


AutoKeys__F2_Exit:
    Exit Function

AutoKeys__F2_Err:
    MsgBox Error$
    Resume AutoKeys__F2_Exit

End Function



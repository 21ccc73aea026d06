Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' mcrNav
'
'------------------------------------------------------------
Function mcrNav ()
    On Error GoTo mcrNav_Err

    Beep


mcrNav_Exit:
    Exit Function

mcrNav_Err:
    MsgBox Error$
    Resume mcrNav_Exit

End Function


'------------------------------------------------------------
' mcrNav_Open
'
'------------------------------------------------------------
Function mcrNav_Open ()
    On Error GoTo mcrNav_Open_Err
    With CodeContextObject

        If (.txtID > 0) Then
            GetFormFromName("Detail").Show	'PORTA DoCmd.OpenForm "Detail"
            .txtStatus = "Opened"
            'still under the condition
            'PORTA DoCmd.Requery
        End If
        Dim iRunMacroCount as Integer
        For iRunMacroCount = 1 to  2
            Call mcrNav_Close
        Next	'PORTA DoCmd.RunMacro "mcrNav_Close", 2

    End With

mcrNav_Open_Exit:
    Exit Function

mcrNav_Open_Err:
    MsgBox Error$
    Resume mcrNav_Open_Exit

End Function


'------------------------------------------------------------
' mcrNav_Close
'
'------------------------------------------------------------
Function mcrNav_Close ()
    On Error GoTo mcrNav_Close_Err
    With CodeContextObject

        Unload Screen.ActiveForm
        If (IsNull(.txtID)) Then
            Beep
            MsgBox "No record", vbCritical, ""
            Exit Function
        End If
        'PORTA DoCmd.GoToRecord , "", acNewRec
        GoTo mcrNav_Close_Exit

    End With

mcrNav_Close_Exit:
    Exit Function

mcrNav_Close_Err:
    MsgBox Error$
    Resume mcrNav_Close_Exit

End Function



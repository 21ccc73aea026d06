Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' mcrExport
'
'------------------------------------------------------------
Function mcrExport ()
    On Error GoTo mcrExport_Err

    If (Dir("C:\Data\Sports.mdb") <> "") Then
        'PORTA DoCmd.TransferText acExportDelim, "", "tblResults", "C:\Temp\results.txt", True
        Shell "notepad.exe C:\Temp\results.txt"
    End If


mcrExport_Exit:
    Exit Function

mcrExport_Err:
    MsgBox Error$
    Resume mcrExport_Exit

End Function



Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' mcrLong
'
'------------------------------------------------------------
Function mcrLong ()
    On Error GoTo mcrLong_Err

    'First line
    'second line of the comment
    DB.Execute "UPDATE tblOrders SET Status = ""Closed"", Closed = Date() WHERE Status = ""Open"" AND OrderDate < DateAdd(""m"", -6, Date()) AND CustomerID IN (SELECT ID FROM tblCustomers WHERE Region = ""North"")"	'PORTA DoCmd.RunSQL "UPDATE tblOrders SET Status = ""Closed"", Closed = Date() WHERE Status = ""Open"" AND OrderDate < DateAdd(""m"", -6, Date()) AND CustomerID IN (SELECT ID FROM tblCustomers WHERE Region = ""North"")", False
    Beep
    MsgBox "Done:" & vbCrLf & "all ""old"" orders are closed \ archived", vbOKOnly, ""


mcrLong_Exit:
    Exit Function

mcrLong_Err:
    MsgBox Error$
    Resume mcrLong_Exit

End Function



Attribute VB_Name = "MacroCode"
Public CodeContextObject As VB.Form

'------------------------------------------------------------
' mcrOrders
'
'------------------------------------------------------------
Function mcrOrders ()
    On Error GoTo mcrOrders_Err
    With CodeContextObject

        'Opens the orders of the current customer
        OpenFormHandOver "Orders", "[CustomerID]=Forms![Customers]![ID] And [Note]<>""x""", -1
        GetFormFromName("Orders").Show vbModal 	'PORTA DoCmd.OpenForm "Orders", acNormal, "", "[CustomerID]=Forms![Customers]![ID] And [Note]<>""x""", , acDialog
        MsgBox "Opened " & .txtCount & " orders", vbInformation, "Orders"
        Unload GetFormFromName("Customers")	'PORTA DoCmd.Close acForm, "Customers", acSaveNo
        Unload Screen.ActiveForm

    End With

mcrOrders_Exit:
    Exit Function

mcrOrders_Err:
    MsgBox Error$
    Resume mcrOrders_Exit

End Function



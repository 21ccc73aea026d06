Option Compare Database
Option Explicit

' Shared routines of the order-entry sample.
Public Const APP_TITLE As String = "Order Entry"
Public gstrLastCustomer As String
Private mlngOpened As Long
Private Declare Function GetTickCount Lib "kernel32" () As Long
Public Type OrderSummary
    OrderCount As Long
    FreightTotal As Currency
End Type

Public Function InitApp() As Boolean
    SysCmd acSysCmdInitMeter, "Loading...", 3
    SysCmd acSysCmdUpdateMeter, 1
    DoCmd.SetWarnings False
    SysCmd acSysCmdRemoveMeter
    SysCmd acSysCmdSetStatus, APP_TITLE & " started " & GetTickCount()
    DoCmd.SetWarnings True
    InitApp = True
End Function

Public Function IsLoaded(ByVal strFormName As String) As Boolean
    IsLoaded = (SysCmd(acSysCmdGetObjectState, acForm, strFormName) <> 0)
End Function

Public Function PreviewOrders() As Boolean
    If IsLoaded("frmCustomers") Then
        gstrLastCustomer = Forms!frmCustomers!txtCompanyName
        DoCmd.OpenReport "rptOrdersByCustomer", acViewPreview, , "CompanyName=""" & gstrLastCustomer & """"
    Else
        DoCmd.OpenReport "rptOrdersByCustomer", acViewPreview
    End If
    PreviewOrders = True
End Function

Public Function CustomerSummary(ByVal lngCustomerID As Long) As OrderSummary
    Dim s As OrderSummary
    s.OrderCount = DCount("*", "Orders", "CustomerID=" & lngCustomerID)
    s.FreightTotal = Nz(DSum("Freight", "Orders", "CustomerID=" & lngCustomerID), 0)
    CustomerSummary = s
End Function

Public Function LatestOrderDate() As Variant
    LatestOrderDate = DMax("OrderDate", "Orders")
    If IsNull(LatestOrderDate) Then LatestOrderDate = DMin("Since", "Customers")
End Function

Public Function ShipperName(ByVal lngShipperID As Long) As String
    ShipperName = Nz(DLookup("ShipperName", "Shippers", "ShipperID=" & lngShipperID), "")
End Function

Public Sub MarkCustomerShipped(ByVal lngCustomerID As Long)
    Dim db As DAO.Database
    Dim rs As DAO.Recordset
    Set db = CurrentDb()
    Set rs = db.OpenRecordset("SELECT * FROM Orders WHERE CustomerID=" & lngCustomerID, dbOpenDynaset)
    Do Until rs.EOF
        rs.Edit
        rs!Shipped = True
        rs.Update
        rs.MoveNext
    Loop
    rs.Close
    Set rs = Nothing
    mlngOpened = mlngOpened + 1
    If IsLoaded("frmOrderMonitor") Then Forms("frmOrderMonitor").Requery
End Sub

Public Sub OpenCustomer(ByVal lngCustomerID As Long)
    DoCmd.OpenForm "frmCustomers", acNormal, , "CustomerID=" & lngCustomerID
    Forms!frmCustomers!txtCompanyName.SetFocus
    DoCmd.Close acForm, "frmSwitchboard"
End Sub

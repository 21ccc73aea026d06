VERSION 5.00
Object = "{CDE57A40-8B86-11D0-B3C6-00A0C90AEA82}#1.0#0"; "MSDATGRD.OCX"
Begin VB.Form Orders
Caption         =   "Orders"
ClientHeight    =   3000
Begin VB.Data datOrders
Caption         =   "datOrders"
RecordSource    =   "Orders"
End
Begin VB.Frame fraHeader
Begin VB.TextBox txtName
DataField       =   "CustomerName"
End
End
End
Attribute VB_Name = "Orders"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
'PORTA Form Code for Orders
Option Compare Text
Option Explicit
dim  rs As Recordset

Private Function Form_Open() as Integer
If IsNull(Me.OpenArgs) Then
Form_Open = True
Exit Function
End If

Set rs = db.OpenRecordset("Orders", DBOPENDYNASET)
End Function

Private Sub txtName_DblClick()
Dim Cancel As Integer
Cancel = True
MsgBox "CurrentDb stays as text", vbOKOnly
End Sub

Private Function Form_Error(DataErr As Integer) as Integer
Form_Error = vbDataErrContinue
End Function

Private Function Helper() As Integer
Dim Cancel As Integer
Cancel = True
'PORTA Me.AllowEdits = False
Call AddItemCustomers(Me)
End Function
Private Sub cmdFind_Click()
Dim rsFormClone As Object
Set rsFormClone = datOrders.Recordset.Clone
OpenFormHandOver "Orders", "ID=" & datOrders.Recordset!ID, -1
Orders.Show	'PORTA DoCmd.OpenForm "Orders", , , "ID=" & Me.ID
x = DLookup("Total", "Orders", "ID=1")
rsFormClone.FindFirst "ID=" & x
Orders!Total = x
Unload Screen.ActiveForm
End Sub
'PORTA End Form Code for Orders
'PORTA Form Code for Order Details
'PORTA Declarations Code for Order Details
Dim rsLines As Recordset
'PORTA End Declarations Code for Order Details
Private Function Form_BeforeUpdate() as Integer
'PORTA If Me.Dirty Then Form_BeforeUpdate = True   ' Me.Dirty: the form has no data control
'PORTA Me.txtTotal.Format = "Currency"
End Function
'PORTA End Form Code for Order Details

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
Option Compare Database
Option Explicit
Dim db As Database, rs As Recordset

Private Sub Form_Open(Cancel As Integer)
    If IsNull(Me.OpenArgs) Then
        Cancel = True
        Exit Sub
    End If
    Set db = CurrentDb()
    Set rs = db.OpenRecordset("Orders", DB_OPEN_DYNASET)
End Sub

Private Sub txtName_DblClick(Cancel As Integer)
	Cancel = True
	MsgBox "CurrentDb stays as text", vbOKOnly
End Sub

Private Sub Form_Error(DataErr As Integer, Response As Integer)
    Response = DATA_ERRCONTINUE
End Sub 

Private Function Helper() As Integer
    Dim Cancel As Integer
    Cancel = True
    Me.AllowEdits = False
    Call AddItemCustomers(Me)
End Function
Private Sub cmdFind_Click()
    DoCmd.OpenForm "Orders", , , "ID=" & Me.ID
    x = DLookup("Total", "Orders", "ID=1")
    Me.RecordsetClone.FindFirst "ID=" & x
    Forms!Orders!Total = x
    DoCmd.Close
End Sub
'PORTA End Form Code for Orders
'PORTA Form Code for Order Details
'PORTA Declarations Code for Order Details
Dim rsLines As Recordset
'PORTA End Declarations Code for Order Details
Private Sub Form_BeforeUpdate(Cancel As Integer)
    If Me.Dirty Then Cancel = True
    Me.txtTotal.Format = "Currency"
End Sub
'PORTA End Form Code for Order Details

VERSION 5.00
Object = "{CDE57A40-8B86-11D0-B3C6-00A0C90AEA82}#1.0#0"; "MSDATGRD.OCX"
Begin VB.Form frmOrders 
   Caption = "Orders"
   ClientHeight = 3195
   Begin VB.Data datOrders 
      Caption = "datOrders"
      Connect = "Access"
   End
   Begin MSDataGridLib.DataGrid grdLines 
      Height = 1500
      BeginProperty Font 
         Name = "Arial"
         Size = 8.25
      EndProperty
      BeginProperty Column00 
         DataField = "Qty"
      EndProperty
   End
   Begin VB.Frame grpKind 
      Caption = "Kind"
      Begin VB.OptionButton optKind 
         Index = 0
      End
   End
End
Attribute VB_Name = "frmOrders"
Attribute VB_GlobalNameSpace = False
Option Explicit
'PORTA Declarations Code for Orders
Private Type OrderLine
    Qty As Integer
    Price As Currency
End Type
Private Enum Kinds
    kindA = 1
End Enum
Private Declare Function GetTickCount Lib "kernel32" () As Long
'PORTA End Declarations Code for Orders

Private Sub Form_Load()
    On Error GoTo ErrH
    Dim i As Integer
    If datOrders.Recordset.EOF Then
        MsgBox "No orders: none"
    ElseIf i = 0 Then
        i = 1
    Else
        i = 2
    End If
    If i = 1 Then Exit Sub
    If i = 2 Then i = 3: i = 4
    For i = 1 To 3
        With grdLines
            .Columns(i).Width = 900 ' a comment: For, With, If
        End With
    Next i
    Do While i > 0
        i = i - 1
    Loop
    While i < 3
        i = i + 1
    Wend
    Select Case i
        Case 1
            MsgBox "one", _
                vbOKOnly, _
                "If Then"
        Case Else
            Rem End If
    End Select
#If DEBUG Then
    Debug.Print "x"
#End If
    Exit Sub
ErrH:
    MsgBox Err.Description
End Sub

Public Property Get Total() As Currency
    Total = 0
End Property

Private Function Twice(ByVal x As Long) As Long
    Twice = 2 * x
End Function

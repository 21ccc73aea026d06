Attribute VB_Name = "basNames"
Option Compare Database
Option Explicit

Public Sub ShowThem()
    DoCmd.OpenForm "2nd Form"
    Forms!frmB.Caption = "y"
End Sub

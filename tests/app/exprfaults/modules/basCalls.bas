Attribute VB_Name = "basCalls"
Option Compare Database
Option Explicit

Public Sub RunOther()
    Form_frmOther.DoThing
    Dim f As Form_frmOther
    Set f = New Form_frmOther
End Sub

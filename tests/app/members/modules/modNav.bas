Option Compare Database
Option Explicit

Public Sub GoNav()
    Forms!frmUnbound.NavButton01.SetFocus
    Forms("frmUnbound").NavButton01.Caption = "Or" & _
        "ders"
    Forms!frmUnbound.txtA.SetFocus
    Forms!frmUnbound.Event.Visible = Forms!frmUnbound.txtA.Visible
End Sub

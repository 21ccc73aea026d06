Option Compare Database
Option Explicit

Public Sub OpenFiltered()
    DoCmd.OpenForm "Orders2", , , "ID=1"
End Sub

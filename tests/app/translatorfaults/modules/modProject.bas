Attribute VB_Name = "modProject"
Option Compare Database
Option Explicit

Public Function NotesFile() As String
    NotesFile = CurrentProject.Path & "\Notes.txt"
End Function

Public Sub OpenRows(rs As Object)
    rs.Open "SELECT * FROM tblOrder", CurrentProject.Connection
    If CurrentProject.AllForms("frmLines").IsLoaded Then
        MsgBox "open"
    End If
End Sub

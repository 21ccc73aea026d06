Option Compare Database
Option Explicit

Public Function TableCount() As Long
    Dim cat As ADOX.Catalog
    Dim seen As New Scripting.Dictionary
    Set cat = New ADOX.Catalog
    TableCount = cat.Tables.Count + seen.Count
End Function

Attribute VB_Name = "PortaConversionCode"
Option Explicit

' Support routines for code converted from Access by Portavex.

Public db As DAO.Database
Public wks As DAO.Workspace
Public pconn As ADODB.Connection

' Entry intIndex (from 1) of a list whose entries are separated by strDelimiter; Null past the
' last entry.
Public Function GetToken(ByVal strText As String, ByVal intIndex As Integer, ByVal strDelimiter As String) As Variant
    Dim vParts As Variant
    GetToken = Null
    If intIndex < 1 Or strText = "" Then Exit Function
    vParts = Split(strText, strDelimiter)
    If intIndex - 1 <= UBound(vParts) Then GetToken = vParts(intIndex - 1)
End Function

' The kind of a fill routine's source ("Jet", "SQL" or "String") and its text: a name that
' begins with "Jet  " or "SQLPassthrough  " carries its kind in front of the query.
Public Sub PortaSourceKind(ByVal qryName As String, ByVal strDBType2 As String, strKind As String, strSource As String)
    strKind = strDBType2
    strSource = qryName
    If Left$(qryName, 5) = "Jet  " Then
        strKind = "Jet"
        strSource = Mid$(qryName, 6)
    ElseIf Left$(qryName, 16) = "SQLPassthrough  " Then
        strKind = "SQL"
        strSource = Mid$(qryName, 17)
    End If
End Sub

' The rows of a fill routine's query, read forward-only on pconn; with parameters the query is
' run as a command.
Public Function PortaOpenRows(ByVal strSource As String, Optional varParam1 As Variant, Optional varParam2 As Variant) As ADODB.Recordset
    Dim cmd As ADODB.Command
    Dim rs As ADODB.Recordset
    If IsMissing(varParam1) And IsMissing(varParam2) Then
        Set rs = New ADODB.Recordset
        rs.Open strSource, pconn, adOpenForwardOnly, adLockReadOnly
    Else
        Set cmd = New ADODB.Command
        Set cmd.ActiveConnection = pconn
        cmd.CommandText = strSource
        If IsMissing(varParam2) Then
            Set rs = cmd.Execute(, Array(varParam1))
        ElseIf IsMissing(varParam1) Then
            Set rs = cmd.Execute(, Array(varParam2))
        Else
            Set rs = cmd.Execute(, Array(varParam1, varParam2))
        End If
    End If
    Set PortaOpenRows = rs
End Function

Option Compare Database
Option Explicit

Private Declare _
    Function GetTickCount Lib "kernel32" () As Long

Public Sub P1()
    Dim db As DAO.Database
    Set db = CurrentDb
    db.Execute "UPDATE tblOrder SET Qty = 1"
End Sub

Public Sub P2()
    Dim db As DAO.Database
    Set db = CurrentDb
    db.Execute "UPDATE tblOrder SET Qty = 2"
    Set db = Nothing
End Sub

Public Sub P3()
    Dim db As DAO.Database
    Set db = CurrentDb()
    With db
        .Execute "UPDATE tblOrder SET Qty = 3"
    End With
    Set db = Nothing
End Sub

Public Sub P4()
    Dim dbs As DAO.Database
    Set dbs = CurrentDb
    dbs.Execute "UPDATE tblOrder SET Qty = 4"
    Set dbs = Nothing
End Sub

Public Sub P5(db As DAO.Database)
    db.Execute "UPDATE tblOrder SET Qty = 5"
    Set db = Nothing
End Sub

Public Sub P6()
    Dim rs As DAO.Recordset, db As DAO.Database
    Set db = DBEngine(0)(0)
    Set rs = db.OpenRecordset("tblOrder")
    rs.Close
    Set rs = Nothing
    Set db = Nothing
End Sub

Public Sub P7()
    Dim db As DAO.Database
    Set db = DBEngine(0).OpenDatabase("C:\Other.mdb")
    db.Execute "DELETE FROM tblOther"
    db.Close
    Set db = Nothing
End Sub

Public Sub P8()
    Dim dbs As DAO.Database
    Set dbs = CurrentDb
    dbs.Execute "UPDATE tblOrder SET Qty = 8"
    dbs.Close
    Set dbs = Nothing
End Sub

Public Sub P9()
    Static db As DAO.Database
    Set db = CurrentDb
    db.Execute "UPDATE tblOrder SET Qty = 9"
    If Not db Is Nothing Then Set db = Nothing
End Sub

Public Sub P10(db As DAO.Database)
    CurrentDb.Execute "UPDATE tblOrder SET Qty = 10"
End Sub

Public Function fmtA(ByVal t As String) As String
    Dim db        As DAO.Database
    Set db = CurrentDb
    fmtA = db.TableDefs(t).Name
End Function

Public Function fmtB(ByVal t As String) As String
    Static db  As DAO.Database
    Set db = CurrentDb
    fmtB = db.TableDefs(t).Name & GetTickCount()
End Function

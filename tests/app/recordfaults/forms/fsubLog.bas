Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =1100
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =300
                    Name ="Parent_ID"
                    ControlSource ="Parent_ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =300
                    Name ="Qty"
                    ControlSource ="Qty"
                End
            End
        End
    End
End
CodeBehindForm
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = True
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Compare Database
Option Explicit

Private Sub Qty_AfterUpdate()
    Dim s As String
    CurrentDb.Execute "INSERT INTO tblOrder " & _
      "(Parent_ID) VALUES (" & Me.Parent!ID & ")"
    s = "UPDATE tblOrder SET Status = 2 " & _
        "WHERE ID = " & Me.Parent!ID
    CurrentDb.Execute s
End Sub

Private Sub Parent_ID_AfterUpdate()
    Dim s As String
    s = Me.Parent!CustName
    MsgBox "changed"
End Sub

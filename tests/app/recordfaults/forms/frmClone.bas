Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =2700
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =300
                    Name ="ID"
                    ControlSource ="ID"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =300
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin CommandButton
                    Left =2000
                    Top =900
                    Width =1500
                    Height =300
                    Name ="cmdSum"
                    Caption ="cmdSum"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1300
                    Width =1500
                    Height =300
                    Name ="cmdGo"
                    Caption ="cmdGo"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =300
                    Name ="cmdSet"
                    Caption ="cmdSet"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2100
                    Width =1500
                    Height =300
                    Name ="cmdWith"
                    Caption ="cmdWith"
                    OnClick ="[Event Procedure]"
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

Private Sub cmdSum_Click()
    Dim t As Long
    Me.RecordsetClone.MoveFirst
    Do While Not Me.RecordsetClone.EOF
        t = t + Me.RecordsetClone!Qty
        Me.RecordsetClone.MoveNext
    Loop
    MsgBox t
End Sub

Private Sub cmdGo_Click()
    Me.RecordsetClone.FindFirst "ID = 7"
    If Not Me.RecordsetClone.NoMatch Then Me.Bookmark = Me.RecordsetClone.Bookmark
End Sub

Private Sub cmdSet_Click()
    Dim rs As Object
    Set rs = Me.RecordsetClone
    rs.MoveLast
    MsgBox rs.RecordCount
End Sub

Private Sub cmdWith_Click()
    With Me.RecordsetClone
        .FindLast "Qty > " & Me.Qty
        If Not .NoMatch Then Me.Bookmark = .Bookmark
    End With
End Sub

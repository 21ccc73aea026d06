Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =4700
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
                    Name ="cmdKidSum"
                    Caption ="cmdKidSum"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1300
                    Width =1500
                    Height =300
                    Name ="cmdKidGo"
                    Caption ="cmdKidGo"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =300
                    Name ="cmdBoth"
                    Caption ="cmdBoth"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2100
                    Width =1500
                    Height =300
                    Name ="cmdKidSet"
                    Caption ="cmdKidSet"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2500
                    Width =1500
                    Height =300
                    Name ="cmdKidWith"
                    Caption ="cmdKidWith"
                    OnClick ="[Event Procedure]"
                End
                Begin Subform
                    Left =100
                    Top =2900
                    Width =3500
                    Height =1500
                    Name ="fsubClone"
                    SourceObject ="Form.fsubClone"
                    LinkChildFields ="Parent_ID"
                    LinkMasterFields ="ID"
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

Private Sub cmdKidSum_Click()
    Dim t As Currency
    Me!fsubClone.Form.RecordsetClone.MoveFirst
    Do While Not Me!fsubClone.Form.RecordsetClone.EOF
        t = t + Me!fsubClone.Form.RecordsetClone!Price
        Me!fsubClone.Form.RecordsetClone.MoveNext
    Loop
    MsgBox t
End Sub

Private Sub cmdKidGo_Click()
    Me.fsubClone.Form.RecordsetClone.FindFirst "Price > 7"
    If Not Me.fsubClone.Form.RecordsetClone.NoMatch Then Me.fsubClone.Form.Bookmark = Me.fsubClone.Form.RecordsetClone.Bookmark
End Sub

Private Sub cmdBoth_Click()
    Me.RecordsetClone.FindLast "Qty > 1"
    Me![fsubClone].Form.RecordsetClone.FindFirst "Price > 7"
    If Me.RecordsetClone.NoMatch Or Me.fsubClone.Form.RecordsetClone.NoMatch Then Exit Sub
    Me.Bookmark = Me.RecordsetClone.Bookmark
    Me.fsubClone.Form.Bookmark = Me.fsubClone.Form.RecordsetClone.Bookmark
End Sub

Private Sub cmdKidSet_Click()
    Dim rs As Object
    Set rs = Me!fsubClone.Form.RecordsetClone
    rs.MoveLast
    MsgBox rs.RecordCount
End Sub

Private Sub cmdKidWith_Click()
    With Me!fsubClone.Form.RecordsetClone
        .FindFirst "Price > 7"
        If .NoMatch Then
            MsgBox "none"
        Else
            Me!fsubClone.Form.Bookmark = .Bookmark
        End If
    End With
End Sub

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =1500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =300
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin CommandButton
                    Left =2000
                    Top =500
                    Width =1500
                    Height =300
                    Name ="cmdRefresh"
                    Caption ="cmdRefresh"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =900
                    Width =1500
                    Height =300
                    Name ="cmdRequery"
                    Caption ="cmdRequery"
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

Private Sub cmdRefresh_Click()
    Me.Refresh
    Me.Qty = Me.Qty + 1
End Sub

Private Sub cmdRequery_Click()
    If Me.Qty > 0 Then Me.Refresh
    Me.Requery
End Sub

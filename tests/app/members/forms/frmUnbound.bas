Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    Caption ="Members"
    Begin
        Begin Section
            Height =2000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="txtA"
                End
                Begin ComboBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="cboX"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID FROM tblOrder"
                End
                Begin TextBox
                    Left =2500
                    Top =100
                    Width =1000
                    Height =255
                    Name ="Event"
                End
                Begin NavigationButton
                    Left =1300
                    Top =900
                    Width =1000
                    Height =400
                    Name ="NavButton01"
                    Caption ="Orders"
                End
                Begin CommandButton
                    Left =100
                    Top =900
                    Width =1000
                    Height =400
                    Name ="cmdSave"
                    Caption ="Save"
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

Private Sub cmdSave_Click()
    Dim x As Variant
    If Me.Dirty Then Me.Dirty = False
    Me.Requery
    If Me.NewRecord Then Beep
    Me.Recordset.MoveFirst
    Me.cboX.Requery
    txtA.Value = 1
    Me.Painting = False
    x = Me!Qty
    Call Refill(Form, 1)
End Sub

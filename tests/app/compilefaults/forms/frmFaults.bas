Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =8000
    RecordSource ="tblOrder"
    OnLoad ="[Event Procedure]"
    Begin
        Begin Section
            Height =5000
            Name ="Detail"
            Begin
                Begin Line
                    Left =100
                    Top =100
                    Width =2000
                    Name ="lnBar"
                End
                Begin CommandButton
                    Left =5000
                    Top =100
                    Width =1200
                    Height =300
                    Name ="cmdRun"
                    Caption ="Run"
                    OnClick ="mcrMissing"
                End
                Begin TextBox
                    Left =2500
                    Top =100
                    Width =1200
                    Height =255
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin ListBox
                    Left =100
                    Top =400
                    Width =1700
                    Height =850
                    Name ="lstContactBy"
                    RowSourceType ="Value List"
                    RowSource ="\"Phone\";\"Mail\""
                    AfterUpdate ="[Event Procedure]"
                End
                Begin ListBox
                    Left =2000
                    Top =400
                    Width =1700
                    Height =850
                    Name ="PtScale"
                    RowSourceType ="Value List"
                    RowSource ="\"A\";\"B\""
                    AfterUpdate ="[Event Procedure]"
                End
                Begin ComboBox
                    Left =4000
                    Top =400
                    Width =1700
                    Height =255
                    Name ="cboPick"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID, Qty FROM tblOrder"
                    ColumnCount =2
                    ColumnWidths ="720;720"
                    Begin
                        Begin Label
                            Left =4000
                            Top =150
                            Width =1000
                            Height =240
                            Name ="lblPick"
                            Caption ="Pick"
                        End
                    End
                End
                Begin ComboBox
                    Left =6000
                    Top =400
                    Width =1700
                    Height =255
                    Name ="cboName"
                    RowSourceType ="Table/Query"
                    ColumnCount =2
                    ColumnWidths ="720;720"
                End
                Begin Tab
                    Left =100
                    Top =1500
                    Width =6000
                    Height =2500
                    Name ="tabMain"
                    Begin
                        Begin Page
                            Left =200
                            Top =1900
                            Width =5800
                            Height =2000
                            PageIndex =0
                            Name ="pgOne"
                            Caption ="One"
                        End
                        Begin Page
                            Left =200
                            Top =1900
                            Width =5800
                            Height =2000
                            PageIndex =1
                            Name ="pgTwo"
                            Caption ="Two"
                        End
                    End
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

Public Event Checked(Value As String)

Private Sub Form_Load()
    Dim w As Long
    Me.lnBar.Width = 1000
    Me.lnBar.Left = 100
    Me.lnBar.Top = 50
    Me.lnBar.Height = 10
    w = Me.lnBar.Width
    If Me.tabMain.Value = 1 Then Me.Qty = 0
    Me.tabMain.Value = 0
    Debug.Print Me.cboPick.ItemData(0)
    Debug.Print Me.cboPick.RowSource
    Me.cboPick.RowSource = "SELECT ID FROM tblOrder WHERE Qty > 0"
    With Me.cboPick.Controls(0)
        .Caption = "Chosen"
        .Left = .Parent.Left - .Width
    End With
    RaiseEvent Checked("x")
    Tidy
End Sub

Private Sub lstContactBy_AfterUpdate()
    Me.Qty = 1
End Sub

Private Sub PtScale_AfterUpdate()
    Me.Qty = 2
End Sub

Private Sub ShowPicked()
    DoCmd.OpenForm "frmFaults", , , , , acDialog, Me.cboPick.RowSource
    DoCmd.OpenForm "frmFaults", , , , , acDialog, Me.cboName.RowSource
End Sub

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =8000
    RecordSource ="tblCust"
    Begin
        Begin Section
            Height =5000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =6000
                    Top =1200
                    Width =1200
                    Height =255
                    Name ="CustName"
                    ControlSource ="CustName"
                End
                Begin OptionGroup
                    Left =100
                    Top =1500
                    Width =1500
                    Height =1200
                    Name ="grpRegion"
                    ControlSource ="RegionCode"
                    BeforeUpdate ="[Event Procedure]"
                    AfterUpdate ="[Event Procedure]"
                    Begin
                        Begin OptionButton
                            Left =200
                            Top =1600
                            OptionValue =1
                            Name ="optNorth"
                            Begin
                                Begin Label
                                    Left =450
                                    Top =1580
                                    Width =900
                                    Height =240
                                    Name ="lbloptNorth"
                                    Caption ="optNorth"
                                End
                            End
                        End
                        Begin OptionButton
                            Left =200
                            Top =1900
                            OptionValue =2
                            Name ="optSouth"
                            Begin
                                Begin Label
                                    Left =450
                                    Top =1880
                                    Width =900
                                    Height =240
                                    Name ="lbloptSouth"
                                    Caption ="optSouth"
                                End
                            End
                        End
                        Begin OptionButton
                            Left =200
                            Top =2200
                            OptionValue =3
                            Name ="optWest"
                            Begin
                                Begin Label
                                    Left =450
                                    Top =2180
                                    Width =900
                                    Height =240
                                    Name ="lbloptWest"
                                    Caption ="optWest"
                                End
                            End
                        End
                    End
                End
                Begin OptionGroup
                    Left =2000
                    Top =1500
                    Width =1500
                    Height =1200
                    Name ="grpSize"
                    ControlSource ="SizeCode"
                    BeforeUpdate ="=CheckSize()"
                    Begin
                        Begin OptionButton
                            Left =2100
                            Top =1600
                            OptionValue =1
                            Name ="optSmall"
                            Begin
                                Begin Label
                                    Left =2350
                                    Top =1580
                                    Width =900
                                    Height =240
                                    Name ="lbloptSmall"
                                    Caption ="optSmall"
                                End
                            End
                        End
                        Begin OptionButton
                            Left =2100
                            Top =1900
                            OptionValue =2
                            Name ="optLarge"
                            Begin
                                Begin Label
                                    Left =2350
                                    Top =1880
                                    Width =900
                                    Height =240
                                    Name ="lbloptLarge"
                                    Caption ="optLarge"
                                End
                            End
                        End
                    End
                End
                Begin OptionGroup
                    Left =4000
                    Top =1500
                    Width =1500
                    Height =1200
                    Name ="grpKind"
                    ControlSource ="KindCode"
                    AfterUpdate ="[Event Procedure]"
                    OnEnter ="[Event Procedure]"
                    Begin
                        Begin OptionButton
                            Left =4100
                            Top =1600
                            OptionValue =1
                            Name ="optShop"
                            Begin
                                Begin Label
                                    Left =4350
                                    Top =1580
                                    Width =900
                                    Height =240
                                    Name ="lbloptShop"
                                    Caption ="optShop"
                                End
                            End
                        End
                        Begin OptionButton
                            Left =4100
                            Top =1900
                            OptionValue =2
                            Name ="optFirm"
                            Begin
                                Begin Label
                                    Left =4350
                                    Top =1880
                                    Width =900
                                    Height =240
                                    Name ="lbloptFirm"
                                    Caption ="optFirm"
                                End
                            End
                        End
                    End
                End
                Begin ComboBox
                    Left =100
                    Top =100
                    Width =1700
                    Height =255
                    Name ="cboPick"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT CustID, CustName FROM tblCust ORDER BY CustName"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                    OnGotFocus ="[Event Procedure]"
                End
                Begin ListBox
                    Left =2000
                    Top =100
                    Width =1700
                    Height =850
                    Name ="lstNames"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT CustID, CustName FROM tblCust"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                End
                Begin ComboBox
                    Left =100
                    Top =600
                    Width =1700
                    Height =255
                    Name ="cboCode"
                    RowSourceType ="Value List"
                    RowSource ="\"1\";\"One\";\"2\";\"Two\""
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                End
                Begin ComboBox
                    Left =2000
                    Top =600
                    Width =1700
                    Height =255
                    Name ="cboLater"
                    RowSourceType ="Table/Query"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                End
                Begin ComboBox
                    Left =4000
                    Top =600
                    Width =1700
                    Height =255
                    Name ="cboAll"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT CustID, CustName FROM tblCust"
                    ColumnCount =2
                    ColumnWidths ="0;1440"
                End
                Begin CommandButton
                    Left =6000
                    Top =100
                    Width =1200
                    Height =400
                    Name ="cmdAll"
                    Caption ="All"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =6000
                    Top =600
                    Width =1200
                    Height =400
                    Name ="cmdNarrow"
                    Caption ="Narrow"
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

Private Sub grpRegion_BeforeUpdate(Cancel As Integer)
    If MsgBox("Change the region?", vbYesNo) = vbNo Then
        Me!grpRegion.Undo
        Cancel = True
    End If
End Sub

Private Sub grpRegion_AfterUpdate()
    Me!CustName = Me!CustName & "*"
End Sub

Private Sub grpKind_Enter()
    Me!CustName = Trim(Me!CustName)
End Sub

Private Sub grpKind_AfterUpdate()
    If Me!grpKind.OldValue = 1 Then MsgBox "was a shop"
End Sub

Private Sub cboPick_GotFocus()
    Me!cboPick.RowSource = "SELECT CustID, CustName FROM tblCust WHERE CustID > 2"
    Me!cboPick.Requery
End Sub

Private Sub cmdAll_Click()
    Me!lstNames.Requery
    Me!cboCode.Requery
    Me!cboLater.Requery
    Me!cboAll.Requery
End Sub

Private Sub cmdNarrow_Click()
    Dim s As String
    s = "SELECT CustID, CustName FROM tblCust WHERE RegionCode = " & Me!grpRegion
    Me!lstNames.RowSource = s
    Me.cboCode.RowSource = "3;Three"
    Me![cboLater].RowSource = s
    If Me!grpRegion = 2 Then Me!cboPick.RowSource = "SELECT CustID, CustName FROM tblCust WHERE RegionCode = 2"
    With Me!cboPick
        .RowSource = "SELECT CustID, CustName FROM tblCust WHERE RegionCode = 3"
        .Requery
    End With
End Sub

Private Function CheckSize() As Boolean
    CheckSize = True
End Function

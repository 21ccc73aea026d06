Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    OnDirty ="[Event Procedure]"
    Begin
        Begin Section
            Height =2500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="txtPrice"
                    ControlSource ="Price"
                End
                Begin TextBox
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="txtQty"
                    ControlSource ="Qty"
                End
                Begin TextBox
                    Left =100
                    Top =900
                    Width =1500
                    Height =255
                    Name ="txtTotal"
                    ControlSource ="=[Price]*[Qty]"
                End
                Begin TextBox
                    Left =100
                    Top =1300
                    Width =1500
                    Height =255
                    Name ="txtSum"
                    ControlSource ="=Sum([Qty])"
                End
                Begin TextBox
                    Left =100
                    Top =1700
                    Width =1500
                    Height =255
                    Name ="txtCustomer"
                    ControlSource ="=DLookUp('Name','Customers','ID=' & [ID])"
                End
                Begin TextBox
                    Left =100
                    Top =2100
                    Width =1500
                    Height =255
                    Name ="txtOdd"
                    ControlSource ="=Sum([Price]*[Qty])"
                End
                Begin Rectangle
                    Left =2000
                    Top =100
                    Width =1000
                    Height =500
                    Name ="Box1"
                    OnClick ="[Event Procedure]"
                End
                Begin Tab
                    Left =2000
                    Top =700
                    Width =1800
                    Height =1500
                    Name ="tabPages"
                    OnChange ="[Event Procedure]"
                    Begin
                        Begin Page
                            Left =2050
                            Top =1000
                            Width =1700
                            Height =1100
                            PageIndex =0
                            Name ="pgOne"
                            Caption ="One"
                        End
                        Begin Page
                            Left =2050
                            Top =1000
                            Width =1700
                            Height =1100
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

Private Sub Form_Dirty(Cancel As Integer)
    If IsNull(Me!Price) Then Cancel = True
End Sub

Private Sub Box1_Click()
    Beep
End Sub

Private Sub tabPages_Change()
    Me.Caption = "page"
End Sub

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    RecordSource ="tblOrder"
    Begin
        Begin Section
            Height =3900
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
                    Name ="Note"
                    ControlSource ="Note"
                End
                Begin TextBox
                    Left =100
                    Top =900
                    Width =1500
                    Height =300
                    Name ="txtCopy"
                End
                Begin TextBox
                    Left =100
                    Top =1300
                    Width =1500
                    Height =300
                    Name ="txtDefault"
                    DefaultValue ="=[Forms]![frmFind]![Note]"
                End
                Begin CommandButton
                    Left =2000
                    Top =1700
                    Width =1500
                    Height =300
                    Name ="cmdFilter"
                    Caption ="cmdFilter"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2100
                    Width =1500
                    Height =300
                    Name ="cmdFilterOn"
                    Caption ="cmdFilterOn"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2500
                    Width =1500
                    Height =300
                    Name ="cmdOneLine"
                    Caption ="cmdOneLine"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =2900
                    Width =1500
                    Height =300
                    Name ="cmdCall"
                    Caption ="cmdCall"
                    OnClick ="[Event Procedure]"
                End
                Begin CommandButton
                    Left =2000
                    Top =3300
                    Width =1500
                    Height =300
                    Name ="cmdOpen"
                    Caption ="cmdOpen"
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

Private Sub Form_Load()
    Me!txtCopy = Forms!frmFind!Note
End Sub

Private Sub cmdFilter_Click()
    Me.Filter = "[Status] = 2"
End Sub

Private Sub cmdFilterOn_Click()
    Me.Filter = "[Status] = 2"
    Me.FilterOn = True
End Sub

Private Sub cmdOneLine_Click()
    Dim s As String
    If Me.ID > 0 Then s = Me.Parent!CustName
    MsgBox s
End Sub

Private Sub Mark(ByVal n As Long, ByVal t As String)
    Me!Note = t & n
End Sub

Private Sub cmdCall_Click()
    Mark 3
End Sub

Private Sub cmdOpen_Click()
    DoCmd.OpenForm "frmFind", , , "[ID] = " & Me!ID
End Sub

Version =20
VersionRequired =20
Begin Report
    Width =6000
    RecordSource ="tblOrder"
    OnOpen ="[Event Procedure]"
    Begin
        Begin Section
            Height =400
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =50
                    Width =1200
                    Height =255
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

Private Sub Report_Open(Cancel As Integer)
	If DCount("*", "tblOrder") = 0 Then
		MsgBox "Nothing to print."
		Cancel = True
	End If
    If Date < #1/1/2000# Then
        Cancel = True
    End If
End Sub

Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="Customers"
    Caption ="Customers"
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="txtID"
                    ControlSource ="ID"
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
Private Sub cmdOrders_Click()
    DoCmd.OpenForm "Orders", , , "ID=" & Me.ID
    x = DLookup("Total", "Orders", "ID=1")
    Me.RecordsetClone.FindFirst "ID=5"
    y = Forms!Orders!Total
    DoCmd.OpenForm "Orders2", , , , , , "hello"
End Sub

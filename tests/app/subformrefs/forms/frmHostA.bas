Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =11200
    RecordSource ="tblHead"
    Caption ="frmHostA"
    Begin
        Begin Section
            Height =3000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =0
                    Name ="ID"
                    ControlSource ="ID"
                End
                Begin TextBox
                    Left =1300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="Note"
                    ControlSource ="Note"
                End
                Begin TextBox
                    Left =2500
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =2
                    Name ="txtSince"
                End
                Begin Subform
                    Left =100
                    Top =600
                    Width =5000
                    Height =1200
                    TabIndex =3
                    Name ="sfrSolo"
                    SourceObject ="Form.fsubSolo"
                    LinkChildFields ="Parent_ID"
                    LinkMasterFields ="ID"
                End
                Begin Subform
                    Left =100
                    Top =2000
                    Width =5000
                    Height =1200
                    TabIndex =4
                    Name ="sfrWide"
                    SourceObject ="Form.fsubWide"
                    LinkChildFields ="Parent_ID"
                    LinkMasterFields ="ID"
                End
                Begin TextBox
                    Left =3700
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =5
                    Name ="txtStart"
                    ControlSource ="Since"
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


Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =11200
    RecordSource ="tblLine"
    Caption ="fsubLines"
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
                    TabIndex =0
                    Name ="LineID"
                    ControlSource ="LineID"
                End
                Begin TextBox
                    Left =1300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="Parent_ID"
                    ControlSource ="Parent_ID"
                End
                Begin TextBox
                    Left =2500
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =2
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin TextBox
                    Left =3700
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =3
                    Name ="txtFreight"
                    ControlSource ="Freight"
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


Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =4000
    Caption ="frmMain"
    Begin
        Begin Section
            Height =2000
            Name ="Detail"
            Begin
                Begin ListBox
                    Left =100
                    Top =100
                    Width =2000
                    Height =1200
                    Name ="lstPick"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT ID FROM tblOrder"
                End
            End
        End
    End
End

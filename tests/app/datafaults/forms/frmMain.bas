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
                Begin ListBox
                    Left =2200
                    Top =100
                    Width =2000
                    Height =1200
                    Name ="lstNotes"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT Note, Seen FROM tblVisit"
                    ColumnCount =2
                End
                Begin TextBox
                    Left =2200
                    Top =1400
                    Width =1500
                    Height =140
                    Name ="txtFind"
                End
                Begin TextBox
                    Left =2200
                    Top =1550
                    Width =1500
                    Height =140
                    Name ="txtQty"
                End
                Begin TextBox
                    Left =2200
                    Top =1700
                    Width =1500
                    Height =140
                    Name ="txtColour"
                End
                Begin TextBox
                    Left =2200
                    Top =1850
                    Width =1500
                    Height =140
                    Name ="txtSince"
                End
                Begin OptionGroup
                    Left =100
                    Top =1400
                    Width =2000
                    Height =600
                    Name ="grpKind"
                    Begin
                        Begin OptionButton
                            Left =200
                            Top =1450
                            OptionValue =1
                            Name ="optHome"
                        End
                        Begin OptionButton
                            Left =200
                            Top =1700
                            OptionValue =2
                            Name ="optAway"
                        End
                    End
                End
            End
        End
    End
End

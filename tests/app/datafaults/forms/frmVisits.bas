Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =5000
    RecordSource ="SELECT * FROM tblVisit WHERE Seen >= [Forms]![frmMain]![txtSince] AND Kind = [Forms]![frmMain]![grpKind] AND Note = [Forms]![frmMain]![lstNotes]"
    Caption ="frmVisits"
    Begin
        Begin Section
            Height =2000
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    Name ="Note"
                    ControlSource ="Note"
                End
                Begin ComboBox
                    Left =100
                    Top =500
                    Width =2000
                    Height =255
                    Name ="cboNote"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT Note FROM tblVisit WHERE Note Like [Forms]![frmMain]![txtFind] & \"*\" ORDER BY Note"
                End
                Begin ListBox
                    Left =100
                    Top =900
                    Width =2000
                    Height =800
                    Name ="lstLost"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT Note FROM tblVisit WHERE Kind = [Forms]![frmGone]![grpKind]"
                End
                Begin ListBox
                    Left =2200
                    Top =900
                    Width =1500
                    Height =800
                    Name ="lstNoBox"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT Note FROM tblVisit WHERE Note = [Forms]![frmMain]![txtNowhere]"
                End
            End
        End
    End
End

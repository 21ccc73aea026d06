Version =20
VersionRequired =20
Begin Report
    LayoutForPrint = NotDefault
    Width =8000
    RecordSource ="Orders"
    Begin
        Begin TextBox
            Width =1500
            Height =255
        End
        Begin PageHeader
            Height =300
            Name ="PageHeader"
            Begin
                Begin TextBox
                    Name ="txtToday"
                    ControlSource ="=Date()"
                    Format ="Long Date"
                End
                Begin TextBox
                    Left =1500
                    Name ="txtShortDate"
                    ControlSource ="=Date()"
                    Format ="Short Date"
                End
                Begin TextBox
                    Left =3000
                    Name ="txtTime"
                    ControlSource ="=Time()"
                    Format ="Short Time"
                End
                Begin TextBox
                    Left =4500
                    Name ="txtNow"
                    ControlSource ="=Now()"
                End
            End
        End
        Begin Section
            Height =300
            Name ="Detail"
        End
        Begin PageFooter
            Height =300
            Name ="PageFooter"
            Begin
                Begin TextBox
                    Name ="txtPage"
                    ControlSource ="=\"Page \" & [Page] & \" of \" & [Pages]"
                End
                Begin TextBox
                    Left =1500
                    Name ="txtPrinted"
                    ControlSource ="=\"100% on \" & Format(Date(),\"Medium Date\") & \" \" & Format(Time(), \"Short Time\")"
                End
                Begin TextBox
                    Left =3000
                    Name ="txtSlash"
                    ControlSource ="=[page] & \"/\" & [pages]"
                End
                Begin TextBox
                    Left =4500
                    Name ="txtOther"
                    ControlSource ="=Format(Now(),\"Short Date\")"
                End
                Begin TextBox
                    Left =6000
                    Name ="txtAdded"
                    ControlSource ="=DateAdd(\"d\",1,Date())"
                End
            End
        End
    End
End

Version =20
VersionRequired =20
Begin Form
    Width =4000
    Caption ="B"
    Begin
        Begin Section
            Height =1000
            Name ="Detail"
            Begin
                Begin Label
                    Left =100
                    Top =100
                    Width =1500
                    Height =255
                    Name ="lblB"
                    Caption ="plain B"
                End
                Begin CustomControl
                    Left =100
                    Top =500
                    Width =1500
                    Height =255
                    Name ="ocxCalendar"
                    OLEClass ="Calendar Control 8.0"
                    Class ="MSCAL.Calendar.7"
                End
                Begin CustomControl
                    Left =100
                    Top =900
                    Width =1500
                    Height =255
                    Name ="ocxOdd"
                    Class ="Odd.Gadget.1"
                End
            End
        End
    End
End

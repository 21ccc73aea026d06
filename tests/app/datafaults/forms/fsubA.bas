Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =11200
    RecordSource ="tblOrder"
    Caption ="fsubA"
    Begin
        Begin Section
            Height =1500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =0
                    Name ="Parent_ID"
                    ControlSource ="Parent_ID"
                End
                Begin TextBox
                    Left =1200
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="Qty"
                    ControlSource ="Qty"
                End
                Begin TextBox
                    Left =2300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =2
                    Name ="Price"
                    ControlSource ="Price"
                End
                Begin TextBox
                    Left =3400
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =3
                    Name ="txt001"
                End
                Begin TextBox
                    Left =4500
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =4
                    Name ="txt002"
                End
                Begin TextBox
                    Left =5600
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =5
                    Name ="txt003"
                End
                Begin TextBox
                    Left =6700
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =6
                    Name ="txt004"
                End
                Begin TextBox
                    Left =7800
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =7
                    Name ="txt005"
                End
                Begin TextBox
                    Left =8900
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =8
                    Name ="txt006"
                End
                Begin TextBox
                    Left =10000
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =9
                    Name ="txt007"
                End
                Begin TextBox
                    Left =100
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =10
                    Name ="txt008"
                End
                Begin TextBox
                    Left =1200
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =11
                    Name ="txt009"
                End
                Begin TextBox
                    Left =2300
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =12
                    Name ="txt010"
                End
                Begin TextBox
                    Left =3400
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =13
                    Name ="txt011"
                End
                Begin TextBox
                    Left =4500
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =14
                    Name ="txt012"
                End
                Begin TextBox
                    Left =5600
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =15
                    Name ="txt013"
                End
                Begin TextBox
                    Left =6700
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =16
                    Name ="txt014"
                End
                Begin TextBox
                    Left =7800
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =17
                    Name ="txt015"
                End
                Begin TextBox
                    Left =8900
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =18
                    Name ="txt016"
                End
                Begin TextBox
                    Left =10000
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =19
                    Name ="txt017"
                End
                Begin TextBox
                    Left =100
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =20
                    Name ="txt018"
                End
                Begin TextBox
                    Left =1200
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =21
                    Name ="txt019"
                End
                Begin TextBox
                    Left =2300
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =22
                    Name ="txt020"
                End
                Begin TextBox
                    Left =3400
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =23
                    Name ="txt021"
                End
                Begin TextBox
                    Left =4500
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =24
                    Name ="txt022"
                End
                Begin TextBox
                    Left =5600
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =25
                    Name ="txt023"
                End
                Begin TextBox
                    Left =6700
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =26
                    Name ="txt024"
                End
                Begin TextBox
                    Left =7800
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =27
                    Name ="txt025"
                End
                Begin TextBox
                    Left =8900
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =28
                    Name ="txt026"
                End
                Begin TextBox
                    Left =10000
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =29
                    Name ="txt027"
                End
                Begin TextBox
                    Left =100
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =30
                    Name ="txt028"
                End
                Begin TextBox
                    Left =1200
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =31
                    Name ="txt029"
                End
                Begin TextBox
                    Left =2300
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =32
                    Name ="txt030"
                End
                Begin TextBox
                    Left =3400
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =33
                    Name ="txt031"
                End
                Begin TextBox
                    Left =4500
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =34
                    Name ="txt032"
                End
                Begin TextBox
                    Left =5600
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =35
                    Name ="txt033"
                End
                Begin TextBox
                    Left =6700
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =36
                    Name ="txt034"
                End
                Begin TextBox
                    Left =7800
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =37
                    Name ="txt035"
                End
                Begin TextBox
                    Left =8900
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =38
                    Name ="txt036"
                End
                Begin TextBox
                    Left =10000
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =39
                    Name ="txt037"
                End
                Begin TextBox
                    Left =100
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =40
                    Name ="txt038"
                End
            End
        End
    End
End

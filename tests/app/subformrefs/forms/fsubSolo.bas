Version =20
VersionRequired =20
Begin Form
    DefaultView =0
    Width =11200
    RecordSource ="tblLine"
    Caption ="fsubSolo"
    OnCurrent ="[Event Procedure]"
    BeforeInsert ="[Event Procedure]"
    Begin
        Begin Section
            Height =9500
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =100
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =0
                    Name ="txt001"
                End
                Begin TextBox
                    Left =1200
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =1
                    Name ="txt002"
                End
                Begin TextBox
                    Left =2300
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =2
                    Name ="txt003"
                End
                Begin TextBox
                    Left =3400
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =3
                    Name ="txt004"
                End
                Begin TextBox
                    Left =4500
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =4
                    Name ="txt005"
                End
                Begin TextBox
                    Left =5600
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =5
                    Name ="txt006"
                End
                Begin TextBox
                    Left =6700
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =6
                    Name ="txt007"
                End
                Begin TextBox
                    Left =7800
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =7
                    Name ="txt008"
                End
                Begin TextBox
                    Left =8900
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =8
                    Name ="txt009"
                End
                Begin TextBox
                    Left =10000
                    Top =100
                    Width =1000
                    Height =255
                    TabIndex =9
                    Name ="txt010"
                End
                Begin TextBox
                    Left =100
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =10
                    Name ="txt011"
                End
                Begin TextBox
                    Left =1200
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =11
                    Name ="txt012"
                End
                Begin TextBox
                    Left =2300
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =12
                    Name ="txt013"
                End
                Begin TextBox
                    Left =3400
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =13
                    Name ="txt014"
                End
                Begin TextBox
                    Left =4500
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =14
                    Name ="txt015"
                End
                Begin TextBox
                    Left =5600
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =15
                    Name ="txt016"
                End
                Begin TextBox
                    Left =6700
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =16
                    Name ="txt017"
                End
                Begin TextBox
                    Left =7800
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =17
                    Name ="txt018"
                End
                Begin TextBox
                    Left =8900
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =18
                    Name ="txt019"
                End
                Begin TextBox
                    Left =10000
                    Top =400
                    Width =1000
                    Height =255
                    TabIndex =19
                    Name ="txt020"
                End
                Begin TextBox
                    Left =100
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =20
                    Name ="txt021"
                End
                Begin TextBox
                    Left =1200
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =21
                    Name ="txt022"
                End
                Begin TextBox
                    Left =2300
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =22
                    Name ="txt023"
                End
                Begin TextBox
                    Left =3400
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =23
                    Name ="txt024"
                End
                Begin TextBox
                    Left =4500
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =24
                    Name ="txt025"
                End
                Begin TextBox
                    Left =5600
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =25
                    Name ="txt026"
                End
                Begin TextBox
                    Left =6700
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =26
                    Name ="txt027"
                End
                Begin TextBox
                    Left =7800
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =27
                    Name ="txt028"
                End
                Begin TextBox
                    Left =8900
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =28
                    Name ="txt029"
                End
                Begin TextBox
                    Left =10000
                    Top =700
                    Width =1000
                    Height =255
                    TabIndex =29
                    Name ="txt030"
                End
                Begin TextBox
                    Left =100
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =30
                    Name ="txt031"
                End
                Begin TextBox
                    Left =1200
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =31
                    Name ="txt032"
                End
                Begin TextBox
                    Left =2300
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =32
                    Name ="txt033"
                End
                Begin TextBox
                    Left =3400
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =33
                    Name ="txt034"
                End
                Begin TextBox
                    Left =4500
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =34
                    Name ="txt035"
                End
                Begin TextBox
                    Left =5600
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =35
                    Name ="txt036"
                End
                Begin TextBox
                    Left =6700
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =36
                    Name ="txt037"
                End
                Begin TextBox
                    Left =7800
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =37
                    Name ="txt038"
                End
                Begin TextBox
                    Left =8900
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =38
                    Name ="txt039"
                End
                Begin TextBox
                    Left =10000
                    Top =1000
                    Width =1000
                    Height =255
                    TabIndex =39
                    Name ="txt040"
                End
                Begin TextBox
                    Left =100
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =40
                    Name ="txt041"
                End
                Begin TextBox
                    Left =1200
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =41
                    Name ="txt042"
                End
                Begin TextBox
                    Left =2300
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =42
                    Name ="txt043"
                End
                Begin TextBox
                    Left =3400
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =43
                    Name ="txt044"
                End
                Begin TextBox
                    Left =4500
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =44
                    Name ="txt045"
                End
                Begin TextBox
                    Left =5600
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =45
                    Name ="txt046"
                End
                Begin TextBox
                    Left =6700
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =46
                    Name ="txt047"
                End
                Begin TextBox
                    Left =7800
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =47
                    Name ="txt048"
                End
                Begin TextBox
                    Left =8900
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =48
                    Name ="txt049"
                End
                Begin TextBox
                    Left =10000
                    Top =1300
                    Width =1000
                    Height =255
                    TabIndex =49
                    Name ="txt050"
                End
                Begin TextBox
                    Left =100
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =50
                    Name ="txt051"
                End
                Begin TextBox
                    Left =1200
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =51
                    Name ="txt052"
                End
                Begin TextBox
                    Left =2300
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =52
                    Name ="txt053"
                End
                Begin TextBox
                    Left =3400
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =53
                    Name ="txt054"
                End
                Begin TextBox
                    Left =4500
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =54
                    Name ="txt055"
                End
                Begin TextBox
                    Left =5600
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =55
                    Name ="txt056"
                End
                Begin TextBox
                    Left =6700
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =56
                    Name ="txt057"
                End
                Begin TextBox
                    Left =7800
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =57
                    Name ="txt058"
                End
                Begin TextBox
                    Left =8900
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =58
                    Name ="txt059"
                End
                Begin TextBox
                    Left =10000
                    Top =1600
                    Width =1000
                    Height =255
                    TabIndex =59
                    Name ="txt060"
                End
                Begin TextBox
                    Left =100
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =60
                    Name ="txt061"
                End
                Begin TextBox
                    Left =1200
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =61
                    Name ="txt062"
                End
                Begin TextBox
                    Left =2300
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =62
                    Name ="txt063"
                End
                Begin TextBox
                    Left =3400
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =63
                    Name ="txt064"
                End
                Begin TextBox
                    Left =4500
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =64
                    Name ="txt065"
                End
                Begin TextBox
                    Left =5600
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =65
                    Name ="txt066"
                End
                Begin TextBox
                    Left =6700
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =66
                    Name ="txt067"
                End
                Begin TextBox
                    Left =7800
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =67
                    Name ="txt068"
                End
                Begin TextBox
                    Left =8900
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =68
                    Name ="txt069"
                End
                Begin TextBox
                    Left =10000
                    Top =1900
                    Width =1000
                    Height =255
                    TabIndex =69
                    Name ="txt070"
                End
                Begin TextBox
                    Left =100
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =70
                    Name ="txt071"
                End
                Begin TextBox
                    Left =1200
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =71
                    Name ="txt072"
                End
                Begin TextBox
                    Left =2300
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =72
                    Name ="txt073"
                End
                Begin TextBox
                    Left =3400
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =73
                    Name ="txt074"
                End
                Begin TextBox
                    Left =4500
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =74
                    Name ="txt075"
                End
                Begin TextBox
                    Left =5600
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =75
                    Name ="txt076"
                End
                Begin TextBox
                    Left =6700
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =76
                    Name ="txt077"
                End
                Begin TextBox
                    Left =7800
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =77
                    Name ="txt078"
                End
                Begin TextBox
                    Left =8900
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =78
                    Name ="txt079"
                End
                Begin TextBox
                    Left =10000
                    Top =2200
                    Width =1000
                    Height =255
                    TabIndex =79
                    Name ="txt080"
                End
                Begin TextBox
                    Left =100
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =80
                    Name ="txt081"
                End
                Begin TextBox
                    Left =1200
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =81
                    Name ="txt082"
                End
                Begin TextBox
                    Left =2300
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =82
                    Name ="txt083"
                End
                Begin TextBox
                    Left =3400
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =83
                    Name ="txt084"
                End
                Begin TextBox
                    Left =4500
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =84
                    Name ="txt085"
                End
                Begin TextBox
                    Left =5600
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =85
                    Name ="txt086"
                End
                Begin TextBox
                    Left =6700
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =86
                    Name ="txt087"
                End
                Begin TextBox
                    Left =7800
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =87
                    Name ="txt088"
                End
                Begin TextBox
                    Left =8900
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =88
                    Name ="txt089"
                End
                Begin TextBox
                    Left =10000
                    Top =2500
                    Width =1000
                    Height =255
                    TabIndex =89
                    Name ="txt090"
                End
                Begin TextBox
                    Left =100
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =90
                    Name ="txt091"
                End
                Begin TextBox
                    Left =1200
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =91
                    Name ="txt092"
                End
                Begin TextBox
                    Left =2300
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =92
                    Name ="txt093"
                End
                Begin TextBox
                    Left =3400
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =93
                    Name ="txt094"
                End
                Begin TextBox
                    Left =4500
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =94
                    Name ="txt095"
                End
                Begin TextBox
                    Left =5600
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =95
                    Name ="txt096"
                End
                Begin TextBox
                    Left =6700
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =96
                    Name ="txt097"
                End
                Begin TextBox
                    Left =7800
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =97
                    Name ="txt098"
                End
                Begin TextBox
                    Left =8900
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =98
                    Name ="txt099"
                End
                Begin TextBox
                    Left =10000
                    Top =2800
                    Width =1000
                    Height =255
                    TabIndex =99
                    Name ="txt100"
                End
                Begin TextBox
                    Left =100
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =100
                    Name ="txt101"
                End
                Begin TextBox
                    Left =1200
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =101
                    Name ="txt102"
                End
                Begin TextBox
                    Left =2300
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =102
                    Name ="txt103"
                End
                Begin TextBox
                    Left =3400
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =103
                    Name ="txt104"
                End
                Begin TextBox
                    Left =4500
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =104
                    Name ="txt105"
                End
                Begin TextBox
                    Left =5600
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =105
                    Name ="txt106"
                End
                Begin TextBox
                    Left =6700
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =106
                    Name ="txt107"
                End
                Begin TextBox
                    Left =7800
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =107
                    Name ="txt108"
                End
                Begin TextBox
                    Left =8900
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =108
                    Name ="txt109"
                End
                Begin TextBox
                    Left =10000
                    Top =3100
                    Width =1000
                    Height =255
                    TabIndex =109
                    Name ="txt110"
                End
                Begin TextBox
                    Left =100
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =110
                    Name ="txt111"
                End
                Begin TextBox
                    Left =1200
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =111
                    Name ="txt112"
                End
                Begin TextBox
                    Left =2300
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =112
                    Name ="txt113"
                End
                Begin TextBox
                    Left =3400
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =113
                    Name ="txt114"
                End
                Begin TextBox
                    Left =4500
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =114
                    Name ="txt115"
                End
                Begin TextBox
                    Left =5600
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =115
                    Name ="txt116"
                End
                Begin TextBox
                    Left =6700
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =116
                    Name ="txt117"
                End
                Begin TextBox
                    Left =7800
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =117
                    Name ="txt118"
                End
                Begin TextBox
                    Left =8900
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =118
                    Name ="txt119"
                End
                Begin TextBox
                    Left =10000
                    Top =3400
                    Width =1000
                    Height =255
                    TabIndex =119
                    Name ="txt120"
                End
                Begin TextBox
                    Left =100
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =120
                    Name ="txt121"
                End
                Begin TextBox
                    Left =1200
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =121
                    Name ="txt122"
                End
                Begin TextBox
                    Left =2300
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =122
                    Name ="txt123"
                End
                Begin TextBox
                    Left =3400
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =123
                    Name ="txt124"
                End
                Begin TextBox
                    Left =4500
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =124
                    Name ="txt125"
                End
                Begin TextBox
                    Left =5600
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =125
                    Name ="txt126"
                End
                Begin TextBox
                    Left =6700
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =126
                    Name ="txt127"
                End
                Begin TextBox
                    Left =7800
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =127
                    Name ="txt128"
                End
                Begin TextBox
                    Left =8900
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =128
                    Name ="txt129"
                End
                Begin TextBox
                    Left =10000
                    Top =3700
                    Width =1000
                    Height =255
                    TabIndex =129
                    Name ="txt130"
                End
                Begin TextBox
                    Left =100
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =130
                    Name ="txt131"
                End
                Begin TextBox
                    Left =1200
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =131
                    Name ="txt132"
                End
                Begin TextBox
                    Left =2300
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =132
                    Name ="txt133"
                End
                Begin TextBox
                    Left =3400
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =133
                    Name ="txt134"
                End
                Begin TextBox
                    Left =4500
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =134
                    Name ="txt135"
                End
                Begin TextBox
                    Left =5600
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =135
                    Name ="txt136"
                End
                Begin TextBox
                    Left =6700
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =136
                    Name ="txt137"
                End
                Begin TextBox
                    Left =7800
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =137
                    Name ="txt138"
                End
                Begin TextBox
                    Left =8900
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =138
                    Name ="txt139"
                End
                Begin TextBox
                    Left =10000
                    Top =4000
                    Width =1000
                    Height =255
                    TabIndex =139
                    Name ="txt140"
                End
                Begin TextBox
                    Left =100
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =140
                    Name ="txt141"
                End
                Begin TextBox
                    Left =1200
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =141
                    Name ="txt142"
                End
                Begin TextBox
                    Left =2300
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =142
                    Name ="txt143"
                End
                Begin TextBox
                    Left =3400
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =143
                    Name ="txt144"
                End
                Begin TextBox
                    Left =4500
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =144
                    Name ="txt145"
                End
                Begin TextBox
                    Left =5600
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =145
                    Name ="txt146"
                End
                Begin TextBox
                    Left =6700
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =146
                    Name ="txt147"
                End
                Begin TextBox
                    Left =7800
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =147
                    Name ="txt148"
                End
                Begin TextBox
                    Left =8900
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =148
                    Name ="txt149"
                End
                Begin TextBox
                    Left =10000
                    Top =4300
                    Width =1000
                    Height =255
                    TabIndex =149
                    Name ="txt150"
                End
                Begin TextBox
                    Left =100
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =150
                    Name ="txt151"
                End
                Begin TextBox
                    Left =1200
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =151
                    Name ="txt152"
                End
                Begin TextBox
                    Left =2300
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =152
                    Name ="txt153"
                End
                Begin TextBox
                    Left =3400
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =153
                    Name ="txt154"
                End
                Begin TextBox
                    Left =4500
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =154
                    Name ="txt155"
                End
                Begin TextBox
                    Left =5600
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =155
                    Name ="txt156"
                End
                Begin TextBox
                    Left =6700
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =156
                    Name ="txt157"
                End
                Begin TextBox
                    Left =7800
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =157
                    Name ="txt158"
                End
                Begin TextBox
                    Left =8900
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =158
                    Name ="txt159"
                End
                Begin TextBox
                    Left =10000
                    Top =4600
                    Width =1000
                    Height =255
                    TabIndex =159
                    Name ="txt160"
                End
                Begin TextBox
                    Left =100
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =160
                    Name ="txt161"
                End
                Begin TextBox
                    Left =1200
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =161
                    Name ="txt162"
                End
                Begin TextBox
                    Left =2300
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =162
                    Name ="txt163"
                End
                Begin TextBox
                    Left =3400
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =163
                    Name ="txt164"
                End
                Begin TextBox
                    Left =4500
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =164
                    Name ="txt165"
                End
                Begin TextBox
                    Left =5600
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =165
                    Name ="txt166"
                End
                Begin TextBox
                    Left =6700
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =166
                    Name ="txt167"
                End
                Begin TextBox
                    Left =7800
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =167
                    Name ="txt168"
                End
                Begin TextBox
                    Left =8900
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =168
                    Name ="txt169"
                End
                Begin TextBox
                    Left =10000
                    Top =4900
                    Width =1000
                    Height =255
                    TabIndex =169
                    Name ="txt170"
                End
                Begin TextBox
                    Left =100
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =170
                    Name ="txt171"
                End
                Begin TextBox
                    Left =1200
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =171
                    Name ="txt172"
                End
                Begin TextBox
                    Left =2300
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =172
                    Name ="txt173"
                End
                Begin TextBox
                    Left =3400
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =173
                    Name ="txt174"
                End
                Begin TextBox
                    Left =4500
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =174
                    Name ="txt175"
                End
                Begin TextBox
                    Left =5600
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =175
                    Name ="txt176"
                End
                Begin TextBox
                    Left =6700
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =176
                    Name ="txt177"
                End
                Begin TextBox
                    Left =7800
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =177
                    Name ="txt178"
                End
                Begin TextBox
                    Left =8900
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =178
                    Name ="txt179"
                End
                Begin TextBox
                    Left =10000
                    Top =5200
                    Width =1000
                    Height =255
                    TabIndex =179
                    Name ="txt180"
                End
                Begin TextBox
                    Left =100
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =180
                    Name ="txt181"
                End
                Begin TextBox
                    Left =1200
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =181
                    Name ="txt182"
                End
                Begin TextBox
                    Left =2300
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =182
                    Name ="txt183"
                End
                Begin TextBox
                    Left =3400
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =183
                    Name ="txt184"
                End
                Begin TextBox
                    Left =4500
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =184
                    Name ="txt185"
                End
                Begin TextBox
                    Left =5600
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =185
                    Name ="txt186"
                End
                Begin TextBox
                    Left =6700
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =186
                    Name ="txt187"
                End
                Begin TextBox
                    Left =7800
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =187
                    Name ="txt188"
                End
                Begin TextBox
                    Left =8900
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =188
                    Name ="txt189"
                End
                Begin TextBox
                    Left =10000
                    Top =5500
                    Width =1000
                    Height =255
                    TabIndex =189
                    Name ="txt190"
                End
                Begin TextBox
                    Left =100
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =190
                    Name ="txt191"
                End
                Begin TextBox
                    Left =1200
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =191
                    Name ="txt192"
                End
                Begin TextBox
                    Left =2300
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =192
                    Name ="txt193"
                End
                Begin TextBox
                    Left =3400
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =193
                    Name ="txt194"
                End
                Begin TextBox
                    Left =4500
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =194
                    Name ="txt195"
                End
                Begin TextBox
                    Left =5600
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =195
                    Name ="txt196"
                End
                Begin TextBox
                    Left =6700
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =196
                    Name ="txt197"
                End
                Begin TextBox
                    Left =7800
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =197
                    Name ="txt198"
                End
                Begin TextBox
                    Left =8900
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =198
                    Name ="txt199"
                End
                Begin TextBox
                    Left =10000
                    Top =5800
                    Width =1000
                    Height =255
                    TabIndex =199
                    Name ="txt200"
                End
                Begin TextBox
                    Left =100
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =200
                    Name ="txt201"
                End
                Begin TextBox
                    Left =1200
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =201
                    Name ="txt202"
                End
                Begin TextBox
                    Left =2300
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =202
                    Name ="txt203"
                End
                Begin TextBox
                    Left =3400
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =203
                    Name ="txt204"
                End
                Begin TextBox
                    Left =4500
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =204
                    Name ="txt205"
                End
                Begin TextBox
                    Left =5600
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =205
                    Name ="txt206"
                End
                Begin TextBox
                    Left =6700
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =206
                    Name ="txt207"
                End
                Begin TextBox
                    Left =7800
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =207
                    Name ="txt208"
                End
                Begin TextBox
                    Left =8900
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =208
                    Name ="txt209"
                End
                Begin TextBox
                    Left =10000
                    Top =6100
                    Width =1000
                    Height =255
                    TabIndex =209
                    Name ="txt210"
                End
                Begin TextBox
                    Left =100
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =210
                    Name ="txt211"
                End
                Begin TextBox
                    Left =1200
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =211
                    Name ="txt212"
                End
                Begin TextBox
                    Left =2300
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =212
                    Name ="txt213"
                End
                Begin TextBox
                    Left =3400
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =213
                    Name ="txt214"
                End
                Begin TextBox
                    Left =4500
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =214
                    Name ="txt215"
                End
                Begin TextBox
                    Left =5600
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =215
                    Name ="txt216"
                End
                Begin TextBox
                    Left =6700
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =216
                    Name ="txt217"
                End
                Begin TextBox
                    Left =7800
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =217
                    Name ="txt218"
                End
                Begin TextBox
                    Left =8900
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =218
                    Name ="txt219"
                End
                Begin TextBox
                    Left =10000
                    Top =6400
                    Width =1000
                    Height =255
                    TabIndex =219
                    Name ="txt220"
                End
                Begin TextBox
                    Left =100
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =220
                    Name ="txt221"
                End
                Begin TextBox
                    Left =1200
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =221
                    Name ="txt222"
                End
                Begin TextBox
                    Left =2300
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =222
                    Name ="txt223"
                End
                Begin TextBox
                    Left =3400
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =223
                    Name ="txt224"
                End
                Begin TextBox
                    Left =4500
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =224
                    Name ="txt225"
                End
                Begin TextBox
                    Left =5600
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =225
                    Name ="txt226"
                End
                Begin TextBox
                    Left =6700
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =226
                    Name ="txt227"
                End
                Begin TextBox
                    Left =7800
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =227
                    Name ="txt228"
                End
                Begin TextBox
                    Left =8900
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =228
                    Name ="txt229"
                End
                Begin TextBox
                    Left =10000
                    Top =6700
                    Width =1000
                    Height =255
                    TabIndex =229
                    Name ="txt230"
                End
                Begin TextBox
                    Left =100
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =230
                    Name ="txt231"
                End
                Begin TextBox
                    Left =1200
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =231
                    Name ="txt232"
                End
                Begin TextBox
                    Left =2300
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =232
                    Name ="txt233"
                End
                Begin TextBox
                    Left =3400
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =233
                    Name ="txt234"
                End
                Begin TextBox
                    Left =4500
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =234
                    Name ="txt235"
                End
                Begin TextBox
                    Left =5600
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =235
                    Name ="txt236"
                End
                Begin TextBox
                    Left =6700
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =236
                    Name ="txt237"
                End
                Begin TextBox
                    Left =7800
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =237
                    Name ="txt238"
                End
                Begin TextBox
                    Left =8900
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =238
                    Name ="txt239"
                End
                Begin TextBox
                    Left =10000
                    Top =7000
                    Width =1000
                    Height =255
                    TabIndex =239
                    Name ="txt240"
                End
                Begin TextBox
                    Left =100
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =240
                    Name ="txt241"
                End
                Begin TextBox
                    Left =1200
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =241
                    Name ="txt242"
                End
                Begin TextBox
                    Left =2300
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =242
                    Name ="txt243"
                End
                Begin TextBox
                    Left =3400
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =243
                    Name ="txt244"
                End
                Begin TextBox
                    Left =4500
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =244
                    Name ="txt245"
                End
                Begin TextBox
                    Left =5600
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =245
                    Name ="txt246"
                End
                Begin TextBox
                    Left =6700
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =246
                    Name ="txt247"
                End
                Begin TextBox
                    Left =7800
                    Top =7300
                    Width =1000
                    Height =255
                    TabIndex =247
                    Name ="txt248"
                End
                Begin Subform
                    Left =100
                    Top =8000
                    Width =5000
                    Height =1200
                    TabIndex =248
                    Name ="sfrInner"
                    SourceObject ="Form.fsubInner"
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

Private Sub Form_Current()
    If IsNull(Me!txt001) Then Me!txt001 = Me.Parent!txtSince
    Me!txt002 = Me.Parent!Note & Me.Parent.ID
    Me.Parent!txtSince = Date
End Sub

Private Sub Form_BeforeInsert(Cancel As Integer)
    If IsNull(Me.Parent!Since) Then
        Cancel = True
        Exit Sub
    End If
    Me!txt004 = Me.Parent!Since
    Me!txt005 = Me.Parent![txtStart]
End Sub

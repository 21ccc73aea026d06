Version =20
VersionRequired =20
Begin Report
    LayoutForPrint = NotDefault
    DateGrouping =1
    GridX =24
    GridY =24
    Width =9071
    ItemSuffix =40
    Left =1000
    Top =600
    RecordSource ="qryCustomerOrders"
    Caption ="Orders by Customer"
    OnOpen ="[Event Procedure]"
    OnNoData ="[Event Procedure]"
    PrtMip = Begin
        0x6801000068010000680100006801000000000000201c0000e010000001000000 ,
        0x010000006801000000000000a10700000100000001000000
    End
    FilterOnLoad =0
    Begin
        Begin Label
            TextFontFamily =2
            FontName ="Arial"
        End
        Begin TextBox
            OldBorderStyle =0
            TextFontFamily =2
            BorderLineStyle =0
            Width =1701
            LabelX =-1701
            FontName ="Arial"
        End
        Begin BreakLevel
            GroupHeader = NotDefault
            GroupFooter = NotDefault
            KeepTogether =1
            ControlSource ="CompanyName"
        End
        Begin BreakLevel
            SortOrder = NotDefault
            ControlSource ="OrderDate"
        End
        Begin FormHeader
            Height =680
            BackColor =-2147483633
            Name ="ReportHeader"
            Begin
                Begin Label
                    OverlapFlags =85
                    Left =0
                    Top =57
                    Width =4535
                    Height =450
                    Name ="lblTitle"
                    Caption ="Orders by Customer"
                    FontName ="Tahoma"
                    FontSize =16
                    FontWeight =700
                End
                Begin Image
                    PictureType =2
                    Left =8500
                    Top =57
                    Width =240
                    Height =240
                    Name ="imgLogo"
                    PictureData = Begin
                        0x2800000010000000100000000100040000000000800000000000000000000000 ,
                        0x1000000000000000000000000000800000800000008080008000000080008000 ,
                        0x80800000c0c0c000808080000000ff0000ff000000ffff00ff000000ff00ff00 ,
                        0xffff0000ffffff00fffffffffffffffffffffffffffffffffffffff99fffffff ,
                        0xffffff9999fffffffffff999999fffffffff99999999fffffff9999999999fff ,
                        0xff999999999999ffff999999999999fffff9999999999fffffff99999999ffff ,
                        0xfffff999999fffffffffff9999fffffffffffff99fffffffffffffffffffffff ,
                        0xffffffffffffffff
                    End
                End
            End
        End
        Begin PageHeader
            Height =340
            BackColor =-2147483633
            Name ="PageHeader"
            Begin
                Begin Label
                    OverlapFlags =85
                    Left =1134
                    Top =57
                    Width =1300
                    Height =240
                    Name ="lblDate"
                    Caption ="Order date"
                    FontName ="Tahoma"
                End
                Begin Label
                    OverlapFlags =85
                    Left =4535
                    Top =57
                    Width =1134
                    Height =240
                    Name ="lblFreight"
                    Caption ="Freight"
                    FontName ="Tahoma"
                End
                Begin Label
                    OverlapFlags =85
                    Left =6236
                    Top =57
                    Width =900
                    Height =240
                    Name ="lblShippedH"
                    Caption ="Shipped"
                    FontName ="Tahoma"
                End
            End
        End
        Begin BreakHeader
            Height =397
            BackColor =-2147483633
            Name ="GroupHeader0"
            Begin
                Begin TextBox
                    Left =0
                    Top =57
                    Width =4535
                    Height =255
                    Name ="txtCompany"
                    ControlSource ="CompanyName"
                    FontWeight =700
                End
            End
        End
        Begin Section
            Height =340
            BackColor =-2147483633
            Name ="Detail"
            Begin
                Begin TextBox
                    Left =1134
                    Top =28
                    Width =1300
                    Height =255
                    Name ="txtOrderDate"
                    ControlSource ="OrderDate"
                    Format ="Short Date"
                End
                Begin TextBox
                    Left =4535
                    Top =28
                    Width =1134
                    Height =255
                    Name ="txtFreight"
                    ControlSource ="Freight"
                    Format ="Currency"
                End
                Begin CheckBox
                    Left =6450
                    Top =28
                    Name ="chkShipped"
                    ControlSource ="Shipped"
                End
                Begin Subform
                    Left =7000
                    Top =28
                    Width =2000
                    Height =284
                    Name ="srptLines"
                    SourceObject ="Report.srptOrderLines"
                    LinkChildFields ="OrderID"
                    LinkMasterFields ="OrderID"
                    CanGrow = NotDefault
                End
            End
        End
        Begin BreakFooter
            Height =397
            BackColor =-2147483633
            Name ="GroupFooter1"
            Begin
                Begin Label
                    OverlapFlags =85
                    Left =1134
                    Top =57
                    Width =900
                    Height =240
                    Name ="lblOrders"
                    Caption ="Orders:"
                    FontName ="Tahoma"
                End
                Begin TextBox
                    Left =2100
                    Top =57
                    Width =800
                    Height =255
                    Name ="txtOrderCount"
                    ControlSource ="=Count(*)"
                End
                Begin TextBox
                    Left =4535
                    Top =57
                    Width =1134
                    Height =255
                    Name ="txtFreightSum"
                    ControlSource ="=Sum([Freight])"
                    Format ="Currency"
                End
                Begin Line
                    Left =4535
                    Top =28
                    Width =1134
                    Name ="linSum"
                End
            End
        End
        Begin PageFooter
            Height =340
            BackColor =-2147483633
            Name ="PageFooter"
            Begin
                Begin TextBox
                    Left =6803
                    Top =57
                    Width =2268
                    Height =255
                    Name ="txtPage"
                    ControlSource ="=\"Page \" & [Page] & \" of \" & [Pages]"
                    TextAlign =3
                End
                Begin TextBox
                    Left =0
                    Top =57
                    Width =2268
                    Height =255
                    Name ="txtPrinted"
                    ControlSource ="=Now()"
                    Format ="General Date"
                End
            End
        End
        Begin FormFooter
            Height =397
            BackColor =-2147483633
            Name ="ReportFooter"
            Begin
                Begin Label
                    OverlapFlags =85
                    Left =2400
                    Top =57
                    Width =1800
                    Height =240
                    Name ="lblTotal"
                    Caption ="Total freight"
                    FontName ="Tahoma"
                End
                Begin TextBox
                    Left =4535
                    Top =57
                    Width =1134
                    Height =255
                    Name ="txtFreightTotal"
                    ControlSource ="=Sum([Freight])"
                    Format ="Currency"
                    FontWeight =700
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

Private Sub Report_Open(Cancel As Integer)
    Me.Caption = "Orders by Customer (" & DCount("*", "Orders") & ")"
End Sub

Private Sub Report_NoData(Cancel As Integer)
    MsgBox "There are no orders to print."
    Cancel = True
End Sub

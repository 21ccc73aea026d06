Version =20
VersionRequired =20
Begin Form
    AllowDeletions = NotDefault
    DefaultView =0
    ViewsAllowed =1
    GridX =24
    GridY =24
    Width =8220
    ItemSuffix =60
    Left =600
    Top =600
    Right =9200
    Bottom =8200
    RecordSource ="Customers"
    Caption ="Customers"
    OnCurrent ="[Event Procedure]"
    BeforeUpdate ="[Event Procedure]"
    OnLoad ="[Event Procedure]"
    PrtMip = Begin
        0x6801000068010000680100006801000000000000201c0000e010000001000000 ,
        0x010000006801000000000000a10700000100000001000000
    End
    FilterOnLoad =0
    Begin
        Begin Label
            BackStyle =0
            FontName ="Tahoma"
        End
        Begin Rectangle
            SpecialEffect =2
            BackStyle =0
            BorderLineStyle =0
            Width =850
            Height =850
        End
        Begin Line
            BorderLineStyle =0
            Width =1701
        End
        Begin CommandButton
            TextFontFamily =2
            Width =1701
            Height =283
            FontSize =8
            FontName ="Tahoma"
            BorderLineStyle =0
        End
        Begin OptionButton
            SpecialEffect =2
            BorderLineStyle =0
            LabelX =230
            LabelY =-30
        End
        Begin CheckBox
            SpecialEffect =2
            BorderLineStyle =0
            LabelX =230
            LabelY =-30
        End
        Begin OptionGroup
            SpecialEffect =3
            BorderLineStyle =0
            Width =1701
            Height =1701
        End
        Begin TextBox
            FELineBreak = NotDefault
            SpecialEffect =2
            OldBorderStyle =0
            BorderLineStyle =0
            Width =1701
            LabelX =-1701
            FontName ="Tahoma"
        End
        Begin ListBox
            SpecialEffect =2
            BorderLineStyle =0
            Width =1701
            Height =1417
            LabelX =-1701
            FontName ="Tahoma"
        End
        Begin ComboBox
            SpecialEffect =2
            BorderLineStyle =0
            Width =1701
            LabelX =-1701
            FontName ="Tahoma"
        End
        Begin Subform
            SpecialEffect =2
            BorderLineStyle =0
            Width =1701
            Height =1701
        End
        Begin ToggleButton
            Width =283
            Height =283
            FontSize =8
            FontName ="Tahoma"
            BorderLineStyle =0
        End
        Begin Tab
            Width =5103
            Height =3402
            BorderLineStyle =0
        End
        Begin Page
            Width =1701
            Height =1701
            BorderLineStyle =0
        End
        Begin FormHeader
            Height =567
            BackColor =-2147483633
            Name ="FormHeader"
            Begin
                Begin Label
                    OverlapFlags =85
                    Left =170
                    Top =113
                    Width =3402
                    Height =360
                    Name ="lblHeading"
                    Caption ="Customers"
                    FontName ="Tahoma"
                    FontSize =14
                    FontWeight =700
                End
                Begin Image
                    PictureType =2
                    Left =7370
                    Top =57
                    Width =480
                    Height =240
                    Name ="imgTruck"
                    Picture ="truck.bmp"
                    PictureData = Begin
                        0x2800000010000000080000000100040000000000400000000000000000000000 ,
                        0x1000000000000000000000000000800000800000008080008000000080008000 ,
                        0x80800000c0c0c000808080000000ff0000ff000000ffff00ff000000ff00ff00 ,
                        0xffff0000ffffff00fff00ffffff00fffffffffffffffffff4444444444411111 ,
                        0x4444444444411111444444444441111144444444444111114444444444411111 ,
                        0x4444444444411111
                    End
                End
            End
        End
        Begin Section
            Height =6200
            BackColor =-2147483633
            Name ="Detail"
            Begin
                Begin Rectangle
                    OverlapFlags =93
                    Left =113
                    Top =57
                    Width =4082
                    Height =1644
                    Name ="boxMain"
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =113
                    Width =850
                    Height =255
                    TabIndex =0
                    Name ="txtCustomerID"
                    ControlSource ="CustomerID"
                    Enabled = NotDefault
                    Locked = NotDefault

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =113
                            Width =1400
                            Height =240
                            Name ="lblCustomerID"
                            Caption ="Customer ID"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =453
                    Width =2438
                    Height =255
                    TabIndex =1
                    Name ="txtCompanyName"
                    ControlSource ="CompanyName"
                    ValidationRule ="Is Not Null"
                    ValidationText ="Enter a company name."

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =453
                            Width =1400
                            Height =240
                            Name ="lblCompanyName"
                            Caption ="Company"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin TextBox
                    OverlapFlags =85
                    Left =1644
                    Top =793
                    Width =1134
                    Height =255
                    TabIndex =2
                    Name ="txtSince"
                    ControlSource ="Since"
                    Format ="Short Date"
                    InputMask ="99/99/0000;0;_"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =793
                            Width =1400
                            Height =240
                            Name ="lblSince"
                            Caption ="Customer since"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin CheckBox
                    OverlapFlags =85
                    Left =1644
                    Top =1190
                    TabIndex =3
                    Name ="chkActive"
                    ControlSource ="Active"
                    DefaultValue ="True"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =1874
                            Top =1160
                            Width =900
                            Height =240
                            Name ="lblActive"
                            Caption ="Active"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin ListBox
                    OverlapFlags =85
                    Left =4309
                    Top =340
                    Width =1701
                    Height =850
                    TabIndex =4
                    Name ="lstContactBy"
                    ControlSource ="ContactBy"
                    RowSourceType ="Value List"
                    RowSource ="\"Phone\";\"Mail\";\"Visit\""

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =4309
                            Top =100
                            Width =1200
                            Height =240
                            Name ="lblContactBy"
                            Caption ="Contact by"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin OptionGroup
                    OverlapFlags =85
                    Left =6236
                    Top =340
                    Width =1985
                    Height =1077
                    TabIndex =5
                    Name ="grpRegion"
                    ControlSource ="RegionCode"
                    DefaultValue ="1"
                    AfterUpdate ="[Event Procedure]"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =6300
                            Top =120
                            Width =800
                            Height =240
                            Name ="lblRegion"
                            Caption ="Region"
                            FontName ="Tahoma"
                        End
                        Begin OptionButton
                            OverlapFlags =87
                            Left =6350
                            Top =450
                            OptionValue =1
                            Name ="optNorth"

                            Begin
                                Begin Label
                                    OverlapFlags =85
                                    Left =6580
                                    Top =420
                                    Width =900
                                    Height =240
                                    Name ="lblNorth"
                                    Caption ="North"
                                    FontName ="Tahoma"
                                End
                            End
                        End
                        Begin OptionButton
                            OverlapFlags =87
                            Left =6350
                            Top =720
                            OptionValue =2
                            Name ="optSouth"

                            Begin
                                Begin Label
                                    OverlapFlags =85
                                    Left =6580
                                    Top =690
                                    Width =900
                                    Height =240
                                    Name ="lblSouth"
                                    Caption ="South"
                                    FontName ="Tahoma"
                                End
                            End
                        End
                        Begin OptionButton
                            OverlapFlags =87
                            Left =6350
                            Top =990
                            OptionValue =3
                            Name ="optAbroad"

                            Begin
                                Begin Label
                                    OverlapFlags =85
                                    Left =6580
                                    Top =960
                                    Width =900
                                    Height =240
                                    Name ="lblAbroad"
                                    Caption ="Abroad"
                                    FontName ="Tahoma"
                                End
                            End
                        End
                    End
                End
                Begin OptionGroup
                    OverlapFlags =85
                    Left =6236
                    Top =1587
                    Width =1985
                    Height =510
                    TabIndex =6
                    Name ="grpRating"

                    Begin
                        Begin ToggleButton
                            OverlapFlags =87
                            Left =6350
                            Top =1700
                            Width =567
                            Height =340
                            OptionValue =1
                            Name ="tglGood"
                            Caption ="A"
                        End
                        Begin ToggleButton
                            OverlapFlags =87
                            Left =6970
                            Top =1700
                            Width =567
                            Height =340
                            OptionValue =2
                            Name ="tglFair"
                            Caption ="B"
                        End
                        Begin ToggleButton
                            OverlapFlags =87
                            Left =7590
                            Top =1700
                            Width =567
                            Height =340
                            OptionValue =3
                            Name ="tglPoor"
                            Caption ="C"
                        End
                    End
                End
                Begin ComboBox
                    OverlapFlags =85
                    ColumnCount =2
                    ListWidth =2268
                    Left =1644
                    Top =1814
                    Width =2268
                    Height =255
                    TabIndex =7
                    ColumnInfo ="\"\";\"\";\"10\";\"100\""
                    Name ="cboShipper"
                    ControlSource ="ShipperID"
                    RowSourceType ="Table/Query"
                    RowSource ="SELECT Shippers.ShipperID, Shippers.ShipperName FROM Shippers ORDER BY Shippers."
                        "ShipperName;"
                    ColumnWidths ="0;2268"
                    BoundColumn =1
                    LimitToList = NotDefault
                    AfterUpdate ="[Event Procedure]"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =1814
                            Width =1400
                            Height =240
                            Name ="lblShipper"
                            Caption ="Usual shipper"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin ComboBox
                    OverlapFlags =85
                    Left =1644
                    Top =2154
                    Width =2268
                    Height =255
                    TabIndex =8
                    Name ="cboCategory"
                    RowSourceType ="Value List"
                    RowSource ="\"Retail\";\"Wholesale\";\"Online\""
                    OnChange ="[Event Procedure]"

                    Begin
                        Begin Label
                            OverlapFlags =85
                            Left =170
                            Top =2154
                            Width =1400
                            Height =420
                            Name ="lblCategory"
                            Caption ="Category\015\012(not saved)"
                            FontName ="Tahoma"
                        End
                    End
                End
                Begin ListBox
                    OverlapFlags =85
                    ColumnCount =2
                    Left =4309
                    Top =1300
                    Width =1701
                    Height =850
                    TabIndex =9
                    Name ="lstProducts"
                    RowSourceType ="Table/Query"
                    RowSource ="qryProductList"
                    ColumnWidths ="0;1701"
                    BoundColumn =1
                End
                Begin Line
                    OverlapFlags =85
                    Left =113
                    Top =2721
                    Width =7937
                    Name ="linSplit"
                    BorderWidth =1
                End
                Begin PageBreak
                    Left =57
                    Top =2835
                    Name ="pbrDetails"
                End
                Begin Tab
                    OverlapFlags =85
                    Left =170
                    Top =3000
                    Width =7937
                    Height =2891
                    TabIndex =10
                    Name ="tabDetails"
                    OnChange ="[Event Procedure]"

                    Begin
                        Begin Page
                            OverlapFlags =87
                            Left =283
                            Top =3400
                            Width =7600
                            Height =2400
                            PageIndex =0
                            Name ="pgOrders"
                            Caption ="Orders"
                            Begin
                                Begin Subform
                                    OverlapFlags =247
                                    Left =396
                                    Top =3600
                                    Width =7370
                                    Height =2100
                                    TabIndex =0
                                    Name ="sfrOrders"
                                    SourceObject ="Form.sfrmOrders"
                                    LinkChildFields ="CustomerID"
                                    LinkMasterFields ="CustomerID"
                                End
                            End
                        End
                        Begin Page
                            OverlapFlags =87
                            Left =283
                            Top =3400
                            Width =7600
                            Height =2400
                            PageIndex =1
                            Name ="pgLines"
                            Caption ="Order Lines"
                            Begin
                                Begin Subform
                                    OverlapFlags =247
                                    Left =396
                                    Top =3600
                                    Width =7370
                                    Height =2100
                                    TabIndex =0
                                    Name ="sfrLines"
                                    SourceObject ="Form.sfrmOrderLines"
                                End
                            End
                        End
                        Begin Page
                            OverlapFlags =87
                            Left =283
                            Top =3400
                            Width =7600
                            Height =2400
                            PageIndex =2
                            Name ="pgSummary"
                            Caption ="Summary"
                            Begin
                                Begin Subform
                                    OverlapFlags =247
                                    Left =396
                                    Top =3600
                                    Width =7370
                                    Height =2100
                                    TabIndex =0
                                    Name ="sfrSummary"
                                    SourceObject ="Form.sfrmCustomerSummary"
                                    LinkChildFields ="CustomerID"
                                    LinkMasterFields ="CustomerID"
                                End
                            End
                        End
                    End
                End
            End
        End
        Begin FormFooter
            Height =397
            BackColor =-2147483633
            Name ="FormFooter"
            Begin
                Begin CommandButton
                    OverlapFlags =85
                    Left =6520
                    Top =57
                    Width =1417
                    Height =283
                    Name ="cmdClose"
                    Caption ="&Close"
                    OnClick ="mcrMenu.CloseForm"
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

Private mblnDirty As Boolean

Private Sub Form_Load()
    Me.tabDetails.Value = 0
    Me!cboCategory = "Retail"
End Sub

Private Sub Form_Current()
    Dim lngOrders As Long
    lngOrders = DCount("*", "Orders", "CustomerID=" & Nz(Me!CustomerID, 0))
    Me.Caption = "Customers - " & lngOrders & " orders"
    Me!sfrOrders.Form.AllowAdditions = Me!chkActive
End Sub

Private Sub Form_BeforeUpdate(Cancel As Integer)
    If IsNull(Me!txtCompanyName) Then
        MsgBox "A company name is required.", vbExclamation
        Cancel = True
    End If
End Sub

Private Sub grpRegion_AfterUpdate()
    Select Case Me!grpRegion
        Case 1, 2
            Me!cboShipper.Enabled = True
        Case Else
            Me!cboShipper.Enabled = False
    End Select
End Sub

Private Sub cboShipper_AfterUpdate()
    Me!lstProducts.Requery
End Sub

Private Sub cboCategory_Change()
    mblnDirty = True
End Sub

Private Sub tabDetails_Change()
    If Me!tabDetails.Value = 1 Then Me!sfrLines.Requery
End Sub

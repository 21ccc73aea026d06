Version =20
VersionRequired =20
Begin Form
    RecordSelectors = NotDefault
    NavigationButtons = NotDefault
    DividingLines = NotDefault
    AutoCenter = NotDefault
    DefaultView =0
    ScrollBars =0
    ViewsAllowed =1
    BorderStyle =3
    PictureAlignment =2
    GridX =24
    GridY =24
    Width =6803
    ItemSuffix =12
    Left =1200
    Top =900
    Right =9000
    Bottom =6000
    Caption ="Order Entry"
    OnOpen ="[Event Procedure]"
    PictureType =2
    Picture ="box.bmp"
    PictureData = Begin
        0x2800000010000000100000000100040000000000800000000000000000000000 ,
        0x1000000000000000000000000000800000800000008080008000000080008000 ,
        0x80800000c0c0c000808080000000ff0000ff000000ffff00ff000000ff00ff00 ,
        0xffff0000ffffff00cccccccccccccccccfbfffbfffbfffbccffbfffbfffbfffc ,
        0xcfffbfffbfffbffccbfffbfffbfffbfccfbfffbfffbfffbccffbfffbfffbfffc ,
        0xcfffbfffbfffbffccbfffbfffbfffbfccfbfffbfffbfffbccffbfffbfffbfffc ,
        0xcfffbfffbfffbffccbfffbfffbfffbfccfbfffbfffbfffbccffbfffbfffbfffc ,
        0xcccccccccccccccc
    End
    PrtMip = Begin
        0x6801000068010000680100006801000000000000201c0000e010000001000000 ,
        0x010000006801000000000000a10700000100000001000000
    End
    AllowDatasheetView =0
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
        Begin Section
            Height =4535
            BackColor =-2147483633
            Name ="Detail"
            Begin
                Begin Label
                    OverlapFlags =85
                    Left =1134
                    Top =226
                    Width =4535
                    Height =600
                    Name ="lblTitle"
                    Caption ="Order Entry\015\012Main Menu"
                    FontName ="Tahoma"
                    FontSize =14
                    FontWeight =700
                End
                Begin Image
                    PictureType =2
                    Left =5669
                    Top =226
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
                Begin Line
                    OverlapFlags =85
                    Left =1134
                    Top =907
                    Width =4535
                    Name ="linTitle"
                End
                Begin CommandButton
                    OverlapFlags =85
                    Left =1134
                    Top =1134
                    Width =2835
                    Height =397
                    TabIndex =0
                    Name ="cmdCustomers"
                    Caption ="Customers"
                    OnClick ="mcrMenu.OpenCustomers"
                    ControlTipText ="Customers"
                End
                Begin CommandButton
                    OverlapFlags =85
                    Left =1134
                    Top =1644
                    Width =2835
                    Height =397
                    TabIndex =1
                    Name ="cmdOrders"
                    Caption ="Order Monitor"
                    OnClick ="[Event Procedure]"
                    ControlTipText ="Order Monitor"
                End
                Begin CommandButton
                    OverlapFlags =85
                    Left =1134
                    Top =2154
                    Width =2835
                    Height =397
                    TabIndex =2
                    Name ="cmdReport"
                    Caption ="Orders Report"
                    OnClick ="=PreviewOrders()"
                    ControlTipText ="Orders Report"
                End
                Begin CommandButton
                    OverlapFlags =85
                    Left =1134
                    Top =2664
                    Width =2835
                    Height =397
                    TabIndex =3
                    Name ="cmdQuit"
                    Caption ="Quit"
                    OnClick ="mcrMenu.QuitApp"
                    ControlTipText ="Quit"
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

Private Sub Form_Open(Cancel As Integer)
    Me.Caption = "Order Entry - " & CurrentUser()
    SysCmd acSysCmdSetStatus, "Ready"
End Sub

Private Sub cmdOrders_Click()
On Error GoTo Err_cmdOrders_Click
    DoCmd.OpenForm "frmOrderMonitor", acNormal, , , , , "Unshipped"
Exit_cmdOrders_Click:
    Exit Sub
Err_cmdOrders_Click:
    MsgBox Err.Description
    Resume Exit_cmdOrders_Click
End Sub

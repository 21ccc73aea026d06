Begin VB.MDIForm MDIParent
   BackColor       =   &H8000000C&
   Caption         =   "MDIParent"
   ClientHeight    =   5700
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   8880
   LinkTopic       =   "MDIForm1"
   StartUpPosition =   3  'Windows Default
   Begin VB.PictureBox picStatusBar
      Align           =   2  'Align Bottom
      Height          =   375
      Left            =   0
      ScaleHeight     =   315
      ScaleWidth      =   8820
      TabIndex        =   0
      Top             =   5325
      Width           =   8880
      Begin MSComctlLib.ProgressBar progStatus
         Height          =   255
         Left            =   3000
         TabIndex        =   2
         Top             =   30
         Visible         =   0   'False
         Width           =   3000
         _ExtentX        =   5292
         _ExtentY        =   450
         _Version        =   393216
         Appearance      =   1
      End
      Begin VB.Label lblStatusBarCaption
         Height          =   255
         Left            =   60
         TabIndex        =   1
         Top             =   30
         Width           =   2865
      End
   End
End
Attribute VB_Name = "MDIParent"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

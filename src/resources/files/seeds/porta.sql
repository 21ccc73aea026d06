-- Seed of the log database "porta.mdb" (a SQLite file). Column types are Jet's type names, which
-- give each field its DAO type and size. MSysQueryDefs holds the saved queries in Access SQL (a
-- view of the same name shows the rows each one acts on); MSysContainers the documents of the
-- "Reports" container (the conversion-analysis reports).
CREATE TABLE tblReportOutput (
  ModuleName VARCHAR(255),
  ReasonID INTEGER DEFAULT 0,
  CodeLine LONGTEXT,
  LineNumber INTEGER DEFAULT 0,
  TranslatedLine LONGTEXT,
  Routine VARCHAR(255)
);
CREATE TABLE tblStats (
  ModuleName VARCHAR(255),
  TotalLines INTEGER DEFAULT 0,
  CommentLines INTEGER DEFAULT 0,
  LinesNotTranslated INTEGER DEFAULT 0,
  LinesPotentiallyConverted INTEGER DEFAULT 0,
  BlankLines INTEGER DEFAULT 0,
  SubCount INTEGER DEFAULT 0,
  ProcCount INTEGER DEFAULT 0,
  CtlCount INTEGER DEFAULT 0,
  CtlsPartiallyConverted INTEGER DEFAULT 0,
  CodeLines INTEGER DEFAULT 0
);
CREATE TABLE tblLog (
  ErrorID SMALLINT DEFAULT 0,
  Report VARCHAR(255),
  Location VARCHAR(255),
  ControlDeleted BIT DEFAULT 0
);
CREATE TABLE tblFields (
  FieldName VARCHAR(64),
  Type SMALLINT DEFAULT 0,
  Form VARCHAR(255)
);
CREATE TABLE CustomControlMapping (
  AccessClassName VARCHAR(128),
  VBType VARCHAR(128),
  ClassID VARCHAR(128),
  FileName VARCHAR(128)
);
CREATE TABLE MSysQueryDefs (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, Type SMALLINT, SQL LONGTEXT);
CREATE TABLE MSysContainers (Container VARCHAR(64), Document VARCHAR(64));
INSERT INTO MSysQueryDefs VALUES ('qryRptOutputDel', 32, 'DELETE tblReportOutput.* FROM tblReportOutput;');
INSERT INTO MSysQueryDefs VALUES ('qryStatsDel', 32, 'DELETE tblStats.* FROM tblStats;');
CREATE VIEW qryRptOutputDel AS SELECT * FROM tblReportOutput;
CREATE VIEW qryStatsDel AS SELECT * FROM tblStats;
INSERT INTO MSysContainers VALUES ('Reports', 'rptModuleStatistics');
INSERT INTO MSysContainers VALUES ('Reports', 'rptUntranslatedCode');
INSERT INTO MSysContainers VALUES ('Reports', 'rptReportConversion');

-- Shipped rows of CustomControlMapping: the Access 2000 class names (ProgIDs) of the common
-- ActiveX controls and the VB6 control that takes each one's place, with its library.
INSERT INTO CustomControlMapping VALUES ('MSCAL.Calendar.7', 'MSACAL.Calendar', '{8E27C92E-1264-101C-8A2F-040224009C02}#7.0#0', 'MSCAL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComCtl2.DTPicker.2', 'MSComCtl2.DTPicker', '{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCT2.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComCtl2.MonthView.2', 'MSComCtl2.MonthView', '{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCT2.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComCtl2.UpDown.2', 'MSComCtl2.UpDown', '{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCT2.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComCtl2.Animation.2', 'MSComCtl2.Animation', '{86CF1D34-0C5F-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCT2.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.TreeCtrl.2', 'MSComctlLib.TreeView', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.ListViewCtrl.2', 'MSComctlLib.ListView', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.ProgCtrl.2', 'MSComctlLib.ProgressBar', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.Slider.2', 'MSComctlLib.Slider', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.SBarCtrl.2', 'MSComctlLib.StatusBar', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.TabStrip.2', 'MSComctlLib.TabStrip', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.Toolbar.2', 'MSComctlLib.Toolbar', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComctlLib.ImageListCtrl.2', 'MSComctlLib.ImageList', '{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0', 'MSCOMCTL.OCX');
INSERT INTO CustomControlMapping VALUES ('Shell.Explorer.2', 'SHDocVwCtl.WebBrowser', '{EAB22AC0-30C1-11CF-A7EB-0000C05BAE0B}#1.1#0', 'shdocvw.dll');
INSERT INTO CustomControlMapping VALUES ('RICHTEXT.RichtextCtrl.1', 'RichTextLib.RichTextBox', '{3B7C8863-D78F-101B-B9B5-04021C009402}#1.2#0', 'RICHTX32.OCX');
INSERT INTO CustomControlMapping VALUES ('MSComDlg.CommonDialog.1', 'MSComDlg.CommonDialog', '{F9043C88-F6F2-101A-A3C9-08002B2F49FB}#1.2#0', 'COMDLG32.OCX');
INSERT INTO CustomControlMapping VALUES ('MSFlexGridLib.MSFlexGrid.1', 'MSFlexGridLib.MSFlexGrid', '{5E9E78A0-531B-11CF-91F6-C2863C385E30}#1.0#0', 'MSFLXGRD.OCX');
INSERT INTO CustomControlMapping VALUES ('MSMask.MaskEdBox.1', 'MSMask.MaskEdBox', '{C932BA88-4374-101B-A56C-00AA003668DC}#1.1#0', 'MSMASK32.OCX');
INSERT INTO CustomControlMapping VALUES ('MSWinsock.Winsock.1', 'MSWinsockLib.Winsock', '{248DD890-BB45-11CF-9ABC-0080C7E7B78D}#1.0#0', 'MSWINSCK.OCX');
INSERT INTO CustomControlMapping VALUES ('MSCommLib.MSComm.1', 'MSCommLib.MSComm', '{648A5603-2C6E-101B-82B6-000000000014}#1.1#0', 'MSCOMM32.OCX');

-- Rows of the work database's macro-mapping tables (run once into an empty mtm_tblActions;
-- rows already present in the other two tables are kept).
--
-- mtm_tblActions: one row per Access 2000/2002 macro action, as the export names it. MapsTo is
-- the code line, |n standing for the n-th converted argument; NULL (no code) is written as a
-- marked comment and logged.
-- mtm_tblActionArgs: one row per argument in the export's order (ArgPosition from 0).
--   ArgumentType 4 text (written as a string literal), 1 number, 2 list, 3 Yes/No; AutoExpression
--   -1 makes a text argument an expression always. An argument that starts with "=" is an
--   expression whatever its type.
--   LookupBase > 0: the argument is a list choice; its code is mtm_tblLookups row LookupBase + value.
-- mtm_tblLookups: the list codes, groups of LookupBase below; stored value = the constant's
-- value wherever an export could be checked.
-- The rows of a table (of one lookup group) are one INSERT each: a new database is filled by a
-- few statements rather than hundreds.

INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES
  ('AddMenu', 1, 3, NULL),  -- no counterpart in a Visual Basic project (Access's own converter leaves a comment too)
  ('ApplyFilter', 3, 3, 'DoCmd.ApplyFilter |1, |2'),  -- Control Name (third) came with later versions and has no place in the call
  ('Beep', 4, 0, 'Beep'),
  ('CancelEvent', 5, 0, 'DoCmd.CancelEvent'),
  ('Close', 6, 3, 'DoCmd.Close |1, |2, |3'),
  ('CopyObject', 7, 4, 'DoCmd.CopyObject |1, |2, |3, |4'),
  ('DoMenuItem', 8, 5, 'DoCmd.DoMenuItem |2, |3, |4, |5, |1'),  -- the export writes the menu version first; the method takes it last
  ('Echo', 9, 2, 'DoCmd.Echo |1, |2'),
  ('FindNext', 11, 0, 'DoCmd.FindNext'),
  ('FindRecord', 12, 7, 'DoCmd.FindRecord |1, |2, |3, |4, |5, |6, |7'),
  ('GoToControl', 13, 1, 'DoCmd.GoToControl |1'),
  ('GoToPage', 14, 3, 'DoCmd.GoToPage |1, |2, |3'),
  ('GoToRecord', 15, 4, 'DoCmd.GoToRecord |1, |2, |3, |4'),
  ('Hourglass', 17, 1, 'DoCmd.Hourglass |1'),
  ('Maximize', 19, 0, 'DoCmd.Maximize'),
  ('Minimize', 20, 0, 'DoCmd.Minimize'),
  ('MoveSize', 21, 4, 'DoCmd.MoveSize |1, |2, |3, |4'),  -- twips, as the method takes them
  ('MsgBox', 22, 4, 'MsgBox |1, |3, |4'),  -- the second argument (Beep) is kept as stored: a Beep line comes before the box unless it is 0
  ('OpenForm', 23, 6, 'DoCmd.OpenForm |1, |2, |3, |4, |5, |6'),
  ('OpenQuery', 24, 3, 'DoCmd.OpenQuery |1, |2, |3'),
  ('OpenTable', 25, 3, 'DoCmd.OpenTable |1, |2, |3'),
  ('PrintOut', 26, 6, 'DoCmd.PrintOut |1, |2, |3, |4, |5, |6'),
  ('Quit', 27, 1, 'DoCmd.Quit'),  -- the option says which Access objects to save; a Visual Basic program has none, so the call takes no argument
  ('Requery', 28, 1, 'DoCmd.Requery |1'),
  ('RepaintObject', 29, 2, 'DoCmd.RepaintObject |1, |2'),
  ('Rename', 30, 3, 'DoCmd.Rename |1, |2, |3'),
  ('Restore', 31, 0, 'DoCmd.Restore'),
  ('RunApp', 32, 1, 'Shell |1'),  -- unverified: no DoCmd method exists; Shell runs the command line
  ('RunCode', 33, 1, 'Call |1'),  -- the argument is the call itself, Fn(args)
  ('RunMacro', 34, 3, 'DoCmd.RunMacro |1, |2, |3'),
  ('RunSQL', 35, 2, 'DoCmd.RunSQL |1, |2'),
  ('SelectObject', 37, 3, 'DoCmd.SelectObject |1, |2, |3'),
  ('SendKeys', 38, 2, 'SendKeys |1, |2'),  -- unverified: the converter's output was not seen; VB's own SendKeys statement takes the same arguments
  ('SetValue', 40, 2, '|1 = |2'),
  ('SetWarnings', 41, 1, 'DoCmd.SetWarnings |1'),
  ('ShowAllRecords', 43, 0, 'DoCmd.ShowAllRecords'),
  ('StopAllMacros', 44, 0, NULL),  -- unverified: no statement stops the macros that called this one
  ('StopMacro', 45, 0, 'Exit'),  -- " Function" is appended: the macro's procedure ends
  ('OpenReport', 46, 5, 'DoCmd.OpenReport |1, |2, |3, |4, |5'),  -- Window Mode (fifth) is documented from 2002 on; a 2000 export simply has no fifth argument
  ('TransferDatabase', 47, 7, 'DoCmd.TransferDatabase |1, |2, |3, |4, |5, |6, |7'),  -- the database type is stored as text and passed as text
  ('TransferSpreadsheet', 48, 6, 'DoCmd.TransferSpreadsheet |1, |2, |3, |4, |5, |6'),
  ('TransferText', 49, 7, 'DoCmd.TransferText |1, |2, |3, |4, |5, |6, |7'),  -- Code Page (seventh) is unverified for 2000/2002; when absent the call simply ends earlier
  ('OutputTo', 51, 8, 'DoCmd.OutputTo |1, |2, |3, |4, |5, |6, |7, |8'),  -- the output format is stored as a text code, which the method accepts; Encoding and Output Quality are unverified for 2000
  ('DeleteObject', 52, 2, 'DoCmd.DeleteObject |1, |2'),
  ('OpenModule', 53, 2, 'DoCmd.OpenModule |1, |2'),
  ('SendObject', 54, 10, 'DoCmd.SendObject |1, |2, |3, |4, |5, |6, |7, |8, |9, |10'),  -- the output format is stored as a text code
  ('ShowToolbar', 55, 2, 'DoCmd.ShowToolbar |1, |2'),
  ('Save', 56, 2, 'DoCmd.Save |1, |2'),
  ('SetMenuItem', 57, 4, 'DoCmd.SetMenuItem |1, |2, |3, |4'),
  ('RunCommand', 58, 1, 'DoCmd.RunCommand |1'),  -- the stored acCmd number names the constant
  ('OpenDataAccessPage', 59, 2, 'DoCmd.OpenDataAccessPage |1, |2'),
  ('OpenView', 60, 3, 'DoCmd.OpenView |1, |2, |3'),
  ('OpenDiagram', 61, 1, 'DoCmd.OpenDiagram |1'),
  ('OpenStoredProcedure', 62, 3, 'DoCmd.OpenStoredProcedure |1, |2, |3'),
  ('TransferSQLDatabase', 63, 6, 'DoCmd.TransferSQLDatabase |1, |2, |3, |4, |5, |6'),  -- inferred: Access 2002 only
  ('CopyDatabaseFile', 64, 3, 'DoCmd.CopyDatabaseFile |1, |2, |3'),  -- Access 2002 only
  ('OpenFunction', 65, 3, 'DoCmd.OpenFunction |1, |2, |3');  -- inferred: Access 2002 (data projects)

INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES
  (1, 0, 0, 4, 0),  -- AddMenu 1: T
  (1, 1, 0, 4, 0),  -- AddMenu 2: T
  (1, 2, 0, 4, 0),  -- AddMenu 3: T
  (3, 0, 0, 4, 0),  -- ApplyFilter 1: T
  (3, 1, 0, 4, 0),  -- ApplyFilter 2: T
  (3, 2, 0, 4, 0),  -- ApplyFilter 3: T
  (6, 0, 0, 2, 110),  -- Close 1: L
  (6, 1, 0, 4, 0),  -- Close 2: T
  (6, 2, 0, 2, 1110),  -- Close 3: L
  (7, 0, 0, 4, 0),  -- CopyObject 1: T
  (7, 1, 0, 4, 0),  -- CopyObject 2: T
  (7, 2, 0, 2, 110),  -- CopyObject 3: L
  (7, 3, 0, 4, 0),  -- CopyObject 4: T
  (8, 0, 0, 2, 2610),  -- DoMenuItem 1: L
  (8, 1, 0, 1, 0),  -- DoMenuItem 2: N
  (8, 2, 0, 1, 0),  -- DoMenuItem 3: N
  (8, 3, 0, 1, 0),  -- DoMenuItem 4: N
  (8, 4, 0, 1, 0),  -- DoMenuItem 5: N
  (9, 0, 0, 3, 2710),  -- Echo 1: YN
  (9, 1, 0, 4, 0),  -- Echo 2: T
  (12, 0, 0, 4, 0),  -- FindRecord 1: T
  (12, 1, 0, 2, 1310),  -- FindRecord 2: L
  (12, 2, 0, 3, 2710),  -- FindRecord 3: YN
  (12, 3, 0, 2, 1410),  -- FindRecord 4: L
  (12, 4, 0, 3, 2710),  -- FindRecord 5: YN
  (12, 5, 0, 2, 1510),  -- FindRecord 6: L
  (12, 6, 0, 3, 2710),  -- FindRecord 7: YN
  (13, 0, 0, 4, 0),  -- GoToControl 1: T
  (14, 0, 0, 1, 0),  -- GoToPage 1: N
  (14, 1, 0, 1, 0),  -- GoToPage 2: N
  (14, 2, 0, 1, 0),  -- GoToPage 3: N
  (15, 0, 0, 2, 210),  -- GoToRecord 1: L
  (15, 1, 0, 4, 0),  -- GoToRecord 2: T
  (15, 2, 0, 2, 1210),  -- GoToRecord 3: L
  (15, 3, 0, 1, 0),  -- GoToRecord 4: N
  (17, 0, 0, 3, 2710),  -- Hourglass 1: YN
  (21, 0, 0, 1, 0),  -- MoveSize 1: N
  (21, 1, 0, 1, 0),  -- MoveSize 2: N
  (21, 2, 0, 1, 0),  -- MoveSize 3: N
  (21, 3, 0, 1, 0),  -- MoveSize 4: N
  (22, 0, 0, 4, 0),  -- MsgBox 1: T
  (22, 1, 0, 1, 0),  -- MsgBox 2: N
  (22, 2, 0, 2, 1910),  -- MsgBox 3: L
  (22, 3, 0, 4, 0),  -- MsgBox 4: T
  (23, 0, 0, 4, 0),  -- OpenForm 1: T
  (23, 1, 0, 2, 510),  -- OpenForm 2: L
  (23, 2, 0, 4, 0),  -- OpenForm 3: T
  (23, 3, 0, 4, 0),  -- OpenForm 4: T
  (23, 4, 0, 2, 810),  -- OpenForm 5: L
  (23, 5, 0, 2, 1010),  -- OpenForm 6: L
  (24, 0, 0, 4, 0),  -- OpenQuery 1: T
  (24, 1, 0, 2, 610),  -- OpenQuery 2: L
  (24, 2, 0, 2, 910),  -- OpenQuery 3: L
  (25, 0, 0, 4, 0),  -- OpenTable 1: T
  (25, 1, 0, 2, 610),  -- OpenTable 2: L
  (25, 2, 0, 2, 910),  -- OpenTable 3: L
  (26, 0, 0, 2, 1610),  -- PrintOut 1: L
  (26, 1, 0, 1, 0),  -- PrintOut 2: N
  (26, 2, 0, 1, 0),  -- PrintOut 3: N
  (26, 3, 0, 2, 1710),  -- PrintOut 4: L
  (26, 4, 0, 1, 0),  -- PrintOut 5: N
  (26, 5, 0, 3, 2710),  -- PrintOut 6: YN
  (27, 0, 0, 2, 1810),  -- Quit 1: L
  (28, 0, 0, 4, 0),  -- Requery 1: T
  (29, 0, 0, 2, 110),  -- RepaintObject 1: L
  (29, 1, 0, 4, 0),  -- RepaintObject 2: T
  (30, 0, 0, 4, 0),  -- Rename 1: T
  (30, 1, 0, 2, 110),  -- Rename 2: L
  (30, 2, 0, 4, 0),  -- Rename 3: T
  (32, 0, 0, 4, 0),  -- RunApp 1: T
  (33, 0, -1, 4, 0),  -- RunCode 1: E
  (34, 0, 0, 4, 0),  -- RunMacro 1: T
  (34, 1, 0, 1, 0),  -- RunMacro 2: N
  (34, 2, -1, 4, 0),  -- RunMacro 3: E
  (35, 0, 0, 4, 0),  -- RunSQL 1: T
  (35, 1, 0, 3, 2710),  -- RunSQL 2: YN
  (37, 0, 0, 2, 110),  -- SelectObject 1: L
  (37, 1, 0, 4, 0),  -- SelectObject 2: T
  (37, 2, 0, 3, 2710),  -- SelectObject 3: YN
  (38, 0, 0, 4, 0),  -- SendKeys 1: T
  (38, 1, 0, 3, 2710),  -- SendKeys 2: YN
  (40, 0, -1, 4, 0),  -- SetValue 1: E
  (40, 1, -1, 4, 0),  -- SetValue 2: E
  (41, 0, 0, 3, 2710),  -- SetWarnings 1: YN
  (46, 0, 0, 4, 0),  -- OpenReport 1: T
  (46, 1, 0, 2, 710),  -- OpenReport 2: L
  (46, 2, 0, 4, 0),  -- OpenReport 3: T
  (46, 3, 0, 4, 0),  -- OpenReport 4: T
  (46, 4, 0, 2, 1010),  -- OpenReport 5: L
  (47, 0, 0, 2, 2310),  -- TransferDatabase 1: L
  (47, 1, 0, 4, 0),  -- TransferDatabase 2: T
  (47, 2, 0, 4, 0),  -- TransferDatabase 3: T
  (47, 3, 0, 2, 110),  -- TransferDatabase 4: L
  (47, 4, 0, 4, 0),  -- TransferDatabase 5: T
  (47, 5, 0, 4, 0),  -- TransferDatabase 6: T
  (47, 6, 0, 3, 2710),  -- TransferDatabase 7: YN
  (48, 0, 0, 2, 2310),  -- TransferSpreadsheet 1: L
  (48, 1, 0, 2, 2410),  -- TransferSpreadsheet 2: L
  (48, 2, 0, 4, 0),  -- TransferSpreadsheet 3: T
  (48, 3, 0, 4, 0),  -- TransferSpreadsheet 4: T
  (48, 4, 0, 3, 2710),  -- TransferSpreadsheet 5: YN
  (48, 5, 0, 4, 0),  -- TransferSpreadsheet 6: T
  (49, 0, 0, 2, 2510),  -- TransferText 1: L
  (49, 1, 0, 4, 0),  -- TransferText 2: T
  (49, 2, 0, 4, 0),  -- TransferText 3: T
  (49, 3, 0, 4, 0),  -- TransferText 4: T
  (49, 4, 0, 3, 2710),  -- TransferText 5: YN
  (49, 5, 0, 4, 0),  -- TransferText 6: T
  (49, 6, 0, 1, 0),  -- TransferText 7: N
  (51, 0, 0, 2, 310),  -- OutputTo 1: L
  (51, 1, 0, 4, 0),  -- OutputTo 2: T
  (51, 2, 0, 4, 0),  -- OutputTo 3: T
  (51, 3, 0, 4, 0),  -- OutputTo 4: T
  (51, 4, 0, 3, 2710),  -- OutputTo 5: YN
  (51, 5, 0, 4, 0),  -- OutputTo 6: T
  (51, 6, 0, 1, 0),  -- OutputTo 7: N
  (51, 7, 0, 1, 0),  -- OutputTo 8: N
  (52, 0, 0, 2, 110),  -- DeleteObject 1: L
  (52, 1, 0, 4, 0),  -- DeleteObject 2: T
  (53, 0, 0, 4, 0),  -- OpenModule 1: T
  (53, 1, 0, 4, 0),  -- OpenModule 2: T
  (54, 0, 0, 2, 410),  -- SendObject 1: L
  (54, 1, 0, 4, 0),  -- SendObject 2: T
  (54, 2, 0, 4, 0),  -- SendObject 3: T
  (54, 3, 0, 4, 0),  -- SendObject 4: T
  (54, 4, 0, 4, 0),  -- SendObject 5: T
  (54, 5, 0, 4, 0),  -- SendObject 6: T
  (54, 6, 0, 4, 0),  -- SendObject 7: T
  (54, 7, 0, 4, 0),  -- SendObject 8: T
  (54, 8, 0, 3, 2710),  -- SendObject 9: YN
  (54, 9, 0, 4, 0),  -- SendObject 10: T
  (55, 0, 0, 4, 0),  -- ShowToolbar 1: T
  (55, 1, 0, 2, 2010),  -- ShowToolbar 2: L
  (56, 0, 0, 2, 110),  -- Save 1: L
  (56, 1, 0, 4, 0),  -- Save 2: T
  (57, 0, 0, 1, 0),  -- SetMenuItem 1: N
  (57, 1, 0, 1, 0),  -- SetMenuItem 2: N
  (57, 2, 0, 1, 0),  -- SetMenuItem 3: N
  (57, 3, 0, 2, 2110),  -- SetMenuItem 4: L
  (58, 0, 0, 2, 10000),  -- RunCommand 1: L
  (59, 0, 0, 4, 0),  -- OpenDataAccessPage 1: T
  (59, 1, 0, 2, 2210),  -- OpenDataAccessPage 2: L
  (60, 0, 0, 4, 0),  -- OpenView 1: T
  (60, 1, 0, 2, 610),  -- OpenView 2: L
  (60, 2, 0, 2, 910),  -- OpenView 3: L
  (61, 0, 0, 4, 0),  -- OpenDiagram 1: T
  (62, 0, 0, 4, 0),  -- OpenStoredProcedure 1: T
  (62, 1, 0, 2, 610),  -- OpenStoredProcedure 2: L
  (62, 2, 0, 2, 910),  -- OpenStoredProcedure 3: L
  (63, 0, 0, 4, 0),  -- TransferSQLDatabase 1: T
  (63, 1, 0, 4, 0),  -- TransferSQLDatabase 2: T
  (63, 2, 0, 3, 2710),  -- TransferSQLDatabase 3: YN
  (63, 3, 0, 4, 0),  -- TransferSQLDatabase 4: T
  (63, 4, 0, 4, 0),  -- TransferSQLDatabase 5: T
  (63, 5, 0, 3, 2710),  -- TransferSQLDatabase 6: YN
  (64, 0, 0, 4, 0),  -- CopyDatabaseFile 1: T
  (64, 1, 0, 3, 2710),  -- CopyDatabaseFile 2: YN
  (64, 2, 0, 3, 2710),  -- CopyDatabaseFile 3: YN
  (65, 0, 0, 4, 0),  -- OpenFunction 1: T
  (65, 1, 0, 2, 610),  -- OpenFunction 2: L
  (65, 2, 0, 2, 910);  -- OpenFunction 3: L

-- ObjectType: LookupBase 110; -1 is the blank choice (the active object): the argument is left empty
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (109, ''),
  (110, 'acTable'),
  (111, 'acQuery'),
  (112, 'acForm'),
  (113, 'acReport'),
  (114, 'acMacro'),
  (115, 'acModule'),
  (116, 'acDataAccessPage'),
  (117, 'acServerView'),
  (118, 'acDiagram'),
  (119, 'acStoredProcedure'),
  (120, 'acFunction');
-- DataObjectType: LookupBase 210; values other than -1 inferred from the enumeration (stored value = constant value)
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (209, ''),
  (210, 'acDataTable'),
  (211, 'acDataQuery'),
  (212, 'acDataForm'),
  (213, 'acDataReport'),
  (217, 'acDataServerView'),
  (219, 'acDataStoredProcedure'),
  (220, 'acDataFunction');
-- OutputObjectType: LookupBase 310
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (310, 'acOutputTable'),
  (311, 'acOutputQuery'),
  (312, 'acOutputForm'),
  (313, 'acOutputReport'),
  (315, 'acOutputModule'),
  (316, 'acOutputDataAccessPage'),
  (317, 'acOutputServerView'),
  (319, 'acOutputStoredProcedure'),
  (320, 'acOutputFunction');
-- SendObjectType: LookupBase 410; -1 (no object) is left empty, as Access's converter writes it
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (409, ''),
  (410, 'acSendTable'),
  (411, 'acSendQuery'),
  (412, 'acSendForm'),
  (413, 'acSendReport'),
  (415, 'acSendModule'),
  (416, 'acSendDataAccessPage');
-- FormView: LookupBase 510; 4 and 5 exist from Access 2002 on
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (510, 'acNormal'),
  (511, 'acDesign'),
  (512, 'acPreview'),
  (513, 'acFormDS'),
  (514, 'acFormPivotTable'),
  (515, 'acFormPivotChart');
-- View: LookupBase 610
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (610, 'acViewNormal'),
  (611, 'acViewDesign'),
  (612, 'acViewPreview'),
  (613, 'acViewPivotTable'),
  (614, 'acViewPivotChart');
-- ReportView: LookupBase 710
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (710, 'acViewNormal'),
  (711, 'acViewDesign'),
  (712, 'acViewPreview'),
  (715, 'acViewReport');
-- FormDataMode: LookupBase 810; -1 (the form's own settings) is left empty; 1 and 2 inferred from the enumeration
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (809, ''),
  (810, 'acFormAdd'),
  (811, 'acFormEdit'),
  (812, 'acFormReadOnly');
-- OpenDataMode: LookupBase 910
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (910, 'acAdd'),
  (911, 'acEdit'),
  (912, 'acReadOnly');
-- WindowMode: LookupBase 1010
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1010, 'acWindowNormal'),
  (1011, 'acHidden'),
  (1012, 'acIcon'),
  (1013, 'acDialog');
-- CloseSave: LookupBase 1110
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1110, 'acSavePrompt'),
  (1111, 'acSaveYes'),
  (1112, 'acSaveNo');
-- Record: LookupBase 1210
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1210, 'acPrevious'),
  (1211, 'acNext'),
  (1212, 'acFirst'),
  (1213, 'acLast'),
  (1214, 'acGoTo'),
  (1215, 'acNewRec');
-- FindMatch: LookupBase 1310; unverified: no export seen; the stored value is taken as the constant value, as for every checked list
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1310, 'acAnywhere'),
  (1311, 'acEntire'),
  (1312, 'acStart');
-- SearchDirection: LookupBase 1410; unverified: no export seen; the stored value is taken as the constant value
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1410, 'acUp'),
  (1411, 'acDown'),
  (1412, 'acSearchAll');
-- FindField: LookupBase 1510; stored as Yes/No; the constants have the same values
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1509, 'acCurrent'),
  (1510, 'acAll');
-- PrintRange: LookupBase 1610
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1610, 'acPrintAll'),
  (1611, 'acSelection'),
  (1612, 'acPages');
-- PrintQuality: LookupBase 1710
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1710, 'acHigh'),
  (1711, 'acMedium'),
  (1712, 'acLow'),
  (1713, 'acDraft');
-- Quit: LookupBase 1810
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1810, 'acQuitPrompt'),
  (1811, 'acQuitSaveAll'),
  (1812, 'acQuitSaveNone');
-- MsgBoxType: LookupBase 1910; a list index, not an enumeration; 1 to 3 inferred from the designer's list order (None, Critical, Warning?, Warning!, Information)
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (1910, 'vbOKOnly'),
  (1911, 'vbCritical'),
  (1912, 'vbQuestion'),
  (1913, 'vbExclamation'),
  (1914, 'vbInformation');
-- ShowToolbar: LookupBase 2010; unverified: no export seen; the stored value is taken as the constant value
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2010, 'acToolbarYes'),
  (2011, 'acToolbarWhereApprop'),
  (2012, 'acToolbarNo');
-- MenuFlag: LookupBase 2110; unverified: whether the stored value is the constant value or the designer's list index is unknown; the constant value is chosen, as for every list that could be checked
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2110, 'acMenuUngray'),
  (2111, 'acMenuGray'),
  (2112, 'acMenuUncheck'),
  (2113, 'acMenuCheck');
-- DAPView: LookupBase 2210
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2210, 'acDataAccessPageBrowse'),
  (2211, 'acDataAccessPageDesign');
-- DataTransfer: LookupBase 2310
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2310, 'acImport'),
  (2311, 'acExport'),
  (2312, 'acLink');
-- SpreadsheetType: LookupBase 2410; 8 is Excel 97-2000 (acSpreadsheetTypeExcel8 and Excel9 share it); 9 and 10 are later
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2410, 'acSpreadsheetTypeExcel3'),
  (2412, 'acSpreadsheetTypeLotusWK1'),
  (2413, 'acSpreadsheetTypeLotusWK3'),
  (2414, 'acSpreadsheetTypeLotusWJ2'),
  (2415, 'acSpreadsheetTypeExcel5'),
  (2416, 'acSpreadsheetTypeExcel4'),
  (2417, 'acSpreadsheetTypeLotusWK4'),
  (2418, 'acSpreadsheetTypeExcel9'),
  (2419, 'acSpreadsheetTypeExcel12'),
  (2420, 'acSpreadsheetTypeExcel12Xml');
-- TextTransfer: LookupBase 2510
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2510, 'acImportDelim'),
  (2511, 'acImportFixed'),
  (2512, 'acExportDelim'),
  (2513, 'acExportFixed'),
  (2514, 'acExportMerge'),
  (2515, 'acLinkDelim'),
  (2516, 'acLinkFixed'),
  (2517, 'acImportHTML'),
  (2518, 'acExportHTML'),
  (2519, 'acLinkHTML');
-- MenuVersion: LookupBase 2610
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2621, 'acMenuVer1X'),
  (2630, 'acMenuVer20'),
  (2680, 'acMenuVer70');
-- YesNo: LookupBase 2710
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (2709, 'True'),
  (2710, 'False');
-- AcCommand: LookupBase 10000; acCmd numbers of Access 2000/2002; a number without a row stays a number
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES
  (10001, 'acCmdWindowUnhide'),
  (10002, 'acCmdWindowHide'),
  (10003, 'acCmdExit'),
  (10004, 'acCmdCompactDatabase'),
  (10006, 'acCmdRepairDatabase'),
  (10009, 'acCmdAppRestore'),
  (10010, 'acCmdAppMaximize'),
  (10011, 'acCmdAppMinimize'),
  (10014, 'acCmdDocRestore'),
  (10015, 'acCmdDocMaximize'),
  (10018, 'acCmdRefresh'),
  (10020, 'acCmdSave'),
  (10021, 'acCmdSaveAs'),
  (10022, 'acCmdWindowCascade'),
  (10023, 'acCmdTileVertically'),
  (10028, 'acCmdRecordsGoToNew'),
  (10029, 'acCmdReplace'),
  (10030, 'acCmdFind'),
  (10031, 'acCmdRunMacro'),
  (10032, 'acCmdPageSetup'),
  (10035, 'acCmdAboutMicrosoftAccess'),
  (10038, 'acCmdPasteAppend'),
  (10049, 'acCmdOptions'),
  (10050, 'acCmdSelectRecord'),
  (10054, 'acCmdPrintPreview'),
  (10058, 'acCmdClose'),
  (10060, 'acCmdDocMinimize'),
  (10065, 'acCmdRecordsGoToNext'),
  (10066, 'acCmdRecordsGoToPrevious'),
  (10067, 'acCmdRecordsGoToFirst'),
  (10068, 'acCmdRecordsGoToLast'),
  (10079, 'acCmdHideColumns'),
  (10080, 'acCmdUnhideColumns'),
  (10093, 'acCmdApplyFilterSort'),
  (10097, 'acCmdSaveRecord'),
  (10099, 'acCmdAdvancedFilterSort'),
  (10100, 'acCmdMicrosoftAccessHelpTopics'),
  (10109, 'acCmdSelectAllRecords'),
  (10123, 'acCmdDebugWindow'),
  (10133, 'acCmdRelationships'),
  (10144, 'acCmdRemoveFilterSort'),
  (10163, 'acCmdSortAscending'),
  (10164, 'acCmdSortDescending'),
  (10165, 'acCmdToolbarsCustomize'),
  (10170, 'acCmdViewCode'),
  (10175, 'acCmdOutputToExcel'),
  (10179, 'acCmdZoomBox'),
  (10183, 'acCmdDesignView'),
  (10186, 'acCmdCloseWindow'),
  (10189, 'acCmdCut'),
  (10190, 'acCmdCopy'),
  (10191, 'acCmdPaste'),
  (10207, 'acCmdFilterByForm'),
  (10208, 'acCmdFilterBySelection'),
  (10223, 'acCmdDeleteRecord'),
  (10224, 'acCmdStartupProperties'),
  (10259, 'acCmdInsertHyperlink'),
  (10269, 'acCmdSpelling'),
  (10278, 'acCmdQuickPrint'),
  (10281, 'acCmdFormView'),
  (10282, 'acCmdDatasheetView'),
  (10286, 'acCmdTileHorizontally'),
  (10292, 'acCmdUndo'),
  (10337, 'acCmdDelete'),
  (10340, 'acCmdPrint'),
  (10341, 'acCmdFindNext');

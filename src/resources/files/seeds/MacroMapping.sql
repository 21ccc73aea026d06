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

INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('AddMenu', 1, 3, NULL);  -- no counterpart in a Visual Basic project (Access's own converter leaves a comment too)
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('ApplyFilter', 3, 3, 'DoCmd.ApplyFilter |1, |2');  -- Control Name (third) came with later versions and has no place in the call
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Beep', 4, 0, 'Beep');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('CancelEvent', 5, 0, 'DoCmd.CancelEvent');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Close', 6, 3, 'DoCmd.Close |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('CopyObject', 7, 4, 'DoCmd.CopyObject |1, |2, |3, |4');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('DoMenuItem', 8, 5, 'DoCmd.DoMenuItem |2, |3, |4, |5, |1');  -- the export writes the menu version first; the method takes it last
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Echo', 9, 2, 'DoCmd.Echo |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('FindNext', 11, 0, 'DoCmd.FindNext');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('FindRecord', 12, 7, 'DoCmd.FindRecord |1, |2, |3, |4, |5, |6, |7');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('GoToControl', 13, 1, 'DoCmd.GoToControl |1');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('GoToPage', 14, 3, 'DoCmd.GoToPage |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('GoToRecord', 15, 4, 'DoCmd.GoToRecord |1, |2, |3, |4');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Hourglass', 17, 1, 'DoCmd.Hourglass |1');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Maximize', 19, 0, 'DoCmd.Maximize');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Minimize', 20, 0, 'DoCmd.Minimize');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('MoveSize', 21, 4, 'DoCmd.MoveSize |1, |2, |3, |4');  -- twips, as the method takes them
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('MsgBox', 22, 4, 'MsgBox |1, |3, |4');  -- the second argument (Beep) is kept as stored: a Beep line comes before the box unless it is 0
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenForm', 23, 6, 'DoCmd.OpenForm |1, |2, |3, |4, |5, |6');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenQuery', 24, 3, 'DoCmd.OpenQuery |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenTable', 25, 3, 'DoCmd.OpenTable |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('PrintOut', 26, 6, 'DoCmd.PrintOut |1, |2, |3, |4, |5, |6');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Quit', 27, 1, 'DoCmd.Quit');  -- the option says which Access objects to save; a Visual Basic program has none, so the call takes no argument
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Requery', 28, 1, 'DoCmd.Requery |1');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('RepaintObject', 29, 2, 'DoCmd.RepaintObject |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Rename', 30, 3, 'DoCmd.Rename |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Restore', 31, 0, 'DoCmd.Restore');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('RunApp', 32, 1, 'Shell |1');  -- unverified: no DoCmd method exists; Shell runs the command line
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('RunCode', 33, 1, 'Call |1');  -- the argument is the call itself, Fn(args)
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('RunMacro', 34, 3, 'DoCmd.RunMacro |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('RunSQL', 35, 2, 'DoCmd.RunSQL |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('SelectObject', 37, 3, 'DoCmd.SelectObject |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('SendKeys', 38, 2, 'SendKeys |1, |2');  -- unverified: the converter's output was not seen; VB's own SendKeys statement takes the same arguments
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('SetValue', 40, 2, '|1 = |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('SetWarnings', 41, 1, 'DoCmd.SetWarnings |1');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('ShowAllRecords', 43, 0, 'DoCmd.ShowAllRecords');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('StopAllMacros', 44, 0, NULL);  -- unverified: no statement stops the macros that called this one
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('StopMacro', 45, 0, 'Exit');  -- " Function" is appended: the macro's procedure ends
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenReport', 46, 5, 'DoCmd.OpenReport |1, |2, |3, |4, |5');  -- Window Mode (fifth) is documented from 2002 on; a 2000 export simply has no fifth argument
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('TransferDatabase', 47, 7, 'DoCmd.TransferDatabase |1, |2, |3, |4, |5, |6, |7');  -- the database type is stored as text and passed as text
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('TransferSpreadsheet', 48, 6, 'DoCmd.TransferSpreadsheet |1, |2, |3, |4, |5, |6');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('TransferText', 49, 7, 'DoCmd.TransferText |1, |2, |3, |4, |5, |6, |7');  -- Code Page (seventh) is unverified for 2000/2002; when absent the call simply ends earlier
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OutputTo', 51, 8, 'DoCmd.OutputTo |1, |2, |3, |4, |5, |6, |7, |8');  -- the output format is stored as a text code, which the method accepts; Encoding and Output Quality are unverified for 2000
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('DeleteObject', 52, 2, 'DoCmd.DeleteObject |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenModule', 53, 2, 'DoCmd.OpenModule |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('SendObject', 54, 10, 'DoCmd.SendObject |1, |2, |3, |4, |5, |6, |7, |8, |9, |10');  -- the output format is stored as a text code
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('ShowToolbar', 55, 2, 'DoCmd.ShowToolbar |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('Save', 56, 2, 'DoCmd.Save |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('SetMenuItem', 57, 4, 'DoCmd.SetMenuItem |1, |2, |3, |4');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('RunCommand', 58, 1, 'DoCmd.RunCommand |1');  -- the stored acCmd number names the constant
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenDataAccessPage', 59, 2, 'DoCmd.OpenDataAccessPage |1, |2');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenView', 60, 3, 'DoCmd.OpenView |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenDiagram', 61, 1, 'DoCmd.OpenDiagram |1');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenStoredProcedure', 62, 3, 'DoCmd.OpenStoredProcedure |1, |2, |3');
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('TransferSQLDatabase', 63, 6, 'DoCmd.TransferSQLDatabase |1, |2, |3, |4, |5, |6');  -- inferred: Access 2002 only
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('CopyDatabaseFile', 64, 3, 'DoCmd.CopyDatabaseFile |1, |2, |3');  -- Access 2002 only
INSERT INTO mtm_tblActions (Action, ActionID, NumArgs, MapsTo) VALUES ('OpenFunction', 65, 3, 'DoCmd.OpenFunction |1, |2, |3');  -- inferred: Access 2002 (data projects)

INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (1, 0, 0, 4, 0);  -- AddMenu 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (1, 1, 0, 4, 0);  -- AddMenu 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (1, 2, 0, 4, 0);  -- AddMenu 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (3, 0, 0, 4, 0);  -- ApplyFilter 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (3, 1, 0, 4, 0);  -- ApplyFilter 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (3, 2, 0, 4, 0);  -- ApplyFilter 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (6, 0, 0, 2, 110);  -- Close 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (6, 1, 0, 4, 0);  -- Close 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (6, 2, 0, 2, 1110);  -- Close 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (7, 0, 0, 4, 0);  -- CopyObject 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (7, 1, 0, 4, 0);  -- CopyObject 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (7, 2, 0, 2, 110);  -- CopyObject 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (7, 3, 0, 4, 0);  -- CopyObject 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (8, 0, 0, 2, 2610);  -- DoMenuItem 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (8, 1, 0, 1, 0);  -- DoMenuItem 2: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (8, 2, 0, 1, 0);  -- DoMenuItem 3: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (8, 3, 0, 1, 0);  -- DoMenuItem 4: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (8, 4, 0, 1, 0);  -- DoMenuItem 5: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (9, 0, 0, 3, 2710);  -- Echo 1: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (9, 1, 0, 4, 0);  -- Echo 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (12, 0, 0, 4, 0);  -- FindRecord 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (12, 1, 0, 2, 1310);  -- FindRecord 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (12, 2, 0, 3, 2710);  -- FindRecord 3: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (12, 3, 0, 2, 1410);  -- FindRecord 4: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (12, 4, 0, 3, 2710);  -- FindRecord 5: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (12, 5, 0, 2, 1510);  -- FindRecord 6: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (12, 6, 0, 3, 2710);  -- FindRecord 7: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (13, 0, 0, 4, 0);  -- GoToControl 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (14, 0, 0, 1, 0);  -- GoToPage 1: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (14, 1, 0, 1, 0);  -- GoToPage 2: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (14, 2, 0, 1, 0);  -- GoToPage 3: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (15, 0, 0, 2, 210);  -- GoToRecord 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (15, 1, 0, 4, 0);  -- GoToRecord 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (15, 2, 0, 2, 1210);  -- GoToRecord 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (15, 3, 0, 1, 0);  -- GoToRecord 4: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (17, 0, 0, 3, 2710);  -- Hourglass 1: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (21, 0, 0, 1, 0);  -- MoveSize 1: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (21, 1, 0, 1, 0);  -- MoveSize 2: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (21, 2, 0, 1, 0);  -- MoveSize 3: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (21, 3, 0, 1, 0);  -- MoveSize 4: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (22, 0, 0, 4, 0);  -- MsgBox 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (22, 1, 0, 1, 0);  -- MsgBox 2: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (22, 2, 0, 2, 1910);  -- MsgBox 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (22, 3, 0, 4, 0);  -- MsgBox 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (23, 0, 0, 4, 0);  -- OpenForm 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (23, 1, 0, 2, 510);  -- OpenForm 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (23, 2, 0, 4, 0);  -- OpenForm 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (23, 3, 0, 4, 0);  -- OpenForm 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (23, 4, 0, 2, 810);  -- OpenForm 5: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (23, 5, 0, 2, 1010);  -- OpenForm 6: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (24, 0, 0, 4, 0);  -- OpenQuery 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (24, 1, 0, 2, 610);  -- OpenQuery 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (24, 2, 0, 2, 910);  -- OpenQuery 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (25, 0, 0, 4, 0);  -- OpenTable 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (25, 1, 0, 2, 610);  -- OpenTable 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (25, 2, 0, 2, 910);  -- OpenTable 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (26, 0, 0, 2, 1610);  -- PrintOut 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (26, 1, 0, 1, 0);  -- PrintOut 2: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (26, 2, 0, 1, 0);  -- PrintOut 3: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (26, 3, 0, 2, 1710);  -- PrintOut 4: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (26, 4, 0, 1, 0);  -- PrintOut 5: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (26, 5, 0, 3, 2710);  -- PrintOut 6: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (27, 0, 0, 2, 1810);  -- Quit 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (28, 0, 0, 4, 0);  -- Requery 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (29, 0, 0, 2, 110);  -- RepaintObject 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (29, 1, 0, 4, 0);  -- RepaintObject 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (30, 0, 0, 4, 0);  -- Rename 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (30, 1, 0, 2, 110);  -- Rename 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (30, 2, 0, 4, 0);  -- Rename 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (32, 0, 0, 4, 0);  -- RunApp 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (33, 0, -1, 4, 0);  -- RunCode 1: E
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (34, 0, 0, 4, 0);  -- RunMacro 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (34, 1, 0, 1, 0);  -- RunMacro 2: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (34, 2, -1, 4, 0);  -- RunMacro 3: E
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (35, 0, 0, 4, 0);  -- RunSQL 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (35, 1, 0, 3, 2710);  -- RunSQL 2: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (37, 0, 0, 2, 110);  -- SelectObject 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (37, 1, 0, 4, 0);  -- SelectObject 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (37, 2, 0, 3, 2710);  -- SelectObject 3: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (38, 0, 0, 4, 0);  -- SendKeys 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (38, 1, 0, 3, 2710);  -- SendKeys 2: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (40, 0, -1, 4, 0);  -- SetValue 1: E
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (40, 1, -1, 4, 0);  -- SetValue 2: E
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (41, 0, 0, 3, 2710);  -- SetWarnings 1: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (46, 0, 0, 4, 0);  -- OpenReport 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (46, 1, 0, 2, 710);  -- OpenReport 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (46, 2, 0, 4, 0);  -- OpenReport 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (46, 3, 0, 4, 0);  -- OpenReport 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (46, 4, 0, 2, 1010);  -- OpenReport 5: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (47, 0, 0, 2, 2310);  -- TransferDatabase 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (47, 1, 0, 4, 0);  -- TransferDatabase 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (47, 2, 0, 4, 0);  -- TransferDatabase 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (47, 3, 0, 2, 110);  -- TransferDatabase 4: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (47, 4, 0, 4, 0);  -- TransferDatabase 5: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (47, 5, 0, 4, 0);  -- TransferDatabase 6: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (47, 6, 0, 3, 2710);  -- TransferDatabase 7: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (48, 0, 0, 2, 2310);  -- TransferSpreadsheet 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (48, 1, 0, 2, 2410);  -- TransferSpreadsheet 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (48, 2, 0, 4, 0);  -- TransferSpreadsheet 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (48, 3, 0, 4, 0);  -- TransferSpreadsheet 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (48, 4, 0, 3, 2710);  -- TransferSpreadsheet 5: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (48, 5, 0, 4, 0);  -- TransferSpreadsheet 6: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (49, 0, 0, 2, 2510);  -- TransferText 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (49, 1, 0, 4, 0);  -- TransferText 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (49, 2, 0, 4, 0);  -- TransferText 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (49, 3, 0, 4, 0);  -- TransferText 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (49, 4, 0, 3, 2710);  -- TransferText 5: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (49, 5, 0, 4, 0);  -- TransferText 6: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (49, 6, 0, 1, 0);  -- TransferText 7: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 0, 0, 2, 310);  -- OutputTo 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 1, 0, 4, 0);  -- OutputTo 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 2, 0, 4, 0);  -- OutputTo 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 3, 0, 4, 0);  -- OutputTo 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 4, 0, 3, 2710);  -- OutputTo 5: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 5, 0, 4, 0);  -- OutputTo 6: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 6, 0, 1, 0);  -- OutputTo 7: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (51, 7, 0, 1, 0);  -- OutputTo 8: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (52, 0, 0, 2, 110);  -- DeleteObject 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (52, 1, 0, 4, 0);  -- DeleteObject 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (53, 0, 0, 4, 0);  -- OpenModule 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (53, 1, 0, 4, 0);  -- OpenModule 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 0, 0, 2, 410);  -- SendObject 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 1, 0, 4, 0);  -- SendObject 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 2, 0, 4, 0);  -- SendObject 3: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 3, 0, 4, 0);  -- SendObject 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 4, 0, 4, 0);  -- SendObject 5: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 5, 0, 4, 0);  -- SendObject 6: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 6, 0, 4, 0);  -- SendObject 7: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 7, 0, 4, 0);  -- SendObject 8: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 8, 0, 3, 2710);  -- SendObject 9: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (54, 9, 0, 4, 0);  -- SendObject 10: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (55, 0, 0, 4, 0);  -- ShowToolbar 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (55, 1, 0, 2, 2010);  -- ShowToolbar 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (56, 0, 0, 2, 110);  -- Save 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (56, 1, 0, 4, 0);  -- Save 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (57, 0, 0, 1, 0);  -- SetMenuItem 1: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (57, 1, 0, 1, 0);  -- SetMenuItem 2: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (57, 2, 0, 1, 0);  -- SetMenuItem 3: N
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (57, 3, 0, 2, 2110);  -- SetMenuItem 4: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (58, 0, 0, 2, 10000);  -- RunCommand 1: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (59, 0, 0, 4, 0);  -- OpenDataAccessPage 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (59, 1, 0, 2, 2210);  -- OpenDataAccessPage 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (60, 0, 0, 4, 0);  -- OpenView 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (60, 1, 0, 2, 610);  -- OpenView 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (60, 2, 0, 2, 910);  -- OpenView 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (61, 0, 0, 4, 0);  -- OpenDiagram 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (62, 0, 0, 4, 0);  -- OpenStoredProcedure 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (62, 1, 0, 2, 610);  -- OpenStoredProcedure 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (62, 2, 0, 2, 910);  -- OpenStoredProcedure 3: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (63, 0, 0, 4, 0);  -- TransferSQLDatabase 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (63, 1, 0, 4, 0);  -- TransferSQLDatabase 2: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (63, 2, 0, 3, 2710);  -- TransferSQLDatabase 3: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (63, 3, 0, 4, 0);  -- TransferSQLDatabase 4: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (63, 4, 0, 4, 0);  -- TransferSQLDatabase 5: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (63, 5, 0, 3, 2710);  -- TransferSQLDatabase 6: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (64, 0, 0, 4, 0);  -- CopyDatabaseFile 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (64, 1, 0, 3, 2710);  -- CopyDatabaseFile 2: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (64, 2, 0, 3, 2710);  -- CopyDatabaseFile 3: YN
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (65, 0, 0, 4, 0);  -- OpenFunction 1: T
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (65, 1, 0, 2, 610);  -- OpenFunction 2: L
INSERT OR IGNORE INTO mtm_tblActionArgs (ActionID, ArgPosition, AutoExpression, ArgumentType, LookupBase) VALUES (65, 2, 0, 2, 910);  -- OpenFunction 3: L

-- ObjectType: LookupBase 110; -1 is the blank choice (the active object): the argument is left empty
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (109, '');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (110, 'acTable');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (111, 'acQuery');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (112, 'acForm');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (113, 'acReport');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (114, 'acMacro');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (115, 'acModule');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (116, 'acDataAccessPage');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (117, 'acServerView');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (118, 'acDiagram');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (119, 'acStoredProcedure');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (120, 'acFunction');
-- DataObjectType: LookupBase 210; values other than -1 inferred from the enumeration (stored value = constant value)
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (209, '');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (210, 'acDataTable');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (211, 'acDataQuery');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (212, 'acDataForm');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (213, 'acDataReport');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (217, 'acDataServerView');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (219, 'acDataStoredProcedure');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (220, 'acDataFunction');
-- OutputObjectType: LookupBase 310
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (310, 'acOutputTable');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (311, 'acOutputQuery');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (312, 'acOutputForm');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (313, 'acOutputReport');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (315, 'acOutputModule');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (316, 'acOutputDataAccessPage');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (317, 'acOutputServerView');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (319, 'acOutputStoredProcedure');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (320, 'acOutputFunction');
-- SendObjectType: LookupBase 410; -1 (no object) is left empty, as Access's converter writes it
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (409, '');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (410, 'acSendTable');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (411, 'acSendQuery');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (412, 'acSendForm');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (413, 'acSendReport');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (415, 'acSendModule');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (416, 'acSendDataAccessPage');
-- FormView: LookupBase 510; 4 and 5 exist from Access 2002 on
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (510, 'acNormal');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (511, 'acDesign');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (512, 'acPreview');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (513, 'acFormDS');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (514, 'acFormPivotTable');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (515, 'acFormPivotChart');
-- View: LookupBase 610
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (610, 'acViewNormal');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (611, 'acViewDesign');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (612, 'acViewPreview');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (613, 'acViewPivotTable');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (614, 'acViewPivotChart');
-- ReportView: LookupBase 710
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (710, 'acViewNormal');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (711, 'acViewDesign');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (712, 'acViewPreview');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (715, 'acViewReport');
-- FormDataMode: LookupBase 810; -1 (the form's own settings) is left empty; 1 and 2 inferred from the enumeration
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (809, '');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (810, 'acFormAdd');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (811, 'acFormEdit');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (812, 'acFormReadOnly');
-- OpenDataMode: LookupBase 910
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (910, 'acAdd');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (911, 'acEdit');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (912, 'acReadOnly');
-- WindowMode: LookupBase 1010
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1010, 'acWindowNormal');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1011, 'acHidden');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1012, 'acIcon');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1013, 'acDialog');
-- CloseSave: LookupBase 1110
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1110, 'acSavePrompt');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1111, 'acSaveYes');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1112, 'acSaveNo');
-- Record: LookupBase 1210
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1210, 'acPrevious');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1211, 'acNext');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1212, 'acFirst');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1213, 'acLast');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1214, 'acGoTo');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1215, 'acNewRec');
-- FindMatch: LookupBase 1310; unverified: no export seen; the stored value is taken as the constant value, as for every checked list
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1310, 'acAnywhere');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1311, 'acEntire');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1312, 'acStart');
-- SearchDirection: LookupBase 1410; unverified: no export seen; the stored value is taken as the constant value
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1410, 'acUp');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1411, 'acDown');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1412, 'acSearchAll');
-- FindField: LookupBase 1510; stored as Yes/No; the constants have the same values
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1509, 'acCurrent');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1510, 'acAll');
-- PrintRange: LookupBase 1610
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1610, 'acPrintAll');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1611, 'acSelection');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1612, 'acPages');
-- PrintQuality: LookupBase 1710
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1710, 'acHigh');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1711, 'acMedium');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1712, 'acLow');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1713, 'acDraft');
-- Quit: LookupBase 1810
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1810, 'acQuitPrompt');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1811, 'acQuitSaveAll');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1812, 'acQuitSaveNone');
-- MsgBoxType: LookupBase 1910; a list index, not an enumeration; 1 to 3 inferred from the designer's list order (None, Critical, Warning?, Warning!, Information)
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1910, 'vbOKOnly');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1911, 'vbCritical');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1912, 'vbQuestion');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1913, 'vbExclamation');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (1914, 'vbInformation');
-- ShowToolbar: LookupBase 2010; unverified: no export seen; the stored value is taken as the constant value
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2010, 'acToolbarYes');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2011, 'acToolbarWhereApprop');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2012, 'acToolbarNo');
-- MenuFlag: LookupBase 2110; unverified: whether the stored value is the constant value or the designer's list index is unknown; the constant value is chosen, as for every list that could be checked
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2110, 'acMenuUngray');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2111, 'acMenuGray');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2112, 'acMenuUncheck');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2113, 'acMenuCheck');
-- DAPView: LookupBase 2210
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2210, 'acDataAccessPageBrowse');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2211, 'acDataAccessPageDesign');
-- DataTransfer: LookupBase 2310
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2310, 'acImport');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2311, 'acExport');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2312, 'acLink');
-- SpreadsheetType: LookupBase 2410; 8 is Excel 97-2000 (acSpreadsheetTypeExcel8 and Excel9 share it); 9 and 10 are later
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2410, 'acSpreadsheetTypeExcel3');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2412, 'acSpreadsheetTypeLotusWK1');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2413, 'acSpreadsheetTypeLotusWK3');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2414, 'acSpreadsheetTypeLotusWJ2');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2415, 'acSpreadsheetTypeExcel5');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2416, 'acSpreadsheetTypeExcel4');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2417, 'acSpreadsheetTypeLotusWK4');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2418, 'acSpreadsheetTypeExcel9');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2419, 'acSpreadsheetTypeExcel12');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2420, 'acSpreadsheetTypeExcel12Xml');
-- TextTransfer: LookupBase 2510
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2510, 'acImportDelim');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2511, 'acImportFixed');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2512, 'acExportDelim');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2513, 'acExportFixed');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2514, 'acExportMerge');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2515, 'acLinkDelim');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2516, 'acLinkFixed');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2517, 'acImportHTML');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2518, 'acExportHTML');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2519, 'acLinkHTML');
-- MenuVersion: LookupBase 2610
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2621, 'acMenuVer1X');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2630, 'acMenuVer20');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2680, 'acMenuVer70');
-- YesNo: LookupBase 2710
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2709, 'True');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (2710, 'False');
-- AcCommand: LookupBase 10000; acCmd numbers of Access 2000/2002; a number without a row stays a number
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10001, 'acCmdWindowUnhide');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10002, 'acCmdWindowHide');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10003, 'acCmdExit');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10004, 'acCmdCompactDatabase');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10006, 'acCmdRepairDatabase');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10009, 'acCmdAppRestore');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10010, 'acCmdAppMaximize');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10011, 'acCmdAppMinimize');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10014, 'acCmdDocRestore');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10015, 'acCmdDocMaximize');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10018, 'acCmdRefresh');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10020, 'acCmdSave');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10021, 'acCmdSaveAs');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10022, 'acCmdWindowCascade');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10023, 'acCmdTileVertically');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10028, 'acCmdRecordsGoToNew');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10029, 'acCmdReplace');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10030, 'acCmdFind');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10031, 'acCmdRunMacro');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10032, 'acCmdPageSetup');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10035, 'acCmdAboutMicrosoftAccess');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10038, 'acCmdPasteAppend');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10049, 'acCmdOptions');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10050, 'acCmdSelectRecord');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10054, 'acCmdPrintPreview');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10058, 'acCmdClose');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10060, 'acCmdDocMinimize');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10065, 'acCmdRecordsGoToNext');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10066, 'acCmdRecordsGoToPrevious');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10067, 'acCmdRecordsGoToFirst');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10068, 'acCmdRecordsGoToLast');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10079, 'acCmdHideColumns');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10080, 'acCmdUnhideColumns');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10093, 'acCmdApplyFilterSort');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10097, 'acCmdSaveRecord');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10099, 'acCmdAdvancedFilterSort');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10100, 'acCmdMicrosoftAccessHelpTopics');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10109, 'acCmdSelectAllRecords');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10123, 'acCmdDebugWindow');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10133, 'acCmdRelationships');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10144, 'acCmdRemoveFilterSort');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10163, 'acCmdSortAscending');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10164, 'acCmdSortDescending');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10165, 'acCmdToolbarsCustomize');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10170, 'acCmdViewCode');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10175, 'acCmdOutputToExcel');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10179, 'acCmdZoomBox');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10183, 'acCmdDesignView');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10186, 'acCmdCloseWindow');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10189, 'acCmdCut');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10190, 'acCmdCopy');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10191, 'acCmdPaste');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10207, 'acCmdFilterByForm');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10208, 'acCmdFilterBySelection');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10223, 'acCmdDeleteRecord');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10224, 'acCmdStartupProperties');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10259, 'acCmdInsertHyperlink');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10269, 'acCmdSpelling');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10278, 'acCmdQuickPrint');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10281, 'acCmdFormView');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10282, 'acCmdDatasheetView');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10286, 'acCmdTileHorizontally');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10292, 'acCmdUndo');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10337, 'acCmdDelete');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10340, 'acCmdPrint');
INSERT OR IGNORE INTO mtm_tblLookups (LookupID, Value) VALUES (10341, 'acCmdFindNext');

-- Seed of the work database "Portavex.mdb" (a SQLite file). tblFields, tblLog and
-- CustomControlMapping are links to the log database, listed in MSysLinkedTables; the installer
-- puts the log database's connect text in place of {LOGDB_CONNECT}.
CREATE TABLE tblPict (
  ID INTEGER PRIMARY KEY,
  PictureData LONGBINARY
);
CREATE TABLE mtm_tblActions (
  Action VARCHAR(64),
  ActionID INTEGER,
  NumArgs SMALLINT DEFAULT 0,
  MapsTo VARCHAR(255)
);
CREATE TABLE mtm_tblActionArgs (
  ActionID INTEGER NOT NULL,
  ArgPosition SMALLINT NOT NULL,
  AutoExpression BIT DEFAULT 0,
  ArgumentType SMALLINT DEFAULT 0,
  LookupBase INTEGER DEFAULT 0,
  PRIMARY KEY (ActionID, ArgPosition)
);
CREATE TABLE mtm_tblLookups (
  LookupID INTEGER PRIMARY KEY,
  Value VARCHAR(255)
);
CREATE TABLE MSysLinkedTables (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, Connect VARCHAR(255), SourceTableName VARCHAR(64));
INSERT INTO MSysLinkedTables VALUES ('tblFields', {LOGDB_CONNECT}, 'tblFields');
INSERT INTO MSysLinkedTables VALUES ('tblLog', {LOGDB_CONNECT}, 'tblLog');
INSERT INTO MSysLinkedTables VALUES ('CustomControlMapping', {LOGDB_CONNECT}, 'CustomControlMapping');

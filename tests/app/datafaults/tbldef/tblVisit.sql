CREATE TABLE [tblVisit] (
  [ID] LONG CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [Seen] DATETIME ,
  [Kind] LONG ,
  [Note] VARCHAR (50)
)

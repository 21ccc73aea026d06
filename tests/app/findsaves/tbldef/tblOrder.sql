CREATE TABLE [tblOrder] (
  [ID] LONG CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [Qty] LONG ,
  [Status] LONG ,
  [CustName] VARCHAR (50),
  [OrderDate] DATETIME ,
  [Note] VARCHAR (100)
)

CREATE TABLE [tblLine] (
  [LineID] LONG CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [Parent_ID] LONG ,
  [Qty] LONG ,
  [Freight] CURRENCY 
)

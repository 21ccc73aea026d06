CREATE TABLE [tblOrder] (
  [ID] LONG CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [Price] CURRENCY ,
  [Qty] LONG ,
  [Status] LONG ,
  [CustName] VARCHAR (50),
  [Parent_ID] LONG ,
  [Colour] VARCHAR (20),
  [Shipped] BIT 
)

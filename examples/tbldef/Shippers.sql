CREATE TABLE [Shippers] (
  [ShipperID] LONG CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [ShipperName] VARCHAR (40)
)

CREATE TABLE [Customers] (
  [CustomerID] AUTOINCREMENT CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [CompanyName] VARCHAR (50) NOT NULL,
  [ContactName] VARCHAR (30),
  [Phone] VARCHAR (24),
  [Active] BIT ,
  [Since] DATETIME ,
  [RegionCode] BYTE ,
  [ContactBy] VARCHAR (10),
  [ShipperID] LONG ,
  [Notes] LONGTEXT 
)

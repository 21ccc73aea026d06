CREATE TABLE [Orders] (
  [OrderID] AUTOINCREMENT CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [CustomerID] LONG ,
  [OrderDate] DATETIME ,
  [ShipVia] SHORT ,
  [Shipped] BIT ,
  [Freight] CURRENCY 
)

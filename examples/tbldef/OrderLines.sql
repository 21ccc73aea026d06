CREATE TABLE [OrderLines] (
  [LineID] AUTOINCREMENT CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [OrderID] LONG ,
  [ProductID] LONG ,
  [Quantity] SHORT ,
  [UnitPrice] CURRENCY ,
  [Discount] SINGLE 
)

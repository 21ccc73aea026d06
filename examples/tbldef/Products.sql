CREATE TABLE [Products] (
  [ProductID] AUTOINCREMENT CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,
  [ProductName] VARCHAR (40),
  [UnitPrice] CURRENCY ,
  [Weight] DOUBLE ,
  [InStock] BIT ,
  [Photo] LONGBINARY 
)

CREATE TABLE [OrderArchive] (
  [OrderID] LONG ,
  [CustomerID] LONG ,
  [OrderDate] DATETIME ,
  [Freight] CURRENCY 
)

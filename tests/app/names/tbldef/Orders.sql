CREATE TABLE [Orders] (
  [ID] LONG ,
  [Total] CURRENCY
)

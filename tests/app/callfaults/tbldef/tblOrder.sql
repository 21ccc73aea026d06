CREATE TABLE [tblOrder] (
  [ID] LONG ,
  [Price] CURRENCY ,
  [Qty] LONG
)

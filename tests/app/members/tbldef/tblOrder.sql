CREATE TABLE [tblOrder] (
  [ID] LONG ,
  [Qty] LONG ,
  [Price] CURRENCY
)

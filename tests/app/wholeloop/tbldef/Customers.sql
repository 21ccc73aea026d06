CREATE TABLE [Customers] (
  [ID] LONG ,
  [CustName] TEXT (50)
)

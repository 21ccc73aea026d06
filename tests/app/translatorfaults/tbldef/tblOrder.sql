CREATE TABLE [tblOrder] (
  [ID] LONG ,
  [Qty] LONG ,
  [Status] TEXT (20),
  [CustName] TEXT (50),
  [ItemID] LONG ,
  [Select] TEXT (20)
)

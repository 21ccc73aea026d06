CREATE TABLE [tblOrder] (
  [ID] LONG ,
  [Price] CURRENCY ,
  [Qty] LONG ,
  [Status] TEXT (20),
  [CustName] TEXT (50),
  [Parent_ID] LONG ,
  [Colour] TEXT (20),
  [Pic] TEXT (255)
)

CREATE TABLE [tblLine] (
  [LineID] LONG ,
  [Parent_ID] LONG ,
  [Colour] TEXT (50)
)

CREATE TABLE [tblHead] (
  [ID] LONG ,
  [Colour] TEXT (50)
)

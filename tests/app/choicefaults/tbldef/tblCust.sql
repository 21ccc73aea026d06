CREATE TABLE [tblCust] (
  [CustID] LONG ,
  [CustName] TEXT (50),
  [RegionCode] LONG ,
  [SizeCode] LONG ,
  [KindCode] LONG
)

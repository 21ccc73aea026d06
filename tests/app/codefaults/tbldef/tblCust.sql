CREATE TABLE [tblCust] (
  [CustID] LONG ,
  [CustName] TEXT (50)
)

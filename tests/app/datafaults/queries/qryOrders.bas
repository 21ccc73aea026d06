dbMemo "SQL" ="SELECT ID, Qty FROM tblOrder;\015\012"
dbMemo "Connect" =""
dbBoolean "ReturnsRecords" ="-1"
dbInteger "ODBCTimeout" ="60"
dbBinary "GUID" = Begin
    0x00112233445566778899aabbccddeeff
End
dbBoolean "FilterOnLoad" ="0"
Begin
    Begin
        dbText "Name" ="ID"
        dbBinary "GUID" = Begin
            0x0123456789abcdef0123456789abcdef
        End
    End
    Begin
        dbText "Name" ="Qty"
    End
End

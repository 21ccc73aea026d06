#include <gtest/gtest.h>

#include "engine/HintFile.h"

using namespace engine;

TEST(HintFile, KeywordLinesMatchExactlyAndEachRecordTakesItsArguments) {
    // A record's argument lines are taken by count, whatever they hold (here a keyword); a line in
    // another case or with a blank in front is no keyword and is passed over.
    const auto records = ReadHintFile(
        "AddToReport\r\nrptA\r\nFormCode\r\nb\r\nc\r\nd\r\ne\r\n"
        "formcode\r\n CtlCounts\r\nCtlCounts\r\n1\r\n0\r\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].keyword, HintKeyword::AddToReport);
    EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"rptA", "FormCode", "b", "c", "d", "e"}));
    EXPECT_EQ(records[1].keyword, HintKeyword::CtlCounts);
    EXPECT_EQ(records[1].arguments, (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(records[1].line, 10);
    EXPECT_FALSE(findHintKeyword("formcode"));
    EXPECT_FALSE(findHintKeyword(" FormCode"));
    EXPECT_EQ(findHintKeyword("FormCode"), HintKeyword::FormCode);
    // What the writers write for each keyword of the enumeration, the reader takes for it.
    for (int k = 0; k <= static_cast<int>(HintKeyword::NewRecordExpr); ++k) {
        const auto keyword = static_cast<HintKeyword>(k);
        EXPECT_EQ(findHintKeyword(hintKeywordInfo(keyword).text), keyword) << k;
    }
}

TEST(HintFile, AddHintLinesWritesValuesAsText) {
    std::string buffer;
    AddHintLines(buffer, {"CtlCounts", 12, 0});
    EXPECT_EQ(buffer, "CtlCounts\r\n12\r\n0\r\n");
    buffer.clear();
    AddHintLines(buffer, {true, false, vb::Variant::null(), vb::Variant(), 2.5, vb::Variant::integer(-3)});
    EXPECT_EQ(buffer, "True\r\nFalse\r\n\r\n\r\n2.5\r\n-3\r\n");
    buffer.clear();
    AddHintLines(buffer, {});
    EXPECT_EQ(buffer, "");
    // Line breaks inside a value become blanks, so the record keeps its line count.
    AddHintLines(buffer, {"AddListboxEntry", "frm", "a\r\nb\rc\nd"});
    EXPECT_EQ(buffer, "AddListboxEntry\r\nfrm\r\na  b c d\r\n");
}

TEST(HintFile, EveryKeywordRoundTrips) {
    std::string buffer;
    std::vector<HintRecord> expected;
    int n = 0;
    for (const auto& k : HintKeywords()) {
        HintRecord r{k.keyword, {}, 0};
        std::vector<vb::Variant> items{vb::Variant(std::string(k.text))};
        for (int a = 0; a < k.argumentCount; ++a) {
            // Values with blanks, commas, quotes, a keyword and an empty line: all read back whole.
            std::string v;
            switch ((n + a) % 5) {
                case 0:
                    v = "Orders, \"main\" form";
                    break;
                case 1:
                    v = "";
                    break;
                case 2:
                    v = "FormCode";
                    break;
                case 3:
                    v = "True";
                    break;
                default:
                    v = std::to_string(n * 10 + a);
                    break;
            }
            items.emplace_back(v);
            r.arguments.push_back(v);
        }
        AddHintLines(buffer, std::span<const vb::Variant>(items));
        expected.push_back(r);
        ++n;
    }
    const std::string file = HintFileText(buffer);
    vb::CollectingSink sink;
    const auto records = ReadHintFile(file, &sink, "form.hnt");
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].keyword, expected[i].keyword) << i;
        EXPECT_EQ(records[i].arguments, expected[i].arguments) << i;
    }
    EXPECT_EQ(sink.size(), 0u);
}

TEST(HintFile, AddHintKeepsTheRecordInStep) {
    std::string buffer;
    AddHint(buffer, HintKeyword::FormCode, {"Orders"});  // one argument short
    AddHint(buffer, HintKeyword::FLS, {"Grid", "surplus"});
    AddHint(buffer, HintKeyword::LabelCaptionFromCode, {"lblA", "Line 1\" & vbCrLf & \"Line 2"});
    EXPECT_EQ(buffer,
              "FormCode\r\nOrders\r\n\r\n"
              "FLS\r\nGrid\r\n"
              "LabelCaptionFromCode\r\nlblA\r\nLine 1\" & vbCrLf & \"Line 2\r\n");
    const auto records = ReadHintFile(HintFileText(buffer));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].arguments, (std::vector<std::string>{"Orders", ""}));
    EXPECT_EQ(records[1].arguments, (std::vector<std::string>{"Grid"}));
    EXPECT_EQ(records[2].line, 6);
}

TEST(HintFile, ReaderPassesOverStrayLinesAndCutRecords) {
    // A form without records: one empty line, nothing to do.
    EXPECT_EQ(HintFileText(""), "\r\n");
    EXPECT_TRUE(ReadHintFile("\r\n").empty());
    EXPECT_TRUE(ReadHintFile("").empty());

    // A stray line before a record (the label writer's extra name line) is passed over; lone LF
    // and a last line without an end are read too.
    const auto records =
        ReadHintFile("lblX\r\nFLS\nMe.Caption = 1\r\nAddImageEntry\r\na\r\nb\r\nc\r\nCtlCounts\r\n3\r\n0");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].keyword, HintKeyword::FLS);
    EXPECT_EQ(records[0].arguments[0], "Me.Caption = 1");
    EXPECT_EQ(records[1].keyword, HintKeyword::AddImageEntry);
    EXPECT_EQ(records[2].arguments, (std::vector<std::string>{"3", "0"}));

    vb::CollectingSink sink;
    const auto cut =
        ReadHintFile("TooManyControls\r\nOrders\r\nAddToReport\r\nOrders\r\n10\r\n", &sink, "Orders.hnt");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].keyword, HintKeyword::TooManyControls);
    ASSERT_EQ(sink.size(), 1u);
    EXPECT_EQ(sink.items()[0].file, "Orders.hnt");
    EXPECT_EQ(sink.items()[0].line, 3);
}

namespace {

// Writes a typed record, checks its lines, reads it back and checks every field.
template <class Record>
void expectTypedRoundTrip(const Record& record, const std::vector<std::string>& lines) {
    std::string buffer;
    AddHint(buffer, record);
    std::string text(hintKeywordInfo(record.keyword).text);
    text += "\r\n";
    for (const auto& l : lines) text += l + "\r\n";
    EXPECT_EQ(buffer, text);
    EXPECT_EQ(std::tuple_size_v<decltype(record.fields())>,
              static_cast<std::size_t>(hintKeywordInfo(record.keyword).argumentCount))
        << text;
    const auto records = ReadHintFile(HintFileText(buffer));
    ASSERT_EQ(records.size(), 1u) << text;
    const Record back = hintFields<Record>(records[0]);
    EXPECT_EQ(back.keyword, record.keyword) << text;
    EXPECT_TRUE(back.fields() == record.fields()) << text;
}

}  // namespace

TEST(HintFile, TypedRecordsWriteTheirFieldsAsLinesAndReadThemBack) {
    namespace h = hint;
    expectTypedRoundTrip(h::FormImage{1, true}, {"1", "True"});
    expectTypedRoundTrip(h::FormCode{"Lines", "sfrLines"}, {"Lines", "sfrLines"});
    expectTypedRoundTrip(h::AddDataCtlEntry{"datOrders", ""}, {"datOrders", ""});
    expectTypedRoundTrip(h::AddDataMove{"Orders", "datOrders"}, {"Orders", "datOrders"});
    expectTypedRoundTrip(
        h::ListEntry{HintKeyword::AddComboboxEntry, "Orders", "\"\"A\"\";B", "cboKind", true, false},
        {"Orders", "\"\"A\"\";B", "cboKind", "True", "False"});
    expectTypedRoundTrip(h::ControlCode{HintKeyword::ListBoxCode, "Orders", "List 1", "lstList_1", ""},
                         {"Orders", "List 1", "lstList_1", ""});
    expectTypedRoundTrip(h::ComboBoxCode{"Orders", "cboShip", "cboShip", 5, "sfrLines"},
                         {"Orders", "cboShip", "cboShip", "5", "sfrLines"});
    expectTypedRoundTrip(h::OutputCode{"Lines", true}, {"Lines", "True"});
    expectTypedRoundTrip(h::AddToReport{"Orders", 13, "txtA", 0, "", ""},
                         {"Orders", "13", "txtA", "0", "", ""});
    expectTypedRoundTrip(h::CForm{"Orders", "sfrLines"}, {"Orders", "sfrLines"});
    expectTypedRoundTrip(h::DBGrid{"sfrG", "grdG", 2147483647, -15, ""},
                         {"sfrG", "grdG", "2147483647", "-15", ""});
    expectTypedRoundTrip(h::FLS{"datA.Refresh"}, {"datA.Refresh"});
    expectTypedRoundTrip(h::CtlCounts{254, 3}, {"254", "3"});
    expectTypedRoundTrip(h::TooManyControls{"Orders"}, {"Orders"});
    expectTypedRoundTrip(h::LabelCaptionFromCode{"lblA", "A\" & vbCrLf & \"B"},
                         {"lblA", "A\" & vbCrLf & \"B"});
    expectTypedRoundTrip(h::RenameCFormProgID{"cfLines", "cfLines1"}, {"cfLines", "cfLines1"});
    expectTypedRoundTrip(h::CalcExpr{"Orders", "", "datOrders", "txtSum.text", "Sum([Qty])"},
                         {"Orders", "", "datOrders", "txtSum.text", "Sum([Qty])"});
    expectTypedRoundTrip(h::SubformButton{"cmdLines", "frmLines"}, {"cmdLines", "frmLines"});
    expectTypedRoundTrip(h::SubformButtonLink{"cmdLines", "frmLines", "datLines", "datOrders",
                                              "Select * From Lines\"", "OrderID;Kind", "ID;Kind"},
                         {"cmdLines", "frmLines", "datLines", "datOrders", "Select * From Lines\"",
                          "OrderID;Kind", "ID;Kind"});
    expectTypedRoundTrip(h::NoRecordEntry{"datOrders", "datLines.refresh"},
                         {"datOrders", "datLines.refresh"});
    expectTypedRoundTrip(h::OptionGroupBinding{"Kind", "datOrders", "Kind", "1=-1;2=2"},
                         {"Kind", "datOrders", "Kind", "1=-1;2=2"});
}

TEST(HintFile, TypedFieldsConvertTheirTextAsVbDoes) {
    // Lines written by hand or by an older writer: Booleans and numbers as CBool, CInt and CLng
    // take them; a text that does not convert gives False or 0, a missing line leaves the default.
    const auto records = ReadHintFile(
        "FormImage\r\n1.6\r\n-1\r\n"
        "CtlCounts\r\n40000\r\nlots\r\n"
        "AddListboxEntry\r\nOrders\r\nqry\r\nlstA\r\n0\r\nyes\r\n");
    ASSERT_EQ(records.size(), 3u);
    const auto image = hintFields<hint::FormImage>(records[0]);
    EXPECT_EQ(image.pictureSizeMode, 2);
    EXPECT_TRUE(image.pictureTiling);
    const auto counts = hintFields<hint::CtlCounts>(records[1]);
    EXPECT_EQ(counts.controlNames, 0);  // past an Integer
    EXPECT_EQ(counts.partialControls, 0);
    const auto list = hintFields<hint::ListEntry>(records[2]);
    EXPECT_EQ(list.keyword, HintKeyword::AddListboxEntry);
    EXPECT_EQ(list.vbName, "lstA");
    EXPECT_FALSE(list.valueList);
    EXPECT_FALSE(list.keyed);
}

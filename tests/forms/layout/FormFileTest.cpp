// Whole form files from small forms built in the test, compared with golden files.
#include <gtest/gtest.h>

#include "engine/FormNames.h"
#include "forms/FormFixtures.h"
#include "forms/layout/FormFile.h"

using namespace forms::base;
using namespace forms::layout;
using namespace forms::test;

namespace {

// Keeps everything one conversion needs together with what it leaves behind: the output files and
// hints land in services, reports in diag, the returned state in state. The tests build a fresh
// one per conversion, so file lookups and counts start from nothing.
struct FormRun {
    LayoutOptions options;
    MemSource source;
    MemServices services;
    vb::CollectingSink diag;
    FormLayoutState state;

    FormRun() {
        options.OutputFolder = "C:\\Out\\";
        // Eleven is the number ConvertForm insists on; NothingHappensWithoutElevenOptions lowers
        // it to 10 and gets no output at all.
        options.OptionCount = 11;
        options.UseADO = options.RelativePaths = options.IsMDI = options.UseDTPicker = false;
    }
    // Registers the form under its own Name and converts it by that name. The source keeps a
    // pointer, so the form has to outlive the call. The file is looked up under the VB name, not
    // the Access name: "Order Details" is read back as Order_Details.frm. An empty result means no
    // such file was written.
    std::string convert(MemForm& form) {
        auto name = form.props().property("Name")->str();
        source.forms[name] = &form;
        FormConversionEnv env{options, source, services, diag};
        state = ConvertForm(name, env);
        // Looked up with find, not with [], because [] would insert an empty entry and the tests
        // that expect services.files to stay empty would then fail.
        auto it = services.files.find(options.OutputFolder + engine::FormVbNameBase(name) + ".frm");
        return it == services.files.end() ? std::string() : it->second;
    }
    // Takes the VB name of the form, such as Order_Details. The [] lookup adds an empty entry when
    // there is no hint file, so any check that no files exist has to come before this call.
    std::string hints(const std::string& ident) {
        return services.files[options.OutputFolder + ident + ".hnt"];
    }
};

TEST(FormFile, BareFormHasHeaderPropertiesAndOneEnd) {
    FormRun run;
    MemForm form("Bare");
    expectGolden("bare.frm", run.convert(form));
    // Even a form without controls gets its FormCode record and a CtlCounts record with zeros. A
    // blank line closes each record, which is why the text ends in two line breaks.
    EXPECT_EQ(run.hints("Bare"), "FormCode\r\nBare\r\n\r\nCtlCounts\r\n0\r\n0\r\n\r\n");
    EXPECT_EQ(run.services.clears, 1);
}

TEST(FormFile, FooterOnlyFormGetsOneSectionFrame) {
    FormRun run;
    MemForm form("Footer Only");
    // Section 2 is the form footer in Access, here 600 twips high. The colour 12632256 is
    // &HC0C0C0, a light grey. No header section is added, so a single section frame is expected.
    form.addSection(2, 600, 12632256);
    auto& label = form.add(100, "lblTotal");
    // Top counts from the top of the control's own section, not from the top of the form.
    label.set("Section", 2).set("Caption", "Total").set("Top", 60);
    expectGolden("footer_only.frm", run.convert(form));
    // the label and the frame array
    EXPECT_EQ(run.state.ControlCount, 2);
}

TEST(FormFile, TableBoundFormUnderDao) {
    FormRun run;
    MemForm form("Customers");
    // Quotes inside the caption make the golden file cover how they are written within a quoted
    // property.
    form.props().set("RecordSource", "Customers").set("Caption", "Customer \"list\"");
    auto& text = form.add(109, "CompanyName");
    text.set("ControlSource", "CompanyName");
    expectGolden("customers_dao.frm", run.convert(form));
    const std::string hints = run.hints("Customers");
    // The data control's name is "dat" followed by the form's VB name, and the later records refer
    // to it by that name.
    EXPECT_NE(hints.find("AddDataCtlEntry\r\ndatCustomers\r\n\r\n"), std::string::npos);
    EXPECT_NE(hints.find("AddDataMove\r\nCustomers\r\ndatCustomers\r\n"), std::string::npos);
    ASSERT_EQ(run.services.fieldRows.size(), 1u);
    // Form and table are both called Customers here, so the two halves of the pair are equal.
    EXPECT_EQ(run.services.fieldRows[0], std::make_pair(std::string("Customers"), std::string("Customers")));
}

TEST(FormFile, TableWithBlankUnderAdo) {
    FormRun run;
    run.options.UseADO = true;
    run.options.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Out\\Sample.mdb";
    MemForm form("Order Details");
    // RecordsetType 2 is a snapshot in Access.
    form.props().set("RecordSource", "Order Details").set("RecordsetType", 2).set("NavigationButtons", false);
    expectGolden("order_details_ado.frm", run.convert(form));
    // The hint file is found under Order_Details, with the blank turned into an underscore. With
    // ADO on and the navigation buttons off there is no AddDataMove record, while the DAO form in
    // the test before, which sets neither, gets one.
    EXPECT_EQ(run.hints("Order_Details").find("AddDataMove"), std::string::npos);
}

// A VB identifier must start with a letter and cannot hold a blank, so "1st Qtr" becomes a1st_Qtr
// as file name and form name. The form sets no Caption, and the one written is the untouched
// Access name.
TEST(FormFile, FormNameStartingWithDigit) {
    FormRun run;
    MemForm form("1st Qtr");
    const std::string frm = run.convert(form);
    ASSERT_FALSE(frm.empty()) << "no a1st_Qtr.frm";
    EXPECT_NE(frm.find("\r\nBegin VB.Form a1st_Qtr\r\n"), std::string::npos);
    EXPECT_NE(frm.find("Caption =\"1st Qtr\""), std::string::npos);
}

TEST(FormFile, TimerBlock) {
    FormRun run;
    MemForm form("Clock");
    form.props().set("TimerInterval", 1000);
    const std::string frm = run.convert(form);
    // The first End closes the timer and the second closes the form, so the timer has to be the
    // last block inside the form.
    EXPECT_NE(
        frm.find("\r\nBegin VB.Timer Timer1\r\nLeft = 0\r\nTop = 0\r\nInterval = 1000\r\nEnd\r\nEnd\r\n"),
        std::string::npos);
}

TEST(FormFile, FormPictureGoesToFrx) {
    FormRun run;
    MemForm form("Orders");
    // A 40-byte bitmap header followed by the pixels. A row of two 24-bit pixels takes 6 bytes and
    // is padded to 8, so two rows need 16. The header numbers are little-endian and small, which
    // is why setting their lowest byte is enough.
    vb::Bytes dib(40 + 16, 0);
    dib[0] = 40;   // header size
    dib[4] = 2;    // width 2
    dib[8] = 2;    // height 2
    dib[12] = 1;   // planes
    dib[14] = 24;  // bits per pixel
    dib[20] = 16;  // image size
    form.props().set("PictureData", dib).set("PictureSizeMode", 1);
    const std::string frm = run.convert(form);
    // The number after the colon is the entry's offset in the .frx file in hex, with at least four
    // digits. No .frx existed before, so the entry starts at 0000.
    EXPECT_NE(frm.find("\r\nPicture = \"Orders.frx\":0000\r\nAutoRedraw = -1\r\n"), std::string::npos);
    expectGolden("orders.frx", run.services.files["C:\\Out\\Orders.frx"]);
    EXPECT_NE(run.hints("Orders").find("FormImage\r\n1\r\nFalse\r\n"), std::string::npos);
}

TEST(FormFile, PictureEntryPast64KGetsMoreDigits) {
    FormRun run;
    // The existing content is 65536 bytes long, so a picture added behind it starts at offset
    // 65536, which is 10000 in hex. Four digits cannot hold that, and cutting the offset down
    // would point back to the start of the file.
    run.services.files["C:\\Out\\Big.frx"].assign(65536, '\0');
    MemForm form("Big");
    vb::Bytes dib(40 + 16, 0);
    dib[0] = 40;
    dib[4] = 2;
    dib[8] = 2;
    dib[12] = 1;
    dib[14] = 24;
    dib[20] = 16;
    form.props().set("PictureData", dib);
    const std::string frm = run.convert(form);
    EXPECT_NE(frm.find("\r\nPicture = \"Big.frx\":10000\r\n"), std::string::npos) << frm;
}

TEST(FormFile, UnknownFormIsReportedAndWritesNothing) {
    FormRun run;
    // The environment is built by hand because FormRun::convert would register the form first, and
    // this test needs a name that the source does not know.
    FormConversionEnv env{run.options, run.source, run.services, run.diag};
    EXPECT_FALSE(ConvertForm("Missing", env).FormFileWritten);
    EXPECT_TRUE(run.services.files.empty());
    EXPECT_EQ(run.diag.size(), 1u);
    // The report names the form and gives the reason, so a caller can tell the user what was left
    // out even though no file exists.
    EXPECT_EQ(run.diag.leftOut(), (std::vector<vb::LeftOut>{{"Missing", "cannot be opened"}}));
}

TEST(FormFile, NothingHappensWithoutElevenOptions) {
    FormRun run;
    // One short of the required count. The conversion has to stop before its first side effect, so
    // even the clearing that a normal run does once must not happen.
    run.options.OptionCount = 10;
    MemForm form("Bare");
    run.convert(form);
    EXPECT_TRUE(run.services.files.empty());
    EXPECT_EQ(run.services.clears, 0);
}

// 254 controls are the most a form may have before the TooManyControls record is written. The two
// counts sit on either side of that limit, so an off-by-one in the comparison shows up.
TEST(FormFile, ControlCountLimit) {
    for (int count : {254, 255}) {
        FormRun run;
        MemForm form("Many");
        for (int i = 0; i < count; ++i) form.add(100, "Label" + std::to_string(i));
        run.convert(form);
        const bool refused = run.hints("Many").find("TooManyControls\r\nMany\r\n") != std::string::npos;
        EXPECT_EQ(refused, count > 254) << count;
        // The count is reported in full even past the limit: 255 controls give 255, not 254.
        EXPECT_NE(run.hints("Many").find("CtlCounts\r\n" + std::to_string(count) + "\r\n0\r\n"),
                  std::string::npos);
    }
}

// Combines a form header (1), a page header (3) and a page footer (4) with a control in the detail
// section. The sections are told apart by Access's numbers, and a control that sets no Section,
// such as txtDetail, belongs to the detail.
TEST(FormFile, SectionsPlaceControlsAndFrames) {
    FormRun run;
    MemForm form("Sections");
    form.addSection(1, 500, 255).set("Tag", "say \"hi\"");
    form.addSection(3, 400, 0);
    form.addSection(4, 300, 0);
    auto& head = form.add(100, "lblHead");
    head.set("Section", 1).set("Caption", "Head");
    auto& detail = form.add(109, "txtDetail");
    detail.set("Top", 50);
    auto& pageHead = form.add(100, "lblPage");
    pageHead.set("Section", 3);
    auto& pageFoot = form.add(100, "lblPageFoot");
    pageFoot.set("Section", 4);
    expectGolden("sections.frm", run.convert(form));
}

// A taken name gets a further letter until it is free, and the letters add up. The second Text1
// becomes Text1A; the third finds both taken and becomes Text1AB. The last differs only in case,
// which VB ignores, so it too counts as taken and ends as text1ABC, with its own spelling kept.
TEST(FormFile, ThreeTextBoxesNamedAlike) {
    FormRun run;
    MemForm form("Names");
    form.add(109, "Text1");
    form.add(109, "Text1");
    form.add(109, "Text1");
    form.add(109, "text1");
    const std::string frm = run.convert(form);
    for (const char* name : {"Text1", "Text1A", "Text1AB", "text1ABC"}) {
        EXPECT_NE(frm.find("\r\nBegin VB.TextBox " + std::string(name) + "\r\n"), std::string::npos) << name;
    }
}

// VB refuses a control named like a form of the project, the form itself included, whatever the
// case of its letters.
TEST(FormFile, ControlsNamedLikeFormsTakeOtherNames) {
    FormRun run;
    const std::vector<std::string> forms = {"Customers", "Names"};
    const engine::FormNames names = engine::RunFormNames(forms);
    // The options hold only the address, so names has to live until convert has returned.
    run.options.FormNames = &names;
    MemForm form("Names");
    form.add(109, "customers");
    form.add(109, "NAMES");
    form.add(109, "Orders");
    const std::string frm = run.convert(form);
    // "customers" clashes with another form and "NAMES" with the form being converted, so both get
    // a letter. "Orders" is no form in this list and stays as it is.
    for (const char* name : {"customersA", "NAMESA", "Orders"}) {
        EXPECT_NE(frm.find("\r\nBegin VB.TextBox " + std::string(name) + "\r\n"), std::string::npos) << name;
    }
}

// Puts awkward input side by side in one form. The conversion has to carry on past it, leave a
// complete file and report what it could not keep.
TEST(FormFile, BadInputGivesAValidFileAndNotes) {
    FormRun run;
    MemForm form("Odd");
    form.add(100, "!!!").set("Caption", "only punctuation");
    // VB allows control names of at most 40 characters, so 300 cannot be kept.
    form.add(109, std::string(300, 'n'));
    // A property takes one line in the form file, so the carriage return and line feed cannot go
    // in as they are, and quotes would end the string early.
    form.add(100, "lblQuotes").set("Caption", "\"a\"\rb\nc\"\"");
    form.add(104, "cmdPicture")
        .set("PictureData", vb::Bytes{'G', 'I', 'F', '8', '9', 'a'})
        .set("Caption", "x");
    // 2147483600 is only 47 below the largest 32-bit integer, so adding a section offset or a
    // height to it in 32 bits would overflow.
    form.add(109, "txtFar").set("Left", -500).set("Top", 2147483600);
    const std::string frm = run.convert(form);
    expectGolden("odd.frm", frm);
    EXPECT_GE(run.diag.size(), 3u);  // the long name, the picture that is not a bitmap, the far position
    EXPECT_FALSE(frm.find("Picture =") != std::string::npos);
    // The GIF bytes are not a bitmap, so the picture is dropped as a whole: neither a Picture line
    // nor an .frx file may be left.
    EXPECT_TRUE(run.services.files.count("C:\\Out\\Odd.frx") == 0);
}

TEST(FormFile, RectanglesComeAfterAllOtherControls) {
    FormRun run;
    MemForm form("Boxes");
    // The header is 400 high, and the detail rectangle's expected Top below depends on it.
    form.addSection(1, 400, 0);
    form.add(101, "boxHeader").set("Section", 1).set("Left", 100).set("Top", 10).set("Height", 300);
    form.add(101, "boxDetail").set("Left", 100).set("Top", 20).set("Height", 300);
    form.add(100, "lblAfter");
    const std::string frm = run.convert(form);
    const auto label = frm.find("Begin VB.Label lblAfter");
    const auto box = frm.find("Begin VB.Shape boxDetail");
    ASSERT_NE(label, std::string::npos);
    ASSERT_NE(box, std::string::npos);
    // The label was added after the rectangle but has to come before it in the file.
    EXPECT_LT(label, box);
    // A detail control is moved down by the height of the header above it: 20 + 400 = 420.
    EXPECT_NE(frm.find("Begin VB.Shape boxDetail\r\nHeight = 300\r\nLeft = 100\r\nTop = 420\r\n"),
              std::string::npos);
    // the header's rectangle goes into the header frame, placed within it
    EXPECT_NE(frm.find("Begin VB.Shape boxHeader\r\nHeight = 300\r\nLeft = 100\r\nTop = 10\r\n"),
              std::string::npos);
    EXPECT_LT(frm.find("Begin VB.Frame Section"), frm.find("Begin VB.Shape boxHeader"));
}

TEST(FormFile, ListsAndCombosGetTheirRecords) {
    FormRun run;
    run.options.UseStandardVB = true;
    run.options.ListTargetKind = 5;
    run.options.ComboTargetKind = 4;
    run.options.ListBoxBound = false;
    run.options.ComboBound = false;
    MemForm form("Lists");
    form.add(110, "lstValues")
        .set("ColumnCount", 1)
        .set("RowSourceType", "Value List")
        .set("RowSource", "a;\"b\"\r\nc");
    form.add(111, "cboTwo")
        .set("ColumnCount", 2)
        .set("RowSourceType", "Table/Query")
        .set("RowSource", "Customers");
    form.add(110, "lstGreen").set("ColumnCount", 2).set("RowSourceType", "Table/Query");
    run.options.ListTargetKind = 5;
    run.convert(form);
    const std::string hints = run.hints("Lists");
    // Quotes in the row source are doubled and its line break becomes one blank, because a record
    // field has to stay on one line. The two flags after the list's name say that the rows come
    // from a value list and that the control is a standard single-column one.
    EXPECT_NE(hints.find(
                  "AddListboxEntry\r\nLists\r\na;\"\"b\"\" "
                  "c\r\nlstValues\r\nTrue\r\nTrue\r\nListBoxCode\r\nLists\r\nlstValues\r\nlstValues\r\n\r\n"),
              std::string::npos)
        << hints;
    // Both flags are False here: the rows come from a table, and with two columns the combo is not
    // a plain standard one. The 5 in its ComboBoxCode record goes with that.
    EXPECT_NE(hints.find("AddComboboxEntry\r\nLists\r\nCustomers\r\ncboTwo\r\nFalse\r\nFalse\r\nComboBoxCode"
                         "\r\nLists\r\ncboTwo\r\ncboTwo\r\n5\r\n\r\n"),
              std::string::npos)
        << hints;
}

// Every family the options name has a writer; a family number outside them (an option digit
// out of range) keeps lists and combos as standard controls, with their records.
TEST(FormFile, ListsAndCombosOfAnUnknownFamilyAreKeptWithTheirRecords) {
    for (int family : {0, 9}) {
        FormRun run;
        run.options.UseStandardVB = true;
        run.options.ListTargetKind = run.options.ComboTargetKind = family;
        MemForm form("Fam");
        form.add(110, "lstMany")
            .set("ColumnCount", 3)
            .set("RowSourceType", "Value List")
            .set("RowSource", "a;b;c");
        form.add(111, "cboMany")
            .set("ColumnCount", 3)
            .set("RowSourceType", "Table/Query")
            .set("RowSource", "Customers");
        const std::string frm = run.convert(form);
        const std::string hints = run.hints("Fam");
        EXPECT_NE(frm.find("Begin VB.ListBox lstMany"), std::string::npos) << family;
        EXPECT_NE(frm.find("Begin VB.ComboBox cboMany"), std::string::npos) << family;
        EXPECT_NE(hints.find("AddListboxEntry\r\nFam\r\na;b;"
                             "c\r\nlstMany\r\nTrue\r\nTrue\r\nListBoxCode\r\nFam\r\nlstMany"),
                  std::string::npos)
            << hints;
        // Kept as a VB.ComboBox, the combo gets kind 3 although it has three columns, so the kind
        // follows the control written and not the column count.
        EXPECT_NE(hints.find("ComboBoxCode\r\nFam\r\ncboMany\r\ncboMany\r\n3\r\n"), std::string::npos)
            << hints;
    }
}

}  // namespace

// A record source too long for a form-file line is set when the form loads, under DAO and ADO.
TEST(FormFile, LongRecordSourceIsSetInFormLoad) {
    // Adds up to about 1,780 characters. The quoted "x" at the end is there to show how quotes
    // come through.
    std::string sql = "SELECT ";
    for (int i = 0; i < 60; ++i) sql += "Customers.CustomerID AS c" + std::to_string(i) + ", ";
    sql += "Customers.* FROM Customers WHERE Name <> \"x\"";
    for (bool ado : {false, true}) {
        FormRun run;
        run.options.UseADO = ado;
        MemForm form("Wide");
        form.props().set("RecordSource", sql);
        const std::string text = run.convert(form);
        EXPECT_EQ(text.find("RecordSource ="), std::string::npos) << ado;
        std::string doubled = sql;
        // The statement is written as VB code, where a quote inside a string literal is doubled,
        // so "x" has to arrive as ""x"".
        doubled.replace(doubled.find("\"x\""), 3, "\"\"x\"\"");
        EXPECT_NE(run.hints("Wide").find("FLS\r\ndatWide.RecordSource = \"" + doubled + "\"\r\n"),
                  std::string::npos)
            << ado;
        // A short one stays a property of the data control.
        FormRun shortRun;
        shortRun.options.UseADO = ado;
        MemForm small("Narrow");
        small.props().set("RecordSource", "Customers");
        EXPECT_NE(shortRun.convert(small).find("RecordSource = "), std::string::npos) << ado;
    }
}

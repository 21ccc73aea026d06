// The export grammar: header variants, encodings, line ends, strings and their pieces, numbers,
// blobs, skipped blocks, repeated keys; and what bad input gives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/access/AccessApp.h"
#include "platform/access/ExportReader.h"

using namespace platform::access;

namespace {

struct Case {
    const char* what;
    std::string bytes;     // the whole file
    const char* property;  // of the form
    vb::Variant expected;
};

std::string form(const std::string& body, const char* eol = "\r\n") {
    std::string s = std::string("Version =20") + eol + "Begin Form" + eol + body + "End" + eol;
    return s;
}

std::string utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        if (bigEndian) {
            out.push_back('\0');
            out.push_back(c);
        } else {
            out.push_back(c);
            out.push_back('\0');
        }
    }
    return out;
}

// A form whose unnamed lists nest `depth` levels deep.
std::string deeplyNested(int depth) {
    std::string s = "Version =20\r\nBegin Form\r\n";
    for (int i = 0; i < depth; ++i) s += "Begin\r\n";
    for (int i = 0; i < depth; ++i) s += "End\r\n";
    return s + "End\r\n";
}

vb::Variant readProp(const std::string& bytes, const char* property, vb::CollectingSink& sink) {
    auto app = AccessApp::empty();
    auto st = app->addObject(obj::Form, "F", bytes, "F.txt", sink);
    if (!st) return vb::Variant(std::string("<not read: ") + st.error().description + ">");
    auto v = app->findForm("F")->prop(property);
    return v ? *v : vb::Variant(std::string("<error>"));
}

}  // namespace

TEST(Reader, PropertyValuesOfEveryShape) {
    const std::string e = "\xE9";  // é in Windows-1252
    const std::vector<Case> cases = {
        {"Access 2000 header",
         "Version =19\r\nVersionRequired =19\r\nBegin Form\r\n    Caption =\"a\"\r\nEnd\r\n", "Caption", "a"},
        {"newer header with checksum",
         "Version =21\r\nVersionRequired =20\r\nPublishOption =1\r\nChecksum =-1\r\nBegin Form\r\n    "
         "Caption =\"b\"\r\nEnd\r\n",
         "Caption", "b"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + form("    Caption =\"caf\xC3\xA9\"\r\n"), "Caption", "caf" + e},
        {"UTF-8 without BOM", form("    Caption =\"caf\xC3\xA9\"\r\n"), "Caption", "caf" + e},
        {"code page bytes", form("    Caption =\"caf\xE9\"\r\n"), "Caption", "caf" + e},
        {"UTF-16 LE with BOM", utf16(form("    Caption =\"u16\"\r\n"), false), "Caption", "u16"},
        {"UTF-16 BE with BOM", utf16(form("    Caption =\"u16be\"\r\n"), true), "Caption", "u16be"},
        {"LF line ends", form("    Caption =\"lf\"\n", "\n"), "Caption", "lf"},
        {"escaped quote and backslash", form("    Caption =\"say \\\"hi\\\" \\\\ there\"\r\n"), "Caption",
         "say \"hi\" \\ there"},
        {"octal CR LF", form("    Caption =\"one\\015\\012two\"\r\n"), "Caption", "one\r\ntwo"},
        {"three pieces, escape at a boundary",
         form("    RecordSource =\"SELECT \\\"\"\r\n        \"\\\" FROM T WHERE X=\\015\"\r\n        "
              "\"\\012;\"\r\n"),
         "RecordSource", "SELECT \"\" FROM T WHERE X=\r\n;"},
        {"NotDefault flips a True default", form("    NavigationButtons = NotDefault\r\n"),
         "NavigationButtons", false},
        {"NotDefault flips a False default", form("    PopUp = NotDefault\r\n"), "PopUp", true},
        {"negative number", form("    Width =-1500\r\n"), "Width", vb::Variant::integer(-1500)},
        {"long colour", form("    TimerInterval =70000\r\n"), "TimerInterval", vb::Variant::lng(70000)},
        {"decimal number in a Boolean", form("    Modal =1\r\n"), "Modal", true},
        {"hex blob", form("    PictureData = Begin\r\n        0x0102 ,\r\n        0xff\r\n    End\r\n"),
         "PictureData", vb::Variant(vb::Bytes{1, 2, 255})},
        {"UnknownProp skipped",
         form("    UnknownProp = {1 ,2 } Begin\r\n        0x00\r\n    End\r\n    Caption =\"after\"\r\n"),
         "Caption", "after"},
        {"blank lines and a repeated key",
         form("    Caption =\"first\"\r\n\r\n\r\n    Caption =\"second\"\r\n"), "Caption", "second"},
        {"absent DefaultView", form("    Caption =\"x\"\r\n"), "DefaultView", vb::Variant::byte(1)},
        {"absent ScrollBars", form(""), "ScrollBars", vb::Variant::byte(3)},
    };
    for (const auto& c : cases) {
        vb::CollectingSink sink;
        vb::Variant v = readProp(c.bytes, c.property, sink);
        EXPECT_EQ(v.type(), c.expected.type()) << c.what;
        EXPECT_TRUE(v == c.expected) << c.what << ": got " << (v.isString() ? v.str() : "(non-text)");
    }
}

TEST(Reader, DecimalNumbersParse) {
    vb::CollectingSink sink;
    ExportDocument d = parseExport("Begin\n    Width =0.5\n    Left =-3\nEnd\n", "x", sink);
    ASSERT_EQ(d.blocks.size(), 1u);
    EXPECT_EQ(d.blocks[0].find("Width")->value.text, "0.5");
    EXPECT_EQ(d.blocks[0].find("left")->value.text, "-3");
    EXPECT_EQ(sink.size(), 0u);
}

TEST(Reader, CharactersOutsideTheCodePageBecomeQuestionMarksWithOneDiagnostic) {
    vb::CollectingSink sink;
    std::string text =
        decodeExportBytes("\xEF\xBB\xBFx\xE2\x82\xAC\xE4\xB8\x80y", "WINDOWS-1251", "f.txt", sink);
    EXPECT_EQ(text, "x\x88?y");  // the euro sign is 0x88 in 1251; the CJK character is not there
    ASSERT_EQ(sink.size(), 1u);
    EXPECT_NE(sink.items()[0].message.find("1 character"), std::string::npos);
}

TEST(Reader, DecodingKeepsEachPlaceTheCodePageLacksAndReadsDamagedBytesInTheCodePage) {
    struct DecodeCase {
        const char* what;
        std::string bytes;
        std::string text;                                   // code-page bytes (1252)
        std::vector<std::pair<int, std::string>> lost;      // line, character
        std::vector<std::pair<int, std::string>> warnings;  // line, start of the message
    };
    const std::string bom = "\xEF\xBB\xBF";
    const std::string cesu = "\xED\xA0\xBD\xED\xB8\x80";  // U+1F600 as two 3-byte surrogate sequences
    const std::vector<DecodeCase> cases = {
        {"a character beyond U+FFFF in surrogate sequences is one character",
         bom + "a\r\nb" + cesu + "c\r\n",
         "a\r\nb?c\r\n",
         {{2, "\xF0\x9F\x98\x80"}},
         {}},
        {"the same without BOM",
         "a \xE2\x96\xB2\r\nb" + cesu + "\r\n",
         "a ?\r\nb?\r\n",
         {{1, "\xE2\x96\xB2"}, {2, "\xF0\x9F\x98\x80"}},
         {}},
        {"a lone surrogate sequence is no character: the file is code-page bytes",
         "a\xED\xA0\xBDz",
         "a\xED\xA0\xBDz",
         {},
         {}},
        {"a second BOM inside the file is dropped",
         bom + "x\r\n" + bom + "y\r\n",
         "x\r\ny\r\n",
         {},
         {{2, "a byte-order mark (U+FEFF) inside the file was dropped"}}},
        {"bytes that are not UTF-8 after a UTF-8 BOM are code-page bytes, named by line",
         bom + "ok \xC3\xA9\r\nMsgBox \"r\xE9sum\xE9\"\r\n\x81\r\n",
         "ok \xE9\r\nMsgBox \"r\xE9sum\xE9\"\r\n?\r\n",
         {},
         {{2, "bytes that are not UTF-8 in a file that starts with a UTF-8 BOM; read in code page 1252"},
          {3, "bytes that are not UTF-8"}}},
        {"UTF-16 with BOM: lines counted",
         std::string("\xFF\xFE"
                     "a\0\r\0\n\0\xB2\x25",
                     10),
         "a\r\n?",
         {{2, "\xE2\x96\xB2"}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vb::CollectingSink sink;
        LostCharacters lost;
        EXPECT_EQ(decodeExportBytes(c.bytes, "WINDOWS-1252", "f.bas", sink, &lost), c.text);
        std::vector<std::pair<int, std::string>> places;
        for (const auto& p : lost.places) places.emplace_back(p.line, p.character);
        EXPECT_EQ(places, c.lost);
        auto items = sink.items();
        ASSERT_EQ(items.size(), c.warnings.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].line, c.warnings[i].first);
            EXPECT_EQ(items[i].message.rfind(c.warnings[i].second, 0), 0u) << items[i].message;
        }
    }
}

TEST(Reader, AFileLeftOutLeavesNoCharactersForTheCodePageCheck) {
    auto app = AccessApp::empty();
    vb::CollectingSink sink;
    // Read: its two characters are kept. Rejected (no form block): its characters are forgotten.
    ASSERT_TRUE(app->addObject(obj::Module, "basA",
                               "Attribute VB_Name = \"basA\"\r\n' \xE2\x96\xB2\xE2\x96\xBC\r\n", "basA.bas",
                               sink));
    EXPECT_FALSE(app->addObject(obj::Form, "frmBad", "\xE8\xA1\xA8\xE8\xA1\xA8\r\n", "frmBad.bas", sink));
    ASSERT_EQ(app->lostText().size(), 1u);
    EXPECT_EQ(app->lostText()[0].file, "basA.bas");
    EXPECT_EQ(app->lostText()[0].places.size(), 2u);
    EXPECT_EQ(app->lostText()[0].places[1].line, 2);
}

struct BadCase {
    const char* what;
    std::string bytes;
    bool read;  // still read (with a diagnostic) or skipped
    int line;   // line the problem names
    const char* reason;
};

TEST(Reader, BadInputNamesFileAndLine) {
    const std::vector<BadCase> cases = {
        {"truncated inside a block", "Version =20\r\nBegin Form\r\n    Begin\r\n        Begin Section\r\n",
         false, 4, "file ends inside the \"Begin Section\" block of line 4"},
        {"End without Begin", "Version =20\r\nBegin Form\r\nEnd\r\nEnd\r\n", false, 4,
         "\"End\" without a matching \"Begin\""},
        {"binary file", std::string("\x00\x01\x02garbage\x00", 11), false, 1, "binary data"},
        {"empty file", "", false, 1, "empty file"},
        {"no form block", "Version =20\r\nCaption =\"x\"\r\n", false, 1, "no \"Begin Form\" block"},
        // A piece that cannot be read is left out; the form is read.
        {"broken hex data", form("    PictureData = Begin\r\n        0xzz\r\n    End\r\n"), true, 4,
         "hex data of Form (line 3) broken; property left out"},
        {"embedded macro",
         form("    Begin\r\n        Begin Section\r\n            Begin\r\n                Begin "
              "CommandButton\r\n"
              "                    OnClickEmMacro = Begin\r\n                        Version =196611\r\n"
              "                        Begin\r\n                            Action =\"Close\"\r\n"
              "                        End\r\n                    End\r\n"
              "                    Name =\"cmdClose\"\r\n                End\r\n            End\r\n"
              "        End\r\n    End\r\n"),
         true, 7, "embedded macro of cmdClose.OnClick not converted"},
        {"unknown block kind", form("    Begin\r\n        Begin Gizmo\r\n        End\r\n    End\r\n"), true,
         4, "unknown block \"Begin Gizmo\""},
        {"unknown control kind",
         form("    Begin\r\n        Begin Section\r\n            Begin\r\n                Begin Widget\r\n"
              "                End\r\n            End\r\n        End\r\n    End\r\n"),
         true, 6, "unknown control kind \"Widget\""},
        {"nesting 100,000 levels deep", deeplyNested(100000), false, 66,
         "nesting deeper than 64 levels; form left out"},
    };
    for (const auto& c : cases) {
        vb::CollectingSink sink;
        auto app = AccessApp::empty();
        auto st = app->addObject(obj::Form, "F", c.bytes, "bad.txt", sink);
        EXPECT_EQ(bool(st), c.read) << c.what;
        ASSERT_EQ(app->problems().size(), 1u) << c.what;
        const ReadProblem& p = app->problems()[0];
        EXPECT_EQ(p.file, "bad.txt") << c.what;
        EXPECT_EQ(p.line, c.line) << c.what;
        EXPECT_NE(p.reason.find(c.reason), std::string::npos) << c.what << ": " << p.reason;
        EXPECT_EQ(p.skipped, !c.read) << c.what;
        EXPECT_GE(sink.size(), 1u) << c.what;
    }
}

TEST(Reader, OpeningWhatIsNotAnApplicationFailsWith7866) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("pv-access-empty-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    vb::CollectingSink sink;
    OpenOptions o;
    o.source = dir.string();
    auto a = AccessApp::open(o, sink);
    ASSERT_FALSE(a);
    EXPECT_EQ(a.errorNumber(), vb::err::CannotOpenDatabase);
    EXPECT_NE(a.error().description.find(dir.string()), std::string::npos);
    o.source = (dir / "missing.mdb").string();
    a = AccessApp::open(o, sink);
    ASSERT_FALSE(a);
    EXPECT_EQ(a.errorNumber(), vb::err::CannotOpenDatabase);
    EXPECT_NE(a.error().description.find("missing.mdb"), std::string::npos);
    // An .mdb without an export folder beside it.
    std::ofstream(dir / "Lone.mdb") << "not a database";
    o.source = (dir / "Lone.mdb").string();
    a = AccessApp::open(o, sink);
    ASSERT_FALSE(a);
    EXPECT_NE(a.error().description.find("no export folder"), std::string::npos);
    fs::remove_all(dir);
}

TEST(Reader, ExportFolderReadsOnlyRegularFilesInsideIt) {
    // A link out of the export, a FIFO as an object file and as the references file: each is
    // left out with its reason, nothing blocks, and the other objects are read.
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("pv-access-links-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "app" / "forms");
    fs::create_directories(dir / "app" / "modules");
    std::ofstream(dir / "outside.bas") << "Attribute VB_Name = \"secret\"\r\n";
    std::ofstream(dir / "app" / "forms" / "frmOk.bas") << form("    Caption =\"ok\"\r\n");
    std::ofstream(dir / "app" / "modules" / "basOk.bas") << "Option Explicit\r\n";
    fs::create_symlink(dir / "outside.bas", dir / "app" / "modules" / "basLink.bas");
    fs::create_symlink(dir / "app" / "modules" / "basOk.bas", dir / "app" / "modules" / "basInner.bas");
    ASSERT_EQ(::mkfifo((dir / "app" / "modules" / "basFifo.bas").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "app" / "references.csv").c_str(), 0600), 0);
    vb::CollectingSink sink;
    OpenOptions o;
    o.source = (dir / "app").string();
    auto a = AccessApp::open(o, sink);
    ASSERT_TRUE(a);
    EXPECT_NE((*a)->findForm("frmOk"), nullptr);
    EXPECT_EQ((*a)->currentProject().allModules, (std::vector<std::string>{"basInner", "basOk"}));
    std::map<std::string, std::string> left;
    for (const auto& p : (*a)->problems()) left[p.name] = p.reason;
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NE(left["basLink"].find("a link that leads out of"), std::string::npos) << left["basLink"];
    EXPECT_NE(left["basFifo"].find("not a regular file"), std::string::npos) << left["basFifo"];
    bool refsNamed = false;
    for (const auto& d : sink.items())
        if (d.file.ends_with("references.csv") && d.message.find("not a regular file") != std::string::npos)
            refsNamed = true;
    EXPECT_TRUE(refsNamed);
    fs::remove_all(dir);
}

TEST(Reader, AModuleCutShortOrEmptyIsLeftOutNamingTheLine) {
    struct ModuleCase {
        const char* what;
        std::string text;
        int line;  // 0: read
        const char* why;
    };
    const ModuleCase cases[] = {
        {"complete", "Option Explicit\r\nPublic Function F() As Long\r\n    F = 1\r\nEnd Function\r\n", 0,
         ""},
        {"one-line procedures and members named like keywords",
         "Private Type T\r\n    type As Long\r\n    Sub As Long\r\nEnd Type\r\n"
         "Private Function G(): G = \"a:b\": End Function\r\n"
         "Private Declare Function H Lib \"x\" () As Long\r\nSub S() ' End Sub\r\nEnd Sub\r\n",
         0, ""},
        {"inside a procedure", "Option Explicit\r\nPublic Function F() As Long\r\n    F = 1\r\n", 2,
         "procedure of line 2"},
        {"inside #If", "#If VBA7 Then\r\nDim x\r\n", 1, "#If of line 1"},
        {"inside a Type", "Private Type T\r\n    a As _\r\n      Long\r\n", 1, "Type of line 1"},
        {"inside an Enum", "Public Enum E\r\n    One = 1\r\n", 1, "Enum of line 1"},
        {"inside a Declare, after its parameters",
         "Option Explicit\r\nPrivate Declare Function T Lib \"kernel32\" () A", 2, "Declare of line 2"},
        {"inside a Declare, in its library name", "Declare Sub S Lib \"ker", 1, "Declare of line 1"},
        {"inside a Declare's parameters", "Declare Sub S Lib \"k\" (ByVal a As Long, _\r\n  ByVal b", 1,
         "Declare of line 1"},
        {"after a line continuation", "Dim a As _\r\n", 1, "continued statement of line 1"},
        {"complete Declares",
         "Declare Sub S Lib \"k\" (ByVal a As Long)\r\nDeclare Function F Lib \"k\" Alias \"G\" () As Long",
         0, ""},
        {"empty", "\r\n  \r\n", 1, "empty file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vb::CollectingSink sink;
        auto app = AccessApp::empty();
        auto st = app->addObject(obj::Module, "basX", c.text, "basX.bas", sink);
        EXPECT_EQ(bool(st), c.line == 0);
        if (c.line == 0) {
            EXPECT_TRUE(app->problems().empty());
            continue;
        }
        ASSERT_EQ(app->problems().size(), 1u);
        EXPECT_EQ(app->problems()[0].line, c.line);
        EXPECT_NE(app->problems()[0].reason.find(c.why), std::string::npos) << app->problems()[0].reason;
        EXPECT_TRUE(app->problems()[0].skipped);
    }
}

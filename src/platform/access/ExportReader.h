// Reading Access text-export files (what SaveAsText writes) into a generic block tree.
//
//   Version =20                       header lines
//   Begin Form                        a block of a kind
//       Caption ="Orders"             properties, one per line, "Name =value"
//       RowSource ="SELECT ... "      long strings continue on the next lines, indented
//           "FROM Orders;"            4 more, one quoted piece each; pieces are joined
//       Visible = NotDefault          a Boolean flipped from its default
//       PictureData = Begin           hex bytes
//           0x2800000010000000 ,
//       End
//       UnknownProp = {...} Begin     skipped
//       End
//       Begin                         an unnamed list of child blocks
//           Begin Label ... End
//       End
//   End
//   CodeBehindForm                    the class module text, to the end of the file
//
// The reader never throws and never stops early without saying why: every line it cannot place
// is reported to the sink with its file and line, and the tree holds what could be read.
// Decoding (UTF-16 with BOM, UTF-8 with or without BOM, else the code page) happens first, in
// decodeExportBytes(); the tree holds code-page bytes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vb/Diagnostics.h"
#include "vb/Variant.h"

namespace platform::access {

struct ExportValue {
    enum class Kind {
        Text,        // a quoted string; `text` holds the joined pieces still escaped
        Number,      // an unquoted value ("-19860", "0.5", "{GUID}", "#1/1/2000#"); `text` as written
        NotDefault,  // "= NotDefault"
        Blob,        // "= Begin" hex lines; `text` holds the bytes
    };
    Kind kind = Kind::Number;
    std::string text;

    // Text with the escapes undone (\" \\ \ooo); the raw text for the other kinds.
    std::string decoded() const;
    // The bytes of a Blob (empty for the other kinds).
    vb::Bytes blob() const;
};

// The names of documents' properties, each kept once: a form repeats the same few dozen keys on
// every control, and the forms of one application the same few hundred. Shared by the documents
// whose keys point into it (and by their copies), so that the keys stay valid.
struct ExportKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
using ExportKeyNames = std::unordered_set<std::string, ExportKeyHash, std::equal_to<>>;

struct ExportProperty {
    std::string_view key;  // in the document's key names
    ExportValue value;
    int line = 0;  // 1-based line of the key
};

struct ExportBlock {
    std::string kind;                   // "Form", "Label", "Section", ... ; "" for an unnamed list
    int line = 0;                       // line of its "Begin"
    int endLine = 0;                    // line of its "End" (0 when missing)
    std::vector<ExportProperty> props;  // in file order; repeated keys are all kept
    std::vector<ExportBlock> children;

    // The last property of that key (without regard to case), or nullptr.
    const ExportProperty* find(std::string_view key) const;
};

struct ExportDocument {
    std::string file;                                // label used in diagnostics (host path)
    std::shared_ptr<const ExportKeyNames> keyNames;  // what the properties' keys point into
    std::vector<ExportProperty> header;              // lines before the first block (Version, Checksum, ...)
    std::vector<ExportBlock> blocks;                 // top-level blocks in file order
    bool hasCode = false;                            // a CodeBehindForm line was found
    int codeLine = 0;                                // line of the first code line
    std::vector<std::string> codeLines;              // the module text after CodeBehindForm, one per line
    bool complete = true;                            // false when the structure was broken (reported)
    int faultLine = 0;                               // line of the first structural fault
    std::string fault;                               // its description
    // Pieces left out while the rest was read (broken hex data, embedded macros): line, text.
    std::vector<std::pair<int, std::string>> leftOut;

    const ExportProperty* headerValue(std::string_view key) const;
};

// The text of a file as code-page bytes: a UTF-16 (LE/BE) or UTF-8 BOM decides the encoding;
// without BOM, text that is valid UTF-8 with at least one non-ASCII character is read as UTF-8,
// anything else is taken as code-page bytes already. A character beyond U+FFFF that an export
// wrote as two 3-byte surrogate sequences is one character; U+FEFF inside the text is dropped.
// Bytes that are not UTF-8 in a file that starts with a UTF-8 BOM are read in the code page, with
// a warning naming each line. A character the code page cannot hold becomes "?": without `lost`
// one diagnostic per file says so; with `lost` each place is kept there for the caller to report.
// `codePage` is an iconv name ("WINDOWS-1252").
struct LostCharacters {
    struct Place {
        int line = 0;           // 1-based line of the file
        std::string character;  // UTF-8
    };
    std::vector<Place> places;
    // Every character outside ASCII of the text (UTF-8) with how often it occurs, held or not:
    // what another code page would keep is weighed against these.
    std::map<std::string, std::size_t> characters;
};
std::string decodeExportBytes(std::string_view raw, const std::string& codePage, const std::string& file,
                              vb::DiagnosticSink& sink, LostCharacters* lost = nullptr);

// The deepest nesting of Begin ... End blocks read; Access writes a dozen levels at most. A
// deeper block makes the document incomplete ("nesting deeper than 64 levels; form left out")
// and is passed over unread, so neither reading nor the tree's depth is unbounded.
inline constexpr std::size_t kMaxExportNesting = 64;

// Parses one export file's text (code-page bytes). `objectWord` ("form", "macro") names what a
// structural fault leaves out. The keys are added to `keyNames` (a new set when null), which
// the documents of one application share.
ExportDocument parseExport(std::string_view text, const std::string& file, vb::DiagnosticSink& sink,
                           std::string_view objectWord = "object",
                           std::shared_ptr<ExportKeyNames> keyNames = nullptr);

// Undoes the export's string escapes: \" \\ and \ooo octal codes; anything else is kept.
std::string unescapeExportString(std::string_view escaped);

// "WINDOWS-1251" for 1251; an iconv name is passed through.
std::string codePageIconvName(std::string_view codePage);

}  // namespace platform::access

#include "engine/HintFile.h"

#include <array>
#include <cstdint>

#include "vb/Conversions.h"
#include "vb/Text.h"

namespace engine {

namespace {

// In the order in which the reader compares them.
constexpr std::array<HintKeywordInfo, 31> kKeywords{{
    {HintKeyword::AddDataCtlEntry, "AddDataCtlEntry", 2},
    {HintKeyword::AddListboxEntry, "AddListboxEntry", 5},
    {HintKeyword::ListBoxCode, "ListBoxCode", 4},
    {HintKeyword::AddComboboxEntry, "AddComboboxEntry", 5},
    {HintKeyword::ComboBoxCode, "ComboBoxCode", 5},
    {HintKeyword::OutputCode, "OutputCode", 2},
    {HintKeyword::AddToReport, "AddToReport", 6},
    {HintKeyword::FormCode, "FormCode", 2},
    {HintKeyword::ImageCode, "ImageCode", 4},
    {HintKeyword::AddImageEntry, "AddImageEntry", 3},
    {HintKeyword::ButtonCode, "ButtonCode", 4},
    {HintKeyword::CheckBoxCode, "CheckBoxCode", 4},
    {HintKeyword::OptionGroupCode, "OptionGroupCode", 4},
    {HintKeyword::TextBoxCode, "TextBoxCode", 4},
    {HintKeyword::AddDataMove, "AddDataMove", 2},
    {HintKeyword::CForm, "CForm", 2},
    {HintKeyword::BoundObjectFrameCode, "BoundObjectFrameCode", 4},
    {HintKeyword::DBGrid, "DBGrid", 5},
    {HintKeyword::FLS, "FLS", 1},
    {HintKeyword::CtlCounts, "CtlCounts", 2},
    {HintKeyword::TooManyControls, "TooManyControls", 1},
    {HintKeyword::FormImage, "FormImage", 2},
    {HintKeyword::LabelCaptionFromCode, "LabelCaptionFromCode", 2},
    {HintKeyword::RenameCFormProgID, "RenameCFormProgID", 2},
    {HintKeyword::CalcExpr, "CalcExpr", 5},
    {HintKeyword::SubformButton, "SubformButton", 2},
    {HintKeyword::SubformButtonLink, "SubformButtonLink", 7},
    {HintKeyword::NoRecordEntry, "NoRecordEntry", 2},
    {HintKeyword::OptionGroupBinding, "OptionGroupBinding", 4},
    {HintKeyword::NewRecordDefault, "NewRecordDefault", 2},
    {HintKeyword::NewRecordExpr, "NewRecordExpr", 5},
}};

constexpr std::string_view kLineEnd = "\r\n";

void appendValue(std::string& buffer, const vb::Variant& v) {
    buffer += hintValueText(v);
    buffer += kLineEnd;
}

}  // namespace

std::span<const HintKeywordInfo> HintKeywords() {
    return kKeywords;
}

const HintKeywordInfo& hintKeywordInfo(HintKeyword keyword) {
    for (const auto& k : kKeywords)
        if (k.keyword == keyword) return k;
    return kKeywords[0];  // unreachable: every keyword is in the table
}

std::optional<HintKeyword> findHintKeyword(std::string_view line) {
    for (const auto& k : kKeywords)
        if (k.text == line) return k.keyword;
    return std::nullopt;
}

std::string hintValueText(const vb::Variant& value) {
    std::string t = vb::textOf(value);
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    return t;
}

void AddHintLines(std::string& HintBuffer, std::initializer_list<vb::Variant> Items) {
    for (const auto& v : Items) appendValue(HintBuffer, v);
}

void AddHintLines(std::string& HintBuffer, std::span<const vb::Variant> Items) {
    for (const auto& v : Items) appendValue(HintBuffer, v);
}

void AddHint(std::string& HintBuffer, HintKeyword keyword, std::initializer_list<vb::Variant> arguments) {
    const HintKeywordInfo& info = hintKeywordInfo(keyword);
    HintBuffer += info.text;
    HintBuffer += kLineEnd;
    int written = 0;
    for (const auto& v : arguments) {
        if (written == info.argumentCount) break;
        appendValue(HintBuffer, v);
        ++written;
    }
    for (; written < info.argumentCount; ++written) HintBuffer += kLineEnd;
}

vb::Variant hintFieldValue(const std::string& field) {
    return vb::Variant(field);
}
vb::Variant hintFieldValue(bool field) {
    return vb::Variant(field);
}
vb::Variant hintFieldValue(int field) {
    return vb::Variant(field);
}
vb::Variant hintFieldValue(long field) {
    return vb::Variant(vb::numberText(static_cast<std::int64_t>(field)));
}

void readHintField(std::string& field, const std::string& line) {
    field = line;
}
void readHintField(bool& field, const std::string& line) {
    auto b = vb::CBool(vb::Variant(line));
    field = b && *b;
}
void readHintField(int& field, const std::string& line) {
    auto v = vb::CInt(vb::Variant(line));
    field = v ? *v : 0;
}
void readHintField(long& field, const std::string& line) {
    auto v = vb::CLng(vb::Variant(line));
    field = v ? *v : 0;
}

std::string HintFileText(std::string_view HintBuffer) {
    std::string out(HintBuffer);
    out += kLineEnd;
    return out;
}

std::vector<HintRecord> ReadHintFile(std::string_view text, vb::DiagnosticSink* sink,
                                     std::string_view fileName) {
    const std::vector<std::string_view> lines = vb::SplitLines(text);

    std::vector<HintRecord> records;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        auto kw = findHintKeyword(lines[n]);
        if (!kw) continue;
        const HintKeywordInfo& info = hintKeywordInfo(*kw);
        const std::size_t count = static_cast<std::size_t>(info.argumentCount);
        if (n + count >= lines.size()) {
            if (sink)
                sink->warning(std::string(fileName), static_cast<int>(n + 1),
                              "hint record \"" + std::string(info.text) +
                                  "\" is cut short by the end of the file; "
                                  "it is left out");
            break;
        }
        HintRecord r{*kw, {}, static_cast<int>(n + 1)};
        r.arguments.reserve(count);
        for (std::size_t a = 1; a <= count; ++a) r.arguments.emplace_back(lines[n + a]);
        records.push_back(std::move(r));
        n += count;
    }
    return records;
}

}  // namespace engine

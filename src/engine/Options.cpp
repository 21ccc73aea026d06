/*
 * Packs the run's options into a string of digits and unpacks such a string into
 * ConversionOptions. The string has no separators or names, so the order of the appends in
 * BuildOptionDigits and the positions read in ParseOptionDigits must stay in step. Options that
 * are already set go through OptionDigitSources first, so both builders share one order.
 * SheridanFamiliesForAdo works on the option fields themselves, not on the digits.
 */
#include "engine/Options.h"

#include <cstdlib>

namespace engine {

namespace {

void appendDigit(std::string& out, long value) {
    // Each source must stay below 10 in absolute value: 12 would add two characters, shift every
    // later position and make the string 12 long.
    out += std::to_string(std::labs(value));
}

// The digit at 1-based position pos, or -1 when the position is missing or not a digit.
int digitAt(std::string_view digits, std::size_t pos) {
    // pos must be at least 1, since pos - 1 wraps around for 0.
    if (pos > digits.size()) return -1;
    const char c = digits[pos - 1];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

void parseBool(std::string_view digits, std::size_t pos, bool& target) {
    const int d = digitAt(digits, pos);
    if (d >= 0) target = d != 0;
}

void parseInt(std::string_view digits, std::size_t pos, int& target) {
    const int d = digitAt(digits, pos);
    if (d >= 0) target = d;
}

}  // namespace

std::string BuildOptionDigits(const OptionDigitSources& s) {
    std::string out;
    appendDigit(out, s.IsVB5);
    appendDigit(out, s.ListTargetKind);
    appendDigit(out, s.ListBoxBound);
    appendDigit(out, s.ComboTargetKind);
    appendDigit(out, s.ComboBound);
    appendDigit(out, s.chkStandardVB);
    appendDigit(out, s.chkMDI);
    appendDigit(out, s.chkRelativePaths);
    appendDigit(out, s.chkSSOption);
    appendDigit(out, s.UseADO);
    appendDigit(out, s.chkDTPicker);
    return out;
}

// The default options give "05041111011".
std::string BuildOptionDigits(const ConversionOptions& o) {
    OptionDigitSources s;
    s.IsVB5 = o.IsVB5;
    s.ListTargetKind = o.ListTargetKind;
    s.ListBoxBound = o.ListBoxBound;
    s.ComboTargetKind = o.ComboTargetKind;
    s.ComboBound = o.ComboBound;
    s.chkStandardVB = o.UseStandardVB;
    s.chkMDI = o.IsMDI;
    s.chkRelativePaths = o.RelativePaths;
    s.chkSSOption = o.SSOption;
    s.UseADO = o.UseADO;
    s.chkDTPicker = o.UseDTPicker;
    return BuildOptionDigits(s);
}

// Edits o in place; a second call returns an empty list, because a family already moved to 3 no
// longer matches.
std::vector<std::string> SheridanFamiliesForAdo(ConversionOptions& o) {
    std::vector<std::string> changed;
    if (!o.UseADO) return changed;
    if (o.ListTargetKind == list_kind::Sheridan2) {
        o.ListTargetKind = list_kind::Sheridan3;
        changed.emplace_back("list");
    }
    if (o.ComboTargetKind == combo_kind::Sheridan2) {
        o.ComboTargetKind = combo_kind::Sheridan3;
        changed.emplace_back("combo");
    }
    return changed;
}

ConversionOptions ParseOptionDigits(std::string_view OptionDigits, std::string OutputPath,
                                    const ConversionOptions& previous) {
    ConversionOptions o = previous;
    o.OutputFolder = std::move(OutputPath);
    parseBool(OptionDigits, 1, o.IsVB5);
    parseInt(OptionDigits, 2, o.ListTargetKind);
    parseBool(OptionDigits, 3, o.ListBoxBound);
    parseInt(OptionDigits, 4, o.ComboTargetKind);
    parseBool(OptionDigits, 5, o.ComboBound);
    parseBool(OptionDigits, 6, o.UseStandardVB);
    parseBool(OptionDigits, 7, o.IsMDI);
    parseBool(OptionDigits, 8, o.RelativePaths);
    parseBool(OptionDigits, 9, o.SSOption);
    parseBool(OptionDigits, 10, o.UseADO);
    // Set before position 11 is read, so the value in previous is dropped: a ten-digit string, or
    // an 11th character that is not a digit, leaves it true.
    o.UseDTPicker = true;
    parseBool(OptionDigits, 11, o.UseDTPicker);
    // Counts characters, whether or not they were digits.
    o.OptionCount = static_cast<int>(OptionDigits.size());
    return o;
}

}  // namespace engine

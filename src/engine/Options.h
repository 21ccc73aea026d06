// The conversion options of a run and the option digits that carry them into the shared state.
//
// The option digits are an 11-character string, one decimal digit per option in the order of
// ConversionOptions: the decimal text of each value's absolute value (True gives "1", a grey check
// box "2", a list kind its number). Parsing them sets the options, the UseDTPicker default and
// OptionCount; the form, picture, report, macro and continuous-form converters act only when
// OptionCount is 11 (convertersActive()).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Target families of Access list boxes (ListTargetKind) and combo boxes (ComboTargetKind).
namespace list_kind {
inline constexpr int GreenTree = 1;  // GreenTree DataList 1.0
inline constexpr int Sheridan2 = 2;  // Sheridan Data Widgets 2.0
inline constexpr int Sheridan3 = 3;  // Sheridan Data Widgets 3.0
inline constexpr int Listora = 4;    // the maker's list control "Tessaloft Listora"
inline constexpr int ListView = 5;   // Microsoft ListView
}  // namespace list_kind
namespace combo_kind {
inline constexpr int GreenTree = 1;
inline constexpr int Sheridan2 = 2;
inline constexpr int Sheridan3 = 3;
inline constexpr int Forms20 = 4;  // Microsoft Forms 2.0
}  // namespace combo_kind

inline constexpr int OptionDigitCount = 11;

// The eleven options of a run, in option-digit order, with OptionCount and OutputFolder. The
// defaults are the main dialog's design values on a first start.
struct ConversionOptions {
    bool IsVB5 = false;
    int ListTargetKind = list_kind::ListView;
    bool ListBoxBound = false;
    int ComboTargetKind = combo_kind::Forms20;
    bool ComboBound = true;
    bool UseStandardVB = true;
    bool IsMDI = true;
    bool RelativePaths = true;
    bool SSOption = false;
    bool UseADO = true;
    bool UseDTPicker = true;

    int OptionCount = 0;       // length of the option digits parsed; 11 for every normal run
    std::string OutputFolder;  // ends in "\"

    bool convertersActive() const;
};

// Whether the form, picture, report, macro and continuous-form converters act: only after a full
// set of option digits was parsed.
inline bool convertersActive(int optionCount) {
    return optionCount == OptionDigitCount;
}
inline bool ConversionOptions::convertersActive() const {
    return engine::convertersActive(OptionCount);
}

// Sheridan Data Widgets 2.0 has no OLE DB grid or combo: with UseADO set, its list and combo
// families (2) become Data Widgets 3.0 (3). Returns the families changed: "list", "combo", both
// or none.
std::vector<std::string> SheridanFamiliesForAdo(ConversionOptions& options);

// Where the run takes each digit from: the option fields for digits 1-5 and 10, the main
// dialog's check-box values (0 clear, 1 checked, 2 grey) for digits 6-9 and 11.
struct OptionDigitSources {
    bool IsVB5 = false;
    int ListTargetKind = list_kind::ListView;
    bool ListBoxBound = false;
    int ComboTargetKind = combo_kind::Forms20;
    bool ComboBound = true;
    int chkStandardVB = 1;
    int chkMDI = 1;
    int chkRelativePaths = 1;
    int chkSSOption = 0;
    bool UseADO = true;
    int chkDTPicker = 1;
};

// Builds the option digits: position 1 first, then 2 to 11, each the decimal text of the absolute
// value of its source.
std::string BuildOptionDigits(const OptionDigitSources& sources);
// The digits of options already set (check boxes taken as 0/1 from the Boolean fields).
std::string BuildOptionDigits(const ConversionOptions& options);

// Parses option digits as the shared-state initialiser does: OutputFolder = OutputPath; positions
// 1 to 10 set the options (a Boolean position is False for "0" and True for any other digit, an
// integer position is the digit's value); UseDTPicker is True unless an 11th character exists,
// which then sets it; OptionCount = the length of OptionDigits. A position that is missing or
// not a digit leaves that option as it was in `previous`.
ConversionOptions ParseOptionDigits(std::string_view OptionDigits, std::string OutputPath,
                                    const ConversionOptions& previous = ConversionOptions{});

}  // namespace engine

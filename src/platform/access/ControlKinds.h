// Access control kinds (ControlType), object types of DoCmd and the Access error numbers the
// object model returns.
#pragma once

#include <string_view>

namespace platform::access {

// ControlType values as Access reports them.
namespace ctl {
inline constexpr int Label = 100;
inline constexpr int Rectangle = 101;
inline constexpr int Line = 102;
inline constexpr int Image = 103;
inline constexpr int CommandButton = 104;
inline constexpr int OptionButton = 105;
inline constexpr int CheckBox = 106;
inline constexpr int OptionGroup = 107;
inline constexpr int BoundObjectFrame = 108;
inline constexpr int TextBox = 109;
inline constexpr int ListBox = 110;
inline constexpr int ComboBox = 111;
inline constexpr int Subform = 112;      // also subreports
inline constexpr int ObjectFrame = 114;  // unbound object frame (also charts)
inline constexpr int PageBreak = 118;
inline constexpr int CustomControl = 119;
inline constexpr int ToggleButton = 122;
inline constexpr int TabCtl = 123;
inline constexpr int Page = 124;
// Kinds of later Access versions; they stay in Controls with their own number.
inline constexpr int Attachment = 126;
inline constexpr int EmptyCell = 127;
inline constexpr int WebBrowser = 128;
inline constexpr int NavigationControl = 129;
inline constexpr int NavigationButton = 130;
inline constexpr int Chart = 133;
}  // namespace ctl

// The ControlType of a block kind name of the export ("TextBox" -> 109), 0 when unknown.
int controlTypeOfKind(std::string_view kindName);
// The export's block kind name of a ControlType ("TextBox"), "" when unknown.
std::string_view kindNameOfControlType(int controlType);
// True for the kinds Access 2000 has (100..124); later kinds get a diagnostic when read.
bool isAccess2000ControlType(int controlType);

// AcObjectType (DoCmd.Close, DoCmd.SelectObject, ...).
namespace obj {
inline constexpr int Table = 0;
inline constexpr int Query = 1;
inline constexpr int Form = 2;
inline constexpr int Report = 3;
inline constexpr int Macro = 4;
inline constexpr int Module = 5;
inline constexpr int Default = -1;  // the active object
}  // namespace obj

// Views and window modes of DoCmd.OpenForm / OpenReport.
namespace view {
inline constexpr int Normal = 0;
inline constexpr int Design = 1;
inline constexpr int Preview = 2;
}  // namespace view
namespace window {
inline constexpr int Normal = 0;
inline constexpr int Hidden = 1;
inline constexpr int Icon = 2;
inline constexpr int Dialog = 3;
}  // namespace window
namespace save {
inline constexpr int Prompt = 0;
inline constexpr int Yes = 1;
inline constexpr int No = 2;
}  // namespace save

// Access error numbers returned by the object model (vb/Result.h has 2455, 2465, 7866).
namespace accerr {
inline constexpr int FormNotFound = 2450;           // can't find the form (not open)
inline constexpr int ReportNotFound = 2451;         // can't find the report (not open)
inline constexpr int InvalidSection = 2462;         // the section number is invalid
inline constexpr int InvalidGroupLevel = 2464;      // the group-level number is invalid
inline constexpr int ObjectClosedOrMissing = 2467;  // refers to an object that is closed or doesn't exist
inline constexpr int NoSuchForm = 2102;             // OpenForm: no form of that name
inline constexpr int NoSuchReport = 2103;           // OpenReport: no report of that name
inline constexpr int NoSuchModule = 2516;           // OpenModule: no module of that name
inline constexpr int NoSuchObject = 2489;           // the object isn't open / doesn't exist
}  // namespace accerr

}  // namespace platform::access

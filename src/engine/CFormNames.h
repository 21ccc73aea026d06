// The names a continuous subform's user control is known by, shared by the host form's data
// repeater and the user-control writer so that the two always agree.
//
//   engine::CFormProjectName("Orders 2024");   // "Orders_2024_CF"
//   engine::CFormBaseName("Order Lines");      // "cfOrder_Lines": .ctl, .ctx, default class
//
// The bound fields a user control exposes as properties (bound text boxes and check boxes of the
// detail section, check boxes of an option group excepted) are named by CFormPropertyNames, given
// their ControlSource texts in the order of the form's Controls collection.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The main project's Name, an identifier: MakeIdentifier(DbBaseName) ("Sales 2024" gives
// "Sales_2024"), with an "a" in front when it does not start with a letter, at most 30 characters.
// The project's file keeps the database's name.
std::string ProjectName(std::string_view dbBaseName);

// The user-control project of a database: MakeIdentifier(DbBaseName) & "_CF". A base that does
// not start with a letter gets an "a" in front; a long base is cut so that the project name keeps
// 30 characters, leaving room in the 39 characters of a ProgID for the class name.
std::string CFormProjectName(std::string_view dbBaseName);

// "cf" & MakeIdentifier(the subform's form name): the base name of the .ctl and .ctx files, the
// Picture lines, the project component and the class name before it is made unique.
std::string CFormBaseName(std::string_view formName);

// True when a control of a continuous subform carries a property of its user control: a text box
// (109) or a check box (106) of the detail section, not inside an option group, whose
// ControlSource is not empty and does not start with "=".
bool CFormCarriesProperty(int controlType, int section, bool inOptionGroup, std::string_view controlSource);

// The property names of the bound fields, one per ControlSource in the order given:
// MakeIdentifier of the field, "a" in front when it does not start with a letter, and a letter
// appended (A, B, ...) while it is a reserved word, a member of every user control's extender
// (Name, Left, Visible, ...), or the name of an earlier property (compared without regard to
// case).
std::vector<std::string> CFormPropertyNames(const std::vector<std::string>& controlSources);

// True for the names a user control may not give a property of its own (reserved words and the
// extender's members), compared without regard to case.
bool IsCFormReservedName(std::string_view name);

}  // namespace engine

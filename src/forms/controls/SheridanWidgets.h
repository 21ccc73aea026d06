// What the Sheridan Data Widgets grid list and combo share: the class and library of a family,
// the opening with the hidden data control that fills a bound one, and the column groups.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/controls/ControlFrame.h"

namespace forms::controls {

// The Begin-line class and the "_Version" line of a grid or combo. The class follows UseADO
// (the OLE DB class under ADO); the library registered follows the family: Data Widgets 2.0 for
// family 2, the 3.0 OLE DB or DAO library for family 3, none for any other.
struct SheridanClass {
    std::string Begin;    // "Begin SSDataWidgets_B.SSDBGrid " ...
    std::string Version;  // "_Version = 131078" ...
};
SheridanClass RegisterSheridanClass(LayoutContext& ctx, ControlOutput& out, int family, bool combo);

// The start of a grid's or combo's block: the Begin line, and for a bound one ("bound" option set
// and a table or query row source) its own data control's name and the Bindings line to it.
struct SheridanOpening {
    std::string Block;
    std::string Version;        // the "_Version" line of the class
    bool TableOrQuery = false;  // RowSourceType "Table/Query"
    bool Bound = false;
    std::string RowSource;
    std::string DataName;  // "" when not bound
    int Columns = 0;       // ColumnCount, within 0 to 255
    // The row source's field name of each column (table or query row sources only).
    std::vector<std::string> FieldNames;
    // Caption and name of column `index` (from 0): its field name over a table or query, else
    // "col" + its number from 1.
    std::string columnName(int index) const;
};
SheridanOpening OpenSheridanBlock(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                                  const std::string& formName, bool combo);

// "End", the own data control of a bound one, and the block handed over as the writer's, counted.
void FinishSheridanBlock(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                         SheridanOpening& open);

// One column group: "Visible = 0" for a zero width, the width, caption and name `name`, the data
// field, the text type and its length.
void AddSheridanColumn(std::string& block, int index, double twips, const std::string& name,
                       const std::string& dataField);

}  // namespace forms::controls

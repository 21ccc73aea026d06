// What an ADO recordset can do with the criterion of a DAO find (FindFirst, FindLast, FindNext,
// FindPrevious). ADO's Find takes one field, one comparison and one value; its Filter takes
// such conditions joined by AND and OR; neither calls a function or compares two fields. The
// criterion is read from the text it is built of: its string literals, with every other part of
// the expression a value known at run time.
//
//   "[ID] = " & Me.ID                    Single     rs.Find ...
//   "CompanyName = 'A' AND Active = True"  Combined   the clone filtered, then its row found
//   ("Nz([Qty],0) > 0")                  Unusable   "calls the function Nz"
//   s                                    Unknown    (the text is known at run time only)
#pragma once

#include <string>
#include <string_view>

namespace translate {

struct FindCriterion {
    enum class Kind { Single, Combined, Unusable, Unknown };
    Kind kind = Kind::Unknown;
    std::string why;  // for Unusable: what ADO cannot take
};

// `criterion` is the VB expression a find is given; `assigned`, when the expression is one
// variable, the expression the variable was given (else empty).
FindCriterion ReadFindCriterion(std::string_view criterion, std::string_view assigned = {});

// The expression without the parentheses around all of it: ("a" & b) is "a" & b.
std::string_view WithoutOuterParentheses(std::string_view expression);

}  // namespace translate

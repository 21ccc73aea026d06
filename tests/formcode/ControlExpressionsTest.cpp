// Calculated controls and expression defaults: the Access expression, the VB code it becomes,
// and where the replay puts the statement.
#include "ReplayFixture.h"
#include "engine/FormNames.h"
#include "formcode/ControlExpressions.h"
#include "vb/Text.h"

namespace formcode::test {
namespace {

using K = HintKeyword;

// Builds the names an expression is translated against. Without a form list the pointer stays
// null; a list that is passed in is held by address, so it must outlive the result.
ExpressionNames orderNames(const std::string& dataControl, const engine::FormNames* forms = nullptr) {
    ExpressionNames n;
    n.DataControl = dataControl;
    n.Forms = forms;
    // Answers with the control's name on the VB form, which may differ from the Access name. No
    // answer means the name is no control, and the translator then takes it for a field of the
    // data control's recordset. The comparison ignores case.
    n.ControlName = [](std::string_view name) -> std::optional<std::string> {
        if (vb::equalsNoCase(name, "txtTotal")) return std::string("txtTotal");
        if (vb::equalsNoCase(name, "About")) return std::string("AboutA");  // renamed on the form
        if (vb::equalsNoCase(name, "Unit Price")) return std::string("Unit_Price");
        return std::nullopt;
    };
    return n;
}

// Runs expressions through the translator and compares the whole VB text, blanks included. The
// form list knows "frmA" and "Order Details", so a reference to "Gone" has no form name to use and
// becomes a GetFormFromName call.
TEST(ControlExpressions, TranslatedExpressions) {
    const std::vector<std::string> formList{"", "frmA", "Order Details"};
    const engine::FormNames forms = engine::RunFormNames(formList);
    // The data control decides what a name that is no control becomes. With "datOrder",
    // "[Price]*[Qty]" reads both from datOrder.Recordset, and "[Order Date]" keeps its brackets
    // because of the blank. "[txtTotal]" is a control, so it stands alone even when there is a
    // data control. Aggregates pass the field's own name as a string, so "Unit Price" stays as it
    // is there, although elsewhere it becomes the control Unit_Price.
    struct Case {
        const char* expression;
        const char* dataControl;
        const char* code;
    } cases[] = {
        // fields of the record source, controls of the form
        {"[Price]*[Qty]", "datOrder", "datOrder.Recordset!Price*datOrder.Recordset!Qty"},
        {"=[Order Date]+1", "datOrder", "datOrder.Recordset![Order Date]+1"},
        {"[txtTotal] * 2", "datOrder", "txtTotal * 2"},
        {"[About] & [Unit Price]", "", "AboutA & Unit_Price"},
        {"Price", "datOrder", "datOrder.Recordset!Price"},
        // form references as the code translator makes them
        {"[Forms]![frmA]![x]", "", "frmA![x]"},
        {"Forms![Order Details]!Total + 1", "", "Order_Details!Total + 1"},
        {"[Forms]![Gone]![x]", "", "GetFormFromName(\"Gone\")![x]"},
        // domain functions, Nz, IIf and the application's functions are called as they stand
        {"DMax(\"[Lane]\",\"Lanes\")+2", "", "DMax(\"[Lane]\",\"Lanes\")+2"},
        {"DLookup('Name','Customers','ID=' & [CustID])", "datOrder",
         "DLookup(\"Name\",\"Customers\",\"ID=\" & datOrder.Recordset!CustID)"},
        {"Nz([Record],'-') & ' ' & [units]", "datE",
         "Nz(datE.Recordset!Record,\"-\") & \" \" & datE.Recordset!units"},
        {"IIf([Qty]>10,'many','few')", "datOrder", "IIf(datOrder.Recordset!Qty>10,\"many\",\"few\")"},
        {"TextAlpha2Code([txtTotal],\"a\")", "", "TextAlpha2Code(txtTotal,\"a\")"},
        {"'It''s \"x\"'", "", "\"It's \"\"x\"\"\""},
        // Date(), Now(), Yes and No
        {"Date()", "", "Date"},
        {"Format(Now(),\"dd/mm/yyyy\")", "", "Format(Now,\"dd/mm/yyyy\")"},
        {"Date()>#1/1/2000#", "", "Date>#1/1/2000#"},
        {"Yes", "", "True"},
        {"[Qty]>0 And Not [Shipped]=No", "datOrder",
         "datOrder.Recordset!Qty>0 And Not datOrder.Recordset!Shipped=False"},
        // Is Null tests an empty value: IsNull of the operand right before it
        {"IIf([CustName] Is Null,\"*\",\"\")", "datOrder",
         "IIf(IsNull(datOrder.Recordset!CustName),\"*\",\"\")"},
        {"[txtTotal] Is Not Null And [Qty]>0", "datOrder",
         "Not IsNull(txtTotal) And datOrder.Recordset!Qty>0"},
        {"Trim([Unit Price]) is null or Forms!frmA!x Is Null", "",
         "IsNull(Trim(Unit_Price)) or IsNull(frmA!x)"},
        {"([Qty]*2) Is Null", "datOrder", "IsNull((datOrder.Recordset!Qty*2))"},
        {"Not [Shipped] Is Null", "datOrder", "Not IsNull(datOrder.Recordset!Shipped)"},
        // form-level aggregates over the data control's records
        {"Sum([Qty])", "datOrder", "PortaAggregate(datOrder, \"Sum\", \"Qty\")"},
        {"Count(*)", "datOrder", "PortaAggregate(datOrder, \"Count\", \"*\")"},
        {"count([H_Code]) & ' heats'", "datOrder",
         "PortaAggregate(datOrder, \"Count\", \"H_Code\") & \" heats\""},
        {"Avg([Unit Price])+Max(Qty)-Min([Qty])", "datOrder",
         "PortaAggregate(datOrder, \"Avg\", \"Unit Price\")+PortaAggregate(datOrder, \"Max\", \"Qty\")-"
         "PortaAggregate(datOrder, \"Min\", \"Qty\")"},
    };
    for (const auto& c : cases) {
        // The same names serve every case; just the data control changes.
        const TranslatedExpression r =
            TranslateControlExpression(c.expression, orderNames(c.dataControl, &forms));
        EXPECT_TRUE(r.Translated) << c.expression << ": " << r.Reason;
        EXPECT_EQ(r.Code, c.code) << c.expression;
        // The flag must agree with the code in both directions: set when PortaAggregate is called,
        // and clear otherwise.
        EXPECT_EQ(r.UsesAggregate, std::string(c.code).find("PortaAggregate") != std::string::npos)
            << c.expression;
    }
    // The domain functions are listed in the order they appear in the expression, not
    // alphabetically.
    EXPECT_EQ(
        TranslateControlExpression("DSum(\"x\",\"T\")+DLookup(\"y\",\"T\")", orderNames("")).DomainFunctions,
        (std::vector<std::string>{"DSum", "DLookup"}));
}

// A failed translation gives its reason in words, compared here exactly. The first two expressions
// fail because the data control is empty: with "datOrder" the same Sum translates in the table
// above. The others fail whatever the form is bound to, as an aggregate takes a plain field or "*"
// and not a product.
TEST(ControlExpressions, UntranslatableExpressionsSayWhy) {
    struct Case {
        const char* expression;
        const char* dataControl;
        const char* reason;
    } cases[] = {
        {"Sum([Qty])", "", "Sum over the records of a form that has none"},
        {"[Price]*2", "", "Price is no control of the form, which has no records"},
        {"Sum([Price]*[Qty])", "datOrder", "Sum over an expression, not a field"},
        {"[sfrLines].[Form]![Total]", "datOrder", "a member of sfrLines ([sfrLines])"},
        {"Abs([Qty]", "datOrder", "unbalanced parentheses"},
        {"", "datOrder", "empty expression"},
        {"[a]\r\n+[b]", "datOrder", "an expression of more than one line"},
    };
    for (const auto& c : cases) {
        const TranslatedExpression r = TranslateControlExpression(c.expression, orderNames(c.dataControl));
        EXPECT_FALSE(r.Translated) << c.expression;
        EXPECT_EQ(r.Reason, c.reason) << c.expression;
    }
}

// The replay: on a bound form the statement joins the data control's record-changed handler, on
// an unbound form Form_Load; what has no translation is a 'PORTA line, logged.
class CalculatedValues : public ReplayFixture {
protected:
    // Sets up one form with a record source and one without, the two places a calculated value can
    // go.
    void SetUp() override {
        ReplayFixture::SetUp();
        // With ADO the record-changed handler is MoveComplete, with the ADODB parameter types the
        // bound test expects.
        options_.UseADO = true;
        addForm("Order", exportForm({"RecordSource =\"tblOrder\""},
                                    {{"TextBox", "Name =\"Price\"", "ControlSource =\"Price\""},
                                     {"TextBox", "Name =\"Qty\"", "ControlSource =\"Qty\""},
                                     {"TextBox", "Name =\"txtTotal\"", "ControlSource =\"=[Price]*[Qty]\""},
                                     {"TextBox", "Name =\"txtSum\"", "ControlSource =\"=Sum([Qty])\""},
                                     {"TextBox", "Name =\"Date\"", "ControlSource =\"=[Note]\""}}));
        addForm("Today", exportForm({}, {{"TextBox", "Name =\"txtToday\"", "ControlSource =\"=Date()\""}}));
    }
};

TEST_F(CalculatedValues, BoundFormStatementsGoToTheRecordHandler) {
    openForm("Order");
    // The control called Date has the name DateA on the VB form, so "[Date]" in an expression must
    // come out as DateA.
    state_.ControlRenames = {{"Date", "DateA"}};
    writeFormFile("Order", "Order", {});
    // The hint carries the form, the data control, the property to set and the expression without
    // its "=". Price and Qty are controls of this form, so the result is "Price*Qty" and not the
    // recordset's fields.
    hint(K::CalcExpr, {"Order", "", "datOrder", "txtTotal.text", "[Price]*[Qty]"});
    hint(K::CalcExpr, {"Order", "", "datOrder", "txtSum.text", "Sum([Qty])"});
    hint(K::CalcExpr, {"Order", "", "datOrder", "txtNote.text", "[Date] & [Note]"});
    // An aggregate over a product has no translation, so this one becomes a comment line and a
    // logged row.
    hint(K::CalcExpr, {"Order", "", "datOrder", "txtBad.text", "Sum([Price]*[Qty])"});
    // The empty data control sends this statement to Form_Load, even though the form is bound.
    hint(K::CalcExpr, {"Order", "", "", "Qty.Text", "DCount(\"*\",\"tblOrder\")"});
    replay("Order");
    const std::string f = formFile();
    // The handler is compared as one text, from its header to End Sub. Its statements stand in the
    // reverse order of the hints: txtBad came last and is first here. "On Error Resume Next" stays
    // above them, so a value that fails does not stop the ones after it.
    EXPECT_NE(
        f.find("Private Sub datOrder_MoveComplete(ByVal adReason As ADODB.EventReasonEnum, ByVal pError As "
               "ADODB.Error, adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset)\r\n"
               "On Error Resume Next\r\n"
               "'PORTA txtBad.text =Sum([Price]*[Qty])\r\n"
               "txtNote.text = DateA & datOrder.Recordset!Note\r\n"
               "txtSum.text = PortaAggregate(datOrder, \"Sum\", \"Qty\")\r\n"
               "txtTotal.text = Price*Qty\r\n"
               "End Sub"),
        std::string::npos)
        << f;
    // Form_Load statements are collected in the state, each with a line break before it, and are
    // not looked for in the form file.
    EXPECT_EQ(state_.FormLoadStatements, "\r\nQty.Text = DCount(\"*\",\"tblOrder\")");
    // The flags record which support functions the generated code calls: PortaAggregate from
    // txtSum, DCount from the Qty statement.
    EXPECT_TRUE(flags_[engine::kPortaAggregate]);
    EXPECT_TRUE(flags_[engine::kDCount]);
    // One row for four translated statements and one failure. The assertion also guards the index
    // used below.
    ASSERT_EQ(rows_.size(), 1u);
    EXPECT_EQ(rows_[0].ReasonID, kReasonNotTranslated);
    EXPECT_EQ(rows_[0].CodeLine, "txtBad.text =Sum([Price]*[Qty])");
}

TEST_F(CalculatedValues, UnboundFormStatementsGoToFormLoad) {
    openForm("Today");
    writeFormFile("Today", "Today", {});
    hint(K::CalcExpr, {"Today", "", "", "txtToday.text", "Date()"});
    // There are no records to sum without a data control, so the statement is kept as a comment.
    hint(K::CalcExpr, {"Today", "", "", "txtSum.text", "Sum([Qty])"});
    replay("Today");
    EXPECT_EQ(formFile().find("MoveComplete"), std::string::npos);
    // Here the statements follow the order of the hints, unlike those in the record handler.
    EXPECT_EQ(state_.FormLoadStatements, "\r\ntxtToday.text = Date\r\n'PORTA txtSum.text =Sum([Qty])");
    // The Sum was not translated, so nothing calls PortaAggregate and its flag stays clear.
    EXPECT_FALSE(flags_[engine::kPortaAggregate]);
    EXPECT_EQ(rows_.size(), 1u);
}

}  // namespace
}  // namespace formcode::test

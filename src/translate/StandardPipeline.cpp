#include "translate/StandardPipeline.h"

#include "translate/ApplicationDoCmdRules.h"
#include "translate/EventHeaderRules.h"
#include "translate/KeywordScreen.h"
#include "translate/ReportAndSubstitutionRules.h"
#include "translate/Vb6SyntaxRules.h"

namespace translate {

RulePipeline MakeStandardPipeline() {
    RulePipeline p;
    // Headers pass through the event header rule, then (reports) the report procedure rules;
    // code lines through every group in this order.
    p.stages.push_back(MakeEventHeaderStage());
    p.stages.push_back(MakeApplicationDoCmdStage());
    p.stages.push_back(MakeKeywordScreenStage());
    p.stages.push_back(MakeReportProcedureStage());
    p.stages.push_back(MakePlainSubstitutionStage());
    p.stages.push_back(MakeVb6SyntaxStage());
    return p;
}

}  // namespace translate

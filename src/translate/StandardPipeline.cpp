#include "translate/StandardPipeline.h"

#include "translate/AccessMemberRules.h"
#include "translate/ActiveFormRules.h"
#include "translate/ApplicationDoCmdRules.h"
#include "translate/CallArguments.h"
#include "translate/ClosingAdditions.h"
#include "translate/ControlRenameRules.h"
#include "translate/EventHeaderRules.h"
#include "translate/FormObjectRules.h"
#include "translate/FormReferenceRules.h"
#include "translate/FormWindowRules.h"
#include "translate/KeywordScreen.h"
#include "translate/PostProcessing.h"
#include "translate/ProjectMemberRules.h"
#include "translate/ReportAndSubstitutionRules.h"
#include "translate/ScreenMemberRules.h"
#include "translate/SubformReferenceRules.h"
#include "translate/Vb6SyntaxRules.h"

namespace translate {

RulePipeline MakeStandardPipeline() {
    RulePipeline p;
    // Headers pass through the event header rule, then (reports) the report procedure rules;
    // code lines through every group in this order.
    p.stages.push_back(MakeControlRenameStage());
    p.stages.push_back(MakeEventHeaderStage());
    // ".X" inside With Me as Me.X, the window's members, and the form's Access class name, before
    // any rule reads a Me.X reference.
    p.stages.push_back(MakeFormWindowStage());
    // Me![X Y] and Me.[X] are read as the control names they are before any rule searches them.
    p.stages.push_back(MakeMemberNameStage());
    // Forms!frm!sub.Form!x before any rule reads its Forms! or its .Form.
    p.stages.push_back(MakeSubformReferenceStage());
    p.stages.push_back(MakeAccessGlobalStage());
    // Screen.ActiveForm.Dirty and a form variable's, before the member rules read them.
    p.stages.push_back(MakeActiveFormStage());
    // Screen.PreviousControl and the Screen members VB lacks, before the member rules read them.
    p.stages.push_back(MakeScreenMemberStage());
    // CurrentProject, also as Application.CurrentProject, before the Application rules.
    p.stages.push_back(MakeCurrentProjectStage());
    p.stages.push_back(MakeApplicationDoCmdStage());
    p.stages.push_back(MakeRecordsetCloneStage());
    // Access members of the form and of its controls, before the screen comments out what has
    // no counterpart.
    p.stages.push_back(MakeAccessMemberStage());
    p.stages.push_back(MakeKeywordScreenStage());
    p.stages.push_back(MakeFormObjectStage());
    p.stages.push_back(MakeAdoFieldStage());
    p.stages.push_back(MakeReportProcedureStage());
    // Before the substitutions make Access's Repaint VB's Refresh.
    p.stages.push_back(MakeFormRecordMemberStage());
    p.stages.push_back(MakePlainSubstitutionStage());
    p.stages.push_back(MakeFormReferenceStage());
    p.stages.push_back(MakeVb6SyntaxStage());
    // Start-up calls after Form_Load and Form_Activate headers, and procedures added at the end.
    p.stages.push_back(MakeClosingAdditionsStage());
    p.filePasses.push_back(MakePostProcessingPass());
    p.filePasses.push_back(MakeOldValueStorePass());
    // After the passes that give option-button arrays' procedures their Index and add procedures:
    // every call of a procedure of the file passes what its header takes.
    p.filePasses.push_back(MakeCallArgumentsPass());
    p.filePasses.push_back(MakeLineLengthPass());
    return p;
}

}  // namespace translate

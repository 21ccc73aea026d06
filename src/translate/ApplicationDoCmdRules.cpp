#include "translate/ApplicationDoCmdRules.h"

#include "translate/LineText.h"

namespace translate {

using namespace text;

namespace {

class ApplicationDoCmdStage : public RuleStage {
public:
    std::string_view name() const override { return "Application and DoCmd"; }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        if (StartsWithNoCase(line, "Option Compare Database")) {
            line.clear();
        } else if (StartsWithNoCase(line, "Set db =")) {
            line.clear();
            ++step.state().BlankLines;
            return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeApplicationDoCmdStage() { return std::make_unique<ApplicationDoCmdStage>(); }

}  // namespace translate

// Whole translations of small intermediate files, compared with golden output and log rows.
#include <gtest/gtest.h>

#include "GoldenSupport.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

namespace fs = std::filesystem;
using testing::DumpLog;
using testing::ExpectGolden;
using testing::ReadFileBytes;

struct GoldenCase {
    const char* dir;
    const char* input;
    CodeKind kind;
    const char* output;
};

class TranslationGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(TranslationGolden, MatchesGoldenTextAndLog) {
    const GoldenCase& c = GetParam();
    const fs::path dir = fs::path(PV_TEST_DIR) / "golden" / c.dir;
    const std::string input = ReadFileBytes(dir / c.input);
    ASSERT_FALSE(input.empty());

    RecordingTranslationLog log;
    TranslationContext ctx;
    ctx.log = &log;
    ctx.FormList = {"Orders", "Order Details"};
    const RulePipeline pipeline = MakeStandardPipeline();
    const std::string base = BaseNameFromIntermediate(c.input);
    const std::string out = TranslateText(input, c.kind, base, pipeline, ctx);

    ExpectGolden(dir / "expected" / c.output, out);
    std::string flags = "support flags:";
    for (int i = 0; i < engine::kSupportFlagCount; ++i)
        if (ctx.SupportCodeFlags[i]) flags += " " + std::to_string(i);
    ExpectGolden(dir / "expected" / "log.txt", DumpLog(log) + flags + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    SmallFiles, TranslationGolden,
    ::testing::Values(GoldenCase{"form", "form_Orders.frm", CodeKind::Form, "Orders.frm"},
                      GoldenCase{"module", "MODU_Utilities.txt", CodeKind::Module, "Utilities.bas"},
                      GoldenCase{"report", "REPT_Sales.txt", CodeKind::Report, "Sales.dsr"}),
    [](const auto& info) { return std::string(info.param.dir); });

}  // namespace
}  // namespace translate

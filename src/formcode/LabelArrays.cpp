// Label control arrays: a form over Visual Basic's 254 controls gets its labels folded into
// arrays of eleven, each fold lowering the form's control count by one, after the user agreed.
//
// A label is folded only when nothing names it: no procedure of its own in the form's code and
// no mention in that code (the fold renames it to an array element). The head of an array is a
// label whose own fold succeeded. Caption code and a tabbed page's list of its controls follow
// each fold.
#include <cmath>
#include <unordered_set>

#include "engine/TextHelpers.h"
#include "formcode/CodeFile.h"
#include "formcode/FormCodeWriters.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/fs/MemFile.h"
#include "platform/lineedit/LineEdit.h"
#include "resources/Resources.h"
#include "vb/Text.h"

namespace formcode {

namespace {

constexpr int kControlLimit = 254;
constexpr int kGroupSize = 11;
constexpr int kHelpTopic = 301;

// The identifiers the form's code names, and every prefix of theirs that ends before a "_" (a
// procedure Label7_Click names Label7).
std::unordered_set<std::string> namesInCode(CodeFile& file) {
    std::unordered_set<std::string> names;
    bool code = false;
    file.forEachLine([&](std::string_view l) {
        if (!code) {
            code = vb::startsWith(vb::TrimSpace(l), "Attribute VB_Name", vb::Compare::Text);
            return;
        }
        std::size_t i = 0;
        while (i < l.size()) {
            if (!engine::isIdentifierChar(static_cast<unsigned char>(l[i]))) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < l.size() && engine::isIdentifierChar(static_cast<unsigned char>(l[j]))) ++j;
            const std::string id = vb::LCase(std::string_view(l).substr(i, j - i));
            names.insert(id);
            for (std::size_t u = id.find('_'); u != std::string::npos; u = id.find('_', u + 1))
                names.insert(id.substr(0, u));
            i = j;
        }
    });
    return names;
}

class Folder {
public:
    // designer: the form's designer part, edited in place.
    Folder(WriterContext& ctx, platform::fs::MemFile& designer) : ctx_(ctx), text_(designer) {}

    // One list of names: groups of eleven behind a head whose own fold succeeded.
    // False once the count is below the point where folding stops.
    bool pass(const std::vector<std::string>& names) {
        std::string head;
        int k = 0;
        for (const auto& n : names) {
            if (head.empty() || k >= kGroupSize) {
                head.clear();
                if (fold(n, n, "0")) {
                    head = n;
                    k = 1;
                    rename(n, n + "(0)");
                }
                continue;
            }
            if (fold(head, n, std::to_string(k))) {
                rename(n, head + "(" + std::to_string(k) + ")");
                ++k;
                if (--ctx_.state.FormCtlCount < kControlLimit - 1) return false;
            }
        }
        return true;
    }

private:
    bool fold(const std::string& array, const std::string& label, const std::string& index) {
        return platform::lineedit::AddToCtlArray(text_, array, "Begin VB.Label " + label, index) == 1;
    }

    // The label's page line and caption code now name the array element.
    void rename(const std::string& oldName, const std::string& ref) {
        const std::string tail = "=\"" + oldName + "\"";
        for (auto& line : text_.editLines()) {
            if (line.rfind("Tab(", 0) != 0 || !line.ends_with(tail)) continue;
            line = line.substr(0, line.find('=') + 2) + ref + "\"";
            break;
        }
        const std::string from = "Me." + oldName + ".Caption = ";
        std::string& code = ctx_.state.LabelCaptionCode;
        for (std::size_t at = code.find(from); at != std::string::npos; at = code.find(from, at + 1)) {
            const bool starts = at < 2 || code.compare(at - 2, 2, "\r\n") == 0;
            if (starts) code.replace(at, from.size(), "Me." + ref + ".Caption = ");
        }
    }

    WriterContext& ctx_;
    platform::fs::MemFile& text_;
};

}  // namespace

bool MakeLabelControlArrays(WriterContext& ctx, const std::string& formName) {
    auto form = ctx.env.access.forms(formName);
    if (!form) return true;
    std::unordered_set<std::string> named;
    named = namesInCode(ctx.file);
    int labels = 0;
    std::vector<std::string> defaultNamed, ownNamed;
    for (platform::access::Control* c : (*form)->controls()) {
        if (c->controlType() != platform::access::ctl::Label) continue;
        ++labels;
        const std::string name = engine::MakeIdentifier(c->name()).substr(0, 40);
        if (named.count(vb::LCase(name))) continue;  // its code or a procedure names it
        (name.rfind("Label", 0) == 0 ? defaultNamed : ownNamed).push_back(name);
    }
    const int count = ctx.state.FormCtlCount;
    const int estimate =
        static_cast<int>(std::nearbyint(labels / static_cast<double>(kGroupSize))) + (count - labels) + 1;
    namespace ui = platform::ui;
    const std::string text = std::string(resources::string(30)) + formName +
                             std::string(resources::string(31)) + std::to_string(count) +
                             std::string(resources::string(32)) + std::to_string(kControlLimit);
    ui::MessageBox box;
    box.helpButton = true;
    box.helpContext = kHelpTopic;
    if (estimate > kControlLimit) {
        box.text = text + std::string(resources::string(33));
        box.defaultAnswer = ui::MsgAnswer::Ok;
        if (ctx.env.services.Message) ctx.env.services.Message(box);
        return true;
    }
    box.text = text + std::string(resources::string(34));
    box.kind = ui::MsgKind::Question;
    box.buttons = ui::MsgButtons::YesNo;
    box.defaultAnswer = ui::MsgAnswer::Yes;  // folding loses nothing; the form stays in the project
    if (ctx.env.services.Message && ctx.env.services.Message(box) != ui::MsgAnswer::Yes) return true;
    ctx.file.editDesigner([&](platform::fs::MemFile& designer) {
        Folder folder(ctx, designer);
        if (defaultNamed.size() < 2 || folder.pass(defaultNamed)) folder.pass(ownNamed);
    });
    return ctx.state.FormCtlCount > kControlLimit;
}

}  // namespace formcode

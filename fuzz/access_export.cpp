// Fuzz target: one export file read as a form, a report, a macro and a module, then every part
// of the model read back. Any crash, hang, leak or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/access/AccessApp.h"

using namespace platform::access;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vb::NullSink sink;
    auto app = AccessApp::empty(size % 2 ? "WINDOWS-1251" : "WINDOWS-1252");
    (void)app->addObject(obj::Form, "F", bytes, "F.txt", sink);
    (void)app->addObject(obj::Report, "R", bytes, "R.txt", sink);
    (void)app->addObject(obj::Macro, "M", bytes, "M.txt", sink);
    (void)app->addObject(obj::Module, "D", bytes, "D.bas", sink);
    for (Form* f : {app->findForm("F"), app->findReport("R")}) {
        if (!f) continue;
        for (const auto& n : f->propertyNames()) (void)f->prop(n);
        for (Control* c : f->controls()) {
            for (const auto& n : c->propertyNames()) (void)c->prop(n);
            (void)c->form();
            (void)c->pages();
            (void)c->attachedLabel();
        }
        for (Section* s : f->sections())
            for (const auto& n : s->propertyNames()) (void)s->prop(n);
        for (int i = 0; i <= f->groupLevelCount(); ++i)
            if (auto g = f->groupLevel(i))
                for (const auto& n : (*g)->propertyNames()) (void)(*g)->prop(n);
        if (auto m = f->module()) (void)(*m)->lines(1, (*m)->countOfLines());
    }
    if (const Macro* m = app->findMacro("M")) (void)m->normalisedText().size();
    if (const CodeModule* m = app->findModule("D")) (void)m->countOfDeclarationLines();
    return 0;
}

// The macro converter's environment taken from a test's session, as the run binds it.
#pragma once

#include "engine/ConversionLog.h"
#include "engine/ObjectLists.h"
#include "engine/Session.h"
#include "macros/MacroModule.h"

namespace macros::testing {

inline MacroEnv EnvOf(engine::ConversionSession& s) {
    MacroEnv env(*s.AccessApp, *s.fs);
    env.sink = s.diagnostics;
    env.OptionCount = s.options.OptionCount;
    env.MacroNames = engine::MacroNames(s);
    env.CompanionDb = s.CompanionDb.get();
    env.WorkDb = s.WorkDb.get();
    if (s.run.StartupFormChanged) env.SavedStartupForm = s.run.SavedStartupForm;
    env.LogUntranslated = [&s](const std::string& line, const std::string& routine) {
        engine::AddReportOutput(s, "MacroCode", 2, line, 0, "", routine);
    };
    return env;
}

}  // namespace macros::testing

// The shared-state initialiser of a run: parses the option digits into the conversion options,
// opens the companion work database and tests its link to the log database; and the repair of
// those links when the test fails.
#pragma once

#include <string>

#include "engine/Options.h"
#include "run/Session.h"

namespace run {

// Sets session.options from the option digits (OutputFolder = OutputPath, OptionCount = the
// digits' length), opens "Portavex.mdb" of the add-in folder as CompanionDb and opens its tblFields as a
// read-only dynaset. Returns True on failure: the work database is missing, unreadable, locked or
// not a database (CompanionDb keeps its earlier value), or tblFields cannot be opened (typically a
// link to a log database that is not where it was). A diagnostic says which.
bool InitGlobals(ConversionSession& session, const std::string& Options, const std::string& OutputPath);

// Points the work database's links "tblFields", "tblLog" and "CustomControlMapping" at the
// tables of the same names through ConnectText (";DATABASE=" & the add-in folder &
// "\porta.mdb"). Each new link is made and checked before the old one is dropped, so a link
// that cannot be made leaves the old one in place. Other tables are not touched.
void RelinkCompanionTables(ConversionSession& session, const std::string& ConnectText);

}  // namespace run

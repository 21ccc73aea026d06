// Row-source look-ups for the list and combo writers: the name of a column of a row source (an
// SQL statement, a saved query or a table of the working copy), and whether a list fits the
// standard list control.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Session.h"
#include "platform/dao/Dao.h"
#include "vb/Result.h"

namespace platform::access {
class Control;
}

namespace engine {

// The temporary saved query an SQL row source is looked up through.
inline constexpr const char* kTempQueryName = "zelkoPORTA";

// The name of field Index (0-based) of the row source, or "" when the row source is neither
// readable SQL, nor a saved query, nor a table, or Index is past the last field. A row source is
// SQL when its first seven characters are "select " without regard to case. The temporary query
// is gone afterwards; one left over by an earlier failure is replaced rather than failing the
// call. A row source that cannot be read is reported to the session's diagnostics.
std::string GetSourceFieldName(ConversionSession& session, const std::string& Source, std::int16_t Index);
std::string GetSourceFieldName(platform::dao::Database& WorkDb, const std::string& Source, std::int16_t Index,
                               vb::DiagnosticSink* diagnostics = nullptr);

// True when the list or combo box has at most one column (ColumnCount 0 or 1); fails when its
// ColumnCount cannot be read as a number.
vb::Result<bool> IsKeyedList(const platform::access::Control& control);
// The same test on the value read for ColumnCount (or the error the read gave).
vb::Result<bool> IsKeyedList(const vb::Result<vb::Variant>& ColumnCount);

}  // namespace engine

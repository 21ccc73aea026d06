/*
 * Opens the work database for a run and, on request, rebuilds its linked tables. Both functions
 * share session.CompanionDb: InitGlobals stores the handle there before it tests tblFields, so
 * RelinkCompanionTables can still work on the database after that test has failed. Problems are
 * reported as warnings against the work database's path.
 */
#include "run/InitGlobals.h"

#include "platform/dao/Dao.h"
#include "run/CompanionDatabases.h"
#include "vb/Diagnostics.h"

namespace run {

namespace dao = platform::dao;

namespace {

void warn(ConversionSession& session, const std::string& file, const std::string& message) {
    if (session.diagnostics) session.diagnostics->warning(file, 0, message);
}

}  // namespace

bool InitGlobals(ConversionSession& session, const std::string& Options, const std::string& OutputPath) {
    // The options are replaced before the database is tried, so they are set even when this
    // returns true.
    session.options = ParseOptionDigits(Options, OutputPath, session.options);

    const std::string path = WorkDbPath(session.AddinFolder);
    auto db = dao::DefaultDBEngine().OpenDatabase(path);
    if (!db) {
        warn(session, path, "the work database cannot be used: " + db.error().description);
        return true;
    }
    session.CompanionDb = *db;
    // The recordset is only a probe: opening it makes the link resolve, and it is closed again
    // unread.
    auto rs = session.CompanionDb->OpenRecordset("tblFields", dao::dbOpenDynaset, dao::dbReadOnly);
    if (!rs) {
        warn(session, path,
             "the work database's table tblFields cannot be opened: " + rs.error().description);
        return true;
    }
    (*rs)->Close();
    return false;
}

void RelinkCompanionTables(ConversionSession& session, const std::string& ConnectText) {
    if (!session.CompanionDb || !session.CompanionDb->IsOpen()) {
        warn(session, WorkDbPath(session.AddinFolder),
             "the work database is not open; its links were not rebuilt");
        return;
    }
    dao::Database& db = *session.CompanionDb;
    for (const char* name : {"tblFields", "tblLog", "CustomControlMapping"}) {
        // For tblLog the temporary name is "~relink_tblLog", so old and new link can exist side by
        // side.
        const std::string temp = std::string("~relink_") + name;
        (void)db.DeleteTableDef(temp);  // left over from an interrupted relink
        dao::TableDef link;
        link.Name = temp;
        link.SourceTableName = name;
        link.Connect = ConnectText;
        // A failed append skips only this name; the loop goes on with the others.
        if (auto s = db.AppendTableDef(link); !s) {
            warn(session, WorkDbPath(session.AddinFolder),
                 std::string("the link ") + name +
                     " cannot be rebuilt and is left as it was: " + s.error().description);
            continue;
        }
        (void)db.DeleteTableDef(name);  // a missing one is no error
        // The old link had to go first, because two tables cannot share a name.
        if (auto s = db.RenameTableDef(temp, name); !s) {
            warn(session, WorkDbPath(session.AddinFolder),
                 std::string("the link ") + name + " cannot be rebuilt: " + s.error().description);
            (void)db.DeleteTableDef(temp);
        }
    }
}

}  // namespace run

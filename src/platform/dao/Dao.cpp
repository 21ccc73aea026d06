#include "platform/dao/Dao.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/dao/SqliteDatabase.h"

namespace platform::dao {

namespace {

char foldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

bool isSelectStatement(std::string_view text) {
    return text.size() >= 7 && sameName(text.substr(0, 7), "select ");
}

std::string errorText(int number, std::string_view name) {
    const std::string n(name);
    switch (number) {
        case errc::ObjectExists:
            return "Object '" + n + "' already exists.";
        case errc::UpdateWithoutAddNew:
            return "Update or CancelUpdate without AddNew or Edit.";
        case errc::NoCurrentRecord:
            return "No current record.";
        case errc::DuplicateKey:
            return "The changes you requested to the table were not successful because they would create "
                   "duplicate values in the index, primary key, or relationship.";
        case errc::FileNotFound:
            return "Could not find file '" + n + "'.";
        case errc::NotValidPath:
            return "'" + n + "' is not a valid path.";
        case errc::CannotOpenFile:
            return "Cannot open the file '" + n +
                   "'. It is already opened exclusively by another user, or you need permission to change "
                   "its data.";
        case errc::SyntaxErrorInExpression:
            return "Syntax error in query expression '" + n + "'.";
        case errc::SyntaxErrorInCriteria:
            return "Syntax error in expression '" + n + "'.";
        case errc::InputTableNotFound:
            return "Cannot find the input table or query '" + n + "'.";
        case errc::ReadOnly:
            return "Cannot update. Database or object is read-only.";
        case errc::DiskFull:
            return "Not enough space on disk.";
        case errc::DiskOrNetworkError:
            return "Disk or network error." + (n.empty() ? std::string() : " (" + n + ")");
        case errc::NoIndex:
            return "'" + n + "' isn't an index in this table.";
        case errc::SyntaxErrorInFrom:
            return "Syntax error in FROM clause.";
        case errc::FieldTooSmall:
            return "The field is too small to accept the amount of data you attempted to add.";
        case errc::DatabaseExists:
            return "Database '" + n + "' already exists.";
        case errc::CouldNotLock:
            return "Could not update; currently locked.";
        case errc::OperationNotSupported:
            return "Operation is not supported for this type of object.";
        case errc::ItemNotFound:
            return "Item not found in this collection.";
        case errc::PropertyNotFound:
            return "Property not found.";
        case errc::UnrecognizedFormat:
            return "Unrecognized database format '" + n + "'.";
        case errc::InvalidOperation:
            return "Invalid operation.";
        case errc::DataTypeConversion:
            return "Data type conversion error.";
        case errc::QueryInputMissing:
            return "Too few parameters. Expected 1.";
        default:
            return "Error " + std::to_string(number) + (n.empty() ? std::string() : " (" + n + ")");
    }
}

vb::Error daoError(int number, std::string_view name) {
    return vb::Error{number, errorText(number, name)};
}

Result<Field> findField(const std::vector<Field>& fields, std::string_view name) {
    for (const Field& f : fields)
        if (sameName(f.Name, name)) return f;
    return daoError(errc::ItemNotFound);
}

Result<Field> findField(const std::vector<Field>& fields, int index) {
    if (index < 0 || index >= static_cast<int>(fields.size())) return daoError(errc::ItemNotFound);
    return fields[static_cast<std::size_t>(index)];
}

Result<Field> QueryDef::field(std::string_view name) const {
    if (!fieldsKnown()) return FieldsError;
    return findField(Fields, name);
}

Result<Field> QueryDef::field(int index) const {
    if (!fieldsKnown()) return FieldsError;
    return findField(Fields, index);
}

DBEngine& DefaultDBEngine() {
    static DBEngine engine;
    return engine;
}

void SetDefaultPathResolver(PathResolver resolver) {
    DefaultDBEngine().setResolver(std::move(resolver));
}

Result<std::shared_ptr<Database>> Workspace::OpenDatabase(const std::string& path, bool readOnly) {
    return engine_->OpenDatabase(path, readOnly);
}

DBEngine::DBEngine(PathResolver resolver)
    : resolver_(std::move(resolver)), errors_(std::make_shared<ErrorList>()) {
    workspaces_.push_back(std::make_shared<Workspace>(*this, "#Default Workspace#", "admin", "", dbUseJet));
}

Workspace& DBEngine::Workspaces(int index) {
    if (index < 0 || index >= static_cast<int>(workspaces_.size())) index = 0;
    return *workspaces_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Workspace> DBEngine::CreateWorkspace(const std::string& name, const std::string& user,
                                                     const std::string& password, int type) {
    return std::make_shared<Workspace>(*this, name, user, password, type);
}

vb::Error DBEngine::fail(int number, std::string description) {
    vb::Error e{number, std::move(description)};
    errors_->set(e);
    return e;
}

Result<std::shared_ptr<Database>> DBEngine::OpenDatabase(const std::string& path, bool readOnly) {
    errors_->clear();
    const std::string host = hostPath(path);
    std::error_code ec;
    if (host.empty() || !std::filesystem::is_regular_file(host, ec)) {
        const auto e = daoError(errc::FileNotFound, path);
        return fail(e.number, e.description);
    }
    if (isSqliteFile(host)) {
        auto db = openSqliteDatabase(path, host, readOnly, resolver_, errors_);
        if (!db) errors_->set(db.error());
        return db;
    }
    if (opener_) {
        auto db = opener_(path, host);
        if (!db) errors_->set(db.error());
        return db;
    }
    const auto e = daoError(errc::UnrecognizedFormat, path);
    return fail(e.number, e.description);
}

}  // namespace platform::dao

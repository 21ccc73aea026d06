// The catalog's data, filled by one of the readers.
#pragma once

#include "platform/jet/Catalog.h"

namespace platform::jet {

class BasicCatalog : public Catalog {
public:
    BasicCatalog(SourceKind kind, std::string path) : kind_(kind), path_(std::move(path)) {}

    SourceKind kind() const override { return kind_; }
    const std::string& sourcePath() const override { return path_; }
    const std::vector<TableInfo>& tables() const override { return tables_; }
    const std::vector<QueryInfo>& queries() const override { return queries_; }
    const std::vector<ContainerInfo>& containers() const override { return containers_; }
    const std::vector<PropertyInfo>& properties() const override { return properties_; }

    // Sorts tables, queries and documents without regard to case and drops repeated names.
    void finish();

protected:
    SourceKind kind_;
    std::string path_;
    std::vector<TableInfo> tables_;
    std::vector<QueryInfo> queries_;
    std::vector<ContainerInfo> containers_;
    std::vector<PropertyInfo> properties_;

    friend class CatalogFiller;
};

// Gives the readers write access to a catalog under construction.
class CatalogFiller {
public:
    explicit CatalogFiller(BasicCatalog& c) : c_(c) {}
    std::vector<TableInfo>& tables() { return c_.tables_; }
    std::vector<QueryInfo>& queries() { return c_.queries_; }
    std::vector<ContainerInfo>& containers() { return c_.containers_; }
    std::vector<PropertyInfo>& properties() { return c_.properties_; }
    // The container of that name, created when missing.
    ContainerInfo& container(const std::string& name);

private:
    BasicCatalog& c_;
};

// The four document containers every catalog shows, in this order.
inline const char* const kContainerNames[] = {"Forms", "Reports", "Scripts", "Modules"};

// Reads an export folder as the catalog of `sourcePath` (the folder itself, or an .adp).
vb::Result<std::unique_ptr<Catalog>> readExportFolder(const std::string& folder, SourceKind kind,
                                                      const std::string& sourcePath,
                                                      const CatalogOptions& options,
                                                      vb::DiagnosticSink& sink);

// A StartupForm as Access 2000 holds it: newer versions store "Form.<name>".
std::string startupFormValue(const std::string& stored);

}  // namespace platform::jet

// An Access code module (platform::access) as the module export reads it.
#pragma once

#include "platform/access/AccessObjects.h"
#include "translate/ModuleExport.h"

namespace translate {

class AccessModuleSource : public ModuleSource {
public:
    explicit AccessModuleSource(const platform::access::CodeModule& m) : m_(m) {}
    vb::Result<int> CountOfLines() const override { return m_.countOfLines(); }
    vb::Result<int> CountOfDeclarationLines() const override { return m_.countOfDeclarationLines(); }
    vb::Result<std::string> Lines(int start, int count) const override { return m_.lines(start, count); }
    vb::Result<int> Type() const override { return m_.type(); }

private:
    const platform::access::CodeModule& m_;
};

}  // namespace translate

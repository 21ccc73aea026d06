// Type libraries a converted project refers to, with the file and description VB6 writes on the
// project file's Reference= line.
#include <cctype>
#include <string>

#include "platform/ide/Vbe.h"
#include "vb/Text.h"

namespace platform::ide {
namespace {

const LibraryInfo kLibraries[] = {
    {"{000204EF-0000-0000-C000-000000000046}", 6, 0, "VBA",
     "C:\\Program Files\\Common Files\\Microsoft Shared\\VBA\\VBA6\\VBE6.DLL",
     "Visual Basic For Applications"},
    {"{FCFB3D2E-A0FA-1068-A738-08002B3371B5}", 6, 0, "VB", "C:\\WINDOWS\\system32\\MSVBVM60.DLL\\3",
     "Visual Basic runtime objects and procedures"},
    {"{00020430-0000-0000-C000-000000000046}", 2, 0, "stdole", "C:\\WINDOWS\\system32\\stdole2.tlb",
     "OLE Automation"},
    {"{4AFFC9A0-5F99-101B-AF4E-00AA003F0F07}", 9, 0, "Access",
     "C:\\Program Files\\Microsoft Office\\Office\\MSACC9.OLB", "Microsoft Access 9.0 Object Library"},
    {"{00025E01-0000-0000-C000-000000000046}", 5, 0, "DAO",
     "C:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao360.dll",
     "Microsoft DAO 3.6 Object Library"},
    {"{00000200-0000-0010-8000-00AA006D2EA4}", 2, 0, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado20.tlb",
     "Microsoft ActiveX Data Objects 2.0 Library"},
    {"{00000201-0000-0010-8000-00AA006D2EA4}", 2, 1, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado21.tlb",
     "Microsoft ActiveX Data Objects 2.1 Library"},
    {"{00000205-0000-0010-8000-00AA006D2EA4}", 2, 5, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado25.tlb",
     "Microsoft ActiveX Data Objects 2.5 Library"},
    {"{00000206-0000-0010-8000-00AA006D2EA4}", 2, 6, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado26.tlb",
     "Microsoft ActiveX Data Objects 2.6 Library"},
    {"{EF53050B-882E-4776-B643-EDA472E8E3F2}", 2, 7, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado27.tlb",
     "Microsoft ActiveX Data Objects 2.7 Library"},
    {"{2A75196C-D9EB-4129-B803-931327F72D5C}", 2, 8, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado28.tlb",
     "Microsoft ActiveX Data Objects 2.8 Library"},
    {"{00000600-0000-0010-8000-00AA006D2EA4}", 2, 5, "ADOX",
     "C:\\Program Files\\Common Files\\System\\ado\\msadox.dll",
     "Microsoft ADO Ext. 2.5 for DDL and Security"},
    {"{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}", 2, 1, "Office",
     "C:\\Program Files\\Microsoft Office\\Office\\MSO9.DLL", "Microsoft Office 9.0 Object Library"},
    {"{420B2830-E718-11CF-893D-00A0C9054228}", 1, 0, "Scripting", "C:\\WINDOWS\\system32\\scrrun.dll",
     "Microsoft Scripting Runtime"},
};

bool sameGuid(const char* a, const std::string& b) {
    return vb::equalsNoCase(a, b);
}

}  // namespace

const LibraryInfo* findKnownLibrary(const std::string& guid, int major, int minor) {
    const LibraryInfo* any = nullptr;
    for (const auto& lib : kLibraries) {
        if (!sameGuid(lib.guid, guid)) continue;
        if (lib.major == major && lib.minor == minor) return &lib;
        if (!any) any = &lib;
    }
    return any;
}

}  // namespace platform::ide

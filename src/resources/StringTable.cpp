// The string table: messages and captions by number, exactly as the program shows them (double
// blanks after full stops and access-key "&" included). Long code templates may instead live in
// files/strings/<id>.txt; both sources make up one table.
#include "resources/StringTable.h"

namespace resources {

const std::vector<StringEntry>& builtinStrings() {
    static const std::vector<StringEntry> table{
        // Menus
        {100, "&Main"},
        {101, "&Help"},
        {102, "Start &Translation"},
        {103, "E&xit"},
        {104, "&Help Topics"},
        {105, "&What's This"},
        {107, "&About"},

        // Messages
        {12, "Required DLL porta.dll not found.  Please reinstall application."},
        {14, "Required file porta.mdb not found.  Please reinstall application."},
        {15, "Save session settings?"},
        {16,
         "Checking this box will disable the translator's ability to open secured databases, and should only "
         "be done if the translator is having difficulty with unsecured Access databases."},
        {17, "The output path must be specified."},
        {18, "The specified directory does not exist.  Do you want to create it?"},
        {19, "Nothing to convert!"},
        {20,
         "Invalid database file selected.  If this is a secured database, you must close and restart "
         "Portavex "
         "and fill in the Security Information section prior to choosing this database.  The user name "
         "selected must have design time permissions for the objects you wish to convert.  If this is an "
         "Access 2.0, Access 7.0 or an Access 8.0 database, convert it to an Access 2000 database and then "
         "run "
         "Portavex."},
        {25,
         "The [%1] controls are not registered on this machine. The conversion does not need them, but the "
         "converted project does: they must be registered on the Windows machine that opens the project, or "
         "any form that has a [%2] containing three or more columns will not load there."},
        {26, "Access security information initialized.  Click 'OK' to proceed with conversion process."},
        {29,
         "The database that you have chosen to convert is not compiled.  The conversion accuracy will be "
         "improved if you compile the database before converting it.  Do you wish to close Portavex and "
         "compile your database?"},
        {30, "The form \""},
        {31, "\" has "},
        {32, " controls.  Visual Basic has a limit of "},
        {33,
         " controls, and Portavex was unable to find a way to reduce the control count.  The form will not "
         "be converted."},
        {34,
         " controls.  Portavex can reduce the control count by converting some of the labels into Control "
         "Arrays.  "
         "Do you want Portavex to do this?"},
        {36, "\" already exists in the project. Do you want to replace it with a newly converted version?"},
        {37, "The report \""},
        {38, "The module \""},
        {40,
         "Unable to get catalog of Access Data Project. Make sure that the selected file is an Access data "
         "project, and try again."},
        {41,
         "The database you have chosen to open is opened exclusively by another user, or is not an Access "
         "2000 "
         "or Access XP database. Close all sessions of the database, and rerun Portavex. If the database is "
         "an "
         "Access 97 database, it must be converted to the Access 2000 file format before using Portavex "
         "4.7."},

        // About box credit line (shown only once a translator fills it in)
        {201, "[LANGUAGE] translation performed by [COMPANY]"},

        // Dialog captions
        {204, "&Security Information"},
        {205, "&Location of Access MD&W:"},
        {206, "&User Name:"},
        {207, "P&assword:"},
        {208, "&Disable Security Checking"},
        {209, "&Listbox Type"},
        {210, "Combobo&x Type"},
        {211, "&Additional Options"},
        {212, "Lis&tbox Mode"},
        {213, "Combobox M&ode"},
        {214, "Bound"},
        {215, "Unbound"},
        {216, "&Use Standard VB Controls"},
        {217, "Create MD&I Project"},
        {218, "Use &Relative Paths"},
        {219, "Access Database To Convert"},
        {220, "&Location of Access MDB:"},
        {221, "&Output Path:"},
        {222, "&Forms"},
        {223, "&Modules"},
        {224, "Select All"},
        {226, "Conversion Progress"},
        {227, "Converting..."},
        {228, "Time Elapsed:"},
        {229, "OK"},
        {230, "Cancel"},
        {231, "&Reports"},
        {232,
         "Select the conversion analysis pages to write, and press OK.  Press Cancel to write none.  The "
         "pages are written into the analysis folder of the output folder; a page this run does not write "
         "is removed there, so the folder describes this run alone."},
        {233, "Conversion Analysis"},
        {234, "minute"},
        {235, "minutes"},
        {236, "seconds"},
        {237, "&Project"},
        {238, "List &Controls"},
        {239, "Security &Information"},
        {241, "Use SS D&B Option Set"},
        {242, "Convert &Macros"},
        {243, "Create &New Project"},
        {244, "S&ave Settings"},
        {245, "&Data Access"},
        {246, "AD&O Connect String"},
        {247, "Check for &Updates"},

        // Update check
        {400, "Couldn't open internet browser. Check your internet connection settings, and try again."},
        {401,
         "Couldn't open update web page. Verify that you can connect to the Internet. If you are "
         "currently connected, please contact Tessaloft by email at support@tessaloft.example for "
         "information resolving this problem."},
        {402, "There is a newer version of Portavex 4.7 available. Do you want to download it now?"},
        {403, "Download Progress"},
        {404, "Downloading..."},
        {405, "You should close all sessions of Visual Basic before installing the new version of Portavex."},
        {406, "The latest version of your product is currently installed."},
    };
    return table;
}

}  // namespace resources

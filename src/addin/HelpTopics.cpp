/*
 * Keeps the help texts in one table and builds HTML pages from it. HelpPage looks a context number
 * up through FindHelpTopic and wraps the topic, or else a list of links to the topics, in the
 * shared page frame. The table is built on first use and does not change afterwards, so references
 * and pointers into it stay valid while the program runs.
 */
#include "addin/HelpTopics.h"

#include "engine/TextHelpers.h"

namespace addin {
namespace {

// Titles and topic texts are plain text and may hold quotes or other characters with a meaning in
// HTML, so they pass through here before they are joined to tags.
std::string escape(const std::string& s) {
    return engine::HtmlText(s);
}

// Only the title is escaped here. The body goes in as it stands because it carries tags, so the
// caller must have escaped the plain text inside it.
std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escape(title) +
           "</title></head>\n<body>\n<h2>" + escape(title) + "</h2>\n" + body + "</body></html>\n";
}

}  // namespace

const std::vector<HelpTopic>& HelpTopics() {
    // Table order is index order, so the numbers need not be sorted. They are referred to from
    // elsewhere: the security warning in MainDialog passes 302, for example. Neighbouring string
    // pieces are joined with nothing between them, so each piece needs its own blank at the end.
    static const std::vector<HelpTopic> topics = {
        {20, "Location of Access MDB",
         "The Access database (.mdb) or data project (.adp) to convert, or its export folder. Leaving the "
         "box "
         "opens the database and fills the lists of forms, modules and reports."},
        {15, "Browse for the database",
         "Offers the two kinds of source: an export folder, or an Access database (.mdb) or data project "
         "(.adp) file. The output folder is proposed beside the choice."},
        {22, "Output path",
         "The folder that receives the Visual Basic project. It is proposed as the folder \"Porta\" beside "
         "the database or export folder, whether picked or typed; a folder you typed yourself stays. A "
         "folder that does not exist is created, with its parents, when you agree, and files of an earlier "
         "conversion in it are replaced only when you agree."},
        {26, "Forms",
         "The forms of the database. Select the forms to convert; Select All selects every form."},
        {27, "Modules", "The code modules of the database. Select the modules to convert."},
        {304, "Reports",
         "The reports of the database. Each selected report becomes a DataReport designer fed by one Data "
         "Environment."},
        {31, "Start Translation",
         "Converts the selected forms, modules and reports into the output folder (F3). The progress dialog "
         "shows the object being converted; closing it stops the run after the current object. The Result "
         "page then shows what was converted and what was not, with buttons that open the output folder "
         "and the analysis pages."},
        {8, "Bound", "List or combo boxes are bound to the data control of their form."},
        {7, "Unbound", "List or combo boxes are filled by code when the form loads."},
        {11, "Create MDI Project", "The converted forms become children of an MDI parent form."},
        {13, "Date pickers and option sets",
         "Use DatePicker Control turns date-formatted text boxes into date pickers. Use SS DB Option Set "
         "turns "
         "option groups into Sheridan option sets."},
        {155, "Use Standard VB Controls",
         "Standard list and combo boxes are used wherever they can do the job."},
        {156, "Use Relative Paths", "Data controls find the database relative to the application's folder."},
        {307, "Create New Project",
         "Converts into a new project. Clear it to convert into the project open in the environment: objects "
         "already there are replaced only when you agree."},
        {308, "Convert Macros", "The database's macros become functions of the module MacroCode."},
        {306, "Data access", "DAO or ADO; the converted project always uses ADO."},
        {19, "Location of Access MDW", "The workgroup file of a secured database."},
        {24, "Browse for the workgroup file", "Opens a file dialog to choose the workgroup file (.mdw)."},
        {17, "User name", "The user name for a secured database (default Admin)."},
        {18, "Password", "The password for a secured database. It is never shown or written to the log."},
        {154, "Disable Security Checking",
         "Opens databases without the workgroup file and user name. Naming a workgroup file clears it."},
        {302, "Security checking",
         "Disabling security checking should only be done when the translator has difficulty with unsecured "
         "databases."},
        {309, "ADO Connect String", "The connect string the converted project uses to reach the database."},
        {300, "Uncompiled code",
         "The database's code is not compiled. Compile it in Access before converting for the best result."},
    };
    return topics;
}

// Scans from the front, so if a number were entered twice the first entry would win and the second
// would show only in the index.
const HelpTopic* FindHelpTopic(int context) {
    for (const auto& t : HelpTopics())
        if (t.context == context) return &t;
    return nullptr;
}

// HelpPage(302) gives the page "Security checking"; HelpPage(0) and HelpPage(999) find no topic
// and give the index.
std::string HelpPage(int context) {
    if (const HelpTopic* t = FindHelpTopic(context)) {
        // The link back uses context 0, which works as long as no topic in the table takes that
        // number.
        std::string body = "<p>" + escape(t->text) + "</p>\n<p><a href=\"help:0\">Help Topics</a></p>\n";
        return page(t->title, body);
    }
    // The links carry the context number, so following "help:20" means calling HelpPage(20).
    std::string body = "<ul>\n";
    for (const auto& t : HelpTopics())
        body += "<li><a href=\"help:" + std::to_string(t.context) + "\">" + escape(t.title) + "</a></li>\n";
    body += "</ul>\n";
    return page("Portavex Help Topics", body);
}

}  // namespace addin

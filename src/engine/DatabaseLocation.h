// Where the converted project finds its Access database. With relative paths the database lies
// beside the project, so the path is made at run time from App.Path; otherwise it is the fixed
// Windows folder the project was converted for.
#pragma once

#include <optional>
#include <string>

namespace engine {

// A VB string literal: the text in double quotes, each double quote doubled, a line break a blank.
std::string VbLiteral(const std::string& text);

// The VB expression of the folder that holds the database, as Access's CurrentProject.Path gives
// it (no "\" at its end): `App.Path` with relative paths, else the literal of the fixed folder
// ("C:\Shop\" gives "C:\Shop"; a drive's root keeps its "\": "C:\").
std::string DatabaseFolderExpression(bool relativePaths, const std::string& folder);

// The VB expression of the database file's path: `App.Path & "\<file>"` with relative paths,
// else the literal of folder & file ("C:\Shop\" and "Shop.mdb" give "C:\Shop\Shop.mdb").
std::string DatabasePathExpression(bool relativePaths, const std::string& folder, const std::string& file);

// A connect string whose data source is the database's bare file name, as a VB expression that
// names it beside the project: "...;Data Source=" & App.Path & "\Shop.mdb" & ";...". No value
// when the data source is another one (a full path, a server, another file) or there is none.
std::optional<std::string> ConnectAtAppPath(const std::string& connect, const std::string& file);

// The same connect string naming the file in the fixed folder instead ("C:\Shop\" and
// "...;Data Source=Shop.mdb;..." give "...;Data Source=C:\Shop\Shop.mdb;..."), as text: a design
// value needs no code to find the database. No value where ConnectAtAppPath has none.
std::optional<std::string> ConnectInFolder(const std::string& connect, const std::string& folder,
                                           const std::string& file);

// A target folder the project can name: a drive ("D:", "D:\Apps") or a share
// ("\\server\share\Apps"), without characters a Windows path cannot hold, without ";" (which
// would end the path inside a connect string), and whose ".." stays on its drive or share. Empty
// when it can, else why not.
std::string WindowsFolderProblem(const std::string& folder);

// The folder such a path names, its "." and ".." taken away ("C:\Apps\..\Orders" gives
// "C:\Orders"; "C:\Apps\.\" gives "C:\Apps\"). A trailing "\" stays as given.
std::string NormalWindowsFolder(const std::string& folder);

}  // namespace engine

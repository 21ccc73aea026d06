// The add-in class the VB6 environment connects: it puts "Portavex" on the environment's
// "Add-Ins" command bar, shows the main dialog when that button is clicked (or at once for an
// external start, or at a later connection when the environment's DisplayOnConnect setting is
// "1"), and tears everything down at disconnection. The dialog itself belongs to the front end,
// which hands the class its operations on it.
//
//     addin::Connect connect({.show = ..., .unload = ...});
//     connect.OnConnection(&vbe, addin::ConnectMode::AfterStartup);
//     vbe.commandBar("Add-Ins").buttons[0]->onClick();   // shows the dialog
//     connect.OnDisconnection();
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::ide {
class VBInstance;
struct CommandBarButton;
}  // namespace platform::ide
namespace platform::registry {
class Registry;
}

namespace addin {

// The connect modes of the environment's connection event.
enum class ConnectMode { AfterStartup = 0, Startup = 1, External = 2, CommandLine = 3 };

// The add-in's registration for the environment, written under HKEY_CURRENT_USER
// "Software\Microsoft\Visual Basic\6.0\Addins\Portavex45.Connect".
inline constexpr const char* kAddinProgId = "Portavex45.Connect";
inline constexpr const char* kAddinRegistrationKey =
    "Software\\Microsoft\\Visual Basic\\6.0\\Addins\\Portavex45.Connect";
inline constexpr const char* kAddinDisplayName = "Portavex 4.7 for VB 6";
inline constexpr const char* kAddinDescription =
    "Portavex 4.7 converts Access 2000 databases to VB 6 projects.";
void RegisterAddin(platform::registry::Registry& registry);

class Connect {
public:
    struct DialogOps {
        std::function<void()> show;    // creates the dialog when there is none, loads and shows it
        std::function<void()> unload;  // unloads it without the session close
        std::function<void()> hide;    // hides it; it stays loaded
        std::function<void(const std::string&)> error;  // a failed connection's message box
    };
    explicit Connect(DialogOps ops) : ops_(std::move(ops)) {}

    bool FormDisplayed = false;
    platform::ide::VBInstance* VBInstance = nullptr;

    void OnConnection(platform::ide::VBInstance* application, ConnectMode mode);
    void OnDisconnection();
    void Show();
    // For the host: hides the dialog, which stays loaded with its choices.
    void HideForm();
    void CloseConnection();
    // Adds a button to the "Add-Ins" bar; null when there is no environment.
    std::shared_ptr<platform::ide::CommandBarButton> AddToAddInCommandBar(const std::string& caption);

    const std::shared_ptr<platform::ide::CommandBarButton>& menuButton() const { return menuButton_; }

private:
    DialogOps ops_;
    std::shared_ptr<platform::ide::CommandBarButton> menuButton_;
};

}  // namespace addin

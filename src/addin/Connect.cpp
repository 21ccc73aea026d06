/*
 * Registers the add-in with the VB6 environment and carries it from connection to disconnection.
 * OnConnection keeps the environment pointer that later calls work through, then either shows the
 * dialog or adds a button whose click shows it; OnDisconnection undoes both. The dialog is reached
 * through the callbacks in ops_, each tested before its call, while FormDisplayed records the last
 * request even if the callback is empty.
 */
#include "addin/Connect.h"

#include "platform/ide/Vbe.h"
#include "platform/registry/Registry.h"

namespace addin {

void RegisterAddin(platform::registry::Registry& registry) {
    using platform::registry::kCurrentUser;
    using platform::registry::RegValue;
    using platform::registry::ValueType;
    registry.setValue(kCurrentUser, kAddinRegistrationKey, "LoadBehavior", RegValue{ValueType::Dword, "", 5});
    registry.setValue(kCurrentUser, kAddinRegistrationKey, "CommandLineSafe",
                      RegValue{ValueType::Dword, "", 1});
    registry.setValue(kCurrentUser, kAddinRegistrationKey, "SatelliteDllName",
                      RegValue{ValueType::String, "", 0});
    registry.setValue(kCurrentUser, kAddinRegistrationKey, "AdditionalRegistryKey",
                      RegValue{ValueType::String, "", 0});
    std::string name = kAddinDisplayName, description = kAddinDescription;
    registry.SetRegValue(kCurrentUser, kAddinRegistrationKey, "FriendlyName", name, false);
    registry.SetRegValue(kCurrentUser, kAddinRegistrationKey, "Description", description, false);
}

void Connect::OnConnection(platform::ide::VBInstance* application, ConnectMode mode) {
    VBInstance = application;
    // An external start adds no button, so OnDisconnection has to allow for a null menuButton_.
    if (mode == ConnectMode::External) {
        Show();
        return;
    }
    menuButton_ = AddToAddInCommandBar("Portavex");
    if (!menuButton_) {
        if (ops_.error) ops_.error("The Add-Ins command bar is not available.");
        return;
    }
    // The handler captures this, so the Connect object must outlive the button's use.
    menuButton_->onClick = [this] { Show(); };
    if (mode == ConnectMode::AfterStartup && VBInstance->getSetting("DisplayOnConnect") == "1") Show();
}

void Connect::OnDisconnection() {
    // Removal needs the pointer, so it comes before the reset.
    if (menuButton_ && VBInstance) VBInstance->commandBar("Add-Ins").removeButton(menuButton_);
    menuButton_.reset();
    FormDisplayed = false;
    CloseConnection();
}

void Connect::Show() {
    FormDisplayed = true;
    if (ops_.show) ops_.show();
}

void Connect::HideForm() {
    FormDisplayed = false;
    if (ops_.hide) ops_.hide();
}

void Connect::CloseConnection() {
    FormDisplayed = false;
    if (ops_.unload) ops_.unload();
}

std::shared_ptr<platform::ide::CommandBarButton> Connect::AddToAddInCommandBar(const std::string& caption) {
    if (!VBInstance) return nullptr;
    return VBInstance->commandBar("Add-Ins").addButton(caption);
}

}  // namespace addin

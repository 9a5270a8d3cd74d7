/*
 * Turns a device state read as text into menu changes on the main form: "enabled" or "disabled"
 * switches the items listed for a rule, stacking items by visibility and the others by enabling.
 * UpdateDeviceStateMenus runs the reader and, when it throws, puts the message on the status bar.
 */
#include "MenuStates.h"

#include "ComCtrls.h"
#include "MainUnit.h"

#include <exception>

namespace {

constexpr const char* StackItems[] = {"Unitinformation1", "UnitTable1"};
constexpr const char* RmonItems[] = {"Statistics1", "History1", "AlarmEvent1"};
constexpr const char* Dot1xItems[] = {"Auth1"};

// Stacking items are shown or hidden; items of every other rule stay visible and are only enabled
// or disabled.
void SetItems(TMainForm& form, DeviceStateRule rule, bool on) {
    for (const char* name : DeviceStateMenuItems(rule)) {
        if (rule == DeviceStateRule::Stacking)
            form.SetMenuItemVisible(name, on);
        else
            form.SetMenuItemEnabled(name, on);
    }
}

void ShowStatus(TMainForm& form, const std::string& text) {
    if (form.StatusBar != nullptr && form.StatusBar->Panels().Count() > 0) form.StatusBar->Panels()[0]->SetText(text);
}

}  // namespace

// Only the exact lowercase words count; any other text, such as "Enabled", gives nullopt, and
// ApplyDeviceStateRule then leaves the menus as they are.
std::optional<bool> DeviceStateSwitch(const std::string& text) {
    if (text == "enabled") return true;
    if (text == "disabled") return false;
    return std::nullopt;
}

std::span<const char* const> DeviceStateMenuItems(DeviceStateRule rule) {
    switch (rule) {
    case DeviceStateRule::Stacking: return StackItems;
    case DeviceStateRule::Rmon: return RmonItems;
    case DeviceStateRule::Dot1x: return Dot1xItems;
    }
    return {};
}

void ApplyDeviceStateRule(TMainForm& form, DeviceStateRule rule, const std::string& text) {
    if (const std::optional<bool> on = DeviceStateSwitch(text)) SetItems(form, rule, *on);
}

void UpdateDeviceStateMenus(TMainForm& form, DeviceStateRule rule, const std::function<std::string()>& readState) {
    try {
        ApplyDeviceStateRule(form, rule, readState());
    } catch (const std::exception& error) {
        ShowStatus(form, error.what());
        // On a failed read only the stacking items are hidden; the other rules keep their last
        // state.
        if (rule == DeviceStateRule::Stacking) SetItems(form, rule, false);
    }
}

#include "ButtonRoles.h"

#include "ApplyBoxes.h"

const char* RoleCaption(ButtonRole role) {
    switch (role) {
    case ButtonRole::Refresh: return "Refresh";
    case ButtonRole::Set: return "Set";
    case ButtonRole::Add: return "Add";
    case ButtonRole::Delete: return "Delete";
    case ButtonRole::Stop: return "Stop";
    case ButtonRole::Close: return "Close";
    case ButtonRole::CheckAll: return "Check All";
    case ButtonRole::ClearChecks: return "Clear Checks";
    }
    return "";
}

ui::Button* RoleButtons::Find(ButtonRole role) const {
    for (const auto& [buttonRole, button] : buttons_)
        if (buttonRole == role) return button;
    return nullptr;
}

bool RoleButtons::RunBoxStep(ButtonRole role) const {
    if (role != ButtonRole::CheckAll && role != ButtonRole::ClearChecks) return false;
    if (!applyBoxes_) return true;
    if (role == ButtonRole::CheckAll)
        applyBoxes_->CheckAll();
    else
        applyBoxes_->ClearChecks();
    return true;
}

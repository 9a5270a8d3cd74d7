#include "ButtonRoles.h"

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

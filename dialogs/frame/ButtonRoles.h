#pragma once
// The standard buttons of the dialogs and their edit forms, by role, and each role's caption.
#include <cstdint>

enum class ButtonRole : uint8_t { Refresh, Set, Add, Delete, Stop, Close, CheckAll, ClearChecks };

const char* RoleCaption(ButtonRole role);

#pragma once
// The standard buttons of the dialogs and their edit forms, by role: each role's caption, and a form's buttons with
// the steps every form gives them alike.
#include <cstdint>
#include <utility>
#include <vector>

class ApplyBoxes;
namespace ui {
class Button;
}

enum class ButtonRole : uint8_t { Refresh, Set, Add, Delete, Stop, Close, CheckAll, ClearChecks };

const char* RoleCaption(ButtonRole role);

class RoleButtons {
public:
    void Add(ButtonRole role, ui::Button* button) { buttons_.emplace_back(role, button); }
    // The button made for role, else null.
    ui::Button* Find(ButtonRole role) const;
    void UseApplyBoxes(ApplyBoxes& boxes) { applyBoxes_ = &boxes; }
    // Check All and Clear Checks act on the apply boxes (when given); false for the other roles, whose steps are
    // the form's.
    bool RunBoxStep(ButtonRole role) const;

private:
    std::vector<std::pair<ButtonRole, ui::Button*>> buttons_;
    ApplyBoxes* applyBoxes_ = nullptr;
};

#include "AclRuleFields.h"

#include "DialogMessages.h"
#include "DialogTable.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr long long MaxRxRate = 156249;

bool Touches(BoxTouch touch, const ui::CheckBox* box) {
    return touch == BoxTouch::Always || (touch == BoxTouch::WhenEnabled && box->Enabled());
}

std::vector<ApplyBox> ApplyBoxesOf(const std::vector<AclRuleField>& fields) {
    std::vector<ApplyBox> boxes;
    boxes.reserve(fields.size());
    for (const AclRuleField& field : fields) boxes.push_back(field.Apply);
    return boxes;
}

// Enables or disables the controls that are there (the DSCP replacement ones may not be).
void Enable(std::initializer_list<ui::Control*> controls, bool enabled) {
    for (ui::Control* control : controls)
        if (control) SetEditorEnabled(control, enabled);
}

// Checks and enables box for "enabled", else unchecks and disables it, with its editors.
void FollowChoice(ui::ComboBox* choice, std::initializer_list<ui::CheckBox*> boxes,
                  std::initializer_list<ui::Control*> editors) {
    if (!choice) return;
    const bool enabled = choice->Text() == "enabled";
    for (ui::CheckBox* box : boxes) {
        box->SetChecked(enabled);
        box->SetEnabled(enabled);
    }
    Enable(editors, enabled);
}

bool IsPriority(AclAction action) {
    return action == AclAction::EnablePriority || action == AclAction::Priority || action == AclAction::ReplacePriority;
}

std::string UsualCaption(AclAction action) {
    switch (action) {
    case AclAction::EnablePriority: return "Enable Priority";
    case AclAction::Priority: return "Priority";
    case AclAction::ReplacePriority: return "Replace Priority";
    case AclAction::EnableReplaceDscp: return "Replace DSCP State";
    case AclAction::ReplaceDscp: return "Replace DSCP Value";
    case AclAction::Permit: return "Permit";
    case AclAction::RxRate: return "RX Rate";
    case AclAction::MirrorGroup: return "Mirror Group ID";
    }
    return {};
}

std::string UsualFormat(AclAction action) {
    switch (action) {
    case AclAction::Priority: return "%i{n0x7l1}";
    case AclAction::ReplaceDscp: return "%i{n0x63l2}";
    case AclAction::RxRate: return "%i{n0x156249}";
    case AclAction::MirrorGroup: return "%i{n1x4l1}";
    default: return {};
    }
}

AclBoxRule UsualRule(AclAction action) {
    constexpr BoxTouch Always = BoxTouch::Always, WhenEnabled = BoxTouch::WhenEnabled, Never = BoxTouch::Never;
    switch (action) {
    case AclAction::Permit: return {};
    case AclAction::Priority:
    case AclAction::ReplacePriority: return {WhenEnabled, WhenEnabled, WhenEnabled};
    case AclAction::EnableReplaceDscp:
    case AclAction::ReplaceDscp:
    case AclAction::MirrorGroup: return {WhenEnabled, Always, Never, AclTest::None};
    case AclAction::RxRate: return {.CheckAll = WhenEnabled, .Test = AclTest::Range};
    default: return {.CheckAll = WhenEnabled};
    }
}

ui::Control* ControlOf(const AclActionRow& row) {
    if (row.Combo) return *row.Combo;
    return *row.Edit;
}

}  // namespace

// ------------------------------------------------------------------------------------------------ field table

AclRuleFields::AclRuleFields(std::vector<AclRuleField> fields)
    : fields_(std::move(fields)), boxes_(ApplyBoxesOf(fields_)) {}

void AclRuleFields::CheckAll() const {
    for (const AclRuleField& field : fields_)
        if (Touches(field.CheckAll, field.Apply.Box)) field.Apply.Box->SetChecked(true);
}

void AclRuleFields::ClearChecks() const {
    for (const AclRuleField& field : fields_)
        if (Touches(field.ClearChecks, field.Apply.Box)) field.Apply.Box->SetChecked(false);
}

void AclRuleFields::ResetChecks() const {
    for (const AclRuleField& field : fields_)
        if (Touches(field.Reset, field.Apply.Box)) field.Apply.Box->SetChecked(false);
}

std::vector<int> AclRuleFields::UncheckedColumns() const {
    std::vector<int> columns;
    for (const AclRuleField& field : fields_)
        if (!field.Apply.Box->Checked()) columns.push_back(field.Apply.Column);
    return columns;
}

// ------------------------------------------------------------------------------------------------ action

void AclRuleAction::Build(ui::Control* owner, EditorGrid& grid, int gridColumn, AclActionRecipe recipe) {
    owner_ = owner;
    rows_ = std::move(recipe.Rows);
    for (AclActionRow& row : rows_)
        if (!row.Rule) row.Rule = recipe.Rule;
    int gridRow = 0;
    for (const AclActionRow& row : rows_) {
        *row.Box = grid.ApplyBox(gridColumn, gridRow, row.BoxName);
        const std::string caption = row.Caption.empty() ? UsualCaption(row.Action) : row.Caption;
        if (row.Combo)
            *row.Combo = grid.Combo(gridColumn, gridRow, row.Name, caption);
        else
            *row.Edit = grid.Edit(gridColumn, gridRow, row.Name, caption);
        ++gridRow;

        AclActionControls& c = controls_;
        const bool denied = recipe.Deny == AclDeny::EveryAction || IsPriority(row.Action);
        int* column = nullptr;
        switch (row.Action) {
        case AclAction::Permit: c.Permit = *row.Combo, c.PermitBox = *row.Box; break;
        case AclAction::EnablePriority:
            c.EnablePriority = *row.Combo, c.EnablePriorityBox = *row.Box;
            column = &columns_.EnablePriority;
            break;
        case AclAction::Priority:
            c.Priority = *row.Edit, c.PriorityBox = *row.Box;
            column = &columns_.Priority;
            break;
        case AclAction::ReplacePriority:
            c.ReplacePriority = *row.Combo, c.ReplacePriorityBox = *row.Box;
            column = &columns_.ReplacePriority;
            break;
        case AclAction::EnableReplaceDscp:
            c.EnableReplaceDscp = *row.Combo, c.EnableReplaceDscpBox = *row.Box;
            column = &columns_.EnableReplaceDscp;
            break;
        case AclAction::ReplaceDscp:
            c.ReplaceDscp = *row.Edit, c.ReplaceDscpBox = *row.Box;
            column = &columns_.ReplaceDscp;
            break;
        case AclAction::RxRate:
            c.RxRate = *row.Edit, c.RxRateBox = *row.Box;
            column = &columns_.RxRate;
            break;
        case AclAction::MirrorGroup:
            c.MirrorGroup = *row.Edit, c.MirrorGroupBox = *row.Box;
            column = &columns_.MirrorGroup;
            break;
        }
        if (column && denied) *column = row.Column;
    }
    // The rows in the order of their fields.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const AclActionRow& a, const AclActionRow& b) { return a.Action < b.Action; });
    if (!recipe.Follows) return;
    controls_.Permit->OnChange = [this](ui::Component*) { ActionChanged(); };
    if (controls_.EnablePriority) controls_.EnablePriority->OnChange = [this](ui::Component*) { PriorityChanged(); };
    if (controls_.EnableReplaceDscp)
        controls_.EnableReplaceDscp->OnChange = [this](ui::Component*) { ReplaceDscpChanged(); };
}

AclRuleField AclRuleAction::Field(AclAction action) const {
    const auto row =
        std::find_if(rows_.begin(), rows_.end(), [action](const AclActionRow& r) { return r.Action == action; });
    const AclBoxRule rule = row->Rule.value_or(UsualRule(action));
    AclRuleField field{{*row->Box, row->Column}, rule.CheckAll, rule.ClearChecks, rule.Reset};
    if (rule.Test != AclTest::None) field.Apply.Editor = ControlOf(*row);
    if (rule.Test == AclTest::Range) field.Apply.Check = [this] { return RxRateInRange(owner_); };
    return field;
}

std::vector<AclRuleField> AclRuleAction::Fields(std::vector<AclRuleField> before,
                                                std::vector<AclRuleField> after) const {
    const auto placed = [&](const ui::CheckBox* box) {
        const auto has = [box](const AclRuleField& field) { return field.Apply.Box == box; };
        return std::any_of(before.begin(), before.end(), has) || std::any_of(after.begin(), after.end(), has);
    };
    for (const AclActionRow& row : rows_)
        if (!placed(*row.Box)) before.push_back(Field(row.Action));
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void AclRuleAction::Bind(DialogRequest& request) const {
    for (const AclActionRow& row : rows_) {
        if (row.Combo)
            request.BindComboBox(row.Column, *row.Combo);
        else
            request.BindEdit(row.Column, row.Format.empty() ? UsualFormat(row.Action) : row.Format, *row.Edit);
    }
}

void AclRuleAction::ActionChanged() const {
    const AclActionControls& c = controls_;
    const std::string action = c.Permit->Text();
    if (action == "deny" || action == "mirror") {
        Enable(
            {c.EnablePriority, c.Priority, c.ReplacePriority, c.EnablePriorityBox, c.PriorityBox, c.ReplacePriorityBox,
             c.EnableReplaceDscp, c.ReplaceDscp, c.EnableReplaceDscpBox, c.ReplaceDscpBox, c.RxRate, c.RxRateBox},
            false);
        Enable({c.MirrorGroup, c.MirrorGroupBox}, action == "mirror");
    } else if (action == "permit") {
        Enable({c.MirrorGroup, c.MirrorGroupBox}, false);
        Enable(
            {c.RxRate, c.RxRateBox, c.EnableReplaceDscpBox, c.EnablePriority, c.EnablePriorityBox, c.EnableReplaceDscp},
            true);
        PriorityChanged();
        ReplaceDscpChanged();
    }
}

void AclRuleAction::PriorityChanged() const {
    const AclActionControls& c = controls_;
    FollowChoice(c.EnablePriority, {c.PriorityBox, c.ReplacePriorityBox}, {c.Priority, c.ReplacePriority});
}

void AclRuleAction::ReplaceDscpChanged() const {
    const AclActionControls& c = controls_;
    if (c.ReplaceDscpBox) FollowChoice(c.EnableReplaceDscp, {c.ReplaceDscpBox}, {c.ReplaceDscp});
}

std::vector<int> AclRuleAction::DenyLeftOut() const {
    if (!controls_.PermitBox->Checked() || controls_.Permit->Text() != "deny") return {};
    std::vector<int> columns;
    for (int column : {columns_.EnablePriority, columns_.Priority, columns_.ReplacePriority, columns_.EnableReplaceDscp,
                       columns_.ReplaceDscp, columns_.RxRate, columns_.MirrorGroup})
        if (column >= 0) columns.push_back(column);
    return columns;
}

std::vector<int> AclRuleAction::PriorityLeftOut(const ui::ListView& rows) const {
    std::string enablePriority = "disabled";
    if (const ui::ListItem* row = rows.Selected()) {
        // Sub-item k shows column k + 1; a row without the cell leaves the columns as they are.
        const int subItem = columns_.EnablePriority - 1;
        const std::string cell = row->SubItems().Count() > subItem ? row->SubItems()[subItem] : std::string();
        if (cell.empty()) return {};
        enablePriority = cell;
    }
    if (controls_.EnablePriorityBox->Checked()) enablePriority = controls_.EnablePriority->Text();
    if (enablePriority != "disabled") return {};
    return {columns_.Priority, columns_.ReplacePriority};
}

bool AclRuleAction::RxRateInRange(ui::Control* owner) const {
    const long long rate = TextToIntDef(controls_.RxRate->Text(), -1);
    if (rate >= 0 && rate <= MaxRxRate) return true;
    RefuseInput(owner, "RX Rate should between 0-156249", controls_.RxRate);
    return false;
}

bool RuleHasPort(ui::Control* owner, const TStackingPortUitForm* selector) {
    const bool ticked = selector && selector->PortCheckBoxes.AnyTicked();
    if (!ticked) ShowMessage(owner, "You must choose at least 1 port!");
    return ticked;
}

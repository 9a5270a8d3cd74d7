/*
 * Holds what the access rule dialogs share. The field table maps each apply box to its column and
 * says what Check All, Clear Checks and the reset do to it. AclRuleAction::Build turns a recipe of
 * action rows into grid controls, fills the form's members and its own control and column records,
 * then sorts its rows into AclAction order. Fields, Bind and the deny and priority rules read
 * those records. The permit, priority and DSCP choices enable controls through their change
 * handlers, which hold this object's address.
 */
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

// The upper bound of the RX rate check; the edit's format and the refusal text use the same
// number.
constexpr long long MaxRxRate = 156249;

// Never always gives false; WhenEnabled asks the box at the moment of the touch, so a box disabled
// by the action choice is skipped.
bool Touches(BoxTouch touch, const ui::CheckBox* box) {
    return touch == BoxTouch::Always || (touch == BoxTouch::WhenEnabled && box->Enabled());
}

// The constructor calls this after fields_ is filled, which works because fields_ is declared
// before boxes_. The result keeps the field order, and that order is the order in which a write
// checks the boxes.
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
    // A form without this choice leaves its boxes and editors as they are.
    if (!choice) return;
    // Only the exact text "enabled" opens the boxes; any other text, including an empty one,
    // unchecks and disables them.
    const bool enabled = choice->Text() == "enabled";
    for (ui::CheckBox* box : boxes) {
        box->SetChecked(enabled);
        box->SetEnabled(enabled);
    }
    Enable(editors, enabled);
}

using C = AclActionControls;
using K = AclActionColumns;

// An action's usual caption, format and box rule, and where its controls and column go in the records.
struct UsualAction {
    // One entry per AclAction, giving what a row falls back to when it sets nothing of its own.
    // Combo and Edit are pointers to AclActionControls members, and only one of them is set.
    // Column is null for Permit, which has no AclActionColumns member.
    UsualAction(const char* boxName, const char* name, const char* caption, const char* format, AclBoxRule rule,
                ui::ComboBox* C::*combo, ui::Edit* C::*edit, ui::CheckBox* C::*box, int K::*column)
        : BoxName(boxName),
          Name(name),
          Caption(caption),
          Format(format),
          Rule(rule),
          Combo(combo),
          Edit(edit),
          Box(box),
          Column(column) {}
    const char* BoxName;
    const char* Name;
    const char* Caption;
    const char* Format;  // an edit's
    AclBoxRule Rule;
    ui::ComboBox* C::*Combo;
    ui::Edit* C::*Edit;
    ui::CheckBox* C::*Box;
    int K::*Column;
};

constexpr BoxTouch Always = BoxTouch::Always, WhenEnabled = BoxTouch::WhenEnabled, Never = BoxTouch::Never;
// Check All only while enabled, Clear Checks always, the reset never, and no test at write time.
// DSCP replacement and the mirror group use it.
constexpr AclBoxRule Untested{WhenEnabled, Always, Never, AclTest::None};

// By AclAction.
const UsualAction Usual[] = {
    UsualAction("cbxEnablePriority", "PriorityComboBox", "Enable Priority", "", {.CheckAll = WhenEnabled},
                &C::EnablePriority, nullptr, &C::EnablePriorityBox, &K::EnablePriority),
    UsualAction("cbxPriority", "PriorityEdit", "Priority", "%i{n0x7l1}", {WhenEnabled, WhenEnabled, WhenEnabled},
                nullptr, &C::Priority, &C::PriorityBox, &K::Priority),
    UsualAction("cbxReplacePriority", "ReplaceComboBox", "Replace Priority", "",
                {WhenEnabled, WhenEnabled, WhenEnabled}, &C::ReplacePriority, nullptr, &C::ReplacePriorityBox,
                &K::ReplacePriority),
    UsualAction("cbxEnableReplaceDscp", "EnableReplComboBox", "Replace DSCP State", "", Untested, &C::EnableReplaceDscp,
                nullptr, &C::EnableReplaceDscpBox, &K::EnableReplaceDscp),
    UsualAction("cbxValue", "ReplaceDSCPEdit", "Replace DSCP Value", "%i{n0x63l2}", Untested, nullptr, &C::ReplaceDscp,
                &C::ReplaceDscpBox, &K::ReplaceDscp),
    UsualAction("cbxPermit", "PermitComboBox", "Permit", "", {}, &C::Permit, nullptr, &C::PermitBox, nullptr),
    UsualAction("cbxRxRate", "RxRateEdit", "RX Rate", "%i{n0x156249}",
                {.CheckAll = WhenEnabled, .Test = AclTest::Range}, nullptr, &C::RxRate, &C::RxRateBox, &K::RxRate),
    UsualAction("MirrorIDCheckBox", "MirrorIDEdit", "Mirror Group ID", "%i{n1x4l1}", Untested, nullptr, &C::MirrorGroup,
                &C::MirrorGroupBox, &K::MirrorGroup),
};

// Indexes Usual by the enum's value, so Usual must list the actions in AclAction order.
const UsualAction& UsualOf(AclAction action) { return Usual[static_cast<size_t>(action)]; }

// A row has either a combo or an edit; the edit is used when no combo is set.
ui::Control* ControlOf(const AclActionRow& row) {
    if (row.Combo) return *row.Combo;
    return *row.Edit;
}

}  // namespace

// ------------------------------------------------------------------------------------------------ field table

AclRuleFields::AclRuleFields(std::vector<AclRuleField> fields)
    : fields_(std::move(fields)), boxes_(ApplyBoxesOf(fields_)) {}

// Example: RX rate's rule has CheckAll = WhenEnabled, so after "deny" has disabled its box, Check
// All leaves that box unchecked.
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

// Counts every unchecked box, whether it is enabled or not.
std::vector<int> AclRuleFields::UncheckedColumns() const {
    std::vector<int> columns;
    for (const AclRuleField& field : fields_)
        if (!field.Apply.Box->Checked()) columns.push_back(field.Apply.Column);
    return columns;
}

// ------------------------------------------------------------------------------------------------ action

void AclRuleAction::Build(ui::Control* owner, EditorGrid& grid, int gridColumn, AclActionRecipe recipe) {
    // Kept so the RX rate check in Field's test has a form to show its message on.
    owner_ = owner;
    rows_ = std::move(recipe.Rows);
    // A recipe-wide rule fills only the rows that have none of their own. If there is neither, the
    // row stays empty and Field uses the action's usual rule.
    for (AclActionRow& row : rows_)
        if (!row.Rule) row.Rule = recipe.Rule;
    // Grid rows follow the recipe's order from row 0, not the action order.
    int gridRow = 0;
    for (const AclActionRow& row : rows_) {
        const UsualAction& usual = UsualOf(row.Action);
        *row.Box = grid.ApplyBox(gridColumn, gridRow, row.BoxName.empty() ? usual.BoxName : row.BoxName);
        const std::string name = row.Name.empty() ? usual.Name : row.Name;
        const std::string caption = row.Caption.empty() ? usual.Caption : row.Caption;
        if (row.Combo) {
            *row.Combo = grid.Combo(gridColumn, gridRow, name, caption);
            controls_.*usual.Combo = *row.Combo;
        } else {
            *row.Edit = grid.Edit(gridColumn, gridRow, name, caption);
            controls_.*usual.Edit = *row.Edit;
        }
        controls_.*usual.Box = *row.Box;
        // Permit has no column record, so DenyLeftOut never names the permit column.
        if (usual.Column) columns_.*usual.Column = row.Column;
        ++gridRow;
    }
    // The rows in the order of their fields.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [](const AclActionRow& a, const AclActionRow& b) { return a.Action < b.Action; });
    // With Follows set, the recipe must hold a Permit row, because its combo is hooked without a
    // null test. The other two hooks depend on whether the form has those controls.
    if (!recipe.Follows) return;
    controls_.Permit->OnChange = [this](ui::Component*) { ActionChanged(); };
    if (controls_.EnablePriority) controls_.EnablePriority->OnChange = [this](ui::Component*) { PriorityChanged(); };
    if (controls_.EnableReplaceDscp)
        controls_.EnableReplaceDscp->OnChange = [this](ui::Component*) { ReplaceDscpChanged(); };
}

// The action must have a row in rows_. The rule comes from the row, or the recipe filled in by
// Build, or else the usual one. Example: a ReplaceDscp row with no rule gets Untested, so it has
// no editor, no check, and the reset never touches it.
AclRuleField AclRuleAction::Field(AclAction action) const {
    const auto row =
        std::find_if(rows_.begin(), rows_.end(), [action](const AclActionRow& r) { return r.Action == action; });
    const AclBoxRule rule = row->Rule.value_or(UsualOf(action).Rule);
    AclRuleField field{{*row->Box, row->Column}, rule.CheckAll, rule.ClearChecks, rule.Reset};
    if (rule.Test != AclTest::None) field.Apply.Editor = ControlOf(*row);
    // Captures this, which is one reason the class cannot be copied.
    if (rule.Test == AclTest::Range) field.Apply.Check = [this] { return RxRateInRange(owner_); };
    return field;
}

std::vector<AclRuleField> AclRuleAction::Fields(std::vector<AclRuleField> before,
                                                std::vector<AclRuleField> after) const {
    // Matches on the box pointer. A field the caller already placed for an action keeps its place
    // and is not added twice.
    const auto placed = [&](const ui::CheckBox* box) {
        const auto has = [box](const AclRuleField& field) { return field.Apply.Box == box; };
        return std::any_of(before.begin(), before.end(), has) || std::any_of(after.begin(), after.end(), has);
    };
    // Missing actions go after before, in AclAction order because Build sorted rows_. Example:
    // before {A, permit}, after {B} gives A, permit, the other actions, B.
    for (const AclActionRow& row : rows_)
        if (!placed(*row.Box)) before.push_back(Field(row.Action));
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// A combo binds its column directly; an edit also needs a format, either the row's own or the
// action's usual one.
void AclRuleAction::Bind(DialogRequest& request) const {
    for (const AclActionRow& row : rows_) {
        if (row.Combo)
            request.BindComboBox(row.Column, *row.Combo);
        else
            request.BindEdit(row.Column, row.Format.empty() ? UsualOf(row.Action).Format : row.Format, *row.Edit);
    }
}

void AclRuleAction::ActionChanged() const {
    const AclActionControls& c = controls_;
    const std::string action = c.Permit->Text();
    // Any other text, such as an empty entry, changes nothing.
    if (action == "deny" || action == "mirror") {
        Enable(
            {c.EnablePriority, c.Priority, c.ReplacePriority, c.EnablePriorityBox, c.PriorityBox, c.ReplacePriorityBox,
             c.EnableReplaceDscp, c.ReplaceDscp, c.EnableReplaceDscpBox, c.ReplaceDscpBox, c.RxRate, c.RxRateBox},
            false);
        // Boxes are disabled but not unchecked, so a checked box stays checked here.
        Enable({c.MirrorGroup, c.MirrorGroupBox}, action == "mirror");
    } else if (action == "permit") {
        Enable({c.MirrorGroup, c.MirrorGroupBox}, false);
        Enable(
            {c.RxRate, c.RxRateBox, c.EnableReplaceDscpBox, c.EnablePriority, c.EnablePriorityBox, c.EnableReplaceDscp},
            true);
        // "permit" opens only the enable choices and RX rate. The priority and DSCP value editors
        // open through their own choices, so those are run at once.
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
    // Returns nothing unless the permit box is checked and the text is exactly "deny". A form
    // without an action keeps column -1, and those columns are skipped.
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
    // A checked box overrides the row's cell. With no row selected and the box unchecked, the
    // value stays "disabled", so both columns are left out.
    if (controls_.EnablePriorityBox->Checked()) enablePriority = controls_.EnablePriority->Text();
    if (enablePriority != "disabled") return {};
    return {columns_.Priority, columns_.ReplacePriority};
}

bool AclRuleAction::RxRateInRange(ui::Control* owner) const {
    // Text that does not read as a number gives -1 and fails the lower bound.
    const long long rate = TextToIntDef(controls_.RxRate->Text(), -1);
    if (rate >= 0 && rate <= MaxRxRate) return true;
    RefuseInput(owner, "RX Rate should between 0-156249", controls_.RxRate);
    return false;
}

bool AclRuleAction::NewRulePasses(const ui::ListView& rows, const AclRuleKeys& keys) const {
    const std::string accessId = keys.Access->Text();
    // The duplicate key refusal comes first, so a listed pair is refused even when the permit box
    // is also unchecked.
    if (ListHasKey(rows, keys.Profile->Text(), &accessId)) {
        const std::string listed =
            "Has already a record with the same " + keys.ProfileName + " and Access ID. Please change eithor of them.";
        return RefuseInput(owner_, listed, keys.Profile), false;
    }
    if (!controls_.PermitBox->Checked())
        return RefuseInput(owner_, "Permit option must be checked.", controls_.Permit), false;
    return true;
}

bool RuleHasPort(ui::Control* owner, const TStackingPortUitForm* selector) {
    // A null selector counts as no port ticked and shows the same message.
    const bool ticked = selector && selector->PortCheckBoxes.AnyTicked();
    if (!ticked) ShowMessage(owner, "You must choose at least 1 port!");
    return ticked;
}

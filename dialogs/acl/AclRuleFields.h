#pragma once
// What the access rule dialogs share (IPv4, Ethernet, IPv6, packet content and payload rules), held once:
// - the field table: each apply box with its column and editor, and what Check All, Clear Checks and the editor
//   reset do to the box (always, only while it is enabled, or never);
// - the action controls (permit, priority, DSCP replacement, RX rate, mirror group), built with their apply boxes,
//   field rows and bindings from one recipe, and how the action, the priority choice and the DSCP replacement
//   choice enable them;
// - the columns a "deny" rule leaves out (where the dialog leaves them out), the priority rule, the RX rate bounds
//   and the port check.
//
// Rules a caller must know:
// - The action change disables controls without unchecking their boxes; a box disabled while checked stays checked
//   and is still honoured. The priority and DSCP replacement changes check and enable their boxes for "enabled" and
//   uncheck and disable them otherwise.
// - The priority rule: the effective "Enable Priority" is the form's choice when its box is checked, else the
//   selected row's cell; "disabled" leaves "Priority" and "Replace Priority" out. A selected row whose cell is empty
//   leaves nothing out; no row with the box unchecked leaves both out.
// - The port check counts every box of the selector (768 when stacked, else 64).
#include "ApplyBoxes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class DialogRequest;
class EditorGrid;
class TStackingPortUitForm;
namespace ui {
class CheckBox;
class ComboBox;
class Control;
class Edit;
class ListView;
}  // namespace ui

// What a button or the reset does to one apply box.
enum class BoxTouch : uint8_t { Always, WhenEnabled, Never };

struct AclRuleField {
    ApplyBox Apply;
    BoxTouch CheckAll = BoxTouch::Always;
    BoxTouch ClearChecks = BoxTouch::Always;
    BoxTouch Reset = BoxTouch::Always;
};

class AclRuleFields {
public:
    AclRuleFields() = default;
    explicit AclRuleFields(std::vector<AclRuleField> fields);

    // The apply boxes in the table's order (the order of the checks of a write).
    const ApplyBoxes& Boxes() const { return boxes_; }
    void CheckAll() const;
    void ClearChecks() const;
    // The editor reset's unchecking.
    void ResetChecks() const;
    // The columns of the unchecked boxes.
    std::vector<int> UncheckedColumns() const;

private:
    std::vector<AclRuleField> fields_;
    ApplyBoxes boxes_;
};

// The action controls of a rule form; null where the rule has none.
struct AclActionControls {
    ui::ComboBox* Permit = nullptr;
    ui::CheckBox* PermitBox = nullptr;
    ui::ComboBox* EnablePriority = nullptr;
    ui::CheckBox* EnablePriorityBox = nullptr;
    ui::Edit* Priority = nullptr;
    ui::CheckBox* PriorityBox = nullptr;
    ui::ComboBox* ReplacePriority = nullptr;
    ui::CheckBox* ReplacePriorityBox = nullptr;
    ui::ComboBox* EnableReplaceDscp = nullptr;
    ui::CheckBox* EnableReplaceDscpBox = nullptr;
    ui::Edit* ReplaceDscp = nullptr;
    ui::CheckBox* ReplaceDscpBox = nullptr;
    ui::Edit* RxRate = nullptr;
    ui::CheckBox* RxRateBox = nullptr;
    ui::Edit* MirrorGroup = nullptr;
    ui::CheckBox* MirrorGroupBox = nullptr;
};

// The variables (list columns) of the action fields; -1 where the rule has none.
struct AclActionColumns {
    int EnablePriority = -1;
    int Priority = -1;
    int ReplacePriority = -1;
    int EnableReplaceDscp = -1;
    int ReplaceDscp = -1;
    int RxRate = -1;
    int MirrorGroup = -1;
};

// The action controls, in the order of their field rows (the order of the checks of a write).
enum class AclAction : uint8_t {
    EnablePriority,
    Priority,
    ReplacePriority,
    EnableReplaceDscp,
    ReplaceDscp,
    Permit,
    RxRate,
    MirrorGroup,
};

// The two keys of a rule: the profile ID and the access ID edits, and the profile ID's name in Add's refusal of a
// listed pair.
struct AclRuleKeys {
    ui::Edit* Profile = nullptr;
    ui::Edit* Access = nullptr;
    std::string ProfileName;
};

// What a write asks of a ticked action box: nothing, an editor that is not empty, or also an RX rate in range.
enum class AclTest : uint8_t { None, Empty, Range };

// How an action's apply box is touched and tested.
struct AclBoxRule {
    BoxTouch CheckAll = BoxTouch::Always;
    BoxTouch ClearChecks = BoxTouch::Always;
    BoxTouch Reset = BoxTouch::Always;
    AclTest Test = AclTest::Empty;
};

// One action of a rule form in its grid row: the form's members its apply box and its drop-down list or edit go to.
// What is not set is the action's usual: the names (cbxPermit and PermitComboBox, cbxEnablePriority and
// PriorityComboBox, cbxPriority and PriorityEdit, cbxReplacePriority and ReplaceComboBox, cbxEnableReplaceDscp and
// EnableReplComboBox, cbxValue and ReplaceDSCPEdit, cbxRxRate and RxRateEdit, MirrorIDCheckBox and MirrorIDEdit),
// the caption ("Permit", "Enable Priority", "Priority", "Replace Priority", "Replace DSCP State", "Replace DSCP
// Value", "RX Rate", "Mirror Group ID"), an edit's format and the box rule (Check All only while enabled but for
// permit; priority and replace priority while enabled throughout; the reset never and nothing tested for DSCP
// replacement and mirror group; the RX rate's range tested).
struct AclActionRow {
    AclActionRow(AclAction action, int column, ui::CheckBox** box, ui::ComboBox** combo)
        : Action(action), Column(column), Box(box), Combo(combo) {}
    AclActionRow(AclAction action, int column, ui::CheckBox** box, ui::Edit** edit)
        : Action(action), Column(column), Box(box), Edit(edit) {}
    AclActionRow& Named(std::string boxName, std::string name) {
        return BoxName = std::move(boxName), Name = std::move(name), *this;
    }
    AclActionRow& Ruled(AclBoxRule rule) { return Rule = rule, *this; }
    AclActionRow& Captioned(std::string caption) { return Caption = std::move(caption), *this; }
    AclActionRow& Formatted(std::string format) { return Format = std::move(format), *this; }

    AclAction Action;
    int Column;  // the table's variable
    ui::CheckBox** Box;
    ui::ComboBox** Combo = nullptr;
    ui::Edit** Edit = nullptr;
    std::string BoxName;
    std::string Name;
    std::optional<AclBoxRule> Rule;
    std::string Caption;
    std::string Format;
};

struct AclActionRecipe {
    std::vector<AclActionRow> Rows;  // top-down in the grid column from row 0
    std::optional<AclBoxRule> Rule = std::nullopt;  // every row's box rule, where the row has none of its own
    // The permit, enable priority and replace DSCP choices enable the controls (ActionChanged and the changes
    // below hooked to them); else the form has a rule of its own.
    bool Follows = true;
};

class AclRuleAction {
public:
    AclRuleAction() = default;
    // The controls' handlers hold this object's address.
    AclRuleAction(const AclRuleAction&) = delete;
    AclRuleAction& operator=(const AclRuleAction&) = delete;

    // Builds each row's apply box and labelled control in grid column gridColumn into the form's members (owner:
    // the form, for the messages).
    void Build(ui::Control* owner, EditorGrid& grid, int gridColumn, AclActionRecipe recipe);
    // The form's field rows with the actions' rows between before and after; an action whose row stands in before
    // or after already (Field) keeps that place.
    std::vector<AclRuleField> Fields(std::vector<AclRuleField> before, std::vector<AclRuleField> after) const;
    AclRuleField Field(AclAction action) const;
    // Binds each action's column to its control.
    void Bind(DialogRequest& request) const;

    const AclActionControls& Controls() const { return controls_; }
    // By the permit text: "deny" and "mirror" close priority, DSCP replacement and RX rate, "mirror" opens the
    // mirror group; "permit" opens them and closes the mirror group, then runs the two changes below. No entry: none.
    void ActionChanged() const;
    void PriorityChanged() const;
    void ReplaceDscpChanged() const;
    // A checked "deny": the columns of every action but the permit; else none.
    std::vector<int> DenyLeftOut() const;
    // The priority rule over the selected row of rows.
    std::vector<int> PriorityLeftOut(const ui::ListView& rows) const;
    // "RX Rate should between 0-156249" unless the RX rate edit holds 0 to 156249; focus to it.
    bool RxRateInRange(ui::Control* owner) const;
    // Add's own checks: "Has already a record with the same <profile name> and Access ID. Please change eithor of
    // them." (focus to the profile ID) when rows list the two IDs, then "Permit option must be checked." (focus to the
    // permit list) unless its box is checked.
    bool NewRulePasses(const ui::ListView& rows, const AclRuleKeys& keys) const;

private:
    ui::Control* owner_ = nullptr;
    std::vector<AclActionRow> rows_;
    AclActionControls controls_;
    AclActionColumns columns_;
};

// "You must choose at least 1 port!" unless a port box of selector is checked.
bool RuleHasPort(ui::Control* owner, const TStackingPortUitForm* selector);

/*
 * Builds the edit form for one multiple-config control row: a control ID combo that stays disabled
 * and an action combo. btnSetClick writes the row, and when the write went out and the chosen
 * action is "active", a progress form runs for the activation time. The form closes after every
 * Set, whether or not the write was sent.
 */
#include "Multiconfigcontroleditformunit.h"

#include "DialogProgress.h"
#include "EditorGrid.h"
#include "StdCtrls.h"

TMultiConfigControlEditForm* MultiConfigControlEditForm = nullptr;

namespace {

// Sets the form height: Rows * RowHeight + 85.
constexpr int Rows = 2;
// Seconds the switch takes to make another configuration the active one.
constexpr int ActivationTicks = 15;

}  // namespace

TMultiConfigControlEditForm::TMultiConfigControlEditForm(ui::Form& dialog, DialogTable& table)
    : TDialogEditForm(dialog, table, 320, Rows * EditorGrid::RowHeight + 85) {
    SetName("MultiConfigControlEditForm");
    SetCaption("Multiple Config Control Edit");
    EditorGrid grid(this, this, 310, 130);
    cbxCtrlID = grid.Combo(0, 0, "cbxCtrlID", "Config Control ID");
    cbxCfgAction = grid.Combo(0, 1, "cbxCfgAction", "Config Action");
    const int buttonTop = grid.Bottom(Rows) + 8;
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", {130, buttonTop, 80}, [this] { btnSetClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose", {220, buttonTop, 80});
    BindsColumns({{ControlId, cbxCtrlID}, {Action, cbxCfgAction}});
    KeepsDisabled({cbxCtrlID});
}

TMultiConfigControlEditForm::~TMultiConfigControlEditForm() {
    if (MultiConfigControlEditForm == this) MultiConfigControlEditForm = nullptr;
}

void TMultiConfigControlEditForm::btnSetClick() {
    // The binding reads the table again once the SET has answered without error.
    const bool sent = table_.WriteOnly([this] { table_.SendRefreshing(); });
    // The action's item index is -1 when none is chosen, and the index test keeps it from being
    // used.
    const int action = cbxCfgAction->ItemIndex();
    if (sent && action >= 0 && cbxCfgAction->Items()[action] == "active")
        RunProgressForm2(*this, "Set Configuration", "Active Configuration is doing...", ActivationTicks);
    // Reached whether or not the write was sent.
    Close();
}

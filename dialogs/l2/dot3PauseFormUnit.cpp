/*
 * Shows the per-port pause (flow control) settings with the in and out pause frame counters, built
 * on TDot3CounterForm from the table, counter table and names passed in. The form defines how the
 * hidden index and the admin mode combo bind to a row, how the editors reset and enable, and a Set
 * that writes the admin mode of the selected port.
 */
#include "dot3PauseFormUnit.h"

#include "CatalogTables.h"
#include "ListView.h"
#include "StdCtrls.h"

Tdot3PauseForm* dot3PauseForm = nullptr;

namespace {

// IndexColumn goes to the hidden edtIndex; OperationMode is bound to no editor.
enum Column { IndexColumn, AdminMode, OperationMode };

}  // namespace

Tdot3PauseForm::Tdot3PauseForm(ui::Component* owner)
    : TDot3CounterForm(owner, {.Name = "dot3PauseForm",
                               .Width = 450,
                               .Height = 439,
                               .Table = &Oid_switch::Mib2_10_7_B,
                               .Counters = &Oid_switch::Mib2_10_7_10_1,
                               .CounterNames = {"In Pause Frame", "Out Pause Frame"},
                               .NameWidth = 130,
                               .CountersCloseFirst = true}) {
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", [this] { btnSetClick(); });
    btnStop = NewRoleButton(ButtonRole::Stop, "btnStop");
    BuildCounterArea();
    cbxAdminMode = NewEditorCombo("cbxAdminMode", "Admin Mode", 140);
    edtIndex = NewEditorEdit("edtIndex", "", 30);
    // The edit only carries the selected row's index for the write, so it is hidden.
    edtIndex->Hide();
}

void Tdot3PauseForm::BindEditors(DialogRequest& request) {
    request.BindEdit(IndexColumn, "%i", edtIndex);
    request.BindComboBox(AdminMode, cbxAdminMode);
}

void Tdot3PauseForm::ResetEditors() {
    // An item index of -1 leaves the combo with no choice; Set stays off until a row is selected
    // again.
    cbxAdminMode->SetItemIndex(-1);
    btnSet->SetEnabled(false);
}

void Tdot3PauseForm::EnableEditors() {
    if (!cbxAdminMode->Enabled()) cbxAdminMode->SetEnabled(true);
}

void Tdot3PauseForm::RowSelectionChanged(bool selected) {
    // The base handles the selection first; Set comes back only when a row is really selected and
    // the read is complete.
    TDot3CounterForm::RowSelectionChanged(selected);
    // Not for a port let go after its counters failed.
    if (selected && ListView1->Selected() && TableRequest().Complete()) btnSet->SetEnabled(true);
}

void Tdot3PauseForm::btnSetClick() {
    if (!ListView1->Selected() || !TableRequest().PassGuard()) return;
    // The admin mode alone: the operation mode is read-only and the index is the instance.
    TableRequest().Write([this] { TableRequest().Send({OperationMode}); });
    // The counter view is reset after each write.
    ResetCounterView();
}

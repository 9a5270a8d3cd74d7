/*
 * Builds the mirror group dialog: a list of at most four mirror groups, each with a group ID,
 * state, target port, and ingress and egress port sets on two port pages. Rows are created and
 * deleted through a row-status column, so Add, Delete and Set act on the table directly. The
 * target, state and port pages stay locked until a row is selected, and Refresh, Add, Delete and
 * Set lock them again once they go ahead.
 */
#include "MirrorgroupFormunit.h"

#include "CatalogTables.h"
#include "EditorInput.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

TMirrorGroupForm* MirrorGroupForm = nullptr;

namespace {

const CatalogTable& MirrorGroupTable = Oid_switch::E_11_70_7_2_10_5_1;

// Column positions in a mirror group row, used by the bindings and by AddRow.
enum Column { GroupId, RowStatus, State, TargetPort, Ingress, Egress };

constexpr int MaxGroups = 4;  // group IDs 1-4, one row each

}  // namespace

TMirrorGroupForm::TMirrorGroupForm(ui::Component* owner) : TDedicatedForm(owner, 658, 483), MirrorTable(AddTable()) {
    SetName("MirrorGroupForm");
    BuildButtonPanel("StaticText1", "Samples");
    StaticText1 = RowCountText;
    RefreshBtn = NewRoleButton(ButtonRole::Refresh, "RefreshBtn", [this] { RefreshBtnClick(); });
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", [this] { btnSetClick(); });
    btnAdd = NewRoleButton(ButtonRole::Add, "btnAdd", [this] { btnAddClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("ListView1", 170, true);
    ListView1 = TableList;
    ED_GroupID = NewEditorEdit("ED_GroupID", "Group ID", 40);
    TargetEdit = NewEditorEdit("TargetEdit", "Target Port", 50);
    groupStateComboBox = NewEditorCombo("groupStateComboBox", "Group State", 90);
    CBoxStatus = NewEditorCombo("CBoxStatus", "Status", 90);
    // The row-status combo is never shown; it is handed to the row table as its RowStatusCombo.
    CBoxStatus->Hide();
}

void TMirrorGroupForm::FormCreate(ui::Component*) {
    // The port pages are created before the table is opened, since its bind callback passes them
    // to BindPorts.
    IngressPorts = AddPortPage("Ingress Ports");
    EgressPorts = AddPortPage("Egress Ports");
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    // Caps the list at MaxGroups rows, one per group ID.
    options.MaxRows = MaxGroups;
    OpenRowTable(MirrorTable, {.Table = &MirrorGroupTable,
                               .Bind =
                                   [this](DialogRequest& request) {
                                       // The group ID format carries the same 1 to 4 range as
                                       // MaxGroups.
                                       request.BindEdit(GroupId, "%i{n1x4l1}", ED_GroupID);
                                       request.BindComboBox(State, groupStateComboBox);
                                       request.BindEdit(TargetPort, "%i{n0x768l3}", TargetEdit);
                                       BindPorts(request, Ingress, IngressPorts);
                                       BindPorts(request, Egress, EgressPorts);
                                   },
                               .Options = options,
                               .RowStatusColumn = RowStatus,
                               .RowStatusCombo = CBoxStatus,
                               .KeyEdits = {ED_GroupID},
                               .ClearedEdits = {ED_GroupID, TargetEdit},
                               .GuardsClose = true});
    // Starts locked because no row is selected yet.
    LockGroupEditors(true);
}

// The target, the state and the port pages: open only for the selected row.
void TMirrorGroupForm::LockGroupEditors(bool locked) {
    SetEditorEnabled(TargetEdit, !locked);
    SetEditorEnabled(groupStateComboBox, !locked);
    for (TStackingPortUitForm* selector : {IngressPorts, EgressPorts})
        locked ? selector->DisableAllPorts() : selector->EnableAllPorts();
}

// A selected row unlocks the group editors; losing the selection locks them again.
void TMirrorGroupForm::RowSelectionChanged(bool selected) { LockGroupEditors(!selected); }

void TMirrorGroupForm::RefreshBtnClick() {
    if (RefreshTables()) LockGroupEditors(true);
}

void TMirrorGroupForm::btnAddClick() {
    if (!MirrorTable.PassGuard()) return;
    // An empty group ID refuses Add with a message and returns before any row is added.
    if (ED_GroupID->Text().empty()) return RefuseInput(this, "Group ID need to input.", ED_GroupID);
    // The new row carries the state, target and both port columns besides its key.
    MirrorTable.AddRow({State, TargetPort, Ingress, Egress});
    ClearEditors();
    LockGroupEditors(true);
}

void TMirrorGroupForm::btnDeleteClick() {
    if (DeleteSelectedRow(MirrorTable)) LockGroupEditors(true);
}

void TMirrorGroupForm::btnSetClick() {
    if (!ListView1->Selected()) return;
    // Set needs a selected row and a complete read; an incomplete read shows a message instead of
    // writing.
    if (!MirrorTable.Complete()) return ShowMessage(this, GetDataNotCompleteText);
    // The result of WriteOnly is not checked, so the editors are cleared, the row buttons reset
    // and the editors locked whether or not the write went out.
    MirrorTable.WriteOnly([this] { MirrorTable.SendRefreshing(); });
    ClearEditors();
    ResetRowButtons();
    LockGroupEditors(true);
}

/*
 * Edits the IP multicast VLAN replication destination entries: one row per name and VLAN ID, with
 * the ports of the entry on a port page bound to the port list column. The constructor lays out
 * the buttons, the list and the three editors; FormCreate adds the port page and opens the row
 * table with its bindings. Add and Delete each end in AddState, which also runs when the selection
 * is cleared, so the form returns to entering a new row after every write.
 */
#include "IPMcastVLANRepDstFormUnit.h"

#include "CatalogTables.h"
#include "EditorInput.h"
#include "ListView.h"
#include "StdCtrls.h"

TIPMcastVLANRepDstForm* IPMcastVLANRepDstForm = nullptr;

namespace {

const CatalogTable& DestinationEntries = Oid_security::E_12_71_3_5_1;

// Indexes of the table's columns as Bind and RowStatusColumn use them; the order must follow the
// catalogue, or editors bind to the wrong columns.
enum Column { NameKey, VlanId, PortList, RowStatus };

}  // namespace

TIPMcastVLANRepDstForm::TIPMcastVLANRepDstForm(ui::Component* owner)
    : TDedicatedForm(owner, 720, 430), DestinationTable(AddTable()) {
    SetName("IPMcastVLANRepDstForm");
    BuildButtonPanel("ST_Count");
    ST_Count = RowCountText;
    RefreshBtn = NewRoleButton(ButtonRole::Refresh, "RefreshBtn", "Refresh", [this] { RefreshBtnClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    AddBtn = NewRoleButton(ButtonRole::Add, "AddBtn", [this] { AddBtnClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("LV_IPMcastVLANRepDstEntry", 170, true);
    LV_IPMcastVLANRepDstEntry = TableList;
    ED_Name = NewEditorEdit("ED_Name", "Name", 130);
    ED_MulticastVID = NewEditorEdit("ED_MulticastVID", "VLAN ID", 50);
    Status = NewEditorCombo("Status", "Status", 110);
}

void TIPMcastVLANRepDstForm::FormCreate(ui::Component*) {
    Ports = AddPortPage("Ports");
    // The first two columns, name and VLAN ID, form the instance, and the same two edits are the
    // key edits and the ones cleared.
    OpenRowTable(DestinationTable, {.Table = &DestinationEntries,
                                    .KeyCount = 2,
                                    .Bind =
                                        [this](DialogRequest& request) {
                                            request.BindEdit(NameKey, "%s{l16}", ED_Name);
                                            request.BindEdit(VlanId, "%i{n1x4094}", ED_MulticastVID);
                                            BindPorts(request, PortList, Ports);
                                        },
                                    .Options = NoFlagTableOptions(),
                                    .RowStatusColumn = RowStatus,
                                    .RowStatusCombo = Status,
                                    .KeyEdits = {ED_Name, ED_MulticastVID},
                                    .KeyEditsKeepColour = true,
                                    .ClearedEdits = {ED_Name, ED_MulticastVID}});
}

// Returns the form to entering a new row: buttons reset, the status combo usable again, editors
// emptied and the row count shown.
void TIPMcastVLANRepDstForm::AddState() {
    ResetRowButtons();
    Status->SetEnabled(true);  // no change of colour, as the key edits
    ClearEditors();
    ShowRowCount();
}

// While a row is selected its status cannot be picked here; clearing the selection goes back to
// AddState.
void TIPMcastVLANRepDstForm::RowSelectionChanged(bool selected) {
    if (selected)
        Status->SetEnabled(false);
    else
        AddState();
}

void TIPMcastVLANRepDstForm::RefreshBtnClick() {
    // A walk under way is not started again.
    DestinationTable.Reread();
    AddState();
}

void TIPMcastVLANRepDstForm::AddBtnClick() {
    // The checks run in this order and the first failure ends the click with nothing sent and the
    // editors kept.
    if (ED_Name->Text().empty()) return RefuseInput(this, "IP Multicast VLAN Replication Name must be set.", ED_Name);
    if (ED_MulticastVID->Text().empty()) return RefuseInput(this, "VLAN ID must be set.", ED_MulticastVID);
    // Only the exact text createAndGo is accepted, so an empty status or destroy is refused here.
    if (Status->Text() != "createAndGo") return ShowMessage(this, "Status should be set to createAndGo");
    // When the guard refuses, the click ends before AddState, so the editors keep their values.
    if (!DestinationTable.PassGuard()) return;
    DestinationTable.WriteOnly([this] { DestinationTable.SendRefreshing(); }, DialogTable::ErrorText::Bare);
    AddState();
}

void TIPMcastVLANRepDstForm::btnDeleteClick() {
    // The status is set to destroy before the guard, so it stays at destroy even when the guard
    // refuses.
    DestinationTable.SelectRowStatus(RowStatusValue::Destroy);
    if (!DestinationTable.PassGuard()) return;
    // The entry's ports go with its destroy.
    DestinationTable.WriteOnly([this] { DestinationTable.SendRefreshing(); });
    AddState();
}

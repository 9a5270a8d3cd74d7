/*
 * List dialog for the IPv6 neighbour table. The constructor builds the button panel and the list;
 * FormCreate makes the edit form and opens the row table with the edit form's binder. Refresh
 * rereads the table, Add opens the edit form in Add mode with the device address in its title, and
 * Delete removes the selected row once the guard lets it.
 */
#include "Arpipv6controlformunit.h"

#include "Arpipv6controlformeditunit.h"
#include "CatalogTables.h"
#include "DeviceWindow.h"
#include "ListView.h"
#include "StdCtrls.h"

TARPIPV6ControlForm* ARPIPV6ControlForm = nullptr;

namespace {

const CatalogTable& NeighbourEntry = Oid_ip::E_12_26_4_1_1;

}  // namespace

TARPIPV6ControlForm::TARPIPV6ControlForm(ui::Component* owner)
    : TDedicatedForm(owner, 650, 350), NeighbourTable(AddTable()) {
    SetName("ARPIPV6ControlForm");
    SetCaption("IPV6 ARP Control");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { btnGetClick(); });
    btnAdd = NewPanelButton("btnAdd", "Add", [this] { btnAddClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    ListView1 = BuildListArea("ListView1");
}

void TARPIPV6ControlForm::FormCreate(ui::Component*) {
    // The member and the global both point at the new edit form. The Bind lambda and
    // RowStatusCombo below reach it through EditForm, so it must exist before OpenRowTable.
    EditForm = ARPIPv6ControlEditForm = new TARPIPv6ControlEditForm(*this, NeighbourTable);
    DialogTable::Options options = SynchronousTableOptions();
    // Starts from the synchronous defaults and turns FirstGet on.
    options.FirstGet = true;
    OpenRowTable(NeighbourTable, {.Table = &NeighbourEntry,
                                  .KeyCount = 3,
                                  .Bind = [this](DialogRequest& request) { EditForm->BindEditors(request); },
                                  .Options = options,
                                  .RowStatusColumn = TARPIPv6ControlEditForm::RouteStatus,
                                  .RowStatusCombo = EditForm->cbxRowStatus,
                                  .KeepsRowStatus = true});
}

void TARPIPV6ControlForm::btnGetClick() {
    NeighbourTable.Reread();
    // After each reread the delete button is disabled again.
    btnDelete->SetEnabled(false);
}

void TARPIPV6ControlForm::btnAddClick() {
    EditForm->ShowFor(TDialogEditForm::Mode::Add,
                      "IPv6 Neighbor Cache Table: " + CurrentDeviceWindow().DeviceAddress());
}

void TARPIPV6ControlForm::btnDeleteClick() {
    // Without a selected row the user only gets a warning; the guard can still stop the delete
    // after that.
    if (!ListView1->Selected()) return ShowWarning(this, "Choose the item first.");
    if (!NeighbourTable.PassGuard()) return;
    NeighbourTable.DeleteRow();
    btnDelete->SetEnabled(false);
    // The count text is updated after the row is gone.
    ShowRowCount();
}

/*
 * Shows the DNS control table as a list with Refresh, Add, Delete and Close buttons. FormCreate
 * makes the add form over DnsTable and opens the row table with two key columns. Rows bind through
 * the add form's editors, and its State column and combo serve as row status. Add and Delete each
 * stop the running walk and wait before they act. Delete writes the Invalid state for the selected
 * row and then sends with a refresh.
 */
#include "Dnsctrlformunit.h"

#include "CatalogTables.h"
#include "DeviceWindow.h"
#include "Dnsctrladdformunit.h"
#include "ListView.h"
#include "StdCtrls.h"

TDNSCtrlForm* DNSCtrlForm = nullptr;

namespace {

const CatalogTable& DnsEntry = Oid_ip::E_11_70_7_3_3_2_6_1;

}  // namespace

TDNSCtrlForm::TDNSCtrlForm(ui::Component* owner) : TDedicatedForm(owner, 500, 350), DnsTable(AddTable()) {
    SetName("DNSCtrlForm");
    SetCaption("DNS Control Table");
    BuildButtonPanel("StaticText1");
    // The row count text made by the button panel is kept under the name StaticText1.
    StaticText1 = RowCountText;
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { btnGetClick(); });
    btnAdd = NewPanelButton("btnAdd", "Add", [this] { btnAddClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    ListView1 = BuildListArea("ListView1");
}

void TDNSCtrlForm::FormCreate(ui::Component*) {
    // The add form must exist before OpenRowTable, because the Bind lambda and RowStatusCombo both
    // use it.
    AddForm = DNSCtrlAddForm = new TDNSCtrlAddForm(*this, DnsTable);
    DialogTable::Options options = NoFlagTableOptions();
    options.Errors = DialogTable::ErrorText::Bare;
    OpenRowTable(DnsTable, {.Table = &DnsEntry,
                            .KeyCount = 2,
                            .Bind = [this](DialogRequest& request) { AddForm->BindEditors(request); },
                            .Options = options,
                            .RowStatusColumn = TDNSCtrlAddForm::State,
                            .RowStatusCombo = AddForm->cbxState,
                            .KeepsRowStatus = true});
}

void TDNSCtrlForm::btnGetClick() { DnsTable.Reread(); }

void TDNSCtrlForm::btnAddClick() {
    // The walk is stopped and ended before the SET, whose answer brings the whole table again.
    DnsTable.StopAndWait();
    AddForm->ShowFor(TDialogEditForm::Mode::Add, "DNS Relay Control Table : " + CurrentDeviceWindow().DeviceAddress());
}

void TDNSCtrlForm::btnDeleteClick() {
    // With no selected row there is nothing to delete, and nothing is stopped or sent.
    if (!ListView1->Selected()) return;
    DnsTable.StopAndWait();
    // A row is removed by writing its state as Invalid rather than by a delete call; the send runs
    // under WriteOnly and then refreshes the list.
    DnsTable.SelectStatusValue(TDNSCtrlAddForm::Invalid);
    DnsTable.WriteOnly([this] { DnsTable.SendRefreshing(); });
    btnDelete->SetEnabled(false);
    ShowRowCount();
}

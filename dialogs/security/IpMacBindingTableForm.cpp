/*
 * Lists IP–MAC–port bindings from one row request described by an IpMacBindingLayout (table,
 * names, address format, row status column, whether to check IPv4). The table is read as soon as
 * it is opened. Add selects createAndGo, Edit writes the selected row as edited, and Delete
 * selects destroy. Add and Edit leave the port list out when the port boxes were left alone; after
 * each write, and after Refresh, the count, buttons and editors are reset.
 */
#include "IpMacBindingTableForm.h"

#include "EditorInput.h"

#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <algorithm>
#include <vector>

namespace {

// The row status column is not here; it comes from the layout.
enum Column { Address, Mac, PortList };

}  // namespace

TIpMacBindingTableForm::TIpMacBindingTableForm(ui::Component* owner, IpMacBindingLayout layout)
    : TDedicatedForm(owner, 640, 520), Bindings(AddTable()), layout_(std::move(layout)) {
    SetName(layout_.FormName);
    SetCaption(layout_.Caption);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { btnGetClick(); });
    btnEdit = NewRoleButton(ButtonRole::Set, "btnEdit", "Edit", [this] { btnEditClick(); });
    btnAdd = NewRoleButton(ButtonRole::Add, "btnAdd", [this] { btnAddClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("ListView1", 160, true);
    ListView1 = TableList;
    edtIpAddr = NewEditorEdit("edtIpAddr", "IP Address", 240);
    edtMacAddr = NewEditorEdit("edtMacAddr", "MAC Address", 120);
    // Only the RowStatusCombo for OpenRowTable, so it stays hidden.
    ComboStatus = NewEditorCombo("ComboStatus", "", 100);
    ComboStatus->Hide();
}

void TIpMacBindingTableForm::FormCreate(ui::Component*) {
    // The page must exist before the binding hands it to BindPorts.
    Ports = AddPortPage("Ports");
    DialogTable::Options options = SynchronousTableOptions();
    options.Errors = DialogTable::ErrorText::Template;
    // Only the address edit is a key edit; both edits are emptied by ClearEditors.
    OpenRowTable(Bindings, {.Table = layout_.Table,
                            .Bind =
                                [this](DialogRequest& request) {
                                    request.BindEdit(Address, layout_.AddressFormat, edtIpAddr);
                                    request.BindEdit(Mac, "%s{l12}", edtMacAddr);
                                    BindPorts(request, PortList, Ports);
                                },
                            .Options = options,
                            .RowStatusColumn = layout_.RowStatusColumn,
                            .RowStatusCombo = ComboStatus,
                            .KeepsRowStatus = true,
                            .KeyEdits = {edtIpAddr},
                            .ClearedEdits = {edtIpAddr, edtMacAddr}});
    // The table is read at once after opening, and the row count shown.
    Bindings.Reread();
    ShowRowCount();
}

// Add stays enabled whether or not a row is selected.
void TIpMacBindingTableForm::RowSelectionChanged(bool) { btnAdd->SetEnabled(true); }

void TIpMacBindingTableForm::AfterWrite() {
    ShowRowCount();
    ResetRowButtons();
    ClearEditors();
}

void TIpMacBindingTableForm::btnGetClick() {
    if (Bindings.Busy()) return;
    Bindings.Reread();
    AfterWrite();
}

bool TIpMacBindingTableForm::EntryPasses() {
    // The IPv4 check runs only when the layout asks for it; the MAC key is always checked, and the
    // MAC edit gets focus when it fails.
    if (layout_.ChecksIpv4Address && !CheckIpEdit(this, edtIpAddr, "Please input a valid ip")) return false;
    return PassedOrFocus(IsMacKey(this, edtMacAddr->Text()), edtMacAddr);
}

// The ports rule: with the boxes left alone, none ticked, the entry keeps (or is created without) its port list.
void TIpMacBindingTableForm::WriteEntry(bool portsRule) {
    // Example: an Add with no box ticked and the ports left alone leaves PortList out of the SET;
    // Delete passes false, so its port column is always sent.
    const bool leavePortsOut = portsRule && PortsLeftAlone(Bindings, PortList, *Ports);
    const std::vector<int> leftOut = leavePortsOut ? std::vector<int>{PortList} : std::vector<int>{};
    // An empty left-out list sends every bound column.
    Bindings.Write([&] { Bindings.Send(leftOut); });
    AfterWrite();
}

void TIpMacBindingTableForm::btnAddClick() {
    if (Bindings.Busy() || !EntryPasses()) return;
    // The row status is chosen before the write so the SET creates the entry.
    Bindings.SelectRowStatus(RowStatusValue::CreateAndGo);
    WriteEntry(true);
}

void TIpMacBindingTableForm::btnEditClick() {
    if (Bindings.Busy() || !ListView1->Selected() || !EntryPasses()) return;
    WriteEntry(true);
}

void TIpMacBindingTableForm::btnDeleteClick() {
    if (Bindings.Busy() || !ListView1->Selected()) return;
    // Delete checks no input; only a selected row is needed.
    Bindings.SelectRowStatus(RowStatusValue::Destroy);
    WriteEntry(false);
}

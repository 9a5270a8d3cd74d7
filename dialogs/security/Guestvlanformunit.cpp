/*
 * Manages the guest VLAN through three scalar requests: the name with its port list, the name
 * already stored on the switch (into a hidden edit), and a delete state (into a hidden combo). All
 * three share one option set and differ only in firstGet. Refresh rereads all three. Set decides
 * from the stored name whether the typed name is written before the ports, then rereads. Delete
 * writes "start" to the delete state and rereads the name and ports.
 */
#include "Guestvlanformunit.h"

#include "CatalogTables.h"

#include "StdCtrls.h"

TGuestVlanForm* GuestVlanForm = nullptr;

namespace {

enum NamePortsColumn { VlanName, PortList };
// The time-out given to all three requests.
constexpr int SlowSwitchTimeout = 300;

// The name/ports and stored-name requests are opened with firstGet true, the delete state with
// false.
DialogTable::Options GuestVlanOptions(bool firstGet) {
    DialogTable::Options options = SynchronousTableOptions();
    options.Timeout = SlowSwitchTimeout;
    options.FirstGet = firstGet;
    return options;
}

}  // namespace

TGuestVlanForm::TGuestVlanForm(ui::Component* owner)
    : TDedicatedForm(owner, DesignWidth, DesignHeight, Scaling::Unscaled),
      NamePorts(AddTable()),
      StoredName(AddTable()),
      DeleteState(AddTable()) {
    SetName("GuestVlanForm");
    SetCaption("Guest VLAN");
    BuildButtonPanel("");
    BT_Get = NewRoleButton(ButtonRole::Refresh, "BT_Get", [this] { BT_GetClick(); });
    SetBtn = NewRoleButton(ButtonRole::Set, "SetBtn", [this] { SetBtnClick(); });
    DelBtn = NewRoleButton(ButtonRole::Delete, "DelBtn", [this] { DelBtnClick(); });
    BT_Close = NewRoleButton(ButtonRole::Close, "BT_Close");
    BuildEditorArea(true);
    edtName = NewEditorEdit("edtName", "Name", 200);
    // Preset text that remains only if the switch never answers; a read overwrites it with the
    // stored name.
    Edit1 = NewEditorEdit("Edit1", "", 100);
    Edit1->SetText("Guest Vlan Name");
    Edit1->Hide();
    cbxDel = NewEditorCombo("cbxDel", "", 80);
    cbxDel->Hide();
}

void TGuestVlanForm::FormCreate(ui::Component*) {
    Ports = AddPortPage("Guest VLAN Ports");
    NamePorts.Open(
        Oid_dot1x::E_12_30_1_A, SVT_SV, 0,
        [this](DialogRequest& request) {
            request.BindEdit(VlanName, "%s", edtName);
            BindPorts(request, PortList, Ports);
        },
        GuestVlanOptions(true));
    StoredName.Open(
        Oid_dot1x::E_12_30_1_B, SVT_SV, 0, [this](DialogRequest& request) { request.BindEdit(0, "%s", Edit1); },
        GuestVlanOptions(true));
    DeleteState.Open(
        Oid_dot1x::E_12_30_1_C, SVT_SV, 0, [this](DialogRequest& request) { request.BindComboBox(0, cbxDel); },
        GuestVlanOptions(false));
}

void TGuestVlanForm::ReadNameAndPorts() {
    // The stored name is reread with the ports because Set bases its choice on it.
    NamePorts.Reread();
    StoredName.Reread();
}

void TGuestVlanForm::BT_GetClick() {
    if (NamePorts.Busy()) return;
    ReadNameAndPorts();
    DeleteState.Reread();
}

// The name goes first, in a SET of its own; a stored name is never written over. A stored name the switch never
// answered tells nothing: no name is written on it, the ports go alone.
void TGuestVlanForm::SetBtnClick() {
    // Set needs an idle name/ports request, and a stored-name request to ask Answered of.
    if (NamePorts.Busy() || !StoredName.HasRequest()) return;
    // Example: an answered, empty stored name gives false, so the name is written first; an
    // unanswered one, or a stored "lab", gives true.
    const bool nameStored = !StoredName.Answered(0) || !Edit1->Text().empty();
    NamePorts.WriteOnly([&] {
        if (nameStored) {
            // The left-out column is the name, so only the port list goes.
            NamePorts.Send({VlanName});
            return;
        }
        // Leaving out the port list makes this SET carry the name alone; the ports follow only if
        // the request is not busy afterwards.
        NamePorts.Send({PortList});
        if (!NamePorts.Busy()) NamePorts.Send({VlanName});
    });
    // Rereads everything; BT_GetClick itself returns at once if the request is still busy.
    BT_GetClick();
}

void TGuestVlanForm::DelBtnClick() {
    if (DeleteState.Busy()) return;
    DeleteState.WriteOnly([this] {
        // The combo is bound to column 0, so setting its text sets the value Send writes.
        cbxDel->SetText("start");
        DeleteState.Send();
    });
    // The delete state itself is not reread here.
    ReadNameAndPorts();
}

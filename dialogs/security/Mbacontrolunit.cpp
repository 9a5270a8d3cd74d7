/*
 * Builds the MAC-based access control dialog. Four scalar requests share one option set with a
 * longer time-out and are bound to the editor grid and a port page. Refresh reads them in turn.
 * Set writes the global settings, then uses the freshly read stored name to decide whether the
 * authorised VLAN's name may go with its member ports. Delete writes the delete state and reads
 * everything again. The hidden Edit1 and cbxDel carry the stored name and the delete command
 * through the same bind-and-send path as the visible editors.
 */
#include "Mbacontrolunit.h"

#include "CatalogTables.h"
#include "EditorGrid.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <vector>

TMBAControlForm* MBAControlForm = nullptr;

namespace {

enum GlobalColumn { State, Method, Password, ClearAllAction };
enum VlanColumn { VlanName, MemberPorts };
constexpr int SlowSwitchTimeout = 300;
constexpr int EditorRows = 3;

// Every request of this dialog starts from the synchronous defaults and only lengthens the
// time-out to SlowSwitchTimeout.
DialogTable::Options MbaOptions() {
    DialogTable::Options options = SynchronousTableOptions();
    options.Timeout = SlowSwitchTimeout;
    return options;
}

}  // namespace

TMBAControlForm::TMBAControlForm(ui::Component* owner)
    : TDedicatedForm(owner, 700, 560),
      Global(AddTable()),
      AuthorisedVlan(AddTable()),
      DeleteState(AddTable()),
      StoredName(AddTable()) {
    SetName("MBAControlForm");
    SetCaption("MBA Control");
    BuildButtonPanel("");
    BT_Get = NewRoleButton(ButtonRole::Refresh, "BT_Get", [this] { BT_GetClick(); });
    SetBtn = NewRoleButton(ButtonRole::Set, "SetBtn", [this] { SetBtnClick(); });
    DelBtn = NewRoleButton(ButtonRole::Delete, "DelBtn", [this] { DelBtnClick(); });
    BT_Close = NewRoleButton(ButtonRole::Close, "BT_Close");
    BuildEditorArea(true, EditorGrid::RowHeight * EditorRows + 16);
    EditorGrid grid(this, EditorPanel, 290, 110);
    Cbox_State = grid.Combo(0, 0, "Cbox_State", "State", 120);
    Cbox_Method = grid.Combo(0, 1, "Cbox_Method", "Method", 120);
    edtPassWord = grid.Edit(0, 2, "edtPassWord", "Password", 160);
    edtPassWord->SetPasswordChar('*');
    Cbox_ClearAllAction = grid.Combo(1, 0, "Cbox_ClearAllAction", "Clear All Action", 120);
    edtName = grid.Edit(1, 1, "edtName", "VLAN Name", 160);
    Edit1 = grid.Edit(1, 2, "Edit1", "", 100);
    Edit1->SetText("Vlan Name");
    Edit1->Hide();
    cbxDel = grid.Combo(1, 2, "cbxDel", "", 80);
    cbxDel->Hide();
}

void TMBAControlForm::FormCreate(ui::Component*) {
    Ports = AddPortPage("Ports");
    // The password read is never shown nor written back: the edit holds only what the user types.
    Global.OnWalkEnded = [this] { edtPassWord->SetText(""); };
    Global.Open(
        Oid_mba::E_12_35_1_A, SVT_SV, 0,
        [this](DialogRequest& request) {
            request.BindComboBox(State, Cbox_State);
            request.BindComboBox(Method, Cbox_Method);
            request.BindEdit(Password, "%s{l32}", edtPassWord);
            request.BindComboBox(ClearAllAction, Cbox_ClearAllAction);
        },
        MbaOptions());
    AuthorisedVlan.Open(
        Oid_mba::E_12_35_1_B, SVT_SV, 0,
        [this](DialogRequest& request) {
            request.BindEdit(VlanName, "%s", edtName);
            BindPorts(request, MemberPorts, Ports);
        },
        MbaOptions());
    DeleteState.Open(
        Oid_mba::E_12_35_1_C, SVT_SV, 0, [this](DialogRequest& request) { request.BindComboBox(0, cbxDel); },
        MbaOptions());
    StoredName.Open(
        Oid_mba::E_12_35_1_D, SVT_SV, 0, [this](DialogRequest& request) { request.BindEdit(0, "%s", Edit1); },
        MbaOptions());
    // StoredName is read first, so Edit1 already holds the switch's stored name when the other
    // tables' reads finish.
    for (DialogTable* table : {&StoredName, &Global, &AuthorisedVlan, &DeleteState}) table->Reread();
}

// A table busy when its turn comes ends the reads there.
void TMBAControlForm::BT_GetClick() {
    // Unlike FormCreate, Global comes last here; a busy AuthorisedVlan, for example, leaves all
    // four tables unread.
    for (DialogTable* table : {&AuthorisedVlan, &DeleteState, &StoredName, &Global}) {
        if (table->Busy()) return;
        table->Reread();
    }
}

void TMBAControlForm::SetBtnClick() {
    if (Global.Busy()) return;
    Global.WriteOnly([this] {
        // Send takes the columns to leave out: an empty password edit keeps Password out of the
        // SET, so a read (which empties the edit) followed by Set never sends an empty password.
        Global.Send(edtPassWord->Text().empty() ? std::vector<int>{Password} : std::vector<int>{});
    });
    if (AuthorisedVlan.Busy()) return;
    // The stored name is read again just before the comparison in SetAuthorisedVlan, so a name set
    // or deleted since the last Refresh is seen; a busy AuthorisedVlan skips both steps after the
    // global SET has gone.
    StoredName.Reread();
    SetAuthorisedVlan();
}

// The authorised VLAN's name cannot change while one is stored: it is deleted first. A stored name the switch never
// answered tells nothing: no name is written on it and none is compared with it, the ports go alone. A name field
// the switch never answered and the user left as it was holds no name to compare.
void TMBAControlForm::SetAuthorisedVlan() {
    if (!AuthorisedVlan.HasRequest() || !StoredName.HasRequest()) return;
    const bool storedKnown = StoredName.Answered(0);
    const std::string stored = storedKnown ? Edit1->Text() : std::string();
    const bool named = AuthorisedVlan.Request()->GivesValue(VlanName);
    const std::string typed = edtName->Text();
    // Worked cases: stored "v10" and typed "v10" send the ports alone; stored "v10" and a given
    // typed "v20" are refused below; stored empty and typed "guest" send name and ports together;
    // stored empty and typed empty send nothing.
    const bool portsAlone = !storedKnown || !stored.empty();
    if (!stored.empty() && named && stored != typed)
        return ShowMessage(this, "Can't change the VLAN name,delete previous name first!");
    if (!portsAlone && typed.empty()) return;
    AuthorisedVlan.WriteOnly([&] {
        if (portsAlone) {
            AuthorisedVlan.Send({VlanName});
        } else {
            AuthorisedVlan.Send();
        }
    });
}

void TMBAControlForm::DelBtnClick() {
    if (DeleteState.Busy()) return;
    DeleteState.WriteOnly([this] {
        // The hidden combo is set inside the write so the bound delete-state column carries
        // "start"; the Refresh that follows shows what the switch now holds.
        cbxDel->SetText("start");
        DeleteState.Send();
    });
    BT_GetClick();
}

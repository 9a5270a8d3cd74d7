/*
 * Shows double VLAN entries and allows changes only when the switch reports the global double VLAN
 * state as enabled. FormCreate first reads the global state once through a synchronous table bound
 * to lbState, then closes that table. It then either refuses all configuration or sets
 * configurable_ from the caption. The entry table binds the uplink, access and delete port pages
 * when the table is configurable, or only the unknown port page when it is not.
 * KeepWriteButtonsOff runs after selection changes, refreshes and writes, so Set, Add and Delete
 * stay disabled when the state is not enabled.
 */
#include "DoubleVLANUnit.h"

#include "CatalogTables.h"
#include "EditorInput.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

TDoubleVLANForm* DoubleVLANForm = nullptr;

namespace {

const CatalogTable& GlobalStateTable = Oid_doublevlan::E_12_28_1;
const CatalogTable& DoubleVlanEntries = Oid_doublevlan::E_12_28_3_1_1;

// The catalogue lists Delete Ports (.7) before Unknown Ports (.6).
enum Column { VlanId, VlanName, Tpid, UplinkPortList, AccessPortList, DeletePortList, UnknownPortList, Status };

constexpr int SentenceTop = 36;

}  // namespace

TDoubleVLANForm::TDoubleVLANForm(ui::Component* owner)
    : TDedicatedForm(owner, 643, 514), DoubleVlanTable(AddTable()), StateTable(AddTable()) {
    SetName("DoubleVLANForm");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    RefreshBtn = NewRoleButton(ButtonRole::Refresh, "RefreshBtn", "Refresh", [this] { RefreshBtnClick(); });
    SetBtn = NewRoleButton(ButtonRole::Set, "SetBtn", [this] { SetBtnClick(); });
    AddBtn = NewRoleButton(ButtonRole::Add, "AddBtn", [this] { AddBtnClick(); });
    DeleteBtn = NewRoleButton(ButtonRole::Delete, "DeleteBtn", [this] { DeleteBtnClick(); });
    CloseBtn = NewRoleButton(ButtonRole::Close, "CloseBtn");
    btnStop = NewRoleButton(ButtonRole::Stop, "btnStop");
    BuildTableArea("lvDoubleVLAN", 170, true, SentenceTop + 26);
    lvDoubleVLAN = TableList;
    edtID = NewEditorEdit("edtID", "VLAN ID", 40);
    edtTPID = NewEditorEdit("edtTPID", "VLAN TPID", 40);
    edtName = NewEditorEdit("edtName", "VLAN Name", 90);
    cbxStatus = NewEditorCombo("cbxStatus", "Status", 90);
    // The three labels start 200 apart, at left 8, 208 and 408. FormCreate later moves the second
    // and third so the sentence runs on without gaps.
    int left = 8;
    for (ui::Label** label : {&Label2, &lbState, &lbmsg}) {
        *label = new ui::Label(this);
        (*label)->SetParent(EditorPanel);
        (*label)->SetLeft(left);
        (*label)->SetTop(SentenceTop);
        left += 200;
    }
    Label2->SetName("Label2");
    Label2->SetCaption("The current Double VLAN State is ");
    lbState->SetName("lbState");
    lbState->SetCaption("disabled");
    lbmsg->SetName("lbmsg");
    lbmsg->SetCaption("");
}

void TDoubleVLANForm::FormCreate(ui::Component*) {
    DialogTable::Options stateOptions = SynchronousTableOptions();
    stateOptions.Errors = DialogTable::ErrorText::Template;
    StateTable.Open(
        GlobalStateTable, SVT_SV, 0, [this](DialogRequest& request) { request.BindControl(0, lbState); }, stateOptions);
    const bool stateRead = ReadGlobalState();
    StateTable.Close();  // read once: Refresh reads the table only
    // When the read fails, the entry table is never opened and no port pages are made;
    // RefuseConfiguration disables the controls instead.
    if (!stateRead) return RefuseConfiguration();
    // Only the exact caption "enabled", which the read writes into lbState, makes the table
    // configurable. Any other value leaves configurable_ false.
    configurable_ = lbState->Caption() == "enabled";
    lbmsg->SetCaption(configurable_ ? ", you can configure." : ", you can't configure.");
    // The sentence reads on: the state and its consequence right after the text before them.
    lbState->SetLeft(Label2->Left() + Label2->Width());
    lbmsg->SetLeft(lbState->Left() + lbState->Width());

    // All four pages are always added, but the Unknown Ports page is bound only when the table is
    // not configurable, and the other three only when it is.
    UplinkPorts = AddPortPage("Uplink Ports");
    AccessPorts = AddPortPage("Access Ports");
    DeletePorts = AddPortPage("Delete Ports");
    UnknownPorts = AddPortPage("Unknown Ports");
    // A row click changes nothing unless the table may be changed.
    std::vector<ui::Edit*> keyEdits;
    // edtID and edtName become key edits only when the table is configurable; otherwise the list
    // stays empty.
    if (configurable_) keyEdits = {edtID, edtName};
    OpenRowTable(DoubleVlanTable, {.Table = &DoubleVlanEntries,
                                   .Bind =
                                       [this](DialogRequest& request) {
                                           request.BindEdit(VlanId, "%i", edtID);
                                           request.BindEdit(VlanName, "%s", edtName);
                                           request.BindEdit(Tpid, "%h{l4}", edtTPID);
                                           if (configurable_) {
                                               BindPorts(request, UplinkPortList, UplinkPorts);
                                               BindPorts(request, AccessPortList, AccessPorts);
                                               BindPorts(request, DeletePortList, DeletePorts);
                                           } else {
                                               BindPorts(request, UnknownPortList, UnknownPorts);
                                           }
                                       },
                                   .RowStatusColumn = Status,
                                   .RowStatusCombo = cbxStatus,
                                   .KeyEdits = keyEdits,
                                   .KeyEditsKeepColour = true,
                                   .ClearedEdits = {edtID, edtName, edtTPID},
                                   .GuardsClose = true});
    // Every port on the Unknown Ports page is disabled, so that page only displays.
    UnknownPorts->DisableAllPorts();
    KeepWriteButtonsOff();
}

// The one wait of a blocking read (its box, Stop). A read that fails without an exception (an error answer, no
// answer) or that the user stopped counts as failed too: it is not "disabled".
bool TDoubleVLANForm::ReadGlobalState() {
    try {
        // ReadRaising gives the read's result. An Exception is caught so that its message shows
        // through the table and the read counts as failed.
        return StateTable.ReadRaising();
    } catch (const Exception& error) {
        StateTable.ShowError(error.Message);
        return false;
    }
}

void TDoubleVLANForm::RefuseConfiguration() {
    ShowMessage(this, "Can't get the global state.Can not configure");
    lbState->SetCaption("");
    lbmsg->SetCaption("");
    for (ui::Control* control : std::initializer_list<ui::Control*>{lvDoubleVLAN, edtID, edtTPID, edtName, cbxStatus,
                                                                    SetBtn, AddBtn, DeleteBtn})
        control->SetEnabled(false);
    // The entry table is marked complete here even though it was never opened or read.
    DoubleVlanTable.SetComplete(true);
}

void TDoubleVLANForm::KeepWriteButtonsOff() {
    if (configurable_) return;
    // This acts only when the table is not configurable; otherwise the row buttons follow the
    // table's own handling.
    for (ui::Button* button : {SetBtn, AddBtn, DeleteBtn}) button->SetEnabled(false);
}

void TDoubleVLANForm::RowSelectionChanged(bool) { KeepWriteButtonsOff(); }

void TDoubleVLANForm::AfterWrite() {
    lvDoubleVLAN->ClearSelection();
    ResetRowButtons();
    KeepWriteButtonsOff();
}

void TDoubleVLANForm::RefreshBtnClick() {
    RefreshTables(DoubleVlanTable);
    KeepWriteButtonsOff();
}

void TDoubleVLANForm::SetBtnClick() {
    // A write needs a configurable table, a selected row and a passing guard.
    if (!configurable_ || !lvDoubleVLAN->Selected()) return;
    if (!DoubleVlanTable.PassGuard()) return;
    // The name is fixed once the row exists.
    DoubleVlanTable.Write([this] { DoubleVlanTable.Send({VlanName}); });
    AfterWrite();
}

void TDoubleVLANForm::AddBtnClick() {
    if (!configurable_ || !DoubleVlanTable.PassGuard()) return;
    // The checks run in order: VLAN ID, then name, then a status of exactly createAndGo. The first
    // failure refuses at its control, and nothing is sent.
    if (edtID->Text().empty()) return RefuseInput(this, "Please specify VLAN ID of this Double VLAN", edtID);
    if (edtName->Text().empty()) return RefuseInput(this, "Please specify the name of  this Double VLAN", edtName);
    if (cbxStatus->Text() != "createAndGo") return RefuseInput(this, "Status should be createAndGo", cbxStatus);
    DoubleVlanTable.Write([this] {
        // With an empty TPID edit, Send is given a list naming Tpid, as Set names VlanName for the
        // column that stays fixed. Otherwise every column goes through the plain Send.
        if (edtTPID->Text().empty())
            DoubleVlanTable.Send({Tpid});
        else
            DoubleVlanTable.Send();
    });
    AfterWrite();
}

void TDoubleVLANForm::DeleteBtnClick() {
    if (!configurable_ || !lvDoubleVLAN->Selected()) return;
    if (!DoubleVlanTable.PassGuard()) return;
    DoubleVlanTable.DeleteRow();
    // The row count is shown again before AfterWrite clears the selection and resets the buttons.
    ShowRowCount();
    AfterWrite();
}

/*
 * Maintains static IGMP snooping group rows keyed by VLAN ID and group address, each with a page
 * of member ports. The two key edits stay unlocked on a selected row, so Set and Delete address
 * whatever keys the edits hold, and both Add and Set validate those keys first. Set forces the row
 * status to active before writing. Add clears the editors only when AddRow reports success. The
 * status combo is hidden, and the table keeps its row status.
 */
#include "IGMPSnoopingStaticGroupUnit.h"

#include "CatalogTables.h"
#include "EditorInput.h"
#include "ListView.h"
#include "StdCtrls.h"

TIGMPSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm = nullptr;

namespace {

const CatalogTable& StaticGroupEntries = Oid_switch::E_11_70_7_2_11_16_1;

enum Column { VlanId, GroupAddress, MemberPortList, RowStatus };

}  // namespace

TIGMPSnoopingStaticGroupForm::TIGMPSnoopingStaticGroupForm(ui::Component* owner)
    : TDedicatedForm(owner, 667, 432), StaticGroupTable(AddTable()) {
    SetName("IGMPSnoopingStaticGroupForm");
    BuildButtonPanel("StaticText1", "Samples");
    StaticText1 = RowCountText;
    // Unlike the other buttons, no click handler is passed for btnGet here.
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet");
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", [this] { btnSetClick(); });
    btnAdd = NewRoleButton(ButtonRole::Add, "btnAdd", [this] { btnAddClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("LV_IGMPStaticGroupEntry", 150, true);
    LV_IGMPStaticGroupEntry = TableList;
    VlanIDEdit = NewEditorEdit("VlanIDEdit", "VLAN ID", 50);
    RepalceIPEdit = NewEditorEdit("RepalceIPEdit", "Group Address", 120);
    // The status combo has no caption and is hidden. It only carries the row status, through
    // RowStatusCombo.
    CBoxStatus = NewEditorCombo("CBoxStatus", "", 100);
    CBoxStatus->Hide();
}

void TIGMPSnoopingStaticGroupForm::FormCreate(ui::Component*) {
    MemberPorts = AddPortPage("Member Ports");
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    // The key edits are not locked on a selected row: Set and Delete address the keys the edits hold.
    OpenRowTable(StaticGroupTable, {.Table = &StaticGroupEntries,
                                    .KeyCount = 2,
                                    .Bind =
                                        [this](DialogRequest& request) {
                                            request.BindEdit(VlanId, "%i{n1x4094l4}", VlanIDEdit);
                                            request.BindEdit(GroupAddress, "%s{l16}", RepalceIPEdit);
                                            BindPorts(request, MemberPortList, MemberPorts);
                                        },
                                    .Options = options,
                                    .RowStatusColumn = RowStatus,
                                    .RowStatusCombo = CBoxStatus,
                                    .KeepsRowStatus = true,
                                    .ClearedEdits = {VlanIDEdit, RepalceIPEdit},
                                    .GuardsClose = true,
                                    .CloseStopsRead = true});
}

bool TIGMPSnoopingStaticGroupForm::GroupAddressAccepted() {
    // When CheckIpEdit rejects the text, RefuseInput is called on the same edit with a second
    // text, and false is returned.
    if (CheckIpEdit(this, RepalceIPEdit, "Please input a valid IP")) return true;
    RefuseInput(this, "IP Address in not valid.", RepalceIPEdit);
    return false;
}

// The keys the edits hold address the row written: Add and Set judge them alike before anything is sent.
bool TIGMPSnoopingStaticGroupForm::KeysAccepted() {
    // The checks run in order: empty VLAN ID, empty group address, then the IP check. The first
    // failure returns whatever InputRefused returns.
    if (VlanIDEdit->Text().empty()) return InputRefused(this, "Multicast VLAN ID need to input.", VlanIDEdit);
    if (RepalceIPEdit->Text().empty())
        return InputRefused(this, "Multicast Group IP Address need to input.", RepalceIPEdit);
    return GroupAddressAccepted();
}

void TIGMPSnoopingStaticGroupForm::btnAddClick() {
    if (!StaticGroupTable.PassGuard() || !KeysAccepted()) return;
    // After an exception the user keeps what was typed beside its message.
    if (StaticGroupTable.AddRow()) ClearEditors();
}

void TIGMPSnoopingStaticGroupForm::btnSetClick() {
    // With no selected row, Set only empties the editors.
    if (!LV_IGMPStaticGroupEntry->Selected()) return ClearEditors();
    if (!StaticGroupTable.PassGuard() || !KeysAccepted()) return;
    // The status is forced to Active whatever the hidden combo held, so a Set never sends another
    // status.
    StaticGroupTable.SelectRowStatus(RowStatusValue::Active);
    StaticGroupTable.Write([this] { StaticGroupTable.Send(); });
    ClearEditors();
    ResetRowButtons();
}

void TIGMPSnoopingStaticGroupForm::btnDeleteClick() {
    if (!StaticGroupTable.PassGuard()) return;
    // The edits' keys address the row that is deleted. The editors are cleared and the row buttons
    // reset afterwards, whatever DeleteRow does.
    StaticGroupTable.DeleteRow();
    ClearEditors();
    ResetRowButtons();
}

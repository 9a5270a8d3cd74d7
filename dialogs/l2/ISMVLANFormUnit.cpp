/*
 * Edits the multicast VLAN table: one row per VLAN ID with its name, state, replacement source IP,
 * priorities and four port lists, each list on its own port page. Add creates a row without its
 * source and member ports; Set rewrites the row with every column that has a value; Delete removes
 * the selected row. Three row-only editors (VLAN state, remove all added lists, source IP) are
 * emptied and disabled after each of these and when the selection is cleared. Empty editors and
 * unticked port pages have their columns left out of the SET. The row status comes from a hidden
 * combo kept at createAndGo between writes.
 */
#include "ISMVLANFormUnit.h"

#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <algorithm>

TISMVLANForm* ISMVLANForm = nullptr;

namespace {

const CatalogTable& MulticastVlanEntries = Oid_switch::E_11_70_7_2_11_7_1;

// The catalogue lists Remove All Added Lists (.9) before Row Status (.8).
enum Column {
    VlanId,
    VlanName,
    SourcePortList,
    MemberPortList,
    TagMemberPortList,
    VlanState,
    ReplaceSourceIp,
    RemoveAllAddedLists,
    RowStatus,
    // The columns from here on follow Row Status in the catalogue.
    UntagSourcePortList,
    RemapPriority,
    ReplacePriority
};

// True when at least one port on the page is ticked; Set leaves a page with no tick out of the SET
// instead of sending an empty list.
bool AnyPortTicked(const TStackingPortUitForm* selector) { return selector->PortCheckBoxes.AnyTicked(); }

}  // namespace

TISMVLANForm::TISMVLANForm(ui::Component* owner) : TDedicatedForm(owner, 680, 566), MulticastVlanTable(AddTable()) {
    SetName("ISMVLANForm");
    BuildButtonPanel("ST_Count2");
    ST_Count2 = RowCountText;
    RefreshBtn = NewRoleButton(ButtonRole::Refresh, "RefreshBtn", "Refresh", [this] { RefreshBtnClick(); });
    SetBtn = NewRoleButton(ButtonRole::Set, "SetBtn", [this] { SetBtnClick(); });
    AddBtn = NewRoleButton(ButtonRole::Add, "AddBtn", [this] { AddBtnClick(); });
    DeleteBtn = NewRoleButton(ButtonRole::Delete, "DeleteBtn", [this] { DeleteBtnClick(); });
    btnStop = NewRoleButton(ButtonRole::Stop, "btnStop");
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    // The table area leaves room below it for the four rows of the editor grid.
    BuildTableArea("lvISMVLAN", 150, true, EditorGrid::RowHeight * 4 + 12);
    lvISMVLAN = TableList;
    // The first number of each cell is its column (0 or 1), the second its row (0 to 3).
    EditorGrid editors(this, EditorPanel, 270, 140);
    ED_VLANID = editors.Edit(0, 0, "ED_VLANID", "VLAN ID (2-4094)", 60);
    ED_VLANName = editors.Edit(1, 0, "ED_VLANName", "VLAN Name", 110);
    cbxVLANState = editors.Combo(0, 1, "cbxVLANState", "VLAN State", 100);
    edtSourceIP = editors.Edit(1, 1, "edtSourceIP", "Replace Source IP", 110);
    cbxRangeState = editors.Combo(0, 2, "cbxRangeState", "Remove All Added Lists", 100);
    RemapPriorityEdit = editors.Edit(1, 2, "RemapPriorityEdit", "Remap Priority", 40);
    CBoxRaplacePriority = editors.Combo(0, 3, "CBoxRaplacePriority", "Replace Priority", 70);
    cbxStatus = editors.Combo(1, 3, "cbxStatus", "Status", 100);
    // cbxStatus and edtRangeName share the cell (1, 3) and are both hidden; cbxStatus still
    // carries the row status that is sent.
    cbxStatus->Hide();
    edtRangeName = editors.Edit(1, 3, "edtRangeName", "Range Name", 70);
    edtRangeName->Hide();
}

void TISMVLANForm::FormCreate(ui::Component*) {
    SourcePorts = AddPortPage("Source Ports");
    MemberPorts = AddPortPage("Member Ports");
    TaggedMemberPorts = AddPortPage("Tagged Member Ports");
    UntaggedSourcePorts = AddPortPage("Untagged Source Ports");
    DialogTable::Options options;
    options.MaxRows = VlanIdRows - 1;  // VLAN IDs 2-4094
    OpenRowTable(MulticastVlanTable, {.Table = &MulticastVlanEntries,
                                      .Bind =
                                          [this](DialogRequest& request) {
                                              request.BindEdit(VlanId, "%i{n2x4094l4}", ED_VLANID);
                                              request.BindEdit(VlanName, "%s", ED_VLANName);
                                              BindPorts(request, SourcePortList, SourcePorts);
                                              BindPorts(request, MemberPortList, MemberPorts);
                                              BindPorts(request, TagMemberPortList, TaggedMemberPorts);
                                              request.BindComboBox(VlanState, cbxVLANState);
                                              request.BindEdit(ReplaceSourceIp, "%s{I}", edtSourceIP);
                                              request.BindComboBox(RemoveAllAddedLists, cbxRangeState);
                                              BindPorts(request, UntagSourcePortList, UntaggedSourcePorts);
                                              request.BindEdit(RemapPriority, "%i{n0x8l1}", RemapPriorityEdit);
                                              request.BindComboBox(ReplacePriority, CBoxRaplacePriority);
                                          },
                                      .Options = options,
                                      .RowStatusColumn = RowStatus,
                                      .RowStatusCombo = cbxStatus,
                                      .KeepsRowStatus = true,
                                      .ClearedEdits = {ED_VLANID, ED_VLANName, edtSourceIP},
                                      .GuardsClose = true});
    // Preset so that a first Add already sends createAndGo.
    MulticastVlanTable.SelectRowStatus(RowStatusValue::CreateAndGo);
    CBoxRaplacePriority->SetItemIndex(1);  // "false"
    // The row-only editors start empty, so a first Add leaves their columns out.
    LockRowOnlyEditors();
}

// The combos are set to no item and the IP to empty text, which EmptyOptionalColumns reports as
// empty. Their columns are therefore left out of the next Add or Set.
void TISMVLANForm::LockRowOnlyEditors() {
    for (ui::ComboBox* combo : {cbxRangeState, cbxVLANState}) {
        combo->SetItemIndex(-1);
        combo->SetEnabled(false);
    }
    edtSourceIP->SetText("");
    edtSourceIP->SetEnabled(false);
}

void TISMVLANForm::RowSelectionChanged(bool selected) {
    if (!selected) LockRowOnlyEditors();
}

// Lists the optional columns whose editors are empty. For example, with a VLAN state chosen, no
// source IP and no remove-all choice, it returns {ReplaceSourceIp, RemoveAllAddedLists}.
std::vector<int> TISMVLANForm::EmptyOptionalColumns() const {
    std::vector<int> empty;
    if (EditorEmpty(cbxVLANState)) empty.push_back(VlanState);
    if (EditorEmpty(edtSourceIP)) empty.push_back(ReplaceSourceIp);
    if (EditorEmpty(cbxRangeState)) empty.push_back(RemoveAllAddedLists);
    return empty;
}

// The row-only editors are locked only when RefreshTables reports success.
void TISMVLANForm::RefreshBtnClick() {
    if (RefreshTables()) LockRowOnlyEditors();
}

void TISMVLANForm::AddBtnClick() {
    if (!MulticastVlanTable.PassGuard()) return;
    // Set on each Add, because the status combo is hidden and cannot be chosen by hand.
    MulticastVlanTable.SelectRowStatus(RowStatusValue::CreateAndGo);
    // The table is read again after a refused check as well.
    MulticastVlanTable.Write([this] {
        // Both checks run inside Write, so a refused Add shows its message and nothing is sent.
        if (ED_VLANID->Text().empty()) return ShowMessage(this, "Please specify VLAN ID");
        if (ED_VLANName->Text().empty()) return ShowMessage(this, "Please specify VLAN Name");
        // A new VLAN gets its source and member ports afterwards, with Set.
        std::vector<int> leftOut = EmptyOptionalColumns();
        // Example: with all three optional editors empty, the SET leaves out columns 5, 6 and 7
        // plus columns 2 and 3; the tagged and untagged port lists are still sent.
        leftOut.insert(leftOut.end(), {SourcePortList, MemberPortList});
        MulticastVlanTable.Send(leftOut);
    });
    // This runs whether or not the checks passed, so a refused Add also empties the editors.
    ClearEditors();
    LockRowOnlyEditors();
}

void TISMVLANForm::SetBtnClick() {
    if (!MulticastVlanTable.PassGuard()) return;
    // Set checks neither the VLAN ID nor the name; the empty optional columns are left out as in
    // Add.
    std::vector<int> leftOut = EmptyOptionalColumns();
    const std::pair<int, const TStackingPortUitForm*> portLists[] = {{SourcePortList, SourcePorts},
                                                                     {MemberPortList, MemberPorts},
                                                                     {UntagSourcePortList, UntaggedSourcePorts},
                                                                     {TagMemberPortList, TaggedMemberPorts}};
    // A page with no tick leaves its column out. For example, only member ports ticked: columns 2,
    // 9 and 4 are left out, and column 3 is sent.
    for (const auto& [column, selector] : portLists)
        if (!AnyPortTicked(selector)) leftOut.push_back(column);
    MulticastVlanTable.Write([&] { MulticastVlanTable.Send(leftOut); });
    ClearEditors();
    // Unlike Add, Set also resets the row buttons, because it acts on a selected row.
    ResetRowButtons();
    LockRowOnlyEditors();
}

void TISMVLANForm::DeleteBtnClick() {
    if (!MulticastVlanTable.PassGuard()) return;
    // Removes the selected row; the status is then put back to createAndGo for the next Add.
    MulticastVlanTable.DeleteRow();
    MulticastVlanTable.SelectRowStatus(RowStatusValue::CreateAndGo);
    ShowRowCount();
    ClearEditors();
    ResetRowButtons();
    LockRowOnlyEditors();
}

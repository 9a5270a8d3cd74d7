/*
 * Lists and writes profiles keyed by one ID. FormCreate binds each table column to an editor and
 * sets the default choices. Add, Delete and Get each end in AfterWrite, which resets the editors
 * and buttons. Add first refuses an ID already listed, then CheckProfile checks the input, and
 * WriteProfile sends the row with the columns named by ColumnsLeftOut left out before reading the
 * table again. The MAC mask state combo decides both which MAC masks are checked and which are
 * written.
 */
#include "Ethernetmaskinformationformunit.h"

#include "AclKeyRanges.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

TEthernetMaskInformationForm* EthernetMaskInformationForm = nullptr;

namespace {

const CatalogTable& ProfileTable = Oid_acl::E_12_9_2_1_1;

// The order follows the variables of the table request; the values are the variable indexes bound
// in FormCreate.
enum Column {
    MaskId,
    UseVlan,
    MacMaskState,
    SrcMacMask,
    DstMacMask,
    Use8021p,
    UseEthernetType,
    RowStatus,
    OwnerColumn,
    UnusedEntries,
};

constexpr const char* MacMessage = "Invalid MAC Address";

}  // namespace

TEthernetMaskInformationForm::TEthernetMaskInformationForm(ui::Component* owner)
    : TDedicatedForm(owner, 680, 480), Profiles(AddTable()) {
    SetName("EthernetMaskInformationForm");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    BT_Get = NewRoleButton(ButtonRole::Refresh, "BT_Get", [this] { BT_GetClick(); });
    AddBtn = NewRoleButton(ButtonRole::Add, "AddBtn", [this] { AddBtnClick(); });
    BT_Delete = NewRoleButton(ButtonRole::Delete, "BT_Delete", [this] { BT_DeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    // The six editor rows set the editor panel's height.
    BuildTableArea("ListView1", 180, false, EditorGrid::RowHeight * 6 + 16);
    ListView1 = TableList;

    EditorGrid grid(this, EditorPanel, 250, 110);
    IDEdit = grid.Edit(0, 0, "IDEdit", "Ethernet Mask ID");
    UseVLanComBo = grid.Combo(0, 1, "UseVLanComBo", "Use VLAN");
    Use8021pComBo = grid.Combo(0, 2, "Use8021pComBo", "Use 802.1p");
    UseEthTypeCombo = grid.Combo(0, 3, "UseEthTypeCombo", "Use Ethernet Type");
    OwnerCombo = grid.Combo(0, 4, "OwnerCombo", "Owner");
    MacMaskStateComBo = grid.Combo(1, 0, "MacMaskStateComBo", "MAC Address Mask State");
    MacAddMaskSourceEdit = grid.Edit(1, 1, "MacAddMaskSourceEdit", "MAC Address Mask Source");
    MacMaskDstEdit = grid.Edit(1, 2, "MacMaskDstEdit", "MAC Address Mask Destination");
    EntryEdit = grid.Edit(1, 3, "EntryEdit", "Unused Rule Entries");
    // The hidden combo carries the RowStatus value, through RowStatusCombo in FormCreate.
    RowStatusComBo = grid.Combo(1, 4, "RowStatusComBo", "");
    RowStatusComBo->Hide();
    ShowsOnly({OwnerCombo, EntryEdit});
}

void TEthernetMaskInformationForm::FormCreate(ui::Component*) {
    OpenRowTable(Profiles, {.Table = &ProfileTable,
                            .Bind =
                                [this](DialogRequest& request) {
                                    request.BindEdit(MaskId, "%i{n1x14l2}", IDEdit);
                                    request.BindComboBox(UseVlan, UseVLanComBo);
                                    request.BindComboBox(MacMaskState, MacMaskStateComBo);
                                    request.BindEdit(SrcMacMask, "%s", MacAddMaskSourceEdit);
                                    request.BindEdit(DstMacMask, "%s", MacMaskDstEdit);
                                    request.BindComboBox(Use8021p, Use8021pComBo);
                                    request.BindComboBox(UseEthernetType, UseEthTypeCombo);
                                    request.BindComboBox(OwnerColumn, OwnerCombo);
                                    request.BindEdit(UnusedEntries, "%i", EntryEdit);
                                },
                            .Options = SynchronousTableOptions(AclProfileRows),
                            .RowStatusColumn = RowStatus,
                            .RowStatusCombo = RowStatusComBo,
                            .KeepsRowStatus = true,
                            .KeyEdits = {IDEdit},
                            .ClearedEdits = {IDEdit, MacMaskDstEdit, MacAddMaskSourceEdit, EntryEdit}});
    UseVLanComBo->SetText("enabled");
    MacMaskStateComBo->SetText("other");
    Use8021pComBo->SetText("enabled");
    UseEthTypeCombo->SetText("enabled");
    // The form starts at Active; AddBtnClick switches to CreateAndGo before each create.
    Profiles.SelectRowStatus(RowStatusValue::Active);
    OwnerCombo->SetText("acl");
    Profiles.Reread();
    AfterWrite();
}

void TEthernetMaskInformationForm::ResetEditors() {
    ClearEditors();
    // The owner goes back to "acl" after each clear.
    OwnerCombo->SetText("acl");
}

// Add enabled, Delete disabled, the mask ID open again, the editors reset.
void TEthernetMaskInformationForm::AfterWrite() {
    ShowRowCount();
    ResetRowButtons();
    // The ID edit is enabled again so that a new ID can be typed.
    SetEditorEnabled(IDEdit, true);
    ResetEditors();
}

void TEthernetMaskInformationForm::RowSelectionChanged(bool selected) {
    // A selection leaves the editors as they are; only a deselection resets them.
    if (!selected) ResetEditors();
}

void TEthernetMaskInformationForm::BT_GetClick() {
    Profiles.Reread();
    AfterWrite();
}

bool TEthernetMaskInformationForm::CheckProfile() {
    if (IDEdit->Text().empty()) return RefuseInput(this, "Mask ID must be set", IDEdit), false;
    if (Profiles.Busy()) return RefuseInput(this, "Get data not complet"), false;
    const std::string state = MacMaskStateComBo->Text();
    // An empty MAC mask passes; a filled one must be 12 hex digits.
    const auto validMac = [this](ui::Edit* edit) {
        return edit->Text().empty() || CheckHexEdit(this, edit, 12, MacMessage);
    };
    // The state names which masks are checked: "dst-src-mac-addr" checks both, "dst-mac-addr" only
    // the destination, "src-mac-addr" only the source, and any other state neither.
    if ((state == "dst-mac-addr" || state == "dst-src-mac-addr") && !validMac(MacMaskDstEdit)) return false;
    if ((state == "src-mac-addr" || state == "dst-src-mac-addr") && !validMac(MacAddMaskSourceEdit)) return false;
    return true;
}

std::vector<int> TEthernetMaskInformationForm::ColumnsLeftOut() const {
    std::vector<int> out;
    const std::pair<int, ui::ComboBox*> uses[] = {
        {UseVlan, UseVLanComBo}, {Use8021p, Use8021pComBo}, {UseEthernetType, UseEthTypeCombo}};
    // A "use" column is left out when its combo is empty.
    for (const auto& [column, combo] : uses)
        if (EditorEmpty(combo)) out.push_back(column);
    const std::string state = MacMaskStateComBo->Text();
    // An empty state or "other" leaves out the state and both masks. "dst-mac-addr" leaves out the
    // source mask, "src-mac-addr" the destination mask, and "dst-src-mac-addr" keeps both.
    if (state.empty() || state == "other")
        out.insert(out.end(), {MacMaskState, SrcMacMask, DstMacMask});
    else if (state == "dst-mac-addr")
        out.push_back(SrcMacMask);
    else if (state == "src-mac-addr")
        out.push_back(DstMacMask);
    // An empty mask edit is left out whatever the state, so "dst-src-mac-addr" with only a source
    // typed still leaves out the destination mask.
    if (MacAddMaskSourceEdit->Text().empty()) out.push_back(SrcMacMask);
    if (MacMaskDstEdit->Text().empty()) out.push_back(DstMacMask);
    return out;
}

void TEthernetMaskInformationForm::AddBtnClick() {
    // The duplicate test runs before the row status and the input checks, so a listed ID is
    // refused whatever else is typed.
    if (ListHasKey(*ListView1, IDEdit->Text()))
        return RefuseInput(this, "There is already a record with the same Ethernet Mask ID. Please modified it.",
                           IDEdit);
    Profiles.SelectRowStatus(RowStatusValue::CreateAndGo);
    if (!CheckProfile()) return;
    WriteProfile();
}

// An exception of the SET shows nothing itself: the read that follows meets the same failure and says so.
void TEthernetMaskInformationForm::WriteProfile() {
    try {
        Profiles.Send(ColumnsLeftOut());
    } catch (const Exception&) {
    }
    Profiles.Reread();
    AfterWrite();
}

void TEthernetMaskInformationForm::BT_DeleteClick() {
    // AfterWrite follows the delete, so the editors and buttons reset.
    Profiles.DeleteRow();
    AfterWrite();
}

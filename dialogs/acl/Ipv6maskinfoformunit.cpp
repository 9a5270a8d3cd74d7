/*
 * Edits IPv6 access profiles, each row keyed by a profile ID alone. The constructor builds the
 * buttons and the editor grid and routes the protocol, option and mask-state combos to
 * ProtocolChanged and MaskStateChanged. Those two enable only the editors that the current choices
 * use. Add refuses an empty, duplicate or non-createAndGo entry and sends the columns
 * ColumnsLeftOut keeps. Delete sends Destroy with only the key. Both reread the table and reset
 * the form through AfterWrite.
 */
#include "Ipv6maskinfoformunit.h"

#include "AclKeyRanges.h"
#include "CatalogTables.h"
#include "ComCtrls.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "LabelledControl.h"
#include "ListView.h"
#include "StdCtrls.h"

TIPv6ProfileForm* IPv6ProfileForm = nullptr;

namespace {

const CatalogTable& ProfileTable = Oid_acl::E_12_9_2_4_1;

// The enumerator order must match both the table and Editors(), since ColumnsLeftOut indexes that
// vector by column; ColumnCount ends the loops.
enum Column {
    ProfileId,
    MaskClass,
    FlowLabel,
    MaskState,
    SrcMask,
    DstMask,
    RowStatus,
    OwnerColumn,
    UnusedEntries,
    ProtocolType,
    TcpOption,
    UdpOption,
    SrcPortMask,
    DstPortMask,
    ColumnCount,
};

// The port mask edits an option of "dst-addr", "src-addr", "dst-src-addr" or "other" opens: {source, destination}.
std::pair<bool, bool> PortMasksOf(const std::string& option) {
    // For example, "dst-src-addr" gives {true, true}, "src-addr" gives {true, false}, and "other"
    // or any other text gives {false, false}.
    return {option == "src-addr" || option == "dst-src-addr", option == "dst-addr" || option == "dst-src-addr"};
}

// A combo box with no entries is left unchanged.
void SelectFirst(ui::ComboBox* combo) {
    if (combo->Items().Count() > 0) combo->SetItemIndex(0);
}

}  // namespace

TIPv6ProfileForm::TIPv6ProfileForm(ui::Component* owner) : TDedicatedForm(owner, 900, 480), Profiles(AddTable()) {
    SetName("IPv6ProfileForm");
    BuildButtonPanel("Static");
    // The count text made by BuildButtonPanel is also reachable as Static.
    Static = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    // The grid uses rows 0 to 6, so the list area is sized for seven editor rows plus 16.
    BuildTableArea("ListView1", 160, false, EditorGrid::RowHeight * 7 + 16);
    ListView1 = TableList;

    EditorGrid grid(this, EditorPanel, 420, 130);
    edtMaskID = grid.Edit(0, 0, "edtMaskID", "Profile ID (1-14)", 60);
    cbxMaskClass = grid.Combo(0, 1, "cbxMaskClass", "Class");
    cbxMaskFlowlabel = grid.Combo(0, 2, "cbxMaskFlowlabel", "Flow Label");
    cbxMaskState = grid.Combo(0, 3, "cbxMaskState", "Address Mask State");
    edtSrcMask = grid.Edit(0, 4, "edtSrcMask", "Source IPv6 Mask", 260);
    edtDstMask = grid.Edit(0, 5, "edtDstMask", "Destination IPv6 Mask", 260);
    ProtoTypeCombo = grid.Combo(1, 0, "ProtoTypeCombo", "Protocol Type");
    TCPOptionCombo = grid.Combo(1, 1, "TCPOptionCombo", "TCP Option");
    UDPOptionCombo = grid.Combo(1, 2, "UDPOptionCombo", "UDP Option");
    SourcePortEdit = grid.Edit(1, 3, "SourcePortEdit", "Source Port Mask", 60);
    DstPortEdit = grid.Edit(1, 4, "DstPortEdit", "Desination Port Mask", 60);
    cbbOwner = grid.Combo(1, 5, "cbbOwner", "Owner");
    edtEntries = grid.Edit(1, 6, "edtEntries", "Unused Rule Entries\n", 60);
    // Holds the row status the table writes (RowStatusCombo in FormCreate) but stays hidden.
    cbbRowStatus = grid.Combo(0, 6, "cbbRowStatus", "");
    cbbRowStatus->Hide();
    ShowsOnly({cbbOwner, edtEntries});

    // Any change to the protocol or to either option recomputes which port masks are open.
    ProtoTypeCombo->OnChange = [this](ui::Component*) { ProtocolChanged(); };
    TCPOptionCombo->OnChange = [this](ui::Component*) { ProtocolChanged(); };
    UDPOptionCombo->OnChange = [this](ui::Component*) { ProtocolChanged(); };
    cbxMaskState->OnChange = [this](ui::Component*) { MaskStateChanged(); };
}

void TIPv6ProfileForm::FormCreate(ui::Component*) {
    OpenRowTable(Profiles, {.Table = &ProfileTable,
                            .Bind =
                                [this](DialogRequest& request) {
                                    request.BindEdit(ProfileId, "%i{n1x6l1}", edtMaskID);
                                    request.BindComboBox(MaskClass, cbxMaskClass);
                                    request.BindComboBox(FlowLabel, cbxMaskFlowlabel);
                                    request.BindComboBox(MaskState, cbxMaskState);
                                    request.BindEdit(SrcMask, "%s{l32}", edtSrcMask);
                                    request.BindEdit(DstMask, "%s{l32}", edtDstMask);
                                    request.BindComboBox(OwnerColumn, cbbOwner);
                                    request.BindEdit(UnusedEntries, "%i", edtEntries);
                                    request.BindComboBox(ProtocolType, ProtoTypeCombo);
                                    request.BindComboBox(TcpOption, TCPOptionCombo);
                                    request.BindComboBox(UdpOption, UDPOptionCombo);
                                    request.BindEdit(SrcPortMask, "%s{l4f}", SourcePortEdit);
                                    request.BindEdit(DstPortMask, "%s{l4f}", DstPortEdit);
                                },
                            .Options = SynchronousTableOptions(Ipv6ProfileRows),
                            .RowStatusColumn = RowStatus,
                            .RowStatusCombo = cbbRowStatus,
                            .KeepsRowStatus = true,
                            .KeyEdits = {edtMaskID}});
    // Replaces the caption given to this edit when the grid was built.
    if (ui::Label* label = LabelOf(edtMaskID)) label->SetCaption("Profile ID (1-6)");
    SetInitialEntries();
    cbbOwner->SetText("acl");
    ProtoTypeCombo->SetText("none");
    TCPOptionCombo->SetText("other");
    UDPOptionCombo->SetText("other");
    // Applies the defaults' enable states: "none" locks both options and both port masks, and mask
    // state "other" locks both address masks.
    ProtocolChanged();
    MaskStateChanged();
    Profiles.Reread();
    ShowRowCount();
    ResetRowButtons();
    // A fresh form accepts a new profile ID.
    SetEditorEnabled(edtMaskID, true);
}

void TIPv6ProfileForm::SetInitialEntries() {
    cbxMaskClass->SetText("disable");
    cbxMaskFlowlabel->SetText("disable");
    cbxMaskState->SetText("other");
    Profiles.SelectRowStatus(RowStatusValue::CreateAndGo);
}

// The controls of the variables, in the table's order.
std::vector<ui::Control*> TIPv6ProfileForm::Editors() const {
    return {edtMaskID, cbxMaskClass, cbxMaskFlowlabel, cbxMaskState,   edtSrcMask,     edtDstMask,     cbbRowStatus,
            cbbOwner,  edtEntries,   ProtoTypeCombo,   TCPOptionCombo, UDPOptionCombo, SourcePortEdit, DstPortEdit};
}

// ------------------------------------------------------------------------------------------------ states

void TIPv6ProfileForm::ProtocolChanged() {
    // A protocol type other than "none", "tcp" or "udp" leaves every enable state as it was. In
    // the tcp and udp branch a locked mask keeps its text, but ColumnsLeftOut drops locked
    // editors, so that text is never sent.
    const std::string type = ProtoTypeCombo->Text();
    if (type == "none") {
        for (ui::Control* control :
             std::initializer_list<ui::Control*>{TCPOptionCombo, UDPOptionCombo, SourcePortEdit, DstPortEdit})
            SetEditorEnabled(control, false);
        SourcePortEdit->SetText("");
        DstPortEdit->SetText("");
    } else if (type == "tcp" || type == "udp") {
        SetEditorEnabled(TCPOptionCombo, type == "tcp");
        SetEditorEnabled(UDPOptionCombo, type == "udp");
        const auto [source, destination] = PortMasksOf((type == "tcp" ? TCPOptionCombo : UDPOptionCombo)->Text());
        SetEditorEnabled(SourcePortEdit, source);
        SetEditorEnabled(DstPortEdit, destination);
    }
}

void TIPv6ProfileForm::MaskStateChanged() {
    const std::string state = cbxMaskState->Text();
    // An empty state, such as while the combo has no text, leaves both address masks as they are.
    if (state.empty()) return;
    SetEditorEnabled(edtSrcMask, state == "src-ipv6-addr" || state == "dst-src-ipv6-addr");
    SetEditorEnabled(edtDstMask, state == "dst-ipv6-addr" || state == "dst-src-ipv6-addr");
}

// Every combo box at its first entry and every edit empty, then the entries a new profile starts with.
void TIPv6ProfileForm::ResetEditors() {
    // Combos go to their first entry, which SetInitialEntries then overrides for the class, flow
    // label, mask state and row status; the protocol and option combos keep their first entries,
    // not the FormCreate defaults.
    ClearEditors();
    for (ui::Control* control : Editors()) {
        if (auto* combo = dynamic_cast<ui::ComboBox*>(control))
            SelectFirst(combo);
        else if (auto* edit = dynamic_cast<ui::Edit*>(control))
            edit->SetText("");
    }
    SetInitialEntries();
    ProtocolChanged();
    MaskStateChanged();
    ShowRowCount();
}

void TIPv6ProfileForm::RowSelectionChanged(bool selected) {
    // The loaded row's protocol and mask state decide which editors are open.
    if (selected) {
        ProtocolChanged();
        MaskStateChanged();
    } else {
        ResetEditors();
    }
}

// Add and the profile ID open, Delete disabled, the editors reset.
void TIPv6ProfileForm::AfterWrite() {
    // Shared by Get, Add and Delete, so each ends in the same Add-ready state.
    ResetRowButtons();
    SetEditorEnabled(edtMaskID, true);
    ResetEditors();
}

void TIPv6ProfileForm::GetButtonClick() {
    Profiles.Reread();
    AfterWrite();
}

// ------------------------------------------------------------------------------------------------ writes

// Past the key, the RowStatus column aside: a disabled editor, and an enabled combo box showing "none" or "other".
std::vector<int> TIPv6ProfileForm::ColumnsLeftOut() const {
    // For example, with protocol type "none" and mask state "other", those two combos are dropped
    // for their text, and both options, both port masks and both address masks are dropped because
    // they are locked. The key and RowStatus are always sent.
    const std::vector<ui::Control*> editors = Editors();
    std::vector<int> out;
    for (int column = ProfileId + 1; column < ColumnCount; ++column) {
        if (column == RowStatus) continue;
        // This relies on Editors() listing one control per column, in enum order.
        const ui::Control* editor = editors[column];
        const auto* combo = dynamic_cast<const ui::ComboBox*>(editor);
        if (!editor->Enabled() || (combo && (combo->Text() == "none" || combo->Text() == "other")))
            out.push_back(column);
    }
    return out;
}

void TIPv6ProfileForm::AddButtonClick() {
    if (edtMaskID->Text().empty()) return RefuseInput(this, "IPv6 Mask ID must be set.", edtMaskID);
    if (ListHasKey(*ListView1, edtMaskID->Text()))
        return RefuseInput(this, "There is already a record with the same IPv6 Mask ID. Please modify it.", edtMaskID);
    // Only createAndGo is accepted for a new profile.
    if (cbbRowStatus->Text() != "createAndGo")
        return RefuseInput(this, "Row Status must be createAndGo.", cbbRowStatus);
    const std::vector<int> leftOut = ColumnsLeftOut();
    // An exception before the SET went (a mask that does not convert) keeps what the user typed.
    if (!Profiles.WriteOnly([&] { Profiles.Send(leftOut); })) return;
    Profiles.ReadAgain();
    AfterWrite();
}

void TIPv6ProfileForm::DeleteButtonClick() {
    // Every column except the key and RowStatus is dropped, so the request carries only the
    // profile ID and Destroy.
    std::vector<int> leftOut;
    for (int column = ProfileId + 1; column < ColumnCount; ++column)
        if (column != RowStatus) leftOut.push_back(column);
    // The hidden row status is set to Destroy before sending; AfterWrite later restores
    // createAndGo.
    Profiles.SelectRowStatus(RowStatusValue::Destroy);
    std::string failedLine;
    try {
        Profiles.Send(leftOut);
    } catch (const Exception& error) {
        Profiles.ShowError(error, DialogTable::ErrorText::Template);
        // Captures the error line that ShowError just placed in panel 0.
        failedLine = StatusPanel0()->Text();
    }
    // The reread and reset run whether or not the delete failed.
    Profiles.Reread();
    AfterWrite();
    // The SET's status line with the error stays, rather than the status line of the re-read.
    if (!failedLine.empty()) StatusPanel0()->SetText(failedLine);
}

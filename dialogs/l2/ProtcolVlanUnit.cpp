/*
 * Lists protocol VLAN entries keyed by VLAN ID and adds or deletes them through one row table
 * opened in FormCreate, which binds six columns and the row status combo and then reads the table.
 * The User Defined Protocol and Encap Type editors are enabled only while the protocol type is
 * protocol-userDefined, rechecked on every type change, row selection and reset. Add refuses a
 * missing index or name, an index already listed, or a row status other than createAndGo, and
 * sends the row without the columns UnusedColumns names. Refresh, Add and Delete all end in
 * ResetButtons.
 */
#include "ProtcolVlanUnit.h"

#include "CatalogTables.h"
#include "DialogMessages.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

TProtocolVlanForm* ProtocolVlanForm = nullptr;

namespace {

const CatalogTable& ProtocolVlanEntries = Oid_protocolvlan::E_12_16_1_1_1;

enum Column { VlanId, VlanName, ProtocolTypeColumn, AdvertisementColumn, UserDefinedProtocol, EncapType, Status };

constexpr const char* UserDefined = "protocol-userDefined";

}  // namespace

TProtocolVlanForm::TProtocolVlanForm(ui::Component* owner)
    : TDedicatedForm(owner, 661, 359), ProtocolVlanTable(AddTable()) {
    SetName("ProtocolVlanForm");
    SetPosition(ui::poDesktopCenter);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    // The count text is hidden, though ShowRowCount still updates it.
    StaticText1->Hide();
    Get = NewRoleButton(ButtonRole::Refresh, "Get", "Refresh", [this] { GetClick(); });
    Add = NewRoleButton(ButtonRole::Add, "Add", [this] { AddClick(); });
    Delete = NewRoleButton(ButtonRole::Delete, "Delete", [this] { DeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    Edit = NewRoleButton(ButtonRole::Set, "Edit", "Edit", [] {});  // its write is not reachable: never shown
    Edit->Hide();
    BuildTableArea("ListView1", 120, false);
    ListView1 = TableList;
    EditorGrid editors(this, EditorPanel, 250, 130);
    Index = editors.Edit(0, 0, "Index", "VLAN ID", 60);
    Name = editors.Edit(1, 0, "Name", "Name", 100);
    ProtocolType = editors.Combo(0, 1, "ProtocolType", "Protocol Type", 110);
    Advertisement = editors.Combo(1, 1, "Advertisement", "Advertisement", 100);
    UserProtocol = editors.Edit(0, 2, "UserProtocol", "User Defined Protocol", 60);
    Encap = editors.Combo(1, 2, "Encap", "Encap Type", 100);
    RowStatus = editors.Combo(0, 3, "RowStatus", "Row Status", 110);
}

void TProtocolVlanForm::FormCreate(ui::Component*) {
    // Kept when the binding hooks the box.
    ProtocolType->OnChange = [this](ui::Component*) { ProtocolTypeChange(); };
    OpenRowTable(ProtocolVlanTable, {.Table = &ProtocolVlanEntries,
                                     .Bind =
                                         [this](DialogRequest& request) {
                                             request.BindEdit(VlanId, "%i{n1x4094l4}", Index);
                                             request.BindEdit(VlanName, "%s{l32}", Name);
                                             request.BindComboBox(ProtocolTypeColumn, ProtocolType);
                                             request.BindComboBox(AdvertisementColumn, Advertisement);
                                             request.BindEdit(UserDefinedProtocol, "%u{n0x65535l5}", UserProtocol);
                                             request.BindComboBox(EncapType, Encap);
                                         },
                                     .Options = SynchronousTableOptions(VlanIdRows),
                                     .RowStatusColumn = Status,
                                     .RowStatusCombo = RowStatus,
                                     .KeepsRowStatus = true,
                                     .KeyEdits = {Index},
                                     .ClearedEdits = {Index, Name, UserProtocol},
                                     .KeepsEditorsWithoutRow = true});
    // The read comes before ClearEditors, so the editors open empty rather than showing a row, and
    // the count follows the read.
    ProtocolVlanTable.ReadAgain();
    ClearEditors();
    ShowRowCount();
}

void TProtocolVlanForm::ProtocolTypeChange() {
    // Only the exact text protocol-userDefined enables the two extra editors.
    const bool userDefined = ProtocolType->Text() == UserDefined;
    SetEditorEnabled(UserProtocol, userDefined);
    SetEditorEnabled(Encap, userDefined);
}

// The selection flag is ignored; the extra editors follow whatever type the box now shows.
void TProtocolVlanForm::RowSelectionChanged(bool) { ProtocolTypeChange(); }

// Shared by Refresh, Add and Delete; the editor enabling is rechecked last, on the type box as
// ClearEditors left it.
void TProtocolVlanForm::ResetButtons() {
    ResetRowButtons();
    ClearEditors();
    ShowRowCount();
    ProtocolTypeChange();
}

void TProtocolVlanForm::GetClick() {
    ProtocolVlanTable.ReadAgain();
    ResetButtons();
}

std::vector<int> TProtocolVlanForm::UnusedColumns() const {
    std::vector<int> unused;
    const std::string type = ProtocolType->Text();
    // Columns listed here are left out of the Send; an empty type or one reading 0 is not written.
    if (type.empty() || type == "0") unused.push_back(ProtocolTypeColumn);
    const bool userDefined = type == UserDefined;
    // E.g. type protocol-userDefined, User Defined Protocol 100 and Encap empty leave out only
    // EncapType, plus AdvertisementColumn if Advertisement is empty; any other type leaves out
    // both user defined columns.
    if (!userDefined || UserProtocol->Text().empty()) unused.push_back(UserDefinedProtocol);
    if (!userDefined || Encap->Text().empty() || Encap->Text() == "0") unused.push_back(EncapType);
    if (Advertisement->Text().empty()) unused.push_back(AdvertisementColumn);
    return unused;
}

void TProtocolVlanForm::AddClick() {
    if (Index->Text().empty()) return RefuseInput(this, "Index must be set.", Index);
    if (Name->Text().empty()) return RefuseInput(this, "VLAN name must be set", Name);
    if (ListHasKey(*ListView1, Index->Text()))
        return RefuseInput(this, "There is already a record with the same Index. Please modified it.", Index);
    // Add only creates, so any other row status is refused before anything is sent.
    if (RowStatus->Text() != "createAndGo") return RefuseInput(this, "Row State must be createAndGo.", RowStatus);
    ProtocolVlanTable.Write([this] { ProtocolVlanTable.Send(UnusedColumns()); });
    // The editors and buttons reset whatever the write's answer.
    ResetButtons();
}

void TProtocolVlanForm::DeleteClick() {
    ProtocolVlanTable.DeleteRow();
    ResetButtons();
}

/*
 * Builds the authentication server table dialog: one synchronous row request, keyed by server
 * address and protocol, binds six editors and a visible Row Status combo. Add and Edit check their
 * inputs, work out which optional columns to leave out and hand them to WriteServer, which reads
 * again and resets the form only when the SET went. While a row is selected the protocol combo is
 * disabled, and AfterWrite enables it again.
 */
#include "Serverinfounit.h"

#include "CaptionFit.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"

#include "ListView.h"
#include "StdCtrls.h"

TServerInformationForm* ServerInformationForm = nullptr;

namespace {

enum Column { Address, Protocol, Port, Key, Timeout, RetryCount, RowStatus };

}  // namespace

TServerInformationForm::TServerInformationForm(ui::Component* owner)
    : TDedicatedForm(owner, 640, 440), Servers(AddTable()) {
    SetName("ServerInformationForm");
    SetCaption("Server Information Table");
    BuildButtonPanel("Static");
    Static = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    EditButton = NewRoleButton(ButtonRole::Set, "EditButton", "Edit", [this] { EditButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("ListView1", 160, false);
    ListView1 = TableList;
    EditorGrid grid(this, EditorPanel, 260, 130);
    IPEdit = grid.Edit(0, 0, "IPEdit", "Server IP", 110);
    ProtocolComboBox = grid.Combo(0, 1, "ProtocolComboBox", "Server Auth Protocol", 110);
    PortEdit = grid.Edit(0, 2, "PortEdit", "Server Auth Port", 110);
    KeyEdit = grid.Edit(0, 3, "KeyEdit", "Server Auth Key", 110);
    KeyEdit->SetPasswordChar('*');
    TimeoutEdit = grid.Edit(1, 0, "TimeoutEdit", "Server Timeout", 110);
    RetryCEdit = grid.Edit(1, 1, "RetryCEdit", "Server Retry Count", 110);
    RowComboBox = grid.Combo(1, 2, "RowComboBox", "Server Row Status", ComboWidthFor("createAndWait", 110));
}

void TServerInformationForm::FormCreate(ui::Component*) {
    // KeyCount 2 makes address and protocol the row key, matching the duplicate check in
    // AddButtonClick; only IPEdit is a key edit, and the protocol combo is held instead by
    // RowSelectionChanged.
    OpenRowTable(Servers, {.Table = &Oid_security::E_12_5_10_1,
                           .KeyCount = 2,
                           .Bind =
                               [this](DialogRequest& request) {
                                   request.BindEdit(Address, "%s{l16}", IPEdit);
                                   request.BindComboBox(Protocol, ProtocolComboBox);
                                   request.BindEdit(Port, "%i{n1x65535l5}", PortEdit);
                                   request.BindEdit(Key, "%s{l254}", KeyEdit);
                                   request.BindEdit(Timeout, "%i{n1x255l3}", TimeoutEdit);
                                   request.BindEdit(RetryCount, "%i{n1x255l3}", RetryCEdit);
                               },
                           .Options = SynchronousTableOptions(),
                           .RowStatusColumn = RowStatus,
                           .RowStatusCombo = RowComboBox,
                           .KeepsRowStatus = true,
                           .KeyEdits = {IPEdit},
                           .ClearedEdits = {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit}});
    // The editors are emptied and Row Status set to createAndGo before the first read, so the form
    // opens ready for an Add.
    ClearEditors();
    Servers.SelectRowStatus(RowStatusValue::CreateAndGo);
    Servers.Reread();
    ShowRowCount();
}

// The key the agent returns (perhaps masked or empty) is never copied for Edit: it goes out only when typed anew.
void TServerInformationForm::RowSelectionChanged(bool selected) {
    // The protocol, half of the row key, can be changed only with no row selected.
    SetEditorEnabled(ProtocolComboBox, !selected);
    if (selected) KeyEdit->SetText("");
}

void TServerInformationForm::AfterWrite() {
    ResetRowButtons();
    SetEditorEnabled(ProtocolComboBox, true);
    ClearEditors();
    ShowRowCount();
}

void TServerInformationForm::GetButtonClick() {
    Servers.Reread();
    AfterWrite();
}

std::vector<int> TServerInformationForm::EmptyOptionalColumns() const {
    std::vector<int> empty;
    // An empty optional edit keeps its column out of the SET; example: Port and Timeout left empty
    // give {Port, Timeout}, so only Key and RetryCount go with the row.
    const std::pair<int, const ui::Edit*> optional[] = {
        {Port, PortEdit}, {Key, KeyEdit}, {Timeout, TimeoutEdit}, {RetryCount, RetryCEdit}};
    for (const auto& [column, edit] : optional)
        if (edit->Text().empty()) empty.push_back(column);
    return empty;
}

// An exception before the SET went (a value that does not convert) keeps what the user typed.
void TServerInformationForm::WriteServer(const std::vector<int>& leftOut) {
    // A false WriteOnly returns before ReadAgain and AfterWrite, so the editors are not cleared.
    if (!Servers.WriteOnly([&] { Servers.Send(leftOut); })) return;
    Servers.ReadAgain();
    AfterWrite();
}

void TServerInformationForm::AddButtonClick() {
    if (IPEdit->Text().empty()) return RefuseInput(this, "Server IP must be set.", IPEdit);
    if (ProtocolComboBox->ItemIndex() < 0) return RefuseInput(this, "Protocol must be set.", ProtocolComboBox);
    const std::string protocol = ProtocolComboBox->Text();
    // The same address with a different protocol is a new row; only a pair already listed is
    // refused.
    if (ListHasKey(*ListView1, IPEdit->Text(), &protocol))
        return RefuseInput(
            this, "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol.",
            IPEdit);
    // Row Status is sent with the Add, so only createAndGo is accepted here.
    if (RowComboBox->Text() != "createAndGo") return RefuseInput(this, "Row State must be createAndGo.", RowComboBox);
    WriteServer(EmptyOptionalColumns());
}

void TServerInformationForm::EditButtonClick() {
    if (!ListView1->Selected()) return;
    if (IPEdit->Text().empty()) return ShowMessage(this, "Server IP must be set.");
    if (ProtocolComboBox->ItemIndex() < 0) return ShowMessage(this, "Protocol must be set.");
    // A destroy sends only the key (address and protocol) and Row Status, whatever the optional
    // edits hold.
    if (RowComboBox->Text() == "destroy") return WriteServer({Port, Key, Timeout, RetryCount});
    std::vector<int> leftOut = EmptyOptionalColumns();
    // A plain Edit sends the key and the filled optional edits; an emptied edit is left out rather
    // than sent empty.
    leftOut.push_back(RowStatus);
    WriteServer(leftOut);
}

void TServerInformationForm::DeleteButtonClick() {
    if (!ListView1->Selected()) return;
    // Delete sets Row Status to destroy itself, while the destroy through Edit needs the user to
    // pick it.
    Servers.SelectRowStatus(RowStatusValue::Destroy);
    WriteServer({Port, Key, Timeout, RetryCount});
}

/*
 * Base of the IP–MAC–port entry dialogs (ARP spoofing prevention, DHCP permit): a list keyed by IP
 * address and MAC address together, with a port page, driven by an IpMacPortEntryLayout.
 * FormCreate sets the present stack units, adds the page, opens the request and reads it. Add,
 * Edit and Delete check the keys, and a port when the layout gives a message for it. They choose
 * the row status and the left-out columns, then call AfterRead, which also follows Refresh.
 */
#include "IpMacPortEntryForm.h"

#include "EditorInput.h"
#include "StackUnits.h"

#include "ListView.h"
#include "StdCtrls.h"

TIpMacPortEntryForm::TIpMacPortEntryForm(ui::Component* owner, IpMacPortEntryLayout layout)
    : TDedicatedForm(owner, 640, 520), Entries(AddTable()), layout_(std::move(layout)) {
    SetName(layout_.FormName);
    SetCaption(layout_.Caption);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { btnGetClick(); });
    btnEdit = NewRoleButton(ButtonRole::Set, "btnEdit", layout_.SetCaption, [this] { btnEditClick(); });
    btnAdd = NewRoleButton(ButtonRole::Add, "btnAdd", [this] { btnAddClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("ListView1", 160, true);
    ListView1 = TableList;
    // With ReadClosesAdd, a list click re-enables Add only when it leaves no row selected;
    // AfterRead disables it again.
    if (layout_.ReadClosesAdd)
        ListView1->OnClick = [this](ui::Component*) {
            if (!ListView1->Selected()) btnAdd->SetEnabled(true);
        };
    edtIpAddr = NewEditorEdit("edtIpAddr", "IP Address", 120);
    edtMacAddr = NewEditorEdit("edtMacAddr", "MAC Address", 120);
    ComboStatus = NewEditorCombo("ComboStatus", "", 100);
    ComboStatus->Hide();
}

void TIpMacPortEntryForm::FormCreate(ui::Component*) {
    PresentStackUnits(AbsentUnit::ModelNotExist);  // the unit rows the port pages and the port rule follow
    Ports = AddPortPage("Ports");
    DialogTable::Options options = SynchronousTableOptions();
    options.Errors = DialogTable::ErrorText::Template;
    // KeyCount 2 makes the IP address and the MAC address the row's two keys.
    OpenRowTable(Entries, {.Table = layout_.Table,
                           .KeyCount = 2,
                           .Bind =
                               [this](DialogRequest& request) {
                                   request.BindEdit(IpAddress, "%s{l16}", edtIpAddr);
                                   request.BindEdit(MacAddress, "%s{l12}", edtMacAddr);
                                   BindPorts(request, PortList, Ports);
                               },
                           .Options = options,
                           .RowStatusColumn = Status,
                           .RowStatusCombo = ComboStatus,
                           .KeepsRowStatus = true,
                           .KeyEdits = {edtIpAddr, edtMacAddr},
                           .ClearedEdits = {edtIpAddr, edtMacAddr}});
    Entries.Reread();
    ShowRowCount();
}

void TIpMacPortEntryForm::btnGetClick() {
    if (Entries.Busy()) return;
    Entries.Reread();
    AfterRead();
}

void TIpMacPortEntryForm::AfterRead() {
    ShowRowCount();
    ResetRowButtons();
    // Add stays disabled after each read until the list click above re-enables it.
    if (layout_.ReadClosesAdd) btnAdd->SetEnabled(false);
    ClearEditors();
}

// Only ports on present units count; boxes on absent units are ignored.
bool TIpMacPortEntryForm::PortTicked() const { return PresentUnitPortTicked(*Ports, AbsentUnit::ModelNotExist); }

// An empty message, as Delete passes, skips the port requirement; otherwise a missing port shows
// the message and refuses.
bool TIpMacPortEntryForm::EntryPasses(const std::string& noPortMessage) {
    if (!CheckIpEdit(this, edtIpAddr, layout_.InvalidIp, layout_.InvalidIpDot, layout_.InvalidIpLeadingDot))
        return false;
    if (!PassedOrFocus(IsMacKey(this, edtMacAddr->Text()), edtMacAddr)) return false;
    if (noPortMessage.empty() || PortTicked()) return true;
    ShowMessage(this, noPortMessage);
    return false;
}

// The list names the columns left out of the SET; an empty one sends all bound columns.
void TIpMacPortEntryForm::WriteEntry(std::initializer_list<int> leftOut) {
    Entries.Write([&] { Entries.Send(leftOut); });
    AfterRead();
}

void TIpMacPortEntryForm::btnAddClick() {
    if (Entries.Busy() || !EntryPasses(layout_.AddNeedsPort)) return;
    Entries.SelectRowStatus(RowStatusValue::CreateAndGo);
    // With no port ticked, the entry is created without its port list.
    if (PortTicked()) return WriteEntry();
    WriteEntry({PortList});
}

void TIpMacPortEntryForm::btnEditClick() {
    if (Entries.Busy() || !ListView1->Selected() || !EntryPasses(layout_.SetNeedsPort)) return;
    // Edit sends every column, the port boxes as they stand.
    WriteEntry();
}

void TIpMacPortEntryForm::btnDeleteClick() {
    // Delete still checks the IP and MAC, since they are the keys of the row destroyed.
    if (Entries.Busy() || !ListView1->Selected() || !EntryPasses("")) return;
    Entries.SelectRowStatus(RowStatusValue::Destroy);
    if (layout_.DeleteLeavesPortsOut) return WriteEntry({PortList});
    WriteEntry();
}

#include "Loghosteditunit.h"

#include "CaptionFit.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ListView.h"
#include "NxInputCheck.h"
#include "StdCtrls.h"

TLogHostEditForm* LogHostEditForm = nullptr;

namespace {

// Sets the form height: Rows * RowHeight + 85.
constexpr int Rows = 7;
// The list's first sub-item holds each row's IP address.
constexpr int IpSubItem = 0;
// Item index in RowComboBox that a new row must have chosen.
constexpr int CreateAndGoEntry = 3;

// Accepts 514 or 6000 to 65535: 8000 passes, 1000 and -1 fail.
bool IsSyslogPort(long long port) { return port == 514 || (port >= 6000 && port <= 65535); }

}  // namespace

TLogHostEditForm::TLogHostEditForm(ui::Form& dialog, DialogTable& table, const ui::ListView& rows)
    : TDialogEditForm(dialog, table, 320, Rows * EditorGrid::RowHeight + 85), rows_(rows) {
    SetName("LogHostEditForm");
    SetCaption("Log Host Edit");
    EditorGrid grid(this, this, 310, 100);
    cbxIndex = grid.Combo(0, 0, "cbxIndex", " Index", ComboWidthFor("swSysLogServerIndex-4", 170));
    FacComboBox = grid.Combo(0, 1, "FacComboBox", " Facility");
    SevComboBox = grid.Combo(0, 2, "SevComboBox", " Severity");
    PortEdit = grid.Edit(0, 3, "PortEdit", " UDP Port");
    IPAddrEdit = grid.Edit(0, 4, "IPAddrEdit", " IP Address");
    StateComboBox = grid.Combo(0, 5, "StateComboBox", " State");
    RowComboBox = grid.Combo(0, 6, "RowComboBox", " Row Status");
    const int buttonTop = grid.Bottom(Rows) + 8;
    SetButton = NewRoleButton(ButtonRole::Set, "SetButton", {130, buttonTop, 80}, [this] { SetButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton", {220, buttonTop, 80});
    // RowComboBox has no bound column here; index and the five value editors do.
    BindsColumns({{Index, cbxIndex},
                  {IpAddress, IPAddrEdit, "%s{l16}"},
                  {Facility, FacComboBox},
                  {Severity, SevComboBox},
                  {UdpPort, PortEdit, "%i{l5}"},
                  {State, StateComboBox}});
    // No key editors and no status combo are given.
    PreparesEditors({}, {PortEdit, IPAddrEdit}, nullptr);
}

TLogHostEditForm::~TLogHostEditForm() {
    if (LogHostEditForm == this) LogHostEditForm = nullptr;
}

void TLogHostEditForm::Activated() {
    const bool adding = EditMode() == Mode::Add;
    // The index and row status can be chosen only for a new row; an existing row keeps both.
    SetEditorEnabled(cbxIndex, adding);
    SetEditorEnabled(RowComboBox, adding);
    if (!adding) return;
    // No index is chosen, so AddChecksPass refuses the add until the user picks one.
    cbxIndex->SetItemIndex(-1);
    // Facility, severity and state start at their first entries.
    for (ui::ComboBox* combo : {FacComboBox, SevComboBox, StateComboBox}) combo->SetItemIndex(0);
    // The user chooses createAndGo for a new server.
    table_.SelectRowStatus(RowStatusValue::Active);
}

void TLogHostEditForm::SetButtonClick() {
    if (EditMode() == Mode::Add) {
        // A new row still skips the columns whose editors are empty.
        if (AddChecksPass()) SetThroughTable(EmptyColumns());
        return;
    }
    if (!EditChecksPass()) return;
    std::vector<int> leftOut = EmptyColumns();
    // An edit never sends RowStatus, whatever RowComboBox shows.
    leftOut.push_back(RowStatus);
    if (IPAddrEdit->Text() == "0.0.0.0") leftOut.push_back(IpAddress);
    SetThroughTable(leftOut);
}

// Only the five value editors are tested; index and row status never appear in the result.
std::vector<int> TLogHostEditForm::EmptyColumns() const {
    std::vector<int> empty;
    const std::pair<const ui::Control*, int> fields[] = {{FacComboBox, Facility},
                                                         {SevComboBox, Severity},
                                                         {PortEdit, UdpPort},
                                                         {IPAddrEdit, IpAddress},
                                                         {StateComboBox, State}};
    for (const auto& [control, column] : fields)
        if (EditorEmpty(control)) empty.push_back(column);
    return empty;
}

// Order of refusal: no index, bad port, bad or used address, row status not the createAndGo entry,
// then a busy table, so input errors are shown before the busy message.
bool TLogHostEditForm::AddChecksPass() {
    if (cbxIndex->ItemIndex() < 0) return InputRefused(this, "Index is needed.", cbxIndex);
    if (!PortPasses() || !AddressPasses() || !AddressUnused()) return false;
    if (RowComboBox->ItemIndex() != CreateAndGoEntry)
        return InputRefused(this, "State should be createAndGo.", RowComboBox);
    if (table_.Busy()) return InputRefused(this, GetDataNotCompleteText);
    return true;
}

bool TLogHostEditForm::EditChecksPass() {
    if (!PortPasses() || !AddressPasses()) return false;
    // The chosen index's text, or empty with none chosen, which matches no row.
    const std::string index = cbxIndex->ItemIndex() < 0 ? std::string() : cbxIndex->Items()[cbxIndex->ItemIndex()];
    // Finds the list row whose caption is the index; without one the edit is refused.
    for (int i = 0; i < rows_.Items().Count(); ++i) {
        const ui::ListItem* row = rows_.Items()[i];
        if (row->Caption() != index) continue;
        // An unchanged address is the row's own.
        return row->SubItems()[IpSubItem] == IPAddrEdit->Text() || AddressUnused();
    }
    return InputRefused(this, "Index is needed.");
}

bool TLogHostEditForm::PortPasses() {
    const std::string port = PortEdit->Text();
    // An empty port passes because EmptyColumns leaves it out; text that is not a number becomes
    // -1 and is refused.
    if (port.empty() || IsSyslogPort(TextToIntDef(port, -1))) return true;
    return InputRefused(this, "The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit);
}

bool TLogHostEditForm::AddressPasses() {
    if (IPAddrEdit->Text().empty()) return InputRefused(this, "IP Address should be set.", IPAddrEdit);
    if (!IsValidHostAddress(IPAddrEdit->Text())) return InputRefused(this, "IP Address in not valid.", IPAddrEdit);
    return true;
}

// Scans every row, the edited one too, so EditChecksPass calls it only when the address changed.
bool TLogHostEditForm::AddressUnused() {
    for (int i = 0; i < rows_.Items().Count(); ++i)
        if (rows_.Items()[i]->SubItems()[IpSubItem] == IPAddrEdit->Text())
            return InputRefused(this, "IP Address must be different.", IPAddrEdit);
    return true;
}

/*
 * Reads and writes the switch-wide layer-2 settings and the web and telnet server ports. Each
 * setting or port is a row with an apply box. Three single-value requests are opened in
 * FormCreate: the settings table (sixteen columns) and one table per server port. BuildRows lays
 * out eighteen editor rows and builds two box sets: globalBoxes_ (the sixteen settings, placed by
 * column) drives the SET, and allBoxes_ (the same plus both ports) drives Check All, Clear Checked
 * and the empty-field check. Each server's state combo decides whether its port edit and box can
 * be used. writing_ together with the requests' Busy flags keeps Refresh and Set from starting
 * while another operation runs.
 */
#include "Layer2ControlUnit.h"

#include "CatalogTables.h"
#include "DialogPause.h"
#include "EditorGrid.h"
#include "NxSNMPSession.h"
#include "StdCtrls.h"

#include <vector>

TLayer2ControlForm* Layer2ControlForm = nullptr;

namespace {

const CatalogTable& GlobalSettingsTable = Oid_switch::E_11_70_7_2_A;
const CatalogTable& WebPortTable = Oid_switch::E_11_70_7_2_1_2_13;
const CatalogTable& TelnetPortTable = Oid_switch::E_11_70_7_2_1_2_14;

constexpr const char* EmptyFieldsText = "Some Checked fields are empty.";
// Shared by both port edits, which bind column 0 of their own tables.
constexpr const char* PortFormat = "%i{n1x65535}";
constexpr int EditorWidth = 120;
// Marks a box that has no column in the settings table; its port is written by its own request.
constexpr int PortColumn = -1;  // a server port: a request of its own

// An apply box and the column of the global settings it lets into the SET (PortColumn: a server port's box).
struct BoxRow {
    // Points at the form's box field, so BuildRows can store the box it creates there.
    ui::CheckBox** Box;
    const char* Name;
    int Column;
};

// An exact text match, so a combo showing anything but disabled or enabled (an empty one, say)
// leaves ServerStateChange doing nothing.
bool Reads(const ui::ComboBox* state, const char* text) { return state->Text() == text; }

}  // namespace

// The three tables are added in this order, matching the member order in the header.
TLayer2ControlForm::TLayer2ControlForm(ui::Component* owner)
    : TDedicatedForm(owner, 520, 560),
      GlobalRequest(AddTable()),
      WebPortRequest(AddTable()),
      TelnetPortRequest(AddTable()) {
    SetName("Layer2ControlForm");
    BuildButtonPanel("");
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    SetButton = NewRoleButton(ButtonRole::Set, "SetButton", "Set Checked", [this] { SetButtonClick(); });
    CheckButton = NewRoleButton(ButtonRole::CheckAll, "CheckButton", [this] { allBoxes_.CheckAll(true); });
    ClearButton =
        NewRoleButton(ButtonRole::ClearChecks, "ClearButton", "Clear Checked", [this] { allBoxes_.ClearChecks(true); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    BuildRows();
    // A state change from the user or from a read applies the port and box rules at once.
    WebStateComBo->OnChange = [this](ui::Component*) { ServerStateChange(WebServer()); };
    TelStateComBo->OnChange = [this](ui::Component*) { ServerStateChange(TelnetServer()); };
}

void TLayer2ControlForm::BuildRows() {
    constexpr int W = EditorWidth;
    EditorGrid grid(this, this, 400, 250);
    // Built in row order, so editors.All[row] is the editor beside the apply box of the same row.
    const BuiltEditors editors =
        grid.Column(0, 0,
                    {
                        {&IGMPComBo, "IGMPComBo", "IGMP Snooping State", W},
                        {&SnoopingComBo, "SnoopingComBo", "Snooping Multicast Route Only State", W},
                        {&RmonComBo, "RmonComBo", "RMON State", W},
                        {&CleanComBo, "CleanComBo", "Clean All Statistic Counter", W},
                        {&VlanEdit, "VlanEdit", "VLAN ID Of FDB Table (1-4094)", W},
                        {&edtMVlanID, "edtMVlanID", "Management VLAN ID (1-4094)", W},
                        {&cbxMACNotify, "cbxMACNotify", "MAC Notification", W},
                        {&edtNotifySize, "edtNotifySize", "MAC Notify History Size (1-500)", W},
                        {&edtNotifyInterval, "edtNotifyInterval", "MAC Notify Interval", W},
                        {&WebStateComBo, "WebStateComBo", "Web State", W},
                        {&WebPortEdit, "WebPortEdit", "Web Port", W},
                        {&TelStateComBo, "TelStateComBo", "Telnet State", W},
                        {&TelPortEdit, "TelPortEdit", "Telnet Port", W},
                        {&IPConfigComBo, "IPConfigComBo", "IP Auto Configuration", W},
                        {&CliPagingComBo, "CliPagingComBo", "CLI Paging", W},
                        {&LLDPStatecbx, "LLDPStatecbx", "LLDP State", W},
                        {&LLDPfwdmsgStatecbx, "LLDPfwdmsgStatecbx", "LLDP Forward Message State", W},
                        {&PortMirrorComboBox, "PortMirrorComboBox", "Port Mirror Global State", W},
                    });
    // Row by row, beside the editors above.
    const BoxRow boxes[] = {
        {&CheckBox1, "CheckBox1", 0},          {&CheckBox2, "CheckBox2", 1},          {&CheckBox3, "CheckBox3", 2},
        {&CheckBox4, "CheckBox4", 3},          {&CheckBox5, "CheckBox5", 4},          {&CheckBox11, "CheckBox11", 5},
        {&CheckBox12, "CheckBox12", 6},        {&CheckBox13, "CheckBox13", 7},        {&CheckBox14, "CheckBox14", 8},
        {&CheckBox6, "CheckBox6", 9},          {&CheckBox7, "CheckBox7", PortColumn}, {&CheckBox8, "CheckBox8", 10},
        {&CheckBox9, "CheckBox9", PortColumn}, {&CheckBox10, "CheckBox10", 11},       {&CheckBox16, "CheckBox16", 12},
        {&CheckBox17, "CheckBox17", 13},       {&CheckBox18, "CheckBox18", 14},       {&CheckBox19, "CheckBox19", 15},
    };
    // One slot per settings column, filled by column and not by row. Example: row 11 holds the
    // telnet state with CheckBox8 and fills slot 10. The two port rows (10 and 12) are skipped, so
    // the other sixteen rows fill each slot exactly once.
    std::vector<ApplyBox> settings(16, ApplyBox{nullptr, 0});
    int row = 0;
    for (const BoxRow& box : boxes) {
        *box.Box = grid.ApplyBox(0, row, box.Name);
        if (box.Column != PortColumn)
            settings[static_cast<size_t>(box.Column)] = {*box.Box, box.Column, editors.All[static_cast<size_t>(row)]};
        ++row;
    }
    globalBoxes_ = ApplyBoxes(settings);
    // The empty check's order: the settings, then the web port and the telnet port.
    settings.push_back({CheckBox7, 0, WebPortEdit});
    settings.push_back({CheckBox9, 0, TelPortEdit});
    allBoxes_ = ApplyBoxes(settings);
}

void TLayer2ControlForm::FormCreate(ui::Component*) {
    // All three requests use the same synchronous options.
    const DialogTable::Options options = SynchronousTableOptions();
    GlobalRequest.Open(
        GlobalSettingsTable, SVT_SV, 0,
        [this](DialogRequest& request) {
            request.BindComboBox(0, IGMPComBo);
            request.BindComboBox(1, SnoopingComBo);
            request.BindComboBox(2, RmonComBo);
            request.BindComboBox(3, CleanComBo);
            request.BindEdit(4, "%i{n1x4094l4}", VlanEdit);
            request.BindEdit(5, "%i{n1x4094l4}", edtMVlanID);
            request.BindComboBox(6, cbxMACNotify);
            request.BindEdit(7, "%i{n1x500l3}", edtNotifySize);
            request.BindEdit(8, "%i{n1x2147483647}", edtNotifyInterval);
            request.BindComboBox(9, WebStateComBo);
            request.BindComboBox(10, TelStateComBo);
            request.BindComboBox(11, IPConfigComBo);
            request.BindComboBox(12, CliPagingComBo);
            request.BindComboBox(13, LLDPStatecbx);
            request.BindComboBox(14, LLDPfwdmsgStatecbx);
            request.BindComboBox(15, PortMirrorComboBox);
        },
        options);
    WebPortRequest.Open(
        WebPortTable, SVT_SV, 0, [this](DialogRequest& request) { request.BindEdit(0, PortFormat, WebPortEdit); },
        options);
    TelnetPortRequest.Open(
        TelnetPortTable, SVT_SV, 0, [this](DialogRequest& request) { request.BindEdit(0, PortFormat, TelPortEdit); },
        options);
    // If any of the three opens failed, nothing is read, not even from the tables that did open.
    if (GlobalRequest.OpenFailed() || WebPortRequest.OpenFailed() || TelnetPortRequest.OpenFailed()) return;
    ReadAll();
}

TLayer2ControlForm::Server TLayer2ControlForm::WebServer() {
    return {WebStateComBo, CheckBox7, WebPortRequest, WebPortEdit};
}

TLayer2ControlForm::Server TLayer2ControlForm::TelnetServer() {
    return {TelStateComBo, CheckBox9, TelnetPortRequest, TelPortEdit};
}

// A version of 3 in the device defaults gets the longer pause.
int TLayer2ControlForm::PortPause() { return DefaultSNMPSecurity.Version == 3 ? 1500 : 800; }

// False while a Set runs or while any of the three requests is busy; Refresh and Set Checked do
// nothing then.
bool TLayer2ControlForm::Idle() const {
    return !writing_ && !GlobalRequest.Busy() && !WebPortRequest.Busy() && !TelnetPortRequest.Busy();
}

// Disabled: the port edit is emptied, disabled and greyed, and its box is cleared and disabled.
// Enabled: the edit and box can be used again, but the edit keeps its text and the box stays
// unchecked. Any other text changes nothing.
void TLayer2ControlForm::ServerStateChange(const Server& server) {
    if (Reads(server.State, "disabled")) {
        server.Port->SetText("");
        server.Port->SetEnabled(false);
        server.Port->SetColor(ui::clScrollBar);
        server.Box->SetChecked(false);
        server.Box->SetEnabled(false);
    } else if (Reads(server.State, "enabled")) {
        server.Port->SetEnabled(true);
        server.Port->SetColor(ui::clWindow);
        server.Box->SetEnabled(true);
    }
}

// The settings, then the port of each enabled server; a caught exception shows its bare message.
void TLayer2ControlForm::ReadAll() {
    // A failed settings read stops here, so no port is read; on success the state combos hold the
    // device's values before the servers are checked.
    if (!GlobalRequest.ReadAgain()) return;
    for (const Server& server : {WebServer(), TelnetServer()}) {
        ServerStateChange(server);
        // A port is read only for an enabled server; a failed web port read leaves the telnet port
        // unread.
        if (Reads(server.State, "enabled") && !server.Request.ReadAgain()) return;
    }
}

void TLayer2ControlForm::GetButtonClick() {
    if (Idle()) ReadAll();
}

// A read whose exception is left to the application.
void TLayer2ControlForm::ReadAfterWrite(DialogTable& table) { table.ReadRaising(); }

void TLayer2ControlForm::SetButtonClick() {
    // Without an opened settings request, Set Checked does nothing.
    if (!Idle() || !GlobalRequest.HasRequest()) return;
    // Runs over allBoxes_, so an empty checked port edit refuses the whole Set before anything is
    // written.
    if (!allBoxes_.TickedEditorsPass(this, EmptyFieldsText)) return;
    writing_ = true;
    // Clears writing_ on every exit, including an exception thrown by ReadAfterWrite.
    struct WriteEnd {
        bool& writing;
        ~WriteEnd() { writing = false; }
    } end{writing_};
    // With no setting checked no object is written (the ports may still be).
    const bool settingsWritten = !globalBoxes_.NoneChecked();
    if (settingsWritten) GlobalRequest.WriteOnly([this] { GlobalRequest.SendChecked(globalBoxes_); });
    // The settings are read again even when none was written; this read's exception is not caught
    // here.
    ReadAfterWrite(GlobalRequest);
    // The states just read are applied before the ports, so WritePort sees the device's server
    // states.
    ServerStateChange(WebServer());
    ServerStateChange(TelnetServer());
    // Web first, then telnet; each returns whether its port was written.
    const bool webPortWritten = WritePort(WebServer());
    const bool telnetPortWritten = WritePort(TelnetServer());
    // Said after the reads, whose "Ok!" would cover it.
    if (!settingsWritten && !webPortWritten && !telnetPortWritten)
        GlobalRequest.ShowError(Exception(NothingToSetText, NxErrNothingToSet));
}

// A checked port is written (true); an unchecked one is read, blanked and read-only for the pause, and read again.
bool TLayer2ControlForm::WritePort(const Server& server) {
    // A server that is not enabled has its port neither written nor read.
    if (!Reads(server.State, "enabled")) return false;
    if (server.Box->Checked()) {
        server.Request.WriteOnly([&server] { server.Request.SendRefreshing(); });
        ReadAfterWrite(server.Request);
        return true;
    }
    // An unchecked port is read, emptied and made read-only for PortPause() milliseconds, then
    // read again.
    ReadAfterWrite(server.Request);
    server.Port->SetText("");
    server.Port->SetReadOnly(true);
    DialogPause(PortPause());
    server.Port->SetReadOnly(false);
    ReadAfterWrite(server.Request);
    return false;
}

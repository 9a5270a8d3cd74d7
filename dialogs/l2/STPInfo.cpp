/*
 * Runs the spanning tree settings dialog over three tables. The settings table is bound to the
 * visible edits and combos. The MSTP group is bound to a hidden list view, and the STA state to a
 * hidden label. Get rereads all three, reading the MSTP group only while the device window reports
 * MSTP. Set checks the edits in CheckAndSend and writes either the settings table or the first row
 * of the MSTP list. When a SET is accepted, BT_SetClick may wait on a progress form and then
 * stores the chosen version in the device window.
 */
#include "STPInfo.h"

#include "CatalogTables.h"
#include "ComCtrls.h"
#include "DeviceWindow.h"
#include "DialogProgress.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <cstdint>

TSTP_Info* STP_Info = nullptr;

namespace {

const CatalogTable& SettingsTable = Oid_switch::E_12_15_1_A;
const CatalogTable& MstpSettingsTable = Oid_switch::E_12_15_1_B;
const CatalogTable& StaStateTable = Oid_switch::E_11_70_7_2_1_2_B;

// Column indexes of the settings table, in the order the bindings in FormCreate use.
enum Setting { Version, MaxAge, HelloTime, ForwardDelay, MaxHops, TxHoldCount, Bpdu, Lbd, LbdRecover, NniBpdu };

constexpr const char* EmptyFieldText = "Don't Leave Empty Fileds !";
constexpr const char* DataErrorText = "Data Error !";
// Refresh reads the MSTP group only while the switch runs MSTP; the opening reads it always.
constexpr const char* MstpUnreadText = "The MSTP settings were not read: close the dialog, open it again, then Set.";
// SettingsWidth and LabelWidth size the editor grid; the LBD recover bounds apply to every value
// except 0, which CheckAndSend also accepts.
constexpr int SettingsWidth = 330;
constexpr int LabelWidth = 150;
constexpr int LbdRecoverMin = 60;
constexpr int LbdRecoverMax = 1000000;

constexpr long long NotAnInteger = INT64_MIN;  // beyond the 32 bits a text may give

// The text as an integer; raises Exception when it is not one.
long long ToInteger(const std::string& text) {
    // A non-integer text throws; BT_SetClick catches the exception and shows it through
    // SettingsRequest.
    const long long value = TextToIntDef(text, NotAnInteger);
    if (value == NotAnInteger) throw Exception("'" + text + "' is not a valid integer value");
    return value;
}

// An exact, case-sensitive match: "MSTP" does not count.
bool IsMstp(const std::string& versionText) { return versionText == "mstp"; }

}  // namespace

TSTP_Info::TSTP_Info(ui::Component* owner)
    : TDedicatedForm(owner, 440, 420, Scaling::Unscaled),
      MstpSettingsRequest(AddTable()),
      StaStateRequest(AddTable()),
      SettingsRequest(AddTable()) {
    SetName("STP_Info");
    SetCaption("Spanning Tree Information");
    BuildButtonPanel("");
    BT_Get = NewRoleButton(ButtonRole::Refresh, "BT_Get", [this] { BT_GetClick(); });
    BT_Set = NewRoleButton(ButtonRole::Set, "BT_Set", [this] { BT_SetClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    lbMSTPState = new ui::Label(this);
    lbMSTPState->SetName("lbMSTPState");
    lbMSTPState->SetParent(Panel1);
    // It is hidden but still read: its bound caption decides in BT_SetClick whether a version
    // change waits on a progress form.
    lbMSTPState->SetTop(BT_Get->Top() + 4 * (BT_Get->Height() + 8));
    lbMSTPState->Hide();

    EditorGrid rows(this, this, SettingsWidth, LabelWidth);
    // One grid row per control; the two note labels continue below through rows.Bottom(row++).
    int row = 0;
    Combo_STPVersion = rows.Combo(0, row++, "Combo_STPVersion", "STP Version");
    ET_AgingTime = rows.Edit(0, row++, "ET_AgingTime", "Max Age (600-4000)");
    ET_HelloTime = rows.Edit(0, row++, "ET_HelloTime", "Hello Time(100-1000)");
    ET_ForwardDelay = rows.Edit(0, row++, "ET_ForwardDelay", "Forward Delay(400-3000)");
    ET_Priority = rows.Edit(0, row++, "ET_Priority", "Max Hops[1-40]");
    ED_TxHoldCount = rows.Edit(0, row++, "ED_TxHoldCount", "TX Hold Count (1-10)");
    Combo_BPDU = rows.Combo(0, row++, "Combo_BPDU", "Forwarding BPDU");
    Combo_LBD = rows.Combo(0, row++, "Combo_LBD", "STP LBD");
    ET_LBDRecover = rows.Edit(0, row++, "ET_LBDRecover", "STP LBD Recover time");
    NNIBPDUADDRESSComboBox = rows.Combo(0, row++, "NNIBPDUADDRESSComboBox", "NNI BPDU Address");
    for (const char* note : {"Notes : 2*(Forward Delay - 100) >= Max Age", "Max Age>= 2*(Hello Time + 100)"}) {
        auto* label = new ui::Label(this);
        label->SetParent(this);
        label->SetCaption(note);
        label->SetTop(rows.Bottom(row++) + 4);
        label->SetLeft(8);
        ui::Font font = label->Font();
        font.Color = ui::clRed;
        label->SetFont(font);
    }
    ListView1 = new ui::ListView(this);
    ListView1->SetName("ListView1");
    ListView1->SetParent(this);
    // Hidden: it holds the MSTP group's row, which the MSTP request reads and SendMstpSettings
    // rewrites.
    ListView1->Hide();
}

void TSTP_Info::FormCreate(ui::Component*) {
    SetCaption("Spanning Tree Control : " + CurrentDeviceWindow().DeviceAddress());
    // Shared by the settings and MSTP requests; the state request copies it and changes only the
    // time-out.
    DialogTable::Options settings = SynchronousTableOptions();
    settings.FirstGet = true;
    settings.Errors = DialogTable::ErrorText::Template;
    settings.Timeout = 300;
    MstpSettingsRequest.Open(MstpSettingsTable, SVT_SV, 0,
                             [this](DialogRequest& request) { request.BindListView(ListView1, true); }, settings);
    DialogTable::Options state = settings;
    state.Timeout = 0;
    StaStateRequest.Open(StaStateTable, SVT_SV, 0,
                         [this](DialogRequest& request) { request.BindControl(0, lbMSTPState); }, state);
    // Before the binding, which keeps the handler and runs it on every change.
    Combo_STPVersion->OnChange = [this](ui::Component* sender) { Combo_STPVersionChange(sender); };
    SettingsRequest.Open(SettingsTable, SVT_SV, 0, [this](DialogRequest& request) {
        request.BindComboBox(Version, Combo_STPVersion);
        request.BindEdit(MaxAge, "%i{n600x4000l4a}", ET_AgingTime);
        request.BindEdit(HelloTime, "%i{n100x1000l4a}", ET_HelloTime);
        request.BindEdit(ForwardDelay, "%i{n400x3000l4a}", ET_ForwardDelay);
        request.BindEdit(MaxHops, "%i{n1x40l2a}", ET_Priority);
        request.BindEdit(TxHoldCount, "%i{n1x10l2a}", ED_TxHoldCount);
        request.BindComboBox(Bpdu, Combo_BPDU);
        request.BindComboBox(Lbd, Combo_LBD);
        request.BindEdit(LbdRecover, "%i", ET_LBDRecover);
        request.BindComboBox(NniBpdu, NNIBPDUADDRESSComboBox);
    }, settings);
    // Opening on an MSTP switch blanks and disables Hello Time, which the MSTP group does not
    // carry.
    if (IsMstp(CurrentDeviceWindow().StpVersion())) ShowHelloTime(true, "");
}

void TSTP_Info::ShowHelloTime(bool mstp, const std::string& text) {
    // Under MSTP the edit is emptied and locked; otherwise it is enabled and shows the given text.
    SetEditorEnabled(ET_HelloTime, !mstp);
    ET_HelloTime->SetText(mstp ? std::string() : text);
}

void TSTP_Info::BT_GetClick() {
    const bool mstp = IsMstp(CurrentDeviceWindow().StpVersion());
    SettingsRequest.Reread();
    if (mstp) MstpSettingsRequest.Reread();
    // The state label is reread on every Get, because BT_SetClick reads its caption.
    StaStateRequest.Reread();
    // Outside MSTP the edit keeps the value just read.
    ShowHelloTime(mstp, ET_HelloTime->Text());
}

// Leaving MSTP in the combo gives the blanked edit "200" to start from; choosing MSTP blanks it
// again.
void TSTP_Info::Combo_STPVersionChange(ui::Component*) { ShowHelloTime(IsMstp(Combo_STPVersion->Text()), "200"); }

// Fail only writes to the first status-bar panel; the caller still has to return false.
void TSTP_Info::Fail(const std::string& message) { StatusBar1->Panels()[0]->SetText(message); }

void TSTP_Info::BT_SetClick() {
    // Stays false when CheckAndSend throws, so a refused entry never reaches the version update.
    bool accepted = false;
    try {
        accepted = CheckAndSend();
    } catch (const Exception& error) {
        SettingsRequest.ShowError(error);
    }
    // A refused or unsent SET changed nothing on the switch: no wait, and the main window keeps its version.
    if (!accepted) return;
    const std::string chosen = Combo_STPVersion->Text();
    DeviceWindow& window = CurrentDeviceWindow();
    // The progress wait runs only when the version really changes while the state label reads
    // "enabled".
    if (chosen != window.StpVersion() && lbMSTPState->Caption() == "enabled")
        RunProgressForm2(*this, "Set STP Progress", "Change STP Version is doing...");
    window.SetStpVersion(chosen);
}

bool TSTP_Info::CheckAndSend() {
    // Emptiness is checked first, so an empty field gets EmptyFieldText rather than the exception
    // ToInteger would throw.
    if (ET_Priority->Text().empty() || ET_AgingTime->Text().empty() || ET_ForwardDelay->Text().empty() ||
        ET_LBDRecover->Text().empty()) {
        Fail(EmptyFieldText);
        return false;
    }
    const long long maxHops = ToInteger(ET_Priority->Text());
    const long long maxAge = ToInteger(ET_AgingTime->Text());
    const long long forwardDelay = ToInteger(ET_ForwardDelay->Text());
    // Non-integer text becomes -1, which fails the range check below and is refused.
    const long long lbdRecover = TextToIntDef(ET_LBDRecover->Text(), -1);
    // With Forward Delay 1500 the limit is 2*1500-200 = 2800: a Max Age of 2000 passes and 3000 is
    // refused.
    if (maxAge > 2 * forwardDelay - 200) {
        Fail(DataErrorText);
        return false;
    }
    if (maxHops > 65535) {
        Fail("Priority value is wrong!");
        return false;
    }
    // 0 passes, 59 is refused, and 60 and 1000000 pass.
    if (lbdRecover != 0 && (lbdRecover < LbdRecoverMin || lbdRecover > LbdRecoverMax)) {
        Fail("LBD recover time value is wrong!");
        ShowMessage(this, "LBD recover time should be equal to 0 or between 60-1000000");
        return false;
    }
    // The MSTP path skips the Hello Time checks, since the edit is blank under MSTP.
    if (IsMstp(Combo_STPVersion->Text())) return SendMstpSettings();
    if (ET_HelloTime->Text().empty()) {
        Fail(EmptyFieldText);
        return false;
    }
    // With Hello Time 200 the floor is 2*200+200 = 600: a Max Age of 2000 passes and 500 is
    // refused.
    if (maxAge < 2 * ToInteger(ET_HelloTime->Text()) + 200) {
        Fail(DataErrorText);
        return false;
    }
    if (!SettingsRequest.HasRequest()) return false;
    // The SET's return value becomes the accepted flag that BT_SetClick acts on.
    return SettingsRequest.Request()->Set(true, true);
}

// One SET of the MSTP group, written from its list row: every setting but Hello Time.
bool TSTP_Info::SendMstpSettings() {
    if (!MstpSettingsRequest.HasRequest()) return false;
    // The group's row comes from its read: without it there is nothing to write the settings into.
    if (ListView1->Items().Count() == 0) {
        Fail(MstpUnreadText);
        return false;
    }
    ui::ListItem* row = ListView1->Items()[0];
    row->SetSelected(true);
    row->SetCaption(Combo_STPVersion->Text());
    const std::string values[] = {ET_AgingTime->Text(), ET_ForwardDelay->Text(), ET_Priority->Text(),
                                  ED_TxHoldCount->Text(), Combo_BPDU->Text(), Combo_LBD->Text(),
                                  ET_LBDRecover->Text(), NNIBPDUADDRESSComboBox->Text()};
    // 8 is the size of values; each value goes into the sub-item at its own index, so reordering
    // the array moves values between columns.
    for (int k = 0; k < 8; ++k) row->SubItems().Put(k, values[k]);
    return MstpSettingsRequest.Request()->Set(true, true);
}

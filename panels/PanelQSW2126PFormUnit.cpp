#include "PanelQSW2126PFormUnit.h"

#include "Application.h"
#include "Catalog.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Image.h"
#include "NxSNMPRequest2Edits.h"
#include "NxSNMPRequest2Leds.h"
#include "StdCtrls.h"

#include <QWidget>

#include <algorithm>
#include <functional>

namespace {

const char* const PoeLedModeTable = "1.3.6.1.4.1.32473.12.24.2.1.1 (1 entries from \"Led State\")";
const char* const PoeSuffix = "_Poe";
constexpr int PoeModeIntervalMs = 2000;

ui::Bitmap PoeTogglePicture() {
    QImage image(23, 23, QImage::Format_RGB32);
    image.fill(QColor(52, 58, 66));
    const auto square = [&image](int from, int to, QRgb colour) {
        for (int y = from; y < to; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + from, to - from, colour);
    };
    square(4, 19, qRgb(255, 200, 40));
    square(8, 15, qRgb(40, 40, 40));
    ui::Bitmap bitmap;
    bitmap.SetImage(image);
    return bitmap;
}

}  // namespace

TPanelQSW2126PForm::TPanelQSW2126PForm(ui::Component* owner, TPanelHost& host)
    : TPanelForm(owner, host, "QSW-2126P") {
    cmbxPOE = new ui::ComboBox(this, ui::csDropDownList);
    cmbxPOE->SetName("cmbxPOE");
    cmbxPOE->SetParent(this);
    cmbxPOE->SetVisible(false);

    const panels::Box& toggle = Geometry().PoeToggle;
    Image3 = new ui::Image(this);
    Image3->SetName("Image3");
    Image3->SetParent(this);
    Image3->SetBounds(toggle.Left, toggle.Top, toggle.Width, toggle.Height);
    Image3->Picture().Assign(PoeTogglePicture());
    Image3->OnClick = [this](ui::Component* sender) { Image3Click(sender); };

    Timer1 = new ui::Timer(this);
    Timer1->SetName("Timer1");
    Timer1->SetShared(true);  // its reads meet the LED polls every 6 s
    Timer1->SetEnabled(false);
    Timer1->SetInterval(PoeModeIntervalMs);
    Timer1->OnTimer = [this](ui::Component* sender) { Timer1Timer(sender); };

    Memo1 = new ui::Memo(this);
    Memo1->SetName("Memo1");
    Memo1->SetParent(this);
    Memo1->SetVisible(false);
}

TPanelQSW2126PForm::~TPanelQSW2126PForm() {
    if (Timer1) Timer1->SetEnabled(false);
    StopAndFree(PoeModeRequest);
}

void TPanelQSW2126PForm::StartPoeModeRequest() {
    PoeModeRequest = new NxSNMPRequest2Edits(this);
    PoeModeRequest->Request.Vars = NxSNMPVarList(PanelCatalogTable(PoeLedModeTable), MVT_SV, 0);
    PoeModeRequest->Request.Vars.Instance = std::to_string(UnitNumber);
    PoeModeRequest->BindComboBox(0, cmbxPOE);
    PoeModeRequest->SetStatusMemo(Memo1);
    PoeModeRequest->OnAfterGet = [this] { ++modeReads_; };
    PoeModeRequest->Get();
}

void TPanelQSW2126PForm::InitPanelLeds() {
    try {
        StartPoeModeRequest();
        RunComboProbe();
    } catch (const std::exception&) {
        for (uint8_t& flag : ComboFlags) flag = 0;
        cmbxPOE->SetItemIndex(-1);
    }
    try {
        // Both LED sets show the one LED string: one request reads it per cycle and paints both.
        LedRequest = NewLedRequest().release();
        AddSystemAndPortLeds(*LedRequest, "", false);
        AddComboLeds(*LedRequest, "");
        AddLedOnlyLeds(*LedRequest, "");
        if (poeSetMade_) AddPoeLeds();
        LedRequest->SetStatusPanel(Host().LedStatusPanel());
        LedRequest->Request.Vars.Name = " Led Status";
        StartLedPolling();
        if (!StartsRequests()) return;
        RefreshPoeLedMode();
        Timer1->SetEnabled(true);
    } catch (const std::exception&) {
        // What was built stays; the main window's own StartPolling reports a lasting failure.
    }
}

void TPanelQSW2126PForm::RefreshPoeLedMode() {
    try {
        if (PoeModeRequest) PoeModeRequest->Get();
    } catch (const Exception& e) {
        Note(e.Message);
    }
    // The set shown follows the mode of an answer that has already arrived.
    ShowLedSet(cmbxPOE->Text() == "enabled");
}

// The mode is read every 2 s and seldom changes: the panels are looked up only when it did.
void TPanelQSW2126PForm::ShowLedSet(bool poe) {
    if (shownSet_ == poe) return;
    shownSet_ = poe;
    if (poe) MakePoeSet();
    ShowPanels("", !poe);
    ShowPanels(PoeSuffix, poe);
}

void TPanelQSW2126PForm::ForEachLedPanel(const std::string& suffix, const std::function<void(ui::Panel&)>& action) {
    auto apply = [&](const panels::LedGroup& group) {
        if (ui::Panel* panel = ExistingLedPanel(group.Panel + suffix)) action(*panel);
    };
    for (const panels::LedGroup& group : Geometry().SystemLeds) apply(group);
    for (const panels::LedGroup& group : Geometry().PortLeds) apply(group);
    for (const panels::ComboPort& combo : Geometry().Combos) {
        apply(combo.ComboPanel);
        apply(combo.PortPanel);
    }
    for (const panels::LedGroup& group : Geometry().LedOnlyPorts) apply(group);
}

void TPanelQSW2126PForm::ShowPanels(const std::string& suffix, bool visible) {
    ForEachLedPanel(suffix, [visible](ui::Panel& panel) { panel.SetVisible(visible); });
}

void TPanelQSW2126PForm::MakeLedSetOf(const std::string& panelName) {
    const std::string suffix = PoeSuffix;
    if (panelName.size() > suffix.size() && panelName.ends_with(suffix)) MakePoeSet();
}

// Most switches keep one LED mode: the PoE set is made when it first shows (or a panel of it is asked for), its
// LEDs in the colours of the reading shown then.
void TPanelQSW2126PForm::MakePoeSet() {
    if (poeSetMade_) return;
    poeSetMade_ = true;
    CreateLedPanels(PoeSuffix);
    // Stacked as the other set: over the port buttons, under the PoE controls.
    ForEachLedPanel(PoeSuffix, [this](ui::Panel& panel) { panel.Widget()->stackUnder(cmbxPOE->Widget()); });
    if (shownSet_ == false) ShowPanels(PoeSuffix, false);
    if (LedRequest) AddPoeLeds();
}

void TPanelQSW2126PForm::AddPoeLeds() {
    AddSystemAndPortLeds(*LedRequest, PoeSuffix, true);
    AddComboLeds(*LedRequest, PoeSuffix);
    AddLedOnlyLeds(*LedRequest, PoeSuffix);
}

// Flips the mode the switch reports now: a refresh read still under way is let finish, the mode is read again and
// the value of that answer is flipped and written. A failed read writes nothing: the mode is not known. The waits
// let events run, so the window keeps painting and the view may be closed meanwhile. The 2-second refresh runs
// again on every path but a close.
void TPanelQSW2126PForm::TogglePoeLedMode() {
    if (toggling_ || !StartsRequests()) return;  // a click while the toggle waits, or once the view is closing
    const std::weak_ptr<void> life = LifeToken();
    toggling_ = true;
    Timer1->SetEnabled(false);
    try {
        WaitWhileModeRead(life);
        if (life.expired()) return;
        const unsigned readsBefore = modeReads_;
        ModeRequest().Get();
        WaitWhileModeRead(life);
        if (life.expired()) return;
        if (modeReads_ != readsBefore) {
            cmbxPOE->SetItemIndex(cmbxPOE->ItemIndex() != 0 ? 0 : 1);
            ModeRequest().Set(true, true);
            RefreshPoeLedMode();
        }
    } catch (const std::exception& e) {
        Note(e.what());
    }
    toggling_ = false;
    if (StartsRequests()) Timer1->SetEnabled(true);
}

NxSNMPRequest2Edits& TPanelQSW2126PForm::ModeRequest() const {
    if (!PoeModeRequest) throw Exception("The PoE LED mode cannot be read.");
    return *PoeModeRequest;
}

// Processes events while the mode request reads; returns at once when the view is freed meanwhile.
void TPanelQSW2126PForm::WaitWhileModeRead(const std::weak_ptr<void>& life) const {
    while (!life.expired() && PoeModeRequest && PoeModeRequest->Reading())
        ui::Application::Instance().ProcessMessages();
}

void TPanelQSW2126PForm::Image3Click(ui::Component*) { TogglePoeLedMode(); }

void TPanelQSW2126PForm::Timer1Timer(ui::Component*) {
    try {
        RefreshPoeLedMode();
    } catch (const Exception& e) {
        Note(e.Message);
    }
}

void TPanelQSW2126PForm::Note(const std::string& message) { AddMemoLine(*Memo1, message); }

void TPanelQSW2126PForm::StopStartingRequests() {
    TPanelForm::StopStartingRequests();
    Timer1->SetEnabled(false);
}

void TPanelQSW2126PForm::FormClose(ui::Component* sender, ui::CloseAction& action) {
    TPanelForm::FormClose(sender, action);
    StopAndFree(PoeModeRequest);
}

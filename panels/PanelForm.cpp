/*
 * Shows one stack unit's front panel: a picture, black LED panels and a port button per connector,
 * all laid out from the model's geometry. InitPanelLeds first probes up to four combo ports with
 * synchronous reads to decide which of each combo's two LED panels is lit. It then builds the
 * polled LED request over the system, port, combo and LED-only groups. LED panels are found by
 * name, so the names given at creation (group name plus suffix) must match those used when adding
 * LEDs. Closing or destroying the view stops and frees both requests through StopAndFree, which
 * waits out any answer still on its way.
 */
#include "PanelForm.h"

#include "Application.h"
#include "Catalog.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Image.h"
#include "ImageList.h"
#include "NxSNMPRequest2Edits.h"
#include "NxSNMPRequest2Leds.h"
#include "NxWaitedRead.h"
#include "PanelPictures.h"
#include "StdCtrls.h"

#include <map>
#include <tuple>

using panels::ComboPort;
using panels::LedGroup;
using panels::LedMap;

namespace {

// Catalogue labels, looked up through PanelCatalogTable.
const char* const LinkStatusTable = "1.3.6.1.4.1.32473.11.70.7.2.3.1.1 (1 entries from \"Link Status\")";
const char* const DeviceLedTable =
    "1.3.6.1.4.1.32473.11.70.7.2.1.1 (1 entries from \"Management Front Panel Led Status\")";
const char* const UnitLedTable =
    "1.3.6.1.4.1.32473.12.11.1.9.4.1 (1 entries from \"Management Front Panel Led Status\")";
// Shown in the probe's label until an answer arrives.
const char* const ProbeLabelDesignText = "ST_ComboPortLinkStatus";

// ImageList2 holds the numbers 12, 1, 2, ..., 11: unit n is picture n modulo 12. A unit beyond 12 has no picture
// (-1), rather than the picture of another unit's number.
int UnitPicture2Index(int unit) { return unit >= 1 && unit <= 12 ? unit % 12 : -1; }

}  // namespace

MibObjectTable PanelCatalogTable(const char* label) {
    MibObjectTable table = FindCatalogTable(label);
    // A label the catalogue lacks throws, so every request built from these tables fails loudly.
    if (!table) throw Exception(std::string("Missing catalogue table ") + label);
    return table;
}

TPanelForm::TPanelForm(ui::Component* owner, TPanelHost& host, const std::string& model)
    : ui::Form(owner), host_(host), geometry_(panels::GeometryOf(model)) {
    // The name is the class name without its first character.
    SetName(geometry_.ClassName.substr(1));
    SetBorderStyle(ui::bsNone);
    SetClientWidth(geometry_.ClientWidth);
    SetClientHeight(geometry_.ClientHeight);
    CreateControls();
    OnClose = [this](ui::Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
}

TPanelForm::~TPanelForm() {
    // A view freed without being closed (with its owner) still stops its requests first.
    StopAndFree(LedRequest);
    StopAndFree(ComboProbeRequest);
}

void TPanelForm::CreateControls() {
    Image1 = new ui::Image(this);
    Image1->SetName("Image1");
    Image1->SetParent(this);
    Image1->SetBounds(0, 0, geometry_.ClientWidth, geometry_.ClientHeight);
    Image1->SetAlign(ui::alClient);
    Image1->SetStretch(true);
    ui::Bitmap panelPicture;
    panelPicture.SetImage(panels::FrontPanelPicture(geometry_.Model));
    Image1->Picture().Assign(panelPicture);

    ST_ComboPortLinkStatus = new ui::Label(this);
    ST_ComboPortLinkStatus->SetName("ST_ComboPortLinkStatus");
    ST_ComboPortLinkStatus->SetParent(this);
    // Only the caption is read, to compare a probe's answer.
    ST_ComboPortLinkStatus->SetAutoSize(false);  // never shown: the probe's answers need no measuring
    ST_ComboPortLinkStatus->SetCaption(ProbeLabelDesignText);
    ST_ComboPortLinkStatus->SetVisible(false);

    // A list value of 0 means the model has no unit picture, and Image2 stays unset.
    if (geometry_.UnitPictureList != 0) {
        const panels::Box& box = geometry_.UnitPicture;
        Image2 = new ui::Image(this);
        Image2->SetName("Image2");
        Image2->SetStretch(true);
        if (geometry_.UnitPicturePanel) {
            Panel1 = new ui::Panel(this);
            Panel1->SetName("Panel1");
            Panel1->SetParent(this);
            Panel1->SetBounds(box.Left, box.Top, box.Width, box.Height);
            Panel1->SetBevelOuter(ui::bvLowered);
            Image2->SetParent(Panel1);
            // Inside the lowered panel, the picture sits at 24 by 24 with a one-pixel edge.
            Image2->SetBounds(1, 1, 24, 24);
        } else {
            Image2->SetParent(this);
            Image2->SetBounds(box.Left, box.Top, box.Width, box.Height);
        }
    }
    // The empty suffix here must match the one given to the Add*Leds calls in InitPanelLeds.
    CreateLedPanels("");
    CreatePortButtons();
}

void TPanelForm::CreateLedPanels(const std::string& suffix) {
    auto create = [&](const LedGroup& group) {
        auto* panel = new ui::Panel(this);
        panel->SetName(group.Panel + suffix);
        panel->SetParent(this);
        panel->SetBounds(group.Bounds.Left, group.Bounds.Top, group.Bounds.Width, group.Bounds.Height);
        panel->SetColor(ui::clBlack);
    };
    for (const LedGroup& group : geometry_.SystemLeds) create(group);
    for (const LedGroup& group : geometry_.PortLeds) create(group);
    for (const ComboPort& combo : geometry_.Combos) {
        create(combo.ComboPanel);
        create(combo.PortPanel);
    }
    for (const LedGroup& group : geometry_.LedOnlyPorts) create(group);
}

void TPanelForm::CreatePortButtons() {
    // try_emplace inserts an empty bitmap on first sight of a key, and that is drawn once. For
    // example, 24 ports of the same medium and size share one drawing.
    std::map<std::tuple<int, int, int>, ui::Bitmap> glyphs;  // one drawing per kind and size of connector
    for (int number = 1; number <= geometry_.ButtonCount(); ++number) {
        const panels::Connector& connector = geometry_.ButtonConnector(number);
        auto* button = new ui::SpeedButton(this);
        button->SetName("SpeedButton" + std::to_string(number));
        // Every port button gets the same group and rule before it joins the view: no other needs telling.
        button->SetGroupIndex(1);
        button->SetAllowAllUp(true);
        button->SetParent(this);
        button->SetBounds(connector.Bounds.Left, connector.Bounds.Top, connector.Bounds.Width,
                          connector.Bounds.Height);
        button->SetFlat(true);
        button->SetShowHint(true);
        const auto [glyph, fresh] =
            glyphs.try_emplace({connector.Medium, connector.Bounds.Width, connector.Bounds.Height});
        if (fresh) glyph->second = panels::PortGlyph(connector.Medium, connector.Bounds.Width, connector.Bounds.Height);
        button->SetGlyph(glyph->second);
        // buttons_ holds button n at index n - 1.
        buttons_.push_back(button);
    }
}

ui::Component* TPanelForm::FindComponent(const std::string& name) const {
    // A linear search by name: the first match wins, and no match gives null.
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i)->Name() == name) return Components(i);
    return nullptr;
}

ui::Panel* TPanelForm::LedPanel(const std::string& name) {
    MakeLedSetOf(name);
    return ExistingLedPanel(name);
}

ui::Panel* TPanelForm::ExistingLedPanel(const std::string& name) const {
    return dynamic_cast<ui::Panel*>(FindComponent(name));
}

ui::SpeedButton* TPanelForm::PortButton(int number) const {
    // Numbers outside 1 to the button count give null.
    return number >= 1 && number <= static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(number - 1)]
                                                                       : nullptr;
}

NxSNMPLedColorMapList* TPanelForm::ColorMap(LedMap map) {
    switch (map) {
        case LedMap::System: return SystemLedColorMap;
        case LedMap::Port: return PortLedColorMap;
        case LedMap::OtherPort: return ExtraPortLedColorMap;
        case LedMap::Grey: return ExtraPortLedColorMapGrey;
    }
    // A value outside the four maps gives null.
    return nullptr;
}

template <class Request>
void TPanelForm::StopAndFree(Request*& member) {
    if (!member) return;
    // Clearing Active sends nothing more. The loop lets events run while an answer is pending.
    member->Request.Active = 0;
    // An answer still on its way is delivered to the living request before it goes.
    while (member && member->Busy) ui::Application::Instance().ProcessMessages();
    // Events run by the loop can free the request through this same member, so it is checked
    // again. The member is nulled before the delete so that a nested call finds nothing to free.
    if (!member) return;
    Request* request = member;
    member = nullptr;
    delete request;
}

template void TPanelForm::StopAndFree<NxSNMPRequest2Leds>(NxSNMPRequest2Leds*&);
template void TPanelForm::StopAndFree<NxSNMPRequest2Edits>(NxSNMPRequest2Edits*&);

void TPanelForm::InitPanelLeds() {
    // The probe runs first because AddComboLeds reads ComboFlags.
    ProbeComboPorts();
    try {
        std::unique_ptr<NxSNMPRequest2Leds> request = NewLedRequest();
        // Held by the member from here on, so a throw below leaves it to be freed on close.
        LedRequest = request.release();
        AddSystemAndPortLeds(*LedRequest, "", false);
        AddComboLeds(*LedRequest, "");
        AddLedOnlyLeds(*LedRequest, "");
        LedRequest->SetStatusPanel(Host().LedStatusPanel());
        LedRequest->Request.Vars.Name = " Led Status";
        StartLedPolling();
    } catch (const std::exception&) {
        // What was built stays; the main window's own StartPolling reports a lasting failure.
    }
}

void TPanelForm::ProbeComboPorts() {
    try {
        RunComboProbe();
    } catch (const std::exception&) {
        // If the probe fails, every combo counts as unlinked, and AddComboLeds lights each one's
        // non-probed panel.
        for (uint8_t& flag : ComboFlags) flag = 0;
    }
}

void TPanelForm::RunComboProbe() {
    if (!host_.SwitchAnswers()) return;  // no combo port counts as linked
    {
        ComboProbeRequest = new NxSNMPRequest2Edits(this);
        ComboProbeRequest->Request.Vars = NxSNMPVarList(PanelCatalogTable(LinkStatusTable), MVT_SV, 0);
        const std::string medium = std::to_string(geometry_.ProbeMedium);
        // Up to four combos are probed. The loop also ends once StopStartingRequests clears
        // startsRequests_, which can happen during a waited read's events.
        for (size_t k = 0; k < geometry_.Combos.size() && k < 4 && startsRequests_; ++k) {
            // The instance is the port's global number, followed by a dot and the probe medium.
            ComboProbeRequest->Request.Vars.Instance =
                std::to_string(panels::GlobalPortNumber(UnitNumber, geometry_.Combos[k].Port)) + "." + medium;
            // The synchronous mode and the label binding are set only once, on the first port.
            if (k == 0) {
                ComboProbeRequest->Mode = NxSNMPRequest2Controls::ModeSync;
                ComboProbeRequest->BindControl(0, ST_ComboPortLinkStatus);
            }
            // Each probe is decided on its own answer: a port that does not answer is not linked.
            ST_ComboPortLinkStatus->SetCaption(ProbeLabelDesignText);
            const bool answered = GetWaited(*ComboProbeRequest);
            // A port counts as linked only if its read was answered and the label then reads
            // "link-pass".
            ComboFlags[k] = answered && ST_ComboPortLinkStatus->Caption() == "link-pass" ? 1 : 0;
        }
    }
}

std::unique_ptr<NxSNMPRequest2Leds> TPanelForm::NewLedRequest() {
    auto request = std::make_unique<NxSNMPRequest2Leds>(this);
    AssignLedVariable(*request);
    request->Request.Timeout = 300;
    request->SetStateLayout(2, geometry_.SystemLedCount);
    return request;
}

void TPanelForm::AssignLedVariable(NxSNMPRequest2Controls& request) const {
    // In stack mode the unit table is read at this unit's number; otherwise the device table is
    // read at instance "0".
    if (Host().StackModeText() == "enabled") {
        request.Request.Vars = NxSNMPVarList(PanelCatalogTable(UnitLedTable), MVT_SV, 0);
        request.Request.Vars.Instance = std::to_string(UnitNumber);
    } else {
        request.Request.Vars = NxSNMPVarList(PanelCatalogTable(DeviceLedTable), MVT_SV, 0);
        request.Request.Vars.Instance = "0";
    }
}

void TPanelForm::AddLedGroup(NxSNMPRequest2Leds& request, const LedGroup& group, const std::string& suffix,
                             NxSNMPLedColorMapList* map) const {
    // The panel is found by name; a name with no matching panel passes null.
    request.AddLeds(0, group.OctetList(), map, ExistingLedPanel(group.Panel + suffix), group.Start, group.Gap, 0,
                    group.LedWidth, group.LedHeight);
}

void TPanelForm::AddSystemAndPortLeds(NxSNMPRequest2Leds& request, const std::string& suffix,
                                      bool otherPortRows) const {
    for (const LedGroup& group : geometry_.SystemLeds) AddLedGroup(request, group, suffix, ColorMap(group.Map));
    // With otherPortRows, every port group uses the other-port map instead of its own.
    for (const LedGroup& group : geometry_.PortLeds)
        AddLedGroup(request, group, suffix, ColorMap(otherPortRows ? LedMap::OtherPort : group.Map));
}

void TPanelForm::AddComboLeds(NxSNMPRequest2Leds& request, const std::string& suffix) const {
    for (size_t k = 0; k < geometry_.Combos.size() && k < 4; ++k) {
        const ComboPort& combo = geometry_.Combos[k];
        const LedGroup& probed = combo.ProbedIsComboPanel ? combo.ComboPanel : combo.PortPanel;
        const LedGroup& other = combo.ProbedIsComboPanel ? combo.PortPanel : combo.ComboPanel;
        // Linked, the probed panel's LEDs are polled and the other panel goes dark. Unlinked, it
        // is the reverse. The dark panel gets no LEDs and is drawn plain black without bevels.
        const bool linked = ComboFlags[k] != 0;
        const LedGroup& shown = linked ? probed : other;
        const LedGroup& dark = linked ? other : probed;
        AddLedGroup(request, shown, suffix, ColorMap(shown.Map));
        if (ui::Panel* panel = ExistingLedPanel(dark.Panel + suffix)) {
            panel->SetColor(ui::clBlack);
            panel->SetBevelInner(ui::bvNone);
            panel->SetBevelOuter(ui::bvNone);
        }
    }
}

void TPanelForm::AddLedOnlyLeds(NxSNMPRequest2Leds& request, const std::string& suffix) const {
    for (const LedGroup& group : geometry_.LedOnlyPorts) AddLedGroup(request, group, suffix, ColorMap(group.Map));
}

void TPanelForm::InitPortButtons() {
    for (int number = 1; number <= static_cast<int>(buttons_.size()); ++number) {
        const panels::Connector& connector = geometry_.ButtonConnector(number);
        PortButton(number)->SetHint(panels::PortHint(UnitNumber, connector.Port, connector.Medium));
    }
    // The host's list gets the buttons in number order, found by their creation names.
    for (int number = 1; number <= static_cast<int>(buttons_.size()); ++number)
        if (auto* button = dynamic_cast<ui::SpeedButton*>(FindComponent("SpeedButton" + std::to_string(number))))
            Host().PortButtonList().push_back(button);
    if (geometry_.UnitPictureList == 1) DrawUnitPicture();
}

void TPanelForm::DrawUnitPicture() {
    // A list value of 2 uses ImageList2; any other value uses ImageList1.
    ui::ImageList* list = geometry_.UnitPictureList == 2 ? Host().ImageList2() : Host().ImageList1();
    if (!Image2 || !list) return;
    // With ImageList1, unit 3 is picture index 2. With ImageList2, index comes from
    // UnitPicture2Index.
    const int index = geometry_.UnitPictureList == 2 ? UnitPicture2Index(UnitNumber) : UnitNumber - 1;
    ui::Bitmap picture;
    QImage blank(list->Width(), list->Height(), QImage::Format_RGB32);
    blank.fill(Qt::black);
    picture.SetImage(blank);
    list->GetBitmap(index, picture);  // no such picture: the blank stays
    Image2->Picture().Assign(picture);
}

void TPanelForm::StopStartingRequests() {
    // The flag is cleared first, so the probe loop and StartLedPolling start nothing afterwards.
    startsRequests_ = false;
    if (LedRequest) LedRequest->StopPolling();
}

void TPanelForm::StartLedPolling() {
    if (startsRequests_ && LedRequest) LedRequest->StartPolling(300);
}

void TPanelForm::FormClose(ui::Component*, ui::CloseAction& action) {
    StopStartingRequests();
    StopAndFree(LedRequest);
    StopAndFree(ComboProbeRequest);
    // caFree frees the form once it has closed; its requests are gone by then.
    action = ui::caFree;
}

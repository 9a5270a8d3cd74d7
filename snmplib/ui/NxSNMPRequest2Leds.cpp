/*
 * Turns each reading of the LED octet string into colours and blink flags, then paints the LED
 * shapes. RowReceived computes every LED's state through ComputeLedState, which takes its octets
 * from LedOctets's per-reading cache, and then starts the blink cycle through PaintLeds. The blink
 * timer calls PaintLeds again until the counter passes BlinkLimit. Failed reads (GetFailed,
 * PollTick, Refresh) and StopPolling fall back to SetAllDefault, which also clears readingShown_,
 * so LEDs added later start in their default colour. Timers are used or deleted only while their
 * life tokens show they still exist.
 */
#include "NxSNMPRequest2Leds.h"

#include "ExtCtrls.h"
#include "Form.h"
#include "NxOptionList.h"
#include "NxRawOctets.h"
#include "NxSNMPError.h"
#include "NxUtils.h"
#include "Shape.h"

#include "Exception.h"

namespace {

// The states of every LED, put back when a reading cannot be shown.
struct LedStates {
    // Saves each LED's blink flag and colour in LED order, so Restore can pair them by index.
    explicit LedStates(const std::vector<std::unique_ptr<NxLedBinding>>& leds) {
        for (const auto& led : leds) saved.push_back({led->Blinking, led->Colour});
    }
    void Restore(std::vector<std::unique_ptr<NxLedBinding>>& leds) const {
        // Stops at the shorter of the two lists.
        for (size_t i = 0; i < leds.size() && i < saved.size(); ++i) {
            leds[i]->Blinking = saved[i].first;
            leds[i]->Colour = saved[i].second;
        }
    }
    std::vector<std::pair<uint8_t, int32_t>> saved;
};

}  // namespace

NxSNMPRequest2Leds::NxSNMPRequest2Leds(ui::Form* owner)
    : NxSNMPRequest2Controls(owner), PollTimer(new ui::Timer(owner)), BlinkTimer(new ui::Timer(owner)) {
    // Shared beats: the polls of every unit go out in one wake-up, and every blinking LED flashes on one phase.
    PollTimer->SetShared(true);
    BlinkTimer->SetShared(true);
    PollTimer->SetEnabled(false);
    PollTimer->OnTimer = [this](ui::Component*) { PollTick(); };
    BlinkTimer->SetInterval(BlinkIntervalMs);
    BlinkTimer->OnTimer = [this](ui::Component*) { PaintLeds(); };
    BlinkTimer->SetEnabled(false);  // a reading with a blinking LED starts it
    // The weak tokens let the destructor and StopPolling tell whether the owner form has already
    // destroyed the timers.
    pollTimerLife_ = PollTimer->LifeToken();
    blinkTimerLife_ = BlinkTimer->LifeToken();
}

NxSNMPRequest2Leds::~NxSNMPRequest2Leds() {
    // Runs before the deletes: it disables the timers while they still exist and paints the
    // defaults.
    StopPolling();
    // The timers would call into this object: they go with it (they leave their owner's list).
    if (!pollTimerLife_.expired()) delete PollTimer;
    if (!blinkTimerLife_.expired()) delete BlinkTimer;
}

void NxSNMPRequest2Leds::AddLeds(int varIndex, const std::string& stateIndexList, NxSNMPLedColorMapList* map,
                                 ui::Panel* panel, int left, int gap, int shapeKind, int width, int height) {
    // Checked first because ShowReading and SetAllDefault dereference Map without a test.
    if (!map) throw Exception("No LED colour map", 0);
    NxNumList indexes;
    indexes.Delimiter = ',';
    // Example: "3,5,7" gives three LEDs, at state indexes 3, 5 and 7.
    indexes.Parse(stateIndexList);
    for (int32_t i = 0; i < indexes.Count(); ++i) {
        auto led = std::make_unique<NxLedBinding>();
        led->VarIndex = varIndex;
        led->StateIndex = indexes.Item(i);
        led->Map = map;
        led->Colour = map->DefaultColor;
        led->Shape = CreateLedShape(OwnerForm, panel, shapeKind);
        // With left 10, gap 2 and width 12, LED 1 goes at 10 + 1 × 14 = 24.
        led->Shape->SetBounds(left + i * (gap + width), 0, width, height);
        led->ShapeLife = led->Shape->LifeToken();
        // Only when a reading is shown; otherwise the LED keeps the default colour set above.
        if (readingShown_) ShowReading(*led);
        PaintLedShape(led->Shape, led->Colour);
        Leds.push_back(std::move(led));
    }
    if (panel) {
        panel->SetBevelInner(ui::bvNone);
        panel->SetBevelOuter(ui::bvNone);
    }
}

void NxSNMPRequest2Leds::SetStateLayout(int32_t layout, int32_t singleLedCount) {
    StateLayout = layout > 0 ? layout : 1;
    SingleLedCount = singleLedCount > 0 ? singleLedCount : 4;
}

void NxSNMPRequest2Leds::Refresh() {
    try {
        Get();
    } catch (...) {
        SetAllDefault();
        throw;
    }
}

void NxSNMPRequest2Leds::StartPolling(int n) {
    // n is in hundredths of a second: n = 50 gives 500 ms.
    PollTimer->SetInterval(n * 10);
    PollTimer->SetEnabled(true);
    // The first reading comes at once rather than after one interval.
    Refresh();
}

void NxSNMPRequest2Leds::StopPolling() {
    // Guarded because the owner form may have destroyed the timers first, as the destructor also
    // allows for.
    if (!pollTimerLife_.expired()) PollTimer->SetEnabled(false);
    if (!blinkTimerLife_.expired()) BlinkTimer->SetEnabled(false);
    SetAllDefault();
}

void NxSNMPRequest2Leds::ShowReading(NxLedBinding& led) {
    try {
        // A std::exception here, such as an out-of-range part with no missing colour, gives the
        // default look instead of reaching AddLeds.
        ComputeLedState(led);
    } catch (const std::exception&) {
        led.Blinking = 0;
        led.Colour = led.Map->DefaultColor;
    }
}

void NxSNMPRequest2Leds::SetAllDefault() {
    // Cleared so that LEDs added afterwards start in their default colour.
    readingShown_ = false;
    for (auto& led : Leds) {
        led->Blinking = 0;
        led->Colour = led->Map->DefaultColor;
        // Shapes already destroyed are skipped, but their stored state is still reset.
        if (!led->ShapeLife.expired()) PaintLedShape(led->Shape, led->Colour);
    }
}

void NxSNMPRequest2Leds::PollTick() {
    try {
        Get();
    } catch (const Exception& e) {
        SetAllDefault();
        // Reports as GetFailed does; a timer tick does not raise the error again.
        StatusTemplate = StatusTemplateGet;
        ShowStatus(e.Message);
    }
}

void NxSNMPRequest2Leds::BeforeGet() {
    // The LED string is read as raw octets: as a display string its text would end at the first zero octet.
    for (const auto& led : Leds) {
        // Out-of-range indexes are skipped here; ComputeLedState raises for them later.
        if (led->VarIndex < 0 || led->VarIndex >= Request.Vars.GetCount()) continue;
        NxSNMPVarItem& variable = *Request.Vars.GetVar(led->VarIndex);
        if (variable.Syntax == sxDisplayStr) variable.Syntax = sxOctetStr;
    }
}

void NxSNMPRequest2Leds::RowReceived() {
    // Each reading restarts the blink cycle.
    BlinkCounter = 0;
    // Taken before any LED changes, so a throw partway through leaves no mix of old and new
    // states.
    const LedStates before(Leds);
    readingOctets_.clear();
    // Keeps LedOctets's cache alive across all LEDs of this reading, so each variable is converted
    // once.
    inReading_ = true;
    try {
        for (auto& led : Leds) ComputeLedState(*led);
    } catch (...) {
        inReading_ = false;
        readingShown_ = false;  // the octets received are not the ones shown
        before.Restore(Leds);  // nothing of a reading that cannot be shown is painted, not even later
        throw;
    }
    inReading_ = false;
    readingShown_ = true;
    PaintLeds();
}

const std::string& NxSNMPRequest2Leds::LedOctets(int32_t varIndex) {
    // Outside a reading (ShowReading from AddLeds), the cache is dropped and the current value is
    // converted afresh.
    if (!inReading_) readingOctets_.clear();
    for (const auto& [index, octets] : readingOctets_)
        if (index == varIndex) return octets;
    const NxSNMPVarItem& variable = *Request.Vars.GetVar(varIndex);
    // An option list maps the shown text back to its value before TextToRaw turns it into octets
    // of the variable's syntax.
    const std::string text = variable.Options ? variable.Options->TextToValue(variable.Value) : variable.Value;
    readingOctets_.emplace_back(varIndex, TextToRaw(text, variable.Syntax));
    return readingOctets_.back().second;
}

void NxSNMPRequest2Leds::GetFailed(const NxSNMPError& result) {
    SetAllDefault();
    StatusTemplate = StatusTemplateGet;
    ShowStatus(result.Message);
}

void NxSNMPRequest2Leds::ComputeLedState(NxLedBinding& led) {
    if (led.VarIndex < 0 || led.VarIndex >= Request.Vars.GetCount()) RaiseNxSNMPError(NxErrPartOutOfRange);
    const std::string& octets = LedOctets(led.VarIndex);
    const NxSNMPLedColorMapList& map = *led.Map;
    const size_t index = static_cast<size_t>(led.StateIndex);
    // In layout 2, indexes below SingleLedCount are single. With SingleLedCount 4, index 5 reads
    // octets 5 and 6.
    const bool single = StateLayout != 2 || led.StateIndex < SingleLedCount;
    // A single LED needs its octet, a paired one both of its octets.
    if (led.StateIndex < 0 || index + (single ? 0 : 1) >= octets.size()) {
        // -1 marks a map with no missing colour, so the error goes to the caller.
        if (map.MissingColor == -1) RaiseNxSNMPError(NxErrPartOutOfRange);
        led.Colour = map.MissingColor;
        led.Blinking = 0;
        return;
    }
    const auto first = static_cast<uint8_t>(octets[index]);
    if (single) {
        led.Colour = map.ColorOf(first & map.StateMask);
        led.Blinking = (first & map.BlinkMask) != 0;
        return;
    }
    // For a paired LED, a presence octet of 1 means nothing is present: the missing colour if the
    // map has one, else the default.
    if (first == 1) {  // nothing present
        led.Colour = map.MissingColor != -1 ? map.MissingColor : map.DefaultColor;
        led.Blinking = 0;
        return;
    }
    // The blink bit comes from the presence octet and the colour from the state octet after it.
    led.Blinking = (first & map.BlinkMask) != 0;
    led.Colour = map.ColorOf(static_cast<uint8_t>(octets[index + 1]) & map.StateMask);
}

void NxSNMPRequest2Leds::PaintLeds() {
    bool anyBlinking = false;
    for (auto& led : Leds) {
        if (led->ShapeLife.expired()) continue;
        int32_t colour = led->Colour;
        if (led->Blinking) {
            anyBlinking = true;
            // Alternates by the painted colour: a blinking LED showing its colour gets the
            // default, one showing the default gets its colour.
            const bool showsDefault = LedShapeColour(led->Shape) == led->Map->DefaultColor;
            if (!showsDefault && BlinkCounter <= BlinkLimit) colour = led->Map->DefaultColor;
        }
        PaintLedShape(led->Shape, colour);
    }
    // With BlinkLimit 6, paintings at counts 0 to 6 alternate. The painting at 7 is steady and
    // leaves the counter at 8, which stops the timer.
    if (anyBlinking) ++BlinkCounter;
    // The painting at BlinkLimit + 1 makes every blinking LED steady; later ones would change nothing.
    if (!blinkTimerLife_.expired()) BlinkTimer->SetEnabled(anyBlinking && BlinkCounter <= BlinkLimit + 1);
}

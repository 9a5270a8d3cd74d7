/*
 * Scalar dialog for the device clock. Three scalars are bound: the capacity goes into a hidden
 * static text and becomes readable names after each read walk, the clock goes to an edit and the
 * reset flag to a combo. Only the clock is sent on Set.
 */
#include "Currenttime.h"

#include "CaptionFit.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "NxInputCheck.h"
#include "StdCtrls.h"

TCurrentTimeForm* CurrentTimeForm = nullptr;

namespace {

const CatalogTable& TimeGroup = Oid_time::E_12_10;
enum Scalar { TimeCapacity, CurrentClock, ClockResetOnReboot };

}  // namespace

TCurrentTimeForm::TCurrentTimeForm(ui::Component* owner) : TDedicatedForm(owner, 660, 150), TimeScalars(AddTable()) {
    SetName("CurrentTimeForm");
    SetCaption("Current Time");
    BuildButtonPanel("");
    // Refresh rereads directly, without a guard.
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { TimeScalars.ReadAgain(); });
    SetButton = NewRoleButton(ButtonRole::Set, "SetButton", [this] { SetButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    EditorGrid grid(this, this, 340, 170);
    // "F0" has all four capacity bits set, so this is the longest text CapacityText makes, and the
    // edit is sized to fit it.
    timecapacityEdit = grid.Edit(0, 0, "timecapacityEdit", "Time Capacity", EditWidthFor(CapacityText("F0"), 160));
    SetEditorEnabled(timecapacityEdit, false);
    currentclockEdit = grid.Edit(0, 1, "currentclockEdit", "Current Clock(Example  2007-5-26,15:30:15.0)", 160);
    cbxReset = grid.Combo(0, 2, "cbxReset", "Clock Reset On Reboot");
    // Receives the raw hex capacity, which ShowCapacity translates.
    tempText = NewHiddenKeyText(this, this, "tempText");
}

void TCurrentTimeForm::FormCreate(ui::Component*) {
    DialogTable::Options options = NoFlagTableOptions();
    options.Errors = DialogTable::ErrorText::Bare;
    // Runs after each read walk, when tempText holds the value just read.
    TimeScalars.OnWalkEnded = [this] { ShowCapacity(); };
    TimeScalars.Open(
        TimeGroup, SVT_SV, 0,
        [this](DialogRequest& request) {
            request.BindStaticText(TimeCapacity, tempText);
            request.BindEdit(CurrentClock, "%s{l22}", currentclockEdit);
            request.BindComboBox(ClockResetOnReboot, cbxReset);
        },
        options);
    ShowsOnly({cbxReset, timecapacityEdit});
    // The reset combo is shown but cannot be changed.
    SetEditorEnabled(cbxReset, false);
}

// "A0" is 0x80 | 0x20 and gives " systemTime,SummerTime"; 0 gives " ". Bits below 0x10 add
// nothing.
std::string TCurrentTimeForm::CapacityText(const std::string& capacityHex) {
    const uint32_t capacity = HexTextToInt(capacityHex);
    std::string text = " ";
    if (capacity & 0x80) text += "systemTime";
    if (capacity & 0x40) text += ",SNTP";
    if (capacity & 0x20) text += ",SummerTime";
    if (capacity & 0x10) text += ",realTimeClock";
    return text;
}

void TCurrentTimeForm::ShowCapacity() {
    // Before anything is read, the caption is empty and the edit keeps its text.
    if (tempText->Caption().empty()) return;
    timecapacityEdit->SetText(CapacityText(tempText->Caption()));
}

void TCurrentTimeForm::SetButtonClick() {
    // An empty clock is refused, and focus goes to its edit.
    if (currentclockEdit->Text().empty())
        return RefuseInput(this, "The Current Edit should not be empty!", currentclockEdit);
    // The two read-only scalars are never sent.
    TimeScalars.WriteOnly([this] { TimeScalars.Send(); });
}

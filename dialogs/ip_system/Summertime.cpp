/*
 * Builds the summer time dialog over one group of scalars: a status combo, an offset edit and four
 * composite rule rows. The repeating start and end rows hold month, week, weekday, hour and
 * minute; the annual start and end rows hold day, month, hour and minute. Each part control is
 * bound to one part of its row's value. The rows shown follow the status text, and SwitchRows
 * hides and unticks the other kind. Reads and writes each go in two steps, the status first, then
 * the offset and the rules of that status; IncludeOnly marks every other variable invalid for each
 * step. The month, weekday and week option lists are shared globals built by
 * SummerTimeOptionListsInit and cleared by SummerTimeOptionListsExit.
 */
#include "Summertime.h"

#include "CatalogTables.h"
#include "DialogMessages.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "GUIEditorPanel.h"
#include "GUIPanels.h"
#include "InputHold.h"
#include "NxOptionList.h"
#include "NxSNMPRequest2Edits.h"
#include "ReadWaitBox.h"
#include "StdCtrls.h"

#include <algorithm>
#include <array>

namespace {

const CatalogTable& SummerTimeGroup = Oid_time::E_12_10_12;
constexpr int EditWidth = 240;
// One entry in rules_ for each composite row.
constexpr int RuleRows = 4;

// Month values 1 to 12; like the other two tables, the list closes with an empty pair.
constexpr NxOptionPair MonthPairs[] = {NxOptionPair::Int(1, "Jan"),
                                       NxOptionPair::Int(2, "Feb"),
                                       NxOptionPair::Int(3, "Mar"),
                                       NxOptionPair::Int(4, "Apr"),
                                       NxOptionPair::Int(5, "May"),
                                       NxOptionPair::Int(6, "Jun"),
                                       NxOptionPair::Int(7, "Jul"),
                                       NxOptionPair::Int(8, "Aug"),
                                       NxOptionPair::Int(9, "Sep"),
                                       NxOptionPair::Int(10, "Oct"),
                                       NxOptionPair::Int(11, "Nov"),
                                       NxOptionPair::Int(12, "Dec"),
                                       {}};
constexpr NxOptionPair WeekdayPairs[] = {
    NxOptionPair::Int(1, "Sun"), NxOptionPair::Int(2, "Mon"), NxOptionPair::Int(3, "Tue"), NxOptionPair::Int(4, "Wed"),
    NxOptionPair::Int(5, "Thu"), NxOptionPair::Int(6, "Fri"), NxOptionPair::Int(7, "Sat"), {}};
// "last" maps to 255, which still passes the > 0 test in RepeatingRowsPass.
constexpr NxOptionPair WeekPairs[] = {NxOptionPair::Int(1, "1st"),    NxOptionPair::Int(2, "2nd"),
                                      NxOptionPair::Int(3, "3rd"),    NxOptionPair::Int(4, "4th"),
                                      NxOptionPair::Int(255, "last"), {}};

NxOptionList MonthOptions;
NxOptionList WeekdayOptions;
NxOptionList WeekOptions;

// Days of each month; February always 28.
constexpr std::array<int, 12> MonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Assumes the four rule rows follow RepeatStart one after another, so they map to rules_ entries 0
// to 3.
int RuleIndex(int row) { return row - TSummerTimeForm::RepeatStart; }

ui::ComboBox* NewPartCombo(ui::Panel* panel, int left, int width) {
    // Owned by the panel's owner and parented to the panel, filling its height.
    auto* combo = new ui::ComboBox(panel->Owner());
    combo->SetParent(panel);
    combo->SetBounds(left, 0, width, panel->Height());
    return combo;
}

ui::Edit* NewPartEdit(ui::Panel* panel, int left, int width, const std::string& hint) {
    auto* edit = new ui::Edit(panel->Owner());
    edit->SetParent(panel);
    edit->SetBounds(left, 0, width, panel->Height());
    edit->SetHint(hint);
    edit->SetShowHint(true);
    return edit;
}

// The bold ":" right after the hour edit.
void NewHourColon(ui::Panel* panel, const ui::Edit* hour) {
    auto* colon = new ui::Label(panel->Owner());
    colon->SetParent(panel);
    colon->SetCaption(":");
    ui::Font font = colon->Font();
    font.Bold = true;
    colon->SetFont(font);
    colon->SetLeft(hour->Left() + hour->Width());
    colon->SetTop(2);
}

// A part's number as typed: a decimal text of 0 or more, else -1.
long long PartNumber(const ui::Control* part) {
    const auto* edit = dynamic_cast<const ui::Edit*>(part);
    // Anything that is not an edit also gives -1.
    return edit ? TextToIntDef(edit->Text(), -1) : -1;
}

// Maps the combo's item index to that entry's integer value, e.g. item 2 of MonthOptions gives 3.
// No combo, no selection or an index past the list gives -1.
int ChosenValue(const ui::Control* part, const NxOptionList& options) {
    const auto* combo = dynamic_cast<const ui::ComboBox*>(part);
    if (!combo || combo->ItemIndex() < 0 || combo->ItemIndex() >= options.Count()) return -1;
    return options.GetPair(combo->ItemIndex()).IntValue;
}

// Hours 0 to 23, minutes 0 to 59; the -1 from PartNumber fails both.
bool IsTime(long long hour, long long minute) { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }

}  // namespace

void SummerTimeOptionListsInit() {
    MonthOptions.Build(MonthPairs, NxOptionList::KindInteger);
    WeekdayOptions.Build(WeekdayPairs, NxOptionList::KindInteger);
    WeekOptions.Build(WeekPairs, NxOptionList::KindInteger);
}

// Clears the lists in the reverse order of SummerTimeOptionListsInit.
void SummerTimeOptionListsExit() {
    WeekOptions.Clear();
    WeekdayOptions.Clear();
    MonthOptions.Clear();
}

TSummerTimeForm::TSummerTimeForm(ui::Component* owner)
    : ui::Form(owner), rules_(std::make_unique<TCtrlsList[]>(RuleRows)) {
    SetName("SummerTimeForm");
    SetCaption("Summer Time");
    SetBorderStyle(ui::bsDialog);
    request_ = std::make_unique<NxSNMPRequest2Edits>(this);
    // The request covers the whole group, read synchronously.
    request_->Request.Vars = NxSNMPVarList(SummerTimeGroup.Table, SVT_SV, 0);
    request_->Mode = NxSNMPRequest2Controls::ModeSync;
    editorPanel_ = new TSNMPEditorPanel(this, request_.get());
    editorPanel_->SetParent(this);
    editorPanel_->PlaceOnForm(this);
    editorPanel_->SetEditWidth(EditWidth);
    editorPanel_->SetVarFormat(Offset, "%i{n30x120l3}");
    TEditsPanel& rows = *editorPanel_->EditsPanel;
    // Each rule row's panel and controls are kept in its rules_ entry.
    for (Row row : {RepeatStart, RepeatEnd, AnnualStart, AnnualEnd}) rows.MakeCompositeRow(row, rules_[RuleIndex(row)]);
    for (Row row : {RepeatStart, RepeatEnd}) BuildRepeatingRow(row);
    for (Row row : {AnnualStart, AnnualEnd}) BuildAnnualRow(row);
    editorPanel_->ButtonPanel->RefreshButton->OnClick = [this](ui::Component*) { Refresh(); };
    editorPanel_->ButtonPanel->SetCheckedButton->OnClick = [this](ui::Component*) { SetChecked(); };
    // Close starts no request: it is taken while a read holds the dialog's input, and ends that read.
    ui::TakesInputWhileHeld(*editorPanel_->ButtonPanel->CloseButton);
    // A change of status shows the matching rule rows and hides the others.
    StatusBox()->OnChange = [this](ui::Component*) { SwitchRows(); };
    // Shows the repeating rows before the first read answers.
    rows.SetVarText(Status, "repeating");
    SwitchRows();
    rows.ArrangeEdits(2, true);
    editorPanel_->SetClientControl(&rows);
    // Placed again once the rows are arranged and set as the client control.
    editorPanel_->PlaceOnForm(this);
    // Reads the device as soon as the form is built.
    Refresh();
    OnClose = [this](ui::Component*, ui::CloseAction&) { FormClose(); };
}

// FormClose may already have run from OnClose; it resets request_ and nulls editorPanel_, so a
// second call does nothing.
TSummerTimeForm::~TSummerTimeForm() { FormClose(); }

void TSummerTimeForm::FormClose() {
    if (request_) {
        // Refresh sets Active to 1 before each read; here it goes back to 0 before the request is
        // released.
        request_->Request.Active = 0;
        request_.reset();
    }
    delete editorPanel_;
    editorPanel_ = nullptr;
}

const TCtrlsList& TSummerTimeForm::RuleControls(Row row) const { return rules_[RuleIndex(row)]; }

ui::ComboBox* TSummerTimeForm::StatusBox() const {
    // Assumes the Status row's editor is a combo; OffsetEdit likewise assumes the Offset row's
    // editor is an edit.
    return static_cast<ui::ComboBox*>(editorPanel_->EditsPanel->Rows[Status].Editor);
}

ui::Edit* TSummerTimeForm::OffsetEdit() const {
    return static_cast<ui::Edit*>(editorPanel_->EditsPanel->Rows[Offset].Editor);
}

// Month, week, weekday (combo boxes a fifth of the row wide), hour and minute (edits 4 pixels narrower, 4 right).
void TSummerTimeForm::BuildRepeatingRow(Row row) {
    TCtrlsList& controls = rules_[RuleIndex(row)];
    ui::Panel* panel = controls.RowPanel();
    // With a 300-pixel panel: fifth = 60, combos at 0, 60 and 120, 60 wide; hour at 184 and minute
    // at 244, both 56 wide.
    const int fifth = panel->Width() / 5;
    auto* month = NewPartCombo(panel, 0, fifth);
    auto* week = NewPartCombo(panel, fifth, fifth);
    auto* weekday = NewPartCombo(panel, 2 * fifth, fifth);
    auto* hour = NewPartEdit(panel, 3 * fifth + 4, fifth - 4, "Hour");
    auto* minute = NewPartEdit(panel, 4 * fifth + 4, fifth - 4, "Minute");
    NewHourColon(panel, hour);
    // The part numbers, not the screen order, say where each value sits: month is part 3, week 0,
    // weekday 1, hour 4, minute 5; part 2 is not bound.
    request_->BindPartControl(row, 3, sxUInt8, &MonthOptions, month);
    request_->BindPartControl(row, 0, sxUInt8, &WeekOptions, week);
    request_->BindPartControl(row, 1, sxUInt16, &WeekdayOptions, weekday);
    request_->BindPartEdit(row, 4, sxUInt8, nullptr, "%i", hour);
    request_->BindPartEdit(row, 5, sxUInt8, nullptr, "%i", minute);
    // RepeatingRowsPass reads parts[0] to parts[4] as month, week, weekday, hour and minute, the
    // order used here.
    controls.Controls.insert(controls.Controls.end(), {month, week, weekday, hour, minute});
}

// Day, month, hour and minute, each a quarter of the row less 4 pixels; hour and minute 4 pixels right.
void TSummerTimeForm::BuildAnnualRow(Row row) {
    TCtrlsList& controls = rules_[RuleIndex(row)];
    ui::Panel* panel = controls.RowPanel();
    // With a 300-pixel panel: quarter = 75; day at 0, month at 75, hour at 154 and minute at 229,
    // each 71 wide.
    const int quarter = panel->Width() / 4;
    auto* day = NewPartEdit(panel, 0, quarter - 4, "Day");
    auto* month = NewPartCombo(panel, quarter, quarter - 4);
    auto* hour = NewPartEdit(panel, 2 * quarter + 4, quarter - 4, "Hour");
    auto* minute = NewPartEdit(panel, 3 * quarter + 4, quarter - 4, "Minute");
    NewHourColon(panel, hour);
    // The parts are in screen order here: day 0, month 1, hour 2, minute 3.
    request_->BindPartEdit(row, 0, sxUInt8, nullptr, "%i", day);
    request_->BindPartControl(row, 1, sxUInt8, &MonthOptions, month);
    request_->BindPartEdit(row, 2, sxUInt8, nullptr, "%i", hour);
    request_->BindPartEdit(row, 3, sxUInt8, nullptr, "%i", minute);
    // AnnualRowsPass reads parts[0] to parts[3] in this order.
    controls.Controls.insert(controls.Controls.end(), {day, month, hour, minute});
}

std::string TSummerTimeForm::StatusText() const { return StatusBox()->Text(); }

// A row takes part in a write only when its check box is ticked.
bool TSummerTimeForm::Ticked(Row row) const { return editorPanel_->EditsPanel->Rows[row].CheckBox->Checked(); }

// Rows left out of the next read or write: every one but rows.
void TSummerTimeForm::IncludeOnly(std::initializer_list<int> rows) {
    NxSNMPVarList& vars = request_->Request.Vars;
    // Variable index i is compared with Row values, so the variables must lie in Row order.
    // IncludeOnly({Status}) marks every other variable invalid and clears the mark from Status.
    for (int i = 0; i < vars.GetCount(); ++i) {
        const bool included = std::find(rows.begin(), rows.end(), i) != rows.end();
        if (included)
            vars.GetVar(i)->Access &= ~invalid;
        else
            vars.GetVar(i)->Access |= invalid;
    }
}

void TSummerTimeForm::SwitchRows() {
    TEditsPanel& rows = *editorPanel_->EditsPanel;
    const std::string status = StatusText();
    const bool repeating = status == "repeating";
    const bool annual = status == "annual";
    for (Row row : {RepeatStart, RepeatEnd, AnnualStart, AnnualEnd}) {
        // The rows up to RepeatEnd are the repeating ones; a status other than "repeating" or
        // "annual" hides all four.
        const bool shown = (row <= RepeatEnd) ? repeating : annual;
        if (shown) {
            rows.ShowVar(row);
        } else {
            rows.HideVar(row);
            // A hidden rule is also unticked, so it is not sent when its status is not chosen.
            rows.UncheckVar(row);
        }
    }
    rows.ArrangeEdits(2, false);
}

void TSummerTimeForm::Refresh() {
    // Nothing to read once FormClose has released the request.
    if (!request_) return;
    // Each read is the one wait; after one the user stopped, the other is not started (the panel's failure line).
    const auto read = [this] {
        try {
            request_->Request.Active = 1;
            const WaitedRead waited = ReadUnderWait(*request_, this, Caption());
            if (waited.Started && waited.Stopped) request_->ShowCaught(StoppedReadText(*request_) + ".");
        } catch (const std::exception& error) {
            // A failed read is shown in the panel instead of escaping the dialog.
            request_->ShowCaught(error.what());
        }
    };
    // The status is read alone first, since it decides which rule rows the second read needs.
    IncludeOnly({Status});
    read();
    SwitchRows();
    const std::string status = StatusText();
    // If the device answers "annual", the second read takes Status, Offset, AnnualStart and
    // AnnualEnd.
    if (status == "repeating")
        IncludeOnly({Status, Offset, RepeatStart, RepeatEnd});
    else if (status == "annual")
        IncludeOnly({Status, Offset, AnnualStart, AnnualEnd});
    else
        IncludeOnly({Status, Offset});
    read();
}

// Only ticked rows are checked. Month, week and weekday must each be chosen and the time must be
// valid. From and To both ticked with the same month are refused: Mar and Mar fails, while with
// only From ticked months[1] stays -1.
bool TSummerTimeForm::RepeatingRowsPass() {
    int months[2] = {-1, -1};
    for (Row row : {RepeatStart, RepeatEnd}) {
        if (!Ticked(row)) continue;
        const std::vector<ui::Control*> parts = RuleControls(row).Parts();
        const int month = ChosenValue(parts[0], MonthOptions);
        const bool chosen =
            month > 0 && ChosenValue(parts[1], WeekOptions) > 0 && ChosenValue(parts[2], WeekdayOptions) > 0;
        if (!chosen || !IsTime(PartNumber(parts[3]), PartNumber(parts[4]))) return InputRefused(this, "Time error.");
        months[row - RepeatStart] = month;
    }
    if (months[0] > 0 && months[0] == months[1])
        return InputRefused(this, "From month and To month should not be the same.");
    return true;
}

bool TSummerTimeForm::AnnualRowsPass() {
    int months[2] = {-1, -1};
    for (Row row : {AnnualStart, AnnualEnd}) {
        if (!Ticked(row)) continue;
        const std::vector<ui::Control*> parts = RuleControls(row).Parts();
        const long long day = PartNumber(parts[0]);
        const int month = ChosenValue(parts[1], MonthOptions);
        // A day of 0 names no date.
        const bool date = month > 0 && day >= 1 && day <= MonthDays[static_cast<size_t>(month - 1)];
        if (!date || !IsTime(PartNumber(parts[2]), PartNumber(parts[3]))) return InputRefused(this, "Time error.");
        months[row - AnnualStart] = month;
    }
    // Same rule as for repeating rows: a month is compared only when both rows are ticked.
    if (months[0] > 0 && months[0] == months[1])
        return InputRefused(this, "From month and To month should not be the same.");
    return true;
}

bool TSummerTimeForm::ChecksPass() {
    // A ticked status needs a chosen entry.
    if (Ticked(Status) && StatusBox()->ItemIndex() < 0) return InputRefused(this, "Please choose Summer Time Status.");
    const std::string offset = OffsetEdit()->Text();
    if (Ticked(Offset) && !offset.empty()) {
        const long long minutes = TextToIntDef(offset, -1);
        // An empty offset is not checked. 45 fails the multiple-of-30 test, 150 is above 120, and
        // "abc" becomes -1; only 30, 60, 90 and 120 pass.
        if (minutes < 30 || minutes > 120 || minutes % 30 != 0)
            return InputRefused(this, "Summer Time Offset must chosed from {30, 60, 90, 120}.");
    }
    const std::string status = StatusText();
    // The rule rows checked follow the status text; any other status checks no rule rows.
    if (status == "repeating") return RepeatingRowsPass();
    if (status == "annual") return AnnualRowsPass();
    return true;
}

void TSummerTimeForm::SetChecked() {
    if (!request_ || !ChecksPass()) return;
    // Every rule row is marked complete before any step is written.
    for (int i = 0; i < RuleRows; ++i) rules_[i].MarkComplete();
    ui::BitBtn* set = editorPanel_->ButtonPanel->SetCheckedButton;
    bool written = false;
    // A step goes out only with a ticked row of its own; without one it would write nothing.
    const auto write = [&](std::initializer_list<int> rows) {
        if (std::none_of(rows.begin(), rows.end(), [this](int row) { return Ticked(static_cast<Row>(row)); })) return;
        written = true;
        IncludeOnly(rows);
        editorPanel_->SetCheckedClick(set);
    };
    // The status goes first, as in Refresh, so the rules that follow match the status just sent.
    write({Status});
    // The combo's text, the status the user chose, decides the second step.
    const std::string status = StatusText();
    if (status == "repeating")
        write({Offset, RepeatStart, RepeatEnd});
    else if (status == "annual")
        write({Offset, AnnualStart, AnnualEnd});
    else
        write({Offset});
    // No step had a ticked row (Check All also ticks the hidden rules of the other status): nothing is sent, and the
    // status line says so without a time of receipt.
    if (!written) request_->ShowStatusText(NothingToSetText);
}

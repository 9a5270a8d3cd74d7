/*
 * Builds the stack-unit port selector lazily and fills it from the stack state. Each AddUnitPage
 * reserves a run of entries in PortCheckBoxes and adds a hidden UnitSheet. A page's scroll box,
 * grid and boxes are made only when its sheet first shows, or when the list asks for a box in that
 * run (BuildPageOf, the list's callback). ShowUnitPage records how many of a page's first boxes
 * show; the count applies at once if the page is built, otherwise when it is built.
 * FillStackPortPicker drives it all: one page when not stacked, else a page per possible unit,
 * then it shows each unit the stack state lists as present.
 */
#include "StackingPortUitFormUnit.h"

#include "CheckGrid.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ScrollBox.h"
#include "StackState.h"

#include <QEvent>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

const std::string DefaultModelName = "QSW-2126P";

namespace {
// One model's front-port count in each mode; the two counts are equal only for the twelve-port
// entries.
struct ModelPorts {
    const char* Name;
    int Stacked;
    int Standalone;
};

// Looked up by exact name, so a name that only begins with an entry's name does not match it.
constexpr std::array<ModelPorts, 10> modelPorts{{
    {"QSW-2126", 24, 26},
    {"QSW-2127", 25, 27},
    {"QSW-2150", 48, 50},
    {"QSW-2126P", 24, 26},
    {"QSW-2327G", 25, 27},
    {"QSW-2327", 25, 27},
    {"QSW-2350", 48, 50},
    {"QSW-2312G", 12, 12},
    {"QSW-2312", 12, 12},
    {"QSW-2126G", 24, 26},
}};
// The whole text must be a decimal int: "12" gives 12, but "12a" stops before the end and gives
// nothing. A leading blank or '+' is refused, and so is a value too large for int.
std::optional<int> ParseInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The error_code overload does not throw: a path that cannot be checked counts as absent. The path
// is relative, so the current directory decides.
bool DeviceInfoFilePresent() {
    std::error_code error;
    return std::filesystem::exists("DeviceInfo.ini", error);
}

// A unit's tab sheet: runs its step when it first shows (a dialog shows one page of twelve at a time).
class UnitSheet : public ui::TabSheet {
public:
    UnitSheet(ui::Component* owner, std::function<void()> firstShown)
        : ui::TabSheet(owner), firstShown_(std::move(firstShown)) {}

protected:
    // The callback is taken out before it is called, so it runs on the first Show only, even if it
    // shows the sheet again.
    bool WidgetEvent(QEvent* event) override {
        if (event->type() == QEvent::Show && firstShown_) std::exchange(firstShown_, nullptr)();
        return ui::TabSheet::WidgetEvent(event);
    }

private:
    std::function<void()> firstShown_;
};
}  // namespace

// Three gives "0,1,2"; zero or a negative count gives no numbers at all.
std::string BitNumbersText(int count) {
    std::string text;
    for (int bit = 0; bit < count; ++bit) {
        if (bit) text += ',';
        text += std::to_string(bit);
    }
    return text;
}

// An entry of 24 stacked and 26 standalone gives 24 while stacking is enabled and 26 otherwise.
int GetPortCountOfModel(const std::string& modelName) {
    for (const ModelPorts& model : modelPorts)
        if (modelName == model.Name) return StackingEnabled() ? model.Stacked : model.Standalone;
    return 0;
}

// Stacked, this is 12 * 64 = 768 bits, numbered 0 to 767.
std::string GetAllPortList() {
    return BitNumbersText(StackingEnabled() ? MaxStackUnits * PortsPerUnit : PortsPerUnit);
}

// The list's callback builds the page that owns a box the first time that box is asked for.
TStackingPortUitForm::TStackingPortUitForm(ui::Component* owner)
    : ui::Form(owner),
      UnitPageControl(new ui::PageControl(this)),
      PortCheckBoxes([this](size_t box) { BuildPageOf(box); }) {
    SetName("StackingPortUitForm");
    SetCaption("Form");
    SetBorderStyle(ui::bsNone);
    SetClientWidth(543);
    SetClientHeight(252);
    ui::Font font = Font();
    font.Name = "MS Sans Serif";
    font.Height = -11;
    SetFont(font);

    UnitPageControl->SetName("UnitPageControl");
    UnitPageControl->SetParent(this);
    UnitPageControl->SetAlign(ui::alClient);

    OnCreate = [this](ui::Component* sender) { FormCreate(sender); };
    // DoCreate runs FormCreate, which replaces the list and clears the pages and tabs.
    DoCreate();
}

void TStackingPortUitForm::FormCreate(ui::Component*) {
    // The list and pages_ are emptied together, so each page's FirstBox still points into the
    // list.
    PortCheckBoxes = NxCheckBoxList([this](size_t box) { BuildPageOf(box); });
    UnitTabs.clear();
    pages_.clear();
}

void TStackingPortUitForm::AddUnitPage(const std::string& title, int, int portCount, int columns, int) {
    const size_t index = pages_.size();
    // The callback indexes pages_ by position, so pages_ must only grow after this. A page already
    // built through BuildPageOf is not built twice.
    auto* sheet = new UnitSheet(this, [this, index] {
        if (!pages_[index].Grid) BuildPortCheckBoxes(pages_[index]);
    });
    UnitTabs.push_back(sheet);
    sheet->SetTabVisible(false);  // before it joins the page control: no tab added only to be taken away
    sheet->SetCaption(title);
    sheet->SetPageControl(UnitPageControl);
    if (DeviceInfoFilePresent()) columns = StackPortColumns;
    const int count = std::max(portCount, 0);
    // FirstBox is the list's size before this page. With 64 boxes per page, the third page starts
    // at 128. A negative port count becomes zero boxes. Columns are at least 1 because
    // BuildPortCheckBoxes divides by them.
    pages_.push_back({sheet, PortCheckBoxes.Count(), count, std::max(columns, 1)});
    PortCheckBoxes.Append(static_cast<size_t>(count));
}

void TStackingPortUitForm::BuildPageOf(size_t box) {
    // A linear search for the page whose run holds box; a box past every run builds nothing.
    for (UnitPage& page : pages_)
        if (box >= page.FirstBox && box < page.FirstBox + static_cast<size_t>(page.BoxCount)) {
            if (!page.Grid) BuildPortCheckBoxes(page);
            return;
        }
}

// The page's hidden check boxes, each taking its entry's state; a click on one reaches the list's OnClick.
void TStackingPortUitForm::BuildPortCheckBoxes(UnitPage& page) {
    auto* scrollBox = new ui::ScrollBox(this);
    scrollBox->SetParent(page.Sheet);
    scrollBox->SetAlign(ui::alClient);
    auto* grid = new ui::CheckGrid(this, scrollBox);
    page.Grid = grid;
    const int points = grid->Font().Size;
    for (int i = 0; i < page.BoxCount; ++i) {
        const std::string caption = std::to_string(i + 1);
        const int width = static_cast<int>(caption.size()) * points + 3 * points;
        // Box i goes in column i % Columns and row i / Columns. With 8-point font and 12 columns,
        // box 13 (caption "14") is 40 wide at x = 1 * 40 + 20 = 60 and y = 1 * 17 + 4 = 21.
        ui::GridCheckBox* box = grid->Add(caption, (i % page.Columns) * points * 5 + 20,
                                          (i / page.Columns) * PortBoxHeight + 4, width, PortBoxHeight);
        // Registering the box with the list lets it take the state its entry kept until now.
        PortCheckBoxes.Place(page.FirstBox + static_cast<size_t>(i), box);
    }
    // The grid's own box index is turned into the list index by adding the page's first entry.
    grid->OnBoxClick = [this, first = page.FirstBox](ui::GridCheckBox* box) {
        PortCheckBoxes.BoxClicked(first + static_cast<size_t>(box->Index()));
    };
    // Shown may have been set by ShowUnitPage before the page was built.
    ShowBoxes(page);
    grid->Show();
}

void TStackingPortUitForm::ShowBoxes(UnitPage& page) {
    page.Grid->BeginUpdate();  // sized once, after the last box shown
    // Only the first Shown boxes show; the rest stay hidden.
    for (int i = 0; i < page.Shown; ++i) PortCheckBoxes.Box(page.FirstBox + static_cast<size_t>(i))->Show();
    page.Grid->EndUpdate();
}

void TStackingPortUitForm::ShowUnitPage(const std::string& unitIdText, const std::string& modelName, int, int portCount,
                                        int) {
    const auto unit = ParseInteger(unitIdText);
    // Unit IDs are 1-based: "3" picks UnitTabs[2]. Zero, a negative number or an ID past the last
    // page changes nothing.
    if (!unit || *unit < 1 || *unit > static_cast<int>(UnitTabs.size())) return;
    ui::TabSheet* sheet = UnitTabs[static_cast<size_t>(*unit - 1)];
    sheet->SetCaption(sheet->Caption() + " " + modelName);
    // Not stacked, the sheet becomes the active page while its tab stays hidden.
    if (StackingEnabled())
        sheet->SetTabVisible(true);
    else
        sheet->Show();
    UnitPage& page = pages_[static_cast<size_t>(*unit - 1)];
    // For example, a port count of 26 on a 64-box page shows 26 boxes. An unknown model gives 0,
    // and then no box shows.
    page.Shown = std::clamp(portCount, 0, std::min(PortsPerUnit, page.BoxCount));
    if (page.Grid) ShowBoxes(page);
}

void TStackingPortUitForm::UncheckAllPorts() {
    // The loops go through the list, not the grids, so entries on pages not yet built are changed
    // too.
    for (size_t k = 0; k < PortCheckBoxes.Count(); ++k) PortCheckBoxes.SetTicked(k, false);
}

void TStackingPortUitForm::EnableAllPorts() {
    for (size_t k = 0; k < PortCheckBoxes.Count(); ++k) PortCheckBoxes.SetEnabled(k, true);
}

void TStackingPortUitForm::DisableAllPorts() {
    for (size_t k = 0; k < PortCheckBoxes.Count(); ++k) PortCheckBoxes.SetEnabled(k, false);
}

void FillStackPortPicker(TStackingPortUitForm* selector, ui::TabSheet* sheet) {
    selector->SetParent(sheet);
    selector->SetAlign(ui::alClient);
    selector->Show();
    // Not stacked, the single page shows the default model's port count.
    if (!StackingEnabled()) {
        selector->AddUnitPage("Unit1", 1, PortsPerUnit, StackPortColumns, 0);
        selector->ShowUnitPage("1", DefaultModelName, 1, GetPortCountOfModel(DefaultModelName), StackPortColumns);
        return;
    }
    for (int n = 1; n <= MaxStackUnits; ++n)
        selector->AddUnitPage("Unit" + std::to_string(n), (n - 1) * PortsPerUnit + 1, PortsPerUnit, StackPortColumns, 0);
    const StackState& state = CurrentStackState();
    const std::vector<StackUnitRow> rows = state.StackUnitRows();
    // The unit count is kept between 0 and the number of rows, so a count past the rows reads
    // nothing beyond them.
    const size_t shown = std::min(static_cast<size_t>(std::max(state.StackUnitCount(), 0)), rows.size());
    for (size_t i = 0; i < shown; ++i) {
        const StackUnitRow& row = rows[i];
        if (row.Presence == "no-exist") continue;
        // The start port is not used for the page; one that is not a number does not stop the later units.
        selector->ShowUnitPage(row.UnitId, row.ModelName, ParseInteger(row.StartPort).value_or(0),
                               GetPortCountOfModel(row.ModelName), StackPortColumns);
    }
}

void AddStackPortTab(const std::string& caption, TStackingPortUitForm* selector, ui::PageControl* pageControl) {
    // The sheet is owned by pageControl.
    auto* sheet = new ui::TabSheet(pageControl);
    sheet->SetPageControl(pageControl);
    sheet->SetCaption(caption);
    sheet->SetTabVisible(true);
    FillStackPortPicker(selector, sheet);
}

// The binding records, the binding calls, the list-view binding and the steps of a read and a write.
#include "NxSNMPRequest2Edits.h"
#include "NxOptionListControls.h"

#include "ExtCtrls.h"
#include "ListView.h"
#include "NxCheckBoxList.h"
#include "NxOptionList.h"
#include "NxRawOctets.h"
#include "NxSNMPError.h"
#include "NxUtils.h"
#include "StdCtrls.h"

#include "Exception.h"
#include "Pacing.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <span>
#include <string_view>

// The handlers installed on hooked controls and on the list view; their types tell ours from any put in later.
struct NxBindingHook {
    NxSNMPRequest2Edits* Owner;
    void operator()(ui::Component* sender) const { Owner->ControlChanged(sender); }
};

struct NxBoxListHook {
    NxSNMPRequest2Edits* Owner;
    NxCheckBoxList* List;
    void operator()(size_t box) const { Owner->BoxListChanged(List, box); }
};

struct NxSelectHook {
    NxSNMPRequest2Edits* Owner;
    void operator()(ui::Component* sender, ui::ListItem* item, bool selected) const {
        Owner->ListViewSelectItem(sender, item, selected);
    }
};

namespace {

// The event a binding hooks on a control, or null for controls that are not hooked.
ui::NotifyEvent* HookedEvent(ui::Control* control) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) return &combo->OnChange;
    if (dynamic_cast<ui::RadioGroup*>(control) || dynamic_cast<ui::CheckBox*>(control)) return &control->OnClick;
    return nullptr;
}

bool IsOurHook(const ui::NotifyEvent& handler, const NxSNMPRequest2Edits* owner) {
    const NxBindingHook* hook = handler.target<NxBindingHook>();
    return hook && hook->Owner == owner;
}

bool IsOurListHook(const std::function<void(size_t)>& handler, const NxSNMPRequest2Edits* owner) {
    const NxBoxListHook* hook = handler.target<NxBoxListHook>();
    return hook && hook->Owner == owner;
}

// The classes that can show a value.
bool CanShowValue(const ui::Control* control) {
    return dynamic_cast<const ui::Label*>(control) || dynamic_cast<const ui::Edit*>(control) ||
           dynamic_cast<const ui::ComboBox*>(control) || dynamic_cast<const ui::RadioGroup*>(control) ||
           dynamic_cast<const ui::CheckBox*>(control);
}

// The edits a format takes: one per "%" followed by a type letter.
size_t CountEditSpecifiers(const std::string& format) {
    size_t count = 0;
    for (size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (std::string("shiufn").find(format[i + 1]) != std::string::npos) ++count;
        ++i;
    }
    return count;
}

// The text of a list-view cell between the first "[" and the first "]" (the hex of a port-list cell).
std::string BracketedText(const std::string& cell) {
    const size_t open = cell.find('[');
    const size_t from = open == std::string::npos ? 0 : open + 1;
    const size_t close = cell.find(']');
    if (close == std::string::npos || close < from) return cell.substr(from);
    return cell.substr(from, close - from);
}

}  // namespace

NxSNMPRequest2Edits::NxSNMPRequest2Edits(ui::Form* owner)
    : NxSNMPRequest2Controls(owner), EditConstraint(std::make_unique<NxEditConstraint>(owner, true)) {}

NxSNMPRequest2Edits::~NxSNMPRequest2Edits() {
    // From the last: a check-box list bound twice gets its own handler back with its first binding.
    while (!Bindings.empty()) {
        Release(*Bindings.back());
        Bindings.pop_back();
    }
    EditConstraint.reset();  // gives the edits their own handlers back
    ReleaseListView();
    Destroying = 1;
}

// ------------------------------------------------------------------------------------------------ bindings

void NxSNMPRequest2Edits::CheckVariable(int n) const {
    if (n < 0 || n >= Request.Vars.GetCount())
        throw Exception("List index out of bounds (" + std::to_string(n) + ")", 0);
}

void NxSNMPRequest2Edits::Hook(NxControlBinding& binding, ui::Control* control) {
    ui::NotifyEvent* event = HookedEvent(control);
    binding.Controls.push_back(control);
    binding.ControlLives.push_back(control->LifeToken());
    binding.SavedEvents.push_back(event ? *event : ui::NotifyEvent());
    if (event) *event = NxBindingHook{this};
}

// Gives every control of a binding that still exists its own handler back (unless another replaced ours).
void NxSNMPRequest2Edits::Release(NxControlBinding& binding) {
    ReleaseBoxList(binding);
    for (size_t k = 0; k < binding.Controls.size(); ++k) {
        if (binding.ControlLives[k].expired()) continue;
        ui::Control* control = binding.Controls[k];
        if (auto* edit = dynamic_cast<ui::Edit*>(control); edit && EditConstraint) EditConstraint->Remove(edit);
        ui::NotifyEvent* event = HookedEvent(control);
        if (event && IsOurHook(*event, this)) *event = binding.SavedEvents[k];
    }
}

NxControlBinding& NxSNMPRequest2Edits::AddBinding(int n, int32_t offset, int32_t syntax, NxOptionList* options,
                                                  ui::Control* control) {
    CheckVariable(n);
    if (!control || !CanShowValue(control)) RaiseNxSNMPError(NxErrBadControlType);
    const NxSNMPVarItem& variable = *Request.Vars.GetVar(n);
    NxOptionList* list = options;
    if (!list && offset == 0 && syntax == variable.Syntax) list = variable.Options;
    if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
        if (!list) RaiseNxSNMPError(NxErrNoOptionList);
        FillComboBox(*list, *combo);
        // A prefix list would need a second control for the rest of the text; no binding call supplies one.
        if (list->Kind() == NxOptionList::KindPrefix) RaiseNxSNMPError(NxErrTooFewControls);
    } else if (auto* radio = dynamic_cast<ui::RadioGroup*>(control)) {
        if (!list) RaiseNxSNMPError(NxErrNoOptionList);
        FillRadioGroup(*list, *radio);
    }
    auto binding = std::make_unique<NxControlBinding>();
    binding->VarIndex = n;
    binding->Offset = offset;
    binding->Syntax = syntax;
    binding->Options = options;
    binding->Count = 1;
    Hook(*binding, control);
    TakeStarting(*binding);
    TakeShown(*binding);
    binding->SetUpSteps = ui::CurrentSteps();
    Bindings.push_back(std::move(binding));
    return *Bindings.back();
}

void NxSNMPRequest2Edits::BindControl(int n, ui::Control* control) {
    CheckVariable(n);
    AddBinding(n, 0, Request.Vars.GetVar(n)->Syntax, nullptr, control);
}

void NxSNMPRequest2Edits::BindStaticText(int n, ui::StaticText* staticText) { BindControl(n, staticText); }

void NxSNMPRequest2Edits::BindComboBox(int n, ui::ComboBox* comboBox) {
    if (comboBox) comboBox->SetStyle(ui::csDropDownList);
    BindControl(n, comboBox);
}

void NxSNMPRequest2Edits::BindRadioGroup(int n, ui::RadioGroup* radioGroup, int) { BindControl(n, radioGroup); }

void NxSNMPRequest2Edits::BindPartControl(int n, int32_t offset, int32_t partSyntax, NxOptionList* options,
                                          ui::ComboBox* comboBox) {
    if (comboBox) comboBox->SetStyle(ui::csDropDownList);
    AddBinding(n, offset, partSyntax, options, comboBox);
}

void NxSNMPRequest2Edits::BindEdit(int n, const std::string& format, ui::Edit* edit, NxTextChecker checker) {
    BindEdit(n, format, std::vector<ui::Edit*>{edit}, checker);
}

void NxSNMPRequest2Edits::BindEdit(int n, const std::string& format, const std::vector<ui::Edit*>& edits,
                                   NxTextChecker checker) {
    CheckVariable(n);
    AddEditBinding(n, 0, Request.Vars.GetVar(n)->Syntax, nullptr, format, edits, checker);
}

void NxSNMPRequest2Edits::BindPartEdit(int n, int32_t offset, int32_t partSyntax, NxOptionList* options,
                                       const std::string& format, ui::Edit* edit, NxTextChecker checker) {
    BindPartEdit(n, offset, partSyntax, options, format, std::vector<ui::Edit*>{edit}, checker);
}

void NxSNMPRequest2Edits::BindPartEdit(int n, int32_t offset, int32_t partSyntax, NxOptionList* options,
                                       const std::string& format, const std::vector<ui::Edit*>& edits,
                                       NxTextChecker checker) {
    AddEditBinding(n, offset, partSyntax, options, format, edits, checker);
}

// One record over the edits the format takes. A format that asks for more edits than were given raises -522.
void NxSNMPRequest2Edits::AddEditBinding(int n, int32_t offset, int32_t syntax, NxOptionList* options,
                                         const std::string& format, const std::vector<ui::Edit*>& edits,
                                         NxTextChecker checker) {
    CheckVariable(n);
    const size_t wanted = CountEditSpecifiers(format);
    if (wanted > edits.size()) RaiseNxSNMPError(NxErrTooFewControls);
    const std::vector<ui::Edit*> taken(edits.begin(), edits.begin() + static_cast<std::ptrdiff_t>(wanted));
    for (ui::Edit* edit : taken)
        if (!edit) RaiseNxSNMPError(NxErrTooFewControls);
    EditConstraint->AddFormat(format, taken, checker);
    if (taken.empty()) return;
    auto binding = std::make_unique<NxControlBinding>();
    binding->VarIndex = n;
    binding->Offset = offset;
    binding->Syntax = syntax;
    binding->Options = options;
    binding->Count = static_cast<int32_t>(taken.size());
    for (ui::Edit* edit : taken) Hook(*binding, edit);
    TakeStarting(*binding);
    TakeShown(*binding);
    binding->SetUpSteps = ui::CurrentSteps();
    Bindings.push_back(std::move(binding));
}

void NxSNMPRequest2Edits::BindCheckBoxes(int n, const std::string& bitNumbers,
                                         const std::vector<ui::CheckBox*>& checkBoxes) {
    AddBitBinding(n, bitNumbers, checkBoxes, 8);
}

void NxSNMPRequest2Edits::BindCheckBoxList(int n, const std::string& bitNumbers,
                                           const std::vector<ui::CheckBox*>& checkBoxes) {
    AddBitBinding(n, bitNumbers, checkBoxes, checkBoxes.size());
}

namespace {
std::vector<int32_t> BitNumbersOf(const std::string& bitNumbers) {
    NxNumList bits;
    bits.Delimiter = ',';
    bits.Parse(bitNumbers);
    return bits.Items();
}
}  // namespace

std::unique_ptr<NxControlBinding> NxSNMPRequest2Edits::NewBitBinding(int n, std::vector<int32_t> bits) const {
    auto binding = std::make_unique<NxControlBinding>();
    binding->VarIndex = n;
    binding->Syntax = Request.Vars.GetVar(n)->Syntax;
    binding->Count = static_cast<int32_t>(bits.size());
    binding->Bits = std::move(bits);
    return binding;
}

// Check box i shows bit number i of the list; a list longer than the boxes given (or than maxBits) raises -522.
void NxSNMPRequest2Edits::AddBitBinding(int n, const std::string& bitNumbers,
                                        const std::vector<ui::CheckBox*>& checkBoxes, size_t maxBits) {
    CheckVariable(n);
    std::vector<int32_t> bits = BitNumbersOf(bitNumbers);
    const size_t count = bits.size();
    if (count > maxBits || count > checkBoxes.size()) RaiseNxSNMPError(NxErrTooFewControls);
    for (size_t i = 0; i < count; ++i)
        if (!checkBoxes[i]) RaiseNxSNMPError(NxErrTooFewControls);
    if (count == 0) return;
    auto binding = NewBitBinding(n, std::move(bits));
    for (size_t i = 0; i < count; ++i) Hook(*binding, checkBoxes[i]);
    Bindings.push_back(std::move(binding));
}

// The list's OnClick is hooked once, by its first binding.
void NxSNMPRequest2Edits::BindCheckBoxList(int n, const std::string& bitNumbers, NxCheckBoxList& checkBoxes) {
    CheckVariable(n);
    std::vector<int32_t> bits = BitNumbersOf(bitNumbers);
    const size_t count = bits.size();
    if (count > checkBoxes.Count()) RaiseNxSNMPError(NxErrTooFewControls);
    if (count == 0) return;
    auto binding = NewBitBinding(n, std::move(bits));
    binding->BoxList = &checkBoxes;
    binding->BoxListLife = checkBoxes.Life();
    if (!FirstBindingOf(&checkBoxes)) {
        binding->SavedListClick = checkBoxes.OnClick;
        checkBoxes.OnClick = NxBoxListHook{this, &checkBoxes};
    }
    Bindings.push_back(std::move(binding));
}

// The list's hook stays while another binding of the list is left, which takes over the list's own handler.
void NxSNMPRequest2Edits::ReleaseBoxList(NxControlBinding& binding) {
    if (!binding.BoxList || binding.BoxListLife.expired() || FirstBindingOf(binding.BoxList) != &binding) return;
    for (const auto& other : Bindings)
        if (other.get() != &binding && other->BoxList == binding.BoxList) {
            other->SavedListClick = binding.SavedListClick;
            return;
        }
    if (IsOurListHook(binding.BoxList->OnClick, this)) binding.BoxList->OnClick = binding.SavedListClick;
}

NxControlBinding* NxSNMPRequest2Edits::FirstBindingOf(const NxCheckBoxList* list) const {
    for (const auto& binding : Bindings)
        if (binding->BoxList == list) return binding.get();
    return nullptr;
}

void NxControlBinding::MarkBox(size_t box, bool byUser) {
    if (UserChanged.size() <= box) UserChanged.resize(box + 1, false);
    UserChanged[box] = byUser;
}

void NxSNMPRequest2Edits::ControlChanged(ui::Component* sender) {
    // The handlers are collected first: one of them may rebind.
    std::vector<ui::NotifyEvent> handlers;
    for (const auto& binding : Bindings)
        for (size_t k = 0; k < binding->Controls.size(); ++k) {
            if (binding->Controls[k] != sender) continue;
            if (const auto* box = dynamic_cast<ui::CheckBox*>(sender); box && !showingValues_)
                binding->MarkBox(k, box->ChangedByUser());
            if (binding->SavedEvents[k]) handlers.push_back(binding->SavedEvents[k]);
        }
    if (handlers.empty()) return;
    Modified = 1;
    for (const ui::NotifyEvent& handler : handlers) handler(sender);
}

void NxSNMPRequest2Edits::BoxListChanged(NxCheckBoxList* list, size_t box) {
    if (!showingValues_)
        for (const auto& binding : Bindings)
            if (binding->BoxList == list && box < static_cast<size_t>(binding->Count))
                binding->MarkBox(box, list->ChangedByUser(box));
    const NxControlBinding* first = FirstBindingOf(list);
    if (!first || !first->SavedListClick) return;
    const std::function<void(size_t)> handler = first->SavedListClick;  // a copy: the handler may rebind
    Modified = 1;
    handler(box);
}

void NxSNMPRequest2Edits::Unbind(int n) {
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        if ((*it)->VarIndex != n) {
            ++it;
            continue;
        }
        Release(**it);
        it = Bindings.erase(it);
    }
}

void NxSNMPRequest2Edits::SetConstraintOwner(ui::Form* owner) { EditConstraint->SetOwner(owner); }

void NxSNMPRequest2Edits::SetControlsEnabled(bool enabled) {
    for (const auto& binding : Bindings) {
        if (binding->BoxList) {
            if (binding->BoxListLife.expired()) continue;
            for (size_t i = 0; i < static_cast<size_t>(binding->Count); ++i) binding->BoxList->SetEnabled(i, enabled);
            continue;
        }
        for (size_t k = 0; k < binding->Controls.size(); ++k)
            if (!binding->ControlLives[k].expired()) binding->Controls[k]->SetEnabled(enabled);
    }
}

// ------------------------------------------------------------------------------------------------ list view

void NxSNMPRequest2Edits::BindListView(ui::ListView* listView, bool editsFollowSelection) {
    ReleaseListView();
    ListView = listView;
    EditsFollowSelection = editsFollowSelection ? 1 : 0;
    if (!listView) return;
    listView->SetReadOnly(true);
    listView->SetRowSelect(true);
    listView->SetHideSelection(false);
    listView->SetGridLines(true);
    SavedSelectItem = listView->OnSelectItem;
    listView->OnSelectItem = NxSelectHook{this};
    BuildColumns();
}

void NxSNMPRequest2Edits::ReleaseListView() {
    if (!ListView) return;
    const NxSelectHook* hook = ListView->OnSelectItem.target<NxSelectHook>();
    if (hook && hook->Owner == this) ListView->OnSelectItem = SavedSelectItem;
    SavedSelectItem = nullptr;
    ListView = nullptr;
}

namespace {

// The variables in list-view column order: the hidden ones, then the visible ones.
std::vector<int> ColumnVariables(const NxSNMPVarList& vars) {
    std::vector<int> order;
    for (int i = 0; i < vars.GetCount(); ++i)
        if (vars.IsHiddenColumn(i)) order.push_back(i);
    for (int i = 0; i < vars.GetCount(); ++i)
        if (vars.IsVisibleColumn(i)) order.push_back(i);
    return order;
}

}  // namespace

void NxSNMPRequest2Edits::BuildColumns() {
    if (!ListView) return;
    const NxSNMPVarList& vars = Request.Vars;
    ui::ListColumns& columns = ListView->Columns();
    if (columns.Count() >= vars.GetHiddenCount() + vars.GetVisibleCount()) {
        if (columnOrder_.empty()) columnOrder_ = ColumnVariables(vars);
        return;
    }
    columns.Clear();
    columnOrder_ = ColumnVariables(vars);
    // Added at once: the view lays itself out for every column added.
    columns.Add(static_cast<int>(columnOrder_.size()));
    for (size_t k = 0; k < columnOrder_.size(); ++k) {
        const int i = columnOrder_[k];
        ui::ListColumn* column = columns[static_cast<int>(k)];
        column->SetCaption(vars.GetVar(i)->Caption);
        column->SetAutoSize(false);
        column->SetWidth(vars.IsHiddenColumn(i) ? 0 : -2);
    }
}

// The order the columns were built in: a column marked invalid for one SET keeps its place in the rows.
const std::vector<int>& NxSNMPRequest2Edits::ColumnOrder() {
    if (columnOrder_.empty()) columnOrder_ = ColumnVariables(Request.Vars);
    return columnOrder_;
}

namespace {

void RestorePlace(NxSNMPVarList& vars, PackedTextsView place) {
    vars.IndexRest = place[0];
    vars.ReadInstance = place[1];
    vars.ReadKeys.clear();
    for (size_t k = 2; k < place.Count(); ++k) vars.ReadKeys.emplace_back(place[k]);
}

}  // namespace

// A port list read in one of the last rows (a table's rows often share their lists) is not turned into text again.
// A cell the agent did not answer shows its marker.
void NxSNMPRequest2Edits::RowScratch::AppendPortList(const std::string& hex) {
    if (hex == NotDoneText) {
        portLists += hex;
        return;
    }
    const auto known = recentPortLists.begin() + static_cast<std::ptrdiff_t>(recentCount);
    const auto recent = std::find_if(recentPortLists.begin(), known, [&](const auto& r) { return r.hex == hex; });
    if (recent != known) {
        portLists += recent->text;
        return;
    }
    const size_t from = portLists.size();
    AppendPortListText(portLists, hex, true);
    RecentPortList& slot = recentPortLists[nextRecent];
    slot.hex = hex;
    slot.text.assign(portLists, from);
    nextRecent = (nextRecent + 1) % recentPortLists.size();
    recentCount = std::max(recentCount, nextRecent == 0 ? recentPortLists.size() : nextRecent);
}

// The row's texts and where it was read go into one block each; the scratch lists keep their room from row to row.
void NxSNMPRequest2Edits::AddListItem() {
    if (!ListView) return;
    const std::vector<int>& order = ColumnOrder();
    ui::ListItem* item = ListView->Items().Add();
    const auto row = static_cast<size_t>(item->Index());
    if (rowPlaces_.size() <= row) rowPlaces_.resize(row + 1);
    const NxSNMPVarList& vars = Request.Vars;
    std::vector<std::string_view>& texts = rowScratch_.texts;
    texts.assign({vars.IndexRest, vars.ReadInstance});
    texts.insert(texts.end(), vars.ReadKeys.begin(), vars.ReadKeys.end());
    rowPlaces_[row] = rowPlaceStore_.Add(texts);
    // The cells point into the values read, in one pass; a port list's text is written to portLists, which may move
    // as it grows: its cell is pointed at it once the row's lists are all written.
    std::string& portLists = rowScratch_.portLists;
    auto& portListCells = rowScratch_.portListCells;
    portLists.clear();
    portListCells.clear();
    texts.clear();
    for (const int i : order) {
        const NxSNMPVarItem& variable = *vars.GetVar(i);
        if (variable.Syntax == sxBitList) {
            rowScratch_.AppendPortList(variable.Value);
            portListCells.push_back({texts.size(), portLists.size()});
            texts.emplace_back();
        } else {
            texts.push_back(variable.Value);
        }
    }
    for (size_t from = 0; const auto& [cell, end] : portListCells) {
        texts[cell] = std::string_view(portLists).substr(from, end - from);
        from = end;
    }
    const std::span<const std::string_view> cells(texts);
    if (cells.empty()) return item->SetTexts({}, cells);
    item->SetTexts(std::string(cells.front()), cells.subspan(1));
}

void NxSNMPRequest2Edits::ListItemToData() {
    if (!ListView) return;
    const ui::ListItem* item = ListView->Selected();
    const auto row = item ? static_cast<size_t>(item->Index()) : rowPlaces_.size();
    RestorePlace(Request.Vars, row < rowPlaces_.size() ? rowPlaces_[row] : PackedTextsView());
    if (!item) return;
    const std::vector<int>& order = ColumnOrder();
    for (size_t k = 0; k < order.size(); ++k) {
        NxSNMPVarItem& variable = *Request.Vars.GetVar(order[k]);
        const std::string cell = item->ColumnText(static_cast<int>(k));
        variable.Value = variable.Syntax == sxBitList ? BracketedText(cell) : cell;
    }
}

void NxSNMPRequest2Edits::ListViewSelectItem(ui::Component* sender, ui::ListItem* item, bool selected) {
    if (SavedSelectItem && !Destroying) SavedSelectItem(sender, item, selected);
    if (!selected) return;
    if (EditsFollowSelection) SetControlsEnabled(true);
    if (ListView) ListItemToData();
    DataToControls(-1);
    Modified = 0;
}

// ------------------------------------------------------------------------------------------------ steps

void NxSNMPRequest2Edits::BeforeGet() {
    // What the form set its controls to before its first read is their starting state.
    for (const auto& binding : Bindings)
        if (!binding->StartingSettled) {
            TakeStarting(*binding);
            binding->StartingSettled = true;
        }
    if (ListView) {
        BuildColumns();
        ListView->Items().Clear();
        rowPlaces_.clear();
        rowPlaceStore_.Clear();
    }
    if (OnBeforeGet) OnBeforeGet();
}

namespace {

constexpr int RowsPerEventLoop = 16;
constexpr qint64 EventLoopIntervalMs = 50;  // as often as a list view hands rows over

}  // namespace

void NxSNMPRequest2Edits::LetTheWindowLive(int rowsBefore) {
    static QElapsedTimer sinceLastRun;
    if (rowsBefore % RowsPerEventLoop != 0 &&
        (pacing::Counted() || (sinceLastRun.isValid() && !sinceLastRun.hasExpired(EventLoopIntervalMs))))
        return;
    QCoreApplication::processEvents();
    sinceLastRun.start();
}

void NxSNMPRequest2Edits::RowReceived() {
    if (!ListView) {
        DataToControls(-1);
        return;
    }
    AddListItem();
    // An asynchronous walk returns to the event loop after each answer anyway.
    if (Mode == ModeSync) LetTheWindowLive(RowCount);
}

void NxSNMPRequest2Edits::ControlsToRequest() {
    // Without a list view the values last read are what part and bit controls are laid over.
    lastRead_.clear();
    for (int i = 0; i < Request.Vars.GetCount(); ++i) {
        if (!ListView) lastRead_.push_back(Request.Vars.GetVar(i)->Value);
        Request.Vars.GetVar(i)->Value.clear();
    }
    if (ListView) ListItemToData();
    try {
        ControlsToData(-1);
    } catch (...) {
        lastRead_.clear();
        throw;
    }
    lastRead_.clear();
}

void NxSNMPRequest2Edits::AfterGet() {
    Modified = 0;
    // The walk is over: its last rows show now, not with the list's next batch.
    if (ListView) ListView->FlushRows();
    if (ListView && EditsFollowSelection && Request.Vars.Kind == MVT_FMV) SetControlsEnabled(false);
    if (OnAfterGet) OnAfterGet();
}

void NxSNMPRequest2Edits::BeforeSet() {
    if (OnBeforeSet) OnBeforeSet();
}

void NxSNMPRequest2Edits::AfterSet() {
    if (OnAfterSet) OnAfterSet();
}

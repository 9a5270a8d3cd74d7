/*
 * Lists and edits the two rate columns of each row of a table keyed by port and class ID, where a
 * rate of 0 is shown as "No Limit". RowReceived turns a received 0 into that text before the row
 * is listed. While a selected row is copied into the request, NoLimitAsZero turns it back to "0",
 * so the list and the request each see their own form. Edit puts the typed rate into the hidden
 * caption bound to the chosen column. WriteRates then sends the row once in sync mode and reads
 * the table again.
 */
#include "Cosbrandctrltable.h"

#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "EditorItems.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "LabelledControl.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <limits>

TCoSBrandwidthctrlForm* CoSBrandwidthctrlForm = nullptr;

namespace {

const CatalogTable& RateTable = Oid_switch::E_11_70_7_2_6_7_1;

// PortColumn is the list item's caption and the others are its sub-items, so a column's sub-item
// index is column - 1.
enum Column { PortColumn, ClassId, MinRate, MaxRate };

constexpr const char* NoLimitText = "No Limit";
constexpr long long LowestRate = 64;
constexpr long long HighestRate = 1024000;

// While it lives, the "No Limit" rates of item read "0", as the binding copies the row into the variables.
class NoLimitAsZero {
public:
    explicit NoLimitAsZero(ui::ListItem* item) : item_(item) {
        if (!item_) return;
        for (int i = 0; i < item_->SubItems().Count(); ++i) saved_.push_back(item_->SubItems()[i]);
        std::vector<std::string> numbers = saved_;
        for (int column : {MinRate, MaxRate}) {
            // MinRate (2) maps to sub-item 1 and MaxRate (3) to sub-item 2; a row with fewer
            // sub-items keeps its texts.
            const auto subItem = static_cast<size_t>(column - 1);
            if (subItem < numbers.size() && numbers[subItem] == NoLimitText) numbers[subItem] = "0";
        }
        // The caption (the port) is kept; only the sub-item texts change.
        item_->SetTexts(item_->Caption(), std::move(numbers));
    }
    ~NoLimitAsZero() {
        // The saved texts go back, so the list shows "No Limit" again once the base call has
        // returned.
        if (item_) item_->SetTexts(item_->Caption(), std::move(saved_));
    }
    NoLimitAsZero(const NoLimitAsZero&) = delete;
    NoLimitAsZero& operator=(const NoLimitAsZero&) = delete;

private:
    ui::ListItem* item_;
    std::vector<std::string> saved_;
};

}  // namespace

void CoSBrandWidthNewRequest2Edits::ListViewSelectItem(ui::Component* sender, ui::ListItem* item, bool selected) {
    // A deselection passes null, and the item keeps its texts.
    NoLimitAsZero numbers(selected ? item : nullptr);
    DialogRequest::ListViewSelectItem(sender, item, selected);
}

void CoSBrandWidthNewRequest2Edits::ControlsToRequest() {
    NoLimitAsZero numbers(ListView ? ListView->Selected() : nullptr);
    DialogRequest::ControlsToRequest();
}

void CoSBrandWidthNewRequest2Edits::RowReceived() {
    if (!ListView) return;
    for (int column : {MinRate, MaxRate}) {
        // The received variables change before AddListItem, so the new list row shows "No Limit"
        // where the device sent 0.
        std::string& value = Request.Vars.GetVar(column)->Value;
        if (value == "0") value = NoLimitText;
    }
    AddListItem();
}

TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(ui::Component* owner)
    : TDedicatedForm(owner, 640, 420), Rates(AddTable()) {
    SetName("CoSBrandwidthctrlForm");
    SetCaption("CoS Brandwidth Control");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    EditButton = NewRoleButton(ButtonRole::Set, "EditButton", "Edit", [this] { EditButtonClick(); });
    StopButton = NewRoleButton(ButtonRole::Stop, "StopButton");
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    BuildTableArea("ListView1", 200, false, EditorGrid::RowHeight * 3 + 16);
    ListView1 = TableList;

    EditorGrid grid(this, EditorPanel, 220, 80);
    PortText = grid.Text(0, 0, "PortText", "Port Number", 80);
    ClassIDText = grid.Text(1, 0, "ClassIDText", "Class ID", 80);
    Typecbx = grid.Combo(0, 1, "Typecbx", "Type", 100);
    Typecbx->Items().Add("Min Rate");
    Typecbx->Items().Add("Max Rate");
    rateEdit = grid.Edit(1, 1, "rateEdit", "Rate", 80);
    auto* unit = new ui::Label(this);
    unit->SetParent(EditorPanel);
    unit->SetCaption("Kbit/sec");
    unit->SetBounds(rateEdit->Left() + rateEdit->Width() + 4, rateEdit->Top() + 4, 60, 15);
    NOLIMITRBT = grid.ApplyBox(0, 2, "NOLIMITRBT", "No Limit");
    NOLIMITRBT->OnClick = [this](ui::Component*) { CheckBox1Click(); };
    // RXText and TXText are never shown. They share one cell only to carry the MinRate and MaxRate
    // values bound to the request, and EditButtonClick writes a rate by setting one of their
    // captions.
    RXText = grid.Text(1, 2, "RXText", "", 60);
    TXText = grid.Text(1, 2, "TXText", "", 60);
    RXText->Hide();
    TXText->Hide();
}

void TCoSBrandwidthctrlForm::FormCreate(ui::Component*) {
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    options.StopSetsFlag = true;
    options.RefreshRefusedText = "Get data not complete!";
    // This request type is the one whose overrides swap "No Limit" and 0 around reading and
    // listing rows.
    options.MakeRequest = RequestOf<CoSBrandWidthNewRequest2Edits>();
    // KeyCount 2: a row is found by its port and class ID.
    OpenRowTable(Rates, {.Table = &RateTable,
                         .KeyCount = 2,
                         .Bind =
                             [this](DialogRequest& request) {
                                 request.BindStaticText(PortColumn, PortText);
                                 request.BindStaticText(ClassId, ClassIDText);
                                 request.BindStaticText(MinRate, RXText);
                                 request.BindStaticText(MaxRate, TXText);
                             },
                         .Options = options});
    if (ui::Label* label = LabelOf(PortText)) label->SetEnabled(false);
    ShowRowCount();
}

void TCoSBrandwidthctrlForm::CheckBox1Click() {
    const bool noLimit = NOLIMITRBT->Checked();
    // With No Limit ticked, the rate edit is locked and holds "0", which passes the empty and
    // integer checks of EditButtonClick; unticking empties it for a new number.
    rateEdit->SetEnabled(!noLimit);
    rateEdit->SetColor(noLimit ? ui::clBtnFace : ui::clWindow);
    rateEdit->SetText(noLimit ? "0" : "");
}

void TCoSBrandwidthctrlForm::GetButtonClick() {
    // A refused refresh returns before any read is stopped or the port is cleared.
    if (!Rates.PassRefreshGuard()) return;
    Rates.Stop();
    PortText->SetCaption(" ");
    Rates.Reread();
    ResetRowButtons();
    ShowRowCount();
}

void TCoSBrandwidthctrlForm::EditButtonClick() {
    if (!ListView1->Selected()) return;
    if (ui::Label* label = LabelOf(PortText)) label->SetEnabled(false);
    if (!Rates.PassGuard()) return;
    if (rateEdit->Text().empty()) return ShowMessage(this, "Please input a rate number!");
    // Any whole number goes on to the range check ("-5" among them); only a text that is none is a conversion error.
    constexpr long long NoNumber = std::numeric_limits<long long>::min();
    const long long rate = TextToIntDef(rateEdit->Text(), NoNumber);
    if (rate == NoNumber) return Rates.ShowError("'" + rateEdit->Text() + "' is not a valid integer value");
    // The range applies only without No Limit: "50" is refused, while "64" and "1024000" pass.
    // With No Limit ticked the range is skipped and 0 is written.
    if (!NOLIMITRBT->Checked() && (rate < LowestRate || rate > HighestRate))
        return ShowMessage(this, "Please input a number between 64 and 1024000!");
    // With no type chosen, neither caption changes before the write.
    const std::string type = Typecbx->ItemIndex() >= 0 ? Typecbx->Items()[Typecbx->ItemIndex()] : std::string();
    const std::string rateText = std::to_string(NOLIMITRBT->Checked() ? 0 : rate);
    if (type == "Min Rate") RXText->SetCaption(rateText);
    if (type == "Max Rate") TXText->SetCaption(rateText);
    WriteRates();
}

// One synchronous SET of both rates of the selected row, then the table read again.
void TCoSBrandwidthctrlForm::WriteRates() {
    DialogRequest& request = *Rates.Request();
    const bool sent = Rates.WriteOnly([&] {
        request.Mode = NxSNMPRequest2Controls::ModeSync;
        // Only this one SET runs in sync mode: the destructor of asyncAgain puts the request back
        // to async whether Send returns or throws.
        struct AsyncAgain {
            DialogRequest& request;
            ~AsyncAgain() { request.Mode = NxSNMPRequest2Controls::ModeAsync; }
        } asyncAgain{request};
        Rates.Send();
    });
    // The table is read again only when WriteOnly reports the SET as sent.
    if (sent) Rates.Reread();
}

/*
 * Drives an authentication method-list table through one synchronous row request. It binds the
 * list name, four pairs of method-type and server-group columns (method m at columns 2m+1 and
 * 2m+2) and a Row Status at column 9. Each write first works out which columns to leave out:
 * MethodSlot turns a type combo into a position, MethodChainIsValid and UserChangesChain check for
 * methods after a chain-ending one, and MethodColumnsLeftOut builds the list Send omits. Selection
 * changes and reads keep "destroy" and the Delete button away from the list "default". AfterWrite
 * resets buttons and editors after each read or write.
 */
#include "MethodListForm.h"

#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"

#include "Application.h"
#include "Dialogs.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <algorithm>

namespace {

enum Column { ListName, RowStatus = 9 };

// Method 0 uses columns 1 and 2, method 3 columns 7 and 8, just below RowStatus at 9.
int TypeColumn(int method) { return 1 + 2 * method; }
int GroupColumn(int method) { return 2 + 2 * method; }

// Positions in the method type list.
constexpr int ServerGroupSlot = 4;
constexpr int LocalSlot = 5;
constexpr int NoneSlot = 6;

// Slots 5 and 6 end the chain; any other typed slot, server-group included, lets it go on.
bool EndsChain(int slot) { return slot == LocalSlot || slot == NoneSlot; }

// The list "default" is never destroyed, through Delete or through Edit.
bool IsDefaultList(const ui::ListItem* row) { return row && row->Caption() == "default"; }

// "destroy" and its position in the Row Status list.
constexpr const char* DestroyText = "destroy";
constexpr int DestroySlot = 5;

constexpr const char* ChainQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";

}  // namespace

TMethodListForm::TMethodListForm(ui::Component* owner, MethodListLayout layout)
    : TDedicatedForm(owner, 780, 430), Lists(AddTable()), layout_(std::move(layout)) {
    SetName(layout_.FormName);
    SetCaption(layout_.Caption);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    EditButton = NewRoleButton(ButtonRole::Set, "EditButton", "Edit", [this] { EditButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, layout_.CloseButtonName);
    BuildEditors();
}

void TMethodListForm::BuildEditors() {
    BuildTableArea("ListView1", 180, false);
    ListView1 = TableList;
    EditorGrid grid(this, EditorPanel, 330, 150);
    ListNameEdit = grid.Edit(0, 0, layout_.NameEditName, layout_.NameLabel, 120);
    RowComboBox = grid.Combo(1, 0, "RowComboBox", "Row Status", 120);
    for (int method = 0; method < Methods; ++method) {
        const std::string number = std::to_string(method + 1);
        TypeCombos[method] = grid.Combo(0, method + 1, layout_.TypeComboNames[method], "Method" + number + " Type");
        ServerEdits[method] =
            grid.Edit(1, method + 1, layout_.ServerEditNames[method], "Method" + number + " Server Group");
        // The method index is captured by value so each combo's handler applies the rule to its
        // own server-group edit, and as a user choice, so that edit is also emptied.
        TypeCombos[method]->OnChange = [this, method](ui::Component*) { ApplyTypeRule(method, true); };
    }
}

void TMethodListForm::FormCreate(ui::Component*) {
    OpenRowTable(Lists, {.Table = layout_.Table,
                         .Bind =
                             [this](DialogRequest& request) {
                                 request.BindEdit(ListName, "%s{l15}", ListNameEdit);
                                 for (int method = 0; method < Methods; ++method) {
                                     request.BindComboBox(TypeColumn(method), TypeCombos[method]);
                                     request.BindEdit(GroupColumn(method), "%s{l15}", ServerEdits[method]);
                                 }
                             },
                         .Options = SynchronousTableOptions(),
                         .RowStatusColumn = RowStatus,
                         .RowStatusCombo = RowComboBox,
                         .KeepsRowStatus = true,
                         .KeyEdits = {ListNameEdit},
                         .ClearedEdits = {ServerEdits.begin(), ServerEdits.end()}});
    Lists.OnWalkEnded = [this] { FollowSelectedRow(); };
    // The name edit is emptied here besides what ClearEditors does, since it is a key edit and not
    // among the ClearedEdits given above.
    ClearListEditors();
    Lists.SelectRowStatus(RowStatusValue::CreateAndGo);
    Lists.Reread();
    ShowRowCount();
    // Runs after the read so each server-group edit starts enabled or disabled from its type combo
    // as it stands, without being emptied.
    ApplyTypeRules();
}

// ------------------------------------------------------------------------------------------------ editors

void TMethodListForm::ApplyTypeRule(int method, bool userChoice) {
    const bool serverGroup = TypeCombos[method]->ItemIndex() == ServerGroupSlot;
    SetEditorEnabled(ServerEdits[method], serverGroup);
    if (userChoice) ServerEdits[method]->SetText("");
}

void TMethodListForm::ApplyTypeRules() {
    for (int method = 0; method < Methods; ++method) ApplyTypeRule(method, false);
}

void TMethodListForm::ClearListEditors() {
    ClearEditors();
    ListNameEdit->SetText("");
    ShowRowCount();
}

void TMethodListForm::RowSelectionChanged(bool selected) {
    const ui::ListItem* row = ListView1->Selected();
    const bool defaultList = selected && IsDefaultList(row);
    // Delete needs a selected row that is not "default"; with no selection OfferDestroy still gets
    // true, so "destroy" stays in the list.
    DeleteButton->SetEnabled(selected && row && !defaultList);
    OfferDestroy(!defaultList);
    ApplyTypeRules();
}

// After a read the Row Status list follows the row selected then (none, as a rule), as it does on a selection change.
void TMethodListForm::FollowSelectedRow() { OfferDestroy(!IsDefaultList(ListView1->Selected())); }

// The Row Status list offers "destroy" only where Edit may destroy the list.
void TMethodListForm::OfferDestroy(bool offered) {
    ui::Strings& states = RowComboBox->Items();
    const int shown = states.IndexOf(DestroyText);
    if (!offered && shown >= 0) states.Delete(shown);
    // Reinserts at slot 5, or at the end when fewer items remain; checking IndexOf first keeps a
    // repeated call from adding or removing "destroy" twice.
    if (offered && shown < 0) states.Insert(std::min(DestroySlot, states.Count()), DestroyText);
}

// ------------------------------------------------------------------------------------------------ the chain

int TMethodListForm::MethodSlot(int method) const {
    const std::string type = TypeCombos[method]->Text();
    // "other" and an unset combo count as no method: -1 neither ends the chain nor breaks it.
    if (type.empty() || type == "other") return -1;
    return TypeCombos[method]->ItemIndex();
}

bool TMethodListForm::MethodChainIsValid() const {
    bool ended = false;
    for (int method = 0; method < Methods; ++method) {
        const int slot = MethodSlot(method);
        // Example: local first and then any typed method: slot 5 sets ended and the next slot of 0
        // or more makes the chain invalid; local followed only by empty or "other" types stays
        // valid.
        if (ended && slot >= 0) return false;
        if (EndsChain(slot)) ended = true;
    }
    return true;
}

bool TMethodListForm::UserChangesChain() {
    if (MethodChainIsValid()) return false;
    const ui::Application* app = ui::Application::InstanceOrNull();
    // The box's title is the application's title, or empty when no application instance exists;
    // only Yes counts as wanting to change.
    return ui::MessageBox(this, ChainQuestion, app ? app->Title() : std::string(), ui::mbYesNo, ui::mtConfirmation) ==
           ui::mrYes;
}

std::vector<int> TMethodListForm::MethodColumnsLeftOut(bool dropIneffective) const {
    std::vector<int> out;
    bool ended = false;
    for (int method = 0; method < Methods; ++method) {
        // Once the chain has ended and dropIneffective is set, later methods count as slot -1 so
        // both their columns are left out. Example, local then a server-group method: method 0
        // sends only its type (column 2 out), methods 1 to 3 leave out columns 3 to 8, giving
        // {2,3,4,5,6,7,8}.
        const int slot = ended && dropIneffective ? -1 : MethodSlot(method);
        if (slot < 0) out.push_back(TypeColumn(method));
        // The group column goes only with a server-group type, so another type never sends a
        // leftover group name.
        if (slot != ServerGroupSlot) out.push_back(GroupColumn(method));
        if (EndsChain(slot)) ended = true;
    }
    return out;
}

// ------------------------------------------------------------------------------------------------ writes

void TMethodListForm::AfterWrite() {
    ResetRowButtons();
    ClearListEditors();
    ApplyTypeRules();
}

void TMethodListForm::GetButtonClick() {
    Lists.Reread();
    AfterWrite();
}

void TMethodListForm::AddButtonClick() {
    const std::string name = ListNameEdit->Text();
    if (name.empty()) return RefuseInput(this, layout_.EmptyNameMessage, ListNameEdit);
    if (ListHasKey(*ListView1, name)) return RefuseInput(this, layout_.DuplicateNameMessage, ListNameEdit);
    // Row Status is sent with the Add, so it must be createAndGo; ItemIndex below 0 also refuses
    // text that matches without a chosen item.
    if (RowComboBox->ItemIndex() < 0 || RowComboBox->Text() != "createAndGo")
        return RefuseInput(this, "Row State must be createAndGo.", RowComboBox);
    // Validity is taken before the question: when the chain is broken and the user answers No, the
    // methods after the chain's end are dropped; a valid chain asks nothing and drops nothing.
    const bool chainValid = MethodChainIsValid();
    if (UserChangesChain()) return;
    const std::vector<int> leftOut = MethodColumnsLeftOut(!chainValid);
    Lists.Write([&] { Lists.Send(leftOut); });
    AfterWrite();
}

void TMethodListForm::EditButtonClick() {
    if (!ListView1->Selected()) return;
    if (ListNameEdit->Text().empty()) return ShowMessage(this, layout_.EmptyNameMessage);
    if (RowComboBox->Text() == DestroyText) {
        if (IsDefaultList(ListView1->Selected())) return;  // as Delete: that list stays
        return DestroySelected();
    }
    const bool chainValid = MethodChainIsValid();
    if (UserChangesChain()) return;
    std::vector<int> leftOut = MethodColumnsLeftOut(!chainValid);
    // Row Status is left out of an Edit, so a plain Edit sends only the name and the method
    // columns.
    leftOut.push_back(RowStatus);
    Lists.Write([&] { Lists.Send(leftOut); });
    AfterWrite();
}

void TMethodListForm::DeleteButtonClick() {
    const ui::ListItem* row = ListView1->Selected();
    if (!row || IsDefaultList(row)) return;
    // Delete sets the Row Status to destroy itself; the destroy path in EditButtonClick relies on
    // the combo already showing it.
    Lists.SelectRowStatus(RowStatusValue::Destroy);
    DestroySelected();
}

// Method1 Type goes with the destroy, as the switch expects it.
void TMethodListForm::DestroySelected() {
    std::vector<int> leftOut;
    for (int method = 0; method < Methods; ++method) {
        // Only the name key, Method1 Type (column 1) and Row Status go out; columns 2 to 8 are
        // left out.
        if (method > 0) leftOut.push_back(TypeColumn(method));
        leftOut.push_back(GroupColumn(method));
    }
    Lists.Write([&] { Lists.Send(leftOut); });
    AfterWrite();
}

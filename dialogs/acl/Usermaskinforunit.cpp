/*
 * Edits payload masks through Oid_outside::PayloadMasks: each mask has an entry ID as its key, a
 * port list and five filtered-port windows. There are no apply boxes, so a write leaves out only
 * the empty windows and, on Add, an unticked port list. FormCreate adds the port page before
 * opening the table, because the bindings read Ports, and then reads the rows. Every write,
 * refresh and delete ends in AfterWrite, which resets the buttons and editors.
 */
#include "Usermaskinforunit.h"

#include "AclKeyRanges.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "OutsideTables.h"
#include "PayloadWindows.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <algorithm>

TUserMaskInfoForm* UserMaskInfoForm = nullptr;

namespace {

// Column indexes: the entry ID, the port list, the windows from FirstWindow onward, and the row
// status after the last window.
enum Field { EntryId, PortList, FirstWindow, RowStatus = FirstWindow + PayloadWindowCount };

}  // namespace

TUserMaskInfoForm::TUserMaskInfoForm(ui::Component* owner) : TDedicatedForm(owner, 760, 640), Masks(AddTable()) {
    SetName("UserMaskInfoForm");
    SetCaption("User Defined Mask Information");
    BuildButtonPanel("");
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    OperButton = NewRoleButton(ButtonRole::Set, "OperButton", "Edit", [this] { OperButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    constexpr int Rows = 7;
    BuildTableArea("ListView1", 160, true, EditorGrid::RowHeight * Rows + 16);
    ListView1 = TableList;

    EditorGrid grid(this, EditorPanel, 560, 180);
    Edit1 = grid.Edit(0, 0, "Edit1", "Mask Entry ID", 60);
    // The window order is Edit5, Edit3, Edit4, Edit6, Edit7, so Edit5 is the first window, and the
    // window refusals focus it.
    const char* names[] = {"Edit5", "Edit3", "Edit4", "Edit6", "Edit7"};
    ui::Edit** edits[] = {&Edit5, &Edit3, &Edit4, &Edit6, &Edit7};
    for (int w = 0; w < PayloadWindowCount; ++w) {
        *edits[w] = grid.Edit(0, 1 + w, names[w], "Filtered Port(s) [" + WindowRange(w) + "]", 260);
        windows_[w] = *edits[w];
    }
    // The row status sits in row 6, below the windows, with no apply box; no write here puts it in
    // a left-out list.
    ComboBox1 = grid.Combo(0, 6, "ComboBox1", "Mask Row Status");
}

void TUserMaskInfoForm::FormCreate(ui::Component*) {
    // Sets Ports before the table whose Bind passes it to BindPorts is opened.
    Ports = AddPortPage("Ports");
    OpenRowTable(Masks, {.Outside = &Oid_outside::PayloadMasks,
                         .Bind =
                             [this](DialogRequest& request) {
                                 request.BindEdit(EntryId, "%i{n1x255l3}", Edit1);
                                 BindPorts(request, PortList, Ports);
                                 for (int w = 0; w < PayloadWindowCount; ++w)
                                     request.BindEdit(FirstWindow + w, "%s{l32}", windows_[w]);
                             },
                         .Options = SynchronousTableOptions(PayloadMaskRows),
                         .RowStatusColumn = RowStatus,
                         .RowStatusCombo = ComboBox1,
                         .KeepsRowStatus = true,
                         .KeyEdits = {Edit1},
                         .ClearedEdits = {Edit1, Edit5, Edit3, Edit4, Edit6, Edit7},
                         .KeepsEditorsWithoutRow = true});
    // Clears the editors and selects createAndGo so that a first Add passes its row status test.
    ClearEditors();
    Masks.SelectRowStatus(RowStatusValue::CreateAndGo);
    ResetRowButtons();
    Masks.Reread();
}

// Edit and Delete disabled, the entry ID and Add open, the edits and port boxes cleared.
void TUserMaskInfoForm::AfterWrite() {
    ResetRowButtons();
    SetEditorEnabled(Edit1, true);
    ClearEditors();
}

void TUserMaskInfoForm::GetButtonClick() {
    Masks.Reread();
    AfterWrite();
}

// ------------------------------------------------------------------------------------------------ checks

bool TUserMaskInfoForm::TwoWindowsAtMost() {
    std::vector<std::string> texts;
    // Every window's text counts, filled or empty; no apply boxes narrow the set.
    for (const ui::Edit* window : windows_) texts.push_back(window->Text());
    if (!TooManyWindowsInUse(texts)) return true;
    RefuseInput(this, "Filtered Ports can not over two groups.", Edit5);
    return false;
}

// The first window that is not hex is named; the focus goes to the first window whichever failed.
bool TUserMaskInfoForm::WindowsValid() {
    for (int w = 0; w < PayloadWindowCount; ++w) {
        if (WindowTextValid(windows_[w]->Text())) continue;
        RefuseInput(this, "Filtered Port(s) [" + WindowRange(w) + "] can not contain invalid character(s).", Edit5);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------------------------ writes

std::vector<int> TUserMaskInfoForm::EmptyWindows() const {
    // For example, with only Edit5 and Edit3 filled, columns FirstWindow + 2 through FirstWindow +
    // 4 are left out.
    std::vector<int> out;
    for (int w = 0; w < PayloadWindowCount; ++w)
        if (windows_[w]->Text().empty()) out.push_back(FirstWindow + w);
    return out;
}

void TUserMaskInfoForm::Write(const std::vector<int>& leftOut) {
    // Sends every column not in leftOut, then resets the form.
    Masks.Write([&] { Masks.Send(leftOut); });
    AfterWrite();
}

void TUserMaskInfoForm::AddButtonClick() {
    if (Edit1->Text().empty()) return RefuseInput(this, "Payload Entry ID must be set.", Edit1);
    if (ListHasKey(*ListView1, Edit1->Text())) return RefuseInput(this, "Payload Entry ID must be different.", Edit1);
    // The combo must show exactly createAndGo. Because of the check order, an empty or duplicate
    // ID is reported before this.
    if (ComboBox1->Text() != "createAndGo") return RefuseInput(this, "Row State must be createAndGo.", ComboBox1);
    if (!TwoWindowsAtMost() || !WindowsValid()) return;
    std::vector<int> leftOut = EmptyWindows();
    // With no port ticked, the port list column is left out, so Add sends no empty list.
    if (!Ports->PortCheckBoxes.AnyTicked()) leftOut.push_back(PortList);
    Write(leftOut);
}

void TUserMaskInfoForm::OperButtonClick() {
    // Edit uses ShowMessage, so unlike Add it does not focus the entry ID edit. Edit checks
    // neither for duplicate IDs nor for ports, and it sends the port list even when no port is
    // ticked.
    if (Edit1->Text().empty()) return ShowMessage(this, "Payload Entry ID must be set.");
    // A "destroy" skips the two-window rule, but the window text must still be valid.
    if (ComboBox1->Text() != "destroy" && !TwoWindowsAtMost()) return;
    if (!WindowsValid()) return;
    Write(EmptyWindows());
}

void TUserMaskInfoForm::DeleteButtonClick() {
    // Checks neither the entry ID nor the selection here; DeleteRow decides which row goes.
    Masks.DeleteRow();
    AfterWrite();
}

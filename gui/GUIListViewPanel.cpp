/*
 * Implements the list-view panel for an SNMP table and the modal row dialogs it opens.
 * TListViewPanel wraps a ListView bound to the request and lays out the button bar.
 * TSNMPListViewPanel, an editor panel, puts that list in its client area and wires the list and
 * button events to its handlers. Add and Edit move the shared EditsPanel onto a temporary form and
 * back; Delete writes the selected row's keys plus the status column. Each of them ends in
 * ReadAfterWrite, which re-reads the table. All of them share the request's Active flag, Busy
 * state and Mode, and a row dialog waits for an async walk to end before it writes.
 */
#include "GUIListViewPanel.h"

#include "Application.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Exception.h"
#include "ListView.h"
#include "NxSNMPRequest2Edits.h"
#include "ScrollBox.h"
#include "StdCtrls.h"

#include <algorithm>
#include <set>

namespace {

// The title falls back to empty when there is no application. When answer is given, it receives
// the pressed button's result, which DeleteClick compares with mrOk.
void ShowMessage(ui::Control* owner, const std::string& text, ui::MsgButtons buttons = ui::mbOK,
                 ui::MsgDlgType type = ui::mtCustom, int* answer = nullptr) {
    const ui::Application* app = ui::Application::InstanceOrNull();
    const int result = ui::MessageBox(owner, text, app ? app->Title() : std::string(), buttons, type);
    if (answer) *answer = result;
}

// Returns null for a column outside the rows, including -1, or when that row's editor is not a
// combo box. Callers therefore treat null as "no such column".
ui::ComboBox* ComboOf(TEditsPanel& rows, int column) {
    if (column < 0 || column >= rows.RowCount()) return nullptr;
    return dynamic_cast<ui::ComboBox*>(rows.Rows[static_cast<size_t>(column)].Editor);
}

// A copy of the items, which EditClick puts back after it has removed some.
std::vector<std::string> ItemsOf(const ui::ComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.Items().Count(); ++i) items.push_back(combo.Items()[i]);
    return items;
}

}  // namespace

// ---- TListViewPanel ---------------------------------------------------------------------------------------

TListViewPanel::TListViewPanel(ui::Component* owner, NxSNMPRequest2Edits* request) : ui::Panel(owner) {
    SetBevelOuter(ui::bvNone);
    // The panel only gets a parent when the owner is a control.
    if (auto* parent = dynamic_cast<ui::Control*>(owner)) SetParent(parent);
    ListView = new ui::ListView(this);
    ListView->SetParent(this);
    // The editor rows keep their state across reads: a read must not disable the fields the Add dialog needs.
    request->BindListView(ListView, false);
    // The width follows the total caption length: 25 caption characters at N pixels each give 25N,
    // limited to MaxWidth.
    size_t captionChars = 0;
    for (int i = 0; i < ListView->Columns().Count(); ++i) captionChars += ListView->Columns()[i]->Caption().size();
    SetWidth(std::min<int>(static_cast<int>(captionChars) * PixelsPerCaptionChar, MaxWidth));
    SetHeight(DesignHeight);
    ListView->SetAlign(ui::alClient);
}

// Edit and Delete start disabled until a row is selected. Add and Delete are visible only when
// their status column is not -1. The checked-set buttons and Stop are hidden here.
void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{buttons->SamplesLabel, buttons->RowCounter,
                                                             buttons->RefreshButton, buttons->EditButton,
                                                             buttons->CloseButton})
        c->Show();
    buttons->EditButton->SetEnabled(false);
    buttons->AddButton->SetVisible(AddStatusColumn != -1);
    buttons->DeleteButton->SetVisible(DeleteStatusColumn != -1);
    buttons->DeleteButton->SetEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{buttons->SetCheckedButton, buttons->CheckAllButton,
                                                             buttons->ClearChecksButton, buttons->StopButton})
        c->Hide();
    buttons->ArrangeButtons();
}

// ---- TSNMPListViewPanel -----------------------------------------------------------------------------------

TSNMPListViewPanel::TSNMPListViewPanel(ui::Component* owner, NxSNMPRequest2Edits* request)
    : TSNMPEditorPanel(owner, request) {
    // The list panel is built inside ClientPanel before the handlers are wired, because every
    // handler reaches the list through ListViewPanel.
    ListViewPanel = new TListViewPanel(ClientPanel, request);
    ui::ListView* list = ListViewPanel->ListView;
    list->OnClick = [this](ui::Component* sender) { ListViewClick(sender); };
    list->OnDblClick = [this](ui::Component* sender) { ListViewDblClick(sender); };
    list->OnChange = [this](ui::Component* sender, ui::ListItem* item, ui::ItemChange change) {
        ListViewChange(sender, item, change);
    };
    list->OnMouseMove = [this](ui::Component* sender, int x, int y) { ListViewMouseMove(sender, x, y); };
    list->OnRowsShown = [this](ui::Component*) { UpdateRowCounter(); };
    ButtonPanel->RefreshButton->OnClick = [this](ui::Component* sender) { RefreshClick(sender); };
    ButtonPanel->EditButton->OnClick = [this](ui::Component* sender) { EditButtonClick(sender); };
    ButtonPanel->AddButton->OnClick = [this](ui::Component* sender) { AddButtonClick(sender); };
    ButtonPanel->StopButton->OnClick = [this](ui::Component* sender) { StopClick(sender); };
    ButtonPanel->DeleteButton->OnClick = [this](ui::Component* sender) { DeleteClick(sender); };
    ListViewPanel->ArrangeCtrlBtn(ButtonPanel);
    // Edit stays visible only if at least one non-key row is settable. A table made only of keys
    // and read-only columns leaves nothing to edit.
    bool editable = false;
    for (int i = 0; i < EditsPanel->RowCount(); ++i)
        editable = editable || (EditsPanel->IsRowSettable(i) && !EditsPanel->IsKeyRow(i));
    if (!editable) {
        ButtonPanel->EditButton->Hide();
        ButtonPanel->ArrangeButtons();
    }
    SetClientControl(ListViewPanel);
    // Add always starts from empty rows, not from the last selected row's values.
    OnBeforeAdd = [this](ui::Component*) { EditsPanel->ClearRows(); };
}

// Throws when the column has no combo or the combo lacks the value. A bad status column or value
// therefore fails as soon as this is called, not when Add is pressed.
void TSNMPListViewPanel::SetAddStatus(int column, const std::string& value) {
    ui::ComboBox* combo = ComboOf(*EditsPanel, column);
    if (!combo || combo->Items().IndexOf(value) < 0)
        throw Exception("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" + value);
    ListViewPanel->AddStatusColumn = column;
    ListViewPanel->AddStatusValue = value;
    ButtonPanel->AddButton->Show();
    ButtonPanel->ArrangeButtons();
}

void TSNMPListViewPanel::SetDeleteStatus(int column, const std::string& value) {
    ui::ComboBox* combo = ComboOf(*EditsPanel, column);
    if (!combo || combo->Items().IndexOf(value) < 0)
        throw Exception("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:" + value);
    ListViewPanel->DeleteStatusColumn = column;
    ListViewPanel->DeleteStatusValue = value;
    ButtonPanel->DeleteButton->Show();
    ButtonPanel->ArrangeButtons();
}

void TSNMPListViewPanel::SetVarFormat(int index, const std::string& format, NxTextChecker checker) {
    EditsPanel->SetVarFormat(index, format, checker);
}

// The rows the list shows: a walk's rows count as the list hands them over in batches, not one caption per row.
void TSNMPListViewPanel::UpdateRowCounter() {
    ButtonPanel->RowCounter->SetCaption(std::to_string(ListViewPanel->ListView->ShownRowCount()));
}

void TSNMPListViewPanel::SetRowButtonsEnabled(bool enabled) {
    ButtonPanel->EditButton->SetEnabled(enabled);
    ButtonPanel->DeleteButton->SetEnabled(enabled);
}

// In async mode, a click during a running read is ignored instead of starting a second read. The
// row buttons stay disabled until a row is clicked again.
void TSNMPListViewPanel::RefreshClick(ui::Component* sender) {
    if (Request->Mode == NxSNMPRequest2Controls::ModeAsync && Request->Busy) return;
    SetRowButtonsEnabled(false);
    TSNMPPanel::RefreshClick(sender);
    UpdateRowCounter();
}

void TSNMPListViewPanel::ListViewClick(ui::Component*) {
    try {
        // A click deactivates the request. WaitForReadEnd and ReadAfterWrite set Active back to 1
        // before they write or read.
        Request->Request.Active = 0;
        if (ListViewPanel->ListView->Selected()) {
            SetRowButtonsEnabled(true);
        } else {
            SetRowButtonsEnabled(false);
            // A click on empty space also clears the edit rows, so Add or Edit cannot carry values
            // from a row that is no longer selected.
            EditsPanel->ClearRows();
        }
    } catch (const std::exception&) {
        ShowMessage(this, "Please select a entry ");
    }
}

void TSNMPListViewPanel::ListViewDblClick(ui::Component*) {
    try {
        // Acts like pressing Edit, but only while a row is selected and Edit still has a handler.
        // Errors are swallowed so a double click never raises.
        if (ListViewPanel->ListView->Selected() && ButtonPanel->EditButton->OnClick)
            ButtonPanel->EditButton->OnClick(ButtonPanel->EditButton);
    } catch (const std::exception&) {
    }
}

// A read's rows count as the list hands them over (OnRowsShown), once per batch and not once per row; a row added
// or deleted outside a read is handed over and counted at once.
void TSNMPListViewPanel::ListViewChange(ui::Component*, ui::ListItem*, ui::ItemChange) {
    // Changes during a read are left to OnRowsShown; only changes made outside a read are flushed
    // and counted here.
    if (Request->Busy) return;
    try {
        ListViewPanel->ListView->FlushRows();
        UpdateRowCounter();
    } catch (const std::exception&) {
    }
}

// One line per column: the caption, then one tab for each character it is shorter than the longest
// caption, then two spaces, then the item's text in that column.
std::string TSNMPListViewPanel::RowHint(const ui::ListItem& item) const {
    const ui::ListColumns& columns = ListViewPanel->ListView->Columns();
    size_t longest = 0;
    for (int c = 0; c < columns.Count(); ++c) longest = std::max(longest, columns[c]->Caption().size());
    std::string hint;
    for (int c = 0; c < columns.Count(); ++c) {
        const std::string& caption = columns[c]->Caption();
        hint += caption + std::string(longest - caption.size(), '\t') + "  " + item.ColumnText(c) + "\n";
    }
    return hint;
}

void TSNMPListViewPanel::ListViewMouseMove(ui::Component*, int x, int y) {
    ui::ListView* list = ListViewPanel->ListView;
    ui::ListItem* item = list->GetItemAt(x, y);
    // Over empty space the hint is switched off, so a previous row's hint does not linger.
    if (!item) {
        list->SetShowHint(false);
        return;
    }
    list->SetHint(RowHint(*item));
    list->SetShowHint(true);
}

// Waits first so an Add never overlaps a walk. OnBeforeAdd, set in the constructor, empties the
// rows before AddClick builds its dialog.
void TSNMPListViewPanel::AddButtonClick(ui::Component* sender) {
    WaitForReadEnd();
    if (OnBeforeAdd) OnBeforeAdd(sender);
    AddClick(sender);
    if (OnAfterAdd) OnAfterAdd(sender);
}

// Does not wait here because EditClick calls WaitForReadEnd itself.
void TSNMPListViewPanel::EditButtonClick(ui::Component* sender) {
    if (OnBeforeEdit) OnBeforeEdit(sender);
    EditClick(sender);
    if (OnAfterEdit) OnAfterEdit(sender);
}

// On a form the result is the form's caption plus the suffix. On a tab sheet it is the sheet's
// caption, ": ", the device address and the suffix. Otherwise it is HostForm, or the form found
// from this panel, followed by the suffix; without either form only the suffix remains.
std::string TSNMPListViewPanel::RowDialogCaption(const std::string& suffix) const {
    ui::Control* parent = Parent();
    if (auto* form = dynamic_cast<ui::Form*>(parent)) return form->Caption() + suffix;
    if (auto* sheet = dynamic_cast<ui::TabSheet*>(parent))
        return sheet->Caption() + ": " + Request->Request.Device.Address + suffix;
    ui::Form* host = HostForm ? HostForm : HostFormOf(const_cast<TSNMPListViewPanel*>(this));
    return (host ? host->Caption() : std::string()) + suffix;
}

// The new form is deleted in EndRowDialog. The request's constraint owner moves to this form for
// the dialog's run and goes back to the host form afterwards. The dialog panel shares this panel's
// MessagePanel and Request, and its checked-set, check-all and clear buttons call this panel's
// handlers.
ui::Form* TSNMPListViewPanel::NewRowDialog(const std::string& suffix, TSNMPPanel*& dialogPanel) {
    auto* dialog = new ui::Form(ui::Application::InstanceOrNull());
    dialog->SetPosition(ui::poOwnerFormCenter);
    dialog->SetCaption(RowDialogCaption(suffix));
    dialog->SetClientWidth(0);
    dialog->SetClientHeight(0);
    Request->SetConstraintOwner(dialog);
    dialogPanel = new TSNMPPanel(dialog, MessagePanel, Request);
    ui::BitBtn* set = dialogPanel->ButtonPanel->SetCheckedButton;
    set->OnClick = [this](ui::Component* sender) { SetCheckedClick(sender); };
    set->SetTag(1);
    dialogPanel->ButtonPanel->CheckAllButton->OnClick = [this](ui::Component* sender) { CheckAllClick(sender); };
    dialogPanel->ButtonPanel->ClearChecksButton->OnClick = [this](ui::Component* sender) { ClearChecksClick(sender); };
    return dialog;
}

// SetClientControl moves the shared EditsPanel into the dialog panel; EndRowDialog takes it back.
// Refresh is hidden on the row dialog.
void TSNMPListViewPanel::PlaceRowsOnDialog(ui::Form* dialog, TSNMPPanel* dialogPanel) {
    EditsPanel->ArrangeCtrlBtn(dialogPanel->ButtonPanel);
    dialogPanel->ButtonPanel->RefreshButton->Hide();
    dialogPanel->ButtonPanel->ArrangeButtons();
    EditsPanel->ArrangeEdits(2, true);
    dialogPanel->SetClientControl(EditsPanel);
    dialogPanel->PlaceOnForm(dialog);
}

// The EditsPanel is hidden, unaligned, put back into ClientPanel and scrolled to the top before
// the dialog is deleted, because the next row dialog reuses it. After that the table is re-read.
void TSNMPListViewPanel::EndRowDialog(ui::Form* dialog) {
    EditsPanel->Hide();
    EditsPanel->SetAlign(ui::alNone);
    EditsPanel->SetParent(ClientPanel);
    EditsPanel->ScrollBox->VertScrollBar().SetPosition(0);
    delete dialog;
    Request->SetConstraintOwner(HostFormOf(this));
    ReadAfterWrite();
}

void TSNMPListViewPanel::SelectComboItem(int column, const std::string& value) {
    // Does nothing when the column has no combo.
    if (ui::ComboBox* combo = ComboOf(*EditsPanel, column)) combo->SetItemIndex(combo->Items().IndexOf(value));
}

void TSNMPListViewPanel::AddClick(ui::Component*) {
    TSNMPPanel* dialogPanel = nullptr;
    ui::Form* dialog = NewRowDialog(" (Add)", dialogPanel);
    TEditsPanel& rows = *EditsPanel;
    const int keyCount = Request->Request.Vars.KeyCount;
    // The keys form the new row's instance: always written.
    for (int i = 0; i < std::min(keyCount, rows.RowCount()); ++i) {
        // The key rows are forced editable and checked, with their check boxes locked, so the user
        // cannot leave a key out of the write.
        rows.MakeRowEditable(i);
        UISnmpVar& row = rows.Rows[static_cast<size_t>(i)];
        row.CheckBox->SetChecked(true);
        row.CheckBox->Show();
        row.CheckBox->SetEnabled(false);
        row.Editor->SetEnabled(true);
    }
    const int status = ListViewPanel->AddStatusColumn;
    // The status row is fixed to the Add value, for example createAndGo, and is checked and locked
    // so that value is always written.
    if (status >= 0 && status < rows.RowCount()) {
        UISnmpVar& row = rows.Rows[static_cast<size_t>(status)];
        row.Editor->SetEnabled(false);
        row.CheckBox->SetEnabled(false);
        row.CheckBox->SetChecked(true);
        SelectComboItem(status, ListViewPanel->AddStatusValue);
    }
    PlaceRowsOnDialog(dialog, dialogPanel);
    ListViewPanel->ListView->ClearSelection();
    SetRowButtonsEnabled(false);
    // EndRowDialog runs whether ShowModal returns or throws, so the EditsPanel always comes back
    // and the table is re-read.
    try {
        dialog->ShowModal();
    } catch (...) {
        EndRowDialog(dialog);
        throw;
    }
    EndRowDialog(dialog);
}

// A row dialog's write must never overlap a walk: a walk still running, or stopped with its last answer to come,
// ends (that answer or its time-out) before the dialog opens; then the request is active for the write.
void TSNMPListViewPanel::WaitForReadEnd() {
    // Only an async request can still be running here. Setting Active to 0 stops the walk, and
    // ProcessMessages lets its last answer or time-out arrive and clear Busy.
    if (Request->Mode == NxSNMPRequest2Controls::ModeAsync) {
        Request->Request.Active = 0;
        while (Request->Busy) ui::Application::Instance().ProcessMessages();
    }
    Request->Request.Active = 1;
}

void TSNMPListViewPanel::EditClick(ui::Component*) {
    WaitForReadEnd();
    TSNMPPanel* dialogPanel = nullptr;
    ui::Form* dialog = NewRowDialog(" (Edit)", dialogPanel);
    dialogPanel->ButtonPanel->SetCheckedButton->SetEnabled(false);
    TEditsPanel& rows = *EditsPanel;
    rows.ResetRows(false);
    PlaceRowsOnDialog(dialog, dialogPanel);
    // Editing never sends createAndGo or destroy: those items leave the RowStatus combo for the dialog's run.
    struct SavedCombo {
        int Column;
        std::vector<std::string> Items;
        int ItemIndex;
        bool Hidden;
    };
    std::vector<SavedCombo> saved;
    const std::pair<int, std::string> removals[] = {
        {ListViewPanel->AddStatusColumn, ListViewPanel->AddStatusValue},
        {ListViewPanel->DeleteStatusColumn, ListViewPanel->DeleteStatusValue},
    };
    // The Add and Delete columns may be the same. find_if then reuses the first entry, so the
    // original items are saved once, before any removal. For example, items {active, createAndGo,
    // destroy} on one column lose both values and keep {active}, with the selection kept by its
    // text.
    for (const auto& [column, value] : removals) {
        ui::ComboBox* combo = ComboOf(rows, column);
        if (!combo) continue;
        auto it = std::find_if(saved.begin(), saved.end(), [&](const SavedCombo& s) { return s.Column == column; });
        if (it == saved.end()) it = saved.insert(saved.end(), {column, ItemsOf(*combo), combo->ItemIndex(), false});
        SavedCombo& entry = *it;
        const int index = combo->Items().IndexOf(value);
        if (index >= 0) {
            const std::string selected = combo->Text();
            combo->Items().Delete(index);
            combo->SetItemIndex(combo->Items().IndexOf(selected));
        }
        // A combo left with no items has its row hidden, and this is recorded once so the restore
        // shows it again.
        if (combo->Items().Count() == 0 && !entry.Hidden) {
            rows.HideVar(column);
            entry.Hidden = true;
        }
    }
    // The rows are laid out again only when at least one combo was touched.
    if (!saved.empty()) {
        rows.ArrangeEdits(2, true);
        dialogPanel->SetClientControl(EditsPanel);
    }
    // Puts back the original item lists and reselects by the text that was showing, not by the
    // saved ItemIndex, so the user's choice survives the restore.
    auto restore = [&] {
        for (const SavedCombo& entry : saved) {
            if (entry.Hidden) rows.ShowVar(entry.Column);
            ui::ComboBox* combo = ComboOf(rows, entry.Column);
            const std::string selected = combo->Text();
            combo->Items().Clear();
            for (const std::string& item : entry.Items) combo->Items().Add(item);
            combo->SetItemIndex(combo->Items().IndexOf(selected));
        }
        rows.ArrangeEdits(2, true);
    };
    try {
        dialog->ShowModal();
    } catch (...) {
        restore();
        EndRowDialog(dialog);
        throw;
    }
    restore();
    EndRowDialog(dialog);
}

// After confirmation, the request switches to sync mode so the write completes before the re-read.
// Every non-key column other than the status column is marked invalid, so only the keys and the
// status go out.
void TSNMPListViewPanel::DeleteClick(ui::Component*) {
    int answer = ui::mrCancel;
    ShowMessage(this, "Are you sure to delete it?", ui::mbOKCancel, ui::mtConfirmation, &answer);
    if (answer != ui::mrOk) return;
    NxSNMPRequest2Edits& request = *Request;
    NxSNMPVarList& vars = request.Request.Vars;
    const uint8_t savedMode = request.Mode;
    request.Mode = NxSNMPRequest2Controls::ModeSync;
    request.Request.Active = 1;
    const int statusColumn = ListViewPanel->DeleteStatusColumn;
    // Only the keys and the RowStatus column go out; the marks set here are the ones taken back.
    std::set<int> leftOut;
    try {
        CopySelectedRow(request);
        for (int i = vars.KeyCount; i < vars.GetCount(); ++i) {
            // Columns that were already invalid are not recorded, so the unmarking at the end
            // leaves them invalid.
            if (i == statusColumn || (vars.GetVar(i)->Access & invalid)) continue;
            vars.GetVar(i)->Access |= invalid;
            leftOut.insert(i);
        }
        // The controls are copied into the vars first, then the status value overrides what the
        // row showed; for example, active becomes destroy.
        request.ControlsToData(-1);
        if (statusColumn >= 0 && statusColumn < vars.GetCount())
            vars.GetVar(statusColumn)->Value = ListViewPanel->DeleteStatusValue;
        request.Set(false, false, "", nullptr);
    } catch (const std::exception& error) {
        // A failure is shown through the request. The marks, the mode and the re-read below still
        // run after it.
        request.ShowCaught(error.what());
    }
    for (int i : leftOut) vars.GetVar(i)->Access &= ~invalid;
    request.Mode = savedMode;
    ReadAfterWrite();
}

// Only the write is blocking: the table is read as Refresh reads it, so a long table holds no click. A stopped walk
// whose last answer is still to come is read anew after that answer instead of going on. A read that cannot start
// keeps its failure on the list's line.
void TSNMPListViewPanel::ReadAfterWrite() {
    SetRowButtonsEnabled(false);
    try {
        Request->Request.Active = 1;
        // Get runs when the request is idle, or when an async request is still reading. Any other
        // busy state starts nothing here.
        const bool restarts = Request->Mode == NxSNMPRequest2Controls::ModeAsync && Request->Reading();
        if (!Request->Busy || restarts) Request->Get();
    } catch (const std::exception& error) {
        Request->ShowCaught(error.what());
    }
    // The row counter is updated even when the read could not start.
    UpdateRowCounter();
}

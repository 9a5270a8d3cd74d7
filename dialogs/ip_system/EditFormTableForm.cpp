/*
 * Implements the shared row-table dialog. The constructor lays out the button panel and the list.
 * FormCreate asks the subclass for its edit form and opens EntryTable bound through that form's
 * editors. Refresh, Add and Delete each pass a table guard first; Delete also asks the subclass
 * through DeletionAllowed. Edit, also reached by a double click, hands the selected list item to
 * EditSelectedRow.
 */
#include "EditFormTableForm.h"

#include "DialogEditForm.h"
#include "ListView.h"
#include "StdCtrls.h"

TEditFormTableForm::TEditFormTableForm(ui::Component* owner, EditFormTableLayout layout)
    : TDedicatedForm(owner, 700, 400), EntryTable(AddTable()), layout_(std::move(layout)) {
    SetName(layout_.FormName);
    SetCaption(layout_.Caption);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    btnRefresh = NewRoleButton(ButtonRole::Refresh, "btnRefresh", [this] { btnRefreshClick(); });
    btnAdd = NewRoleButton(ButtonRole::Add, "btnAdd", [this] { btnAddClick(); });
    btnDel = NewRoleButton(ButtonRole::Delete, "btnDel", [this] { btnDelClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    btnStop = NewRoleButton(ButtonRole::Stop, "btnStop");
    btnEdit = NewRoleButton(ButtonRole::Set, "btnEdit", "Edit", [this] { btnEditClick(); });
    ListView1 = BuildListArea("ListView1");
    ListView1->OnDblClick = [this](ui::Component*) { btnEditClick(); };
}

void TEditFormTableForm::FormCreate(ui::Component*) {
    // MakeEditForm is called here and not in the constructor, because a virtual call made in a
    // base constructor does not reach the subclass override.
    const EditFormParts parts = MakeEditForm();
    editForm_ = parts.Form;
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    // A walk's end (read, stopped or failed) allows adding again.
    EntryTable.OnWalkEnded = [this] {
        btnAdd->SetEnabled(true);
        btnDel->SetEnabled(false);
    };
    // Requests bind through editForm_'s editors, so editForm_ must be set before the table opens.
    OpenRowTable(EntryTable, {.Table = layout_.Table,
                              .Bind = [this](DialogRequest& request) { editForm_->BindEditors(request); },
                              .Options = options,
                              .RowStatusColumn = parts.RowStatusColumn,
                              .RowStatusCombo = parts.RowStatusCombo,
                              .KeepsRowStatus = true,
                              .GuardsClose = true});
}

// This is the default title; the DHCP pool dialog overrides it to add the device address.
std::string TEditFormTableForm::EditTitle() const { return Caption(); }

void TEditFormTableForm::btnRefreshClick() {
    // A reread starts only when the refresh guard lets it through.
    if (EntryTable.PassRefreshGuard()) EntryTable.Reread();
}

void TEditFormTableForm::btnAddClick() {
    if (!EntryTable.PassGuard()) return;
    editForm_->ShowFor(TDialogEditForm::Mode::Add, EditTitle());
}

void TEditFormTableForm::btnEditClick() { EditSelectedRow(*editForm_, EntryTable, *ListView1, EditTitle()); }

void TEditFormTableForm::btnDelClick() {
    const ui::ListItem* row = ListView1->Selected();
    // A click with no selection only turns Delete off.
    if (!row) return btnDel->SetEnabled(false);
    // DeletionAllowed runs only after the guard passes, so a subclass's refusal message never
    // shows while a walk is running.
    if (!EntryTable.PassGuard() || !DeletionAllowed(*row)) return;
    // DeleteRow acts on the table's current row; the count is then redrawn and Delete turned off.
    EntryTable.DeleteRow();
    ShowRowCount();
    btnDel->SetEnabled(false);
}

/*
 * A dialog that lists up to four log host rows from one catalogue table, with Get, Edit, Add and
 * Delete buttons. Rows are edited in a separate TLogHostEditForm created in FormCreate. It
 * receives this form, the table and the list view, binds its own editors to the table's requests
 * and supplies the row status combo. Get rereads the table, Add and Edit open the edit form in the
 * matching mode, and Delete removes the selected row once the table's guard passes. Get, Add and
 * Delete each leave Edit and Delete disabled.
 */
#include "Systemloghostunit.h"

#include "CatalogTables.h"
#include "ListView.h"
#include "Loghosteditunit.h"
#include "StdCtrls.h"

TSystemLogHostForm* SystemLogHostForm = nullptr;

namespace {

const CatalogTable& ServerEntry = Oid_switch::E_12_12_2_1;
// Server indexes 1-4.
constexpr int ServerRows = 4;

}  // namespace

TSystemLogHostForm::TSystemLogHostForm(ui::Component* owner)
    : TDedicatedForm(owner, 650, 300), ServerTable(AddTable()) {
    SetName("SystemLogHostForm");
    SetCaption("System Log Host");
    SetPosition(ui::poScreenCenter);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    EditButton = NewRoleButton(ButtonRole::Set, "EditButton", "Edit", [this] { EditButtonClick(); });
    // Adding does not follow the row selection.
    AddButton = NewPanelButton("AddButton", "Add", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    ListView1 = BuildListArea("ListView1");
    ListView1->OnDblClick = [this](ui::Component*) { EditButtonClick(); };
}

void TSystemLogHostForm::FormCreate(ui::Component*) {
    // RowStatusCombo below reads EditForm->RowComboBox, so the edit form must be created before
    // OpenRowTable.
    EditForm = LogHostEditForm = new TLogHostEditForm(*this, ServerTable, *ListView1);
    DialogTable::Options options = NoFlagTableOptions();
    options.Errors = DialogTable::ErrorText::Bare;
    // MaxRows is ServerRows (4), matching server indexes 1 to 4.
    options.MaxRows = ServerRows;
    OpenRowTable(ServerTable, {.Table = &ServerEntry,
                               .Bind = [this](DialogRequest& request) { EditForm->BindEditors(request); },
                               .Options = options,
                               .RowStatusColumn = TLogHostEditForm::RowStatus,
                               .RowStatusCombo = EditForm->RowComboBox,
                               .KeepsRowStatus = true});
}

void TSystemLogHostForm::GetButtonClick() {
    ServerTable.Reread();
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::AddButtonClick() {
    EditForm->ShowFor(TDialogEditForm::Mode::Add);
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

void TSystemLogHostForm::EditButtonClick() {
    if (ListView1->Selected()) EditForm->ShowFor(TDialogEditForm::Mode::Edit);
}

void TSystemLogHostForm::DeleteButtonClick() {
    if (!ListView1->Selected()) {
        ShowWarning(this, "Choose the item first.");
    } else {
        // With no selection only the warning shows. A refused guard returns here, before the
        // buttons are disabled and the count is shown again.
        if (!ServerTable.PassGuard()) return;
        ServerTable.DeleteRow();
    }
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    ShowRowCount();
}

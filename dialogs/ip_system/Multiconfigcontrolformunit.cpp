/*
 * Builds the multiple-config control dialog, a list read from one control table with Edit, Get and
 * Close buttons. FormCreate makes the edit form and opens the table with a longer timeout, binding
 * editors through that form. Edit and a double-click on the list both open the edit form in Edit
 * mode, but only for a selected row. Get rereads the table and disables Edit.
 */
#include "Multiconfigcontrolformunit.h"

#include "CatalogTables.h"
#include "ListView.h"
#include "Multiconfigcontroleditformunit.h"
#include "StdCtrls.h"

TMultipleConfigControlForm* MultipleConfigControlForm = nullptr;

namespace {

const CatalogTable& ControlEntry = Oid_switch::E_12_1_2_8_4_1;
// 300 hundredths make a three-second timeout for this table's requests.
constexpr int ControlTimeout = 300;  // hundredths of a second

}  // namespace

TMultipleConfigControlForm::TMultipleConfigControlForm(ui::Component* owner)
    : TDedicatedForm(owner, 450, 260), ControlTable(AddTable()) {
    SetName("MultipleConfigControlForm");
    SetCaption("Multiple Config Control");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    btnEdit = NewRoleButton(ButtonRole::Set, "btnEdit", "Edit", [this] { btnEditClick(); });
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { btnGetClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    ListView1 = BuildListArea("ListView1");
    // A double-click takes the same path as the Edit button.
    ListView1->OnDblClick = [this](ui::Component*) { btnEditClick(); };
}

void TMultipleConfigControlForm::FormCreate(ui::Component*) {
    EditForm = MultiConfigControlEditForm = new TMultiConfigControlEditForm(*this, ControlTable);
    DialogTable::Options options = NoFlagTableOptions();
    options.Errors = DialogTable::ErrorText::Bare;
    options.Timeout = ControlTimeout;
    // No key count or row status column is given for this table.
    OpenRowTable(ControlTable, {.Table = &ControlEntry,
                                .Bind = [this](DialogRequest& request) { EditForm->BindEditors(request); },
                                .Options = options});
}

void TMultipleConfigControlForm::btnGetClick() {
    ControlTable.Reread();
    // Edit stays disabled after a reread until a row is chosen again.
    btnEdit->SetEnabled(false);
}

void TMultipleConfigControlForm::btnEditClick() {
    // With no selected row nothing happens and no warning is shown.
    if (!ListView1->Selected()) return;
    EditForm->ShowFor(TDialogEditForm::Mode::Edit, "Multiple Config Control Edit", "");
}

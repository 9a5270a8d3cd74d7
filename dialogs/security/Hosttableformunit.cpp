/*
 * Lists up to 30 trusted hosts from one row request and hands adds to a THostTableEditForm created
 * in FormCreate, which binds its editors to the same request. Add shows that form in Add mode.
 * Delete removes the selected row after the guard. Refresh rereads. After Add or Delete the
 * selection is cleared, the row buttons reset and the count redrawn.
 */
#include "Hosttableformunit.h"

#include "CatalogTables.h"
#include "Hosttableformeditunit.h"

#include "ListView.h"
#include "StdCtrls.h"

THostTableForm* HostTableForm = nullptr;

namespace {

// Trusted host indexes 1-30.
constexpr int TrustedHostRows = 30;

}  // namespace

// Layout only; the edit form and the request are set up in FormCreate.
THostTableForm::THostTableForm(ui::Component* owner) : TDedicatedForm(owner, 520, 360), Hosts(AddTable()) {
    SetName("HostTableForm");
    SetCaption("Host Table");
    SetPosition(ui::poScreenCenter);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    BuildTableArea("ListView1", 150, false);
    ListView1 = TableList;
}

void THostTableForm::FormCreate(ui::Component*) {
    // The edit form is created before OpenRowTable because the binding and the status combo both
    // come from it; its destructor clears the global again.
    EditForm = HostTableEditForm = new THostTableEditForm(*this, Hosts);
    DialogTable::Options options = NoFlagTableOptions();
    options.MaxRows = TrustedHostRows;
    OpenRowTable(Hosts, {.Table = &Oid_switch::E_12_1_2_10_1_1,
                         .Bind = [this](DialogRequest& request) { EditForm->BindEditors(request); },
                         .Options = options,
                         .RowStatusColumn = THostTableEditForm::RowStatus,
                         .RowStatusCombo = EditForm->StatusComboBox,
                         .KeepsRowStatus = true});
}

// Add stays open whatever is selected: an entry is changed by deleting it and adding it again.
void THostTableForm::RowSelectionChanged(bool) { AddButton->SetEnabled(true); }

void THostTableForm::AfterChange() {
    // Clearing the selection first makes the reset buttons and count match a list with nothing
    // selected.
    ListView1->ClearSelection();
    ResetRowButtons();
    ShowRowCount();
}

void THostTableForm::GetButtonClick() {
    // ResetRowButtons runs right after the reread is started.
    Hosts.Reread();
    ResetRowButtons();
}

void THostTableForm::AddButtonClick() {
    EditForm->ShowFor(TDialogEditForm::Mode::Add);
    // AfterChange runs once ShowFor returns.
    AfterChange();
}

void THostTableForm::DeleteButtonClick() {
    if (!ListView1->Selected()) {
        // AfterChange runs below whether or not a row was deleted.
        ShowMessage(this, "Choose the item first.");
    } else if (Hosts.PassGuard()) {
        Hosts.DeleteRow();
    }
    AfterChange();
}

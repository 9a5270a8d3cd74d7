/*
 * List dialog for relay control rows. Rows are not removed directly: Delete writes the Invalid
 * status value through the table. The row-status combo is a hidden combo on the button panel.
 * Refresh, Add and Delete each pass a guard first, and the table also guards closing.
 */
#include "Bootctrltableformunit.h"

#include "CatalogTables.h"
#include "DeviceWindow.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "Newbootpctrlformunit.h"
#include "StdCtrls.h"

TBOOTCtrlTableForm* BOOTCtrlTableForm = nullptr;

namespace {

const CatalogTable& RelayEntry = Oid_ip::E_11_70_7_3_3_1_4_1;

}  // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(ui::Component* owner) : TDedicatedForm(owner, 500, 350), RelayTable(AddTable()) {
    SetName("BOOTCtrlTableForm");
    SetCaption("BOOTCtrlTableForm");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    RefreshBtn = NewRoleButton(ButtonRole::Refresh, "RefreshBtn", [this] { RefreshBtnClick(); });
    DeleteBtn = NewRoleButton(ButtonRole::Delete, "DeleteBtn", [this] { DeleteBtnClick(); });
    AddBtn = NewPanelButton("AddBtn", "Add", [this] { AddBtnClick(); });
    CloseBtn = NewRoleButton(ButtonRole::Close, "CloseBtn");
    btnStop = NewRoleButton(ButtonRole::Stop, "btnStop");
    // The user never sees this combo; it only serves the table as the row-status combo set on
    // delete.
    ComboBox1 = new ui::ComboBox(this);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetParent(Panel1);
    ComboBox1->Hide();
    ListView1 = BuildListArea("ListView1");
}

void TBOOTCtrlTableForm::FormCreate(ui::Component*) {
    // The add form also gets the list view, unlike the table's other forms.
    AddForm = NewBootpCtrlForm = new TNewBootpCtrlForm(*this, RelayTable, *ListView1);
    DialogTable::Options options;
    // Starts from default options, with errors shown as bare text.
    options.Errors = DialogTable::ErrorText::Bare;
    OpenRowTable(RelayTable, {.Table = &RelayEntry,
                              .Kind = MVT_FMV,
                              .KeyCount = 2,
                              .Bind = [this](DialogRequest& request) { AddForm->BindEditors(request); },
                              .Options = options,
                              .RowStatusColumn = TNewBootpCtrlForm::State,
                              .RowStatusCombo = ComboBox1,
                              .KeepsRowStatus = true,
                              .GuardsClose = true});
}

void TBOOTCtrlTableForm::RefreshBtnClick() {
    // Refresh has its own guard; when it refuses, nothing is read.
    if (!RelayTable.PassRefreshGuard()) return;
    RelayTable.Reread();
    DeleteBtn->SetEnabled(false);
}

void TBOOTCtrlTableForm::AddBtnClick() {
    if (!RelayTable.PassGuard()) return;
    AddForm->ShowFor(TDialogEditForm::Mode::Add, "DHCP/BOOTP Relay Control: " + CurrentDeviceWindow().DeviceAddress());
}

void TBOOTCtrlTableForm::DeleteBtnClick() {
    // Without a selected row nothing happens, and no warning is shown.
    if (!ListView1->Selected()) return;
    if (!RelayTable.PassGuard()) return;
    // Deletes by selecting Invalid in the status combo and then writing; Send runs inside Write's
    // callback.
    RelayTable.SelectStatusValue(TNewBootpCtrlForm::Invalid);
    RelayTable.Write([this] { RelayTable.Send(); });
    ShowRowCount();
    DeleteBtn->SetEnabled(false);
}

/*
 * Builds the IPv4 static route dialog, a list read from a route table keyed by three columns, with
 * buttons to refresh it, open the add form for a plain or a default route, and delete the selected
 * row. FormCreate makes the edit form and opens the row table; the table binds its editors through
 * that form and ties the row status to the form's status combo. Add and Delete must first pass the
 * table's guard, and refresh must pass its refresh guard. Delete writes the status value Invalid
 * for the selected row.
 */
#include "Ipstaticrouteunit.h"

#include "CatalogTables.h"
#include "Ipstaticrouteeditunit.h"
#include "ListView.h"
#include "StdCtrls.h"

// Set to the edit form's owner dialog elsewhere; only read here through the header's declaration.
TIpStaticRouteForm* IpStaticRouteForm = nullptr;

namespace {

const CatalogTable& RouteEntry = Oid_ip::E_11_70_7_3_2_5_1;

}  // namespace

// RouteTable is a reference bound in the initializer list, so AddTable runs before the body builds
// any control.
TIpStaticRouteForm::TIpStaticRouteForm(ui::Component* owner) : TDedicatedForm(owner, 600, 350), RouteTable(AddTable()) {
    SetName("IpStaticRouteForm");
    SetCaption("IP Static Route");
    BuildButtonPanel("StaticText1");
    // The row count label made by BuildButtonPanel, kept under its form name.
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    // Adding does not follow the row selection.
    AddButton = NewPanelButton("AddButton", "Add", [this] { AddButtonClick(); });
    btnDefaultRoute = NewPanelButton("btnDefaultRoute", "Add Default Route", [this] { btnDefaultRouteClick(); });
    btnDefaultRoute->SetDefault(true);
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    CloseButton = NewRoleButton(ButtonRole::Close, "CloseButton");
    ListView1 = BuildListArea("ListView1");
}

void TIpStaticRouteForm::FormCreate(ui::Component*) {
    // EditForm and the global edit form pointer name the same object; the edit form gets this
    // dialog and RouteTable.
    EditForm = IpStaticRouteEditForm = new TIpStaticRouteEditForm(*this, RouteTable);
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    // Three key columns; a close is guarded, and a close during a read stops that read.
    OpenRowTable(RouteTable, {.Table = &RouteEntry,
                              .KeyCount = 3,
                              .Bind = [this](DialogRequest& request) { EditForm->BindEditors(request); },
                              .Options = options,
                              .RowStatusColumn = TIpStaticRouteEditForm::Status,
                              .RowStatusCombo = EditForm->cbxStatus,
                              .KeepsRowStatus = true,
                              .GuardsClose = true,
                              .CloseStopsRead = true});
}

void TIpStaticRouteForm::GetButtonClick() {
    // The list is reread only when the refresh guard lets it through, but Delete is disabled in
    // either case until a row is chosen again.
    if (RouteTable.PassRefreshGuard()) RouteTable.Reread();
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::ShowAddForm(bool defaultRoute) {
    if (!RouteTable.PassGuard()) return;
    EditForm->ShowForRoute(defaultRoute);
    // The selection is cleared and Delete disabled, so no row chosen before the add stays chosen
    // for a delete.
    ListView1->ClearSelection();
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::AddButtonClick() { ShowAddForm(false); }

void TIpStaticRouteForm::btnDefaultRouteClick() { ShowAddForm(true); }

void TIpStaticRouteForm::DeleteButtonClick() {
    // With no selected row nothing is written; the warning is the only effect.
    if (!ListView1->Selected()) return ShowWarning(this, "Choose the item first.");
    if (!RouteTable.PassGuard()) return;
    // The status value is chosen before Write, so the write carries Invalid for the selected row.
    RouteTable.SelectStatusValue(TIpStaticRouteEditForm::Invalid);
    RouteTable.Write([this] {
        RouteTable.Send({TIpStaticRouteEditForm::BackupState, TIpStaticRouteEditForm::Metric});
    });
    ListView1->ClearSelection();
    DeleteButton->SetEnabled(false);
    // The row count is shown again after the write.
    ShowRowCount();
}

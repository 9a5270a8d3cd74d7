/*
 * Builds the IPv6 static route dialog, a list read from a route table keyed by four columns, with
 * buttons to get, add a route, add a default route and delete. The edit form is created in
 * FormCreate and binds the table's editors; its RowStatus column and status combo carry the row
 * status. Get rereads with no guard, while add and delete must pass the table's guard. Delete
 * writes the Destroy row status for the selected row.
 */
#include "Ipv6staticrouteunit.h"

#include "CatalogTables.h"
#include "Ipv6staticrouteeditunit.h"
#include "ListView.h"
#include "StdCtrls.h"

TIpv6StaticRouteForm* Ipv6StaticRouteForm = nullptr;

namespace {

const CatalogTable& RouteEntry = Oid_ip::E_12_26_3_1_1;

}  // namespace

// RouteTable is bound in the initializer list, so the table exists before the body runs.
TIpv6StaticRouteForm::TIpv6StaticRouteForm(ui::Component* owner)
    : TDedicatedForm(owner, 700, 350), RouteTable(AddTable()) {
    SetName("Ipv6StaticRouteForm");
    SetCaption("IPV6 Static Route");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet", [this] { btnGetClick(); });
    // Adding does not follow the row selection.
    btnAdd = NewPanelButton("btnAdd", "Add", [this] { ShowAddForm(false); });
    btnAddDefault = NewPanelButton("btnAddDefault", "Add Default", [this] { ShowAddForm(true); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    ListView1 = BuildListArea("ListView1");
}

void TIpv6StaticRouteForm::FormCreate(ui::Component*) {
    EditForm = Ipv6StaticRouteEditForm = new TIpv6StaticRouteEditForm(*this, RouteTable);
    // Starts from the no-flag options and only changes how errors are shown.
    DialogTable::Options options = NoFlagTableOptions();
    options.Errors = DialogTable::ErrorText::Bare;
    // Four key columns; unlike the IPv4 dialog, no close guard or read stop is set.
    OpenRowTable(RouteTable, {.Table = &RouteEntry,
                              .KeyCount = 4,
                              .Bind = [this](DialogRequest& request) { EditForm->BindEditors(request); },
                              .Options = options,
                              .RowStatusColumn = TIpv6StaticRouteEditForm::RowStatus,
                              .RowStatusCombo = EditForm->cbxStatus,
                              .KeepsRowStatus = true});
}

void TIpv6StaticRouteForm::btnGetClick() {
    // Rereads with no guard, and disables Delete until a row is chosen again.
    RouteTable.Reread();
    btnDelete->SetEnabled(false);
}

void TIpv6StaticRouteForm::ShowAddForm(bool defaultRoute) {
    // A write during a read would leave the list without the new row, or with rows twice.
    if (!RouteTable.PassGuard()) return;
    EditForm->ShowForRoute(defaultRoute);
}

void TIpv6StaticRouteForm::btnDeleteClick() {
    if (!ListView1->Selected()) return ShowWarning(this, "Choose the item first.");
    if (!RouteTable.PassGuard()) return;
    // The Destroy status is selected before Write so the write carries it.
    RouteTable.SelectRowStatus(RowStatusValue::Destroy);
    // Metric is the column handed to Send.
    RouteTable.Write([this] { RouteTable.Send({TIpv6StaticRouteEditForm::Metric}); });
    btnDelete->SetEnabled(false);
    // The row count is refreshed after the write.
    ShowRowCount();
}

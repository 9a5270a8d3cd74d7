/*
 * Builds the modal form that edits one row of the MSTP port table for the port state dialog. The
 * constructor lays out fourteen editors in two columns of seven, places Set and Close under the
 * second column, and maps each editor to its table column through BindsColumns; the dialog binds
 * them to its request later, so they show the selected row. Set goes through SetThroughTable, and
 * destroying the form clears the global pointer only if it still points here.
 */
#include "MSTPPortStateEditFormUnit.h"

#include "EditorGrid.h"
#include "StdCtrls.h"

TMSTPPortStateEditForm* MSTPPortStateEditForm = nullptr;

namespace {

constexpr int RowsPerColumn = 7;
constexpr int ColumnWidth = 270;
constexpr int LabelWidth = 120;

}  // namespace

TMSTPPortStateEditForm::TMSTPPortStateEditForm(ui::Form& dialog, DialogTable& portTable)
    : TDialogEditForm(dialog, portTable, 2 * ColumnWidth + 16, RowsPerColumn * EditorGrid::RowHeight + 70) {
    SetName("MSTPPortStateEditForm");
    SetCaption("MSTP Port State Edit ");
    // The table's columns top to bottom, seven to a column of the form.
    EditorGrid rows(this, this, ColumnWidth, LabelWidth);
    int n = 0;
    const auto edit = [&](const char* name, const char* label) {
        // n counts cells in creation order across both lambdas, so cells 0-6 fill column 0 and
        // 7-13 column 1; for example cell 7, cbxOperEdgePort, opens column 1 at row 0.
        const int cell = n++;
        return rows.Edit(cell / RowsPerColumn, cell % RowsPerColumn, name, label);
    };
    const auto combo = [&](const char* name, const char* label) {
        const int cell = n++;
        return rows.Combo(cell / RowsPerColumn, cell % RowsPerColumn, name, label);
    };
    edtPortIndex = edit("edtPortIndex", "Port Index");
    edtOperHelloTime = edit("edtOperHelloTime", "Operate Hello Time");
    edtAdminHelloTime = edit("edtAdminHelloTime", "Admin Hello Time");
    cbxPortEnable = combo("cbxPortEnable", "Port Enable");
    edtExtPathCost = edit("edtExtPathCost", "External Path Cost");
    cbxMigration = combo("cbxMigration", "Migration");
    cbxAdminEdgePort = combo("cbxAdminEdgePort", "Admin Edge");
    cbxOperEdgePort = combo("cbxOperEdgePort", "Operate Edge");
    cbxAdminP2P = combo("cbxAdminP2P", "Admin P2P");
    cbxOperP2P = combo("cbxOperP2P", "Operate P2P");
    cbxSTPlbd = combo("cbxSTPlbd", "Loopback Detection");
    cbxBPDUFlt = combo("cbxBPDUFlt", "BPDU Filtering");
    cbxSTPRole = combo("cbxSTPRole", "Restricted Role");
    cbxSTPTCN = combo("cbxSTPTCN", "Restricted TCN");
    // The buttons sit 8 below the seventh row, under the second column: Set at x 278 and Close at
    // 278 + 75 + 8 = 361.
    const int buttonTop = rows.Bottom(RowsPerColumn) + 8;
    btnEdit =
        NewRoleButton(ButtonRole::Set, "btnEdit", {ColumnWidth + 8, buttonTop, 75}, [this] { btnEditClick(btnEdit); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose", {ColumnWidth + 8 + 75 + 8, buttonTop, 75});
    BindsColumns({{PortIndex, edtPortIndex, "%u"},
                  {OperHelloTime, edtOperHelloTime, "%u"},
                  {AdminHelloTime, edtAdminHelloTime, "%u"},
                  {PortEnable, cbxPortEnable},
                  {ExtPathCost, edtExtPathCost, "%u"},
                  {Migration, cbxMigration},
                  {AdminEdgePort, cbxAdminEdgePort},
                  {OperEdgePort, cbxOperEdgePort},
                  {AdminP2P, cbxAdminP2P},
                  {OperP2P, cbxOperP2P},
                  {Lbd, cbxSTPlbd},
                  {BpduFiltering, cbxBPDUFlt},
                  {RestrictedRole, cbxSTPRole},
                  {RestrictedTcn, cbxSTPTCN}});
    // Only Edit opens it: the key and the operational values stay disabled.
    PreparesEditors({edtPortIndex, edtOperHelloTime}, {}, nullptr);
    // These two operational combos are held disabled on their own, apart from the editors
    // PreparesEditors keeps closed.
    KeepsDisabled({cbxOperEdgePort, cbxOperP2P});
}

TMSTPPortStateEditForm::~TMSTPPortStateEditForm() {
    // Comparing first leaves the global alone when it already names another edit form.
    if (MSTPPortStateEditForm == this) MSTPPortStateEditForm = nullptr;
}

void TMSTPPortStateEditForm::btnEditClick(ui::Component*) {
    if (table_.Busy()) return;  // the form stays open
    SetThroughTable();
}

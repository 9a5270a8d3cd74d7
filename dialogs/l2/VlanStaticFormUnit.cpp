/*
 * Builds the static VLAN dialog: a list of VLAN rows, each with an ID, a name and three port sets
 * (egress, forbidden egress, untagged), plus a scalar showing the next free local VLAN index. The
 * constructor lays out the buttons, list and editors. FormCreate then adds the port pages and
 * opens both requests, binding each editor or page to a column. Add writes a new row without its
 * forbidden ports. Set writes a selected row in two SETs inside one Write, and Delete removes the
 * selected row.
 */
#include "VlanStaticFormUnit.h"

#include "CatalogTables.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <algorithm>

TVlanStaticForm* VlanStaticForm = nullptr;

namespace {

// The row table behind the list and the editors; NextFreeIndexTable is read as a single scalar
// into the text beside the editors.
const CatalogTable& StaticVlanTable = Oid_bridgemib::Mib2_17_7_1_4_A;
const CatalogTable& NextFreeIndexTable = Oid_bridgemib::Mib2_17_7_1_4_C;

// Column indexes used by the bindings in FormCreate and by the left-out lists given to AddRow and
// Send; RowStatus is handed to OpenRowTable instead of being bound to an editor.
enum Column { VlanId, VlanName, Egress, ForbiddenEgress, Untagged, RowStatus };

}  // namespace

// Only layout happens here; the port pages and requests come in FormCreate, once the editors and
// the list exist for the bindings to point at.
TVlanStaticForm::TVlanStaticForm(ui::Component* owner)
    : TDedicatedForm(owner, 674, 587), StaticTable(AddTable()), NextFreeIndex(AddTable()) {
    SetName("VlanStaticForm");
    BuildButtonPanel("ST_Count2");
    // RowCountText is created by BuildButtonPanel, so this alias must follow that call; ST_Count2
    // is the same control under its designed name.
    ST_Count2 = RowCountText;
    RefreshBtn = NewRoleButton(ButtonRole::Refresh, "RefreshBtn");
    SetBtn = NewRoleButton(ButtonRole::Set, "SetBtn", [this] { SetBtnClick(); });
    AddBtn = NewRoleButton(ButtonRole::Add, "AddBtn", [this] { AddBtnClick(); });
    DeleteBtn = NewRoleButton(ButtonRole::Delete, "DeleteBtn", [this] { DeleteBtnClick(); });
    btnStop = NewRoleButton(ButtonRole::Stop, "btnStop");
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("LV_dot1qVlanStaticEntry", 220, true);
    // Same kind of alias: TableList exists only after BuildTableArea.
    LV_dot1qVlanStaticEntry = TableList;
    ED_VLANID = NewEditorEdit("ED_VLANID", "VLAN ID", 50);
    ED_VLANName = NewEditorEdit("ED_VLANName", "VLAN Name", 120);
    // The width is the largest of 50 and the sunken-text widths of "4096" and "independent", so
    // either kind of value fits without clipping.
    NextFreeLocalVlanIndex = NewEditorText("NextFreeLocalVlanIndex", "Next Free Local VLAN Index",
                                           std::max({50, ui::StaticText::WidthFor("4096", ui::sbsSunken),
                                                     ui::StaticText::WidthFor("independent", ui::sbsSunken)}));
    // The combo is only the RowStatusCombo handed to OpenRowTable, so it stays hidden.
    Status = NewEditorCombo("Status", "Status", 100);
    Status->Hide();
}

void TVlanStaticForm::FormCreate(ui::Component*) {
    // The pages must exist before OpenRowTable, because the Bind callback hands them to BindPorts.
    EgressPorts = AddPortPage("Egress Ports");
    ForbiddenEgressPorts = AddPortPage("Forbidden Egress Ports");
    UntaggedPorts = AddPortPage("Untagged Ports");
    DialogTable::Options options;
    options.MaxRows = VlanIdRows;
    OpenRowTable(StaticTable, {.Table = &StaticVlanTable,
                               .Bind = [this](DialogRequest& request) {
                                   request.BindEdit(VlanId, "%i{n1x4094l4}", ED_VLANID);
                                   request.BindEdit(VlanName, "%s", ED_VLANName);
                                   BindPorts(request, Egress, EgressPorts);
                                   BindPorts(request, ForbiddenEgress, ForbiddenEgressPorts);
                                   BindPorts(request, Untagged, UntaggedPorts);
                               },
                               .Options = options,
                               .RowStatusColumn = RowStatus,
                               .RowStatusCombo = Status,
                               .KeyEdits = {ED_VLANID},
                               .ClearedEdits = {ED_VLANID, ED_VLANName},
                               .GuardsClose = true});
    // The scalar request uses NoFlagTableOptions made synchronous; its column 0 goes into the
    // static text.
    DialogTable::Options scalar = NoFlagTableOptions();
    scalar.Synchronous = true;
    NextFreeIndex.Open(NextFreeIndexTable, SVT_SV, 0,
                       [this](DialogRequest& request) { request.BindStaticText(0, NextFreeLocalVlanIndex); }, scalar);
}

void TVlanStaticForm::AddBtnClick() {
    if (!StaticTable.PassGuard()) return;
    // Both editors must hold text before a row is added; each refusal returns after showing its
    // message.
    if (ED_VLANID->Text().empty()) return ShowMessage(this, "Please input VLAN ID.");
    if (ED_VLANName->Text().empty()) return ShowMessage(this, "Please input VLAN Name.");
    // A new VLAN gets its forbidden ports afterwards, with Set.
    StaticTable.AddRow({ForbiddenEgress});
    ClearEditors();
}

void TVlanStaticForm::SetBtnClick() {
    if (!LV_dot1qVlanStaticEntry->Selected()) return;
    // Set needs a selected row and a finished read, so no half-read row is written back.
    if (!StaticTable.Complete()) return ShowMessage(this, "Get data not complete.");
    if (!StaticTable.PassGuard()) return;
    // Egress and untagged first, so that a port moved to forbidden leaves egress before it is forbidden.
    StaticTable.Write([this] {
        // Send's argument lists the columns left out: this SET carries everything but the
        // forbidden ports, and the next one carries everything but egress and untagged.
        StaticTable.Send({ForbiddenEgress});
        StaticTable.Send({Egress, Untagged});
    });
    ClearEditors();
    // After a write the editors are emptied and the row buttons return to their no-selection
    // state.
    ResetRowButtons();
}

void TVlanStaticForm::DeleteBtnClick() { DeleteSelectedRow(StaticTable); }

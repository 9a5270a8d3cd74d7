/*
 * Runs the dialog for a table of ports, each with the list of ports it may forward to. A hidden
 * static text holds the row's port key. RowSelectionChanged turns that key into the unit and port
 * shown in two read-only edits. Set writes only the forward-port list, leaving the key column out,
 * and clears the editors once something has gone out.
 */
#include "TrafficSegmentationUnit.h"

#include "CatalogTables.h"
#include "EditorInput.h"
#include "EditorItems.h"
#include "ExtCtrls.h"
#include "StackUnits.h"
#include "StdCtrls.h"

TTrafficSegmentationForm* TrafficSegmentationForm = nullptr;

namespace {

const CatalogTable& SegmentationEntry = Oid_switch::E_11_70_7_2_14_1_1;

enum Column { PortColumn, ForwardPortsColumn };

constexpr const char* NotCompleteText = "Refresh not complete";

}  // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(ui::Component* owner)
    : TDedicatedForm(owner, 649, 462), SegmentationTable(AddTable()) {
    SetName("TrafficSegmentationForm");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    BT_Get = NewRoleButton(ButtonRole::Refresh, "BT_Get");
    BT_Set = NewRoleButton(ButtonRole::Set, "BT_Set", [this] { BT_SetClick(); });
    StopBtn = NewRoleButton(ButtonRole::Stop, "StopBtn");
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("LV_TrafficForward", 180, true);
    LV_TrafficForward = TableList;
    // A hidden key holder: the binding fills it, and RowSelectionChanged reads it.
    ST_Port = NewHiddenKeyText(this, EditorPanel, "ST_Port");
    Combo_Unit = NewEditorEdit("Combo_Unit", "Unit : ", 40);
    // Hidden but still filled on every selection.
    Combo_Unit->Hide();
    Combo_Port = NewEditorEdit("Combo_Port", "Port : ", 40);
    for (ui::Edit* edit : {Combo_Unit, Combo_Port}) edit->SetReadOnly(true);
}

void TTrafficSegmentationForm::FormCreate(ui::Component*) {
    ForwardPorts = AddPortPage("Ports");
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    options.IncompleteText = NotCompleteText;
    options.RefreshRefusedText = NotCompleteText;
    // Set may pass the guard while the table is busy.
    options.GuardRefusesWhileBusy = false;
    options.StopSetsFlag = true;
    OpenRowTable(SegmentationTable, {.Table = &SegmentationEntry,
                                     .Bind =
                                         [this](DialogRequest& request) {
                                             request.BindStaticText(PortColumn, ST_Port);
                                             BindPorts(request, ForwardPortsColumn, ForwardPorts);
                                         },
                                     .Options = options,
                                     .ClearedEdits = {Combo_Unit, Combo_Port}});
}

void TTrafficSegmentationForm::RowSelectionChanged(bool selected) {
    if (!selected) return;  // the frame has cleared the ports and the edits
    // Non-numeric caption text becomes 0 before it is split into unit and port.
    const UnitPort port = UnitPortOf(static_cast<int>(TextToIntDef(ST_Port->Caption(), 0)));
    Combo_Unit->SetText(std::to_string(port.Unit));
    Combo_Port->SetText(std::to_string(port.Port));
}

void TTrafficSegmentationForm::BT_SetClick() {
    if (!SegmentationTable.PassGuard()) return;
    // A write of nothing (or one stopped before it went out) leaves the row and its editors as they were.
    if (!SegmentationTable.WriteOnly([this] { SegmentationTable.SendRefreshing({PortColumn}); })) return;
    ClearAfterWrite();
}

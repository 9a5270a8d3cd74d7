/*
 * Runs a read-mostly dialog over a row table chosen by a Layout, which also supplies the name, the
 * size and the address format. Each row shows a VLAN ID and a group address as keys, a router-port
 * list and a Clear Group combo. FormCreate binds these columns and locks the router ports.
 * RowSelectionChanged locks them again on every selection. Set writes the table through
 * SetWaitThenReread.
 */
#include "SnoopingDataDrivenGroup.h"

#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <algorithm>

namespace {

enum Column { VlanId, Address, RouterPortList, ClearGroup };

}  // namespace

TSnoopingDataDrivenGroupForm::TSnoopingDataDrivenGroupForm(ui::Component* owner, const Layout& layout)
    : TDedicatedForm(owner, layout.DesignWidth, layout.DesignHeight), DataDrivenTable(AddTable()), layout_(layout) {
    SetName(layout.FormName);
    BuildButtonPanel("StaticText1", "Samples");
    StaticText1 = RowCountText;
    btnGet = NewRoleButton(ButtonRole::Refresh, "btnGet");
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", [this] { btnSetClick(); });
    StopButton = NewRoleButton(ButtonRole::Stop, "StopButton");
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("ListView1", 180, true);
    ListView1 = TableList;
    // Whichever is wider: 50, or the width that "4094" needs in a sunken text.
    stVID = NewEditorText("stVID", "VLAN ID", std::max(50, ui::StaticText::WidthFor("4094", ui::sbsSunken)));
    edtIPAddress = NewEditorEdit("edtIPAddress", "Group IP Address", 160);
    // The address is a key shown from the row, so it is never typed; some layouts also start with
    // it disabled.
    edtIPAddress->SetReadOnly(true);
    if (layout.AddressDisabledAtStart) edtIPAddress->SetEnabled(false);
    CBoxClear = NewEditorCombo("CBoxClear", "Clear Group", 80);
}

void TSnoopingDataDrivenGroupForm::FormCreate(ui::Component*) {
    RouterPorts = AddPortPage("Router Ports");
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    options.StopSetsFlag = true;
    options.RefreshRefusedText = "Get data not complete!";
    // KeyCount 2 makes the VLAN ID and the group address the row's key.
    OpenRowTable(DataDrivenTable, {.Table = layout_.Table,
                                   .KeyCount = 2,
                                   .Bind =
                                       [this](DialogRequest& request) {
                                           request.BindStaticText(VlanId, stVID);
                                           request.BindEdit(Address, layout_.AddressFormat, edtIPAddress);
                                           BindPorts(request, RouterPortList, RouterPorts);
                                           request.BindComboBox(ClearGroup, CBoxClear);
                                       },
                                   .Options = options,
                                   .ClearedEdits = {edtIPAddress},
                                   .ClearedTexts = {stVID}});
    // Locked straight after the binding, before any row is selected.
    RouterPorts->DisableAllPorts();
}

void TSnoopingDataDrivenGroupForm::RowSelectionChanged(bool) {
    // Shown, never ticked: the router ports are the switch's own.
    for (TStackingPortUitForm* selector : PortSelectors) selector->DisableAllPorts();
}

void TSnoopingDataDrivenGroupForm::btnSetClick() {
    // Nothing is written while the guard refuses; the editors are cleared only after the SET has
    // been handed to the wait.
    if (!DataDrivenTable.PassGuard()) return;
    // The keys only make the instance and the router ports are read-only: the SET carries "Clear Group" alone.
    SetWaitThenReread(DataDrivenTable);
    ClearEditors();
    ResetRowButtons();
}

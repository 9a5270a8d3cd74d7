/*
 * Edit dialog for one IPv6 neighbour entry: four grid rows whose editors are bound to table
 * columns, with a Set button that checks the entry before writing it through the table. The
 * reach-state combo shares the status row but is hidden and kept disabled, so it is bound and
 * never edited.
 */
#include "Arpipv6controlformeditunit.h"

#include "EditorGrid.h"
#include "EditorInput.h"
#include "StdCtrls.h"

TARPIPv6ControlEditForm* ARPIPv6ControlEditForm = nullptr;

namespace {

constexpr int Rows = 4;

}  // namespace

TARPIPv6ControlEditForm::TARPIPv6ControlEditForm(ui::Form& dialog, DialogTable& table)
    : TDialogEditForm(dialog, table, 420, Rows * EditorGrid::RowHeight + 85) {
    SetName("ARPIPv6ControlEditForm");
    SetCaption("IPV6 ARP Control Edit");
    EditorGrid grid(this, this, 410, 100);
    edtAddress = grid.Edit(0, 0, "edtAddress", "IPv6 Address", 260);
    edtMac = grid.Edit(0, 1, "edtMac", "MAC Address");
    edtInterface = grid.Edit(0, 2, "edtInterface", "Interface Name");
    cbxRowStatus = grid.Combo(0, 3, "cbxRowStatus", "Status");
    // It sits in the status cell without a label and is hidden at once, so only cbxRowStatus shows
    // on that row.
    cbxState = grid.Combo(0, 3, "cbxState", "");
    cbxState->Hide();
    const int buttonTop = grid.Bottom(Rows) + 8;
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", {230, buttonTop, 80}, [this] { btnSetClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose", {320, buttonTop, 80});
    BindsColumns({{Ipv6Address, edtAddress, "%s{l32}"},
                  {MacAddress, edtMac, "%s{l12}"},
                  {InterfaceName, edtInterface, "%s{l12}"},
                  {ReachState, cbxState}});
    PreparesEditors({edtAddress, edtMac, edtInterface}, {}, cbxRowStatus);
    KeepsDisabled({cbxState});
}

TARPIPv6ControlEditForm::~TARPIPv6ControlEditForm() {
    if (ARPIPv6ControlEditForm == this) ARPIPv6ControlEditForm = nullptr;
}

// Each activation clears the state selection, so a value from an earlier entry does not stay
// shown.
void TARPIPv6ControlEditForm::Activated() { cbxState->SetItemIndex(-1); }

void TARPIPv6ControlEditForm::btnSetClick() {
    if (EntryChecksPass()) SetThroughTable();
}

// The checks run in order and stop at the first failure, so the user gets one message at a time.
// Empty fields are refused before their format is checked.
bool TARPIPv6ControlEditForm::EntryChecksPass() {
    if (edtAddress->Text().empty()) return InputRefused(this, "Please Set IPv6 Address");
    if (!CheckHexEdit(this, edtAddress, 32, "Please input a valid IPv6 address")) return false;
    if (edtMac->Text().empty()) return InputRefused(this, "Please Set MAC Address");
    if (!PassedOrFocus(IsMacKey(this, edtMac->Text()), edtMac)) return false;
    if (edtInterface->Text().empty()) return InputRefused(this, "Please input an index first", edtInterface);
    return true;
}

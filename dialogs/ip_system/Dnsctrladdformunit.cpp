/*
 * Builds the add form for DNS control entries: three editors in a grid, Add and Close buttons, and
 * the name and address edits bound to their table columns. Adding selects the Valid status and
 * sends through the dialog's table, which rereads after the switch answers.
 */
#include "Dnsctrladdformunit.h"

#include "EditorGrid.h"
#include "StdCtrls.h"

TDNSCtrlAddForm* DNSCtrlAddForm = nullptr;

namespace {

constexpr int Rows = 3;

}  // namespace

TDNSCtrlAddForm::TDNSCtrlAddForm(ui::Form& dialog, DialogTable& table)
    : TDialogEditForm(dialog, table, 300, Rows * EditorGrid::RowHeight + 85) {
    SetName("DNSCtrlAddForm");
    SetCaption("DNS Control Add");
    EditorGrid grid(this, this, 290, 100);
    edtName = grid.Edit(0, 0, "edtName", "Domain Name");
    edtIP = grid.Edit(0, 1, "edtIP", "IP Address");
    cbxState = grid.Combo(0, 2, "cbxState", "State");
    const int buttonTop = grid.Bottom(Rows) + 8;
    btnAdd = NewRoleButton(ButtonRole::Add, "btnAdd", {110, buttonTop, 80}, [this] { btnAddClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose", {200, buttonTop, 80});
    BindsColumns({{DomainName, edtName, "%s"}, {IpAddress, edtIP, "%s{l16}"}});
    PreparesEditors({edtName, edtIP}, {}, cbxState);
    CreatesWith(Valid);
    DialogSetRule = [] { return SetRule{.RereadsAfterAnswer = true}; };
}

TDNSCtrlAddForm::~TDNSCtrlAddForm() {
    // The global is cleared only if it still points at this form, so a pointer to a newer form
    // survives.
    if (DNSCtrlAddForm == this) DNSCtrlAddForm = nullptr;
}

void TDNSCtrlAddForm::btnAddClick() {
    // Valid is selected before the row is sent, so each add creates an entry in the valid state.
    table_.SelectStatusValue(Valid);
    SetThroughTable();
}

/*
 * Builds the form that adds a DHCP control row from an interface name and a server IP, both key
 * editors. DeleteBtn is its Set button: it checks the entries against the owning dialog's list,
 * rows_, then selects the Valid status and writes. An interface may appear in at most four list
 * rows, and the server IP must pass the IP check.
 */
#include "Newbootpctrlformunit.h"

#include "DialogMessages.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ListView.h"
#include "StdCtrls.h"

TNewBootpCtrlForm* NewBootpCtrlForm = nullptr;

namespace {

constexpr int Rows = 2;
// Limit of rows per interface name in the list.
constexpr int MaxServersPerInterface = 4;

}  // namespace

TNewBootpCtrlForm::TNewBootpCtrlForm(ui::Form& dialog, DialogTable& table, const ui::ListView& rows)
    : TDialogEditForm(dialog, table, 300, Rows * EditorGrid::RowHeight + 85), rows_(rows) {
    SetName("NewBootpCtrlForm");
    SetCaption("New DHCP Ctrl Entry");
    EditorGrid grid(this, this, 290, 100);
    Edit1 = grid.Edit(0, 0, "Edit1", "Interface Name");
    Edit2 = grid.Edit(0, 1, "Edit2", "DHCP Server IP");
    const int buttonTop = grid.Bottom(Rows) + 8;
    DeleteBtn = NewRoleButton(ButtonRole::Set, "DeleteBtn", {110, buttonTop, 80}, [this] { DeleteBtnClick(); });
    BitBtn1 = NewRoleButton(ButtonRole::Close, "BitBtn1", {200, buttonTop, 80});
    BindsColumns({{InterfaceName, Edit1, "%s"}, {ServerIp, Edit2, "%s"}});
    PreparesEditors({Edit1, Edit2}, {}, nullptr);
    // New rows are created with the Valid status.
    CreatesWith(Valid);
}

TNewBootpCtrlForm::~TNewBootpCtrlForm() {
    if (NewBootpCtrlForm == this) NewBootpCtrlForm = nullptr;
}

void TNewBootpCtrlForm::DeleteBtnClick() {
    if (!ServerChecksPass()) return;
    table_.SelectStatusValue(Valid);
    SetThroughTable();
}

bool TNewBootpCtrlForm::ServerChecksPass() {
    int servers = 0;
    for (int i = 0; i < rows_.Items().Count(); ++i) {
        // servers counts list rows whose caption is the typed interface; the fourth match refuses.
        // With three rows for the interface the add passes; with four it is refused.
        if (rows_.Items()[i]->Caption() == Edit1->Text() && ++servers >= MaxServersPerInterface) {
            ShowWarning(this, "One interface can support four bootp servers at most.");
            return false;
        }
    }
    // Reached only when the interface has fewer than four rows.
    return CheckIpEdit(this, Edit2, "Please input a valid ip");
}

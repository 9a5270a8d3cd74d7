/*
 * Specializes the edit-form table dialog for IP interfaces. It makes the edit form over
 * InterfaceTable and the list view, turns Delete off when the System row is selected, and checks
 * each deletion against the list.
 */
#include "Ipctrlunit.h"

#include "CatalogTables.h"
#include "DialogMessages.h"
#include "Ipctrleditunit.h"
#include "ListView.h"
#include "StdCtrls.h"

TIpCtrlForm* IpCtrlForm = nullptr;

namespace {

const CatalogTable& InterfaceEntry = Oid_ip::E_11_70_7_3_2_1_3_1;
constexpr const char* SystemInterface = "System";
// These are list columns as AnsweredCell reads them: the VLAN name and the Secondary flag.
constexpr int VlanColumn = 4;
constexpr int SecondaryColumn = 5;

}  // namespace

TIpCtrlForm::TIpCtrlForm(ui::Component* owner)
    : TEditFormTableForm(owner, {.Table = &InterfaceEntry, .FormName = "IpCtrlForm", .Caption = "IP Control Form"}) {}

TEditFormTableForm::EditFormParts TIpCtrlForm::MakeEditForm() {
    EditForm = IPCtrlEdtForm = new TIPCtrlEdtForm(*this, InterfaceTable, *ListView1);
    return {EditForm, TIPCtrlEdtForm::State, EditForm->cbxState};
}

void TIpCtrlForm::RowSelectionChanged(bool selected) {
    // Only the System row turns Delete off here.
    if (selected && ListView1->Selected()->Caption() == SystemInterface) btnDel->SetEnabled(false);
}

bool TIpCtrlForm::DeletionAllowed(const ui::ListItem& row) {
    if (row.Caption() == SystemInterface) {
        ShowMessage(this, "The system IP interface can't be deleted.");
        return false;
    }
    // Only an interface known to be primary is tested; cells not answered share no VLAN.
    if (AnsweredCell(row, SecondaryColumn) != "false") return true;
    // With no answered VLAN no row can match, and the delete goes ahead.
    const std::optional<std::string> vlan = AnsweredCell(row, VlanColumn);
    for (int i = 0; i < ListView1->Items().Count(); ++i) {
        const ui::ListItem* other = ListView1->Items()[i];
        // The row itself is skipped by address. For example, a primary on VLAN v1 is refused while
        // any other row also reads v1.
        if (vlan && other != &row && AnsweredCell(*other, VlanColumn) == vlan) {
            ShowMessage(this, "The secondary interface must be deleted first!");
            return false;
        }
    }
    return true;
}

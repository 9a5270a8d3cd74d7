/*
 * Sets up the shared edit-form table dialog for DHCP pools. It supplies the catalog table, name
 * and caption, makes the pool edit form, and titles that form with the current device's address.
 */
#include "Dhcppoolunit.h"

#include "CatalogTables.h"
#include "DeviceWindow.h"
#include "Dhcppooleditunit.h"

TDHCPPoolForm* DHCPPoolForm = nullptr;

TDHCPPoolForm::TDHCPPoolForm(ui::Component* owner)
    : TEditFormTableForm(
          owner, {.Table = &Oid_dhcpserver::E_12_38_3_2_1_1, .FormName = "DHCPPoolForm", .Caption = "DHCP Pool Form"}) {
}

TEditFormTableForm::EditFormParts TDHCPPoolForm::MakeEditForm() {
    // EditForm and the global DHCPPoolEdtForm both point at the one form; its Status column and
    // cbxStatus become the table's RowStatus.
    EditForm = DHCPPoolEdtForm = new TDHCPPoolEdtForm(*this, PoolTable);
    return {EditForm, TDHCPPoolEdtForm::Status, EditForm->cbxStatus};
}

std::string TDHCPPoolForm::EditTitle() const { return "DHCP Pool Table: " + CurrentDeviceWindow().DeviceAddress(); }

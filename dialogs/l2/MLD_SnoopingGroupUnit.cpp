/*
 * Sets up the MLD snooping group dialog as a TSnoopingGroupTableForm driven by the MldGroups
 * layout. The constructor adds three key edits (VLAN ID, group address, source address) to the
 * editor panel, and BindKeys ties them to the request's key columns.
 */
#include "MLD_SnoopingGroupUnit.h"

#include "CatalogTables.h"
#include "EditorGrid.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

TMLD_SnoopingGroupForm* MLD_SnoopingGroupForm = nullptr;

namespace {

// KeyRows 3 matches the three key edits this form creates and binds.
const TSnoopingGroupTableForm::Layout MldGroups{.FormName = "MLD_SnoopingGroupForm",
                                                .Table = &Oid_mldsnooping::E_12_34_3_5_1,
                                                .DesignWidth = 678,
                                                .DesignHeight = 437,
                                                .KeepsFlag = false,
                                                .StatusOnBar = true,
                                                .PortsLockedOnRow = false,
                                                .KeyRows = 3};

}  // namespace

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(ui::Component* owner) : TSnoopingGroupTableForm(owner, MldGroups) {
    SetPosition(ui::poScreenCenter);
    EditorGrid keys(this, EditorPanel, 400, 100);
    VIDEdit = keys.Edit(0, 0, "VIDEdit", "VLAN ID", 50);
    edtIPAddress = keys.Edit(0, 1, "edtIPAddress", "Group Address", 280);
    edtMAC = keys.Edit(0, 2, "edtMAC", "Source Address", 280);
    // keyEdits_ holds the key edits in the same order as the columns bound in BindKeys.
    keyEdits_ = {VIDEdit, edtIPAddress, edtMAC};
}

void TMLD_SnoopingGroupForm::BindKeys(DialogRequest& request) {
    request.BindEdit(VlanId, "%i", VIDEdit);
    request.BindEdit(GroupAddress, "%s{l32}", edtIPAddress);
    request.BindEdit(SourceAddress, "%s{l32}", edtMAC);
}

/*
 * Sets up TIpMacPortEntryForm for the ARP spoofing prevention table with its table, form name,
 * caption, Set caption and IP error texts. It gives no port messages and neither the delete-ports
 * nor the read-closes-Add option.
 */
#include "Arpspoofingpreventmgmtformunit.h"

#include "CatalogTables.h"

TARPSpoofingPreventMgmtForm* ARPSpoofingPreventMgmtForm = nullptr;

TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(ui::Component* owner)
    : TIpMacPortEntryForm(owner, {.Table = &Oid_switch::E_12_62_3_1_1,
                                  .FormName = "ARPSpoofingPreventMgmtForm",
                                  .Caption = "ARPSpoofingPreventMgmtTable",
                                  .SetCaption = "Set",
                                  .InvalidIp = "Please input a valid IP",
                                  .InvalidIpDot = "Please input a valid   IP",
                                  .InvalidIpLeadingDot = "Please input a valid IP"}) {}

#pragma once
// TFilterDHCPPermitForm: the DHCP server screening permit table, each entry a DHCP server's IP address and a
// client MAC address (the two keys) with the ports it is permitted on (TIpMacPortEntryForm); the menu command keeps
// no pointer to it.
//
// Rules a caller must know:
// - Add and Edit need a ticked port. Delete sends destroy alone.
// - After a Refresh (also the one after a write) Add is disabled until a click on the list leaves no row selected.
#include "IpMacPortEntryForm.h"

class TFilterDHCPPermitForm : public TIpMacPortEntryForm {
public:
    explicit TFilterDHCPPermitForm(ui::Component* owner);

    DialogTable& Permits = Entries;
};

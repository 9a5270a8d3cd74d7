#pragma once
// TARPSpoofingPreventMgmtForm: the ARP spoofing prevention entries, each a gateway's IP and MAC address (the two
// keys) with the ports it applies to (TIpMacPortEntryForm).
//
// Rules a caller must know:
// - Add sends the port list only when a port is ticked; Set sends the boxes as they stand (none ticked: an empty
//   list); Delete sends them with destroy.
#include "IpMacPortEntryForm.h"

class TARPSpoofingPreventMgmtForm : public TIpMacPortEntryForm {
public:
    explicit TARPSpoofingPreventMgmtForm(ui::Component* owner);
};

extern TARPSpoofingPreventMgmtForm* ARPSpoofingPreventMgmtForm;  // the open dialog, else null

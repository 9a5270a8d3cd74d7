#pragma once
// TDHCPPoolForm: the address pools of the switch's DHCP server (keyed by pool name), with the add/edit form
// TDHCPPoolEdtForm (TEditFormTableForm).
#include "EditFormTableForm.h"

class TDHCPPoolEdtForm;

class TDHCPPoolForm : public TEditFormTableForm {
public:
    explicit TDHCPPoolForm(ui::Component* owner);

    DialogTable& PoolTable = EntryTable;
    TDHCPPoolEdtForm* EditForm = nullptr;

protected:
    EditFormParts MakeEditForm() override;
    std::string EditTitle() const override;
};

extern TDHCPPoolForm* DHCPPoolForm;  // the open dialog, else null

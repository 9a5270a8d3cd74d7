#pragma once
// TIpCtrlForm: the switch's IP interfaces (the IP interface table, keyed by interface name), with the add/edit
// form TIPCtrlEdtForm (TEditFormTableForm).
//
// Rules a caller must know:
// - The interface "System" is never deleted (Delete stays disabled on it and refuses it by any other path).
// - A primary interface is deleted only when no other interface shares its VLAN; a secondary always.
#include "EditFormTableForm.h"

class TIPCtrlEdtForm;

class TIpCtrlForm : public TEditFormTableForm {
public:
    explicit TIpCtrlForm(ui::Component* owner);

    DialogTable& InterfaceTable = EntryTable;
    TIPCtrlEdtForm* EditForm = nullptr;

protected:
    EditFormParts MakeEditForm() override;
    void RowSelectionChanged(bool selected) override;
    bool DeletionAllowed(const ui::ListItem& row) override;
};

extern TIpCtrlForm* IpCtrlForm;  // the open dialog, else null

#pragma once
// TEditFormTableForm: a row table whose editors stand on an add/edit form (TDialogEditForm), the list filling the
// dialog (the IP interfaces, the DHCP pools). Reads asynchronously and keeps a get-complete flag: Add, Edit, Delete
// and closing answer "Get data not complete" until the walk has ended; a double click on a row edits it. Delete
// sends RowStatus destroy alone; a walk's end enables Add and disables Delete. Status lines and errors show in
// panel 0.
#include "DedicatedForm.h"

#include <string>

class TDialogEditForm;
namespace ui {
class Button;
class ComboBox;
class ListItem;
class ListView;
class StaticText;
}  // namespace ui

// What tells the dialogs apart besides their edit form.
struct EditFormTableLayout {
    const CatalogTable* Table = nullptr;
    std::string FormName;
    std::string Caption;
};

class TEditFormTableForm : public TDedicatedForm {
public:
    ui::ListView* ListView1 = nullptr;
    ui::StaticText* StaticText1 = nullptr;
    ui::Button* btnRefresh = nullptr;
    ui::Button* btnAdd = nullptr;
    ui::Button* btnDel = nullptr;
    ui::Button* btnClose = nullptr;
    ui::Button* btnStop = nullptr;
    ui::Button* btnEdit = nullptr;

    DialogTable& EntryTable;

    void FormCreate(ui::Component* sender) override;
    void btnRefreshClick();
    void btnAddClick();
    void btnEditClick();
    void btnDelClick();

protected:
    TEditFormTableForm(ui::Component* owner, EditFormTableLayout layout);

    // The dialog's edit form over EntryTable, made in FormCreate, with the table's RowStatus column and its box.
    struct EditFormParts {
        TDialogEditForm* Form;
        int RowStatusColumn;
        ui::ComboBox* RowStatusCombo;
    };
    virtual EditFormParts MakeEditForm() = 0;
    // The edit form's title for Add and Edit; unless the dialog says otherwise, its caption.
    virtual std::string EditTitle() const;
    // The dialog's own refusal of deleting row (it shows its message).
    virtual bool DeletionAllowed(const ui::ListItem& /*row*/) { return true; }

private:
    EditFormTableLayout layout_;
    TDialogEditForm* editForm_ = nullptr;
};

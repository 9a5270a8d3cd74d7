#include "AclRuleForm.h"

TAclRuleForm::TAclRuleForm(ui::Component* owner, int width, int height, const std::string& name,
                           const std::string& checkName, const std::string& uncheckName)
    : TDedicatedForm(owner, width, height), Rules(AddTable()) {
    SetName(name);
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    EditButton = NewRoleButton(ButtonRole::Set, "EditButton", "Edit", [this] { EditButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteButtonClick(); });
    CheckButton = NewRoleButton(ButtonRole::CheckAll, checkName, [this] { fields_.CheckAll(); });
    UncheckButton = NewRoleButton(ButtonRole::ClearChecks, uncheckName, [this] { fields_.ClearChecks(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
}

#pragma once
// TAclRuleForm: the frame the access rule dialogs share: the rule table, its count and the buttons Get (Refresh),
// Edit (Set), Add, Delete, Check All, Clear Checks and Close, wired to the dialog's steps and to its field table.
#include "AclRuleFields.h"
#include "DedicatedForm.h"

#include <string>

namespace ui {
class Button;
class ListView;
class StaticText;
}  // namespace ui

class TAclRuleForm : public TDedicatedForm {
public:
    ui::ListView* ListView1 = nullptr;
    ui::StaticText* StaticText1 = nullptr;
    ui::Button* GetButton = nullptr;
    ui::Button* EditButton = nullptr;
    ui::Button* AddButton = nullptr;
    ui::Button* DeleteButton = nullptr;
    ui::Button* CheckButton = nullptr;
    ui::Button* UncheckButton = nullptr;
    ui::Button* btnClose = nullptr;
    DialogTable& Rules;

protected:
    // name: the form's; checkName and uncheckName: the Check All and Clear Checks buttons'.
    TAclRuleForm(ui::Component* owner, int width, int height, const std::string& name,
                 const std::string& checkName = "CheckButton", const std::string& uncheckName = "UncheckButton");

    virtual void GetButtonClick() = 0;
    virtual void EditButtonClick() = 0;
    virtual void AddButtonClick() = 0;
    virtual void DeleteButtonClick() = 0;

    AclRuleFields fields_;
    AclRuleAction action_;
};

/*
 * Builds the frame that the access rule dialogs share, with its rule table and role buttons, and
 * runs their Add, Edit and Delete flows. Add runs the dialog's CheckRule, then the shared key and
 * permit check, then sets RowStatus createAndGo and writes. Edit needs a selected row and
 * CheckRule. Both write the editors except the dialog's left-out columns. Add, Edit and Delete all
 * end in AfterWrite.
 */
#include "AclRuleForm.h"

#include "ListView.h"

TAclRuleForm::TAclRuleForm(ui::Component* owner, int width, int height, const std::string& name,
                           const std::string& checkName, const std::string& uncheckName)
    : TDedicatedForm(owner, width, height), Rules(AddTable()) {
    SetName(name);
    BuildButtonPanel("StaticText1");
    // The panel's row count text is also reachable under the dialog's field name.
    StaticText1 = RowCountText;
    GetButton = NewRoleButton(ButtonRole::Refresh, "GetButton", [this] { GetButtonClick(); });
    EditButton = NewRoleButton(ButtonRole::Set, "EditButton", "Edit", [this] { EditButtonClick(); });
    AddButton = NewRoleButton(ButtonRole::Add, "AddButton", [this] { AddButtonClick(); });
    DeleteButton = NewRoleButton(ButtonRole::Delete, "DeleteButton", [this] { DeleteRule(); });
    CheckButton = NewRoleButton(ButtonRole::CheckAll, checkName, [this] { fields_.CheckAll(); });
    UncheckButton = NewRoleButton(ButtonRole::ClearChecks, uncheckName, [this] { fields_.ClearChecks(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
}

void TAclRuleForm::AddButtonClick() {
    if (!CheckRule()) return;
    if (!action_.NewRulePasses(*ListView1, keys_)) return;
    // Set only after both checks pass, so a refused Add changes no row status.
    Rules.SelectRowStatus(RowStatusValue::CreateAndGo);
    WriteRule(RuleWrite::Add);
}

void TAclRuleForm::EditButtonClick() {
    if (!ListView1->Selected() || !CheckRule()) return;
    WriteRule(RuleWrite::Edit);
}

void TAclRuleForm::DeleteRule() {
    Rules.DeleteRow();
    AfterWrite();
}

void TAclRuleForm::WriteRule(RuleWrite write) {
    const std::vector<int> leftOut = ColumnsLeftOut(write);
    // The left-out columns are worked out before the write starts.
    Rules.Write([&] { Rules.Send(leftOut); });
    AfterWrite();
}

// The recipe's key edits are the rule's keys: the buttons' reset opens them.
void TAclRuleForm::AfterWrite() {
    // The button reset comes first, so the dialog's own reset sees Add and the keys already open.
    ResetRowButtons();
    ResetAfterWrite();
}

void AppendColumns(std::vector<int>& to, const std::vector<int>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

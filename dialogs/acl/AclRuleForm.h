#pragma once
// TAclRuleForm: the frame the access rule dialogs share: the rule table, its count and the buttons Get (Refresh),
// Edit (Set), Add, Delete, Check All, Clear Checks and Close, wired to the dialog's steps and to its field table.
//
// Add, Edit and Delete are the frame's; a dialog states its check, its keys and its write:
// - Add: the dialog's check, then a pair of keys the list does not show and a ticked permit box (AclRuleKeys),
//   then the write with RowStatus createAndGo;
// - Edit: a selected row and the dialog's check, then the write;
// - Delete: RowStatus destroy alone (DeleteRule).
// A write sends the editors but the columns the dialog leaves out; after it, and after a Delete, Edit and Delete
// are disabled, Add and the keys open, and the dialog's editors reset (ResetAfterWrite). Nothing is sent after a
// refused check. A dialog whose Add or Edit differ overrides them and writes through WriteRule.
#include "AclRuleFields.h"
#include "DedicatedForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class Button;
class ListView;
class StaticText;
}  // namespace ui

enum class RuleWrite : uint8_t { Add, Edit };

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
    virtual void AddButtonClick();
    virtual void EditButtonClick();
    // Delete: RowStatus destroy alone, then AfterWrite.
    void DeleteRule();

    // The check Add and Edit run first; it shows its own refusal.
    virtual bool CheckRule() = 0;
    // The columns a write leaves out.
    virtual std::vector<int> ColumnsLeftOut(RuleWrite write) const = 0;
    // The dialog's editors once a write or a Delete has gone, after the row buttons' reset.
    virtual void ResetAfterWrite() = 0;

    // The write of the editors but the columns ColumnsLeftOut(write) names, then AfterWrite.
    void WriteRule(RuleWrite write);
    // Edit and Delete disabled, Add and the keys open, then ResetAfterWrite.
    void AfterWrite();

    AclRuleFields fields_;
    AclRuleAction action_;
    AclRuleKeys keys_;
};

// The columns of to, then those of more.
void AppendColumns(std::vector<int>& to, const std::vector<int>& more);

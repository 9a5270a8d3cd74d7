/*
 * Edits payload rules keyed by a profile ID and an access ID, each with five packet-offset windows
 * and an action. BuildEditors pairs every field with an apply box in a seven-row grid, and fields_
 * maps each box to its column so a write can leave out every unchecked column. FormCreate opens
 * the table with both IDs as keys, binds the editors and reads the rows. Add and Edit run
 * CheckRule, then their own refusals, then WindowsPass, and only then WriteRule. A permit of
 * "deny" disables the priority and DSCP editors, both when the combo changes and when a listed row
 * is selected.
 */
#include "Userdefinedruleunit.h"

#include "AclKeyRanges.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "PayloadWindows.h"
#include "StdCtrls.h"

#include <algorithm>
#include <cctype>

TUserDefinedInformationRuleForm* UserDefinedInformationRuleForm = nullptr;

namespace {

const CatalogTable& RuleTable = Oid_acl::E_11_5_2_3_1;

// These are the column indexes used by the bindings, by fields_ and by ColumnsLeftOut. The windows
// take FirstWindow onward, and the action columns and the row status follow them.
enum Column {
    ProfileIdColumn,
    AccessIdColumn,
    FirstWindow,  // the five windows, in order
    EnablePriority = FirstWindow + PayloadWindowCount,
    Priority,
    ReplacePriority,
    EnableReplaceDscp,
    ReplaceDscp,
    Permit,
    RowStatus,
};

// The list's sub-item of the "Permit" cell (sub-item k shows column k + 1).
constexpr int PermitSubItem = Permit - 1;

// Lowercases a copy of the text. Each char is passed as unsigned char because std::tolower is
// undefined for negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

TUserDefinedInformationRuleForm::TUserDefinedInformationRuleForm(ui::Component* owner)
    : TAclRuleForm(owner, 860, 600, "UserDefinedInformationRuleForm") {
    SetCaption("User Defined Information Rule");
    BuildEditors();
}

void TUserDefinedInformationRuleForm::BuildEditors() {
    constexpr int Rows = 7;
    // Sized from the seven grid rows: the two IDs and the five windows in column 0.
    BuildTableArea("ListView1", 200, false, EditorGrid::RowHeight * Rows + 16);
    ListView1 = TableList;
    EditorGrid grid(this, EditorPanel, 390, 170);
    ProfileIDEdit = grid.Edit(0, 0, "ProfileIDEdit", "Profile ID", 60);
    AccessIDEdit = grid.Edit(0, 1, "AccessIDEdit", "Access ID", 60);
    const char* names[] = {"First", "Second", "Third", "Forth", "Fifth"};
    ui::CheckBox** boxes[] = {&cbxGroupFirst, &cbxGroupSecond, &cbxGroupThird, &cbxGroupForth, &cbxGroupFifth};
    ui::Edit** edits[] = {&OffsetGroupFirstEdit, &OffsetGroupSecondEdit, &OffsetGroupThirdEdit, &OffsetGroupForthEdit,
                          &OffsetGroupFifthEdit};
    // Window w takes grid row 2 + w, with its apply box and its edit in one cell; windows_ keeps
    // the pair so WindowsPass can test only the checked windows.
    for (int w = 0; w < PayloadWindowCount; ++w) {
        *boxes[w] = grid.ApplyBox(0, 2 + w, std::string("cbxGroup") + names[w]);
        *edits[w] = grid.Edit(0, 2 + w, std::string("OffsetGroup") + names[w] + "Edit",
                              "Packet(s) Offset [" + WindowRange(w) + "]", 200);
        windows_[w] = {*boxes[w], *edits[w]};
    }
    // Every box is touched by every button and tested by the form's own checks; the priority group follows this
    // dialog's own permit rule.
    using Row = AclActionRow;
    // The action rows go in grid column 1. With Test None and Follows false, the action rows do
    // not enable the priority group; PermitComboBoxChange does.
    action_.Build(this, grid, 1,
                  {.Rows =
                       {
                           Row(AclAction::Permit, Permit, &cbxPermit, &PermitComboBox),
                           Row(AclAction::EnablePriority, EnablePriority, &cbxEnablePriority, &EnablePriComboBox)
                               .Named("cbxEnablePriority", "EnablePriComboBox"),
                           Row(AclAction::Priority, Priority, &cbxPriority, &PriorityEdit),
                           Row(AclAction::ReplacePriority, ReplacePriority, &cbxReplace, &ReplPriyComboBox)
                               .Named("cbxReplace", "ReplPriyComboBox"),
                           Row(AclAction::EnableReplaceDscp, EnableReplaceDscp, &cbxEnableReplace, &EnableReplComboBox)
                               .Named("cbxEnableReplace", "EnableReplComboBox")
                               .Captioned("Enable Replace DSCP"),
                           Row(AclAction::ReplaceDscp, ReplaceDscp, &cbxReplaceDscp, &ReplDSCPEdit)
                               .Named("cbxReplaceDscp", "ReplDSCPEdit")
                               .Captioned("Replace DSCP"),
                       },
                   .Rule = AclBoxRule{.Test = AclTest::None},
                   .Follows = false});
    // The row status sits at column 1, row 6, with its own apply box, so Edit can leave it out.
    cbxRow = grid.ApplyBox(1, 6, "cbxRow");
    RowComboBox = grid.Combo(1, 6, "RowComboBox", "Row Status");
    PermitComboBox->OnChange = [this](ui::Component*) { PermitComboBoxChange(); };

    // Lists one field per window, then the action's fields, then the row status. ResetChecks
    // clears all of these boxes, and UncheckedColumns reports each column whose box is clear.
    std::vector<AclRuleField> fields;
    for (int w = 0; w < PayloadWindowCount; ++w) fields.push_back({{windows_[w].Box, FirstWindow + w}});
    fields_ = AclRuleFields(action_.Fields(std::move(fields), {{{cbxRow, RowStatus}}}));
}

void TUserDefinedInformationRuleForm::FormCreate(ui::Component*) {
    OpenRowTable(Rules, {.Table = &RuleTable,
                         .KeyCount = 2,
                         .Bind =
                             [this](DialogRequest& request) {
                                 request.BindEdit(ProfileIdColumn, "%i{n1x255}", ProfileIDEdit);
                                 request.BindEdit(AccessIdColumn, "%i{n1x255}", AccessIDEdit);
                                 for (int w = 0; w < PayloadWindowCount; ++w)
                                     request.BindEdit(FirstWindow + w, "%s{l32}", windows_[w].Edit);
                                 action_.Bind(request);
                             },
                         .Options = SynchronousTableOptions(PayloadRuleRows),
                         .RowStatusColumn = RowStatus,
                         .RowStatusCombo = RowComboBox,
                         .KeepsRowStatus = true,
                         .KeyEdits = {ProfileIDEdit, AccessIDEdit},
                         .ClearedEdits = {ProfileIDEdit, AccessIDEdit, OffsetGroupFirstEdit, OffsetGroupSecondEdit,
                                          OffsetGroupThirdEdit, OffsetGroupForthEdit, OffsetGroupFifthEdit,
                                          PriorityEdit, ReplDSCPEdit},
                         .KeepsEditorsWithoutRow = true});
    // Selects createAndGo first so that a first Add passes its row status test, then reads the
    // rows and shows the count.
    Rules.SelectRowStatus(RowStatusValue::CreateAndGo);
    ResetRowButtons();
    Rules.Reread();
    ShowRowCount();
}

// ------------------------------------------------------------------------------------------------ states

void TUserDefinedInformationRuleForm::SetPriorityGroupEnabled(bool enabled) {
    // Covers five editors and their five apply boxes. The permit box and permit combo are not in
    // the list, so they stay usable.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             EnablePriComboBox, PriorityEdit, ReplPriyComboBox, EnableReplComboBox, ReplDSCPEdit, cbxEnablePriority,
             cbxPriority, cbxReplace, cbxEnableReplace, cbxReplaceDscp})
        SetEditorEnabled(control, enabled);
}

void TUserDefinedInformationRuleForm::PermitComboBoxChange() {
    // An exact, case-sensitive match: only "deny" disables the group.
    SetPriorityGroupEnabled(PermitComboBox->Text() != "deny");
}

void TUserDefinedInformationRuleForm::ClearRuleEditors() {
    ClearEditors();
    fields_.ResetChecks();
    ShowRowCount();
}

void TUserDefinedInformationRuleForm::RowSelectionChanged(bool selected) {
    const ui::ListItem* row = ListView1->Selected();
    // With no selected row, the group is enabled again and the editors are not cleared here.
    if (!selected || !row) return SetPriorityGroupEnabled(true);
    // The caption holds the profile ID and sub-item 0 holds the access ID. A row with too few
    // sub-items yields empty text instead of an out-of-range read.
    ProfileIDEdit->SetText(row->Caption());
    AccessIDEdit->SetText(row->SubItems().Count() > 0 ? row->SubItems()[0] : std::string());
    const std::string permit = row->SubItems().Count() > PermitSubItem ? row->SubItems()[PermitSubItem] : std::string();
    // The list text is lowercased, so "Deny" or "DENY" in the list also disables the group, unlike
    // the combo test.
    SetPriorityGroupEnabled(Lower(permit) != "deny");
}

// The editors cleared, the priority group as the action has it.
void TUserDefinedInformationRuleForm::ResetAfterWrite() {
    // After the editors and apply boxes are cleared, PermitComboBoxChange applies the deny rule
    // again to whatever the permit combo now shows.
    ClearRuleEditors();
    PermitComboBoxChange();
}

void TUserDefinedInformationRuleForm::GetButtonClick() {
    Rules.Reread();
    AfterWrite();
}

// ------------------------------------------------------------------------------------------------ checks

// Both IDs, the first check of Add and Edit.
bool TUserDefinedInformationRuleForm::CheckRule() {
    // The comma operator shows the message and then returns false. The profile ID is tested first,
    // so when both IDs are empty only its message appears.
    if (ProfileIDEdit->Text().empty()) return ShowMessage(this, "Profile ID must be set."), false;
    if (AccessIDEdit->Text().empty()) return ShowMessage(this, "Access ID must be set."), false;
    return true;
}

// The two-window rule over the checked windows, then each checked window's text.
bool TUserDefinedInformationRuleForm::WindowsPass() {
    std::vector<std::string> checked;
    for (const Window& window : windows_)
        if (window.Box->Checked()) checked.push_back(window.Edit->Text());
    // Only checked windows count toward the two-window rule, and the focus goes to the first
    // window whichever window caused the refusal.
    if (TooManyWindowsInUse(checked))
        return RefuseInput(this, "Packet(s) Offset can not over two groups.", OffsetGroupFirstEdit), false;
    for (int w = 0; w < PayloadWindowCount; ++w) {
        const Window& window = windows_[w];
        // Unchecked windows are skipped. The first checked window with invalid text is named and
        // focused.
        if (!window.Box->Checked() || WindowTextValid(window.Edit->Text())) continue;
        RefuseInput(this, "Packet(s) Offset [" + WindowRange(w) + "] can not contain invalid character(s).",
                    window.Edit);
        return false;
    }
    return true;
}

// ------------------------------------------------------------------------------------------------ writes

// The unchecked fields and, for a checked "deny", the five priority fields; Add always sends the row status.
std::vector<int> TUserDefinedInformationRuleForm::ColumnsLeftOut(RuleWrite write) const {
    std::vector<int> out = fields_.UncheckedColumns();
    AppendColumns(out, action_.DenyLeftOut());
    // Removes every copy of RowStatus from the list. For example, with cbxRow clear,
    // UncheckedColumns contains RowStatus; it is erased here, so Add sends the row status anyway.
    if (write == RuleWrite::Add) out.erase(std::remove(out.begin(), out.end(), RowStatus), out.end());
    return out;
}

void TUserDefinedInformationRuleForm::EditButtonClick() {
    if (!CheckRule()) return;
    // A checked "destroy" deletes the row before WindowsPass runs, so invalid window text cannot
    // block a delete.
    if (RowComboBox->Text() == "destroy" && cbxRow->Checked()) return DeleteRule();
    if (!WindowsPass()) return;
    WriteRule(RuleWrite::Edit);
}

void TUserDefinedInformationRuleForm::AddButtonClick() {
    if (!CheckRule()) return;
    const std::string accessId = AccessIDEdit->Text();
    // The access ID is passed by pointer, so a list row counts as a match only if both IDs match.
    if (ListHasKey(*ListView1, ProfileIDEdit->Text(), &accessId))
        return RefuseInput(
            this, "There is already a record with the same Profile ID and Access ID. Please modified eithor of them.",
            ProfileIDEdit);
    // An unchecked row status is not tested here, yet ColumnsLeftOut still sends it on Add.
    if (cbxRow->Checked() && RowComboBox->Text() != "createAndGo")
        return RefuseInput(this, "Row State must be createAndGo.", RowComboBox);
    if (!WindowsPass()) return;
    WriteRule(RuleWrite::Add);
}

/*
 * Builds and drives the packet-content rule dialog: rules keyed by a profile ID and an access ID,
 * with four chunk values and offsets, the action rows, a port page, a time range and an owner.
 * Only the offsets, the time range and the action rows have apply boxes in fields_; the chunk
 * values are bound but belong to no field, so UncheckedColumns never includes them. The
 * constructor builds the editors and fields_, and FormCreate binds the columns and reads the
 * table. CheckRule, ColumnsLeftOut and ResetAfterWrite are the hooks the base class's writes use.
 */
#include "Packetcontentruleformunit.h"

#include "AclKeyRanges.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

TPktContentRuleForm* PktContentRuleForm = nullptr;

namespace {

const CatalogTable& RuleTable = Oid_acl::E_12_9_3_7_1;

// Values and offsets alternate, so chunk n (from 0) has its value at 2 + 2n and its offset at 3 +
// 2n. For example, n = 2 gives Chunk3Value 6 and Chunk3 7. The binding loop in FormCreate relies
// on this order.
enum Column {
    ProfileIdColumn,
    AccessIdColumn,
    Chunk1Value,
    Chunk1,
    Chunk2Value,
    Chunk2,
    Chunk3Value,
    Chunk3,
    Chunk4Value,
    Chunk4,
    EnablePriority,
    Priority,
    ReplacePriority,
    Permit,
    RulePort,
    RowStatus,
    OwnerColumn,
    RxRate,
    TimeRangeName,
    MirrorGroup,
    ReplaceDscpState,
    ReplaceDscpValue,
};

}  // namespace

TPktContentRuleForm::TPktContentRuleForm(ui::Component* owner) : TAclRuleForm(owner, 820, 680, "PktContentRuleForm") {
    BuildEditors();
}

void TPktContentRuleForm::BuildEditors() {
    // Grid column 0 runs from row 0 to row 9.
    constexpr int Rows = 10;
    BuildTableArea("ListView1", 160, true, EditorGrid::RowHeight * Rows + 16);
    ListView1 = TableList;
    EditorGrid grid(this, EditorPanel, 360, 150);
    edtProfile = grid.Edit(0, 0, "edtProfile", "Profile ID", 80);
    edtAccess = grid.Edit(0, 1, "edtAccess", "Access ID", 80);
    keys_ = {edtProfile, edtAccess, "IP Rule ID"};
    edtChunk1Value = grid.Edit(0, 2, "edtChunk1Value", "Chunk1 Value", 80);
    // Only the offsets get apply boxes; the chunk values have none.
    cbxChunk1Offset = grid.ApplyBox(0, 3, "cbxChunk1Offset");
    edtChunk1Offset = grid.Edit(0, 3, "edtChunk1Offset", "Chunk1 Offset", 80);
    edtChunk2Value = grid.Edit(0, 4, "edtChunk2Value", "Chunk2 Value", 80);
    cbxChunk2Offset = grid.ApplyBox(0, 5, "cbxChunk2Offset");
    edtChunk2Offset = grid.Edit(0, 5, "edtChunk2Offset", " Chunk2 Offset", 80);
    edtChunk3Value = grid.Edit(0, 6, "edtChunk3Value", "Chunk3 Value", 80);
    cbxChunk3Offset = grid.ApplyBox(0, 7, "cbxChunk3Offset");
    edtChunk3Offset = grid.Edit(0, 7, "edtChunk3Offset", "Chunk3 Offset", 80);
    edtChunk4Value = grid.Edit(0, 8, "edtChunk4Value", "Chunk4 Value", 80);
    cbxChunk4Offset = grid.ApplyBox(0, 9, "cbxChunk4Offset");
    edtChunk4Offset = grid.Edit(0, 9, "edtChunk4Offset", "Chunk4 Offset", 80);

    // A ticked box is sent whatever the action, its box disabled or not.
    using Row = AclActionRow;
    action_.Build(this, grid, 1,
                  {{
                      Row(AclAction::Permit, Permit, &cbxPermit, &PermitComboBox),
                      Row(AclAction::EnablePriority, EnablePriority, &cbxEnablePriority, &PriorityComboBox),
                      Row(AclAction::Priority, Priority, &cbxPriority, &PriorityEdit),
                      Row(AclAction::ReplacePriority, ReplacePriority, &cbxReplacePriority, &ReplaceComboBox),
                      Row(AclAction::EnableReplaceDscp, ReplaceDscpState, &cbxEnableReplaceDscp, &EnableReplComboBox),
                      Row(AclAction::ReplaceDscp, ReplaceDscpValue, &cbxValue, &ReplaceDSCPEdit),
                      Row(AclAction::RxRate, RxRate, &cbxRxRate, &RxRateEdit),
                      Row(AclAction::MirrorGroup, MirrorGroup, &MirrorIDCheckBox, &MirrorIDEdit),
                  }});
    cbxTimeRange = grid.ApplyBox(1, 8, "cbxTimeRange");
    edtTimeRange = grid.Edit(1, 8, "edtTimeRange", "Time Range");
    OwnerComboBox = grid.Combo(1, 9, "OwnerComboBox", "Owner");
    RowComboBox = grid.Combo(1, 10, "RowComboBox", "Row Status");
    RowComboBox->Hide();
    ShowsOnly({OwnerComboBox, edtChunk1Value, edtChunk2Value, edtChunk3Value, edtChunk4Value});

    // Each offset field is checked, when ticked, by CheckHexEdit with 8 and the message "Invalid
    // Offset".
    const auto offset = [this](ui::CheckBox* box, int column, ui::Edit* edit) {
        return AclRuleField{
            {box, column, edit, [this, edit] { return CheckHexEdit(this, edit, 8, "Invalid Offset"); }}};
    };
    // In the order the checks of a write run; the mirror group and DSCP replacement only follow their boxes.
    fields_ = AclRuleFields(action_.Fields(
        {
            offset(cbxChunk1Offset, Chunk1, edtChunk1Offset),
            offset(cbxChunk2Offset, Chunk2, edtChunk2Offset),
            offset(cbxChunk3Offset, Chunk3, edtChunk3Offset),
            offset(cbxChunk4Offset, Chunk4, edtChunk4Offset),
        },
        {{{cbxTimeRange, TimeRangeName, edtTimeRange}}}));
}

void TPktContentRuleForm::FormCreate(ui::Component*) {
    Ports = AddPortPage("Ports");
    OpenRowTable(Rules, {.Table = &RuleTable,
                         .KeyCount = 2,
                         .Bind =
                             [this](DialogRequest& request) {
                                 request.BindEdit(ProfileIdColumn, "%i{n1x14}", edtProfile);
                                 request.BindEdit(AccessIdColumn, "%i{n1x128}", edtAccess);
                                 // Entry n of this array binds to columns Chunk1Value + 2n and
                                 // Chunk1 + 2n.
                                 const std::pair<ui::Edit*, ui::Edit*> chunks[] = {{edtChunk1Value, edtChunk1Offset},
                                                                                   {edtChunk2Value, edtChunk2Offset},
                                                                                   {edtChunk3Value, edtChunk3Offset},
                                                                                   {edtChunk4Value, edtChunk4Offset}};
                                 for (int n = 0; n < 4; ++n) {
                                     request.BindEdit(Chunk1Value + 2 * n, "%i", chunks[n].first);
                                     request.BindEdit(Chunk1 + 2 * n, "%s{l8}", chunks[n].second);
                                 }
                                 action_.Bind(request);
                                 BindPorts(request, RulePort, Ports);
                                 request.BindComboBox(OwnerColumn, OwnerComboBox);
                                 request.BindEdit(TimeRangeName, "%s", edtTimeRange);
                             },
                         .Options = SynchronousTableOptions(AclRuleRows),
                         .RowStatusColumn = RowStatus,
                         .RowStatusCombo = RowComboBox,
                         .KeepsRowStatus = true,
                         .KeyEdits = {edtProfile, edtAccess},
                         .ClearedEdits = {edtProfile, edtAccess, edtChunk1Value, edtChunk2Value, edtChunk3Value,
                                          edtChunk4Value, edtChunk1Offset, edtChunk2Offset, edtChunk3Offset,
                                          edtChunk4Offset, PriorityEdit, RxRateEdit, edtTimeRange}});
    // The editors and ticks are cleared first, and then the combo box defaults are set, since
    // ClearedEdits holds no combo box.
    ClearRuleEditors();
    PriorityComboBox->SetText("disabled");
    ReplaceComboBox->SetText("disabled");
    EnableReplComboBox->SetText("disabled");
    PermitComboBox->SetText("permit");
    OwnerComboBox->SetText("acl");
    // createAndGo is chosen so that the first Add creates a row.
    Rules.SelectRowStatus(RowStatusValue::CreateAndGo);
    // The controls as the action "permit" has them from the start.
    action_.ActionChanged();
    ResetRowButtons();
    Rules.Reread();
    ShowRowCount();
}

// ------------------------------------------------------------------------------------------------ states

void TPktContentRuleForm::ClearRuleEditors() {
    ClearEditors();
    fields_.ResetChecks();
    ShowRowCount();
}

void TPktContentRuleForm::RowSelectionChanged(bool selected) {
    if (selected) {
        // The keys are copied from the list row: the caption becomes the profile ID, and the first
        // sub-item becomes the access ID, or empty text if the row has no sub-items.
        const ui::ListItem* row = ListView1->Selected();
        edtProfile->SetText(row->Caption());
        edtAccess->SetText(row->SubItems().Count() > 0 ? row->SubItems()[0] : std::string());
    }
    // The priority state is applied again both on selection and on losing it, before a deselection
    // clears the editors.
    action_.PriorityChanged();
    if (!selected) ClearRuleEditors();
}

void TPktContentRuleForm::ResetAfterWrite() { ClearRuleEditors(); }

void TPktContentRuleForm::GetButtonClick() {
    // After the re-read, the buttons reset, the action's controls are set and the editors and
    // ticks are cleared.
    Rules.Reread();
    ResetRowButtons();
    action_.ActionChanged();
    ClearRuleEditors();
}

// ------------------------------------------------------------------------------------------------ checks

bool TPktContentRuleForm::CheckRule() {
    // The order is: both IDs, then every ticked field (each ticked offset must pass the hex
    // check), then at least one port. There is no mutex check between fields here.
    if (edtProfile->Text().empty()) return RefuseInput(this, "IP Rule ID must be set.", edtProfile), false;
    if (edtAccess->Text().empty()) return RefuseInput(this, "IP Rule Access ID must be set.", edtAccess), false;
    if (!fields_.Boxes().TickedEditorsPass(this, "Some checked field is empty")) return false;
    return RuleHasPort(this, Ports);
}

// ------------------------------------------------------------------------------------------------ writes

// The unchecked fields and the priority rule's columns, whatever the action.
std::vector<int> TPktContentRuleForm::ColumnsLeftOut(RuleWrite) const {
    // The write kind is unnamed, so Add and Edit leave out the same columns, whichever action is
    // chosen.
    std::vector<int> out = fields_.UncheckedColumns();
    AppendColumns(out, action_.PriorityLeftOut(*ListView1));
    return out;
}

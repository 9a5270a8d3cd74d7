/*
 * Builds and runs the form for rules keyed by a mask ID and an access ID, with one apply box
 * beside each match field. BuildEditors hands the action rows to action_ and gathers them with the
 * match fields into fields_, which the checks, resets and writes all share. FormCreate binds every
 * column of the rule table to its editor, sets the default choices and reads the table. A write
 * goes through the TAclRuleForm overrides: CheckRule refuses bad input in a fixed order, and
 * ColumnsLeftOut picks the columns the SET skips. RowSelectionChanged itself sets only the two ID
 * edits.
 */
#include "Ethernetinformationruleunit.h"

#include "AclKeyRanges.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

TEthernetInformationRuleForm* EthernetInformationRuleForm = nullptr;

namespace {

const CatalogTable& RuleTable = Oid_acl::E_12_9_3_1_1;

// The order follows the variables of the table request; each value is the variable index used in
// Bind, in the action rows and in fields_.
enum Column {
    MaskIdColumn,
    AccessIdColumn,
    VlanName,
    SourceMac,
    DestMac,
    Dot1p,
    EthernetType,
    EnablePriority,
    Priority,
    ReplacePriority,
    PermitRule,
    RulePort,
    RxRate,
    RowStatus,
    TimeRangeName,
    RuleOwner,
    MirrorGroup,
    ReplaceDscpState,
    ReplaceDscpValue,
};

constexpr const char* MacMessage = "Invalid MAC Address";

}  // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(ui::Component* owner)
    : TAclRuleForm(owner, 820, 680, "EthernetInformationRuleForm", "AddCheckButton", "CleanCheButton") {
    // The base class builds the two check buttons under the names passed to it; these fields only
    // keep them under this form's names.
    AddCheckButton = CheckButton;
    CleanCheButton = UncheckButton;
    BuildEditors();
}

void TEthernetInformationRuleForm::BuildEditors() {
    // The nine editor rows set the editor panel's height to RowHeight * 9 + 16.
    constexpr int Rows = 9;
    BuildTableArea("ListView1", 160, true, EditorGrid::RowHeight * Rows + 16);
    ListView1 = TableList;
    EditorGrid grid(this, EditorPanel, 360, 150);
    MaskIDEdit = grid.Edit(0, 0, "MaskIDEdit", "Mask ID", 80);
    AccessEdit = grid.Edit(0, 1, "AccessEdit", "Access ID", 80);
    keys_ = {MaskIDEdit, AccessEdit, "Mask ID"};
    // Each apply box shares its editor's grid cell; the box decides whether that field is checked
    // and written.
    cbxVlan = grid.ApplyBox(0, 2, "cbxVlan");
    VlanRuleEdit = grid.Edit(0, 2, "VlanRuleEdit", "VLAN Name");
    cbxSource = grid.ApplyBox(0, 3, "cbxSource");
    SourceMACEdit = grid.Edit(0, 3, "SourceMACEdit", "Source MAC Address ");
    cbxDestination = grid.ApplyBox(0, 4, "cbxDestination");
    DestMACEdit = grid.Edit(0, 4, "DestMACEdit", "Destination MAC Address ");
    cbxIEEE802dot1P = grid.ApplyBox(0, 5, "cbxIEEE802dot1P");
    IEEE8021pEdit = grid.Edit(0, 5, "IEEE8021pEdit", "802.1p");
    cbxEtherType = grid.ApplyBox(0, 6, "cbxEtherType");
    EthTypeEdit = grid.Edit(0, 6, "EthTypeEdit", "Ethernet Type ");
    cbxTimeRange = grid.ApplyBox(0, 7, "cbxTimeRange");
    edtTimeRange = grid.Edit(0, 7, "edtTimeRange", "Time Range");
    RuleOwnerComboBox = grid.Combo(0, 8, "RuleOwnerComboBox", "Owner");

    // Check All touches these boxes only while they are enabled, Clear Checks and the reset always.
    const AclBoxRule clearedEvenDisabled{.CheckAll = BoxTouch::WhenEnabled};
    using Row = AclActionRow;
    // The action rows go in grid column 1, beside the match fields. Each row ties an action to its
    // table column, its apply box and its editor.
    action_.Build(this, grid, 1,
                  {{
                      Row(AclAction::Permit, PermitRule, &cbxPermit, &PermitComboBox),
                      Row(AclAction::EnablePriority, EnablePriority, &cbxEnablePriority, &EnablePriorityComboBox)
                          .Named("cbxEnablePriority", "EnablePriorityComboBox"),
                      Row(AclAction::Priority, Priority, &cbxPriority, &PriorityEdit)
                          .Ruled(clearedEvenDisabled)
                          .Formatted("%i{n0x7}"),
                      Row(AclAction::ReplacePriority, ReplacePriority, &cbxReplacePriority, &ReplacePriorityComboBox)
                          .Named("cbxReplacePriority", "ReplacePriorityComboBox")
                          .Ruled(clearedEvenDisabled),
                      Row(AclAction::EnableReplaceDscp, ReplaceDscpState, &cbxEnableReplaceDscp, &EnableReplComboBox),
                      Row(AclAction::ReplaceDscp, ReplaceDscpValue, &cbxValue, &ReplaceDSCPEdit),
                      // The RX rate's range is checked after the addresses (CheckRule).
                      Row(AclAction::RxRate, RxRate, &cbxRxRate, &RxRateEdit).Ruled(clearedEvenDisabled),
                      Row(AclAction::MirrorGroup, MirrorGroup, &MirrorIDCheckBox, &MirrorIDEdit),
                  }});
    // The hidden combo carries the RowStatus value, through RowStatusCombo in FormCreate.
    RowComboBox = grid.Combo(1, 8, "RowComboBox", "");
    RowComboBox->Hide();
    ShowsOnly({RuleOwnerComboBox});

    // In the order the checks of a write run (the DSCP replacement and mirror group boxes test nothing).
    fields_ = AclRuleFields(action_.Fields(
        {
            {{cbxVlan, VlanName, VlanRuleEdit}},
            {{cbxSource, SourceMac, SourceMACEdit}},
            {{cbxDestination, DestMac, DestMACEdit}},
            {{cbxIEEE802dot1P, Dot1p, IEEE8021pEdit}},
            {{cbxEtherType, EthernetType, EthTypeEdit}},
        },
        {{{cbxTimeRange, TimeRangeName, edtTimeRange}}}));
}

void TEthernetInformationRuleForm::FormCreate(ui::Component*) {
    Ports = AddPortPage("Static Ports");
    // KeyCount 2: the mask ID and access ID columns form the key, matching KeyEdits.
    OpenRowTable(Rules, {.Table = &RuleTable,
                         .KeyCount = 2,
                         .Bind =
                             [this](DialogRequest& request) {
                                 request.BindEdit(MaskIdColumn, "%i{n1x14}", MaskIDEdit);
                                 request.BindEdit(AccessIdColumn, "%i{n1x128}", AccessEdit);
                                 request.BindEdit(VlanName, "%s{l32}", VlanRuleEdit);
                                 request.BindEdit(SourceMac, "%s{l12}", SourceMACEdit);
                                 request.BindEdit(DestMac, "%s{l12}", DestMACEdit);
                                 request.BindEdit(Dot1p, "%i{n0x7}", IEEE8021pEdit);
                                 request.BindEdit(EthernetType, "%s{l4}", EthTypeEdit);
                                 // action_ binds the columns of the action rows it was built with,
                                 // between the match fields and the ports.
                                 action_.Bind(request);
                                 BindPorts(request, RulePort, Ports);
                                 request.BindEdit(TimeRangeName, "%s", edtTimeRange);
                                 request.BindComboBox(RuleOwner, RuleOwnerComboBox);
                             },
                         .Options = SynchronousTableOptions(AclRuleRows),
                         .RowStatusColumn = RowStatus,
                         .RowStatusCombo = RowComboBox,
                         .KeepsRowStatus = true,
                         .KeyEdits = {MaskIDEdit, AccessEdit},
                         .ClearedEdits = {MaskIDEdit, AccessEdit, VlanRuleEdit, SourceMACEdit, DestMACEdit,
                                          IEEE8021pEdit, EthTypeEdit, PriorityEdit, RxRateEdit, edtTimeRange}});
    // The editors are emptied and the boxes reset first, so the defaults set below are what the
    // form starts with.
    ResetEditors();
    EnablePriorityComboBox->SetText("disabled");
    ReplacePriorityComboBox->SetText("disabled");
    EnableReplComboBox->SetText("disabled");
    PermitComboBox->SetText("permit");
    // The hidden RowStatus combo starts at CreateAndGo.
    Rules.SelectRowStatus(RowStatusValue::CreateAndGo);
    RuleOwnerComboBox->SetText("acl");
    action_.PriorityChanged();
    ResetRowButtons();
    action_.ActionChanged();
    Rules.Reread();
    ShowRowCount();
}

// ------------------------------------------------------------------------------------------------ states

void TEthernetInformationRuleForm::ResetEditors() {
    ClearEditors();
    // Besides the cleared edits, the apply boxes are reset through fields_.
    fields_.ResetChecks();
    ShowRowCount();
}

void TEthernetInformationRuleForm::RowSelectionChanged(bool selected) {
    if (selected) {
        const ui::ListItem* row = ListView1->Selected();
        // Only the keys are copied: the caption is the mask ID and the first sub-item is the
        // access ID. A row without sub-items gives an empty access ID.
        MaskIDEdit->SetText(row->Caption());
        AccessEdit->SetText(row->SubItems().Count() > 0 ? row->SubItems()[0] : std::string());
    } else {
        ResetEditors();
    }
    // ActionChanged runs on both paths, so the action controls follow the new state of the
    // editors.
    action_.ActionChanged();
}

// The editors reset, the action's controls set.
void TEthernetInformationRuleForm::ResetAfterWrite() {
    ResetEditors();
    action_.ActionChanged();
}

void TEthernetInformationRuleForm::GetButtonClick() {
    Rules.Reread();
    // After a plain refresh, the form gets the same reset as after a write.
    AfterWrite();
}

// ------------------------------------------------------------------------------------------------ checks

bool TEthernetInformationRuleForm::CheckRule() {
    // Each failed check shows its message and returns false at once, so only the first problem is
    // reported. The comma operator lets RefuseInput run while the line yields false.
    if (MaskIDEdit->Text().empty()) return RefuseInput(this, "Mask ID must be set.", MaskIDEdit), false;
    if (AccessEdit->Text().empty()) return RefuseInput(this, "Access ID must be set.", AccessEdit), false;
    // Every ticked field must be filled before any field's format is checked.
    if (!fields_.Boxes().TickedEditorsPass(this, "Some check field is empty")) return false;
    // A MAC address must be 12 hex digits and the Ethernet type 4; each is checked only when its
    // box is ticked.
    if (cbxSource->Checked() && !CheckHexEdit(this, SourceMACEdit, 12, MacMessage)) return false;
    if (cbxDestination->Checked() && !CheckHexEdit(this, DestMACEdit, 12, MacMessage)) return false;
    if (cbxEtherType->Checked() && !CheckHexEdit(this, EthTypeEdit, 4, "Invalid Ethernet Type")) return false;
    if (cbxPriority->Checked()) {
        // A text that is not an integer becomes -1 and is refused like an out-of-range value: "8"
        // and "x" both fail, while "0" to "7" pass.
        const long long priority = TextToIntDef(PriorityEdit->Text(), -1);
        if (priority < 0 || priority > 7)
            return RefuseInput(this, "Priority value should between 0-7", PriorityEdit), false;
    }
    if (cbxRxRate->Checked() && !action_.RxRateInRange(this)) return false;
    // Ports are checked last, and the result of RuleHasPort is the result of the whole check.
    return RuleHasPort(this, Ports);
}

// ------------------------------------------------------------------------------------------------ writes

// The unchecked fields, for an Edit what a "deny" rule cannot carry, and the priority rule's columns.
std::vector<int> TEthernetInformationRuleForm::ColumnsLeftOut(RuleWrite write) const {
    // The columns of unticked apply boxes come first; the other lists are appended after them.
    std::vector<int> out = fields_.UncheckedColumns();
    // Only an Edit leaves out what a deny rule cannot carry; an Add keeps those columns.
    if (write == RuleWrite::Edit) AppendColumns(out, action_.DenyLeftOut());
    // For Add and Edit alike, action_ picks the priority columns to leave out with the list view
    // at hand.
    AppendColumns(out, action_.PriorityLeftOut(*ListView1));
    return out;
}

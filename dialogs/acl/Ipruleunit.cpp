/*
 * Edits IP access rules, each row keyed by a rule ID and an access ID. BuildEditors pairs most
 * fields with an apply box in a two-column grid and registers the pairs with fields_ and action_,
 * so checks and left-out columns come from one list. FormCreate binds every table column to its
 * editor and sets the defaults a new rule starts with. Selecting a row loads its two keys and
 * locks the protocol, ICMP type and code editors; deselecting resets the form. A write runs
 * CheckRule, then sends every column that ColumnsLeftOut does not drop.
 */
#include "Ipruleunit.h"

#include "AclKeyRanges.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <algorithm>
#include <map>

TIPRuleForm* IPRuleForm = nullptr;

namespace {

const CatalogTable& RuleTable = Oid_acl::E_12_9_3_2_1;

// Each enumerator's position is the column number handed to the binds and to the left-out lists,
// so the order must follow the table; moving or adding one shifts every later column.
enum Column {
    ProfileIdColumn,
    AccessIdColumn,
    RuleVlan,
    SourceIp,
    DestIp,
    Dscp,
    Protocol,
    Icmp,
    Igmp,
    SourcePort,
    DestPort,
    FlagBits,
    ProtocolId,
    UserMask,
    EnablePriority,
    Priority,
    ReplacePriority,
    EnableReplaceDscp,
    ReplaceDscp,
    Permit,
    PortList,
    RxRate,
    RowStatus,
    TimeRangeName,
    SourceMac,
    OwnerColumn,
    IcmpType,
    IcmpCode,
    MirrorGroup,
};

// The columns that do not belong to a protocol.
const std::map<std::string, std::vector<int>> ForeignToProtocol = {
    {"none", {Protocol, Icmp, Igmp, SourcePort, DestPort, FlagBits, ProtocolId, UserMask}},
    {"icmp", {Igmp, SourcePort, DestPort, FlagBits, ProtocolId, UserMask}},
    {"igmp", {Icmp, SourcePort, DestPort, FlagBits, ProtocolId, UserMask}},
    {"tcp", {Icmp, Igmp, ProtocolId, UserMask}},
    {"udp", {Icmp, Igmp, FlagBits, ProtocolId, UserMask}},
    {"protocolId", {Icmp, Igmp, SourcePort, DestPort, FlagBits}},
};

// Sets the check before the enabled state; used to clear and lock, or clear and unlock, the apply
// boxes when the row selection changes.
void Tick(ui::CheckBox* box, bool checked, bool enabled) {
    box->SetChecked(checked);
    box->SetEnabled(enabled);
}

}  // namespace

// The editors are built here, so every pointer FormCreate binds already exists when it runs.
TIPRuleForm::TIPRuleForm(ui::Component* owner) : TAclRuleForm(owner, 820, 760, "IPRuleForm") { BuildEditors(); }

void TIPRuleForm::BuildEditors() {
    // Column 0 of the grid uses rows 0 to 13, so the list area is sized for 14 editor rows plus
    // 16.
    constexpr int Rows = 14;
    BuildTableArea("ListView1", 160, true, EditorGrid::RowHeight * Rows + 16);
    ListView1 = TableList;
    EditorGrid grid(this, EditorPanel, 360, 150);
    IPRuleEdit = grid.Edit(0, 0, "IPRuleEdit", "IP Rule ID", 80);
    AccessIDEdit = grid.Edit(0, 1, "AccessIDEdit", "IP Rule Access ID", 80);
    keys_ = {IPRuleEdit, AccessIDEdit, "IP Rule ID"};
    // The apply box and its editor share a grid cell row; here the box carries the caption and the
    // edit gets an empty one, which is the reverse of the rows below.
    cbxVlan = grid.ApplyBox(0, 2, "cbxVlan", "VLAN Name");
    VLANEdit = grid.Edit(0, 2, "VLANEdit", "");
    cbxSourceIP = grid.ApplyBox(0, 3, "cbxSourceIP");
    SourceIPEdit = grid.Edit(0, 3, "SourceIPEdit", "Source IP Address");
    cbxDestIP = grid.ApplyBox(0, 4, "cbxDestIP");
    DestIPEdit = grid.Edit(0, 4, "DestIPEdit", "Destination IP address");
    cbxDscp = grid.ApplyBox(0, 5, "cbxDscp");
    DSCPEdit = grid.Edit(0, 5, "DSCPEdit", "DSCP");
    cbxProtocol = grid.ApplyBox(0, 6, "cbxProtocol");
    ProtocolComboBox = grid.Combo(0, 6, "ProtocolComboBox", "Rule Protocol");
    cbxRuleIcmp = grid.ApplyBox(0, 7, "cbxRuleIcmp");
    RuleIcmpComboBox = grid.Combo(0, 7, "RuleIcmpComboBox", "Rule ICMP");
    cbxRuleIgmp = grid.ApplyBox(0, 8, "cbxRuleIgmp");
    RuleIgmpComboBox = grid.Combo(0, 8, "RuleIgmpComboBox", "Rule IGMP");
    cbxSourcePort = grid.ApplyBox(0, 9, "cbxSourcePort");
    SourcePortEdit = grid.Edit(0, 9, "SourcePortEdit", "Source Port");
    cbxDestPort = grid.ApplyBox(0, 10, "cbxDestPort");
    DestPortEdit = grid.Edit(0, 10, "DestPortEdit", "Destination Port");
    cbxFBs = grid.ApplyBox(0, 11, "cbxFBs");
    FlagEdit = grid.Edit(0, 11, "FlagEdit", "Flag Bits");
    cbxProtocolID = grid.ApplyBox(0, 12, "cbxProtocolID");
    ProtocolIDEdit = grid.Edit(0, 12, "ProtocolIDEdit", "Protocol ID");
    cbxUserMask = grid.ApplyBox(0, 13, "cbxUserMask");
    UserMaskEdit = grid.Edit(0, 13, "UserMaskEdit", "User Mask");

    // Short names for the BoxTouch values used in the Ruled options of the action rows.
    constexpr BoxTouch WhenEnabled = BoxTouch::WhenEnabled, Never = BoxTouch::Never;
    using Row = AclActionRow;
    // Each action row ties an action, its table column, its apply box and its editor;
    // EnableReplaceDscp, ReplaceDscp and MirrorGroup get rules of their own, and the mirror
    // group's test is None because CheckRule tests it itself.
    action_.Build(this, grid, 1,
                  {{
                      Row(AclAction::Permit, Permit, &cbxPermit, &PermitComboBox),
                      Row(AclAction::EnablePriority, EnablePriority, &cbxEnablePriority, &PriorityComboBox),
                      Row(AclAction::Priority, Priority, &cbxPriority, &PriorityEdit),
                      Row(AclAction::ReplacePriority, ReplacePriority, &cbxReplacePriority, &ReplaceComboBox),
                      Row(AclAction::EnableReplaceDscp, EnableReplaceDscp, &cbxEnableReplaceDscp, &EnableReplComboBox)
                          .Ruled({.CheckAll = WhenEnabled}),
                      Row(AclAction::ReplaceDscp, ReplaceDscp, &cbxValue, &DSCPValueEdit)
                          .Named("cbxValue", "DSCPValueEdit")
                          .Ruled({.CheckAll = WhenEnabled}),
                      Row(AclAction::RxRate, RxRate, &cbxRxRate, &RxRateEdit),
                      Row(AclAction::MirrorGroup, MirrorGroup, &MirrorIDCheckBox, &MirrorIDEdit)
                          .Ruled({WhenEnabled, Never, Never, AclTest::None}),
                  }});
    // The remaining column-1 editors are placed from row 8 onward.
    cbxTimeRange = grid.ApplyBox(1, 8, "cbxTimeRange");
    edtTimeRange = grid.Edit(1, 8, "edtTimeRange", "Time Range");
    cbxType = grid.ApplyBox(1, 9, "cbxType", "Type");
    TypeEdit = grid.Edit(1, 9, "TypeEdit", "");
    cbxCode = grid.ApplyBox(1, 10, "cbxCode", "Code");
    CodeEdit = grid.Edit(1, 10, "CodeEdit", "");
    OwnerComboBox = grid.Combo(1, 11, "OwnerComboBox", "Owner");
    SrcMacAddressEdit = grid.Edit(1, 12, "SrcMacAddressEdit", "Source MAC Address");
    // Holds the row status the table writes (it is given as RowStatusCombo in FormCreate), so it
    // exists but stays hidden.
    RowComboBox = grid.Combo(1, 13, "RowComboBox", "");
    RowComboBox->Hide();
    ShowsOnly({OwnerComboBox, SrcMacAddressEdit});

    // In the order the checks of a write run; the mirror group has a message of its own (CheckRule).
    fields_ = AclRuleFields(action_.Fields(
        {
            {{cbxVlan, RuleVlan, VLANEdit}},
            {{cbxSourceIP, SourceIp, SourceIPEdit, [this] { return ValidIp(SourceIPEdit); }}},
            {{cbxDestIP, DestIp, DestIPEdit, [this] { return ValidIp(DestIPEdit); }}},
            {{cbxDscp, Dscp, DSCPEdit}},
            {{cbxProtocol, Protocol, ProtocolComboBox}},
            {{cbxRuleIcmp, Icmp, RuleIcmpComboBox}},
            {{cbxRuleIgmp, Igmp, RuleIgmpComboBox}},
            {{cbxSourcePort, SourcePort, SourcePortEdit}},
            {{cbxDestPort, DestPort, DestPortEdit}},
            {{cbxFBs, FlagBits, FlagEdit}},
            {{cbxProtocolID, ProtocolId, ProtocolIDEdit}},
            {{cbxUserMask, UserMask, UserMaskEdit, [this] { return ValidUserMask(); }}},
        },
        {
            {{cbxTimeRange, TimeRangeName, edtTimeRange}},
            {{cbxType, IcmpType, TypeEdit}},
            {{cbxCode, IcmpCode, CodeEdit}},
        }));
}

// The port page must exist before OpenRowTable, because the Bind callback hands Ports to
// BindPorts.
void TIPRuleForm::FormCreate(ui::Component*) {
    Ports = AddPortPage("Ports");
    OpenRowTable(
        Rules, {.Table = &RuleTable,
                .KeyCount = 2,
                .Bind =
                    [this](DialogRequest& request) {
                        request.BindEdit(ProfileIdColumn, "%i{n1x14}", IPRuleEdit);
                        request.BindEdit(AccessIdColumn, "%i{n1x128}", AccessIDEdit);
                        request.BindEdit(RuleVlan, "%s{l32}", VLANEdit);
                        request.BindEdit(SourceIp, "%s{l16}", SourceIPEdit);
                        request.BindEdit(DestIp, "%s{l16}", DestIPEdit);
                        request.BindEdit(Dscp, "%i{n0x63l2}", DSCPEdit);
                        request.BindComboBox(Protocol, ProtocolComboBox);
                        request.BindComboBox(Icmp, RuleIcmpComboBox);
                        request.BindComboBox(Igmp, RuleIgmpComboBox);
                        request.BindEdit(SourcePort, "%i{n0x65535l5}", SourcePortEdit);
                        request.BindEdit(DestPort, "%i{n0x65535l5}", DestPortEdit);
                        request.BindEdit(FlagBits, "%i{n0x63l2}", FlagEdit);
                        request.BindEdit(ProtocolId, "%i{n0x255l3}", ProtocolIDEdit);
                        request.BindEdit(UserMask, "%s", UserMaskEdit);
                        // The action columns are bound through action_, which holds their editors.
                        action_.Bind(request);
                        // Ties the PortList column to the port page rather than to an edit.
                        BindPorts(request, PortList, Ports);
                        request.BindEdit(TimeRangeName, "%s", edtTimeRange);
                        request.BindEdit(SourceMac, "%s", SrcMacAddressEdit);
                        request.BindComboBox(OwnerColumn, OwnerComboBox);
                        request.BindEdit(IcmpType, "%i{n0x255}", TypeEdit);
                        request.BindEdit(IcmpCode, "%i{n0x255}", CodeEdit);
                    },
                .Options = SynchronousTableOptions(AclRuleRows),
                .RowStatusColumn = RowStatus,
                .RowStatusCombo = RowComboBox,
                .KeepsRowStatus = true,
                .KeyEdits = {IPRuleEdit, AccessIDEdit},
                .ClearedEdits = {IPRuleEdit, AccessIDEdit, VLANEdit, SourceIPEdit, DestIPEdit, DSCPEdit, SourcePortEdit,
                                 DestPortEdit, FlagEdit, ProtocolIDEdit, UserMaskEdit, PriorityEdit, DSCPValueEdit,
                                 RxRateEdit, edtTimeRange, SrcMacAddressEdit, TypeEdit, CodeEdit}});
    // Defaults for a new rule: no protocol, ICMP, IGMP and priority options disabled, and a permit
    // action.
    ClearEditors();
    ProtocolComboBox->SetText("none");
    RuleIcmpComboBox->SetText("disabled");
    RuleIgmpComboBox->SetText("disabled");
    PriorityComboBox->SetText("disabled");
    ReplaceComboBox->SetText("disabled");
    EnableReplComboBox->SetText("disabled");
    PermitComboBox->SetText("permit");
    // Runs after PermitComboBox is set, so the action-dependent controls are enabled to match
    // "permit".
    action_.ActionChanged();
    // New rows are written as createAndGo.
    Rules.SelectRowStatus(RowStatusValue::CreateAndGo);
    OwnerComboBox->SetText("acl");
    ResetRowButtons();
    // Reads the rows before ShowRowCount, so the count shown matches the list.
    Rules.Reread();
    ShowRowCount();
}

// ------------------------------------------------------------------------------------------------ states

void TIPRuleForm::ResetEditors() {
    // Clears the edits and the apply boxes, then re-enables the controls that RowSelectionChanged
    // locks for a selected row.
    ClearEditors();
    fields_.ResetChecks();
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{ProtocolComboBox, cbxProtocol, cbxType, TypeEdit, CodeEdit, cbxCode})
        SetEditorEnabled(control, true);
    ShowRowCount();
}

// With a row selected, the list caption becomes the rule ID and the first sub-item becomes the
// access ID; a row with no sub-items leaves the access ID empty.
void TIPRuleForm::RowSelectionChanged(bool selected) {
    if (selected) {
        const ui::ListItem* row = ListView1->Selected();
        IPRuleEdit->SetText(row->Caption());
        AccessIDEdit->SetText(row->SubItems().Count() > 0 ? row->SubItems()[0] : std::string());
    }
    // While a row is selected, the protocol, its box and the ICMP type and code are unchecked and
    // locked, so an edit cannot change them; on deselect ResetEditors re-enables them.
    SetEditorEnabled(ProtocolComboBox, !selected);
    Tick(cbxProtocol, false, !selected);
    action_.PriorityChanged();
    for (ui::CheckBox* box : {cbxType, cbxCode}) Tick(box, false, !selected);
    SetEditorEnabled(TypeEdit, !selected);
    SetEditorEnabled(CodeEdit, !selected);
    if (!selected) ResetEditors();
}

// ------------------------------------------------------------------------------------------------ checks

bool TIPRuleForm::ValidIp(ui::Edit* edit) { return CheckIpEdit(this, edit, "Please input a valid ip"); }

bool TIPRuleForm::ValidUserMask() { return CheckHexEdit(this, UserMaskEdit, 8, "Invalid User Mask"); }

// The checks run in a fixed order and stop at the first refusal: the two keys, each ticked field
// with its own validator in the order of fields_, the mirror group, and finally at least one port.
bool TIPRuleForm::CheckRule() {
    // The comma expression shows the refusal first and then returns false.
    if (IPRuleEdit->Text().empty()) return RefuseInput(this, "IP Rule ID must be set.", IPRuleEdit), false;
    if (AccessIDEdit->Text().empty()) return RefuseInput(this, "IP Rule Access ID must be set.", AccessIDEdit), false;
    if (!fields_.Boxes().TickedEditorsPass(this, "Some checked field is empty")) return false;
    if (MirrorIDCheckBox->Checked() && MirrorIDEdit->Text().empty())
        return RefuseInput(this, "Mirror Group ID checked but it is empty", MirrorIDEdit), false;
    return RuleHasPort(this, Ports);
}

// ------------------------------------------------------------------------------------------------ writes

std::vector<int> TIPRuleForm::ColumnsLeftOut(RuleWrite) const {
    // For example, with the protocol box ticked and "udp" chosen, Icmp, Igmp, FlagBits, ProtocolId
    // and UserMask are added; "tcp" keeps FlagBits. An unticked box, or a protocol text not in the
    // map, adds no protocol columns.
    std::vector<int> out = fields_.UncheckedColumns();
    AppendColumns(out, action_.DenyLeftOut());
    if (cbxProtocol->Checked()) {
        const auto foreign = ForeignToProtocol.find(ProtocolComboBox->Text());
        if (foreign != ForeignToProtocol.end()) AppendColumns(out, foreign->second);
    }
    // The priority columns are judged against the list view as well as the action.
    AppendColumns(out, action_.PriorityLeftOut(*ListView1));
    return out;
}

// After a write the form goes back to the state of a fresh Add.
void TIPRuleForm::ResetAfterWrite() { ResetEditors(); }

// Rereads, then restores the buttons, the action-dependent controls and the editors, so nothing
// from a previous selection lingers.
void TIPRuleForm::GetButtonClick() {
    Rules.Reread();
    ResetRowButtons();
    action_.ActionChanged();
    ResetEditors();
}

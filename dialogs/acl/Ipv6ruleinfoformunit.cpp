/*
 * Builds and drives the IPv6 rule dialog: an apply box sits beside each field, and the ticked
 * boxes decide which columns a write sends. The constructor lays out the editors and then gathers
 * their boxes into fields_, and FormCreate binds every editor to a column of the rule table and
 * reads it. CheckRule, ColumnsLeftOut and ResetAfterWrite supply the checks, the left-out columns
 * and the reset that the base class's writes use. The permit and protocol combo boxes decide which
 * port editors are open; a row selection applies those states again, and losing the selection
 * resets the editors and ticks.
 */
#include "Ipv6ruleinfoformunit.h"

#include "AclKeyRanges.h"
#include "CatalogTables.h"
#include "EditorGrid.h"
#include "EditorInput.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

TIpv6RuleForm* Ipv6RuleForm = nullptr;

namespace {

// The catalog table that the rows are read from and written to.
const CatalogTable& RuleTable = Oid_acl::E_12_9_3_4_1;

// The order of the members gives the table column indices, from 0 for the profile ID to 18 for the
// mirror group. The first two are the keys (KeyCount = 2). Inserting a member shifts every later
// column in the binding and in fields_.
enum Column {
    ProfileIdColumn,
    AccessIdColumn,
    Class,
    Flowlabel,
    SourceAddress,
    DestAddress,
    EnablePriority,
    Priority,
    ReplacePriority,
    Permit,
    PortList,
    RxRate,
    RowStatus,
    TimeRangeName,
    OwnerColumn,
    Protocol,
    SourcePort,
    DestPort,
    MirrorGroup,
};

// Shared by the class check and the pass over the other ticked editors.
constexpr const char* EmptyMessage = "Some checked field is empty";

}  // namespace

// Editors come before fields because BuildFields reads the boxes, editors and action rows that
// BuildEditors creates; in the other order fields_ would hold null pointers.
TIpv6RuleForm::TIpv6RuleForm(ui::Component* owner) : TAclRuleForm(owner, 860, 680, "Ipv6RuleForm") {
    BuildEditors();
    BuildFields();
}

void TIpv6RuleForm::BuildEditors() {
    // Grid column 0 runs from row 0 to row 8, so the table area leaves room for nine rows plus 16
    // pixels.
    constexpr int Rows = 9;
    BuildTableArea("ListView1", 160, true, EditorGrid::RowHeight * Rows + 16);
    ListView1 = TableList;
    EditorGrid grid(this, EditorPanel, 420, 150);
    edtRuleID = grid.Edit(0, 0, "edtRuleID", "Profile ID", 80);
    edtRuleAccessID = grid.Edit(0, 1, "edtRuleAccessID", "Access ID", 80);
    keys_ = {edtRuleID, edtRuleAccessID, "IPv6 Rule ID"};
    // Each apply box shares its grid cell with the editor placed after it; for example, the class
    // box and its edit both sit at column 0, row 2.
    cbxRuleClass = grid.ApplyBox(0, 2, "cbxRuleClass");
    edtRuleClass = grid.Edit(0, 2, "edtRuleClass", "Class (0-255)", 80);
    cbxRuleFlowlabel = grid.ApplyBox(0, 3, "cbxRuleFlowlabel");
    edtRuleFlowlabel = grid.Edit(0, 3, "edtRuleFlowlabel", "Flowlabel (0-FFFFF)", 80);
    cbxRuleSrcIpv6addr = grid.ApplyBox(0, 4, "cbxRuleSrcIpv6addr");
    edtRuleSrcIpv6addr = grid.Edit(0, 4, "edtRuleSrcIpv6addr", "Source IPv6 Address", 240);
    cbxRuleDstIpv6addr = grid.ApplyBox(0, 5, "cbxRuleDstIpv6addr");
    edtRuleDstIpv6addr = grid.Edit(0, 5, "edtRuleDstIpv6addr", "Destination IPv6 Address", 240);
    ProtocolCheckBox = grid.ApplyBox(0, 6, "ProtocolCheckBox");
    cbxProtocol = grid.Combo(0, 6, "cbxProtocol", "Protocol");
    SourcePortCheckBox = grid.ApplyBox(0, 7, "SourcePortCheckBox");
    edtSourcePort = grid.Edit(0, 7, "edtSourcePort", "Source Port", 80);
    DestinationPortCheckBox = grid.ApplyBox(0, 8, "DestinationPortCheckBox");
    edtDestinationPort = grid.Edit(0, 8, "edtDestinationPort", "Destination Port", 80);

    using Row = AclActionRow;
    // The action rows go in grid column 1. Each row ties an action to its table column, its apply
    // box and its editor, and action_ later adds their fields to fields_ and binds them.
    action_.Build(this, grid, 1,
                  {{
                      Row(AclAction::Permit, Permit, &cbxPermit, &PermitComboBox),
                      Row(AclAction::EnablePriority, EnablePriority, &cbxEnablePriority, &PriorityComboBox),
                      Row(AclAction::Priority, Priority, &cbxPriority, &PriorityEdit).Formatted("%i{n0x7}"),
                      Row(AclAction::ReplacePriority, ReplacePriority, &cbxReplacePriority, &ReplaceComboBox),
                      // Only the reset touches the RX rate's box.
                      Row(AclAction::RxRate, RxRate, &cbxRxRate, &RxRateEdit)
                          .Ruled({BoxTouch::Never, BoxTouch::Never, BoxTouch::Always, AclTest::Range}),
                      Row(AclAction::MirrorGroup, MirrorGroup, &MirrorGroupIDCheckBox, &edtMirrorGroupID)
                          .Named("MirrorGroupIDCheckBox", "edtMirrorGroupID")
                          .Ruled({.CheckAll = BoxTouch::WhenEnabled})
                          .Formatted("%i{n1x4}"),
                  }});
    // The time range, owner and hidden row status take rows 6 to 8 of column 1.
    cbxTimeRange = grid.ApplyBox(1, 6, "cbxTimeRange");
    edtTimeRange = grid.Edit(1, 6, "edtTimeRange", "Time Range");
    OwnerComboBox = grid.Combo(1, 7, "OwnerComboBox", "Owner");
    cbxRow = grid.ApplyBox(1, 8, "cbxRow");
    RowComboBox = grid.Combo(1, 8, "RowComboBox", "");
    // The row status box is ticked and then hidden, so the user can never untick it and the
    // RowStatus column is never among the unchecked columns left out of a write.
    cbxRow->SetChecked(true);
    cbxRow->Hide();
    RowComboBox->Hide();
    ShowsOnly({OwnerComboBox});

    // The handlers are wired only after every control exists, because ProtocolChanged touches the
    // port boxes and edits.
    PermitComboBox->OnChange = [this](ui::Component*) { PermitChanged(); };
    cbxProtocol->OnChange = [this](ui::Component*) { ProtocolChanged(); };
}

void TIpv6RuleForm::BuildFields() {
    // In a field entry, the first of these values tells how Check All treats the box. Ports use
    // WhenEnabled, so Check All ticks them only while tcp or udp has enabled them.
    constexpr BoxTouch WhenEnabled = BoxTouch::WhenEnabled, Never = BoxTouch::Never, Always = BoxTouch::Always;
    // In the order the checks of a write run; the flow label has checks of its own (CheckRule).
    fields_ = AclRuleFields(action_.Fields(
        {
            {{cbxRuleClass, Class, edtRuleClass}},
            {{cbxRuleFlowlabel, Flowlabel}},
            {{cbxRuleSrcIpv6addr, SourceAddress, edtRuleSrcIpv6addr,
              [this] { return ValidAddress(edtRuleSrcIpv6addr); }}},
            {{cbxRuleDstIpv6addr, DestAddress, edtRuleDstIpv6addr,
              [this] { return ValidAddress(edtRuleDstIpv6addr); }}},
        },
        {
            {{cbxTimeRange, TimeRangeName, edtTimeRange}},
            {{cbxRow, RowStatus, RowComboBox}, Always, Never, Never},
            {{ProtocolCheckBox, Protocol, cbxProtocol}},
            action_.Field(AclAction::MirrorGroup),
            {{SourcePortCheckBox, SourcePort, edtSourcePort}, WhenEnabled},
            {{DestinationPortCheckBox, DestPort, edtDestinationPort}, WhenEnabled},
        }));
}

// The port page is added first because the Bind callback passes Ports to BindPorts. The combo box
// defaults are set before ResetEditors and PermitChanged, so the first enabling of controls sees
// "permit" and protocol "none".
void TIpv6RuleForm::FormCreate(ui::Component*) {
    Ports = AddPortPage("Ports");
    OpenRowTable(Rules, {.Table = &RuleTable,
                         .KeyCount = 2,
                         .Bind =
                             [this](DialogRequest& request) {
                                 request.BindEdit(ProfileIdColumn, "%i{n1x14l2}", edtRuleID);
                                 request.BindEdit(AccessIdColumn, "%i{n1x128}", edtRuleAccessID);
                                 request.BindEdit(Class, "%i{n0x255}", edtRuleClass);
                                 // The flow label is bound as hex text; ValidFlowLabel allows at
                                 // most eight characters.
                                 request.BindEdit(Flowlabel, "%h", edtRuleFlowlabel);
                                 // Addresses travel as text and are checked by ValidAddress as
                                 // hex, 32 characters at most.
                                 request.BindEdit(SourceAddress, "%s{l32}", edtRuleSrcIpv6addr);
                                 request.BindEdit(DestAddress, "%s{l32}", edtRuleDstIpv6addr);
                                 action_.Bind(request);
                                 BindPorts(request, PortList, Ports);
                                 request.BindEdit(TimeRangeName, "%s", edtTimeRange);
                                 request.BindComboBox(OwnerColumn, OwnerComboBox);
                                 request.BindComboBox(Protocol, cbxProtocol);
                                 request.BindEdit(SourcePort, "%i{n0x65535}", edtSourcePort);
                                 request.BindEdit(DestPort, "%i{n0x65535}", edtDestinationPort);
                             },
                         .Options = SynchronousTableOptions(AclRuleRows),
                         .RowStatusColumn = RowStatus,
                         .RowStatusCombo = RowComboBox,
                         .KeepsRowStatus = true,
                         .KeyEdits = {edtRuleID, edtRuleAccessID},
                         .ClearedEdits = {edtRuleID, edtRuleAccessID, edtRuleClass, edtRuleFlowlabel,
                                          edtRuleSrcIpv6addr, edtRuleDstIpv6addr, PriorityEdit, RxRateEdit,
                                          edtTimeRange, edtSourcePort, edtDestinationPort, edtMirrorGroupID}});
    PriorityComboBox->SetText("disabled");
    ReplaceComboBox->SetText("disabled");
    PermitComboBox->SetText("permit");
    // With "none", ProtocolChanged unticks and disables both port boxes.
    cbxProtocol->SetText("none");
    OwnerComboBox->SetText("acl");
    ResetEditors();
    ResetRowButtons();
    Rules.Reread();
    PermitChanged();
    ShowRowCount();
}

// ------------------------------------------------------------------------------------------------ states

// The action's controls; "permit" also opens the port fields its protocol uses.
void TIpv6RuleForm::PermitChanged() {
    // With "deny", ProtocolChanged is not run here, so the port boxes keep whatever state they
    // already had.
    action_.ActionChanged();
    if (PermitComboBox->Text() == "permit") ProtocolChanged();
}

// For example, "udp" enables both port boxes and edits, while "none" or any other text unticks the
// boxes and disables everything. An unticked port box then leaves its column out of the write.
void TIpv6RuleForm::ProtocolChanged() {
    const std::string protocol = cbxProtocol->Text();
    const bool ports = protocol == "tcp" || protocol == "udp";
    for (ui::CheckBox* box : {SourcePortCheckBox, DestinationPortCheckBox}) {
        // The box is unticked before it is disabled, so a port ticked under tcp is not sent after
        // the protocol changes.
        if (!ports) box->SetChecked(false);
        box->SetEnabled(ports);
    }
    SetEditorEnabled(edtSourcePort, ports);
    SetEditorEnabled(edtDestinationPort, ports);
}

// The order is: editors emptied, createAndGo chosen so the next write creates a row, ticks reset,
// and the row count shown again.
void TIpv6RuleForm::ResetEditors() {
    ClearEditors();
    Rules.SelectRowStatus(RowStatusValue::CreateAndGo);
    fields_.ResetChecks();
    ShowRowCount();
}

// A selection fills the editors from the row; the permit and protocol states are then applied to
// them again.
void TIpv6RuleForm::RowSelectionChanged(bool selected) {
    if (selected)
        PermitChanged();
    else
        ResetEditors();
}

// The editors reset, the action's controls set.
void TIpv6RuleForm::ResetAfterWrite() {
    ResetEditors();
    PermitChanged();
}

// A read that raised (its message in panel 0) keeps the editors; the buttons and the keys open as after a read.
void TIpv6RuleForm::GetButtonClick() {
    if (Rules.Reread()) return AfterWrite();
    ResetRowButtons();
}

// ------------------------------------------------------------------------------------------------ checks

bool TIpv6RuleForm::ValidFlowLabel() {
    // A value longer than eight characters gets its own message before the hex check. For example,
    // "123456789" is refused here, while "12G" passes this test and goes on to CheckHexEdit.
    if (edtRuleFlowlabel->Text().size() > 8)
        return RefuseInput(this, "The length of this value should be eight.", edtRuleFlowlabel), false;
    return CheckHexEdit(this, edtRuleFlowlabel, 8, "Invalid data!");
}

bool TIpv6RuleForm::ValidAddress(ui::Edit* edit) { return CheckHexEdit(this, edit, 32, "Invalid Ipv6 Address value"); }

// The checks run in order and stop at the first refusal: the two IDs, the mutex, the class, the
// flow label, every other ticked field (the addresses through ValidAddress), and last the ports.
bool TIpv6RuleForm::CheckRule() {
    if (edtRuleID->Text().empty()) return RefuseInput(this, "Rule ID must be set.", edtRuleID), false;
    if (edtRuleAccessID->Text().empty())
        return RefuseInput(this, "Rule Access ID must be set.", edtRuleAccessID), false;
    const bool classOrFlow = cbxRuleClass->Checked() || cbxRuleFlowlabel->Checked();
    const bool address = cbxRuleSrcIpv6addr->Checked() || cbxRuleDstIpv6addr->Checked();
    // Ticking, for example, the class and the source address together is refused. The message
    // focuses no editor.
    if (classOrFlow && address) return ShowMessage(this, "Can not set mutex data together"), false;
    if (cbxRuleClass->Checked() && EditorEmpty(edtRuleClass))
        return RefuseInput(this, EmptyMessage, edtRuleClass), false;
    if (cbxRuleFlowlabel->Checked() && !ValidFlowLabel()) return false;
    if (!fields_.Boxes().TickedEditorsPass(this, EmptyMessage)) return false;
    // This needs at least one port chosen on the port page.
    return RuleHasPort(this, Ports);
}

// ------------------------------------------------------------------------------------------------ writes

// The unchecked fields and the priority rule's columns; a "deny" rule sends what is checked.
std::vector<int> TIpv6RuleForm::ColumnsLeftOut(RuleWrite) const {
    // The write kind is unnamed, so Add and Edit leave out the same columns.
    std::vector<int> out = fields_.UncheckedColumns();
    AppendColumns(out, action_.PriorityLeftOut(*ListView1));
    return out;
}

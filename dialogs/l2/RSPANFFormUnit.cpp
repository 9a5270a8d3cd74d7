/*
 * Runs the dialog for a table of VLAN rows, each with ingress, egress and redirect port selectors
 * and a mirror-group edit. FormCreate binds each column to its control and starts with every
 * editor locked. RowSelectionChanged then unlocks what the group rule allows, reading the group
 * cell of every listed row through InGroup. Add, Set and Delete each write through RspanTable and
 * end with LockAll, so the editors stay locked until the next row is selected. Set leaves out a
 * column list built from the same checks that RowSelectionChanged uses.
 */
#include "RSPANFFormUnit.h"

#include "CatalogTables.h"
#include "DialogMessages.h"
#include "EditorInput.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

TRSPANForm* RSPANForm = nullptr;

namespace {

const CatalogTable& RspanEntry = Oid_switch::E_12_68_3_1_1;

// The enumerator values 0 to 5 are the table's column indexes, used both in the bindings and in
// the left-out column lists of Add and Set.
enum Column { VlanId, SourceIngress, SourceEgress, Redirect, RowStatus, MirrorGroup };

// A row belongs to a mirror group when its listed group is one the agent answered, other than "0".
bool InGroup(const ui::ListItem& row) {
    const std::optional<std::string> group = AnsweredCell(row, MirrorGroup);
    return group && *group != "0";
}

void EnablePorts(TStackingPortUitForm* selector, bool enabled) {
    enabled ? selector->EnableAllPorts() : selector->DisableAllPorts();
}

}  // namespace

TRSPANForm::TRSPANForm(ui::Component* owner) : TDedicatedForm(owner, 646, 483), RspanTable(AddTable()) {
    SetName("RSPANForm");
    BuildButtonPanel("StaticText1", "Samples");
    // StaticText1 and ListView1 only alias controls that BuildButtonPanel and BuildTableArea
    // create, so each must follow its builder.
    StaticText1 = RowCountText;
    RefreshBtn = NewRoleButton(ButtonRole::Refresh, "RefreshBtn", [this] { RefreshBtnClick(); });
    btnSet = NewRoleButton(ButtonRole::Set, "btnSet", [this] { btnSetClick(); });
    btnAdd = NewRoleButton(ButtonRole::Add, "btnAdd", [this] { btnAddClick(); });
    btnDelete = NewRoleButton(ButtonRole::Delete, "btnDelete", [this] { btnDeleteClick(); });
    btnClose = NewRoleButton(ButtonRole::Close, "btnClose");
    BuildTableArea("ListView1", 170, true);
    ListView1 = TableList;
    ED_VLANID = NewEditorEdit("ED_VLANID", "VLAN ID", 50);
    MirrorIDEdit = NewEditorEdit("MirrorIDEdit", "Mirror Group ID", 40);
    CBoxStatus = NewEditorCombo("CBoxStatus", "Status", 90);
    // Hidden but still handed to the table as RowStatusCombo, so row status has a combo to travel
    // through.
    CBoxStatus->Hide();
}

void TRSPANForm::FormCreate(ui::Component*) {
    // The selectors must exist before the Bind lambda and LockAll use them, so they are made here
    // rather than in the constructor.
    IngressPorts = AddPortPage("Ingress Ports");
    EgressPorts = AddPortPage("Egress Ports");
    RedirectPorts = AddPortPage("Redirect Port");
    DialogTable::Options options;
    options.Errors = DialogTable::ErrorText::Bare;
    options.MaxRows = VlanIdRows;
    OpenRowTable(RspanTable, {.Table = &RspanEntry,
                              .Bind =
                                  [this](DialogRequest& request) {
                                      request.BindEdit(VlanId, "%i{n1x4094l4}", ED_VLANID);
                                      BindPorts(request, SourceIngress, IngressPorts);
                                      BindPorts(request, SourceEgress, EgressPorts);
                                      BindPorts(request, Redirect, RedirectPorts);
                                      request.BindEdit(MirrorGroup, "%i", MirrorIDEdit);
                                  },
                              .Options = options,
                              .RowStatusColumn = RowStatus,
                              .RowStatusCombo = CBoxStatus,
                              .KeyEdits = {ED_VLANID},
                              .ClearedEdits = {ED_VLANID, MirrorIDEdit},
                              .GuardsClose = true,
                              .CloseStopsRead = true});
    // Until a row is selected nothing can be edited, whatever the binding enabled.
    LockAll();
}

void TRSPANForm::LockAll() {
    SetEditorEnabled(MirrorIDEdit, false);
    for (TStackingPortUitForm* selector : {IngressPorts, EgressPorts, RedirectPorts}) EnablePorts(selector, false);
}

bool TRSPANForm::SomeRowHasGroup() const {
    // Stops at the first grouped row; an empty list gives false.
    for (int row = 0; row < ListView1->Items().Count(); ++row)
        if (InGroup(*ListView1->Items()[row])) return true;
    return false;
}

bool TRSPANForm::SelectedRowHasGroup() const {
    const ui::ListItem* row = ListView1->Selected();
    return row && InGroup(*row);
}

// The group rule, after the binding has enabled every bound control.
void TRSPANForm::RowSelectionChanged(bool selected) {
    if (!selected) return LockAll();
    EnablePorts(RedirectPorts, true);
    // For example, row A has group 2 and row B has group 0: selecting B gives true && false, so
    // B's source ports stay locked; selecting A opens them.
    const bool sourcesOpen = SomeRowHasGroup() && SelectedRowHasGroup();
    EnablePorts(IngressPorts, sourcesOpen);
    EnablePorts(EgressPorts, sourcesOpen);
    // The group edit is locked only on an ungrouped row while another row has a group; with no
    // grouped rows it stays open even though the source ports are locked.
    SetEditorEnabled(MirrorIDEdit, sourcesOpen || !SomeRowHasGroup());
}

void TRSPANForm::RefreshBtnClick() {
    // The editors are locked again only when RefreshTables reports a refresh.
    if (RefreshTables()) LockAll();
}

void TRSPANForm::btnAddClick() {
    if (!RspanTable.PassGuard()) return;
    // An empty VLAN ID is refused before anything is sent.
    if (ED_VLANID->Text().empty()) return RefuseInput(this, "VLAN ID need to input.", ED_VLANID);
    // The listed columns are left out of the create, so only the key and row status go out.
    RspanTable.AddRow({SourceIngress, SourceEgress, Redirect, MirrorGroup});
    ClearEditors();
    LockAll();
}

void TRSPANForm::btnDeleteClick() {
    if (DeleteSelectedRow(RspanTable)) LockAll();
}

void TRSPANForm::btnSetClick() {
    if (!ListView1->Selected()) return;
    if (!RspanTable.Complete()) return ShowMessage(this, GetDataNotCompleteText);
    // leftOut starts with RowStatus and grows with the columns the checks below exclude.
    std::vector<int> leftOut = {RowStatus};
    const std::string group = MirrorIDEdit->Text();
    if (group.empty() || group == "0") {
        leftOut.push_back(MirrorGroup);
    } else if (const long long number = TextToIntDef(group, 0); number < 1 || number > 4) {
        return RefuseInput(this, "Please input a number between 1-4.", MirrorIDEdit);
    }
    // This is the negation of the source-port condition in RowSelectionChanged, so ports the user
    // could not edit are never written.
    if (SomeRowHasGroup() && !SelectedRowHasGroup()) {
        leftOut.push_back(SourceIngress);
        leftOut.push_back(SourceEgress);
    }
    // The send runs inside WriteOnly. The editors are then cleared and locked, as after Add.
    RspanTable.WriteOnly([&] { RspanTable.SendRefreshing(leftOut); });
    ClearEditors();
    ResetRowButtons();
    LockAll();
}

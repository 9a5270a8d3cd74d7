/*
 * Edits port trunk groups, one row each, in a row table opened in FormCreate that binds the
 * editors, the hidden master port edit, the hidden state combo and two port pages to its columns.
 * The present stack units are read first and bound every master port check. The master port is
 * entered as unit and port and stored as one global number in the hidden edit. Add and Set run
 * their input checks in order and return at the first refusal, then write through WriteTrunk and
 * read the table again with BT_GetClick; a failed write only clears the editors. Delete sends the
 * table's delete and resets the editors.
 */
#include "PortTrunk.h"

#include "CatalogTables.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "EditorInput.h"
#include "EditorItems.h"
#include "ExtCtrls.h"
#include "ListView.h"
#include "StackState.h"
#include "StdCtrls.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

const CatalogTable& TrunkEntry = Oid_switch::E_11_70_7_2_9_3_1;

enum Column { IndexColumn, MasterPort, Members, FloodingPort, TrunkType, TrunkState, ActiveMembers };

// Values written to the trunk state column: Add selects StateCreateAndGo, and a Status choice maps
// to StateEnable or StateDisable.
enum TrunkStateValue { StateEnable = 1, StateDisable = 2, StateCreateAndGo = 4, StateDestroy = 6 };

constexpr int MaxTrunks = 32;  // trunk groups 1-32, one row each
constexpr int MinMembers = 2;
constexpr int MaxMembers = 8;
constexpr const char* InvalidMasterText = "set valid master port";

// Returns the chosen item's text, or an empty string when ItemIndex is negative, so callers can
// tell no choice from a chosen item.
std::string ChosenText(const ui::ComboBox* combo) {
    const int index = combo->ItemIndex();
    return index >= 0 ? combo->Items()[index] : std::string();
}

// The state "Status" shows; none without a choice.
std::optional<int> StatusState(const ui::ComboBox* status) {
    const std::string text = ChosenText(status);
    if (text.empty()) return std::nullopt;
    // Any chosen text other than enable maps to StateDisable; the Status box is filled with enable
    // and disable only.
    return text == "enable" ? StateEnable : StateDisable;
}

}  // namespace

TPortTrunkForm::TPortTrunkForm(ui::Component* owner) : TDedicatedForm(owner, 655, 516), TrunkTable(AddTable()) {
    SetName("PortTrunkForm");
    BuildButtonPanel("StaticText1");
    StaticText1 = RowCountText;
    BT_Get = NewRoleButton(ButtonRole::Refresh, "BT_Get", [this] { BT_GetClick(); });
    SetBtn = NewRoleButton(ButtonRole::Set, "SetBtn", [this] { SetBtnClick(); });
    BT_Set = NewRoleButton(ButtonRole::Add, "BT_Set", [this] { BT_SetClick(); });
    BT_Delete = NewRoleButton(ButtonRole::Delete, "BT_Delete", [this] { BT_DeleteClick(); });
    BT_Close = NewRoleButton(ButtonRole::Close, "BT_Close");
    BuildEditors();
}

void TPortTrunkForm::BuildEditors() {
    BuildTableArea("LV_PortTrunk", 170, true, 92);
    LV_PortTrunk = TableList;
    LV_PortTrunk->SetGridLines(true);
    ED_Index = NewEditorEdit("ED_Index", "Index(1-32)", 40);
    Combo_Type = NewEditorCombo("Combo_Type", "Trunk Type", 80);
    ComboBox1 = NewEditorCombo("ComboBox1", "Status", 80);
    ComboBox1->SetStyle(ui::csDropDownList);
    for (const char* state : {"enable", "disable"}) ComboBox1->Items().Add(state);
    // Not shown to the user: it holds the global master port number that the MasterPort column is
    // bound to, filled from the unit and port edits before a write.
    ED_MasterPort = NewEditorEdit("ED_MasterPort", "", 40);
    ED_MasterPort->Hide();
    // Not shown either; it is the table's row status combo, holding the state that goes out in the
    // TrunkState column.
    Combo_State = NewEditorCombo("Combo_State", "", 80);
    Combo_State->Hide();
    ui::GroupBox* master = NewGroupBox(this, EditorPanel, "GroupBox1", "Master Port", 8, 34, 200, 50);
    EditorRow unitPort(this, master, 8, 20);
    UnitEdit = unitPort.Edit("UnitEdit", "Unit : ", 40);
    PortEdit = unitPort.Edit("PortEdit", "Port : ", 40);
    UnitEdit->SetText("1");
    ST_FloodingPort = EditorRow(this, EditorPanel, 220, 54).Text("ST_FloodingPort", "Flooding Port", 50);
    // Both edits share one key filter, so only digits and backspace reach them.
    for (ui::Edit* edit : {UnitEdit, PortEdit})
        edit->OnKeyPress = [this](ui::Component*, char& key) { UnitEditKeyPress(key); };
}

void TPortTrunkForm::FormCreate(ui::Component*) {
    // Before the pages, so that they follow the unit table read when the stack counts no unit.
    std::string unitTableFailure;
    // The failure text comes back through unitTableFailure and is shown only when it is not empty.
    UnitInformationTrunkList = PresentStackUnits(AbsentUnit::PresenceNoExist, unitTableFailure);
    MemberPorts = AddPortPage("Member Ports");
    ActivePorts = AddPortPage("Active Ports");
    PageControl1->SetActivePage(PageControl1->Pages(0));
    DialogTable::Options options = SynchronousTableOptions(MaxTrunks);
    // TrunkTimeout is 300 hundredths, three seconds for the request.
    options.Timeout = TrunkTimeout;
    OpenRowTable(TrunkTable, {.Table = &TrunkEntry,
                              .Bind =
                                  [this](DialogRequest& request) {
                                      request.BindEdit(IndexColumn, "%i{n1x32}", ED_Index);
                                      request.BindEdit(MasterPort, "%i", ED_MasterPort);
                                      BindPorts(request, Members, MemberPorts);
                                      request.BindStaticText(FloodingPort, ST_FloodingPort);
                                      request.BindComboBox(TrunkType, Combo_Type);
                                      BindPorts(request, ActiveMembers, ActivePorts);
                                  },
                              .Options = options,
                              .RowStatusColumn = TrunkState,
                              .RowStatusCombo = Combo_State,
                              .KeepsRowStatus = true,
                              .KeyEdits = {ED_Index},
                              .ClearedEdits = {ED_Index, UnitEdit, PortEdit},
                              .ClearedTexts = {ST_FloodingPort}});
    // The first read also counts rows, clears the editors and resets the row buttons.
    BT_GetClick();
    // After the first read, whose status line would cover it at once.
    if (!unitTableFailure.empty()) TrunkTable.ShowError(unitTableFailure);
}

void TPortTrunkForm::UnitEditKeyPress(char& key) {
    if ((key >= '0' && key <= '9') || key == '\b') return;
    // Setting key to 0 drops the keystroke before the edit takes it.
    key = 0;
    ui::Beep();
}

void TPortTrunkForm::RowSelectionChanged(bool selected) {
    if (!selected) return;
    // The hidden edit holds the row's global master port, split here into unit and port; text that
    // does not parse becomes 0.
    const UnitPort master = UnitPortOf(static_cast<int>(TextToIntDef(ED_MasterPort->Text(), 0)));
    UnitEdit->SetText(std::to_string(master.Unit));
    PortEdit->SetText(std::to_string(master.Port));
    // Status shows this row's state alone: no choice for a state other than enable or disable, so that Set never
    // writes another row's state, or an earlier pick, to this row.
    ComboBox1->SetItemIndex(ComboBox1->Items().IndexOf(ChosenText(Combo_State)));
}

// Every successful Add or Set ends here, so the list, count, editors and buttons all follow the
// new read.
void TPortTrunkForm::BT_GetClick() {
    TrunkTable.ReadAgain();
    ShowRowCount();
    ClearEditors();
    ResetRowButtons();
}

// After a failed write the table is not read again; only the editors and row buttons are reset.
void TPortTrunkForm::AfterFailedWrite() {
    ClearEditors();
    ResetRowButtons();
}

bool TPortTrunkForm::CheckMasterUnitPort(long long unit, long long port) {
    const auto refuse = [this](ui::Edit* focus) {
        RefuseInput(this, InvalidMasterText, focus);
        return false;
    };
    // Tested first: a missing or unparsable port reads as -1 and is refused here, before any unit
    // lookup.
    if (port <= 0) return refuse(PortEdit);
    // Clamping to -1..99 keeps a large typed unit from overflowing the int cast; e.g. a typed
    // 5000000000 becomes 99 and passes only if a unit 99 is present.
    const StackUnit* found = FindStackUnit(UnitInformationTrunkList, static_cast<int>(std::clamp(unit, -1LL, 99LL)));
    if (!found) return refuse(UnitEdit);
    if (port > found->PortCount) return refuse(PortEdit);
    return true;
}

// 2 to 8 ticked members: all units' boxes when stacked, else the unit's own.
bool TPortTrunkForm::CheckTrunkMembers(long long unit) {
    NxCheckBoxList& boxes = MemberPorts->PortCheckBoxes;
    size_t first = 0;
    size_t end = boxes.Count();
    if (!StackingEnabled()) {
        // Without stacking only the unit's own slice is counted, boxes (unit-1)*PortsPerUnit up to
        // unit*PortsPerUnit, both capped at Count; unit 0 or less counts as unit 1.
        first = std::min(static_cast<size_t>(std::max(unit - 1, 0LL)) * PortsPerUnit, boxes.Count());
        end = std::min(first + PortsPerUnit, boxes.Count());
    }
    int members = 0;
    for (size_t k = first; k < end; ++k) {
        if (!boxes.Ticked(k)) continue;
        // The ninth ticked box in scan order is unticked and the check ends, so boxes after it are
        // never counted.
        if (++members > MaxMembers) {
            boxes.SetTicked(k, false);
            ShowMessage(this, "The trunk member can't over eight!");
            return false;
        }
    }
    if (members < MinMembers) {
        ShowMessage(this, "You must choose at least two members!");
        return false;
    }
    return true;
}

bool TPortTrunkForm::MasterPortIsMember(int masterPort) {
    // masterPort >= 1 is tested before the index is used, since masterPort - 1 cast to size_t
    // wraps for 0 or below.
    const size_t box = static_cast<size_t>(masterPort - 1);
    if (masterPort >= 1 && box < MemberPorts->PortCheckBoxes.Count() && MemberPorts->PortCheckBoxes.Ticked(box))
        return true;
    RefuseInput(this, "Master port must be checked.", PortEdit);
    return false;
}

bool TPortTrunkForm::MasterPortListed(int masterPort) const {
    // Compares each listed row's master port column; text that does not parse reads as -1.
    for (int row = 0; row < LV_PortTrunk->Items().Count(); ++row)
        if (TextToIntDef(LV_PortTrunk->Items()[row]->ColumnText(MasterPort), -1) == masterPort) return true;
    return false;
}

// The trunk's SET and, after a create the agent took, the state given in a second one: a create refused writes
// nothing to a trunk that does not exist. False after a caught exception.
bool TPortTrunkForm::WriteTrunk(std::optional<int> stateAfterCreate) {
    return TrunkTable.WriteOnly([&] {
        // The first Send carries the state already selected: createAndGo from Add, or Set's Status
        // choice or the row's own state.
        if (!TrunkTable.Send() || !stateAfterCreate) return;
        TrunkTable.SelectStatusValue(*stateAfterCreate);
        TrunkTable.Send();
    });
}

void TPortTrunkForm::BT_SetClick() {
    if (ED_Index->Text().empty()) return RefuseInput(this, "The index should not be empty.", ED_Index);
    // An index already in the list is refused, since Add only creates.
    if (ListHasKey(*LV_PortTrunk, ED_Index->Text())) return RefuseInput(this, "The Index must be different!", ED_Index);
    if (UnitEdit->Text().empty()) return RefuseInput(this, "The Unit should not be empty.", UnitEdit);
    if (PortEdit->Text().empty()) return RefuseInput(this, "The Port should not be empty.", PortEdit);
    const long long unit = TextToIntDef(UnitEdit->Text(), -1);
    const long long port = TextToIntDef(PortEdit->Text(), -1);
    if (!CheckMasterUnitPort(unit, port)) return;
    if (Combo_Type->ItemIndex() < 0) return RefuseInput(this, "Please choose trunk type.", Combo_Type);
    // Unit and port have passed CheckMasterUnitPort, so both fit in int here.
    const int master = GlobalPortOf(static_cast<int>(unit), static_cast<int>(port));
    if (MasterPortListed(master)) return RefuseInput(this, "The master port must be different!", UnitEdit);
    if (!MasterPortIsMember(master)) return;
    // The hidden edit must hold the master before the write, as the MasterPort column is read from
    // it.
    ED_MasterPort->SetText(std::to_string(master));
    TrunkTable.SelectStatusValue(StateCreateAndGo);
    if (!CheckTrunkMembers(unit)) return;
    // The agent makes the trunk as it likes; "Status" with a choice sets the state after it.
    if (!WriteTrunk(StatusState(ComboBox1))) return AfterFailedWrite();
    BT_GetClick();
}

void TPortTrunkForm::SetBtnClick() {
    if (ED_Index->Text().empty()) return ShowMessage(this, "Please select trunk group.");
    if (UnitEdit->Text().empty()) return RefuseInput(this, "The Unit Edit should not be empty", UnitEdit);
    if (PortEdit->Text().empty()) return RefuseInput(this, "The Port Edit should not be empty", PortEdit);
    // "Status" decides the state written; without a choice the row's own stays.
    if (const std::optional<int> state = StatusState(ComboBox1)) TrunkTable.SelectStatusValue(*state);
    const long long unit = TextToIntDef(UnitEdit->Text(), -1);
    const long long port = TextToIntDef(PortEdit->Text(), -1);
    if (!CheckMasterUnitPort(unit, port)) return;
    const int master = GlobalPortOf(static_cast<int>(unit), static_cast<int>(port));
    ED_MasterPort->SetText(std::to_string(master));
    if (!MasterPortIsMember(master)) return;
    if (!CheckTrunkMembers(unit)) return;
    if (!WriteTrunk(std::nullopt)) return AfterFailedWrite();
    BT_GetClick();
}

void TPortTrunkForm::BT_DeleteClick() {
    // The index is the only field checked before the delete.
    if (ED_Index->Text().empty()) return RefuseInput(this, "Please select trunk group.", ED_Index);
    TrunkTable.DeleteRow();  // the destroy, then the read (none after an exception)
    ShowRowCount();
    ClearEditors();
    ResetRowButtons();
}

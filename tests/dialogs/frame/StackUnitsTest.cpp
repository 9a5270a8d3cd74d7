// The stack-unit helpers: port numbering and its edges, the present units under both absence marks (and the unit
// table read again when none is counted), the ticked-port test on a real selector, and a small unit-and-port
// dialog against the simulator's twelve-unit stack.
#include "DedicatedDialogFixture.h"

#include "CheckGrid.h"
#include "DedicatedForm.h"
#include "DeviceWindow.h"
#include "DialogTable.h"
#include "EditorInput.h"
#include "SimStackWindow.h"
#include "StackState.h"
#include "StackStateScope.h"
#include "StackUnits.h"
#include "StackingPortUitFormUnit.h"

#include "CatalogTables.h"
#include "ComCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <climits>
#include <memory>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Tests the stack-unit helpers against a stack state set up per case by StackStateScope (stack
// mode and unit rows) and, where a reread is possible, a main window published through
// DeviceWindowScope. Global port numbers are split into unit and port and joined back with 64
// ports to a unit and twelve units. PresentStackUnits is checked under both absence marks,
// including the case of a stack that counts no unit, where the unit table is read again through
// the published window. PresentUnitPortTicked is checked on a real port page. A small dialog,
// TUnitPortForm, then runs against the simulator's twelve-unit stack, converting between the
// switch's global port scalar and the unit and port edits.
StackUnitRow Row(const std::string& caption, const std::string& model, const std::string& presence = "exist") {
    return {caption, "", model, presence};
}

// Unit numbers in list order, so a test can compare which units came out without their models.
std::vector<int> Numbers(const std::vector<StackUnit>& units) {
    std::vector<int> numbers;
    for (const StackUnit& unit : units) numbers.push_back(unit.Number);
    return numbers;
}

// One text per unit as "number model ports", e.g. "3 QSW-2150 48", so a mismatch shows all three
// values at once.
std::vector<std::string> Described(const std::vector<StackUnit>& units) {
    std::vector<std::string> texts;
    for (const StackUnit& unit : units)
        texts.push_back(std::to_string(unit.Number) + " " + unit.Model + " " + std::to_string(unit.PortCount));
    return texts;
}

// Publishes window for one test and takes it back afterwards.
struct DeviceWindowScope {
    // The destructor sets the published window back to null, so a later test never reaches a
    // window already destroyed; copying is deleted so no second scope clears it early.
    explicit DeviceWindowScope(DeviceWindow& window) { SetDeviceWindow(&window); }
    ~DeviceWindowScope() { SetDeviceWindow(nullptr); }
    DeviceWindowScope(const DeviceWindowScope&) = delete;
    DeviceWindowScope& operator=(const DeviceWindowScope&) = delete;
};

// A main window whose unit-table read brings rowsRead into state (none: the read failed).
struct RereadingWindow : DeviceWindowValues {
    // Must be set before any reread, since RereadUnitTable writes through it unchecked.
    StackStateValues* State = nullptr;
    std::vector<StackUnitRow> RowsRead;
    // Each call counts itself and replaces the rows, with UnitCount set to their number; Read is
    // true only for a nonempty RowsRead, so an empty list stands for a read that failed.
    UnitTableRead RereadUnitTable() override {
        ++UnitRereads;
        State->Rows = RowsRead;
        State->UnitCount = static_cast<int>(RowsRead.size());
        return {.Read = !RowsRead.empty(), .Failure = {}};
    }
};

TEST(StackUnits, GlobalPortsSplitIntoUnitAndPortAndBack) {
    struct Case {
        int global;
        UnitPort split;
    };
    for (const Case& c : std::vector<Case>{{1, {1, 1}},
                                           {64, {1, 64}},
                                           {65, {2, 1}},
                                           {133, {3, 5}},
                                           {704, {11, 64}},
                                           {768, {12, 64}},
                                           // no port
                                           {0, {0, 0}},
                                           {-1, {0, 0}},
                                           {-64, {0, 0}},
                                           {769, {0, 0}},
                                           {INT_MIN, {0, 0}},
                                           {INT_MAX, {0, 0}}}) {
        SCOPED_TRACE(c.global);
        const UnitPort split = UnitPortOf(c.global);
        EXPECT_EQ(split.Unit, c.split.Unit);
        EXPECT_EQ(split.Port, c.split.Port);
    }
    struct Back {
        int unit, port, global;
    };
    // Joining checks unit 1..12 and port 1..64 separately, so port 65 of unit 1 yields 0 and does
    // not roll over to unit 2 port 1.
    for (const Back& c : std::vector<Back>{{1, 1, 1},
                                           {1, 64, 64},
                                           {2, 1, 65},
                                           {3, 5, 133},
                                           {12, 64, 768},
                                           // no port
                                           {0, 0, 0},
                                           {0, 5, 0},
                                           {13, 1, 0},
                                           {-1, 5, 0},
                                           {2, 0, 0},
                                           {2, -1, 0},
                                           {1, 65, 0},  // not unit 2 port 1
                                           {INT_MAX, INT_MAX, 0},
                                           {INT_MIN, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.unit) + "/" + std::to_string(c.port));
        EXPECT_EQ(GlobalPortOf(c.unit, c.port), c.global);
    }
    // Every global port survives the split and the join unchanged.
    for (int global = 1; global <= StackPortCount; ++global) {
        const UnitPort split = UnitPortOf(global);
        ASSERT_EQ(GlobalPortOf(split.Unit, split.Port), global) << global;
    }
}

TEST(StackUnits, PresentUnitsFollowTheStackModeAndTheAbsenceMark) {
    struct Case {
        const char* what;
        std::string mode;
        std::vector<StackUnitRow> rows;
        int counted;
        AbsentUnit absent;
        std::vector<std::string> units;
    };
    // Rows carrying both marks: under the presence mark units 2 and 5 drop out and unit 4 stays
    // with no ports; under the model mark units 2 and 4 drop out and unit 5 stays.
    const std::vector<StackUnitRow> mixed = {Row("1", "QSW-2126"), Row("2", "Not_Exist", "no-exist"),
                                             Row("3", "QSW-2150"), Row("4", "Not_Exist"),
                                             Row("5", "QSW-2312", "no-exist")};
    // When not stacked, or with the mode not yet read, the result is the single unit 1 QSW-2126P
    // with 26 ports whatever the rows hold. Captions that are not exactly a number 1..12 give no
    // unit.
    const std::vector<Case> cases = {
        {"not stacked: one QSW-2126P, whatever the rows",
         "disabled",
         {Row("1", "QSW-2150"), Row("2", "QSW-2126")},
         2,
         AbsentUnit::PresenceNoExist,
         {"1 QSW-2126P 26"}},
        {"stacking not read yet", "", {}, 0, AbsentUnit::ModelNotExist, {"1 QSW-2126P 26"}},
        {"the presence mark",
         "enabled",
         mixed,
         5,
         AbsentUnit::PresenceNoExist,
         {"1 QSW-2126 24", "3 QSW-2150 48", "4 Not_Exist 0"}},
        {"the model mark",
         "enabled",
         mixed,
         5,
         AbsentUnit::ModelNotExist,
         {"1 QSW-2126 24", "3 QSW-2150 48", "5 QSW-2312 12"}},
        {"only the counted rows", "enabled", mixed, 3, AbsentUnit::PresenceNoExist, {"1 QSW-2126 24", "3 QSW-2150 48"}},
        {"a count past the rows", "enabled", {Row("2", "QSW-2127")}, 4, AbsentUnit::PresenceNoExist, {"2 QSW-2127 25"}},
        {"captions that are no unit",
         "enabled",
         {Row("0", "QSW-2126"), Row("13", "QSW-2126"), Row("x", "QSW-2126"), Row("", "QSW-2126"), Row("2 ", "QSW-2126"),
          Row("12", "QSW-2350")},
         6,
         AbsentUnit::PresenceNoExist,
         {"12 QSW-2350 48"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is set after the scope, so it can cut the rows short or run past them.
        StackStateScope state(c.mode, c.rows);
        state.values.UnitCount = c.counted;
        const std::vector<StackUnit> units = PresentStackUnits(c.absent);
        EXPECT_EQ(Described(units), c.units);
        // FindStackUnit hands back the address of the element in the list it was given.
        for (const StackUnit& unit : units) EXPECT_EQ(FindStackUnit(units, unit.Number), &unit);
    }
    StackStateScope state("enabled", mixed);
    const std::vector<StackUnit> units = PresentStackUnits(AbsentUnit::PresenceNoExist);
    EXPECT_EQ(FindStackUnit(units, 2), nullptr);
    EXPECT_EQ(FindStackUnit(units, 0), nullptr);
    EXPECT_EQ(FindStackUnit({}, 1), nullptr);
}

// Only a stacked switch with UnitCount 0 triggers RereadUnitTable; a counted stack or an unstacked
// one leaves it at zero calls.
TEST(StackUnits, TheUnitTableIsReadAgainOnlyWhenAStackCountsNoUnit) {
    struct Case {
        const char* what;
        std::string mode;
        int counted;
        std::vector<StackUnitRow> rowsRead;
        int rereads;
        std::vector<std::string> units;
    };
    const std::vector<StackUnitRow> read = {Row("1", "QSW-2126P"), Row("2", "", "no-exist"), Row("3", "QSW-2350")};
    const std::vector<Case> cases = {
        {"stacked, none counted: the rows read", "enabled", 0, read, 1, {"1 QSW-2126P 24", "3 QSW-2350 48"}},
        {"stacked, the read fails", "enabled", 0, {}, 1, {}},
        {"stacked, units counted", "enabled", 1, read, 0, {"1 QSW-2126 24"}},
        {"not stacked", "disabled", 0, read, 0, {"1 QSW-2126P 26"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scope's one row is what a case without a reread reports, e.g. "1 QSW-2126 24"; a
        // reread replaces it with the case's rows.
        StackStateScope state(c.mode, {Row("1", "QSW-2126")});
        state.values.UnitCount = c.counted;
        RereadingWindow window;
        window.State = &state.values;
        window.RowsRead = c.rowsRead;
        // Declared after the window, so it is destroyed first and unpublishes the window before
        // the window goes away.
        DeviceWindowScope published(window);
        EXPECT_EQ(Described(PresentStackUnits(AbsentUnit::PresenceNoExist)), c.units);
        EXPECT_EQ(window.UnitRereads, c.rereads);
    }
}

// A dialog's port page, built from the stack state as the frame builds it.
class TickedPortTest : public ::testing::Test {
protected:
    // Each call gives the previous form's unique_ptr a new form; the page control and the selector
    // take the dialog as owner, and selector is only usable while the dialog lives.
    TStackingPortUitForm& Build() {
        dialog = std::make_unique<ui::Form>(nullptr);
        auto* pages = new ui::PageControl(dialog.get());
        pages->SetParent(dialog.get());
        selector = new TStackingPortUitForm(dialog.get());
        AddStackPortTab("Ports", selector, pages);
        return *selector;
    }
    std::unique_ptr<ui::Form> dialog;
    TStackingPortUitForm* selector = nullptr;
};

TEST_F(TickedPortTest, OnlyTheTickedPortsOfPresentUnitsWithinTheirModelCount) {
    struct Case {
        const char* what;
        std::string mode;
        std::vector<StackUnitRow> rows;
        AbsentUnit absent;
        std::vector<UnitPort> ticked;
        bool expected;
    };
    const std::vector<StackUnitRow> stack = {Row("1", "QSW-2126"), Row("2", "QSW-2126", "no-exist"),
                                             Row("3", "QSW-2150"), Row("4", "Not_Exist")};
    // A QSW-2126 has 24 ports and a QSW-2150 48, so {1, 25} and {3, 49} fall past their units;
    // unit 5 is not among the rows at all.
    const std::vector<Case> cases = {
        {"nothing ticked", "enabled", stack, AbsentUnit::PresenceNoExist, {}, false},
        {"unit 1 port 1", "enabled", stack, AbsentUnit::PresenceNoExist, {{1, 1}}, true},
        {"the last port of a QSW-2150", "enabled", stack, AbsentUnit::PresenceNoExist, {{3, 48}}, true},
        {"past a unit's ports", "enabled", stack, AbsentUnit::PresenceNoExist, {{3, 49}, {1, 25}}, false},
        {"a unit marked no-exist", "enabled", stack, AbsentUnit::PresenceNoExist, {{2, 1}}, false},
        {"no-exist is not the model mark", "enabled", stack, AbsentUnit::ModelNotExist, {{2, 1}}, true},
        {"a model reading Not_Exist", "enabled", stack, AbsentUnit::ModelNotExist, {{4, 1}}, false},
        {"a unit not in the list", "enabled", stack, AbsentUnit::PresenceNoExist, {{5, 1}, {12, 64}}, false},
        {"one present among absent", "enabled", stack, AbsentUnit::PresenceNoExist, {{2, 1}, {5, 1}, {3, 2}}, true},
        {"not stacked: the QSW-2126P's last port",
         "disabled",
         {Row("1", "QSW-2150")},
         AbsentUnit::PresenceNoExist,
         {{1, 26}},
         true},
        {"not stacked: past its 26 ports",
         "disabled",
         {Row("1", "QSW-2150")},
         AbsentUnit::PresenceNoExist,
         {{1, 27}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StackStateScope state(c.mode, c.rows);
        // Built after the scope so the page follows this case's stack.
        TStackingPortUitForm& ports = Build();
        // Boxes of hidden pages are ticked as a row's port list ticks them.
        for (const UnitPort& port : c.ticked)
            ports.PortCheckBoxes.Box(static_cast<size_t>(GlobalPortOf(port.Unit, port.Port) - 1))->SetChecked(true);
        // True once any ticked box lies on a present unit within its model's port count; a single
        // such port among absent ones is enough.
        EXPECT_EQ(PresentUnitPortTicked(ports, c.absent), c.expected);
    }
}

// A stacked switch counting no unit would make PresentStackUnits reread, so the zero count here
// shows the ticked-port test does not read the table; with the reread skipped the only row was not
// used and the tick on port 1 does not count.
TEST_F(TickedPortTest, ReadsNoUnitTable) {
    StackStateScope state("enabled", {Row("1", "QSW-2126")});
    TStackingPortUitForm& ports = Build();
    ports.PortCheckBoxes.Box(0)->SetChecked(true);
    state.values.UnitCount = 0;
    DeviceWindowValues window;
    DeviceWindowScope published(window);
    EXPECT_FALSE(PresentUnitPortTicked(ports, AbsentUnit::PresenceNoExist));
    EXPECT_EQ(window.UnitRereads, 0);
}

// ------------------------------------------------------------------------------------------ against the simulator

constexpr const char* UnitModelColumn = "1.3.6.1.4.1.32473.12.11.1.9.4.1.9";
// Scalar holding a global port number, 65 meaning unit 2 port 1.
constexpr const char* DeletePortOid = "1.3.6.1.4.1.32473.11.70.7.2.7.2.2.0";

// A port given as unit and port over a scalar that holds the global port number, with the stack's port page.
class TUnitPortForm : public TDedicatedForm {
public:
    // OnCreate is assigned before DoCreate so that FormCreate runs on creation and reads the stack
    // units and the scalar.
    explicit TUnitPortForm(ui::Component* owner) : TDedicatedForm(owner, 520, 360), Group(AddTable()) {
        BuildButtonPanel("");
        RefreshBtn = NewPanelButton("btnRefresh", "Refresh", [this] {
            Group.Reread();
            ShowUnitPort();
        });
        SetBtn = NewPanelButton("btnSet", "Set", [this] { SetClick(); });
        BuildTableArea("ListView1", 10, true);
        UnitEdit = NewEditorEdit("UnitEdit", "Unit : ", 40);
        PortEdit = NewEditorEdit("PortEdit", "Port : ", 40);
        // Hidden edit bound to the scalar; whatever writes it, the read or SetClick, fires
        // OnChange and refreshes the unit and port edits.
        GlobalPort = new ui::Edit(this);
        GlobalPort->SetParent(EditorPanel);
        GlobalPort->Hide();
        GlobalPort->OnChange = [this](ui::Component*) { ShowUnitPort(); };
        OnCreate = [this](ui::Component*) { FormCreate(); };
        DoCreate();
    }

    // Bound from AddTable in the initializer list, before the constructor body uses it.
    DialogTable& Group;
    std::vector<StackUnit> Units;
    TStackingPortUitForm* Ports = nullptr;
    ui::Button* RefreshBtn = nullptr;
    ui::Button* SetBtn = nullptr;
    ui::Edit* UnitEdit = nullptr;
    ui::Edit* PortEdit = nullptr;
    ui::Edit* GlobalPort = nullptr;

private:
    // Units is taken once here; SetClick keeps checking against this list until the dialog is
    // built again.
    void FormCreate() {
        Units = PresentStackUnits(AbsentUnit::PresenceNoExist);
        Ports = AddPortPage("Ports");
        Group.Open(
            Oid_switch::E_11_70_7_2_7_2, SVT_SV, 0,
            [this](DialogRequest& request) { request.BindEdit(1, "%i", GlobalPort); }, SynchronousTableOptions());
        Group.Reread();
    }
    // Text that is no number reads as 0, and port 0 shows as unit 0 port 0.
    void ShowUnitPort() {
        const UnitPort port = UnitPortOf(static_cast<int>(TextToIntDef(GlobalPort->Text(), 0)));
        UnitEdit->SetText(std::to_string(port.Unit));
        PortEdit->SetText(std::to_string(port.Port));
    }
    // Sends the port only when its unit is present and has that port.
    void SetClick() {
        const int unit = static_cast<int>(TextToIntDef(UnitEdit->Text(), 0));
        const int port = static_cast<int>(TextToIntDef(PortEdit->Text(), 0));
        const StackUnit* present = FindStackUnit(Units, unit);
        // Nothing is written for a unit missing from Units, a port past its model's count, or a
        // pair GlobalPortOf rejects, such as port 0 or unit 13.
        if (!present || port > present->PortCount || GlobalPortOf(unit, port) == 0) return;
        GlobalPort->SetText(std::to_string(GlobalPortOf(unit, port)));
        // The new number is in GlobalPort before the write, so the bound request sends it.
        Group.WriteOnly([this] { Group.Send({0, 2, 3}); });
    }
};

class StackUnitsSimTest : public DedicatedDialogTest {
protected:
    // The simulator started by the base suite is deleted and replaced by one running the
    // twelve-unit stack scenario, shared by every test of this suite.
    static void SetUpTestSuite() {
        DedicatedDialogTest::SetUpTestSuite();
        delete sim_;
        sim_ = new simtest::SimAgent({"--scenario", std::string(QSWSIM_SCENARIOS) + "/stack-12-units.scn"});
    }

    // The driver runs inside the dialog's modal loop; MarkLog first limits Pdus to what the driver
    // causes, and the deferred Close ends the loop unless the dialog is already gone.
    void Run(TUnitPortForm& form, const std::function<void()>& driver) {
        ui::TestHooks::RunInNextModal([&](ui::Form& shown) {
            MarkLog();
            driver();
            Then([&shown, life = shown.LifeToken()] {
                if (!life.expired()) shown.Close();
            });
        });
        form.ShowModal();
    }

    // Flattens every varbind of the SETs since the mark and marks again, so each call reports only
    // what the last click sent.
    std::vector<std::string> SetsSent() {
        std::vector<std::string> sets;
        for (const std::string& line : Pdus("SET"))
            for (const std::string& varbind : Varbinds(line)) sets.push_back(varbind);
        MarkLog();
        return sets;
    }
};

TEST_F(StackUnitsSimTest, TheAbsentUnitIsSkippedAndPortsGoBetweenGlobalAndUnitNumbers) {
    // Written before the dialog opens, so its first read brings 65.
    ASSERT_EQ(Control(std::string("set-rw ") + DeletePortOid + " int 65"), "ok");
    // The switch names an absent unit's model "Not_Exist" (the scenario leaves it empty).
    ASSERT_EQ(Control(std::string("set ") + UnitModelColumn + ".7 str Not_Exist"), "ok");
    // Counting no unit makes the dialog's PresentStackUnits read the unit table once.
    SimStackWindow window;  // nothing counted yet
    TUnitPortForm dialog(&ui::Application::Instance());
    Run(dialog, [&] {
        // The unit table was read once, and unit 7 (no-exist) is neither a unit nor a page.
        EXPECT_EQ(window.UnitRereads, 1);
        const std::vector<int> present = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
        EXPECT_EQ(Numbers(dialog.Units), present);
        EXPECT_EQ(Numbers(PresentStackUnits(AbsentUnit::ModelNotExist)), present);
        ASSERT_NE(FindStackUnit(dialog.Units, 2), nullptr);
        EXPECT_EQ(FindStackUnit(dialog.Units, 2)->Model, "QSW-2150");
        EXPECT_EQ(FindStackUnit(dialog.Units, 2)->PortCount, 48);
        // One tab per unit; index 6 is unit 7, hidden as absent, and index 7 is unit 8.
        ASSERT_EQ(dialog.Ports->UnitTabs.size(), 12u);
        EXPECT_FALSE(dialog.Ports->UnitTabs[6]->TabVisible());
        EXPECT_TRUE(dialog.Ports->UnitTabs[7]->TabVisible());

        // 65 read from the switch is unit 2 port 1.
        EXPECT_EQ(dialog.UnitEdit->Text(), "2");
        EXPECT_EQ(dialog.PortEdit->Text(), "1");

        // Unit 3 port 5 goes out as 133 and is read back as unit 3 port 5.
        dialog.UnitEdit->SetText("3");
        dialog.PortEdit->SetText("5");
        ASSERT_TRUE(UserClick(dialog.SetBtn));
        EXPECT_THAT(SetsSent(), ElementsAre(std::string(DeletePortOid) + "=INTEGER:133"));
        dialog.UnitEdit->SetText("");
        dialog.PortEdit->SetText("");
        ASSERT_TRUE(UserClick(dialog.RefreshBtn));
        EXPECT_EQ(dialog.GlobalPort->Text(), "133");
        EXPECT_EQ(dialog.UnitEdit->Text(), "3");
        EXPECT_EQ(dialog.PortEdit->Text(), "5");

        // And unit 2 port 1 goes back as 65.
        dialog.UnitEdit->SetText("2");
        dialog.PortEdit->SetText("1");
        ASSERT_TRUE(UserClick(dialog.SetBtn));
        EXPECT_THAT(SetsSent(), ElementsAre(std::string(DeletePortOid) + "=INTEGER:65"));

        // The absent unit, a port past a QSW-2150's 48 and unit 13 send nothing.
        for (const auto& [unit, port] : {std::pair{"7", "1"}, std::pair{"2", "49"}, std::pair{"13", "1"}}) {
            dialog.UnitEdit->SetText(unit);
            dialog.PortEdit->SetText(port);
            ASSERT_TRUE(UserClick(dialog.SetBtn));
            EXPECT_TRUE(SetsSent().empty()) << unit << "/" << port;
        }

        // A tick on the absent unit's (hidden) page is no port; one on unit 8 is.
        dialog.Ports->PortCheckBoxes.Box(static_cast<size_t>(GlobalPortOf(7, 1) - 1))->SetChecked(true);
        EXPECT_FALSE(PresentUnitPortTicked(*dialog.Ports, AbsentUnit::PresenceNoExist));
        dialog.Ports->PortCheckBoxes.Box(static_cast<size_t>(GlobalPortOf(8, 12) - 1))->SetChecked(true);
        EXPECT_TRUE(PresentUnitPortTicked(*dialog.Ports, AbsentUnit::PresenceNoExist));
    });
    // Still one: once the reread counted the rows, no later call read the table again.
    EXPECT_EQ(window.UnitRereads, 1);  // the rows counted since
}

}  // namespace

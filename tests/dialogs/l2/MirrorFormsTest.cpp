// The mirror group and RSPAN tables against the simulator, opened through their menu commands: Add and Delete send
// RowStatus alone, Set sends the row's columns (RSPAN never RowStatus, a group of "0" left out, 5 refused), the
// editors locked without a selected row, and the RSPAN group rule.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "MirrorgroupFormunit.h"
#include "RSPANFFormUnit.h"

#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Drives the mirror group and RSPAN dialogs through the simulator and checks both the controls and
// the SET PDUs they produce. Each fixture seeds its table rows in SetUp. Open runs the menu
// command and hands the opened form to a driver lambda, and the assertions inside it run while the
// form is open. MarkLog before an action makes the next Pdus call return only what that action
// sent. HoldWalkAfterFirstRow together with Control("release") lets a test act while a walk is
// still running and then let the walk finish.
constexpr const char* MirrorEntry = "1.3.6.1.4.1.32473.11.70.7.2.10.5.1";
constexpr const char* RspanEntry = "1.3.6.1.4.1.32473.12.68.3.1.1";
// Builds "entry.column." so an instance can be appended: Column(MirrorEntry, 2) + "2" names column
// 2 of row 2.
std::string Column(const char* entry, int column) { return std::string(entry) + "." + std::to_string(column) + "."; }

// Returns the index of the list row whose caption equals key, or -1 when no row has that caption.
int RowOf(const ui::ListView& list, const std::string& key) {
    for (int row = 0; row < list.Items().Count(); ++row)
        if (list.Items()[row]->Caption() == key) return row;
    return -1;
}

// Fixture for the mirror group dialog with a single seeded row, instance 1.
class MirrorGroupFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(MirrorEntry, "1");
    }
    // Runs the MirrorGroupTable1Click menu command and hands the form to driver; the second lambda
    // tells the helper which table belongs to the form.
    void Open(const std::function<void(TMirrorGroupForm&)>& driver) {
        OpenWhenWalked<TMirrorGroupForm>(
            "MirrorGroupTable1Click", [](TMirrorGroupForm& form) -> DialogTable& { return form.MirrorTable; }, driver);
    }
    // True only when all four editors are disabled: the target edit, the state combo and the first
    // box of each port grid, which stands for its whole grid.
    static bool Locked(TMirrorGroupForm& form) {
        return !form.TargetEdit->Enabled() && !form.groupStateComboBox->Enabled() &&
               !form.IngressPorts->PortCheckBoxes.Box(0)->Enabled() && !form.EgressPorts->PortCheckBoxes.Box(0)->Enabled();
    }
};

TEST_F(MirrorGroupFormTest, AddAndDeleteSendRowStatusAloneAndTheEditorsOpenOnlyForASelectedRow) {
    // Records message boxes for the whole test, so the count after Open covers every box the
    // driver raised.
    ui::MessageBoxRecorder boxes;
    Open([&](TMirrorGroupForm& form) {
        EXPECT_EQ(MirrorGroupForm, &form);
        EXPECT_EQ(form.Caption(), "Mirror Group Table: 127.0.0.1");
        // No row is selected yet, so the editors start locked.
        EXPECT_TRUE(Locked(form));
        // An empty group ID is refused with a box, focus moves to the ID edit, and nothing is
        // sent.
        ASSERT_TRUE(UserClick(form.btnAdd));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Group ID need to input."});
        EXPECT_TRUE(form.ED_GroupID->Focused());
        ASSERT_TRUE(TypeText(form.ED_GroupID, "2"));
        ASSERT_TRUE(UserClick(form.btnAdd));
        ASSERT_TRUE(WaitWalk(form.MirrorTable));
        std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Add sends only RowStatus, column 2 of instance 2, with createAndGo (4).
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Column(MirrorEntry, 2) + "2=INTEGER:4"));
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        // The new row is listed but not selected, so the editors stay locked.
        EXPECT_TRUE(Locked(form));
        form.ListView1->SetItemIndex(RowOf(*form.ListView1, "2"));
        EXPECT_FALSE(Locked(form));
        // The group ID is the row key, so it stays disabled even while its row is selected.
        EXPECT_FALSE(form.ED_GroupID->Enabled());
        // Marks the log so the next Pdus call sees only Delete's SET.
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_TRUE(WaitWalk(form.MirrorTable));
        sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Delete likewise sends RowStatus alone, this time with destroy (6).
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Column(MirrorEntry, 2) + "2=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 1);
        EXPECT_TRUE(Locked(form));
        EXPECT_TRUE(NoInvalidBits(form.MirrorTable));
    });
    // The empty-ID refusal was the only box raised.
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST_F(MirrorGroupFormTest, SetSendsTheRowAndACloseRightAfterItIsNotRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](TMirrorGroupForm& form) {
        // Selects the seeded row 1, whose columns are the ones sent.
        form.ListView1->SetItemIndex(0);
        // The edit is cleared first so that typing leaves exactly "5".
        form.TargetEdit->SetText("");
        ASSERT_TRUE(TypeText(form.TargetEdit, "5"));
        ChooseItem(form.groupStateComboBox, "enabled");
        // Every port box is cleared before one box in each grid is ticked, so each bitmap holds a
        // single known bit.
        for (TStackingPortUitForm* selector : {form.IngressPorts, form.EgressPorts})
            for (ui::GridCheckBox* box : selector->PortCheckBoxes.Boxes()) box->SetChecked(false);
        form.IngressPorts->PortCheckBoxes.Box(1)->SetChecked(true);
        form.EgressPorts->PortCheckBoxes.Box(2)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnSet));
        // After Set, the editors are locked and Set itself is disabled.
        EXPECT_TRUE(Locked(form));
        EXPECT_FALSE(form.btnSet->Enabled());
        ASSERT_TRUE(UserClick(form.btnClose));  // the read after the SET may still run
    });
    // Closing while the read may still run raises no box, and the dialog's global pointer is
    // cleared.
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(MirrorGroupForm, nullptr);
    const std::vector<std::string> sets = Pdus("SET");
    ASSERT_EQ(sets.size(), 1u);
    // One SET carries columns 2 to 6 of row 1. The target 5 goes as column 4, and the ports go as
    // bitmaps with box i at bit 0x80 >> i: ingress box 1 gives 0x40 and egress box 2 gives 0x20.
    EXPECT_THAT(Varbinds(sets[0]),
                ElementsAre(Column(MirrorEntry, 2) + "1=INTEGER:1", Column(MirrorEntry, 3) + "1=INTEGER:3",
                            Column(MirrorEntry, 4) + "1=INTEGER:5", Column(MirrorEntry, 5) + "1=HEX:4000000000000000",
                            Column(MirrorEntry, 6) + "1=HEX:2000000000000000"));
}

TEST_F(MirrorGroupFormTest, WhileAWalkRunsAddDeleteAndCloseAreRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](TMirrorGroupForm& form) {
        // Holds the Refresh walk after its first row, so the clicks below meet a walk that is
        // still running.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.MirrorTable, *form.ListView1, form.RefreshBtn,
                                          Column(MirrorEntry, 2) + "1"));
        form.ED_GroupID->SetText("3");
        ASSERT_TRUE(UserClick(form.btnAdd));
        // Add during the walk is refused with a box and sends nothing.
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not complete"});
        ASSERT_TRUE(UserClick(form.btnClose));
        // By the time these checks run, Close has raised the second box and left the form visible.
        Then([&] {
            EXPECT_EQ(boxes.Calls().size(), 2u);
            EXPECT_TRUE(form.Visible());
            ASSERT_EQ(Control("release"), "ok");
            // Once released, the walk completes, and neither Add nor Close produced a SET.
            ASSERT_TRUE(WaitWalk(form.MirrorTable));
            EXPECT_TRUE(Pdus("SET").empty());
        });
    });
}

TEST_F(MirrorGroupFormTest, ARefusedRefreshLeavesTheSelectedRowOpen) {
    Open([&](TMirrorGroupForm& form) {
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.MirrorTable, *form.ListView1, form.RefreshBtn,
                                          Column(MirrorEntry, 2) + "1"));
        form.ListView1->SetItemIndex(0);
        ASSERT_FALSE(Locked(form));
        // Refresh is refused because the walk is still running; the selection and the open editors
        // must survive the refusal.
        ASSERT_TRUE(UserClick(form.RefreshBtn));  // refused: the walk runs
        EXPECT_FALSE(Locked(form));
        EXPECT_TRUE(form.btnSet->Enabled());
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.MirrorTable));
        // The held walk finishing does not lock the editors either.
        EXPECT_FALSE(Locked(form));
    });
}

// Fixture for the RSPAN dialog with rows for VLANs 10 and 20. VLAN 10 is placed in group 1 and
// VLAN 20 in group 0, which counts as no group.
class RspanFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(RspanEntry, "10 20");
        // set-rw writes a writable value into the simulator; column 6 is the group that the rule
        // reads.
        ASSERT_EQ(Control("set-rw " + Column(RspanEntry, 6) + "10 int 1"), "ok");
        ASSERT_EQ(Control("set-rw " + Column(RspanEntry, 6) + "20 int 0"), "ok");
    }
    void Open(const std::function<void(TRSPANForm&)>& driver) {
        OpenWhenWalked<TRSPANForm>(
            "RSPANTable1Click", [](TRSPANForm& form) -> DialogTable& { return form.RspanTable; }, driver);
    }
    // Selects the row whose caption is the given VLAN ID.
    static void Select(TRSPANForm& form, const char* vlan) {
        form.ListView1->SetItemIndex(RowOf(*form.ListView1, vlan));
    }
    // True when the first box of both the ingress and the egress grids is enabled.
    static bool SourcesOpen(TRSPANForm& form) {
        return form.IngressPorts->PortCheckBoxes.Box(0)->Enabled() && form.EgressPorts->PortCheckBoxes.Box(0)->Enabled();
    }
    // The columns a SET names, for the instance vlan.
    static std::vector<int> ColumnsSent(const std::string& set) {
        std::vector<int> columns;
        for (const std::string& varbind : Varbinds(set)) {
            // Skips the entry and its dot, so "<entry>.4.20=..." leaves "4.20=..." and stoi reads
            // the 4 up to the next dot.
            const std::string rest = varbind.substr(std::string(RspanEntry).size() + 1);
            columns.push_back(std::stoi(rest.substr(0, rest.find('.'))));
        }
        return columns;
    }
};

TEST_F(RspanFormTest, TheGroupRuleDecidesWhatASelectedRowOffersAndWhatSetSends) {
    ui::MessageBoxRecorder boxes;
    Open([&](TRSPANForm& form) {
        EXPECT_EQ(RSPANForm, &form);
        EXPECT_EQ(form.Caption(), "RSPAN Table: 127.0.0.1");
        // With nothing selected, the group edit and the redirect ports are disabled.
        EXPECT_FALSE(form.MirrorIDEdit->Enabled());
        EXPECT_FALSE(form.RedirectPorts->PortCheckBoxes.Box(0)->Enabled());
        // VLAN 20 is in no group while VLAN 10 is: the redirect ports alone.
        Select(form, "20");
        EXPECT_FALSE(SourcesOpen(form));
        EXPECT_FALSE(form.MirrorIDEdit->Enabled());
        EXPECT_TRUE(form.RedirectPorts->PortCheckBoxes.Box(0)->Enabled());
        ASSERT_TRUE(UserClick(form.btnSet));
        // Waits for both the SET and the read that follows it, so the next step starts with the
        // table idle.
        ASSERT_TRUE(RunUntil([&] { return Pdus("SET").size() == 1 && !form.RspanTable.Busy(); }));
        // Only column 4 goes for instance 20; the source ports and the group are left out.
        EXPECT_THAT(ColumnsSent(Pdus("SET")[0]), ElementsAre(4));
        EXPECT_THAT(Pdus("SET")[0], ::testing::HasSubstr(Column(RspanEntry, 4) + "20="));
        // VLAN 10 has a group: its source ports and group go again.
        MarkLog();
        Select(form, "10");
        EXPECT_TRUE(SourcesOpen(form));
        EXPECT_TRUE(form.MirrorIDEdit->Enabled());
        // The group edit shows the row's group, 1.
        EXPECT_EQ(form.MirrorIDEdit->Text(), "1");
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(RunUntil([&] { return Pdus("SET").size() == 1 && !form.RspanTable.Busy(); }));
        // Columns 2, 3, 4 and 6 go; column 5, RowStatus, is not part of a Set.
        EXPECT_THAT(ColumnsSent(Pdus("SET")[0]), ElementsAre(2, 3, 4, 6));
        EXPECT_TRUE(NoInvalidBits(form.RspanTable));
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A group the agent did not answer is no group: with VLAN 10 in group 0 and VLAN 20's group not answered no row has
// a group, so VLAN 10 offers its group edit and its Set sends its source ports.
TEST_F(RspanFormTest, AGroupNotAnsweredIsNoGroup) {
    // Group 0 on VLAN 10 and a removed group column for VLAN 20 leave no row with a group.
    ASSERT_EQ(Control("set-rw " + Column(RspanEntry, 6) + "10 int 0"), "ok");
    ASSERT_EQ(Control("remove " + Column(RspanEntry, 6) + "20"), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TRSPANForm& form) {
        ASSERT_EQ(form.ListView1->Items()[RowOf(*form.ListView1, "20")]->ColumnText(5), "(NOTDONE)");
        Select(form, "10");
        EXPECT_TRUE(form.MirrorIDEdit->Enabled());
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(RunUntil([&] { return Pdus("SET").size() == 1 && !form.RspanTable.Busy(); }));
        // VLAN 10's group is 0 and is left out, so only columns 2, 3 and 4 go.
        EXPECT_THAT(ColumnsSent(Pdus("SET")[0]), ElementsAre(2, 3, 4));
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(RspanFormTest, AGroupOfZeroIsLeftOutAndOneOutsideOneToFourIsRefused) {
    ASSERT_EQ(Control("set-rw " + Column(RspanEntry, 6) + "10 int 0"), "ok");  // no VLAN in a group
    struct Case {
        const char* group;
        std::vector<int> columns;  // empty: refused
    };
    // Each case pairs a group text with the columns its Set must send: "0" and an empty text are
    // left out, "3" adds column 6, and "5" lies outside 1 to 4 and is refused.
    const Case cases[] = {{"0", {2, 3, 4}}, {"", {2, 3, 4}}, {"3", {2, 3, 4, 6}}, {"5", {}}};
    ui::MessageBoxRecorder boxes;
    Open([&](TRSPANForm& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.group);
            MarkLog();
            // Clearing both the log and the boxes lets each case count only its own SET and
            // messages.
            boxes.Clear();
            Select(form, "10");
            EXPECT_FALSE(SourcesOpen(form));  // no row has a group: sent, but not offered
            EXPECT_TRUE(form.MirrorIDEdit->Enabled());
            form.MirrorIDEdit->SetText(c.group);
            ASSERT_TRUE(UserClick(form.btnSet));
            if (c.columns.empty()) {
                EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Please input a number between 1-4."});
                EXPECT_TRUE(NothingSent("SET"));
                continue;
            }
            ASSERT_TRUE(RunUntil([&] { return Pdus("SET").size() == 1 && !form.RspanTable.Busy(); }));
            EXPECT_EQ(ColumnsSent(Pdus("SET")[0]), c.columns);
            EXPECT_TRUE(boxes.Calls().empty());
            // Resets VLAN 10 to group 0 and refreshes, so a case that sent group 3 does not leave
            // a group in place for the next case.
            ASSERT_EQ(Control("set-rw " + Column(RspanEntry, 6) + "10 int 0"), "ok");
            ASSERT_TRUE(UserClick(form.RefreshBtn));
            ASSERT_TRUE(WaitWalk(form.RspanTable));
        }
    });
}

TEST_F(RspanFormTest, ARefusedRefreshLeavesTheSelectedRowOpen) {
    Open([&](TRSPANForm& form) {
        // Holds the walk after VLAN 10's first column, so the Refresh below is refused.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.RspanTable, *form.ListView1, form.RefreshBtn,
                                          Column(RspanEntry, 2) + "10"));
        Select(form, "10");
        ASSERT_TRUE(form.RedirectPorts->PortCheckBoxes.Box(0)->Enabled());
        // Whatever the source ports show before the refused Refresh, they must show the same after
        // it.
        const bool sourcesOpen = SourcesOpen(form);
        ASSERT_TRUE(UserClick(form.RefreshBtn));  // refused: the walk runs
        EXPECT_TRUE(form.RedirectPorts->PortCheckBoxes.Box(0)->Enabled());
        EXPECT_EQ(SourcesOpen(form), sourcesOpen);
        EXPECT_TRUE(form.MirrorIDEdit->Enabled());
        EXPECT_TRUE(form.btnSet->Enabled());
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.RspanTable));
    });
}

TEST_F(RspanFormTest, AddAndDeleteSendRowStatusAlone) {
    ui::MessageBoxRecorder boxes;
    Open([&](TRSPANForm& form) {
        // An empty VLAN ID is refused with a box.
        ASSERT_TRUE(UserClick(form.btnAdd));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"VLAN ID need to input."});
        ASSERT_TRUE(TypeText(form.ED_VLANID, "30"));
        ASSERT_TRUE(UserClick(form.btnAdd));
        // Waits for the read after Add so that VLAN 30 is listed and can be selected.
        ASSERT_TRUE(WaitWalk(form.RspanTable));
        Select(form, "30");
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_TRUE(WaitWalk(form.RspanTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 2u);
        // Add sends RowStatus (column 5) with 4 and Delete sends it with 6, each alone; afterwards
        // the list holds the two seeded rows again.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Column(RspanEntry, 5) + "30=INTEGER:4"));
        EXPECT_THAT(Varbinds(sets[1]), ElementsAre(Column(RspanEntry, 5) + "30=INTEGER:6"));
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
    });
}

}  // namespace

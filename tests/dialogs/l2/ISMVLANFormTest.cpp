// The IGMP snooping multicast VLAN table against the simulator: the editors of a selected row only, what Add, Set
// and Delete send (Add never the source and member lists, Set only ticked lists), the refused Add and the close
// query.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "ISMVLANFormUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "NxOptionList.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Menu command the fixture runs to open the dialog; Entry is the table's entry OID, and Column
// appends a column arc and a trailing dot so that adding a row index gives an instance, e.g.
// Column(2) + "100" is Entry + ".2.100".
constexpr const char* Handler = "IGMPMulticastVLAN1Click";
constexpr const char* Entry = "1.3.6.1.4.1.32473.11.70.7.2.11.7.1";
std::string Column(int column) { return std::string(Entry) + "." + std::to_string(column) + "."; }

class ISMVLANFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Every test starts from rows 1 to 3 in the simulator, which is why the list holds three
        // items and instances end in .1, .2 or .3.
        SeedRows(Entry, "1-3");
    }
    void Open(const std::function<void(TISMVLANForm&)>& driver) {
        OpenWhenWalked<TISMVLANForm>(
            Handler, [](TISMVLANForm& form) -> const DialogTable& { return form.MulticastVlanTable; }, driver);
    }
    // Drops Column(2)'s trailing dot, e.g. Entry + ".2", so Walks counts reads of the table that
    // start at column 2.
    int WalkStarts() const { return Walks(Column(2).substr(0, Column(2).size() - 1)); }
};

// With no row selected, the VLAN state, source IP and range state editors are disabled; selecting
// a row fills and enables them, and clearing the selection empties them again.
TEST_F(ISMVLANFormTest, StateSourceIpAndRemoveAreEditableOnASelectedRowOnly) {
    Open([&](TISMVLANForm& form) {
        EXPECT_EQ(form.Caption(), "IGMP Snooping Multicast VLAN Table: 127.0.0.1");
        ASSERT_EQ(form.lvISMVLAN->Items().Count(), 3);
        ASSERT_EQ(form.PageControl1->PageCount(), 4);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Source Ports");
        EXPECT_EQ(form.PageControl1->Pages(1)->Caption(), "Member Ports");
        EXPECT_EQ(form.PageControl1->Pages(2)->Caption(), "Tagged Member Ports");
        EXPECT_EQ(form.PageControl1->Pages(3)->Caption(), "Untagged Source Ports");
        EXPECT_FALSE(form.edtRangeName->Visible());
        EXPECT_EQ(form.CBoxRaplacePriority->Text(), "false");
        for (ui::Control* editor : std::vector<ui::Control*>{form.cbxVLANState, form.edtSourceIP, form.cbxRangeState})
            EXPECT_FALSE(editor->Enabled()) << editor->Name();
        // Item index 1 is the second row, so its VLAN ID reads 2.
        form.lvISMVLAN->SetItemIndex(1);
        EXPECT_EQ(form.ED_VLANID->Text(), "2");
        EXPECT_TRUE(form.ED_VLANID->Enabled());
        for (ui::Control* editor : std::vector<ui::Control*>{form.cbxVLANState, form.edtSourceIP, form.cbxRangeState})
            EXPECT_TRUE(editor->Enabled()) << editor->Name();
        EXPECT_FALSE(form.edtSourceIP->Text().empty());
        EXPECT_GE(form.cbxVLANState->ItemIndex(), 0);
        form.lvISMVLAN->ClearSelection();
        EXPECT_EQ(form.edtSourceIP->Text(), "");
        EXPECT_EQ(form.cbxVLANState->ItemIndex(), -1);
        EXPECT_EQ(form.cbxRangeState->ItemIndex(), -1);
        for (ui::Control* editor : std::vector<ui::Control*>{form.cbxVLANState, form.edtSourceIP, form.cbxRangeState})
            EXPECT_FALSE(editor->Enabled()) << editor->Name();
    });
}

// An empty VLAN ID and then an ID without a name are each refused with their box and followed by a
// walk, with no SET sent; the third Add is complete.
TEST_F(ISMVLANFormTest, AddRefusesMissingKeysReadsAgainAndNeverSendsSourceOrMemberPorts) {
    ui::MessageBoxRecorder boxes;
    Open([&](TISMVLANForm& form) {
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        ASSERT_TRUE(TypeText(form.ED_VLANID, "100"));
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Please specify VLAN ID", "Please specify VLAN Name"}));
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_EQ(WalkStarts(), 2);  // read again after each refused check

        // Restarts the log so that Pdus counts only what the complete Add sends, and the cleared
        // recorder shows it raised no box.
        MarkLog();
        boxes.Clear();
        ASSERT_TRUE(TypeText(form.ED_VLANID, "100"));
        ASSERT_TRUE(TypeText(form.ED_VLANName, "Mcast"));
        ASSERT_TRUE(TypeText(form.RemapPriorityEdit, "3"));
        // Box(3) is the fourth port in each selector, which is the 0x10 in the first byte of each
        // port list sent: port 1 is 0x80, port 2 is 0x40, port 3 is 0x20, port 4 is 0x10.
        for (TStackingPortUitForm* selector : form.PortSelectors) selector->PortCheckBoxes.Box(3)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        EXPECT_TRUE(boxes.Calls().empty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Only columns 5 and 10 carry port lists. Column 8 is the row status with 4, Column 11 is
        // the typed remap priority 3, and the row index is the typed VLAN ID 100.
        EXPECT_THAT(Varbinds(sets[0]),
                    ElementsAre(Column(2) + "100=STRING:\"Mcast\"", Column(5) + "100=HEX:1000000000000000",
                                Column(8) + "100=INTEGER:4", Column(10) + "100=HEX:1000000000000000",
                                Column(11) + "100=INTEGER:3", Column(12) + "100=INTEGER:2"));
        // The walk after the Add shows the new fourth row, and the ID edit is emptied for the next
        // entry.
        EXPECT_EQ(form.lvISMVLAN->Items().Count(), 4);
        EXPECT_EQ(form.ED_VLANID->Text(), "");
    });
}

TEST_F(ISMVLANFormTest, SetLeavesOutEveryListWithoutATickedPortAndSendsTheRemapPriority) {
    Open([&](TISMVLANForm& form) {
        form.lvISMVLAN->SetItemIndex(0);  // every list of row 1 holds port 1
        // Unticking port 1 leaves the member and untagged source lists empty, so columns 4 and 10
        // are left out of the SET; ticking port 2 in the source list makes its value C0, which is
        // ports 1 and 2.
        form.MemberPorts->PortCheckBoxes.Box(0)->SetChecked(false);
        form.UntaggedSourcePorts->PortCheckBoxes.Box(0)->SetChecked(false);
        form.SourcePorts->PortCheckBoxes.Box(1)->SetChecked(true);
        // Empties the edit first so that the typed "8" is its whole value.
        form.RemapPriorityEdit->SetText("");
        ASSERT_TRUE(TypeText(form.RemapPriorityEdit, "8"));
        ASSERT_TRUE(UserClick(form.SetBtn));
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        const std::vector<std::string> varbinds = Varbinds(sets[0]);
        std::vector<std::string> columns;
        for (const std::string& varbind : varbinds)
            columns.push_back(
                varbind.substr(std::string(Entry).size() + 1, varbind.find(".1=") - std::string(Entry).size() - 1));
        // Column 9 is sent before the row status in column 8, which carries 1 here rather than the
        // 4 used by Add.
        EXPECT_THAT(columns, ElementsAre("2", "3", "5", "6", "7", "9", "8", "11", "12"));
        EXPECT_EQ(varbinds[1], Column(3) + "1=HEX:C000000000000000");
        EXPECT_EQ(varbinds[6], Column(8) + "1=INTEGER:1");
        EXPECT_EQ(varbinds[7], Column(11) + "1=INTEGER:8");
        // After the walk that follows the Set, the Set button and the source IP editor are
        // disabled again.
        EXPECT_FALSE(form.SetBtn->Enabled());
        EXPECT_FALSE(form.edtSourceIP->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.MulticastVlanTable));
    });
}

// The simulator refuses the next SET on the entry with wrongValue. A single box, a single walk and
// an unchanged row count show that the refused Set left the table as it was.
TEST_F(ISMVLANFormTest, ARefusedSetIsReportedWithEveryAccessBitBackAndTheTableReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TISMVLANForm& form) {
        ASSERT_EQ(Control(std::string("error ") + Entry + " wrongValue 1"), "ok");
        form.lvISMVLAN->SetItemIndex(1);
        form.MemberPorts->PortCheckBoxes.Box(1)->SetChecked(false);
        ASSERT_TRUE(UserClick(form.SetBtn));
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        EXPECT_TRUE(NoInvalidBits(form.MulticastVlanTable));
        EXPECT_EQ(WalkStarts(), 1);
        EXPECT_EQ(form.lvISMVLAN->Items().Count(), 3);
        EXPECT_TRUE(form.AddBtn->Enabled());
    });
}

// Item index 2 is row 3; Delete sends only its row status, 6, and the count label drops to 2.
TEST_F(ISMVLANFormTest, DeleteSendsRowStatusDestroyAlone) {
    Open([&](TISMVLANForm& form) {
        form.lvISMVLAN->SetItemIndex(2);
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Column(8) + "3=INTEGER:6"));
        EXPECT_EQ(form.ST_Count2->Caption(), "2");
        EXPECT_TRUE(NoInvalidBits(form.MulticastVlanTable));
    });
}

TEST_F(ISMVLANFormTest, ARefusedRefreshLeavesTheSelectedRowsEditorsSoSetSendsWhatWasChosen) {
    ui::MessageBoxRecorder boxes;
    Open([&](TISMVLANForm& form) {
        // Holds the refresh's walk after the first row's column 2 answer, until the "release"
        // control command.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.MulticastVlanTable, *form.lvISMVLAN, form.RefreshBtn, Column(2) + "1"));
        form.lvISMVLAN->SetItemIndex(0);
        // Picks the next state item and wraps at the end, e.g. with 2 items and index 1, (1 + 1) %
        // 2 = 0.
        const int chosen = (form.cbxVLANState->ItemIndex() + 1) % form.cbxVLANState->Items().Count();
        ChooseItem(form.cbxVLANState, form.cbxVLANState->Items()[chosen]);
        const std::string sourceIp = form.edtSourceIP->Text();
        // The click is refused because the walk is still held; the editors must keep their values
        // and stay enabled.
        ASSERT_TRUE(UserClick(form.RefreshBtn));  // refused: the walk runs
        for (ui::Control* editor : std::vector<ui::Control*>{form.cbxVLANState, form.edtSourceIP, form.cbxRangeState})
            EXPECT_TRUE(editor->Enabled()) << editor->Name();
        EXPECT_EQ(form.cbxVLANState->ItemIndex(), chosen);
        EXPECT_EQ(form.edtSourceIP->Text(), sourceIp);
        EXPECT_GE(form.cbxRangeState->ItemIndex(), 0);
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        MarkLog();
        ASSERT_TRUE(UserClick(form.SetBtn));
        ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // The expected state value is the integer of the chosen option pair in the table's
        // variable 5, which is sent as column 6.
        const std::string state =
            std::to_string(form.MulticastVlanTable.Vars().GetVar(5)->Options->GetPair(chosen).IntValue);
        const std::vector<std::string> varbinds = Varbinds(sets[0]);
        EXPECT_THAT(varbinds, ::testing::Contains(Column(6) + "1=INTEGER:" + state));
        for (int column : {7, 9})
            EXPECT_THAT(varbinds, ::testing::Contains(::testing::StartsWith(Column(column) + "1="))) << column;
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A close during a held walk shows "Get data not complete" and leaves the form open; Then runs its
// checks after the click has returned, and a second close after the release goes through.
TEST_F(ISMVLANFormTest, ClosingWhileTheWalkRunsIsRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](TISMVLANForm& form) {
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.MulticastVlanTable, *form.lvISMVLAN, form.RefreshBtn, Column(2) + "1"));
        ASSERT_TRUE(UserClick(form.btnClose));
        Then([&] {
            EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Get data not complete"}));
            EXPECT_TRUE(form.Visible());
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitWalk(form.MulticastVlanTable));
            ASSERT_TRUE(UserClick(form.btnClose));
        });
    });
}

}  // namespace

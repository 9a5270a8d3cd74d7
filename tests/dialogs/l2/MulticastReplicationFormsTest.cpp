// The IP multicast VLAN replication destinations and the Q-BRIDGE multicast forwarding views against the simulator:
// the createAndGo rule, the name in the key, Delete with the entry's ports; the forward-all Set of the two writable
// lists; the group view that never writes; Refresh during a walk.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "IPMcastVLANRepDstFormUnit.h"
#include "MulticastForwardingInformationFormUnit.h"
#include "TpGroupDestinationForwardedFormUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Exercises three multicast dialogs through the simulator: the replication destination table, the
// forward-all view and the Tp group view. SetUp seeds all three tables. OpenDestinations opens the
// destination dialog by its menu command, while the other tests call OpenWhenIdle directly with
// their own command and table. Assertions check the message boxes, the SET PDUs the simulator
// logged, and how many walks an action started.
constexpr const char* DestinationEntry = "1.3.6.1.4.1.32473.12.71.3.5.1";
constexpr const char* ForwardAllEntry = "1.3.6.1.2.1.17.7.1.2.4.1";
constexpr const char* TpGroupEntry = "1.3.6.1.2.1.17.7.1.2.3.1";
// Builds "entry.column." for a destination column; the instance key is appended after it.
std::string Destination(int column) { return std::string(DestinationEntry) + "." + std::to_string(column) + "."; }

class MulticastReplicationFormsTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Each key is the name's length, then its character codes, then the VLAN ID; the first row
        // lists as "row1".
        SeedRows(DestinationEntry, "4.114.111.119.49.1 4.114.111.119.50.2 4.114.111.119.51.3");
        // The forward-all table is seeded as "1-3", and the list then shows three rows.
        SeedRows(ForwardAllEntry, "1-3");
        SeedRows(TpGroupEntry, "1.0.80.67.0.0.1 2.0.80.67.0.0.2 3.0.80.67.0.0.3");
    }
    void OpenDestinations(const std::function<void(TIPMcastVLANRepDstForm&)>& driver) {
        OpenWhenIdle<TIPMcastVLANRepDstForm>(
            "DestinationTable1Click",
            [](TIPMcastVLANRepDstForm& form) -> const DialogTable& { return form.DestinationTable; }, driver);
    }
};

TEST_F(MulticastReplicationFormsTest, AddNeedsNameVlanAndCreateAndGoAndKeysTheEntryByItsName) {
    ui::MessageBoxRecorder boxes;
    OpenDestinations([&](TIPMcastVLANRepDstForm& form) {
        EXPECT_EQ(form.Caption(), "IP Multicast VLAN Replication Destination Table: 127.0.0.1");
        ASSERT_EQ(form.LV_IPMcastVLANRepDstEntry->Items().Count(), 3);
        EXPECT_EQ(form.LV_IPMcastVLANRepDstEntry->Items()[0]->Caption(), "row1");
        // Four Adds in turn lack the name, then the VLAN ID, then a Status, then a Status other
        // than createAndGo.
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(TypeText(form.ED_Name, "lab"));
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(TypeText(form.ED_MulticastVID, "10"));
        ASSERT_TRUE(UserClick(form.AddBtn));
        ChooseItem(form.Status, "active");
        ASSERT_TRUE(UserClick(form.AddBtn));
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{
                                       "IP Multicast VLAN Replication Name must be set.", "VLAN ID must be set.",
                                       "Status should be set to createAndGo", "Status should be set to createAndGo"}));
        // None of the refused Adds sent anything.
        EXPECT_TRUE(NothingSent());
        boxes.Clear();
        ChooseItem(form.Status, "createAndGo");
        // Box 1 sets bit 0x40 of the first byte of the new entry's ports.
        form.Ports->PortCheckBoxes.Box(1)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(RunUntil(
            [&] { return form.LV_IPMcastVLANRepDstEntry->Items().Count() == 4 && !form.DestinationTable.Busy(); }));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // The key for "lab" in VLAN 10 is 3.108.97.98.10 (length 3, three character codes, then
        // 10); the ports go as column 2 and createAndGo (4) as column 3, both in one SET.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Destination(2) + "3.108.97.98.10=HEX:4000000000000000",
                                                   Destination(3) + "3.108.97.98.10=INTEGER:4"));
        EXPECT_TRUE(boxes.Calls().empty());
        // After the Add, the name is cleared and no Status is chosen.
        EXPECT_EQ(form.ED_Name->Text(), "");
        EXPECT_EQ(form.Status->ItemIndex(), -1);
    });
}

// The edit formats hold the name to 16 characters and refuse a VLAN ID outside 1 to 4094 before any SET.
TEST_F(MulticastReplicationFormsTest, TheKeyFormatsHoldTheNameAndRefuseAnOutOfRangeVlan) {
    ui::MessageBoxRecorder boxes;
    OpenDestinations([&](TIPMcastVLANRepDstForm& form) {
        // Typing 19 characters leaves the first 16.
        ASSERT_TRUE(TypeText(form.ED_Name, "replication-name-17"));
        EXPECT_EQ(form.ED_Name->Text(), "replication-name");
        ASSERT_TRUE(TypeText(form.ED_MulticastVID, "4095"));
        ChooseItem(form.Status, "createAndGo");
        ASSERT_TRUE(UserClick(form.AddBtn));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{" Please enter a number between 1 and 4094!"});
        EXPECT_TRUE(NothingSent());
        EXPECT_EQ(form.LV_IPMcastVLANRepDstEntry->Items().Count(), 3);
    });
}

TEST_F(MulticastReplicationFormsTest, DeleteSendsThePortsWithDestroyAndRefreshLeavesTheEditorsEmptyAndOpen) {
    OpenDestinations([&](TIPMcastVLANRepDstForm& form) {
        // Selecting a row locks its key editors and Add.
        form.LV_IPMcastVLANRepDstEntry->SetItemIndex(1);
        EXPECT_FALSE(form.ED_Name->Enabled());
        EXPECT_FALSE(form.ED_MulticastVID->Enabled());
        EXPECT_FALSE(form.Status->Enabled());
        for (ui::Control* editor : std::vector<ui::Control*>{form.ED_Name, form.ED_MulticastVID, form.Status})
            EXPECT_EQ(editor->Color(), ui::clWindow) << editor->Name();  // no change of colour
        EXPECT_FALSE(form.AddBtn->Enabled());
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_TRUE(RunUntil(
            [&] { return form.LV_IPMcastVLANRepDstEntry->Items().Count() == 2 && !form.DestinationTable.Busy(); }));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Delete sends the entry's ports as read from the row (box 3, 0x10) together with destroy
        // (6) in one SET.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Destination(2) + "4.114.111.119.50.2=HEX:1000000000000000",
                                                   Destination(3) + "4.114.111.119.50.2=INTEGER:6"));
        // After Delete, the key editors are open and empty again.
        EXPECT_TRUE(form.ED_Name->Enabled());
        EXPECT_EQ(form.ED_Name->Text(), "");
        EXPECT_TRUE(form.AddBtn->Enabled());

        // After a Refresh with a row selected, every editor is open, the VLAN edit is empty and
        // Delete is disabled.
        form.LV_IPMcastVLANRepDstEntry->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.RefreshBtn));
        ASSERT_TRUE(WaitIdle(form.DestinationTable));
        for (ui::Control* editor : std::vector<ui::Control*>{form.ED_Name, form.ED_MulticastVID, form.Status})
            EXPECT_TRUE(editor->Enabled()) << editor->Name();
        EXPECT_EQ(form.ED_MulticastVID->Text(), "");
        EXPECT_FALSE(form.btnDelete->Enabled());
    });
}

TEST_F(MulticastReplicationFormsTest, ForwardAllSetSendsTheStaticAndForbiddenListsOfTheSelectedVlan) {
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TMulticastForwardingInformationForm>(
        "MulticastForwardingInformation1Click",
        [](TMulticastForwardingInformationForm& form) -> const DialogTable& { return form.ForwardAllTable; },
        [&](TMulticastForwardingInformationForm& form) {
            ASSERT_EQ(form.LV_dot1qForwardUnregisteredEntry->Items().Count(), 3);
            // The view has three port pages and a 64-box forward grid, and Set stays disabled
            // until a row is selected.
            ASSERT_EQ(form.PageControl1->PageCount(), 3);
            EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Forward Ports");
            EXPECT_EQ(form.ForwardPorts->PortCheckBoxes.Count(), 64u);
            EXPECT_FALSE(form.SetBtn->Enabled());
            form.LV_dot1qForwardUnregisteredEntry->SetItemIndex(1);
            // Row 1 already shows box 1 in its forward ports.
            EXPECT_TRUE(form.ForwardPorts->PortCheckBoxes.Box(1)->Checked());
            // Box 3 goes on the static list; box 5 is ticked on the first page, which is not one
            // of the two lists sent.
            form.StaticPorts->PortCheckBoxes.Box(3)->SetChecked(true);
            form.ForwardPorts->PortCheckBoxes.Box(5)->SetChecked(true);
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(WaitIdle(form.ForwardAllTable));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            // Instance 2 is the selected row. Column 2 carries 0x50 (boxes 1 and 3) and column 3
            // carries 0x40 (box 1); the tick on box 5, 0x04, appears in neither.
            EXPECT_THAT(Varbinds(sets[0]), ElementsAre(std::string(ForwardAllEntry) + ".2.2=HEX:5000000000000000",
                                                       std::string(ForwardAllEntry) + ".3.2=HEX:4000000000000000"));
            EXPECT_EQ(Walks(std::string(ForwardAllEntry) + ".1"), 1);  // read again after the answer
            EXPECT_TRUE(boxes.Calls().empty());
        });
}

TEST_F(MulticastReplicationFormsTest, RefreshDuringAWalkStartsNoSecondWalkInEitherView) {
    OpenWhenIdle<TMulticastForwardingInformationForm>(
        "MulticastForwardingInformation1Click",
        [](TMulticastForwardingInformationForm& form) -> const DialogTable& { return form.ForwardAllTable; },
        [&](TMulticastForwardingInformationForm& form) {
            ASSERT_TRUE(HoldWalkAfterFirstRow(form.ForwardAllTable, *form.LV_dot1qForwardUnregisteredEntry,
                                              form.RefreshBtn, std::string(ForwardAllEntry) + ".1.1"));
            // Refresh during the held walk is handled as a click but starts no walk.
            EXPECT_TRUE(UserClick(form.RefreshBtn));
            // Only the held walk of column 1 is counted.
            EXPECT_EQ(Walks(std::string(ForwardAllEntry) + ".1"), 1);
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitIdle(form.ForwardAllTable));
            // After release, the held walk finishes with all three rows.
            EXPECT_EQ(form.LV_dot1qForwardUnregisteredEntry->Items().Count(), 3);
        });
    OpenWhenIdle<TTpGroupDestinationForwardedForm>(
        "TpGroupDestinationForwarded1Click",
        [](TTpGroupDestinationForwardedForm& form) -> const DialogTable& { return form.TpGroupTable; },
        [&](TTpGroupDestinationForwardedForm& form) {
            ASSERT_TRUE(HoldWalkAfterFirstRow(form.TpGroupTable, *form.LV_dot1qTpGroupEntry, form.RefreshBtn,
                                              std::string(TpGroupEntry) + ".2.1.0.80.67.0.0.1"));
            EXPECT_TRUE(UserClick(form.RefreshBtn));
            // Again only the held walk is counted.
            EXPECT_EQ(Walks(std::string(TpGroupEntry) + ".2"), 1);
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitIdle(form.TpGroupTable));
            EXPECT_EQ(form.LV_dot1qTpGroupEntry->Items().Count(), 3);
        });
}

TEST_F(MulticastReplicationFormsTest, TheTpGroupViewShowsPortsAndNeverWrites) {
    OpenWhenIdle<TTpGroupDestinationForwardedForm>(
        "TpGroupDestinationForwarded1Click",
        [](TTpGroupDestinationForwardedForm& form) -> const DialogTable& { return form.TpGroupTable; },
        [&](TTpGroupDestinationForwardedForm& form) {
            EXPECT_EQ(form.Caption(), "Tp Group Destination Forwarded: 127.0.0.1");
            ASSERT_EQ(form.LV_dot1qTpGroupEntry->Items().Count(), 3);
            // StaticText1 shows the number of rows.
            EXPECT_EQ(form.StaticText1->Caption(), "3");
            // The view has no button with the Set role.
            EXPECT_EQ(form.RoleButton(ButtonRole::Set), nullptr);
            EXPECT_EQ(form.PageControl1->Pages(1)->Caption(), "GMRP Learning Ports");
            form.LV_dot1qTpGroupEntry->SetItemIndex(2);
            // Row 2 shows box 2 in both its egress grid and its GMRP learned grid.
            EXPECT_TRUE(form.EgressPorts->PortCheckBoxes.Box(2)->Checked());
            EXPECT_TRUE(form.GmrpLearntPorts->PortCheckBoxes.Box(2)->Checked());
            // Ticking a box in this view sends nothing.
            form.EgressPorts->PortCheckBoxes.Box(0)->SetChecked(true);
            EXPECT_TRUE(NothingSent());
        });
}

}  // namespace

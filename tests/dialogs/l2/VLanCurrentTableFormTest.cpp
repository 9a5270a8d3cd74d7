// The 802.1Q current VLAN table against the simulator: rows keyed by time mark and VLAN index, the selected row on
// the port pages, Refresh of both requests, no SET, and closing during a walk.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "VLanCurrentTableFormUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;

constexpr const char* Handler = "CurrentForm1Click";
// The current VLAN entry. Its rows are indexed by time mark, then VLAN index.
const std::string CurrentEntry = "1.3.6.1.2.1.17.7.1.4.2.1";

class VLanCurrentTableFormTest : public DedicatedDialogTest {
protected:
    // VLAN 5 seen at two time marks, VLAN 7 at one.
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Three rows given as time mark.VLAN: VLAN 5 at 6000 and at 360000, and VLAN 7 at 0.
        SeedRows(CurrentEntry, "6000.5 360000.5 0.7");
        // The one-hour row's port masks. The selection test reads them back on the Egress Ports
        // and Untagged Ports pages.
        ASSERT_EQ(Control("set " + CurrentEntry + ".4.360000.5 hex 4100000000000000"), "ok");
        ASSERT_EQ(Control("set " + CurrentEntry + ".5.360000.5 hex 0100000000000000"), "ok");
        // The deletions counter, which the dialog shows as VlanNumDeletes.
        ASSERT_EQ(Control("set 1.3.6.1.2.1.17.7.1.4.1.0 counter 42"), "ok");
    }
    void Open(const std::function<void(TVLanCurrentTableForm&)>& driver) {
        // The dialog runs two requests, the table walk and the deletions read, so it counts as
        // open only when neither is busy.
        OpenWhen<TVLanCurrentTableForm>(
            Handler, [](TVLanCurrentTableForm& form) { return !form.CurrentTable.Busy() && !form.Deletions.Busy(); },
            driver);
    }
    // Hides the fixture's WaitIdle with a version that waits on both requests, as Open does.
    static bool WaitIdle(TVLanCurrentTableForm& form) {
        return RunUntil([&] { return !form.CurrentTable.Busy() && !form.Deletions.Busy(); });
    }
    // A negative subItem reads the caption, which holds the time mark. Other values read that
    // sub-item column.
    static std::vector<std::string> Column(TVLanCurrentTableForm& form, int subItem) {
        std::vector<std::string> texts;
        for (int i = 0; i < form.LV_dot1qVlanCurrentEntry->Items().Count(); ++i) {
            const ui::ListItem& item = *form.LV_dot1qVlanCurrentEntry->Items()[i];
            texts.push_back(subItem < 0 ? item.Caption() : item.SubItems()[subItem]);
        }
        return texts;
    }
};

TEST_F(VLanCurrentTableFormTest, TwoTimeMarksOfOneVlanAreTwoRows) {
    Open([&](TVLanCurrentTableForm& form) {
        EXPECT_EQ(form.Caption(), "802.1Q Current VLAN Table: 127.0.0.1");
        EXPECT_EQ(VLanCurrentTableForm, &form);
        ASSERT_EQ(form.LV_dot1qVlanCurrentEntry->Items().Count(), 3);
        EXPECT_EQ(form.ST_Count2->Caption(), "3");
        EXPECT_EQ(form.VlanNumDeletes->Caption(), "42");
        EXPECT_THAT(Column(form, 0), ::testing::ElementsAre("7", "5", "5"));
        // Rows are ordered by time mark, shown in hundredths of a second: 0 is "0:00:00.00", 6000
        // is one minute, and 360000 is one hour.
        EXPECT_THAT(Column(form, -1), ::testing::ElementsAre("0:00:00.00", "0:01:00.00", "1:00:00.00"));
        // The table is read-only, so Set is hidden.
        EXPECT_FALSE(form.SetBtn->Visible());
        ASSERT_EQ(form.PageControl1->PageCount(), 2);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Egress Ports");
        EXPECT_EQ(form.PageControl1->Pages(1)->Caption(), "Untagged Ports");
    });
    // Once the dialog closes, the global pointer is cleared.
    EXPECT_EQ(VLanCurrentTableForm, nullptr);
}

TEST_F(VLanCurrentTableFormTest, SelectingARowShowsItsIndexAndPortsAndNothingIsWritten) {
    Open([&](TVLanCurrentTableForm& form) {
        form.LV_dot1qVlanCurrentEntry->SetItemIndex(2);  // one hour, VLAN 5
        EXPECT_EQ(form.StaticText1->Caption(), "5");
        EXPECT_TRUE(form.EgressPorts->PortCheckBoxes.Box(1)->Checked());
        EXPECT_TRUE(form.EgressPorts->PortCheckBoxes.Box(7)->Checked());
        EXPECT_FALSE(form.EgressPorts->PortCheckBoxes.Box(0)->Checked());
        EXPECT_TRUE(form.UntaggedPorts->PortCheckBoxes.Box(7)->Checked());
        EXPECT_FALSE(form.UntaggedPorts->PortCheckBoxes.Box(1)->Checked());
        // Clearing the selection empties the index caption and the port boxes.
        form.LV_dot1qVlanCurrentEntry->ClearSelection();
        EXPECT_EQ(form.StaticText1->Caption(), "");
        EXPECT_FALSE(form.EgressPorts->PortCheckBoxes.Box(1)->Checked());
        // Refresh reads both requests again and clears the editors.
        form.LV_dot1qVlanCurrentEntry->SetItemIndex(0);
        // Marks the log before Refresh. The deletions counter must then appear among the PDUs,
        // showing that Refresh reads both requests.
        MarkLog();
        ASSERT_TRUE(UserClick(form.RefreshBtn));
        EXPECT_EQ(form.StaticText1->Caption(), "");
        ASSERT_TRUE(WaitIdle(form));
        EXPECT_EQ(form.LV_dot1qVlanCurrentEntry->Items().Count(), 3);
        bool deletionsRead = false;
        for (const std::string& line : Pdus())
            if (line.find("1.3.6.1.2.1.17.7.1.4.1") != std::string::npos) deletionsRead = true;
        EXPECT_TRUE(deletionsRead);
    });
    // Across the whole test, no PDU begins with "SET ".
    for (const std::string& line : Pdus()) EXPECT_EQ(line.rfind("SET ", 0), std::string::npos) << line;
}

TEST_F(VLanCurrentTableFormTest, CloseDuringAWalkStopsItAndWaits) {
    ui::MessageBoxRecorder boxes;
    Open([&](TVLanCurrentTableForm& form) {
        // Holds the walk's second answer, so Close arrives while the walk is still running.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.CurrentTable, *form.LV_dot1qVlanCurrentEntry, form.RefreshBtn,
                                          CurrentEntry + ".3.0.7"));
        EXPECT_TRUE(UserClick(form.btnClose));
        // Close stops the walk and waits for the held answer, so it is released inside the click.
        Then([&] { EXPECT_EQ(Control("release"), "ok"); });  // the close waits for the held answer
    });
    EXPECT_TRUE(boxes.Calls().empty());
    // After the dialog is gone, nothing further is sent.
    MarkLog();
    EXPECT_TRUE(NothingSent());
}

}  // namespace

// The NLB multicast FDB dialog against the simulator: Add creates with Row Status createAndGo alone and the ports
// follow with Set, Delete sends destroy alone, mistyped keys are refused before anything is sent, and Refresh does
// not start a second walk.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "NLBUnicastFDBFormUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Checks the NLB multicast FDB dialog through the simulator. Each test seeds two rows, opens the
// dialog, drives its buttons, and then reads back the SET PDUs, the message boxes, the status text
// and how many walks of the egress column followed. Row keys are the VLAN ID followed by the six
// MAC bytes in decimal. The WaitIdle and Walks wrappers fix the table and the column, so a count
// of 1 after an action means that action read the table again.
const std::string FdbEntry = "1.3.6.1.4.1.32473.12.77.3.2.1";
const std::string Row1 = "10.3.191.10.0.0.1";  // VLAN 10, 03BF0A000001
const std::string Row2 = "10.3.191.10.0.0.2";
// VLAN 30 followed by NewMac's bytes in decimal: 03 BF 0A 00 00 09 become 3.191.10.0.0.9.
const std::string NewRow = "30.3.191.10.0.0.9";
constexpr const char* NewMac = "03BF0A000009";

class NLBUnicastFDBFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(FdbEntry, Row1 + " " + Row2);
    }
    void Open(const std::function<void(TNLBUnicastFDBForm&)>& driver) {
        OpenWhenIdle<TNLBUnicastFDBForm>(
            "MulticastFdbTable1Click", [](TNLBUnicastFDBForm& form) -> DialogTable& { return form.FdbTable; }, driver);
    }
    static bool WaitIdle(TNLBUnicastFDBForm& form) { return DedicatedDialogTest::WaitIdle(form.FdbTable); }
    // Counts the walks of column 3, the column that carries the egress bitmap.
    int Walks() const { return DedicatedDialogTest::Walks(FdbEntry + ".3"); }
};

TEST_F(NLBUnicastFDBFormTest, AddSendsCreateAndGoAloneAndTheEgressPortsFollowWithSet) {
    ui::MessageBoxRecorder boxes;
    Open([&](TNLBUnicastFDBForm& form) {
        EXPECT_EQ(form.Caption(), "NLB Multicast FDB Settings: 127.0.0.1");
        ASSERT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 2);
        EXPECT_EQ(form.ST_Count->Caption(), "2");
        // The Row Status control is hidden, and Set and Delete stay disabled until an entry is
        // selected.
        EXPECT_FALSE(form.UStatus->Visible());
        EXPECT_FALSE(form.SetBtn->Enabled());
        EXPECT_FALSE(form.DeleteBtn->Enabled());
        EXPECT_EQ(form.pgc1->Pages(0)->Caption(), "Egress Ports");

        form.ED_UnicastVID->SetText("30");
        form.UnicastAddress->SetText(NewMac);
        form.EgressPorts->PortCheckBoxes.Box(3)->SetChecked(true);  // not part of the Add
        ASSERT_TRUE(UserClick(form.AddBtn));
        // The VLAN edit is cleared as soon as Add is clicked, before the SET completes.
        EXPECT_EQ(form.ED_UnicastVID->Text(), "");
        ASSERT_TRUE(WaitIdle(form));
        EXPECT_TRUE(boxes.Calls().empty());
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Add sends column 4, Row Status, with createAndGo (4) alone, and one walk reads the table
        // again.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(FdbEntry + ".4." + NewRow + "=INTEGER:4"));
        EXPECT_EQ(Walks(), 1);
        ASSERT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 3);

        // The new entry's ports: select it, tick them, Set (with the Row Status read for it).
        form.LV_dot1qStaticUnicastEntry->SetItemIndex(2);
        EXPECT_EQ(form.ED_UnicastVID->Text(), "30");
        EXPECT_EQ(form.UnicastAddress->Text(), NewMac);
        // The selected entry's VLAN edit is locked without a change of colour, and Add is
        // disabled.
        EXPECT_FALSE(form.ED_UnicastVID->Enabled());
        EXPECT_EQ(form.ED_UnicastVID->Color(), ui::clWindow);
        EXPECT_TRUE(form.SetBtn->Enabled());
        EXPECT_FALSE(form.AddBtn->Enabled());
        // Every egress box is cleared first so the bitmap holds box 3 alone, 0x10.
        form.EgressPorts->UncheckAllPorts();
        form.EgressPorts->PortCheckBoxes.Box(3)->SetChecked(true);
        MarkLog();
        ASSERT_TRUE(UserClick(form.SetBtn));
        ASSERT_TRUE(WaitIdle(form));
        EXPECT_TRUE(boxes.Calls().empty());
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Set sends the egress bitmap as column 3 with active (1) as column 4, and after the
        // reread the list shows the new bitmap.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(FdbEntry + ".3." + NewRow + "=HEX:1000000000000000",
                                                          FdbEntry + ".4." + NewRow + "=INTEGER:1"));
        EXPECT_EQ(Walks(), 1);
        EXPECT_EQ(form.LV_dot1qStaticUnicastEntry->Items()[2]->SubItems()[1], "1000000000000000");
    });
}

// A row state the agent reports as an action is never sent back with the egress ports.
TEST_F(NLBUnicastFDBFormTest, SetNeverSendsBackARowActionTheAgentReported) {
    // Covers createAndGo, createAndWait and destroy in turn; each pass writes that value into
    // Row2's Row Status before opening the dialog.
    for (int action : {4, 5, 6}) {
        SCOPED_TRACE(action);
        ASSERT_EQ(Control("set " + FdbEntry + ".4." + Row2 + " int " + std::to_string(action)), "ok");
        Open([&](TNLBUnicastFDBForm& form) {
            form.LV_dot1qStaticUnicastEntry->SetItemIndex(1);
            form.EgressPorts->UncheckAllPorts();
            form.EgressPorts->PortCheckBoxes.Box(2)->SetChecked(true);
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(WaitIdle(form));
            ASSERT_EQ(Pdus("SET").size(), 1u);
            // Only the egress bitmap (box 2, 0x20) goes; the reported action is left out.
            EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(FdbEntry + ".3." + Row2 + "=HEX:2000000000000000"));
        });
    }
}

TEST_F(NLBUnicastFDBFormTest, MistypedOrMissingKeysAreRefusedBeforeAnythingIsSent) {
    ui::MessageBoxRecorder boxes;
    Open([&](TNLBUnicastFDBForm& form) {
        struct Case {
            const char* vlan;
            const char* mac;
            const char* addMessage;
            const char* deleteMessage;
        };
        // The cases are missing key parts and MACs of 11 and 13 hex digits. A missing key makes
        // Delete ask for a selection, while a bad MAC gives the same text for both buttons.
        const Case cases[] = {
            {"", NewMac, "Please Input VLAN ID and MAC Address!", "Please select which entry you want to delete."},
            {"30", "", "Please Input VLAN ID and MAC Address!", "Please select which entry you want to delete."},
            {"30", "03BF0A00009", "Invalid MAC address", "Invalid MAC address"},
            {"30", "03BF0A0000090", "Invalid MAC address", "Invalid MAC address"},
        };
        for (const Case& c : cases) {
            boxes.Clear();
            form.ED_UnicastVID->SetText(c.vlan);
            form.UnicastAddress->SetText(c.mac);
            ASSERT_TRUE(UserClick(form.AddBtn));
            // Delete is force-enabled so its handler runs even though no entry is selected.
            form.DeleteBtn->SetEnabled(true);
            ASSERT_TRUE(UserClick(form.DeleteBtn));
            EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{c.addMessage, c.deleteMessage}))
                << c.vlan << " " << c.mac;
        }
        boxes.Clear();
        // The MAC still holds the last case's 13 digits; with the VLAN empty, Delete raises one
        // warning box and still sends nothing.
        form.ED_UnicastVID->SetText("");
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Type, ui::mtWarning);
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

TEST_F(NLBUnicastFDBFormTest, DeleteSendsDestroyAloneAndFreesTheKeysForTheNextAdd) {
    ui::MessageBoxRecorder boxes;
    Open([&](TNLBUnicastFDBForm& form) {
        form.LV_dot1qStaticUnicastEntry->SetItemIndex(1);
        // Delete clears and reopens the key editors at once, before its SET has completed.
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        EXPECT_EQ(form.ED_UnicastVID->Text(), "");
        EXPECT_EQ(form.UnicastAddress->Text(), "");
        EXPECT_TRUE(form.ED_UnicastVID->Enabled());
        EXPECT_TRUE(form.UnicastAddress->Enabled());
        EXPECT_TRUE(form.AddBtn->Enabled());
        EXPECT_FALSE(form.DeleteBtn->Enabled());
        ASSERT_TRUE(WaitIdle(form));
        EXPECT_TRUE(boxes.Calls().empty());
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // Destroy (6) goes alone in column 4, and one walk then reads the table again.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]), ElementsAre(FdbEntry + ".4." + Row2 + "=INTEGER:6"));
        EXPECT_EQ(Walks(), 1);
        ASSERT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 1);
        EXPECT_EQ(form.ST_Count->Caption(), "1");
        // Set is left enabled, but without a selected entry it sends nothing and raises nothing.
        MarkLog();
        // Keeps the status text from before the click, to show that Set leaves it unchanged.
        const std::string status = Status(form);
        ASSERT_TRUE(UserClick(form.SetBtn));
        EXPECT_TRUE(NothingSent());
        EXPECT_EQ(Status(form), status);
    });
}

TEST_F(NLBUnicastFDBFormTest, ARefusedAddIsReportedWithoutARereadAndTheEgressPortsKeepTheirAccess) {
    ui::MessageBoxRecorder boxes;
    Open([&](TNLBUnicastFDBForm& form) {
        // Makes the simulator answer writes to column 4 with inconsistentValue.
        ASSERT_EQ(Control("error " + FdbEntry + ".4 inconsistentValue 1"), "ok");
        form.ED_UnicastVID->SetText("30");
        form.UnicastAddress->SetText(NewMac);
        ASSERT_TRUE(UserClick(form.AddBtn));
        ASSERT_TRUE(WaitIdle(form));
        // The refusal raises one box after one SET, no walk follows, and the list keeps its two
        // rows.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_EQ(Walks(), 0);
        EXPECT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 2);
        // The table's variable 2 keeps readwrite access after the refusal.
        EXPECT_EQ(form.FdbTable.Vars().GetVar(2)->Access, readwrite);
    });
}

TEST_F(NLBUnicastFDBFormTest, RefreshDuringAWalkStartsNoSecondWalk) {
    Open([&](TNLBUnicastFDBForm& form) {
        // Holds the walk after Row1's egress column, so the Refresh below meets a running walk.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.FdbTable, *form.LV_dot1qStaticUnicastEntry, form.RefreshBtn,
                                          FdbEntry + ".3." + Row1));
        // The count counts the rows the list shows: the first row's once its batch is handed over.
        ASSERT_TRUE(RunUntil([&] { return form.ST_Count->Caption() == "1"; }));
        // Refresh during the held walk leaves the count at 1.
        EXPECT_TRUE(UserClick(form.RefreshBtn));
        EXPECT_EQ(form.ST_Count->Caption(), "1");
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitIdle(form));
        // Only the held walk is counted, and releasing it lists both rows.
        EXPECT_EQ(Walks(), 1);
        EXPECT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 2);
    });
}

// Refresh shows a caught exception through the status template, the other steps bare; Delete reads the table
// again after one.
TEST_F(NLBUnicastFDBFormTest, CaughtExceptionsShowAsEachStepSaysAndDeleteReadsAgainAfterOne) {
    ui::MessageBoxRecorder boxes;
    Open([&](TNLBUnicastFDBForm& form) {
        form.ED_UnicastVID->SetText("-");  // not a number: the value cannot be sent
        form.UnicastAddress->SetText("03BF0A000001");
        // Delete is force-enabled so its handler reaches the conversion of "-".
        form.DeleteBtn->SetEnabled(true);
        ASSERT_TRUE(UserClick(form.DeleteBtn));
        ASSERT_TRUE(WaitIdle(form));
        // Nothing is sent, the status holds the exception without a "Set:" prefix, and the table
        // is still read again once.
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_FALSE(Status(form).empty());
        EXPECT_EQ(Status(form).rfind("Set:", 0), std::string::npos) << Status(form);  // bare
        EXPECT_EQ(Walks(), 1);
        EXPECT_EQ(form.LV_dot1qStaticUnicastEntry->Items().Count(), 2);

        form.FdbTable.Request()->Request.Device.Address = "";  // no address to send to
        ASSERT_TRUE(UserClick(form.RefreshBtn));
        EXPECT_EQ(Status(form).rfind("Get: ", 0), 0u) << Status(form);  // the status template
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

}  // namespace

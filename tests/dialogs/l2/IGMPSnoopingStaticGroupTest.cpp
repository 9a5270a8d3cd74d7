// The IGMP snooping static group table against the simulator: the group address check with its two messages, what
// Add, Set and Delete send for the keys the edits hold, the member lists of 8 and 96 octets, and the close query
// (a read stopped, a write waited for).
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "IGMPSnoopingStaticGroupUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "NxSNMPRequest.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// The handler name through which OpenWhenWalked opens the dialog under test.
constexpr const char* Handler = "StaticGroupGroup1Click";
constexpr const char* Entry = "1.3.6.1.4.1.32473.11.70.7.2.11.16.1";
// Column prefixes end in a dot so an instance can be appended: instance "10.225.1.1.1" gives
// MemberPorts + "10.225.1.1.1". An instance is the VLAN ID followed by the four octets of the
// group address.
const std::string MemberPorts = std::string(Entry) + ".3.";
const std::string RowStatus = std::string(Entry) + ".4.";

// Each test opens the dialog on a simulator seeded in SetUp, drives it through the form's own
// controls, and checks the PDUs logged since the last MarkLog.
class IGMPSnoopingStaticGroupTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(Entry, "1.225.1.1.1 2.225.1.1.2");
    }
    void Open(const std::function<void(TIGMPSnoopingStaticGroupForm&)>& driver) {
        OpenWhenWalked<TIGMPSnoopingStaticGroupForm>(
            Handler, [](TIGMPSnoopingStaticGroupForm& form) -> const DialogTable& { return form.StaticGroupTable; },
            driver);
    }
    // Both edits are emptied before typing, so typed keys never append to what a selected row left
    // there. An empty argument leaves its edit empty, which is how the missing-key cases are
    // built.
    static void TypeKeys(TIGMPSnoopingStaticGroupForm& form, const std::string& vlan, const std::string& group) {
        form.VlanIDEdit->SetText("");
        form.RepalceIPEdit->SetText("");
        if (!vlan.empty()) TypeText(form.VlanIDEdit, vlan);
        if (!group.empty()) TypeText(form.RepalceIPEdit, group);
    }

    // One refused input: the two key texts and the boxes expected, in order.
    struct KeyCase {
        const char* vlan;
        const char* group;
        std::vector<std::string> messages;
    };
    // A malformed group address raises these two boxes, in this order, as one refusal.
    inline static const std::vector<std::string> InvalidGroup = {"Please input a valid IP", "IP Address in not valid."};

    // Types each case's keys (on row 0 where a row is chosen first), clicks button and expects its boxes and no PDU.
    void KeysAreRefused(ui::Button* TIGMPSnoopingStaticGroupForm::*button, const std::vector<KeyCase>& cases,
                        bool choosesRow) {
        ui::MessageBoxRecorder boxes;
        Open([&](TIGMPSnoopingStaticGroupForm& form) {
            for (const KeyCase& c : cases) {
                SCOPED_TRACE(std::string(c.vlan) + " " + c.group);
                boxes.Clear();
                // The row is selected before TypeKeys because selecting a row fills both key
                // edits. Typing first would have the case's keys overwritten.
                if (choosesRow) form.LV_IGMPStaticGroupEntry->SetItemIndex(0);
                TypeKeys(form, c.vlan, c.group);
                ASSERT_TRUE(UserClick(form.*button));
                EXPECT_EQ(BoxTexts(boxes), c.messages);
                // NothingSent checks the log since the dialog opened; no MarkLog happens inside
                // this loop.
                EXPECT_TRUE(NothingSent());
            }
        });
    }
};

// Set starts disabled and Add enabled; selecting a row swaps them and fills the key edits from
// that row. StaticText1 shows the row count.
TEST_F(IGMPSnoopingStaticGroupTest, OpensWithItsRowsAndKeepsTheKeyEditsEditableOnARow) {
    Open([&](TIGMPSnoopingStaticGroupForm& form) {
        EXPECT_EQ(form.Caption(), "IGMP Snooping Static Group Table: 127.0.0.1");
        EXPECT_EQ(IGMPSnoopingStaticGroupForm, &form);
        ASSERT_EQ(form.LV_IGMPStaticGroupEntry->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        EXPECT_EQ(form.LV_IGMPStaticGroupEntry->Items()[1]->SubItems()[0], "225.1.1.2");
        ASSERT_EQ(form.PageControl1->PageCount(), 1);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Member Ports");
        EXPECT_FALSE(form.CBoxStatus->Visible());
        EXPECT_TRUE(form.btnAdd->Enabled());
        EXPECT_FALSE(form.btnSet->Enabled());
        form.LV_IGMPStaticGroupEntry->SetItemIndex(1);
        EXPECT_EQ(form.VlanIDEdit->Text(), "2");
        EXPECT_EQ(form.RepalceIPEdit->Text(), "225.1.1.2");
        EXPECT_TRUE(form.VlanIDEdit->Enabled());
        EXPECT_TRUE(form.RepalceIPEdit->Enabled());
        EXPECT_TRUE(form.btnSet->Enabled());
        EXPECT_TRUE(form.btnDelete->Enabled());
        EXPECT_FALSE(form.btnAdd->Enabled());
    });
}

TEST_F(IGMPSnoopingStaticGroupTest, AddRefusesMissingKeysAndMalformedGroupAddressesBeforeAnySet) {
    KeysAreRefused(&TIGMPSnoopingStaticGroupForm::btnAdd,
                   {
                       {"", "225.1.1.1", {"Multicast VLAN ID need to input."}},
                       {"10", "", {"Multicast Group IP Address need to input."}},
                       {"10", "225.1.1", InvalidGroup},
                       {"10", "225..1.1", InvalidGroup},
                       {"10", ".225.1.1", InvalidGroup},
                       {"10", "225.1.1.1.", InvalidGroup},
                       {"10", "225.1.1.256", InvalidGroup},
                       {"10", "225.00.1.1", InvalidGroup},
                       {"10", "2251.1.1.1", InvalidGroup},
                       {"10", "225.1.1.1x", InvalidGroup},
                       {"10", "225.1.1.2551", InvalidGroup},
                       {"10", "225.1.1.0001", InvalidGroup},
                   },
                   false);
}

// Set addresses the row the key edits hold: it judges them as Add does, and a refused key sends nothing.
TEST_F(IGMPSnoopingStaticGroupTest, SetRefusesMissingKeysAndMalformedGroupAddressesBeforeAnySet) {
    // These run on row 0, whose keys are overwritten after selection, so a refusal comes from the
    // typed keys and not the row's.
    KeysAreRefused(&TIGMPSnoopingStaticGroupForm::btnSet,
                   {
                       {"", "225.1.1.1", {"Multicast VLAN ID need to input."}},
                       {"1", "", {"Multicast Group IP Address need to input."}},
                       {"1", "0192.8.1.1", InvalidGroup},
                       {"1", "300.1.1.1", InvalidGroup},
                   },
                   true);
}

TEST_F(IGMPSnoopingStaticGroupTest, AddSendsTheMemberListAndCreateAndGoForAnyDottedAddress) {
    struct Case {
        const char* vlan;
        const char* group;
        // Box(2) is the third box, port 3.
        bool portTicked;  // port 3, else none
        const char* instance;
    };
    const Case cases[] = {{"10", "225.1.1.1", false, "10.225.1.1.1"},
                          {"11", "225.0.0.0", true, "11.225.0.0.0"},
                          {"12", "225.01.1.1", false, "12.225.1.1.1"},
                          {"13", "10.1.1.1", false, "13.10.1.1.1"}};
    ui::MessageBoxRecorder boxes;
    Open([&](TIGMPSnoopingStaticGroupForm& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.group);
            MarkLog();
            TypeKeys(form, c.vlan, c.group);
            // SetChecked is applied on every case, so an earlier case's tick never carries into
            // the next one.
            form.MemberPorts->PortCheckBoxes.Box(2)->SetChecked(c.portTicked);
            ASSERT_TRUE(UserClick(form.btnAdd));
            ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            // 16 hex digits make a member list of 8 octets. Ticking port 3 sets only the
            // third-highest bit of the first octet, giving "20".
            const std::string ports = c.portTicked ? "2000000000000000" : "0000000000000000";
            // Add sends the member list first, then RowStatus createAndGo (4), both in one PDU.
            EXPECT_THAT(Varbinds(sets[0]),
                        ElementsAre(MemberPorts + c.instance + "=HEX:" + ports, RowStatus + c.instance + "=INTEGER:4"));
            EXPECT_EQ(form.VlanIDEdit->Text(), "");
        }
        EXPECT_TRUE(boxes.Calls().empty());
        // 2 seeded rows plus the 4 added.
        EXPECT_EQ(form.LV_IGMPStaticGroupEntry->Items().Count(), 6);
    });
}

TEST_F(IGMPSnoopingStaticGroupTest, AnAddThatCannotBeSentKeepsWhatWasTypedBesideItsMessage) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIGMPSnoopingStaticGroupForm& form) {
        const std::string before = Status(form);
        TypeKeys(form, "30", "225.3.3.3");
        form.MemberPorts->PortCheckBoxes.Box(2)->SetChecked(true);
        // With no device address the Add cannot go out. The test then expects only a status line,
        // no box, and the typed keys and tick kept.
        form.StaticGroupTable.Request()->Request.Device.Address = "";  // no address to send to
        ASSERT_TRUE(UserClick(form.btnAdd));
        EXPECT_TRUE(NothingSent());
        EXPECT_NE(Status(form), before);
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(form.VlanIDEdit->Text(), "30");
        EXPECT_EQ(form.RepalceIPEdit->Text(), "225.3.3.3");
        EXPECT_TRUE(form.MemberPorts->PortCheckBoxes.Ticked(2));
        EXPECT_TRUE(form.StaticGroupTable.Complete());
    });
}

TEST_F(IGMPSnoopingStaticGroupTest, SetSendsMembersWithActiveAndDeleteSendsDestroyAloneEvenWhenRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIGMPSnoopingStaticGroupForm& form) {
        form.LV_IGMPStaticGroupEntry->SetItemIndex(0);
        // Ticking box 5 on row 0 joins the ports row 0 already had. The member list sent is the
        // full list the boxes show, not just the new port.
        form.MemberPorts->PortCheckBoxes.Box(5)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
        std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]),
                    ElementsAre(MemberPorts + "1.225.1.1.1=HEX:8400000000000000", RowStatus + "1.225.1.1.1=INTEGER:1"));
        EXPECT_FALSE(form.btnSet->Enabled());

        // A refused destroy: reported, the member column back at readwrite, the table read again.
        MarkLog();
        // From here the simulator answers writes on Entry with genErr, so the next Delete is
        // refused.
        ASSERT_EQ(Control(std::string("error ") + Entry + " genErr 1"), "ok");
        form.LV_IGMPStaticGroupEntry->SetItemIndex(1);
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        // The refusal goes both to a box and to the status line, which starts with "Set: "
        // followed by the same text.
        EXPECT_THAT(Status(form), ::testing::StartsWith("Set: " + boxes.Calls()[0].Text + " Receive at "));
        // Var 2 is the member column. Delete must leave its access as readwrite after a refusal as
        // well as after a success.
        EXPECT_EQ(form.StaticGroupTable.Vars().GetVar(2)->Access, readwrite);
        // The table is read again after the refusal and still holds both rows.
        EXPECT_EQ(form.LV_IGMPStaticGroupEntry->Items().Count(), 2);

        MarkLog();
        form.LV_IGMPStaticGroupEntry->SetItemIndex(1);
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
        sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Delete sends RowStatus destroy (6) alone, with no member list.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(RowStatus + "2.225.1.1.2=INTEGER:6"));
        EXPECT_EQ(form.LV_IGMPStaticGroupEntry->Items().Count(), 1);
        EXPECT_EQ(form.StaticGroupTable.Vars().GetVar(2)->Access, readwrite);
    });
}

// A member list the agent did not answer (skipped for the middle group, or the column ended before the last) is
// listed as not answered and never written as "no ports": Set leaves it out until a port box is clicked on its own
// row (a box clicked on the row shown before is not its value).
TEST_F(IGMPSnoopingStaticGroupTest, AMemberListNotAnsweredIsWrittenOnlyOnceAPortIsTicked) {
    struct Case {
        const char* road;
        int row;
        const char* instance;
        bool tickedOnTheFirstRow;
    };
    for (const Case& c : {Case{"skipped in a middle row", 1, "2.225.1.1.2", false},
                          Case{"column ended", 2, "3.225.1.1.3", false},
                          Case{"skipped, a port ticked on the first row", 1, "2.225.1.1.2", true}}) {
        SCOPED_TRACE(c.road);
        SeedRows(Entry, "1.225.1.1.1 2.225.1.1.2 3.225.1.1.3");
        // Removing the row's member cell leaves the agent without an answer for it. Row 1 skips it
        // in the middle, and row 2 ends the column early.
        ASSERT_EQ(Control("remove " + MemberPorts + c.instance), "ok");
        ui::MessageBoxRecorder boxes;  // the simulator may refuse a cell its row lacks: what went out matters
        Open([&](TIGMPSnoopingStaticGroupForm& form) {
            ASSERT_EQ(form.LV_IGMPStaticGroupEntry->Items().Count(), 3);
            // The unanswered list is shown as "(NOTDONE)" in the member column rather than as an
            // empty list.
            EXPECT_EQ(form.LV_IGMPStaticGroupEntry->Items()[c.row]->SubItems()[1], "(NOTDONE)");
            if (c.tickedOnTheFirstRow) {
                form.LV_IGMPStaticGroupEntry->SetItemIndex(0);
                // This ticks a box on row 0 before moving to the target row.
                ASSERT_TRUE(UserClickBox(form.MemberPorts->PortCheckBoxes.Box(2)));
            }
            form.LV_IGMPStaticGroupEntry->SetItemIndex(c.row);
            // After the move no box is ticked, so a box clicked on row 0 is not carried over as
            // the target row's value.
            EXPECT_FALSE(form.MemberPorts->PortCheckBoxes.AnyTicked());
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
            std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            // With no box clicked on its own row, Set writes RowStatus alone and leaves the member
            // list out.
            EXPECT_THAT(Varbinds(sets[0]), ElementsAre(RowStatus + c.instance + "=INTEGER:1"));

            MarkLog();
            form.LV_IGMPStaticGroupEntry->SetItemIndex(c.row);
            // A box clicked on the row itself makes the list a value, so the next Set writes it
            // before RowStatus.
            ASSERT_TRUE(UserClickBox(form.MemberPorts->PortCheckBoxes.Box(2)));
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
            sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_THAT(Varbinds(sets[0]), ElementsAre(MemberPorts + c.instance + "=HEX:2000000000000000",
                                                       RowStatus + c.instance + "=INTEGER:1"));
        });
    }
}

TEST_F(IGMPSnoopingStaticGroupTest, AStackedSwitchGetsAMemberListOf96Octets) {
    // With two stacked units the list grows to 96 octets, which is 192 hex digits, all zero here
    // since no box is ticked.
    StackStateScope stack("enabled", {{"1", "1", "QSW-2126P", "exist"}, {"2", "65", "QSW-2150", "exist"}});
    Open([&](TIGMPSnoopingStaticGroupForm& form) {
        TypeKeys(form, "20", "226.1.1.1");
        ASSERT_TRUE(UserClick(form.btnAdd));
        ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(Varbinds(sets[0])[0], MemberPorts + "20.226.1.1.1=HEX:" + std::string(192, '0'));
    });
}

// A close during a read stops it, without a word: the window closes once the answer under way is in.
TEST_F(IGMPSnoopingStaticGroupTest, AClosePressedWhileAWalkRunsStopsItAndClosesOnceTheAnswerIsIn) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIGMPSnoopingStaticGroupForm& form) {
        // The walk started by Get is held on the simulator after its first row. The member cell of
        // 1.225.1.1.1 is passed as the point to hold at.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.StaticGroupTable, *form.LV_IGMPStaticGroupEntry, form.btnGet,
                                          MemberPorts + "1.225.1.1.1"));
        TypeKeys(form, "30", "225.3.3.3");
        // An Add while the read is incomplete is refused with "Get data not complete". The close
        // pressed next raises no box of its own.
        EXPECT_TRUE(UserClick(form.btnAdd));
        ASSERT_TRUE(UserClick(form.btnClose));
        Then([&] {
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not complete"});  // the Add's
            EXPECT_TRUE(form.Visible());
            // Releasing lets the held answer arrive. The stopped walk then reports SnmpStopText in
            // the status, and no SET ever goes out.
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
            EXPECT_THAT(Status(form), ::testing::HasSubstr(SnmpStopText));
            EXPECT_EQ(boxes.Calls().size(), 1u);
            EXPECT_TRUE(Pdus("SET").empty());
            // The dialog closes itself, before the test's own close after the driver could.
            EXPECT_TRUE(ClosesItself(form));
        });
    });
    // The global form pointer is cleared once the dialog has closed itself.
    EXPECT_EQ(IGMPSnoopingStaticGroupForm, nullptr);
}

// A close while a write is unanswered is refused; once the write and its read are done, the window closes.
TEST_F(IGMPSnoopingStaticGroupTest, AClosePressedWhileAWriteIsUnansweredIsRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIGMPSnoopingStaticGroupForm& form) {
        // The timeout is set to HeldAnswerTimeout before the hold, so the held write stays
        // unanswered until release rather than failing first.
        form.StaticGroupTable.Request()->Request.Timeout = HeldAnswerTimeout;
        // This holds the member cell of the very instance the Add below writes.
        ASSERT_EQ(Control("hold " + MemberPorts + "30.225.3.3.3"), "ok");
        TypeKeys(form, "30", "225.3.3.3");
        ASSERT_TRUE(UserClick(form.btnAdd));
        // The close is pressed only after the SET is logged, so it meets a write that is still
        // unanswered.
        ASSERT_TRUE(RunUntil([&] { return !Pdus("SET").empty(); }));
        ASSERT_TRUE(UserClick(form.btnClose));
        Then([&] {
            // The Add was accepted, so this one box is the close's refusal.
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not complete"});
            EXPECT_TRUE(form.Visible());
            EXPECT_EQ(form.ModalResult(), ui::mrNone);
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitWalk(form.StaticGroupTable));
            // 2 seeded rows plus the one added, read again once the write completed.
            EXPECT_EQ(form.LV_IGMPStaticGroupEntry->Items().Count(), 3);
            ASSERT_TRUE(UserClick(form.btnClose));
        });
    });
    // No further box was raised across the whole test, including the second close.
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(IGMPSnoopingStaticGroupForm, nullptr);
}

}  // namespace

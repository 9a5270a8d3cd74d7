// The three LLDP dot1 TX-enable dialogs against the simulator, opened through their menu commands: the write of the
// selected row, waited for and followed by a read; a refused SET reported; Stop ending the wait; the guards.
#include "DedicatedDialogFixture.h"
#include "LLDPdot1ConfigProtocolUnit.h"
#include "LLDPdot1ConfigProtocolVLANUnit.h"
#include "LLDPdot1ConfigVLANNameUnit.h"
#include "LabelledControl.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// The protocol table's entry. A row is named by a port and a protocol index, so the seeding below
// gives rows such as ".3.2".
constexpr const char* ProtocolEntry = "1.0.8802.1.1.2.1.5.32962.1.1.4.1";
// The TX column the dialog writes. A cell is this column plus ".port.index", e.g. ProtocolTx +
// ".3.2" for port 3, index 2, the last seeded row.
const std::string ProtocolTx = std::string(ProtocolEntry) + ".1";

// Runs the protocol dialog through its menu command. The static helpers take TLldpDot1ConfigBase,
// so the check of all three twins can reuse them.
class LldpDot1ConfigFormsTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Three ports times two indexes gives 3 × 2 = 6 rows, the count the Set test asserts.
        SeedRows(ProtocolEntry, "1-3.1-2");  // ports 1 to 3, protocol indexes 1 and 2
        // The last row's TX cell becomes writable and holds 1. A refused SET then still lists it
        // as "true", and a write of "false" is a real change.
        ASSERT_EQ(Control("set-rw " + ProtocolTx + ".3.2 int 1"), "ok");
    }
    // Opens the dialog through "Protocol1Click" once the first walk of ConfigTable has ended, then
    // runs driver on the form.
    void Open(const std::function<void(TLLDPConfigProtocolForm&)>& driver) {
        OpenWhenWalked<TLLDPConfigProtocolForm>(
            "Protocol1Click", [](TLLDPConfigProtocolForm& form) -> DialogTable& { return form.ConfigTable; }, driver);
    }
    // Static, so drivers that only hold the base form can wait for the read after a SET.
    static bool WaitWalk(TLldpDot1ConfigBase& form) { return DedicatedDialogTest::WaitWalk(form.ConfigTable); }
    // Port 3, protocol index 2 (the last row) with TX text chosen.
    static void ChooseLastRow(TLldpDot1ConfigBase& form, const char* tx) {
        // With six rows, Count() - 1 is 5: port 3, index 2, the last row in walk order.
        form.ListView1->SetItemIndex(form.ListView1->Items().Count() - 1);
        ChooseItem(form.TXComboBox, tx);
    }
    // The state a form opens in and returns to after a SET: both captions a single space, no TX
    // choice and Set disabled.
    static void ExpectCleared(TLldpDot1ConfigBase& form) {
        EXPECT_EQ(form.PortNumberText->Caption(), " ");
        EXPECT_EQ(form.IndexText->Caption(), " ");
        EXPECT_EQ(form.TXComboBox->ItemIndex(), -1);
        EXPECT_FALSE(form.SetButton->Enabled());
    }
};

// All three menu commands open forms built on TLldpDot1ConfigBase. Each is opened as that base, so
// one driver checks every case.
TEST_F(LldpDot1ConfigFormsTest, EachTwinOpensOnItsTableWithItsCaptions) {
    struct Case {
        const char* handler;
        const char* caption;
        const char* indexLabel;
        const char* txLabel;
    };
    const Case cases[] = {
        {"Protocol1Click", "LLDP Dot1 Configuration Protocol Table: 127.0.0.1", "Index", "Protocol TX"},
        {"PotocolVlan1Click", "LLDP Dot1 Configuration Protocol VLAN  Table: 127.0.0.1", "VLAN ID", "Protocol VLAN TX"},
        {"VLanName1Click", "LLDP Dot1 Configuration VLAN Name Table: 127.0.0.1", "VLAN ID", "VLAN Name TX"},
    };
    for (const Case& c : cases) {
        // Failures name the handler of the case that broke.
        SCOPED_TRACE(c.handler);
        OpenWhenWalked<TLldpDot1ConfigBase>(
            c.handler, [](TLldpDot1ConfigBase& form) -> DialogTable& { return form.ConfigTable; },
            [&](TLldpDot1ConfigBase& form) {
                EXPECT_EQ(form.Caption(), c.caption);
                EXPECT_EQ(LabelOf(form.IndexText)->Caption(), c.indexLabel);
                EXPECT_EQ(LabelOf(form.TXComboBox)->Caption(), c.txLabel);
                EXPECT_GT(form.ListView1->Items().Count(), 0);
                // The TX box offers two choices.
                EXPECT_EQ(form.TXComboBox->Items().Count(), 2);
                ExpectCleared(form);
            });
    }
}

TEST_F(LldpDot1ConfigFormsTest, SetWritesTheTxValueWaitsForTheAnswerAndReadsTheTableAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TLLDPConfigProtocolForm& form) {
        EXPECT_EQ(LLDPConfigProtocolForm, &form);
        ASSERT_EQ(form.ListView1->Items().Count(), 6);
        ChooseLastRow(form, "false");
        EXPECT_EQ(form.PortNumberText->Caption(), "3");
        EXPECT_EQ(form.IndexText->Caption(), "2");
        // The request timeout is kept short while the agent holds its answer.
        form.ConfigTable.Request()->Request.Timeout = 1000;
        ASSERT_EQ(Control("hold " + ProtocolTx + ".3.2"), "ok");  // until the wait has been seen
        bool waited = false;
        // The step runs during the Set click's wait. It records that the table was waiting, then
        // releases the answer so the click can return.
        Then([&] {
            waited = form.ConfigTable.Waiting();
            EXPECT_EQ(Control("release"), "ok");
        });
        ASSERT_TRUE(UserClick(form.SetButton));
        // This proves the Set click blocked until the SET's answer came.
        EXPECT_TRUE(waited);
        ExpectCleared(form);
        ASSERT_TRUE(WaitWalk(form));
        // Exactly one SET went out, for the last row only.
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // The TX text "false" goes out as INTEGER 2.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(ProtocolTx + ".3.2=INTEGER:2"));
        EXPECT_EQ(Walks(ProtocolTx), 1);
        // Row 5 is the edited last row, now read back with the written value.
        EXPECT_EQ(form.ListView1->Items()[5]->ColumnText(2), "false");
    });
    // A SET that succeeds shows no message box.
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(LldpDot1ConfigFormsTest, ARefusedSetIsReportedAndTheTableIsReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TLLDPConfigProtocolForm& form) {
        // The agent refuses SETs on the TX column with wrongValue, so the click must report it in
        // exactly one box.
        ASSERT_EQ(Control("error " + ProtocolTx + " wrongValue 1"), "ok");
        ChooseLastRow(form, "false");
        ASSERT_TRUE(UserClick(form.SetButton));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        // The table is read again even after a refused SET.
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(Walks(ProtocolTx), 1);
        EXPECT_EQ(form.ListView1->Items()[5]->ColumnText(2), "true");  // what the switch still holds
    });
}

// Stop ends the wait for the SET's answer, but the answer itself is still pending. A Refresh is
// accepted at once, and its walk only starts after that answer.
TEST_F(LldpDot1ConfigFormsTest, StopEndsTheWaitWithoutARead) {
    ui::MessageBoxRecorder boxes;
    Open([&](TLLDPConfigProtocolForm& form) {
        ChooseLastRow(form, "false");
        form.ConfigTable.Request()->Request.Timeout = 1000;
        ASSERT_EQ(Control("hold " + ProtocolTx + ".3.2"), "ok");  // until released
        Then([&] { UserClick(form.StopButton); });                // during the wait
        ASSERT_TRUE(UserClick(form.SetButton));
        // The wait counts as complete, though the agent still holds the answer.
        EXPECT_TRUE(form.ConfigTable.Complete());
        ASSERT_TRUE(form.ConfigTable.Busy());        // the SET's answer is still held
        ASSERT_TRUE(UserClick(form.RefreshButton));  // accepted at once: the read follows that answer
        // No walk has started while the SET's answer is held.
        EXPECT_EQ(Walks(ProtocolTx), 0);
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(Walks(ProtocolTx), 1);
        // After the release, the walk lists all six rows again.
        EXPECT_EQ(form.ListView1->Items().Count(), 6);
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(LldpDot1ConfigFormsTest, WhileAWalkRunsRefreshAndSetAreRefusedWithTheirOwnTexts) {
    ui::MessageBoxRecorder boxes;
    Open([&](TLLDPConfigProtocolForm& form) {
        // The walk is left stuck after the first row is listed, so the table stays busy.
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.ConfigTable, *form.ListView1, form.RefreshButton, ProtocolTx + ".1.1"));
        form.ListView1->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.RefreshButton));
        ASSERT_TRUE(UserClick(form.SetButton));
        // The two refusals differ only by the "!": Refresh's text has it, Set's does not.
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Get data not complete!", "Get data not complete"}));
        // Stop ends the stuck walk from the dialog's side. WaitIdle below lets the released answer
        // land before closing.
        ASSERT_TRUE(UserClick(form.StopButton));
        EXPECT_TRUE(form.ConfigTable.Complete());
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitIdle(form.ConfigTable));
        // The refused Set sent no SET at all.
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_TRUE(UserClick(form.CloseButton));
    });
    // Closing the form clears the global form pointer.
    EXPECT_EQ(LLDPConfigProtocolForm, nullptr);
}

}  // namespace

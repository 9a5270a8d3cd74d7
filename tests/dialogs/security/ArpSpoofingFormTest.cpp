// The ARP spoofing prevention table against the simulator, opened through its menu command: the two keys locked
// with a selected row, the address and MAC checks, the ports of present units only on Add (a twelve-unit stack
// whose unit 7 reads "Not_Exist"), and what Set and Delete send.
#include "Arpspoofingpreventmgmtformunit.h"
#include "CheckGrid.h"
#include "SecurityDialogTest.h"

#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using namespace sectest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// The row instances append the IP address's four numbers and then the MAC's six bytes in decimal,
// as the comments beside Gateway and NewEntry pair them.
const std::string Entry = "1.3.6.1.4.1.32473.12.62.3.1.1";
const std::string Gateway = "10.0.0.1.0.17.34.51.68.85";  // 10.0.0.1, 00-11-22-33-44-55
const std::string Other = "10.0.0.2.0.17.34.51.68.86";
const std::string NewEntry = "10.0.0.9.170.187.204.221.238.255";  // 10.0.0.9, AA-BB-CC-DD-EE-FF

// Builds one cell's OID from Entry, a column and a row instance; the tests send the port list in
// column 3 as HEX and the row status in column 4 as INTEGER.
std::string Cell(int column, const std::string& instance) {
    return Entry + "." + std::to_string(column) + "." + instance;
}

class ArpSpoofingFormTest : public DedicatedDialogTest {
protected:
    // Each test starts from two rows: Gateway has the first bit of its port list set, which the
    // first test reads as box 0 ticked, and Other has no bit set.
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(Entry, Gateway + " " + Other);
        ASSERT_EQ(Control("set-rw " + Cell(3, Gateway) + " hex 8000000000000000"), "ok");
        ASSERT_EQ(Control("set-rw " + Cell(3, Other) + " hex 0000000000000000"), "ok");
    }
    // Runs the handler as the menu runs it; driver gets the open form and works it while the modal
    // dialog is up.
    void Open(const std::function<void(TARPSpoofingPreventMgmtForm&)>& driver) {
        RunCommand<TARPSpoofingPreventMgmtForm>("ARPSpoofingPrevention1Click", driver);
    }
    // Returns the varbinds of the one SET in the log, or an empty list when none went out, so a
    // caller's size check fails instead of indexing past the end; tests call MarkLog before a
    // second sending click so that an earlier SET is not counted again.
    std::vector<std::string> OneSet() const {
        const std::vector<std::string> sets = Pdus("SET");
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::vector<std::string>() : Varbinds(sets[0]);
    }
};

TEST_F(ArpSpoofingFormTest, ASelectedRowLocksBothKeysSoSetActsOnIt) {
    ui::MessageBoxRecorder boxes;
    Open([&](TARPSpoofingPreventMgmtForm& form) {
        EXPECT_EQ(form.Caption(), "ARP Spoofing Prevention Management Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        EXPECT_FALSE(form.btnEdit->Enabled());
        EXPECT_FALSE(form.ComboStatus->Visible());
        ASSERT_EQ(form.PageControl1->PageCount(), 1);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Ports");
        // Selecting a row fills the key fields from it and locks both of them, along with Add, so
        // that Set and Delete act on that row.
        form.ListView1->SetItemIndex(0);
        EXPECT_EQ(form.edtIpAddr->Text(), "10.0.0.1");
        EXPECT_FALSE(form.edtIpAddr->Enabled());
        EXPECT_FALSE(form.edtMacAddr->Enabled());
        EXPECT_FALSE(form.btnAdd->Enabled());
        EXPECT_TRUE(form.Ports->PortCheckBoxes.Box(0)->Checked());
        // Set sends the boxes as they stand (none: an empty list) and the row's status.
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(false);
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnEdit));
        // The port list comes first and the status second; status 1 is sent back because the row
        // was read as active.
        EXPECT_THAT(OneSet(), ElementsAre(Cell(3, Gateway) + "=HEX:0000000000000000", Cell(4, Gateway) + "=INTEGER:1"));
        // Once Set has run, the keys are free again and the MAC field is empty.
        EXPECT_TRUE(form.edtMacAddr->Enabled());
        EXPECT_EQ(form.edtMacAddr->Text(), "");
        // Delete sends the boxes with destroy.
        form.ListView1->SetItemIndex(1);
        // Ticking box 2 on Other's empty list gives 0x20 in the first byte: boxes map to bits from
        // the most significant one, so box 0 is 0x80 and box 2 is 0x20.
        form.Ports->PortCheckBoxes.Box(2)->SetChecked(true);
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnDelete));
        // Status 6 is RowStatus destroy; the port list goes out with it.
        EXPECT_THAT(OneSet(), ElementsAre(Cell(3, Other) + "=HEX:2000000000000000", Cell(4, Other) + "=INTEGER:6"));
        // The deleted row leaves the list, and the count text follows it.
        EXPECT_EQ(form.ListView1->Items().Count(), 1);
        EXPECT_EQ(form.StaticText1->Caption(), "1");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ArpSpoofingFormTest, AddRefusesABadAddressOrMacBeforeAnySet) {
    struct Case {
        const char* ip;
        const char* mac;
        const char* message;
    };
    const Case cases[] = {
        {"10.0.0", "AABBCCDDEEFF", "Please input a valid IP"},
        {"10..0.9", "AABBCCDDEEFF", "Please input a valid   IP"},
        {"10.0.0.0009", "AABBCCDDEEFF", "Please input a valid IP"},
        {"10.0.0.9", "AA-BB-CC-DD", "Invalid MAC address"},
        {"10.0.0.9", "AABBCCDDEEF", "Invalid MAC address"},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TARPSpoofingPreventMgmtForm& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.ip + std::string(" ") + c.mac);
            // Cleared for each case, so that every case must show exactly its own single message.
            boxes.Clear();
            form.edtIpAddr->SetText(c.ip);
            form.edtMacAddr->SetText(c.mac);
            ASSERT_TRUE(UserClick(form.btnAdd));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
        }
        // None of the bad inputs reaches the agent.
        EXPECT_TRUE(NothingSent("SET"));
    });
}

// Unit 7 reads "Not_Exist": a tick there, or past a unit's 48 ports, is no port; one on unit 8 is.
TEST_F(ArpSpoofingFormTest, AddSendsThePortListOnlyForATickedPortOfAPresentUnit) {
    struct Case {
        const char* name;
        std::vector<size_t> ticked;
        bool portsSent;
    };
    const Case cases[] = {
        {"none", {}, false},
        {"absent unit", {PortBox(7, 1)}, false},
        {"past the ports", {PortBox(2, 49)}, false},
        {"unit 8", {PortBox(7, 1), PortBox(8, 2)}, true},
    };
    // The stack state stays in place for every case; each case reseeds the single Gateway row, so
    // a successful Add always leaves two rows.
    StackStateScope stack("enabled", TwelveUnitsWithoutUnitSeven("Not_Exist", "exist"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedRows(Entry, Gateway);
        ui::MessageBoxRecorder boxes;
        Open([&](TARPSpoofingPreventMgmtForm& form) {
            ASSERT_EQ(form.Ports->PortCheckBoxes.Count(), 768u);
            ASSERT_TRUE(TypeText(form.edtIpAddr, "10.0.0.9"));
            ASSERT_TRUE(TypeText(form.edtMacAddr, "AABBCCDDEEFF"));
            for (size_t box : c.ticked) form.Ports->PortCheckBoxes.Box(box)->SetChecked(true);
            ASSERT_TRUE(UserClick(form.btnAdd));
            const std::vector<std::string> sent = OneSet();
            // When no tick lands on a present unit's port, the SET carries only the status; the
            // port list is left out rather than sent empty.
            ASSERT_EQ(sent.size(), c.portsSent ? 2u : 1u);
            if (c.portsSent) {
                EXPECT_EQ(sent[0].rfind(Cell(3, NewEntry) + "=HEX:", 0), 0u) << sent[0];
            }
            // Status 4 is RowStatus createAndGo, and it always comes last.
            EXPECT_EQ(sent.back(), Cell(4, NewEntry) + "=INTEGER:4");
            EXPECT_TRUE(NoInvalidBits(form.Entries));
            EXPECT_EQ(form.ListView1->Items().Count(), 2);
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

// A row state read as an action (createAndGo, createAndWait, destroy) is never sent back, also one the option list
// lacks (createAndWait, shown as its number); Delete's destroy, chosen after the row was shown, goes out.
TEST_F(ArpSpoofingFormTest, SetNeverSendsBackARowStateReadAsAnAction) {
    struct Case {
        int read;
        bool statusSent;
    };
    // Only a row read as active (1) has its status sent back by Set; 4, 5 and 6 are actions and
    // are left out.
    const Case cases[] = {{1, true}, {4, false}, {5, false}, {6, false}};
    ui::MessageBoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        SeedRows(Entry, Gateway);
        // The port list is set again for each case, so that the first varbind is the same in every
        // case.
        ASSERT_EQ(Control("set-rw " + Cell(3, Gateway) + " hex 8000000000000000"), "ok");
        ASSERT_EQ(Control("set-rw " + Cell(4, Gateway) + " int " + std::to_string(c.read)), "ok");
        Open([&](TARPSpoofingPreventMgmtForm& form) {
            ASSERT_EQ(form.ListView1->Items().Count(), 1);
            form.ListView1->SetItemIndex(0);
            ASSERT_TRUE(UserClick(form.btnEdit));
            const std::vector<std::string> sent = OneSet();
            ASSERT_FALSE(sent.empty());
            EXPECT_EQ(sent[0], Cell(3, Gateway) + "=HEX:8000000000000000");
            EXPECT_EQ(sent.size(), c.statusSent ? 2u : 1u);
            if (c.statusSent) {
                EXPECT_EQ(sent.back(), Cell(4, Gateway) + "=INTEGER:1");
            }
            // Set frees the keys, as the first test shows, so the row is chosen again before
            // Delete.
            form.ListView1->SetItemIndex(0);
            MarkLog();
            ASSERT_TRUE(UserClick(form.btnDelete));
            const std::vector<std::string> deleted = OneSet();
            ASSERT_FALSE(deleted.empty());
            // Delete sends destroy whatever status was read.
            EXPECT_EQ(deleted.back(), Cell(4, Gateway) + "=INTEGER:6");
        });
    }
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace

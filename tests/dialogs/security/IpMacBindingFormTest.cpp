// The IPv4 and IPv6 IP-MAC-port binding tables against the simulator, opened through their menu commands: the
// ports rule (no port ticked leaves the list out), the address locked while Add stays open, the checks, and the
// IPv6 twin's own table, status column and address form.
#include "CheckGrid.h"
#include "Ipmacbindingformunit.h"
#include "Ipmacbindingipv6formunit.h"
#include "SecurityDialogTest.h"

#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Columns of Entry as the expectations below use them: 2 holds the MAC as hex, 3 the RowStatus (1
// on Edit, 4 createAndGo on Add) and 4 the port bit mask. The row instance is the dotted IPv4
// address itself.
const std::string Entry = "1.3.6.1.4.1.32473.12.23.4.1.1";
// Columns of V6Entry as the IPv6 test uses them: 2 holds the MAC, 3 the port mask and 6 the
// RowStatus. The instance is the 16 address bytes written in decimal.
const std::string V6Entry = "1.3.6.1.4.1.32473.12.23.4.4.1";

std::string Cell(const std::string& entry, int column, const std::string& instance) {
    return entry + "." + std::to_string(column) + "." + instance;
}

class IpMacBindingFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Two rows. The first test finds them as the list's two items, with index 1 being
        // 10.0.0.2.
        SeedRows(Entry, "10.0.0.1 10.0.0.2");
    }
    void Open(const std::function<void(TIPMACBindingForm&)>& driver) {
        RunCommand<TIPMACBindingForm>("BindingTable1Click", driver);
    }
    std::vector<std::string> OneSet() const {
        // Expects exactly one SET in the log and returns its varbinds in order. With none it
        // returns an empty list, so the caller's matcher fails instead of indexing an empty
        // vector.
        const std::vector<std::string> sets = Pdus("SET");
        EXPECT_EQ(sets.size(), 1u);
        return sets.empty() ? std::vector<std::string>() : Varbinds(sets[0]);
    }
};

TEST_F(IpMacBindingFormTest, ASelectedRowLocksItsAddressAndAddStaysOpen) {
    Open([&](TIPMACBindingForm& form) {
        EXPECT_EQ(form.Caption(), "IP-MAC-Port Binding Binding Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        EXPECT_EQ(form.ListView1->Columns().Count(), 6);
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.edtIpAddr->Text(), "10.0.0.2");
        EXPECT_FALSE(form.edtIpAddr->Enabled());
        EXPECT_TRUE(form.edtMacAddr->Enabled());
        EXPECT_TRUE(form.btnEdit->Enabled());
        EXPECT_TRUE(form.btnDelete->Enabled());
        EXPECT_TRUE(form.btnAdd->Enabled());
        // With no row selected, the address opens again, both edits empty and Edit closes.
        form.ListView1->ClearSelection();
        EXPECT_TRUE(form.edtIpAddr->Enabled());
        EXPECT_EQ(form.edtIpAddr->Text(), "");
        EXPECT_EQ(form.edtMacAddr->Text(), "");
        EXPECT_FALSE(form.btnEdit->Enabled());
    });
}

// No port ticked leaves the port list out, so Edit keeps the entry's ports and Add creates it without them; a box
// the user ticked and cleared again is the user's value: the list goes, empty.
TEST_F(IpMacBindingFormTest, APortListGoesOnlyWithATickedPort) {
    struct Case {
        const char* name;
        bool edit;
        int clicks;  // on port 2: none, ticked, ticked and cleared again
        std::vector<std::string> sent;
    };
    const std::string row = "10.0.0.2";
    const std::string added = "10.0.0.9";
    // Expected order is MAC, then the port mask only when box 2 was clicked, then RowStatus.
    // Box(1) is port 2, the second highest bit, so its tick shows as 0x40 in the first byte; a
    // tick and a clear send all zeros.
    const Case cases[] = {
        {"edit, none ticked",
         true,
         0,
         {Cell(Entry, 2, row) + "=HEX:AABBCCDDEEFF", Cell(Entry, 3, row) + "=INTEGER:1"}},
        {"edit, port 2",
         true,
         1,
         {Cell(Entry, 2, row) + "=HEX:AABBCCDDEEFF", Cell(Entry, 4, row) + "=HEX:4000000000000000",
          Cell(Entry, 3, row) + "=INTEGER:1"}},
        {"edit, port 2 ticked and cleared",
         true,
         2,
         {Cell(Entry, 2, row) + "=HEX:AABBCCDDEEFF", Cell(Entry, 4, row) + "=HEX:0000000000000000",
          Cell(Entry, 3, row) + "=INTEGER:1"}},
        {"add, none ticked",
         false,
         0,
         {Cell(Entry, 2, added) + "=HEX:AABBCCDDEEFF", Cell(Entry, 3, added) + "=INTEGER:4"}},
        {"add, port 2",
         false,
         1,
         {Cell(Entry, 2, added) + "=HEX:AABBCCDDEEFF", Cell(Entry, 4, added) + "=HEX:4000000000000000",
          Cell(Entry, 3, added) + "=INTEGER:4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reseeded on every case so the row added by an earlier case does not remain.
        SeedRows(Entry, "10.0.0.1 10.0.0.2");
        ASSERT_EQ(Control("set-rw " + Cell(Entry, 4, row) + " hex 0000000000000000"), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](TIPMACBindingForm& form) {
            if (c.edit) {
                form.ListView1->SetItemIndex(1);
            } else {
                ASSERT_TRUE(TypeText(form.edtIpAddr, added));
            }
            form.edtMacAddr->SetText("AABBCCDDEEFF");
            // Clicks port 2's box c.clicks times: 0 leaves it untouched, 1 ticks it, 2 ticks it
            // then clears it.
            for (int click = 0; click < c.clicks; ++click) ASSERT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(1)));
            ASSERT_TRUE(UserClick(c.edit ? form.btnEdit : form.btnAdd));
            EXPECT_THAT(OneSet(), ElementsAreArray(c.sent));
            EXPECT_TRUE(NoInvalidBits(form.Bindings));
        });
        // Any message box, such as a refusal, fails the case.
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

// The boxes the dialog clears itself (a click beside the rows, Refresh, the clearing after a write) after showing a
// row with a ticked port are not the user's: Add creates the entry without a port list, also when the user had
// ticked a box before the dialog cleared it. Ticked and cleared again by hand after the clearing, the empty list is
// the user's and goes.
TEST_F(IpMacBindingFormTest, BoxesTheDialogClearedAreNotTheUsersChoice) {
    struct Clearing {
        const char* name;
        std::function<void(TIPMACBindingForm&)> clear;
    };
    // Three ways the dialog empties the boxes on its own: a click on the empty area beside the
    // rows, Get, and Edit, whose write is followed by a clearing.
    const Clearing clearings[] = {
        {"a click beside the rows", [](TIPMACBindingForm& form) { UserClickBesideTheRows(*form.ListView1); }},
        {"Refresh", [](TIPMACBindingForm& form) { ASSERT_TRUE(UserClick(form.btnGet)); }},
        {"the write of the row", [](TIPMACBindingForm& form) { ASSERT_TRUE(UserClick(form.btnEdit)); }},
    };
    enum class Port2 { Untouched, TickedBeforeTheClearing, TickedAndClearedAfterIt };
    // Crossed with the three clearings this gives nine traced cases.
    const std::pair<Port2, const char*> marks[] = {
        {Port2::Untouched, ""},
        {Port2::TickedBeforeTheClearing, ", port 2 ticked before the clearing"},
        {Port2::TickedAndClearedAfterIt, ", port 2 ticked and cleared by hand after it"},
    };
    const std::string added = "10.0.0.9";
    const std::string mac = Cell(Entry, 2, added) + "=HEX:AABBCCDDEEFF";
    const std::string created = Cell(Entry, 3, added) + "=INTEGER:4";
    for (const Clearing& clearing : clearings)
        for (const auto& [port2, markName] : marks) {
            SCOPED_TRACE(std::string(clearing.name) + markName);
            SeedRows(Entry, "10.0.0.1 10.0.0.2");
            ASSERT_EQ(Control("set-rw " + Cell(Entry, 4, "10.0.0.1") + " hex 8000000000000000"), "ok");
            ui::MessageBoxRecorder boxes;
            Open([&](TIPMACBindingForm& form) {
                UserClickRow(*form.ListView1, 0);
                ASSERT_EQ(form.edtIpAddr->Text(), "10.0.0.1");
                ASSERT_TRUE(form.Ports->PortCheckBoxes.Ticked(0));
                if (port2 == Port2::TickedBeforeTheClearing) {
                    ASSERT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(1)));
                    ASSERT_TRUE(form.Ports->PortCheckBoxes.Ticked(1));
                }
                clearing.clear(form);
                // After every clearing no box is ticked and the address edit is empty, so the new
                // key can be typed.
                ASSERT_FALSE(form.Ports->PortCheckBoxes.AnyTicked());
                ASSERT_EQ(form.edtIpAddr->Text(), "");
                ASSERT_TRUE(TypeText(form.edtIpAddr, added));
                ASSERT_TRUE(TypeText(form.edtMacAddr, "AABBCCDDEEFF"));
                if (port2 == Port2::TickedAndClearedAfterIt) {
                    ASSERT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(1)));
                    ASSERT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(1)));
                }
                // Marks the log so OneSet sees only the SET of Add, not the one Edit sent as a
                // clearing.
                MarkLog();
                ASSERT_TRUE(UserClick(form.btnAdd));
                // Only the hand tick and clear after the clearing sends a zero mask. The other two
                // marks send just the MAC and createAndGo.
                if (port2 == Port2::TickedAndClearedAfterIt)
                    EXPECT_THAT(OneSet(), ElementsAre(mac, Cell(Entry, 4, added) + "=HEX:0000000000000000", created));
                else
                    EXPECT_THAT(OneSet(), ElementsAre(mac, created));
            });
            EXPECT_TRUE(boxes.Calls().empty());
        }
}

TEST_F(IpMacBindingFormTest, TheAddressAndAMacWithSeparatorsAreRefused) {
    struct Case {
        const char* ip;
        const char* mac;
        const char* message;
    };
    // Two malformed addresses, a trailing dot among them, and two MACs with separators, the second
    // also too short.
    const Case cases[] = {
        {"10.0.0", "AABBCCDDEEFF", "Please input a valid ip"},
        {"10.0.0.", "AABBCCDDEEFF", "Please input a valid ip"},
        {"10.0.0.9", "AA-BB-CC-DD-EE-FF", "Invalid MAC address"},
        {"10.0.0.9", "AA:BB:CC:DD:EE", "Invalid MAC address"},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TIPMACBindingForm& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mac);
            // Emptied each round so each case expects exactly its own message.
            boxes.Clear();
            form.edtIpAddr->SetText(c.ip);
            form.edtMacAddr->SetText(c.mac);
            ASSERT_TRUE(UserClick(form.btnAdd));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{c.message});
        }
        // Edit of a selected row checks the MAC too.
        form.ListView1->SetItemIndex(0);
        form.edtMacAddr->SetText("AA-BB-CC-DD-EE-FF");
        boxes.Clear();
        ASSERT_TRUE(UserClick(form.btnEdit));
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Invalid MAC address"});
        // None of the five refusals sent a SET.
        EXPECT_TRUE(NothingSent("SET"));
    });
}

// The IPv6 twin: no address check of its own, 32 hex digits, its RowStatus in column 6; Delete sends the boxes
// with destroy.
TEST_F(IpMacBindingFormTest, TheIpv6TableTakesHexAddressesAndItsOwnStatusColumn) {
    const std::string address = "32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.1";  // 2001:db8::1
    const std::string added = "32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.9";
    SeedRows(V6Entry, address);
    // The row starts with a zero port mask, so the mask Delete sends comes only from the box
    // ticked below.
    ASSERT_EQ(Control("set-rw " + Cell(V6Entry, 3, address) + " hex 0000000000000000"), "ok");
    ui::MessageBoxRecorder boxes;
    RunCommand<TIPMACBindingIPv6Form>("IPv6Table2Click", [&](TIPMACBindingIPv6Form& form) {
        EXPECT_EQ(form.Caption(), "IP-MAC-Port Binding IPv6 Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 1);
        // The address is typed as 32 hex digits with no separators, and the edit keeps all 32.
        ASSERT_TRUE(TypeText(form.edtIpAddr, "20010DB8000000000000000000000009"));
        EXPECT_EQ(form.edtIpAddr->Text().size(), 32u);
        form.edtMacAddr->SetText("AABBCCDDEEFF");
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnAdd));
        ASSERT_EQ(Pdus("SET").size(), 1u);
        // No box is ticked, so Add sends only the MAC and createAndGo in column 6. The instance is
        // the typed digits as 16 decimal bytes, ending in 9.
        EXPECT_THAT(Varbinds(Pdus("SET")[0]),
                    ElementsAre(Cell(V6Entry, 2, added) + "=HEX:AABBCCDDEEFF", Cell(V6Entry, 6, added) + "=INTEGER:4"));
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        form.ListView1->SetItemIndex(0);
        // Box 0 is port 1, ticked programmatically rather than clicked; Delete then sends it as
        // 0x80 in column 3.
        form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnDelete));
        ASSERT_EQ(Pdus("SET").size(), 1u);
        const std::vector<std::string> sent = Varbinds(Pdus("SET")[0]);
        // Three varbinds: the first is not checked here, the mask is second and destroy (6) is
        // third.
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(sent[1], Cell(V6Entry, 3, address) + "=HEX:8000000000000000");
        EXPECT_EQ(sent[2], Cell(V6Entry, 6, address) + "=INTEGER:6");
        // The destroyed row leaves the list, so one item remains.
        EXPECT_EQ(form.ListView1->Items().Count(), 1);
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace

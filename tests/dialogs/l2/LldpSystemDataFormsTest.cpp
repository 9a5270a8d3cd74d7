// The LLDP local system data and remote table against the simulator, opened through their menu commands:
// capabilities shown as names, binary IDs as hex, no neighbour, and Refresh during a walk.
#include "DedicatedDialogFixture.h"
#include "LLDPLocalSysDataTable.h"
#include "LLDPRemoteTable.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;

constexpr const char* LocalData = "1.0.8802.1.1.2.1.3";
constexpr const char* RemoteEntry = "1.0.8802.1.1.2.1.4.1.1";
// Local(n) appends a column arc and the scalar instance .0 to LocalData, so Local(5) gives
// LocalData + ".5.0", the cell the tests write the supported capabilities into.
std::string Local(int column) { return std::string(LocalData) + "." + std::to_string(column) + ".0"; }
// Remote(n, instance) appends a column arc and a row instance to RemoteEntry, so Remote(5,
// "100.3.1") gives RemoteEntry + ".5.100.3.1"; a row is one instance across all columns.
std::string Remote(int column, const char* instance) {
    return std::string(RemoteEntry) + "." + std::to_string(column) + "." + instance;
}

class LldpSystemDataFormsTest : public DedicatedDialogTest {
protected:
    // Runs the remote form's menu handler through the fixture's OpenWhenIdle, names RemoteTable as
    // the request to wait on, and passes the open form to driver.
    void OpenRemote(const std::function<void(TLLDPRemoteForm&)>& driver) {
        OpenWhenIdle<TLLDPRemoteForm>(
            "RemoteTAble1Click", [](TLLDPRemoteForm& form) -> DialogTable& { return form.RemoteTable; }, driver);
    }
    // Linear search for the first row whose cell in column equals text; returns -1 when no row
    // matches, which callers check with ASSERT_GE before they index Items().
    static int RowOf(const ui::ListView& list, int column, const std::string& text) {
        for (int row = 0; row < list.Items().Count(); ++row)
            if (list.Items()[row]->ColumnText(column) == text) return row;
        return -1;
    }
};

// The simulator's own data, untouched: each capability value in two octets, bits 0-7 in the first.
class LldpDefaultDataTest : public LldpSystemDataFormsTest {};

// The hidden label keeps the supported value as read, two octets in hex, while the edits show
// names, so both the raw text and the decoded text are checked on one form.
TEST_F(LldpDefaultDataTest, CapabilitiesOfTwoOctetsShowTheNamesOfTheirFirstOctet) {
    OpenWhenIdle<TLLDPLocSysDataForm>(
        "SystemData1Click", [](TLLDPLocSysDataForm& form) -> DialogTable& { return form.SystemData; },
        [&](TLLDPLocSysDataForm& form) {
            EXPECT_EQ(form.tempText1->Caption(), "2800");
            EXPECT_EQ(form.CapSupportEdit->Text(), " bridge,router");
            EXPECT_EQ(form.capEnableEdit->Text(), " bridge");
        });
    OpenRemote([&](TLLDPRemoteForm& form) {
        // The remote rows' order is not asserted here, so the capability pairs from list columns
        // 10 and 11 are gathered per row and compared as an unordered set.
        std::vector<std::pair<std::string, std::string>> shown;
        for (int row = 0; row < form.ListView1->Items().Count(); ++row)
            shown.emplace_back(form.ListView1->Items()[row]->ColumnText(10),
                               form.ListView1->Items()[row]->ColumnText(11));
        EXPECT_THAT(shown,
                    ::testing::UnorderedElementsAre(std::pair<std::string, std::string>{" bridge,router", " bridge"},
                                                    std::pair<std::string, std::string>{" repeater,bridge", " bridge"},
                                                    std::pair<std::string, std::string>{" bridge", " "}));
    });
}

TEST_F(LldpSystemDataFormsTest, TheLocalCapabilitiesShowAsNames) {
    struct Case {
        const char* supported;
        const char* enabled;
        const char* supportedNames;
        const char* enabledNames;
    };
    // Each case pairs the hex written to the agent with the names the form should show; names
    // carry a leading space, and a set with no names shows as a single space.
    const Case cases[] = {{"28", "20", " bridge,router", " bridge"}, {"60", "00", " repeater,bridge", " "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supported);
        // Each write must succeed before the form opens; otherwise the expectations would test
        // whatever an earlier case left in the simulator.
        ASSERT_EQ(Control("set " + Local(5) + " hex " + c.supported), "ok");
        ASSERT_EQ(Control("set " + Local(6) + " hex " + c.enabled), "ok");
        // Column 2 receives six binary octets, which the form is expected to show as hex in
        // IDText, all twelve digits.
        ASSERT_EQ(Control("set " + Local(2) + " hex 00A0C9000056"), "ok");
        OpenWhenIdle<TLLDPLocSysDataForm>(
            "SystemData1Click", [](TLLDPLocSysDataForm& form) -> DialogTable& { return form.SystemData; },
            [&](TLLDPLocSysDataForm& form) {
                // While open, the form is reachable through the global LLDPLocSysDataForm pointer.
                EXPECT_EQ(LLDPLocSysDataForm, &form);
                EXPECT_EQ(form.Caption(), "LLDP Local System Data: 127.0.0.1");
                EXPECT_EQ(form.CapSupportEdit->Text(), c.supportedNames);
                EXPECT_EQ(form.capEnableEdit->Text(), c.enabledNames);
                EXPECT_FALSE(form.CapSupportEdit->Enabled());
                EXPECT_FALSE(form.tempText1->Visible());
                EXPECT_EQ(form.IDText->Caption(), "00A0C9000056");  // binary: hex, whole
                // The form is read-only: it has no button in the Set role, and the capability edit
                // cannot be typed into.
                EXPECT_EQ(form.RoleButton(ButtonRole::Set), nullptr);
                // Refresh reads again and shows the names of what it read.
                ASSERT_EQ(Control("set " + Local(5) + " hex 80"), "ok");
                ASSERT_TRUE(UserClick(form.GetButton));
                // Waiting on SystemData makes sure the reread has finished before the edit's text
                // is checked.
                ASSERT_TRUE(WaitIdle(form.SystemData));
                EXPECT_EQ(form.CapSupportEdit->Text(), " other");
            });
    }
}

TEST_F(LldpSystemDataFormsTest, NeighboursShowTheirCapabilitiesAsNamesAndBinaryIdsAsHex) {
    // Two rows are seeded; column 5, shown in list column 4, holds binary octets in one row and a
    // printable string in the other, so each row is found by its text rather than by position.
    SeedRows(RemoteEntry, "100.3.1 100.5.2");
    for (const std::string& line :
         {"set " + Remote(5, "100.3.1") + " hex 00A0C9001256", "set " + Remote(5, "100.5.2") + " str switch-b",
          "set " + Remote(7, "100.5.2") + " hex 0011220000FF", "set " + Remote(7, "100.3.1") + " hex 7377697463680A31",
          "set " + Remote(11, "100.3.1") + " hex 28",
          "set " + Remote(12, "100.3.1") + " hex 20", "set " + Remote(11, "100.5.2") + " hex 80",
          "set " + Remote(12, "100.5.2") + " hex 00"})
        ASSERT_EQ(Control(line), "ok") << line;
    // Records every message box, so the test can check at its end that reading this data raised
    // none.
    ui::MessageBoxRecorder boxes;
    OpenRemote([&](TLLDPRemoteForm& form) {
        EXPECT_EQ(LLDPRemoteForm, &form);
        EXPECT_EQ(form.Caption(), "LLDP Remote System Data Remote Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        // StaticText1 shows the number of rows the walk found, which here matches the list's
        // count.
        EXPECT_EQ(form.StaticText1->Caption(), "2");
        const int first = RowOf(*form.ListView1, 4, "00A0C9001256");
        ASSERT_GE(first, 0);
        const ui::ListItem& mac = *form.ListView1->Items()[first];
        // Printable octets up to a line feed: the whole ID stays hex, as read.
        EXPECT_EQ(mac.ColumnText(6), "7377697463680A31");
        EXPECT_EQ(mac.ColumnText(10), " bridge,router");
        EXPECT_EQ(mac.ColumnText(11), " bridge");
        const int second = RowOf(*form.ListView1, 4, "switch-b");
        ASSERT_GE(second, 0);
        const ui::ListItem& named = *form.ListView1->Items()[second];
        EXPECT_EQ(named.ColumnText(6), "0011220000FF");
        // The capability pairs written as hex 80 and 00 are expected to show as " other" and a
        // single space.
        EXPECT_EQ(named.ColumnText(10), " other");
        EXPECT_EQ(named.ColumnText(11), " ");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A capability cell the agent did not answer stays listed as not answered, never as a neighbour without capabilities.
TEST_F(LldpSystemDataFormsTest, ACapabilityNotAnsweredIsListedAsNotAnswered) {
    SeedRows(RemoteEntry, "100.3.1 100.5.2");
    // Row 100.5.2 loses both capability cells, so the agent gives no value for them while row
    // 100.3.1 keeps its own.
    for (const std::string& line : {"set " + Remote(11, "100.3.1") + " hex 28", "set " + Remote(12, "100.3.1") + " hex 20",
                                    "remove " + Remote(11, "100.5.2"), "remove " + Remote(12, "100.5.2")})
        ASSERT_EQ(Control(line), "ok") << line;
    OpenRemote([&](TLLDPRemoteForm& form) {
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        // Index 1 is taken as row 100.5.2, which relies on the list keeping the walk's order,
        // 100.3.1 first.
        const ui::ListItem& last = *form.ListView1->Items()[1];
        EXPECT_EQ(last.ColumnText(10), "(NOTDONE)");
        EXPECT_EQ(last.ColumnText(11), "(NOTDONE)");
        EXPECT_EQ(form.ListView1->Items()[0]->ColumnText(10), " bridge,router");
    });
}

TEST_F(LldpSystemDataFormsTest, NoNeighbourShowsAnEmptyListAndRefreshDuringAWalkStartsNoSecond) {
    // Removing the entry subtree leaves the table with no rows, so the first walk finds nothing
    // and the count reads 0.
    ASSERT_EQ(Control(std::string("remove ") + RemoteEntry), "ok");
    OpenRemote([&](TLLDPRemoteForm& form) {
        EXPECT_EQ(form.ListView1->Items().Count(), 0);
        EXPECT_EQ(form.StaticText1->Caption(), "0");
        // Rows are seeded only after the empty read, so they can reach the list only through a new
        // walk.
        SeedRows(RemoteEntry, "100.3.1 100.5.2");
        const std::string firstColumn = std::string(RemoteEntry) + ".4";
        // The walk Refresh starts is held after the first row of list column 4's OID, so the click
        // that follows lands while that walk is still running.
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.RemoteTable, *form.ListView1, form.GetButton, firstColumn + ".100.3.1"));
        ASSERT_TRUE(UserClick(form.GetButton));
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitIdle(form.RemoteTable));
        // After the release, the held column was walked once, so the second click started no walk
        // of its own, yet both rows arrived.
        EXPECT_EQ(Walks(firstColumn), 1);
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_EQ(form.StaticText1->Caption(), "2");
    });
}

}  // namespace

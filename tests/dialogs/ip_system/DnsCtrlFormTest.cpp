// The DNS relay dialog and its add form against the simulator: State valid to create and invalid to remove (the
// State column alone), an add during the first walk and a delete during a walk, each leaving every row listed once.
#include "Dnsctrladdformunit.h"
#include "Dnsctrlformunit.h"
#include "IpSystemDialogTest.h"

#include "DeviceWindow.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Menu handler the tests open the dialog through; both OpenWhenIdle and RunCommand take it.
constexpr const char* Handler = "DNSCtrlTable1Click";
// Table entry the simulator is seeded under; column 3 beneath it is the only column the SETs below
// carry and the column whose walks are counted.
const std::string Entry = "1.3.6.1.4.1.32473.11.70.7.3.3.2.6.1";

class DnsCtrlFormTest : public DedicatedDialogTest {
protected:
    // Three rows are seeded before the dialog opens, and the window address set here is the text
    // both captions end with.
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        window.Address = "127.0.0.1";
        SetDeviceWindow(&window);
        // Space-separated instances give three rows, First plus b.example and c.example, so the
        // first walk lists 3.
        SeedRows(Entry,
                 First + " " + TextInstance("b.example") + ".10.0.0.2 " + TextInstance("c.example") + ".10.0.0.3");
    }
    void TearDown() override {
        // window is a member of this fixture, so its registration is cleared before the fixture
        // goes away.
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
    }
    // The handler for the next modal is set before the Add click, because that click blocks in the
    // add form's modal loop. Inside the loop it checks that State is fixed at valid and cannot be
    // changed, types the name and address, and presses the add form's own Add button.
    static void AddEntry(TDNSCtrlForm& form, const std::string& name, const std::string& address) {
        bool shown = false;
        OnNextModal<TDNSCtrlAddForm>(shown, [&](TDNSCtrlAddForm& add) {
            EXPECT_EQ(add.Caption(), "DNS Relay Control Table : 127.0.0.1 (Add)");
            EXPECT_EQ(add.cbxState->Text(), "valid");
            EXPECT_FALSE(add.cbxState->Enabled());
            TypeText(add.edtName, name);
            TypeText(add.edtIP, address);
            UserClick(add.btnAdd);
        });
        ASSERT_TRUE(UserClick(form.btnAdd));
        EXPECT_TRUE(shown);
    }
    // Every row of the list once.
    static ::testing::AssertionResult RowsOnce(TDNSCtrlForm& form, size_t expected) {
        // Keys are caption plus first sub-item. A repeated row makes keys.size() smaller than
        // Count, so 4 rows with one listed twice report "4 rows, 3 different".
        std::set<std::string> keys;
        for (int i = 0; i < form.ListView1->Items().Count(); ++i)
            keys.insert(form.ListView1->Items()[i]->Caption() + " " + form.ListView1->Items()[i]->SubItems()[0]);
        if (static_cast<size_t>(form.ListView1->Items().Count()) == expected && keys.size() == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << form.ListView1->Items().Count() << " rows, " << keys.size() << " different";
    }

    // Instance of the first seeded row, reused as the held answer's OID and in the delete's
    // expected varbind.
    const std::string First = TextInstance("a.example") + ".10.0.0.1";
    DeviceWindowValues window;
};

TEST_F(DnsCtrlFormTest, AnAddWritesValidAndTheTableIsReadOnceItHasAnswered) {
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TDNSCtrlForm>(
        Handler, [](TDNSCtrlForm& form) -> DialogTable& { return form.DnsTable; },
        [&](TDNSCtrlForm& form) {
            EXPECT_EQ(form.Caption(), "DNS Relay Control Table: 127.0.0.1");
            ASSERT_TRUE(RowsOnce(form, 3));
            AddEntry(form, "d.example", "10.0.0.4");
            // A count of 4 alone could be reached part-way through a walk; also waiting for !Busy
            // makes the checks below see the walk's final state.
            ASSERT_TRUE(RunUntil([&] { return form.ListView1->Items().Count() == 4 && !form.DnsTable.Busy(); }));
            EXPECT_THAT(BoxTexts(boxes), IsEmpty());
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_THAT(ColumnVarbinds(sets[0], Entry),
                        ElementsAre("3." + TextInstance("d.example") + ".10.0.0.4=INTEGER:3"));
            // Exactly one walk of the State column follows the add, so rows are not read twice.
            EXPECT_EQ(Walks(Entry + ".3"), 1);
            EXPECT_TRUE(RowsOnce(form, 4));
        });
}

TEST_F(DnsCtrlFormTest, AnAddDuringTheFirstWalkStopsItAndTheListShowsEachRowOnce) {
    ui::MessageBoxRecorder boxes;
    const LongTries longTries;  // the held answer is not asked for again
    ASSERT_EQ(Control("hold " + Entry + ".3." + First), "ok");  // until the add
    RunCommand<TDNSCtrlForm>(Handler, [&](TDNSCtrlForm& form) {
        // Set on the request so it outlasts the held answer instead of timing out while the
        // simulator holds it.
        form.DnsTable.Request()->Request.Timeout = HeldAnswerTimeout;
        // One row listed while still busy: the walk has stopped at the held answer.
        ASSERT_TRUE(RunUntil([&] { return form.ListView1->Items().Count() == 1; }));
        ASSERT_TRUE(form.DnsTable.Busy());
        Then([&] { EXPECT_EQ(Control("release"), "ok"); });  // the add's stop waits for the held answer
        AddEntry(form, "d.example", "10.0.0.4");
        ASSERT_TRUE(RunUntil([&] { return form.ListView1->Items().Count() == 4 && !form.DnsTable.Busy(); }));
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        // The walk that was stopped sends no SET, so the add's SET is the only one.
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_TRUE(RowsOnce(form, 4));
    });
}

TEST_F(DnsCtrlFormTest, DeleteDuringAWalkWaitsWritesInvalidAndReadsOnce) {
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TDNSCtrlForm>(
        Handler, [](TDNSCtrlForm& form) -> DialogTable& { return form.DnsTable; },
        [&](TDNSCtrlForm& form) {
            // The walk is left held after its first row before the delete is clicked.
            ASSERT_TRUE(HoldWalkAfterFirstRow(form.DnsTable, *form.ListView1, form.btnGet, Entry + ".3." + First));
            // Row 0 is First, the row whose State the expected SET below sets to 2.
            form.ListView1->SetItemIndex(0);
            // Pdus and Walks below count from this mark, so the opening walk is left out.
            MarkLog();
            Then([&] { EXPECT_EQ(Control("release"), "ok"); });  // once the click was made
            ASSERT_TRUE(UserClick(form.btnDelete));
            // The three seeded rows minus the deleted one.
            ASSERT_TRUE(RunUntil([&] { return form.ListView1->Items().Count() == 2 && !form.DnsTable.Busy(); }));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            // Only the State column of the selected row is written.
            EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("3." + First + "=INTEGER:2"));
            EXPECT_EQ(Walks(Entry + ".3"), 1);
            EXPECT_TRUE(RowsOnce(form, 2));
            EXPECT_THAT(BoxTexts(boxes), IsEmpty());
            // After the re-read, Delete is expected to be off.
            EXPECT_FALSE(form.btnDelete->Enabled());
        });
}

}  // namespace

// The IGMP and MLD snooping router ports dialogs against the simulator, both twins through their menu commands:
// the port boxes after a walk and on a row, what Set sends (never the dynamic list), and the MLD close query.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "IGMPRouterPortsUnit.h"
#include "MLD_SnoopingRouterPortsUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// Everything that tells the twins apart: the menu handler that opens the dialog, the table entry
// OID the rows are seeded under and SETs are checked against, the caption, the four list column
// captions and the start position. Both twins open the same TSnoopingRouterPortsForm.
struct Twin {
    const char* handler;
    const char* entry;
    const char* caption;
    std::vector<std::string> columns;
    ui::FormPosition position;
};

const Twin Igmp{"IGMPRouterPorts1Click",
                "1.3.6.1.4.1.32473.11.70.7.2.11.6.1",
                "IGMP Snooping Router Ports: 127.0.0.1",
                {"Ports VLAN ID", "Static Port List", "Dynamic Port List", "Forbidden Port List"},
                ui::poDesktopCenter};
const Twin Mld{"RouterPorts1Click",
               "1.3.6.1.4.1.32473.12.34.3.4.1",
               "MLD Snooping Router Ports: 127.0.0.1",
               {"Router Ports VLAN ID", "Router Static Port List", "Dynamic Port List", "Router Forbidden Port List"},
               ui::poScreenCenter};

// Gives a column OID prefix ending in a dot, ready for an instance; for Igmp, column 2 plus "3"
// names the static port list of the row whose VLAN ID is 3.
std::string Column(const Twin& twin, int column) {
    return std::string(twin.entry) + "." + std::to_string(column) + ".";
}

// True only when every box matches both flags; a selector with no boxes also passes, so the box
// count is checked separately.
bool AllBoxes(TStackingPortUitForm* selector, bool enabled, bool checked) {
    for (const ui::GridCheckBox* box : selector->PortCheckBoxes.Boxes())
        if (box->Enabled() != enabled || box->Checked() != checked) return false;
    return true;
}

// Parametrised on a Twin pointer, so each TEST_P runs once per twin and the test can compare
// GetParam() against &Mld.
class SnoopingRouterPortsTest : public DedicatedDialogTest, public ::testing::WithParamInterface<const Twin*> {
protected:
    const Twin& twin() const { return *GetParam(); }
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Three rows are seeded before each test so the first walk finds them; row index 1 shows
        // VLAN 2, so the row at index n has VLAN n+1.
        SeedRows(twin().entry, "1-3");
    }
    // The driver gets the form only after the RouterPortsTable walk started by the handler has
    // ended, so every test starts from a filled list.
    void Open(const std::function<void(TSnoopingRouterPortsForm&)>& driver) {
        OpenWhenWalked<TSnoopingRouterPortsForm>(
            twin().handler, [](TSnoopingRouterPortsForm& form) -> const DialogTable& { return form.RouterPortsTable; },
            driver);
    }
};

TEST_P(SnoopingRouterPortsTest, AfterTheWalkEveryPortBoxIsEnabledAndARowShowsItsThreeLists) {
    Open([&](TSnoopingRouterPortsForm& form) {
        EXPECT_EQ(form.Caption(), twin().caption);
        EXPECT_EQ(form.Position(), twin().position);
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.StaticText1->Caption(), "3");
        for (int i = 0; i < 4; ++i) EXPECT_EQ(form.ListView1->Columns()[i]->Caption(), twin().columns[i]);
        ASSERT_EQ(form.PageControl1->PageCount(), 3);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Static Ports");
        EXPECT_EQ(form.PageControl1->Pages(1)->Caption(), "Forbidden Ports");
        EXPECT_EQ(form.PageControl1->Pages(2)->Caption(), "Dynamic Ports");
        // Each of the three selectors (static, forbidden and dynamic) holds 64 boxes, and all of
        // them stay enabled and unticked while no row is selected.
        for (TStackingPortUitForm* selector : form.PortSelectors) {
            EXPECT_EQ(selector->PortCheckBoxes.Count(), 64u);
            EXPECT_TRUE(AllBoxes(selector, true, false));
        }
        EXPECT_FALSE(form.btnSet->Enabled());
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.stVlanID->Caption(), "2");
        // The seeded VLAN 2 row has box 1 ticked in all three lists.
        EXPECT_TRUE(form.StaticPorts->PortCheckBoxes.Box(1)->Checked());
        EXPECT_TRUE(form.DynamicPorts->PortCheckBoxes.Box(1)->Checked());
        EXPECT_TRUE(form.ForbiddenPorts->PortCheckBoxes.Box(1)->Checked());
        EXPECT_TRUE(form.btnSet->Enabled());
        // Dropping the selection clears the VLAN label and the boxes, and Set is disabled again.
        form.ListView1->ClearSelection();
        EXPECT_EQ(form.stVlanID->Caption(), "");
        EXPECT_TRUE(AllBoxes(form.StaticPorts, true, false));
        EXPECT_FALSE(form.btnSet->Enabled());
    });
}

TEST_P(SnoopingRouterPortsTest, SetSendsTheStaticAndForbiddenListsButNeverTheDynamicOne) {
    ui::MessageBoxRecorder boxes;
    Open([&](TSnoopingRouterPortsForm& form) {
        form.ListView1->SetItemIndex(2);
        form.StaticPorts->PortCheckBoxes.Box(2)->SetChecked(false);  // nothing ticked: an all-clear list
        form.ForbiddenPorts->PortCheckBoxes.Box(9)->SetChecked(true);
        // A ticked dynamic box must not reach the SET.
        form.DynamicPorts->PortCheckBoxes.Box(0)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(WaitWalk(form.RouterPortsTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // The VLAN 3 row had only box 2 static, now cleared, so that list is all zero; forbidden
        // box 2 gives 0x20 in byte one and box 9 gives 0x40 in byte two, each byte's top bit being
        // its lowest port. Column 3, the dynamic list, is absent.
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Column(twin(), 2) + "3=HEX:0000000000000000",
                                                   Column(twin(), 4) + "3=HEX:2040000000000000"));
        EXPECT_TRUE(boxes.Calls().empty());
        // The SET is followed by a walk that drops the selection, so Set goes off and the boxes
        // clear, while the re-read row shows its all-zero static list.
        EXPECT_FALSE(form.btnSet->Enabled());
        EXPECT_TRUE(AllBoxes(form.ForbiddenPorts, true, false));
        EXPECT_EQ(form.ListView1->Items()[2]->SubItems()[0], "0000000000000000");
    });
}

TEST_P(SnoopingRouterPortsTest, SetWhileAWalkRunsIsRefusedAndStopEndsIt) {
    ui::MessageBoxRecorder boxes;
    Open([&](TSnoopingRouterPortsForm& form) {
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.RouterPortsTable, *form.ListView1, form.btnGet, Column(twin(), 2) + "1"));
        form.ListView1->SetItemIndex(0);
        EXPECT_TRUE(UserClick(form.btnSet));
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Get data not complete"}));
        EXPECT_TRUE(UserClick(form.btnStop));
        // The stopped walk ends only once the held answer is released; WaitWalk then sees it
        // finish.
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.RouterPortsTable));
        EXPECT_THAT(Status(form), ::testing::HasSubstr("Stop, SNMP Request is not active."));
        EXPECT_TRUE(Pdus("SET").empty());
        // Get after a stop walks the whole table again.
        EXPECT_TRUE(UserClick(form.btnGet));
        ASSERT_TRUE(WaitWalk(form.RouterPortsTable));
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
    });
}

// The MLD twin refuses to close while its walk runs; the IGMP twin closes and stops the walk.
TEST_P(SnoopingRouterPortsTest, ClosingDuringAWalk) {
    // Only the MLD twin refuses, and the final expectations turn on this.
    const bool refuses = GetParam() == &Mld;
    ui::MessageBoxRecorder boxes;
    bool closed = false;
    bool judged = false;
    Open([&](TSnoopingRouterPortsForm& form) {
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.RouterPortsTable, *form.ListView1, form.btnGet, Column(twin(), 2) + "1"));
        ASSERT_TRUE(UserClick(form.btnClose));
        // Judged on a later turn, after the close click has been handled: an expired life token
        // means the form is gone, and an empty PortSelectors means teardown has begun while it
        // still lives.
        Then([&, life = form.LifeToken()] {
            judged = true;
            closed = life.expired() || form.PortSelectors.empty();  // closing has begun
            if (closed) {
                // The close waits for the held answer.
                EXPECT_EQ(Control("release"), "ok");
                return;
            }
            // Refused: let the walk finish, then close again so the form does not outlive the
            // test.
            ASSERT_EQ(Control("release"), "ok");
            ASSERT_TRUE(WaitWalk(form.RouterPortsTable));
            ASSERT_TRUE(UserClick(form.btnClose));
        });
    });
    // The judgement runs after the driver has returned, so the test pumps until it has happened.
    ASSERT_TRUE(RunUntil([&] { return judged; }));
    EXPECT_EQ(closed, !refuses);
    EXPECT_EQ(BoxTexts(boxes),
              refuses ? std::vector<std::string>{"Get data not complete"} : std::vector<std::string>{});
}

// The names make the two runs read as IGMP and MLD in test output.
INSTANTIATE_TEST_SUITE_P(Twins, SnoopingRouterPortsTest, ::testing::Values(&Igmp, &Mld),
                         [](const ::testing::TestParamInfo<const Twin*>& info) {
                             return info.param == &Igmp ? std::string("IGMP") : std::string("MLD");
                         });

}  // namespace

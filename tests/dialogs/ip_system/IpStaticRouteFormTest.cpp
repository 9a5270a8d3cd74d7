// The IPv4 static route dialog and its add form against the simulator: both menu commands, the default-route
// question, the destination, mask, next-hop and metric checks, the "valid" create and "invalid" remove SETs and the
// columns they leave out, and adds refused while the table is read.
#include "IpSystemDialogTest.h"
#include "Ipstaticrouteeditunit.h"
#include "Ipstaticrouteunit.h"

#include "DeviceWindow.h"
#include "Dialogs.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Column arcs follow this entry prefix: ".3" is the column a reread walks first, and ".6" is the
// column every add and delete writes.
const std::string Entry = "1.3.6.1.4.1.32473.11.70.7.3.2.5.1";
const std::string FirstRoute = "10.0.0.0.255.0.0.0.192.168.1.254";
const std::string SecondRoute = "172.16.0.0.255.255.0.0.192.168.1.253";

// The texts typed into the add form's four edits. An empty Metric leaves that edit blank, and the
// resulting SET then carries no metric column.
struct Route {
    std::string Destination, Mask, NextHop, Metric;
};

class IpStaticRouteFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        window.Address = "127.0.0.1";
        SetDeviceWindow(&window);
        SeedRows(Entry, FirstRoute + " " + SecondRoute);
    }
    void TearDown() override {
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
    }
    // OpenWhenWalked runs driver only once RouteTable's first read has finished, so row counts and
    // button states are settled. The menu handler can be swapped to try the second command.
    void Open(const std::function<void(TIpStaticRouteForm&)>& driver,
              const char* handler = "IPStaticRoutingtable1Click") {
        OpenWhenWalked<TIpStaticRouteForm>(
            handler, [](TIpStaticRouteForm& form) -> DialogTable& { return form.RouteTable; }, driver);
    }
    // Opens the add form with opener, lets fill type into it and presses Set; the form is closed if it stays.
    static void RunAddForm(ui::Button* opener, const std::function<void(TIpStaticRouteEditForm&)>& fill) {
        bool shown = false;
        // The driver is registered before the click because the click shows the form modally; the
        // driver then runs inside that modal loop.
        OnNextModal<TIpStaticRouteEditForm>(shown, [&](TIpStaticRouteEditForm& edit) {
            fill(edit);
            UserClick(edit.SetButton);
        });
        // shown is checked after the click returns, which proves the add form really appeared
        // rather than the click being swallowed.
        ASSERT_TRUE(UserClick(opener));
        EXPECT_TRUE(shown);
    }
    // Types into the four edits in order. Blank fields are typed as empty text, so the form's own
    // check for a missing value is what gets exercised.
    static void Type(TIpStaticRouteEditForm& edit, const Route& route) {
        TypeText(edit.DesEdit, route.Destination);
        TypeText(edit.MaskEdit, route.Mask);
        TypeText(edit.NextHopEdit, route.NextHop);
        TypeText(edit.MetricEdit, route.Metric);
    }

    // Fixture-owned values exposed through the device window while each test runs.
    DeviceWindowValues window;
};

// Both menu handlers must open the same dialog over the same two seeded rows. The dialog must be
// gone again once its driver returns.
TEST_F(IpStaticRouteFormTest, BothMenuCommandsOpenTheRouteTable) {
    for (const char* handler : {"IPStaticRoutingtable1Click", "IPStaticRoute1Click"}) {
        SCOPED_TRACE(handler);
        Open(
            [&](TIpStaticRouteForm& form) {
                EXPECT_EQ(IpStaticRouteForm, &form);
                ASSERT_EQ(form.ListView1->Items().Count(), 2);
                EXPECT_EQ(form.ListView1->Items()[0]->Caption(), "10.0.0.0");
                EXPECT_EQ(form.ListView1->Items()[0]->SubItems()[0], "255.0.0.0");
                // StaticText1 shows the row count: 2 seeded rows give "2".
                EXPECT_EQ(form.StaticText1->Caption(), "2");
                // Delete needs a selected row. Selecting index 1 enables it, while Add and the
                // default route button are enabled throughout.
                EXPECT_FALSE(form.DeleteButton->Enabled());
                form.ListView1->SetItemIndex(1);
                EXPECT_TRUE(form.DeleteButton->Enabled());
                EXPECT_TRUE(form.AddButton->Enabled());
                EXPECT_TRUE(form.btnDefaultRoute->Enabled());
            },
            handler);
        EXPECT_EQ(IpStaticRouteForm, nullptr);
    }
}

TEST_F(IpStaticRouteFormTest, TheDefaultRouteQuestionSendsNothingWhicheverTheAnswer) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        for (int answer : {ui::mrOk, ui::mrCancel}) {
            SCOPED_TRACE(answer);
            boxes.Clear();
            boxes.QueueAnswer(answer);
            bool shown = false;
            bool stayedOpen = false;
            OnNextModal<TIpStaticRouteEditForm>(shown, [&](TIpStaticRouteEditForm& edit) {
                Type(edit, {"0.0.0.0", "255.0.0.0", "192.168.1.1", ""});
                UserClick(edit.SetButton);
                // This is read straight after the Set click, before OnNextModal's closer runs.
                // mrNone at this point means the form stayed open.
                stayedOpen = edit.ModalResult() == ui::mrNone;
            });
            ASSERT_TRUE(UserClick(form.AddButton));
            EXPECT_TRUE(shown);
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(boxes.Calls()[0].Buttons, ui::mbOKCancel);
            EXPECT_THAT(boxes.Calls()[0].Text, ::testing::StartsWith("If you want to add a default route"));
            EXPECT_EQ(stayedOpen, answer == ui::mrCancel);
            EXPECT_TRUE(NothingSent("SET"));
        }
    });
}

TEST_F(IpStaticRouteFormTest, AddChecksTheDestinationMaskNextHopAndMetric) {
    struct Case {
        Route Typed;
        const char* Message;
    };
    const Case cases[] = {
        {{"", "255.0.0.0", "192.168.1.1", ""}, "Destination IP should be Set!"},
        {{"255.255.255.255", "255.0.0.0", "192.168.1.1", ""}, "Destination ip can not be 255.255.255.255"},
        {{"20.0.0.0", "", "192.168.1.1", ""}, "Mask should be Set"},
        {{"20.0.0.0", "255.255.255.128", "192.168.1.1", ""}, "Please input a valid mask"},
        {{"20.0.0.0", "0.0.0.0", "192.168.1.1", ""}, "Please input a valid mask"},
        {{"20.0.0.0", "255.0.0.0", "", ""}, "Next Hop should be Set"},
        {{"20.0.0.0", "255.0.0.0", "0.0.0.0", ""}, "Next Hop can not be 0.0.0.0"},
        {{"20.0.0.0", "255.0.0.0", "127.0.0.1", ""}, "Next Hop can not be itself"},
        {{"20.0.0.0", "255.0.0.0", "192.168.1.1", "0"}, "Metric should between 1-65535"},
        {{"20.0.0.0", "255.0.0.0", "192.168.1.1", "65536"}, "Metric should between 1-65535"},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Message);
            boxes.Clear();
            // After a refused Set the add form stays open, and RunAddForm's helper closes it. That
            // lets the next case open a fresh one from the same dialog.
            RunAddForm(form.AddButton, [&](TIpStaticRouteEditForm& edit) { Type(edit, c.Typed); });
            EXPECT_THAT(BoxTexts(boxes), ElementsAre(c.Message));
            EXPECT_TRUE(NothingSent("SET"));
        }
    });
}

TEST_F(IpStaticRouteFormTest, AnAddSendsValidWithTheBackupStateAndMetricOnlyWhenGiven) {
    struct Case {
        Route Typed;
        const char* Backup;  // null: none chosen
        std::vector<std::string> Varbinds;
    };
    const std::string host = "20.1.1.1.255.255.255.255.192.168.1.1";
    const std::string net = "30.0.0.0.255.255.255.0.192.168.1.2";
    const Case cases[] = {
        {{"20.1.1.1", "255.255.255.255", "192.168.1.1", ""}, nullptr, {"6." + host + "=INTEGER:3"}},
        {{"30.0.0.0", "255.255.255.0", "192.168.1.2", "5"},
         "backup",
         {"3." + net + "=INTEGER:2", "5." + net + "=INTEGER:5", "6." + net + "=INTEGER:3"}},
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        // Two seeded rows, and each accepted add should leave one more after the reread: 3, then
        // 4.
        int rows = 2;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.Typed.Destination);
            // The per-case checks (one SET, one walk of column 3) count from this mark, so the
            // first case's traffic does not spill into the second.
            MarkLog();
            RunAddForm(form.AddButton, [&](TIpStaticRouteEditForm& edit) {
                EXPECT_EQ(edit.Caption(), "IP Static Route Table: 127.0.0.1 (Add)");
                EXPECT_EQ(edit.cbxStatus->Text(), "valid");
                // The status combo is fixed at "valid" and disabled, so an add always writes
                // status 3 in column 6.
                EXPECT_FALSE(edit.cbxStatus->Enabled());
                Type(edit, c.Typed);
                if (c.Backup) ChooseItem(edit.BakeupComboBox, c.Backup);
            });
            // Each accepted add is followed by a reread of the table. The checks wait for it so
            // the row count reflects the new route.
            ASSERT_TRUE(WaitWalk(form.RouteTable));
            EXPECT_THAT(BoxTexts(boxes), IsEmpty());
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(ColumnVarbinds(sets[0], Entry), c.Varbinds);
            EXPECT_EQ(Walks(Entry + ".3"), 1);  // the first column read
            EXPECT_EQ(form.ListView1->Items().Count(), ++rows);
            EXPECT_TRUE(NoInvalidBits(form.RouteTable));
        }
    });
}

// The add form writes through the dialog's table: a create the agent refuses in its answer is boxed and stays on the
// dialog's status line after the read again.
TEST_F(IpStaticRouteFormTest, ARefusedAddStaysOnTheStatusLineAfterTheReadAgain) {
    // The simulator is armed to answer a SET on column 6 with genErr. The add form's write is
    // refused, but the table is still reread: one walk of column 3 and still two rows.
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        ASSERT_EQ(Control("error " + Entry + ".6 genErr 1"), "ok");
        RunAddForm(form.AddButton, [&](TIpStaticRouteEditForm& edit) {
            Type(edit, {"30.0.0.0", "255.0.0.0", "192.168.1.2", ""});
        });
        ASSERT_TRUE(WaitWalk(form.RouteTable));
        EXPECT_EQ(Walks(Entry + ".3"), 1);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        // After the reread, the status line still carries the refusal's box text between "Set: "
        // and " Receive at ".
        EXPECT_THAT(Status(form), ::testing::StartsWith("Set: " + boxes.Calls()[0].Text + " Receive at "));
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
    });
}

TEST_F(IpStaticRouteFormTest, AddDefaultRouteChecksTheNextHopAndWritesTheZeroRoute) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        RunAddForm(form.btnDefaultRoute, [&](TIpStaticRouteEditForm& edit) {
            EXPECT_EQ(edit.Caption(), "IP Static Route Table: 127.0.0.1 (Add Default Route)");
            EXPECT_EQ(edit.DesEdit->Text(), "0.0.0.0");
            EXPECT_EQ(edit.MaskEdit->Text(), "0.0.0.0");
            EXPECT_FALSE(edit.DesEdit->Enabled());
            EXPECT_FALSE(edit.MaskEdit->Enabled());
            TypeText(edit.NextHopEdit, "127.0.0.1");
            UserClick(edit.SetButton);
            EXPECT_THAT(BoxTexts(boxes), ElementsAre("Next Hop can not be itself"));
            // The edit is cleared first so that it holds only the new address.
            edit.NextHopEdit->SetText("");
            TypeText(edit.NextHopEdit, "192.168.1.9");
        });
        ASSERT_TRUE(WaitWalk(form.RouteTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("6.0.0.0.0.0.0.0.0.192.168.1.9=INTEGER:3"));
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.ListView1->Items()[0]->Caption(), "0.0.0.0");
    });
}

// Row 1 is SecondRoute. Only its column 6 is written, with 2. The reread leaves one row, the count
// label "1", and Delete disabled again because no row is selected.
TEST_F(IpStaticRouteFormTest, DeleteWritesInvalidToTheSelectedRouteAlone) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        form.ListView1->SetItemIndex(1);
        ASSERT_TRUE(UserClick(form.DeleteButton));
        ASSERT_TRUE(WaitWalk(form.RouteTable));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("6." + SecondRoute + "=INTEGER:2"));
        ASSERT_EQ(form.ListView1->Items().Count(), 1);
        EXPECT_EQ(form.StaticText1->Caption(), "1");
        EXPECT_FALSE(form.DeleteButton->Enabled());
        EXPECT_TRUE(NoInvalidBits(form.RouteTable));
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
    });
}

TEST_F(IpStaticRouteFormTest, ARefusedDeleteShowsTheAgentsErrorAndKeepsTheRoute) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        // The same genErr arming as for the refused add, here hitting the delete's status write.
        ASSERT_EQ(Control("error " + Entry + ".6 genErr 1"), "ok");
        form.ListView1->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.DeleteButton));
        ASSERT_TRUE(WaitWalk(form.RouteTable));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        // A refused delete keeps both rows after the reread. The second delete below then succeeds
        // and leaves one row, showing the dialog keeps working after the agent's error.
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
        EXPECT_TRUE(NoInvalidBits(form.RouteTable));
        // Still usable: the next delete goes through.
        MarkLog();
        form.ListView1->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.DeleteButton));
        ASSERT_TRUE(WaitWalk(form.RouteTable));
        EXPECT_EQ(form.ListView1->Items().Count(), 1);
    });
}

// The walk is held after its first row (column 3 of FirstRoute). While it is held, Add, Add
// Default Route and Delete each answer with GetDataNotCompleteText and open nothing. After
// "release" the read finishes with the two seeded rows once each, and no SET went out.
TEST_F(IpStaticRouteFormTest, AddsAndDeleteWaitForARunningReadWhichShowsEveryRouteOnce) {
    ui::MessageBoxRecorder boxes;
    Open([&](TIpStaticRouteForm& form) {
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.RouteTable, *form.ListView1, form.GetButton, Entry + ".3." + FirstRoute));
        ASSERT_TRUE(UserClick(form.AddButton));
        ASSERT_TRUE(UserClick(form.btnDefaultRoute));
        form.ListView1->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.DeleteButton));
        EXPECT_THAT(BoxTexts(boxes),
                    ElementsAre(GetDataNotCompleteText, GetDataNotCompleteText, GetDataNotCompleteText));
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form.RouteTable));
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_EQ(form.ListView1->Items().Count(), 2);
    });
}

}  // namespace

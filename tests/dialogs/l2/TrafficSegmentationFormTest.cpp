// The traffic segmentation table against the simulator, opened through its menu command: the guard before the first
// walk has ended, the unit and port of the selected row (stacked), what Set sends and the read after it, Stop and
// closing.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "TrafficSegmentationUnit.h"

#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;

// The text of the row's last column.
std::string LastCell(const ui::ListItem& item) { return item.SubItems()[item.SubItems().Count() - 1]; }

using simdialog::Varbinds;
using ::testing::ElementsAre;

constexpr const char* Handler = "TrafficSegmentationTable1Click";
constexpr const char* SegmentEntry = "1.3.6.1.4.1.32473.11.70.7.2.14.1.1";
const std::string PortColumn = std::string(SegmentEntry) + ".1";
const std::string ForwardPorts = std::string(SegmentEntry) + ".2.";

class TrafficSegmentationFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        SeedRows(SegmentEntry, "1 64 65 128 129");
    }
    void Open(const std::function<void(TTrafficSegmentationForm&)>& driver) {
        OpenWhenWalked<TTrafficSegmentationForm>(
            Handler, [](TTrafficSegmentationForm& form) -> DialogTable& { return form.SegmentationTable; }, driver);
    }
    static bool WaitWalk(TTrafficSegmentationForm& form) {
        return DedicatedDialogTest::WaitWalk(form.SegmentationTable);
    }
    static int RowOf(TTrafficSegmentationForm& form, const std::string& port) {
        for (int row = 0; row < form.LV_TrafficForward->Items().Count(); ++row)
            if (form.LV_TrafficForward->Items()[row]->Caption() == port) return row;
        return -1;
    }
};

TEST_F(TrafficSegmentationFormTest, RefreshAndSetAreRefusedUntilTheFirstWalkEnds) {
    ui::MessageBoxRecorder boxes;
    const LongTries longTries;  // the held answer is not asked for again
    ASSERT_EQ(Control("hold " + PortColumn + ".1"), "ok");  // the first walk's second answer, until released
    RunCommand<TTrafficSegmentationForm>(Handler, [&](TTrafficSegmentationForm& form) {
        EXPECT_EQ(form.Caption(), "Traffic Segmentation Table: 127.0.0.1");
        EXPECT_EQ(TrafficSegmentationForm, nullptr);  // the command keeps no pointer
        form.SegmentationTable.Request()->Request.Timeout = 1000;
        ASSERT_FALSE(form.SegmentationTable.Complete());
        ASSERT_TRUE(RunUntil([&] { return form.LV_TrafficForward->Items().Count() == 1; }));
        MarkLog();  // the first walk has started
        ASSERT_TRUE(UserClick(form.BT_Get));
        form.LV_TrafficForward->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.BT_Set));
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Refresh not complete", "Refresh not complete"}));
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(form.LV_TrafficForward->Items().Count(), 5);
        EXPECT_EQ(form.StaticText1->Caption(), "5");
        EXPECT_EQ(Walks(PortColumn), 0);  // no walk but the first
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

TEST_F(TrafficSegmentationFormTest, TheSelectedRowShowsItsUnitAndPortInAStack) {
    StackStateScope stack(
        "enabled",
        {{"1", "1", "QSW-2126P", "exist"}, {"2", "65", "QSW-2150", "exist"}, {"3", "129", "QSW-2150", "exist"}});
    struct Case {
        const char* port;
        const char* unit;
        const char* unitPort;
    };
    const Case cases[] = {{"1", "1", "1"}, {"64", "1", "64"}, {"65", "2", "1"}, {"128", "2", "64"}, {"129", "3", "1"}};
    Open([&](TTrafficSegmentationForm& form) {
        EXPECT_EQ(form.ForwardPorts->PortCheckBoxes.Count(), 768u);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.port);
            const int row = RowOf(form, c.port);
            ASSERT_GE(row, 0);
            form.LV_TrafficForward->SetItemIndex(row);
            EXPECT_EQ(form.ST_Port->Caption(), c.port);
            EXPECT_EQ(form.Combo_Unit->Text(), c.unit);
            EXPECT_EQ(form.Combo_Port->Text(), c.unitPort);
            EXPECT_TRUE(form.Combo_Port->Visible());
            EXPECT_FALSE(form.Combo_Unit->Visible());
            EXPECT_TRUE(form.BT_Set->Enabled());
        }
        form.LV_TrafficForward->ClearSelection();
        EXPECT_EQ(form.Combo_Port->Text(), "");
        EXPECT_FALSE(form.BT_Set->Enabled());
    });
}

TEST_F(TrafficSegmentationFormTest, SetSendsOnlyTheForwardPortsAndTheTableIsReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TTrafficSegmentationForm& form) {
        form.LV_TrafficForward->SetItemIndex(RowOf(form, "65"));
        for (ui::GridCheckBox* box : form.ForwardPorts->PortCheckBoxes.Boxes()) box->SetChecked(false);
        form.ForwardPorts->PortCheckBoxes.Box(0)->SetChecked(true);
        form.ForwardPorts->PortCheckBoxes.Box(9)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.BT_Set));
        EXPECT_FALSE(form.BT_Set->Enabled());
        EXPECT_FALSE(form.ForwardPorts->PortCheckBoxes.Box(0)->Checked());
        EXPECT_EQ(form.Combo_Port->Text(), "");
        ASSERT_TRUE(RunUntil([&] { return Walks(PortColumn) == 1 && !form.SegmentationTable.Busy(); }));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Varbinds(sets[0]), ElementsAre(ForwardPorts + "65=HEX:8040000000000000"));
        const int row = RowOf(form, "65");
        ASSERT_GE(row, 0);
        EXPECT_EQ(LastCell(*form.LV_TrafficForward->Items()[row]), "8040000000000000");
        EXPECT_TRUE(NoInvalidBits(form.SegmentationTable));
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A Set during the read after a Set is read again too: that read, still under way when the second SET answers,
// restarts (its outstanding answer dropped) and lists what both wrote.
TEST_F(TrafficSegmentationFormTest, ASetDuringTheReadAfterASetIsReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TTrafficSegmentationForm& form) {
        form.SegmentationTable.Request()->Request.Timeout = HeldAnswerTimeout;
        ASSERT_EQ(Control("hold " + PortColumn + ".1"), "ok");  // the read's second answer, until released
        form.LV_TrafficForward->SetItemIndex(RowOf(form, "65"));
        for (ui::GridCheckBox* box : form.ForwardPorts->PortCheckBoxes.Boxes()) box->SetChecked(false);
        form.ForwardPorts->PortCheckBoxes.Box(0)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.BT_Set));
        ASSERT_TRUE(RunUntil([&] { return Walks(PortColumn) == 1 && form.LV_TrafficForward->Items().Count() == 1; }));
        ASSERT_TRUE(form.SegmentationTable.Busy());
        form.LV_TrafficForward->SetItemIndex(0);
        ASSERT_EQ(form.ST_Port->Caption(), "1");
        for (ui::GridCheckBox* box : form.ForwardPorts->PortCheckBoxes.Boxes()) box->SetChecked(false);
        form.ForwardPorts->PortCheckBoxes.Box(7)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.BT_Set));
        // The agent runs the SET once the held answer is out: it answers while the read still runs.
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(RunUntil([&] { return Walks(PortColumn) == 2 && !form.SegmentationTable.Busy(); }));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_THAT(Varbinds(sets[1]), ElementsAre(ForwardPorts + "1=HEX:0100000000000000"));
        ASSERT_EQ(form.LV_TrafficForward->Items().Count(), 5);
        EXPECT_EQ(LastCell(*form.LV_TrafficForward->Items()[RowOf(form, "1")]), "0100000000000000");
        EXPECT_EQ(LastCell(*form.LV_TrafficForward->Items()[RowOf(form, "65")]), "8000000000000000");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A Refresh let through by a Stop while a Set waits for its answer is the read that answer starts: the table is
// walked once, not once for the Refresh and again for the Set.
TEST_F(TrafficSegmentationFormTest, ARefreshAfterAStopDuringASetIsTheSetsOwnRead) {
    ui::MessageBoxRecorder boxes;
    Open([&](TTrafficSegmentationForm& form) {
        form.SegmentationTable.Request()->Request.Timeout = HeldAnswerTimeout;
        ASSERT_EQ(Control(std::string("hold ") + SegmentEntry + ".2"), "ok");  // the SET's answer, until released
        form.LV_TrafficForward->SetItemIndex(RowOf(form, "65"));
        for (ui::GridCheckBox* box : form.ForwardPorts->PortCheckBoxes.Boxes()) box->SetChecked(false);
        form.ForwardPorts->PortCheckBoxes.Box(0)->SetChecked(true);
        ASSERT_TRUE(UserClick(form.BT_Set));
        ASSERT_TRUE(RunUntil([&] { return Pdus("SET").size() == 1; }));
        ASSERT_TRUE(UserClick(form.StopBtn));
        ASSERT_TRUE(UserClick(form.BT_Get));  // accepted: the stopped request's answer is pending
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(RunUntil([&] { return Walks(PortColumn) >= 1 && !form.SegmentationTable.Busy(); }));
        EXPECT_EQ(Walks(PortColumn), 1);
        ASSERT_EQ(form.LV_TrafficForward->Items().Count(), 5);
        EXPECT_EQ(LastCell(*form.LV_TrafficForward->Items()[RowOf(form, "65")]), "8000000000000000");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(TrafficSegmentationFormTest, ARefusedSetIsReportedAndNotReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TTrafficSegmentationForm& form) {
        ASSERT_EQ(Control(std::string("error ") + SegmentEntry + ".2 wrongValue 1"), "ok");
        form.LV_TrafficForward->SetItemIndex(0);
        ASSERT_TRUE(UserClick(form.BT_Set));
        ASSERT_TRUE(WaitIdle(form.SegmentationTable));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(Walks(PortColumn), 0);
        EXPECT_EQ(form.LV_TrafficForward->Items().Count(), 5);
        ASSERT_TRUE(UserClick(form.BT_Get));  // still usable
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(Walks(PortColumn), 1);
    });
}

// After a refused Set the editors are cleared and Set is disabled, and the row is let go: a click on it shows it
// again.
TEST_F(TrafficSegmentationFormTest, ARowWhoseSetWasRefusedCanBeTakenAgain) {
    SeedRows(SegmentEntry, "1 100");
    ui::MessageBoxRecorder boxes;
    Open([&](TTrafficSegmentationForm& form) {
        const int row = RowOf(form, "100");
        ASSERT_GE(row, 0);
        UserClickRow(*form.LV_TrafficForward, row);
        const std::string port = form.Combo_Port->Text();
        ASSERT_FALSE(port.empty());
        ASSERT_TRUE(UserClickBox(form.ForwardPorts->PortCheckBoxes.Box(2)));
        ASSERT_EQ(Control(std::string("error ") + SegmentEntry + ".2 wrongValue 1"), "ok");
        ASSERT_TRUE(UserClick(form.BT_Set));
        ASSERT_TRUE(WaitIdle(form.SegmentationTable));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(form.Combo_Port->Text(), "");
        EXPECT_FALSE(form.ForwardPorts->PortCheckBoxes.AnyTicked());
        EXPECT_FALSE(form.BT_Set->Enabled());
        EXPECT_EQ(form.LV_TrafficForward->Selected(), nullptr);
        UserClickRow(*form.LV_TrafficForward, row);
        EXPECT_EQ(form.Combo_Port->Text(), port);
        EXPECT_TRUE(form.BT_Set->Enabled());
    });
}

// A row whose forward ports the switch does not answer: Set writes nothing and says so, and the row stays selected
// with its editors and Set as they were.
TEST_F(TrafficSegmentationFormTest, ASetOfNothingLeavesTheRowAndItsEditorsAsTheyWere) {
    ASSERT_EQ(Control("remove " + ForwardPorts + "65"), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TTrafficSegmentationForm& form) {
        const int row = RowOf(form, "65");
        ASSERT_GE(row, 0);
        form.LV_TrafficForward->SetItemIndex(row);
        const std::string port = form.Combo_Port->Text();
        ASSERT_FALSE(port.empty());
        ASSERT_TRUE(UserClick(form.BT_Set));
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_THAT(Status(form), ::testing::HasSubstr(NothingToSetText));
        EXPECT_EQ(form.LV_TrafficForward->ItemIndex(), row);
        EXPECT_EQ(form.Combo_Port->Text(), port);
        EXPECT_TRUE(form.BT_Set->Enabled());
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(TrafficSegmentationFormTest, StopEndsTheWalkAndClosingIsNeverRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](TTrafficSegmentationForm& form) {
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.SegmentationTable, *form.LV_TrafficForward, form.BT_Get, PortColumn + ".1"));
        ASSERT_TRUE(UserClick(form.StopBtn));
        EXPECT_TRUE(form.SegmentationTable.Complete());
        ASSERT_TRUE(form.SegmentationTable.Busy());  // the stopped walk's answer is still held
        ASSERT_TRUE(UserClick(form.BT_Get));         // accepted at once
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_FALSE(form.SegmentationTable.Complete());
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(Walks(PortColumn), 2);
        EXPECT_EQ(form.LV_TrafficForward->Items().Count(), 5);
        ASSERT_TRUE(UserClick(form.BT_Get));
        EXPECT_FALSE(form.SegmentationTable.Complete());
        ASSERT_TRUE(UserClick(form.btnClose));  // during the walk
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace

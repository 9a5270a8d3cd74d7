// The IGMP and MLD snooping data-driven learning group dialogs against the simulator, both twins through their menu
// commands: the router-port boxes that never take a tick, the clear action (one SET of "Clear Group", its answer
// awaited, then the table read again), a refused or unanswered clear, closing during the wait, and the guards.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "IGMPSnoopingDataDrivenLearningGroupUnit.h"
#include "MLDSnoopingDataDrivenLearningGroupUnit.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"
#include "WindowManagerClose.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// One snooping twin: its menu handler, table entry OID, caption, the instance of the second row
// and the rows seeded.
struct Twin {
    const char* handler;
    const char* entry;
    const char* caption;
    std::string secondInstance;  // of the second seeded row
    const char* rows;
};

// Each row instance is the VID first, then the group address arcs: 4 for IGMP, 16 for MLD.
const Twin Igmp{"DataDrivenLearningGroupTable1Click", "1.3.6.1.4.1.32473.11.70.7.2.11.20.1",
                "IGMP Snooping Data Driven Learning Group Table: 127.0.0.1", "2.10.0.0.2",
                "1.10.0.0.1 2.10.0.0.2 3.10.0.0.3"};
const Twin Mld{"DataDrivenLearningGroupTable2Click", "1.3.6.1.4.1.32473.12.34.3.8.1",
               "MLD Snooping Data Driven Learning Group Table: 127.0.0.1", "2.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.2",
               "1.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1 2.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.2 "
               "3.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.3"};

// Also true for a selector with no boxes.
bool AllBoxesDisabled(TStackingPortUitForm* selector) {
    for (const ui::GridCheckBox* box : selector->PortCheckBoxes.Boxes())
        if (box->Enabled()) return false;
    return true;
}

class SnoopingDataDrivenGroupTest : public DedicatedDialogTest, public ::testing::WithParamInterface<const Twin*> {
protected:
    const Twin& twin() const { return *GetParam(); }
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Every test starts with the twin's three rows seeded.
        SeedRows(twin().entry, twin().rows);
    }
    // The OID a clear writes is the column plus the row instance, e.g. for the IGMP second row
    // entry + ".100.2.10.0.0.2".
    std::string ClearGroup() const { return ClearColumn() + "."; }
    std::string ClearColumn() const { return std::string(twin().entry) + ".100"; }
    void Open(const std::function<void(TSnoopingDataDrivenGroupForm&)>& driver) {
        // The accessor tells OpenWhenWalked which DialogTable of the form to wait for before the
        // driver runs.
        OpenWhenWalked<TSnoopingDataDrivenGroupForm>(
            twin().handler,
            [](TSnoopingDataDrivenGroupForm& form) -> const DialogTable& { return form.DataDrivenTable; }, driver);
    }
    // Walks started since the mark.
    int WalkStarts() const { return Walks(std::string(twin().entry) + ".3"); }
};

TEST_P(SnoopingDataDrivenGroupTest, ARowShowsItsKeysAndRouterPortsOnBoxesThatStayDisabled) {
    Open([&](TSnoopingDataDrivenGroupForm& form) {
        EXPECT_EQ(form.Caption(), twin().caption);
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Router Ports");
        EXPECT_TRUE(AllBoxesDisabled(form.RouterPorts));
        EXPECT_TRUE(form.edtIPAddress->ReadOnly());
        // Before a row is chosen the address edit is enabled only in the IGMP twin; once chosen it
        // is enabled in both.
        EXPECT_EQ(form.edtIPAddress->Enabled(), GetParam() == &Igmp);
        EXPECT_FALSE(form.btnSet->Enabled());
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.stVID->Caption(), "2");
        EXPECT_EQ(form.edtIPAddress->Text(), form.ListView1->Items()[1]->SubItems()[0]);
        EXPECT_TRUE(form.edtIPAddress->Enabled());
        // The row's VID 2 checks box 1: box indexes count from zero.
        EXPECT_TRUE(form.RouterPorts->PortCheckBoxes.Box(1)->Checked());
        EXPECT_TRUE(AllBoxesDisabled(form.RouterPorts));
        EXPECT_TRUE(form.btnSet->Enabled());
        // Choosing a row sends nothing, and Set only becomes enabled once a row is chosen.
        EXPECT_TRUE(NothingSent());
    });
}

TEST_P(SnoopingDataDrivenGroupTest, ClearSendsClearGroupAloneWaitsForTheAnswerThenReadsAgain) {
    struct Case {
        const char* choice;
        int value;
    };
    // The chosen text maps to the value written: "clear" 2, "other" 1.
    const Case cases[] = {{"clear", 2}, {"other", 1}};
    ui::MessageBoxRecorder boxes;
    Open([&](TSnoopingDataDrivenGroupForm& form) {
        // The held answer must not time out before the timer releases it.
        form.DataDrivenTable.Request()->Request.Timeout = HeldAnswerTimeout;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.choice);
            MarkLog();
            form.ListView1->SetItemIndex(1);
            ChooseItem(form.CBoxClear, c.choice);
            ASSERT_EQ(Control("hold " + ClearColumn()), "ok");  // until the wait has been seen
            bool waitedWithoutReading = false;
            // Fires inside the Set's wait; the life token keeps a closed form from being touched,
            // and the check is done before the release.
            QTimer::singleShot(100, [&, life = form.LifeToken()] {
                waitedWithoutReading = !life.expired() && form.DataDrivenTable.Waiting() && WalkStarts() == 0;
                EXPECT_EQ(Control("release"), "ok");
            });
            ASSERT_TRUE(UserClick(form.btnSet));
            EXPECT_TRUE(waitedWithoutReading);
            // After the answer the table is read again.
            ASSERT_TRUE(WaitWalk(form.DataDrivenTable));
            ASSERT_EQ(Control("clear"), "ok");
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_THAT(Varbinds(sets[0]),
                        ElementsAre(ClearGroup() + twin().secondInstance + "=INTEGER:" + std::to_string(c.value)));
            EXPECT_EQ(WalkStarts(), 1);
            // The read again leaves no row chosen, so the VID is blank and Set is disabled.
            EXPECT_EQ(form.stVID->Caption(), "");
            EXPECT_FALSE(form.btnSet->Enabled());
        }
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

TEST_P(SnoopingDataDrivenGroupTest, ARefusedOrUnansweredClearIsReportedAndTheDialogGoesOn) {
    struct Case {
        const char* name;
        std::string rule;
    };
    // One clear is refused with genErr, the other dropped unanswered.
    const Case cases[] = {{"refused", "error " + ClearColumn() + " genErr 1"},
                          {"unanswered", "drop " + ClearColumn() + " 1"}};
    ui::MessageBoxRecorder boxes;
    Open([&](TSnoopingDataDrivenGroupForm& form) {
        // No retries and a short timeout so the dropped request fails quickly.
        form.DataDrivenTable.Request()->Request.Timeout = 30;
        form.DataDrivenTable.Request()->Request.Retries = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            boxes.Clear();
            MarkLog();
            form.ListView1->SetItemIndex(0);
            ASSERT_EQ(Control(c.rule), "ok");
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitWalk(form.DataDrivenTable));
            ASSERT_EQ(Control("clear"), "ok");
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_FALSE(boxes.Calls()[0].Text.empty());
            // The read again ends with the write's failure, not with its own "Ok!".
            EXPECT_THAT(Status(form), ::testing::StartsWith("Set: " + boxes.Calls()[0].Text + " Receive at "));
            // The table is read again even after a failure, and all three rows stay.
            EXPECT_EQ(WalkStarts(), 1);
            EXPECT_EQ(form.ListView1->Items().Count(), 3);
        }
    });
}

TEST_P(SnoopingDataDrivenGroupTest, AStopDuringTheWaitReadsNothingAfterTheAnswer) {
    ui::MessageBoxRecorder boxes;
    Open([&](TSnoopingDataDrivenGroupForm& form) {
        form.DataDrivenTable.Request()->Request.Timeout = HeldAnswerTimeout;
        form.ListView1->SetItemIndex(1);
        ChooseItem(form.CBoxClear, "clear");
        ASSERT_EQ(Control("hold " + ClearColumn()), "ok");
        bool stopped = false;
        // Stop is clicked while the clear still waits for its held answer.
        QTimer::singleShot(50, [&, life = form.LifeToken()] {
            stopped = !life.expired() && form.DataDrivenTable.Waiting() && UserClick(form.StopButton);
        });
        ASSERT_TRUE(UserClick(form.btnSet));
        ASSERT_TRUE(stopped);
        // The answer is let through only after Set returned, so any read after it would show in
        // WalkStarts.
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitIdle(form.DataDrivenTable));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_EQ(WalkStarts(), 0);
        // The table counts as complete and keeps its three rows without a new read.
        EXPECT_TRUE(form.DataDrivenTable.Complete());
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A close asked for while the clear waits for its answer, by the Close button or by the window's close box, is done
// once the answer came: until then the dialog stays open as it was; then it closes without a message.
TEST_P(SnoopingDataDrivenGroupTest, ACloseAskedForDuringTheWaitClosesOnceTheAnswerCame) {
    struct Way {
        const char* name;
        std::function<bool(TSnoopingDataDrivenGroupForm&)> close;
    };
    const Way ways[] = {
        {"Close button", [](TSnoopingDataDrivenGroupForm& form) { return UserClick(form.btnClose); }},
        {"close box",
         [](TSnoopingDataDrivenGroupForm& form) {
             testsupport::SendCloseEvent(*form.Widget());
             return true;
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ui::MessageBoxRecorder boxes;
        bool askedDuringWait = false;
        bool openUntilTheAnswer = false;
        bool closing = false;
        Open([&](TSnoopingDataDrivenGroupForm& form) {
            form.DataDrivenTable.Request()->Request.Timeout = HeldAnswerTimeout;
            form.ListView1->SetItemIndex(0);
            ASSERT_EQ(Control("hold " + ClearColumn()), "ok");
            QTimer::singleShot(50, [&, life = form.LifeToken()] {
                // Waits until the SET has gone out; otherwise it returns and the flags stay false,
                // failing the test.
                if (life.expired() || !RunUntil([&] { return !Pdus("SET").empty(); })) return;
                askedDuringWait = way.close(form);
                // Lets the close request be handled while the clear still waits.
                ui::Application::Instance().ProcessMessages();
                // The dialog must still be shown with its row chosen and Set enabled.
                openUntilTheAnswer = form.Visible() && form.ListView1->Selected() && form.btnSet->Enabled();
                Control("release");
            });
            ASSERT_TRUE(UserClick(form.btnSet));
            // The close asked for ends the modal loop as soon as the handler returns.
            closing = form.ModalResult() != ui::mrNone;
        });
        EXPECT_TRUE(askedDuringWait);
        EXPECT_TRUE(openUntilTheAnswer);
        EXPECT_TRUE(closing);
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

TEST_P(SnoopingDataDrivenGroupTest, WhileAWalkRunsRefreshAndSetAreRefusedWithTheirTexts) {
    ui::MessageBoxRecorder boxes;
    Open([&](TSnoopingDataDrivenGroupForm& form) {
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.DataDrivenTable, *form.ListView1, form.btnGet,
                                  std::string(twin().entry) + ".3.1." +
                                      (GetParam() == &Igmp ? "10.0.0.1" : "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1")));
        EXPECT_TRUE(UserClick(form.btnGet));
        form.ListView1->SetItemIndex(0);
        EXPECT_TRUE(UserClick(form.btnSet));
        // Refresh and Set each refuse with their own text; they differ only by the "!".
        EXPECT_EQ(BoxTexts(boxes), (std::vector<std::string>{"Get data not complete!", "Get data not complete"}));
        EXPECT_EQ(WalkStarts(), 1);
        EXPECT_TRUE(Pdus("SET").empty());
        // Stop then release, so the held walk ends before the driver returns.
        EXPECT_TRUE(UserClick(form.StopButton));
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitIdle(form.DataDrivenTable));
    });
}

INSTANTIATE_TEST_SUITE_P(Twins, SnoopingDataDrivenGroupTest, ::testing::Values(&Igmp, &Mld),
                         [](const ::testing::TestParamInfo<const Twin*>& info) {
                             return info.param == &Igmp ? std::string("IGMP") : std::string("MLD");
                         });

}  // namespace

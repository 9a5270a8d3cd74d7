// The configuration control dialog and its edit form against the simulator: the action SET of the selected entry,
// and the progress box only for "active".
#include "IpSystemDialogTest.h"
#include "Multiconfigcontroleditformunit.h"
#include "Multiconfigcontrolformunit.h"
#include "ProgressBoxDriver.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Menu handler that opens the configuration control dialog.
constexpr const char* Handler = "MultipleConfigControl1Click";
// Column 2 of this entry is the action column; the SET checked below writes "2.<id>".
const std::string Entry = "1.3.6.1.4.1.32473.12.1.2.8.4.1";

class MultipleConfigControlFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        // Rows 1 and 2 start with action 4, which differs from both values written below (3 and
        // 1). The list text after each SET can therefore only come from the write.
        SeedRows(Entry, "1 2");
        for (const char* id : {"1", "2"}) ASSERT_EQ(Control("set-rw " + Entry + ".2." + id + " int 4"), "ok");
    }
};

// Row 1 (cfgId-2) is selected for each case. "bootup" writes 3 and must not show the progress box.
// "active" writes 1 and must show it over the edit form until it closes itself.
TEST_F(MultipleConfigControlFormTest, TheActionIsWrittenAndOnlyActiveWaitsInTheProgressBox) {
    struct Case {
        const char* Action;
        int Value;
        bool Progress;
    };
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TMultipleConfigControlForm>(
        Handler, [](TMultipleConfigControlForm& form) -> DialogTable& { return form.ControlTable; },
        [&](TMultipleConfigControlForm& form) {
            EXPECT_EQ(form.Caption(), "Multiple Configuration Settings: 127.0.0.1");
            ASSERT_EQ(form.ListView1->Items().Count(), 2);
            // The dialog's request is checked to use a timeout of 300.
            EXPECT_EQ(form.ControlTable.Request()->Request.Timeout, 300);
            // Edit needs a selected row, and none is selected yet.
            EXPECT_FALSE(form.btnEdit->Enabled());
            for (const Case c : {Case{"bootup", 3, false}, Case{"active", 1, true}}) {
                SCOPED_TRACE(c.Action);
                MarkLog();
                // A fresh ProgressRun per case, so what one case recorded never leaks into the
                // other's checks.
                ProgressRun run;
                form.ListView1->SetItemIndex(1);
                run.Picture = "multiple-configuration-progress.png";
                ui::Rect editBounds;
                bool shown = false;
                OnNextModal<TMultiConfigControlEditForm>(shown, [&](TMultiConfigControlEditForm& edit) {
                    // The bounds are captured inside the modal loop because the edit form is
                    // closed once the driver ends.
                    editBounds = edit.BoundsRect();
                    EXPECT_EQ(edit.Caption(), "Multiple Config Control Edit");
                    EXPECT_FALSE(edit.cbxCtrlID->Enabled());
                    EXPECT_EQ(edit.cbxCtrlID->Text(), "cfgId-2");
                    ChooseItem(edit.cbxCfgAction, c.Action);
                    // The progress driver is armed before Set, because the Set click is what opens
                    // the box. It is given 20 ticks against the dialog's expected budget of 15.
                    if (c.Progress) DriveNextProgressBox(run, 20);
                    UserClick(edit.btnSet);
                });
                ASSERT_TRUE(UserClick(form.btnEdit));
                EXPECT_TRUE(shown);
                // The SET is followed by a reread, awaited here so the list row shows the new
                // action.
                ASSERT_TRUE(WaitIdle(form.ControlTable));
                const std::vector<std::string> sets = Pdus("SET");
                ASSERT_EQ(sets.size(), 1u);
                EXPECT_THAT(ColumnVarbinds(sets[0], Entry), ElementsAre("2.2=INTEGER:" + std::to_string(c.Value)));
                EXPECT_EQ(run.Shown, c.Progress);
                if (c.Progress) {
                    EXPECT_EQ(run.Caption, "Set Configuration");
                    EXPECT_EQ(run.Prompt, "Active Configuration is doing...");
                    EXPECT_EQ(run.TickBudget, 15);
                    EXPECT_TRUE(run.ClosedItself);
                    // A window over the edit form, wider than it: its caption, whole prompt and bar in sight.
                    EXPECT_TRUE(run.OwnWindow);
                    EXPECT_TRUE(run.PromptWhole);
                    EXPECT_TRUE(run.BarShown);
                    // The box spans at least the edit form's width and straddles its vertical
                    // midpoint, so it sits over the form.
                    EXPECT_LE(run.Bounds.Left, editBounds.Left);
                    EXPECT_GE(run.Bounds.Right, editBounds.Right);
                    EXPECT_LT(run.Bounds.Top, (editBounds.Top + editBounds.Bottom) / 2);
                    EXPECT_GT(run.Bounds.Bottom, (editBounds.Top + editBounds.Bottom) / 2);
                }
                // Row 1's first sub-item now shows the chosen action's text.
                EXPECT_EQ(form.ListView1->Items()[1]->SubItems()[0], c.Action);
            }
            EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        });
}

}  // namespace

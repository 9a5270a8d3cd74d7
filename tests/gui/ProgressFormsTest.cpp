#include "ExtCtrls.h"
#include "ProgressForm2Unit.h"
#include "ProgressFormUnit.h"

#include "ComCtrls.h"
#include "SeenWindow.h"
#include "StdCtrls.h"
#include "TestHooks.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ticks the form's timer from inside its modal loop and reports the tick on which it closed (0: not
// within maxTicks; the driver then closes it so the test ends).
template <class Form>
int TicksUntilClosed(Form& form, int maxTicks) {
    int closedOn = 0;
    ui::TestHooks::RunInNextModal([&](ui::Form&) {
        for (int tick = 1; tick <= maxTicks; ++tick) {
            form.ProgressTimer->OnTimer(form.ProgressTimer);
            if (form.ModalResult() != ui::mrNone) {
                closedOn = tick;
                return;
            }
        }
        form.Close();
    });
    form.ShowModal();
    return closedOn;
}

class ProgressForms : public testing::Test {
protected:
    ProgressForms() {
        dialog->SetClientWidth(500);
        dialog->SetClientHeight(300);
    }
    std::unique_ptr<ui::Form> dialog = std::make_unique<ui::Form>(nullptr);
};

TEST_F(ProgressForms, ProgressFormStandsOverItsDialogAndCountsFromCreation) {
    dialog->SetBounds(200, 150, dialog->Width(), dialog->Height());
    TProgressForm form(nullptr, dialog.get());
    EXPECT_EQ(form.Caption(), "Progress");
    EXPECT_EQ(form.ClientWidth(), 358);
    EXPECT_EQ(form.ClientHeight(), 66);
    // A window of its own, centred over the dialog.
    EXPECT_EQ(form.Parent(), nullptr);
    EXPECT_EQ(form.Left(), 200 + (dialog->Width() - form.Width()) / 2);
    EXPECT_EQ(form.Top(), 150 + (dialog->Height() - form.Height()) / 2);
    EXPECT_TRUE(form.ProgressTimer->Enabled());
    EXPECT_EQ(form.ProgressTimer->Interval(), 1000);
    EXPECT_TRUE(form.LB_Prompt->Font().Bold);
    EXPECT_EQ(form.LB_Prompt->Left(), 16);
    EXPECT_EQ(form.LB_Prompt->Top(), 3);
    EXPECT_EQ(form.ProgressBar->BoundsRect(), (ui::Rect{23, 26, 323, 42}));
    EXPECT_EQ(form.ProgressBar->Max(), 50);
}

TEST_F(ProgressForms, ProgressFormClosesOnTheTickAfterItsBarIsFull) {
    TProgressForm form(nullptr, dialog.get());
    form.SetCaption("Enable STP Progress");
    form.LB_Prompt->SetCaption("Enable STP is doing...");
    EXPECT_EQ(TicksUntilClosed(form, 60), 51);
    EXPECT_EQ(form.ProgressBar->Position(), 50);
    EXPECT_FALSE(form.ProgressTimer->Enabled());
    EXPECT_EQ(form.Parent(), nullptr);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.ClientWidth(), 358);
    EXPECT_EQ(form.ClientHeight(), 66);
}

TEST_F(ProgressForms, ProgressForm2ClosesAfterItsBudget) {
    struct Case {
        int Budget, ClosingTick;
    };
    for (const Case c : {Case{30, 31}, Case{15, 16}, Case{0, 1}, Case{75, 76}}) {
        TProgressForm2 form(nullptr, dialog.get());
        EXPECT_EQ(form.TickBudget, 30);
        form.TickBudget = c.Budget;
        EXPECT_EQ(TicksUntilClosed(form, 200), c.ClosingTick) << c.Budget;
        EXPECT_EQ(form.ProgressBar->Position(), c.Budget);
        EXPECT_FALSE(form.ProgressTimer->Enabled());
        EXPECT_EQ(form.Parent(), nullptr);
    }
}

TEST_F(ProgressForms, ProgressForm2BarWrapsAtItsMaximum) {
    TProgressForm2 form(nullptr, nullptr);
    EXPECT_EQ(form.Parent(), nullptr);
    EXPECT_EQ(form.ProgressBar->Max(), 76);
    EXPECT_EQ(form.ProgressBar->BoundsRect(), (ui::Rect{16, 32, 345, 48}));
    EXPECT_EQ(form.LB_Prompt->Top(), 7);
    form.TickBudget = 1000;  // never met: the bar wraps before it
    for (int tick = 1; tick <= 80; ++tick) form.ProgressTimer->OnTimer(form.ProgressTimer);
    EXPECT_EQ(form.ProgressBar->Position(), 80 - 76);
}

TEST_F(ProgressForms, ProgressForm2ClosesByItsOwnTimer) {
    TProgressForm2 form(nullptr, dialog.get());
    form.TickBudget = 2;
    form.ProgressTimer->SetInterval(1);
    form.ShowModal();  // returns when the timer has closed it
    EXPECT_EQ(form.ProgressBar->Position(), 2);
    EXPECT_EQ(form.Parent(), nullptr);
}

// Each box, read once the window manager has framed it and it has settled, shows its caption whole in the title bar:
// the captions the dialogs give keep the designed 358 pixels; a longer one widens the box about its centre over the
// dialog, its prompt and bar in their places.
TEST_F(ProgressForms, EachBoxShowsItsCaptionWhole) {
    dialog->SetBounds(200, 150, dialog->Width(), dialog->Height());
    const int dialogCentre = dialog->Left() + dialog->Width() / 2;
    struct Case {
        const char* Caption;
        bool Designed;
    };
    for (const Case c : {Case{"Enable STP Progress", true}, Case{"Set STP Progress", true},
                         Case{"Set Double VLAN State", true}, Case{"Set Configuration", true},
                         Case{"A caption longer than the progress box is wide at its designed size", false}}) {
        SCOPED_TRACE(c.Caption);
        TProgressForm2 form(nullptr, dialog.get());
        form.SetCaption(c.Caption);
        testsupport::SeenWindow seen;
        ui::TestHooks::RunInNextModal([&](ui::Form& shown) {
            seen = testsupport::SeeWhenSettled(*shown.Widget());
            shown.Close();
        });
        form.ShowModal();
        ASSERT_TRUE(seen.Appeared);
        EXPECT_GE(seen.Geometry.width(), testsupport::TitleBarNeeds(c.Caption, seen.TitleBarHeight));
        EXPECT_EQ(form.ClientWidth() == 358, c.Designed) << form.ClientWidth();
        EXPECT_NEAR(form.Left() + form.Width() / 2, dialogCentre, 1);
        EXPECT_EQ(form.ProgressBar->BoundsRect(), (ui::Rect{16, 32, 345, 48}));
        EXPECT_EQ(form.LB_Prompt->Left(), 16);
    }
}

}  // namespace

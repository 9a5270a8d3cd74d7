// A grid of check boxes drawn by one control: what the user's clicks and keys do, what code changes fire, how it
// sizes and paints.
#include "CheckGrid.h"
#include "Form.h"
#include "StdCtrls.h"

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CheckGridTest : public testing::Test {
protected:
    // Box i sits at column i%3 (x = 20, 70, 120) and row i/3 (y = 4, 21), each 40 by 17. Its
    // Index() is i, which clicked records.
    void SetUp() override {
        form->SetBounds(0, 0, 400, 200);
        grid = new ui::CheckGrid(form.get(), form.get());
        // Two rows of three: 1 2 3 / 4 5 6.
        for (int i = 0; i < 6; ++i)
            boxes.push_back(grid->Add(std::to_string(i + 1), 20 + (i % 3) * 50, 4 + (i / 3) * 17, 40, 17));
        for (ui::GridCheckBox* box : boxes) box->Show();
        grid->Show();
        grid->OnBoxClick = [this](ui::GridCheckBox* box) { clicked.push_back(box->Index()); };
        form->Show();
        // Waits until the form is on screen so that the mouse and key events sent below reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    }
    // Clicks go to the grid's widget at the box's centre: box 4 at (70, 21, 40, 17) gives (90,
    // 29).
    void Click(const ui::GridCheckBox* box) { QTest::mouseClick(grid->Widget(), Qt::LeftButton, {}, Centre(box)); }
    static QPoint Centre(const ui::GridCheckBox* box) {
        return {box->Left() + box->Width() / 2, box->Top() + box->Height() / 2};
    }
    void Key(Qt::Key key) { QTest::keyClick(grid->Widget(), key); }
    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (const ui::GridCheckBox* box : boxes) ticks.push_back(box->Checked());
        return ticks;
    }

    std::unique_ptr<ui::Form> form = std::make_unique<ui::Form>(nullptr);
    ui::CheckGrid* grid = nullptr;
    std::vector<ui::GridCheckBox*> boxes;
    std::vector<int> clicked;
};

TEST_F(CheckGridTest, AClickTicksTheBoxUnderTheMouseAndFiresOnce) {
    Click(boxes[4]);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(clicked, std::vector<int>{4});
    Click(boxes[4]);
    EXPECT_FALSE(boxes[4]->Checked());
    EXPECT_EQ(clicked, (std::vector<int>{4, 4}));
}

TEST_F(CheckGridTest, ClicksThatTickNothing) {
    boxes[1]->SetEnabled(false);
    boxes[2]->Hide();
    Click(boxes[1]);                                                        // disabled
    Click(boxes[2]);                                                        // hidden
    // (65, 12) falls in the 10-pixel gap between box 0, ending at x 60, and box 1, starting at 70.
    QTest::mouseClick(grid->Widget(), Qt::LeftButton, {}, QPoint(65, 12));  // between two boxes
    QTest::mouseClick(grid->Widget(), Qt::RightButton, {}, Centre(boxes[0]));
    // Pressed on one box, released on another: neither.
    QTest::mousePress(grid->Widget(), Qt::LeftButton, {}, Centre(boxes[0]));
    QTest::mouseMove(grid->Widget(), Centre(boxes[3]));
    QTest::mouseRelease(grid->Widget(), Qt::LeftButton, {}, Centre(boxes[3]));
    EXPECT_EQ(Ticks(), std::vector<bool>(6, false));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(CheckGridTest, KeysMoveBetweenTheBoxesTheUserCanTickAndSpaceTicks) {
    boxes[1]->SetEnabled(false);
    grid->SetFocus();
    // Space ticks box 0. Right skips disabled box 1 and reaches box 2. Down goes to 5. Left twice
    // goes to 4, then 3. Up goes to 0, whose second Space unticks it. Boxes 2 and 5 stay ticked.
    Key(Qt::Key_Space);  // the first box has the focus
    Key(Qt::Key_Right);  // past the disabled box
    Key(Qt::Key_Space);
    Key(Qt::Key_Down);  // the box below
    Key(Qt::Key_Space);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    Key(Qt::Key_Up);  // the box above the first of the row
    Key(Qt::Key_Space);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true, false, false, true}));
    EXPECT_EQ(clicked, (std::vector<int>{0, 2, 5, 0}));
    EXPECT_EQ(grid->CurrentBox(), boxes[0]);
    Key(Qt::Key_Left);  // no box before the first: the focus stays
    EXPECT_EQ(grid->CurrentBox(), boxes[0]);
    // Space on the new current box 2 unticks it and fires once more.
    boxes[0]->SetEnabled(false);  // the focus goes to the first box the user can tick
    Key(Qt::Key_Space);
    EXPECT_EQ(grid->CurrentBox(), boxes[2]);
    EXPECT_EQ(clicked, (std::vector<int>{0, 2, 5, 0, 2}));
}

TEST_F(CheckGridTest, CodeChangesFireOnlyWhenTheStateChangesEvenOnADisabledBox) {
    boxes[3]->SetEnabled(false);
    boxes[3]->SetChecked(true);
    boxes[3]->SetChecked(true);
    boxes[5]->SetChecked(false);
    EXPECT_TRUE(boxes[3]->Checked());
    // Only box 3's first change fires; the repeat and the already unticked box 5 do not.
    EXPECT_EQ(clicked, std::vector<int>{3});
}

TEST_F(CheckGridTest, AHandlerThatFreesTheFormEndsTheClick) {
    grid->OnBoxClick = [this](ui::GridCheckBox*) { form.reset(); };
    Click(boxes[0]);
    // The click must end cleanly even though its handler destroyed the grid's form.
    EXPECT_EQ(form, nullptr);
}

TEST_F(CheckGridTest, TheGridReachesItsVisibleBoxes) {
    // Width reaches the right edge of the rightmost box, 20 + 2*50 + 40 = 160; height reaches the
    // bottom edge, 4 + 2*17 = 38.
    EXPECT_EQ(grid->Width(), 20 + 2 * 50 + 40);
    EXPECT_EQ(grid->Height(), 4 + 2 * 17);
    grid->BeginUpdate();
    for (int i = 1; i < 6; ++i) boxes[static_cast<size_t>(i)]->Hide();
    EXPECT_EQ(grid->Width(), 20 + 2 * 50 + 40);  // held until the update ends
    grid->EndUpdate();
    // With only box 0 left: 20 + 40 = 60 wide and 4 + 17 = 21 high.
    EXPECT_EQ(grid->Width(), 60);
    EXPECT_EQ(grid->Height(), 21);
    boxes[0]->Hide();
    EXPECT_EQ(grid->Width(), 0);
    // A hidden box is not found by BoxAt, even at a point inside its bounds.
    EXPECT_EQ(grid->BoxAt(30, 10), nullptr);
}

// Each box looks as a check box of the same caption, place and state does, in every state.
TEST_F(CheckGridTest, ABoxPaintsAsACheckBox) {
    // A real check box with the same caption and size, placed clear of the grid's rows, serves as
    // the reference image.
    auto* reference = new ui::CheckBox(form.get());
    reference->SetParent(form.get());
    reference->SetCaption("1");
    reference->SetBounds(20, 100, 40, 17);
    reference->Show();
    const auto image = [](QWidget* widget, const QRect& rect) {
        return widget->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QRect place(boxes[0]->Left(), boxes[0]->Top(), 40, 17);
    struct State {
        bool Checked, Enabled;
    };
    for (const State state : {State{false, true}, State{true, true}, State{true, false}, State{false, false}}) {
        boxes[0]->SetChecked(state.Checked);
        boxes[0]->SetEnabled(state.Enabled);
        reference->SetChecked(state.Checked);
        reference->SetEnabled(state.Enabled);
        EXPECT_EQ(image(grid->Widget(), place), image(reference->Widget(), QRect(0, 0, 40, 17)))
            << state.Checked << state.Enabled;
    }
    boxes[0]->SetChecked(false);
    const QImage unticked = image(grid->Widget(), place);
    boxes[0]->SetChecked(true);
    // Ticking must change the grab, so the match above is not two blank images compared.
    EXPECT_NE(image(grid->Widget(), place), unticked);
}

}  // namespace

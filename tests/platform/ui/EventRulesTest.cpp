// Which changes fire which event, for each control: code changes versus user actions.
#include "Exception.h"
#include "ExtCtrls.h"
#include "Form.h"
#include "StdCtrls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test gets a new, shown 400x300 form. Controls come from Make with the form as both owner
// and parent, and the tests never delete them one by one: destroying the form in TearDown ends
// them all.
class EventRules : public testing::Test {
protected:
    // The form is shown before any control exists, so controls added later sit on a visible form
    // unless a test hides them itself.
    void SetUp() override {
        form = std::make_unique<ui::Form>(nullptr);
        form->SetBounds(0, 0, 400, 300);
        form->Show();
    }
    void TearDown() override { form.reset(); }

    // The constructor gets the owner and SetParent gives the parent. Both are needed for a control
    // to sit on the form and for QTest to send it keys and clicks.
    template <class T>
    T* Make() {
        auto* control = new T(form.get());
        control->SetParent(form.get());
        return control;
    }
    // The handler captures the counter by reference. The counter must outlive every event the
    // control can still fire, which holds here because each counter is a test local that lives
    // past all the checks.
    ui::NotifyEvent Count(int& counter) {
        return [&counter](ui::Component*) { ++counter; };
    }

    std::unique_ptr<ui::Form> form;
};

// SetText fires OnChange only when the text changes. Typing fires it once per character, so two
// keys take the count from 1 to 3.
TEST_F(EventRules, EditChangeFiresForCodeAndUser) {
    auto* edit = Make<ui::Edit>();
    int changes = 0;
    edit->OnChange = Count(changes);

    edit->SetText("abc");
    EXPECT_EQ(changes, 1);
    edit->SetText("abc");  // unchanged text: no event
    EXPECT_EQ(changes, 1);

    QTest::keyClicks(edit->Widget(), "de");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(edit->Text(), "abcde");
}

// Typing stops at four characters, but SetText is not limited by MaxLength. A text already over
// the limit can still lose characters: Backspace on 24 characters leaves 23.
TEST_F(EventRules, MaxLengthLimitsTypingButNotCode) {
    auto* edit = Make<ui::Edit>();
    edit->SetMaxLength(4);
    QTest::keyClicks(edit->Widget(), "123456");
    EXPECT_EQ(edit->Text(), "1234");
    edit->SetText("a value longer than four");  // a device value keeps every character
    EXPECT_EQ(edit->Text(), "a value longer than four");
    QTest::keyClick(edit->Widget(), Qt::Key_Backspace);  // shortening stays possible
    EXPECT_EQ(edit->Text(), "a value longer than fou");
}

// Each Lines().Add fires OnChange once, and Lines() indexes from zero. One typed key makes the
// third change.
TEST_F(EventRules, MemoChangeFiresForCodeAndUser) {
    auto* memo = Make<ui::Memo>();
    int changes = 0;
    memo->OnChange = Count(changes);
    memo->Lines().Add("first");
    memo->Lines().Add("second");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[1], "second");
    QTest::keyClicks(memo->Widget(), "x");
    EXPECT_EQ(changes, 3);
}

// A log line added at once leaves the text that adding it through Lines() and dropping the first lines would, fires
// OnChange, and leaves nothing to undo; a memo off screen shows that text once it is shown.
TEST_F(EventRules, MemoAddLineLeavesWhatLinesWouldLeave) {
    // text is the memo's starting text and line is the line AddLine adds. keep is the largest line
    // count left afterwards; 0 sets no limit, as the loop's keep > 0 test shows.
    struct Case {
        const char* text;
        const char* line;
        int keep;
    };
    const Case cases[] = {
        {"", "first", 3},           // the first line
        {"a", "b", 3},              // after a last line without line feed
        {"a\n", "b", 3},            // after a line feed
        {"a\n\n", "b", 3},          // after an empty line
        {"a\nb\nc", "d", 3},        // one line over: the first goes
        {"a\nb\nc\nd\ne", "f", 2},  // several go
        {"a\nb", "", 2},            // an empty line
        {"a", "two\r\nlines", 0},   // a line of two, no limit
    };
    // Each case runs with the memo shown and hidden. A second memo builds the expected text the
    // long way, through SetText, Lines().Add and Delete(0).
    for (const Case& c : cases) {
        for (const bool onScreen : {true, false}) {
            SCOPED_TRACE(std::string(c.text) + " + " + c.line + (onScreen ? ", on screen" : ", hidden"));
            // With "a\nb\nc" plus "d" and keep 3, Lines() holds four lines, and one Delete(0)
            // leaves "b\nc\nd".
            auto* expected = Make<ui::Memo>();
            expected->SetText(c.text);
            expected->Lines().Add(c.line);
            while (c.keep > 0 && expected->Lines().Count() > c.keep) expected->Lines().Delete(0);
            auto* memo = Make<ui::Memo>();
            memo->SetVisible(onScreen);
            memo->SetText(c.text);
            // The counter is attached after SetText, so only AddLine's own change is counted.
            int changes = 0;
            memo->OnChange = Count(changes);
            memo->AddLine(c.line, c.keep);
            EXPECT_EQ(memo->Text(), expected->Text());
            EXPECT_EQ(changes, 1);
            auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
            // Showing a hidden memo puts the gathered text into its edit without firing OnChange
            // again: the count stays at 1.
            memo->SetVisible(true);
            EXPECT_EQ(edit->toPlainText().toStdString(), expected->Text());
            EXPECT_FALSE(edit->document()->isUndoAvailable());
            EXPECT_EQ(changes, 1);
        }
    }
}

// A memo off screen keeps its lines whatever is done to it meanwhile: more lines past the limit, a text set, lines
// read and changed through Lines(); shown, its edit holds what Text() said.
TEST_F(EventRules, HiddenMemoShowsTheLinesAddedMeanwhile) {
    // A memo hidden after its first text keeps its line list apart from the edit until it is shown
    // again.
    auto* memo = Make<ui::Memo>();
    memo->SetText("first");
    memo->SetVisible(false);
    for (int i = 1; i <= 5; ++i) memo->AddLine("line " + std::to_string(i), 3);
    EXPECT_EQ(memo->Text(), "line 3\nline 4\nline 5");
    EXPECT_EQ(memo->Lines().Count(), 3);
    memo->Lines().Delete(0);
    memo->AddLine("line 6", 3);
    EXPECT_EQ(memo->Text(), "line 4\nline 5\nline 6");
    // SetText replaces every line gathered while hidden. AddLine with keep 0 then appends with no
    // limit.
    memo->SetText("set");
    memo->AddLine("after", 0);
    EXPECT_EQ(memo->Text(), "set\nafter");

    auto* edit = static_cast<QPlainTextEdit*>(memo->Widget());
    memo->SetVisible(true);
    EXPECT_EQ(edit->toPlainText().toStdString(), "set\nafter");
    memo->AddLine("shown", 0);  // on screen: straight into the edit
    EXPECT_EQ(edit->toPlainText().toStdString(), "set\nafter\nshown");
    EXPECT_EQ(memo->Text(), "set\nafter\nshown");

    // Shown with the form it is on.
    ui::Form other(nullptr);
    other.SetBounds(0, 0, 200, 100);
    auto* onOther = new ui::Memo(&other);
    onOther->SetParent(&other);
    onOther->AddLine("before the form shows", 0);
    other.Show();
    EXPECT_EQ(static_cast<QPlainTextEdit*>(onOther->Widget())->toPlainText().toStdString(), "before the form shows");
}

// Neither Items().Add, SetItemIndex nor SetText fires OnChange. SetText("ENABLED") selects the
// item "enabled" whatever the case, and Text then returns the item's own spelling.
TEST_F(EventRules, ComboChangeFiresForUserOnly) {
    auto* combo = Make<ui::ComboBox>();
    combo->SetStyle(ui::csDropDownList);
    int changes = 0;
    combo->OnChange = Count(changes);

    combo->Items().Add("enabled");
    combo->Items().Add("disabled");
    EXPECT_EQ(combo->ItemIndex(), -1);  // adding items selects nothing
    combo->SetItemIndex(1);
    combo->SetText("ENABLED");
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(combo->Text(), "enabled");
    EXPECT_EQ(changes, 0);

    std::vector<std::string> order;
    // Both handlers are replaced so their order can be recorded. The new OnChange still counts, so
    // the count goes on from 0.
    combo->OnClick = [&](ui::Component*) { order.push_back("click"); };
    combo->OnChange = [&](ui::Component*) {
        ++changes;
        order.push_back("change");
    };
    // The combo needs the focus for the Down key to reach it. Down moves the selection from index
    // 0 to 1, firing OnClick before OnChange.
    combo->Widget()->setFocus();
    QTest::keyClick(combo->Widget(), Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"click", "change"}));

    combo->Items().Delete(1);  // the selected item goes: nothing selected, no event
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Clearing a list with nothing selected fires nothing, so the count stays at the one user
    // change.
    combo->Items().Clear();
    EXPECT_EQ(changes, 1);
}

// The bounds give the widget a size of 97x17, so the click at (5, 8) lands inside it.
TEST_F(EventRules, CheckBoxClickFiresForCodeAndUser) {
    auto* box = Make<ui::CheckBox>();
    box->SetBounds(10, 10, 97, 17);
    int clicks = 0;
    box->OnClick = Count(clicks);

    box->SetChecked(true);
    EXPECT_EQ(clicks, 1);
    box->SetChecked(true);  // unchanged: no event
    EXPECT_EQ(clicks, 1);

    // The user's click unchecks the box and fires OnClick a second time.
    QTest::mouseClick(box->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

// Two radio buttons on one parent act as a group. Only a change to checked fires OnClick; checking
// the second unchecks the first without an event for the first.
TEST_F(EventRules, RadioButtonClickFiresWhenChecked) {
    auto* first = Make<ui::RadioButton>();
    auto* second = Make<ui::RadioButton>();
    // The second button is moved 30 below the first so the two widgets do not overlap.
    second->SetTop(30);
    int firstClicks = 0, secondClicks = 0;
    first->OnClick = Count(firstClicks);
    second->OnClick = Count(secondClicks);

    first->SetChecked(true);
    second->SetChecked(true);
    EXPECT_FALSE(first->Checked());
    EXPECT_EQ(firstClicks, 1);
    EXPECT_EQ(secondClicks, 1);

    second->SetChecked(false);  // code may clear the last checked one
    EXPECT_FALSE(second->Checked());
    EXPECT_EQ(secondClicks, 1);

    // A user click on the unchecked first button checks it and fires its second OnClick.
    QTest::mouseClick(first->Widget(), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(first->Checked());
    EXPECT_EQ(firstClicks, 2);
}

// Each OnClick records ItemIndex as the handler sees it, so the list holds the value after each
// change. SetItemIndex(1) gives 1, a repeated 1 fires nothing, -1 gives -1 and the click gives 0:
// three events.
TEST_F(EventRules, RadioGroupClickFiresForCodeAndUser) {
    auto* group = Make<ui::RadioGroup>();
    group->SetBounds(0, 0, 185, 105);
    int clicks = 0;
    std::vector<int> seen;
    group->OnClick = [&](ui::Component* sender) {
        ++clicks;
        seen.push_back(static_cast<ui::RadioGroup*>(sender)->ItemIndex());
    };
    group->Items().Add("enabled");
    group->Items().Add("disabled");
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);

    group->SetItemIndex(1);
    group->SetItemIndex(1);
    group->SetItemIndex(-1);
    // The group's widget holds one QRadioButton per item. The click on buttons[0] giving index 0
    // shows they come in item order.
    auto buttons = group->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_FALSE(buttons[0]->isChecked() || buttons[1]->isChecked());

    QTest::mouseClick(buttons[0], Qt::LeftButton, {}, QPoint(5, buttons[0]->height() / 2));
    EXPECT_EQ(seen, (std::vector<int>{1, -1, 0}));

    group->Items().Clear();  // no items, no selection, no event
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 3);
}

// Both a user click and a call to Click() fire OnClick, once each.
TEST_F(EventRules, ButtonClickFiresForUserAndClickCall) {
    auto* button = Make<ui::Button>();
    int clicks = 0;
    button->OnClick = Count(clicks);
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
    button->Click();
    EXPECT_EQ(clicks, 2);
}

// Speed buttons with the same GroupIndex share one down state: pressing one releases the other.
// SetLeft(30) keeps the two widgets apart.
TEST_F(EventRules, SpeedButtonsOfOneGroupStayDownOneAtATime) {
    auto* first = Make<ui::SpeedButton>();
    auto* second = Make<ui::SpeedButton>();
    second->SetLeft(30);
    first->SetGroupIndex(1);
    second->SetGroupIndex(1);
    int clicks = 0;
    first->OnClick = Count(clicks);
    second->OnClick = Count(clicks);

    QTest::mouseClick(first->Widget(), Qt::LeftButton);
    EXPECT_TRUE(first->Down());
    QTest::mouseClick(second->Widget(), Qt::LeftButton);
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(first->Down());
    QTest::mouseClick(second->Widget(), Qt::LeftButton);  // the down one stays down without AllowAllUp
    EXPECT_TRUE(second->Down());
    EXPECT_EQ(clicks, 3);

    // AllowAllUp is set on the first button, yet it governs the click on the second: the setting
    // holds for the whole group, letting the down button go up.
    first->SetAllowAllUp(true);
    QTest::mouseClick(second->Widget(), Qt::LeftButton);
    EXPECT_FALSE(second->Down());
    first->SetDown(true);  // by code: no event
    EXPECT_TRUE(first->Down());
    EXPECT_EQ(clicks, 4);
}

// saved keeps the handler that was set first. The hook captures saved by value, so it keeps
// calling that handler while OnClick holds the hook.
TEST_F(EventRules, HandlerCanBeSavedChainedAndRestored) {
    auto* box = Make<ui::CheckBox>();
    std::vector<std::string> calls;
    // The handler records whether it got the checkbox itself as sender.
    box->OnClick = [&](ui::Component* sender) { calls.push_back(sender == box ? "own" : "wrong sender"); };

    ui::NotifyEvent saved = box->OnClick;  // what a binding does: save, hook, call the saved one
    box->OnClick = [&, saved](ui::Component* sender) {
        calls.push_back("hook");
        if (saved) saved(sender);
    };
    box->SetChecked(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"hook", "own"}));

    box->OnClick = saved;
    calls.clear();
    box->SetChecked(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"own"}));

    // With no handler, SetChecked still changes the state and nothing is recorded.
    box->OnClick = nullptr;
    box->SetChecked(true);
    EXPECT_EQ(calls.size(), 1u);
}

// An exception thrown by OnChange during SetText leaves through SetText with its Message and
// HelpContext. The text was already set when the handler ran, so it stays "x".
TEST_F(EventRules, CodeChangeHandlerExceptionLeavesThroughTheCall) {
    auto* edit = Make<ui::Edit>();
    edit->OnChange = [](ui::Component*) { throw Exception("bad value", -517); };
    try {
        edit->SetText("x");
        FAIL() << "expected the handler's exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "bad value");
        EXPECT_EQ(e.HelpContext, -517);
    }
    EXPECT_EQ(edit->Text(), "x");
}

// The handler sees every typed character, and setting key to 0 drops it. With "1a2" then
// Backspace, the "a" is dropped and Backspace removes "2", leaving "1", while seen holds all four.
TEST_F(EventRules, KeyPressCanDropTypedCharactersOfAnEdit) {
    auto* edit = Make<ui::Edit>();
    std::string seen;
    edit->OnKeyPress = [&seen](ui::Component*, char& key) {
        seen += key;
        if (!(key >= '0' && key <= '9') && key != '\b') key = 0;
    };
    QTest::keyClicks(edit->Widget(), "1a2");
    QTest::keyClick(edit->Widget(), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "1");
    EXPECT_EQ(seen, "1a2\b");
}

// F3 with Shift and Alt is reported as 114 with S and A; A with no modifiers is reported as 65.
TEST_F(EventRules, KeyDownReportsTheVirtualKeyAndTheModifiersOnceOnTheFocusedControl) {
    auto* button = Make<ui::Button>();
    std::vector<std::string> keys;
    button->OnKeyDown = [&keys](ui::Component*, int& key, ui::ShiftState shift) {
        if (key == ui::VK_SHIFT || key == ui::VK_MENU || key == ui::VK_CONTROL) return;  // the modifiers' own keys
        keys.push_back(std::to_string(key) + (shift.Shift ? "S" : "") + (shift.Alt ? "A" : "") + (shift.Ctrl ? "C" : ""));
    };
    int formKeys = 0;
    form->OnKeyDown = [&formKeys](ui::Component*, int&, ui::ShiftState) { ++formKeys; };
    // The button gets the focus so the keys sent go to its OnKeyDown.
    button->SetFocus();
    QTest::keyClick(button->Widget(), Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(button->Widget(), Qt::Key_A);
    EXPECT_EQ(keys, (std::vector<std::string>{"114SA", "65"}));
    EXPECT_EQ(formKeys, 0);  // the keys the button leaves unhandled are not reported again by its form
}

// The focused edit loses the focus while its form is destroyed, but OnExit does not run. The later
// reset in TearDown finds the pointer already empty and does nothing.
TEST_F(EventRules, NoHandlerRunsWhileDestroying) {
    auto* edit = Make<ui::Edit>();
    int exits = 0;
    edit->OnExit = Count(exits);
    edit->SetFocus();
    form.reset();
    EXPECT_EQ(exits, 0);
}

}  // namespace

#pragma once
// Dedicated dialogs against the switch simulator, opened as the user opens them: through their menu command, with
// every area registered. A test drives the dialog inside its modal loop; steps that must run after the modal loop
// has handled a close (a refused close, say) are queued with Then.
//
// Rules a test must know:
// - From tests/gui/SimDialogFixture.h (the base SimDialogTest) come the simulator (one per suite, reset per test),
//   Control (one control word), Pdus and MarkLog (the PDU log), RunUntil, WaitIdle of a bare request, NewRequest,
//   FindOwned and Varbinds. The simulator's control words (hold, release, error, drop, clear, reset, and the scenario
//   directives set, set-rw, remove, rows) are described in sim/TestControls.h and sim/README.md ("Test controls").
// - The PDU log is marked where the driver starts: every open helper (RunCommand, OpenWhen, OpenWhenIdle, ShowWhen,
//   OpenWhenWalked) marks it when it hands the dialog over, after whatever it waited for. So Pdus() in a driver holds
//   what the driver made the dialog send (RunCommand waits for nothing: the opening reads may still come in). A test
//   marks it again itself before each further step it judges on its own; control words send no PDU.
// - Clicks go through UserClick and typing through TypeText, which fail the test on a disabled or hidden control
//   and, as for a user, do nothing then. Button::Click runs the handler regardless, so a test clicking a disabled
//   button that way proves nothing.
#include "AclDialogs.h"
#include "CheckGrid.h"
#include "CommandEngine.h"
#include "DedicatedForm.h"
#include "IpSystemDialogs.h"
#include "L2Dialogs.h"
#include "MenuCommandTable.h"
#include "ModalClose.h"
#include "NamedWait.h"
#include "ReadWaitBox.h"
#include "SecurityDialogs.h"
#include "SimDialogFixture.h"
#include "StackStateScope.h"
#include "Summertime.h"
#include "UserInput.h"

#include "ComCtrls.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

namespace dialogtest {

inline CommandContext DeviceContext() {
    CommandContext context;
    context.DeviceAddress = "127.0.0.1";
    return context;
}

using simdialog::FindOwned;

using testsupport::LeftClickAt;

// The user picks the item of combo whose text is text: a click on the combo box opens its list, the mouse moves
// onto the item and Return chooses it (a list just opened takes no click for a moment). Fails the test and chooses
// nothing when the combo box is disabled or hidden.
inline void ChooseItem(ui::ComboBox* combo, const std::string& text) {
    const int index = combo->Items().IndexOf(text);
    ASSERT_GE(index, 0) << text;
    if (!testsupport::UserCanReach(combo, "choose in")) return;
    auto* box = static_cast<QComboBox*>(combo->Widget());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(box->rect().center()), box->mapToGlobal(QPointF(box->rect().center())),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << combo->Name() << ": its list did not open";
    const QModelIndex item = list->model()->index(index, box->modelColumn(), box->rootModelIndex());
    list->scrollTo(item);
    const QPointF onItem = QRectF(list->visualRect(item)).center();
    QMouseEvent move(QEvent::MouseMove, onItem, list->viewport()->mapToGlobal(onItem), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list, &key);
    }
    ASSERT_FALSE(list->isVisible()) << combo->Name() << ": its list stayed open";
    ASSERT_EQ(box->currentIndex(), index) << combo->Name() << ": " << text << " was not chosen";
}
using testsupport::UserCanReach;
using testsupport::UserClick;

// A left click on a port box at its centre, on the grid that draws it; fails the test and clicks nothing when the
// box or its grid is disabled or hidden. True when it was clicked.
inline bool UserClickBox(ui::GridCheckBox* box) {
    if (!UserCanReach(box->Parent(), "click a box of")) return false;
    if (!box->Visible() || !box->Enabled()) {
        ADD_FAILURE() << "click box " << box->Caption() << ": it is " << (box->Visible() ? "disabled" : "hidden");
        return false;
    }
    LeftClickAt(box->Parent()->Widget(), QPointF(box->Left() + box->Width() / 2.0, box->Top() + box->Height() / 2.0));
    return true;
}

// A left click on check box at its indicator; fails the test and clicks nothing when it is disabled or hidden.
inline bool UserClickBox(ui::CheckBox* box) {
    if (!UserCanReach(box, "click")) return false;
    QWidget* widget = box->Widget();
    QStyleOptionButton option;
    option.initFrom(widget);
    LeftClickAt(widget,
                QRectF(widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget)).center());
    return true;
}

// The user's click on option index of radio, on its button.
inline bool UserPickOption(ui::RadioGroup& radio, int index) {
    if (!UserCanReach(&radio, "pick an option of")) return false;
    const QList<QRadioButton*> buttons = radio.Widget()->findChildren<QRadioButton*>();
    if (index >= buttons.size()) return false;
    QRadioButton* button = buttons.at(index);
    LeftClickAt(button, QPointF(5, button->height() / 2.0));
    return true;
}

// A left click on row of list at its first cell, as the mouse gives it.
inline void UserClickRow(ui::ListView& list, int row) {
    if (!UserCanReach(&list, "click a row of")) return;
    list.FlushRows();
    auto* view = static_cast<QTableView*>(list.Widget());
    LeftClickAt(view->viewport(), QRectF(view->visualRect(view->model()->index(row, 0))).center());
}

// A left click on list below its last row.
inline void UserClickBesideTheRows(ui::ListView& list) { testsupport::UserClickBesideTheRows(&list); }

// Types text into edit key by key (letters, digits and punctuation without modifiers), after the text it holds;
// fails the test and types nothing when the edit is disabled, hidden or read-only.
inline bool TypeText(ui::Edit* edit, const std::string& text) {
    if (!UserCanReach(edit, "type into")) return false;
    if (edit->ReadOnly()) {
        ADD_FAILURE() << "type into " << edit->Name() << ": it is read-only";
        return false;
    }
    QWidget* widget = edit->Widget();
    for (char ch : text) {
        const QString typed(QChar::fromLatin1(ch));
        const int key = QChar::fromLatin1(ch).toUpper().unicode();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, typed);
            QApplication::sendEvent(widget, &event);
        }
    }
    return true;
}

// The user's click on the Stop of a blocking read's wait box, through its window, once the box shows: from the event
// loop the read lets run.
class StopWhenTheBoxShows {
public:
    StopWhenTheBoxShows() {
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const TReadWaitForm* box = ReadWaitForm;
            if (clicked_ || !box || !box->Showing()) return;
            clicked_ = true;
            QWidget* stop = box->StopButton->Widget();
            testsupport::WindowClickAt(stop, QRectF(stop->rect()).center());
        });
        tick_.start(5);
    }
    bool Clicked() const { return clicked_; }

private:
    QTimer tick_;
    bool clicked_ = false;
};

// While it lives, the requests made (a dialog's opening reads) wait three seconds for each try: longer than a wait
// box's moment, so that a read left unanswered shows its box.
class LongTries {
public:
    LongTries() = default;
    ~LongTries() { DefaultSNMPTimeout = before_; }
    LongTries(const LongTries&) = delete;
    LongTries& operator=(const LongTries&) = delete;

private:
    int32_t before_ = std::exchange(DefaultSNMPTimeout, 300);
};

// The texts of the message boxes recorded, in order.
inline std::vector<std::string> BoxTexts(const ui::MessageBoxRecorder& boxes) {
    std::vector<std::string> texts;
    for (const ui::MessageBoxCall& call : boxes.Calls()) texts.push_back(call.Text);
    return texts;
}

// Which table of a Form an open helper waits for: [](TMyForm& form) -> DialogTable& { return form.MyTable; }.
template <typename Form>
using TableOf = std::function<const DialogTable&(Form&)>;

class DedicatedDialogTest : public simdialog::SimDialogTest {
protected:
    static void SetUpTestSuite() {
        SimDialogTest::SetUpTestSuite();
        RegisterL2Dialogs();
        RegisterAclDialogs();
        RegisterSecurityDialogs();
        RegisterIpSystemDialogs();
    }
    void SetUp() override {
        ui::TestHooks::SetPixelsPerInch(96);
        SimDialogTest::SetUp();
    }
    void TearDown() override {
        SimDialogTest::TearDown();
        ui::TestHooks::SetPixelsPerInch(0);
    }

    // ------------------------------------------------------------------------------------------ the simulator

    // The rows of the table under entry are exactly instances (space separated; an arc may be a range: "1-3"),
    // each with the simulator's seeded values.
    static void SeedRows(const std::string& entry, const std::string& instances) {
        ASSERT_EQ(Control("remove " + entry), "ok") << entry;
        ASSERT_EQ(Control("rows " + entry + " " + instances), "ok") << entry << " " << instances;
    }

    // Walks started since the mark: the first request of a walk names firstColumn, the bare OID of the first column
    // it reads.
    int Walks(const std::string& firstColumn) const {
        int walks = 0;
        for (const std::string& line : Pdus("GETNEXT"))
            if (line.find(" " + firstColumn + "=NULL") != std::string::npos) ++walks;
        return walks;
    }

    // Nothing was sent since the mark (of kind, when given), once the events pending now have run; the failure
    // lists what was sent.
    ::testing::AssertionResult NothingSent(const std::string& kind = "") const {
        for (int i = 0; i < 20; ++i) ui::Application::Instance().ProcessMessages();
        const std::vector<std::string> sent = Pdus(kind);
        if (sent.empty()) return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << sent.size() << " PDU(s) sent:";
        for (const std::string& line : sent) failure << "\n  " << line;
        return failure;
    }

    // Starts a walk of table by a click on refresh and holds it after its first row: the answer to the request that
    // names heldOid (the first column the walk reads, at the first row's instance) is held until released ("release"
    // or "clear"). The request's time-out is made long enough that the held request is not sent again. True once the
    // first row is listed in list, the simulator has the held request and the walk is still under way.
    ::testing::AssertionResult HoldWalkAfterFirstRow(DialogTable& table, const ui::ListView& list, ui::Button* refresh,
                                                     const std::string& heldOid) const {
        if (!table.HasRequest()) return ::testing::AssertionFailure() << "the table has no request";
        table.Request()->Request.Timeout = HeldAnswerTimeout;
        const std::string hold = "hold " + heldOid;
        if (Control(hold) != "ok") return ::testing::AssertionFailure() << hold;
        const size_t logStart = sim_->PduLog().size();
        if (!UserClick(refresh)) return ::testing::AssertionFailure() << "refresh not clicked";
        const auto heldRequestSent = [&] {
            const std::vector<std::string> lines = sim_->PduLog();
            for (size_t i = logStart; i < lines.size(); ++i)
                if (lines[i].find(" " + heldOid + "=") != std::string::npos) return true;
            return false;
        };
        if (!RunUntil([&] { return list.Items().Count() == 1 && heldRequestSent(); }))
            return ::testing::AssertionFailure() << "not held after the first row; rows: " << list.Items().Count();
        if (!table.Busy()) return ::testing::AssertionFailure() << "the walk ended after its first row";
        return ::testing::AssertionSuccess();
    }
    // Hundredths of a second: longer than any test holds an answer.
    static constexpr int HeldAnswerTimeout = 1000;
    // How long a request sent takes at most to reach the PDU log.
    static constexpr std::chrono::seconds ReadSeen{5};

    // ------------------------------------------------------------------------------------------ tables

    // A table's walk has ended (read to its end or stopped) and nothing is under way.
    static bool WalkEnded(const DialogTable& table) { return table.Complete() && !table.Busy(); }
    static bool WaitWalk(const DialogTable& table,
                         const std::source_location& where = std::source_location::current()) {
        return RunUntil([&] { return WalkEnded(table); }, std::chrono::seconds(20), where);
    }
    // Nothing is under way on table (for tables without the get-complete flag, and after writes).
    static bool WaitIdle(const DialogTable& table,
                         const std::source_location& where = std::source_location::current()) {
        return RunUntil([&] { return !table.Busy(); }, std::chrono::seconds(20), where);
    }
    using SimDialogTest::WaitIdle;

    // No column of table is left marked invalid (the access bits a write changed are back); the failure names them.
    static ::testing::AssertionResult NoInvalidBits(DialogTable& table) {
        std::vector<int> marked;
        for (int column = 0; column < table.Vars().GetCount(); ++column)
            if (table.Vars().GetVar(column)->Access & invalid) marked.push_back(column);
        if (marked.empty()) return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << "columns left invalid:";
        for (int column : marked) failure << " " << column;
        return failure;
    }

    // The text of the dialog's first status panel.
    static std::string Status(TDedicatedForm& form) { return form.StatusBar1->Panels()[0]->Text(); }

    // ------------------------------------------------------------------------------------------ opening

    // Runs the menu command of handler; once ready holds for the dialog, marks the PDU log and hands the dialog to
    // driver inside its modal loop. The dialog is closed afterwards unless the driver (or a step it queued) closed it.
    template <typename Form>
    void OpenWhen(const char* handler, const std::function<bool(Form&)>& ready,
                  const std::function<void(Form&)>& driver) {
        const MenuCommand* command = FindMenuCommand(handler);
        ASSERT_NE(command, nullptr) << handler;
        bool ran = false;
        DriveNextModal<Form>(ready, driver, ran, handler);
        const testsupport::NamedWait wait(std::string("the dialog of ") + handler + " to close");
        RunMenuCommand(*command, DeviceContext());
        EXPECT_TRUE(ran) << "the dialog of " << handler << " was not shown modally";
        EXPECT_TRUE(RunLeftSteps()) << "steps queued by Then were left after the dialog of " << handler;
    }
    // The same for a dialog the test built itself, shown modally.
    template <typename Form>
    void ShowWhen(Form& dialog, const std::function<bool(Form&)>& ready, const std::function<void(Form&)>& driver) {
        bool ran = false;
        const std::string name = static_cast<const ui::Component&>(dialog).Name();
        DriveNextModal<Form>(ready, driver, ran, name);
        const testsupport::NamedWait wait("the dialog " + name + " to close");
        dialog.ShowModal();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(RunLeftSteps()) << "steps queued by Then were left after the dialog " << name;
    }
    // The same, handing the dialog over at once.
    template <typename Form>
    void RunCommand(const char* handler, const std::function<void(Form&)>& driver) {
        OpenWhen<Form>(
            handler, [](Form&) { return true; }, driver);
    }
    // The same, once nothing is under way on the table.
    template <typename Form>
    void OpenWhenIdle(const char* handler, const TableOf<Form>& table, const std::function<void(Form&)>& driver) {
        OpenWhen<Form>(
            handler, [&](Form& form) { return !table(form).Busy(); }, driver);
    }
    // The same, once the table's walk has ended.
    template <typename Form>
    void OpenWhenWalked(const char* handler, const TableOf<Form>& table, const std::function<void(Form&)>& driver) {
        OpenWhen<Form>(
            handler, [&](Form& form) { return WalkEnded(table(form)); }, driver);
    }

    // Whether form, shown modally, takes a close within a few seconds without the test closing it.
    static bool ClosesItself(const ui::Form& form) {
        return RunUntil([&] { return form.ModalResult() != ui::mrNone; }, CloseWait);
    }
    static constexpr std::chrono::seconds CloseWait{5};

    // Runs step once the modal loop has handled what is pending (a close query included); the support's close
    // after the driver waits for it.
    static void Then(std::function<void()> step) { testsupport::QueueStep(std::move(step)); }
    // Runs the steps Then queued that the dialog's loop left: a dialog whose close needs no wait leaves its loop
    // without letting events run. True once none is left, so that none runs after the test's variables are gone.
    static bool RunLeftSteps() {
        return RunUntil([] { return testsupport::PendingSteps() == 0; }, CloseWait);
    }

private:
    // The next modal loop's driver: waits for ready, marks the log, runs driver, then closes the form unless it is
    // gone (also when the wait failed or the driver threw; once the test failed, whatever its close query says).
    template <typename Form>
    void DriveNextModal(const std::function<bool(Form&)>& ready, const std::function<void(Form&)>& driver, bool& ran,
                        const std::string& opened) {
        ui::TestHooks::RunInNextModal([this, &ready, &driver, &ran, opened](ui::Form& shown) {
            ran = true;
            // Closed afterwards on every path: a failed wait or a throwing driver must not leave the loop running.
            const testsupport::CloseModalAtEnd closeAfter(shown);
            auto* form = dynamic_cast<Form*>(&shown);
            ASSERT_NE(form, nullptr) << "the dialog of " << opened << " is not the form the test drives";
            ASSERT_TRUE(RunUntil([&] { return ready(*form); }))
                << "the dialog of " << opened << " was not ready to drive (its opening reads) within 20 s";
            MarkLog();
            try {
                driver(*form);
            } catch (const std::exception& error) {
                ADD_FAILURE() << "the driver threw: " << error.what();
            }
        });
    }
};

// A suite that opens Summer Time: its month, week and weekday lists live for the suite, as for the module.
class SummerTimeDialogTest : public DedicatedDialogTest {
protected:
    static void SetUpTestSuite() {
        DedicatedDialogTest::SetUpTestSuite();
        SummerTimeOptionListsInit();
    }
    static void TearDownTestSuite() {
        SummerTimeOptionListsExit();
        DedicatedDialogTest::TearDownTestSuite();
    }
};

}  // namespace dialogtest

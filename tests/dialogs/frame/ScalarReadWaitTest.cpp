// A Refresh that reads groups of scalars, one blocking read after another, behind an agent that leaves the first
// read's request unanswered: MBA global settings (four groups), the guest VLAN (three) and Summer Time (its status,
// then its offset and rules). The read is the one wait every blocking read is: its box shows after its moment and
// its Stop ends the read; the dialog's Close ends it as well, before the box shows and while it shows, and the dialog
// closes. Either way the read ends before its time-out: nothing more goes out (no retry, none of the Refresh's later
// reads, nothing after the close), the controls show what they showed before (the agent meanwhile holds other
// values), the status line says the read was stopped, and no message shows.
//
// The agent leaves only that one request unanswered: a read that waits out its time-out is answered at its retry and
// the Refresh's later reads are answered too, so a read that cannot be stopped ends within seconds, with the PDUs
// and the controls it changed telling the failure.
#include "DedicatedDialogFixture.h"
#include "Guestvlanformunit.h"
#include "Mbacontrolunit.h"
#include "ReadWaitBox.h"
#include "Summertime.h"

#include "CheckGrid.h"
#include "GUIEditorPanel.h"
#include "GUIPanels.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"
#include "UserInput.h"

#include <QTimer>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;
using ::testing::HasSubstr;

enum class EndBy { BoxStop, DialogClose, DialogCloseUnderBox };

const char* Name(EndBy by) {
    switch (by) {
    case EndBy::BoxStop: return "the box's Stop";
    case EndBy::DialogClose: return "the dialog's Close";
    case EndBy::DialogCloseUnderBox: return "the dialog's Close while the box shows";
    }
    return "";
}

// The user's side of the read: with the box's Stop, a click on it once the box shows; with the dialog's Close, a
// click on it once the read's first request has gone out (the box not shown yet), or once the box shows. All through
// the window.
class UserEndsTheRead {
public:
    UserEndsTheRead(EndBy by, ui::Control* close, std::function<bool()> requestOut) {
        QObject::connect(&tick_, &QTimer::timeout, [this, by, close, requestOut = std::move(requestOut)] {
            if (clicked_) return;
            if (by != EndBy::DialogClose) {
                TReadWaitForm* box = ReadWaitForm;
                if (!box || !box->Showing()) return;
                boxShown_ = true;
                clicked_ = true;
                ui::Control* target = by == EndBy::BoxStop ? box->StopButton : close;
                testsupport::WindowClickAt(target->Widget(), QRectF(target->Widget()->rect()).center());
                return;
            }
            if (!requestOut()) return;
            boxShown_ = ReadWaitForm != nullptr;
            clicked_ = true;
            testsupport::WindowClickAt(close->Widget(), QRectF(close->Widget()->rect()).center());
        });
        tick_.start(5);
    }
    bool Clicked() const { return clicked_; }
    bool BoxShown() const { return boxShown_; }

private:
    QTimer tick_;
    bool clicked_ = false;
    bool boxShown_ = false;
};

std::string Checked(TStackingPortUitForm& ports) {
    std::string boxes;
    for (size_t port = 0; port < 8; ++port) boxes += ports.PortCheckBoxes.Box(port)->Checked() ? '1' : '0';
    return boxes;
}

// A dialog whose Refresh reads scalars: its menu command, the agent's values before and after it opened, what its
// controls show, its Refresh, Close and status line.
struct ScalarDialog {
    const char* handler;
    std::string group;  // every request of the Refresh names an object under it
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::function<std::vector<std::string>(ui::Form&)> shown;
    std::function<ui::Control*(ui::Form&)> refresh;
    std::function<ui::Control*(ui::Form&)> close;
    std::function<std::string(ui::Form&)> status;
    // Makes each try of the read wait longer than the box's moment (0: the dialog's own time-out).
    int timeout = 0;
};

const std::string MbaGroup = "1.3.6.1.4.1.32473.12.35.1";
const std::string GuestGroup = "1.3.6.1.4.1.32473.12.30.1";
const std::string SummerGroup = "1.3.6.1.4.1.32473.12.10.12";

template <typename Form>
Form& As(ui::Form& form) {
    return dynamic_cast<Form&>(form);
}

const ScalarDialog Mba{
    "MBAControl1Click",
    MbaGroup,
    {"set-rw " + MbaGroup + ".1.0 int 1", "set-rw " + MbaGroup + ".2.0 int 1", "set-rw " + MbaGroup + ".8.0 int 1",
     "set-rw " + MbaGroup + ".4.0 str \"auth\"", "set-rw " + MbaGroup + ".5.0 hex C000000000000000",
     "set-rw " + MbaGroup + ".7.0 int 1"},
    {"set-rw " + MbaGroup + ".1.0 int 2", "set-rw " + MbaGroup + ".2.0 int 2", "set-rw " + MbaGroup + ".8.0 int 2",
     "set-rw " + MbaGroup + ".4.0 str \"other\"", "set-rw " + MbaGroup + ".5.0 hex 3000000000000000",
     "set-rw " + MbaGroup + ".7.0 int 2"},
    [](ui::Form& shown) {
        auto& form = As<TMBAControlForm>(shown);
        return std::vector<std::string>{form.Cbox_State->Text(), form.Cbox_Method->Text(),
                                        form.Cbox_ClearAllAction->Text(), form.edtName->Text(), form.Edit1->Text(),
                                        form.cbxDel->Text(), Checked(*form.Ports)};
    },
    [](ui::Form& form) -> ui::Control* { return As<TMBAControlForm>(form).BT_Get; },
    [](ui::Form& form) -> ui::Control* { return As<TMBAControlForm>(form).BT_Close; },
    [](ui::Form& form) { return As<TMBAControlForm>(form).StatusBar1->Panels()[0]->Text(); },
};

const ScalarDialog GuestVlan{
    "GuestVLAN1Click",
    GuestGroup,
    {"set-rw " + GuestGroup + ".1.0 str \"guests\"", "set-rw " + GuestGroup + ".2.0 hex C000000000000000",
     "set-rw " + GuestGroup + ".3.0 int 1"},
    {"set-rw " + GuestGroup + ".1.0 str \"lobby\"", "set-rw " + GuestGroup + ".2.0 hex 3000000000000000",
     "set-rw " + GuestGroup + ".3.0 int 2"},
    [](ui::Form& shown) {
        auto& form = As<TGuestVlanForm>(shown);
        return std::vector<std::string>{form.edtName->Text(), form.Edit1->Text(), form.cbxDel->Text(),
                                        Checked(*form.Ports)};
    },
    [](ui::Form& form) -> ui::Control* { return As<TGuestVlanForm>(form).BT_Get; },
    [](ui::Form& form) -> ui::Control* { return As<TGuestVlanForm>(form).BT_Close; },
    [](ui::Form& form) { return As<TGuestVlanForm>(form).StatusBar1->Panels()[0]->Text(); },
};

const ScalarDialog SummerTime{
    "SummerTime1Click",
    SummerGroup,
    {"set-rw " + SummerGroup + ".1.0 int 1", "set-rw " + SummerGroup + ".2.0 int 60",
     "set-rw " + SummerGroup + ".3.0 hex 020001030200", "set-rw " + SummerGroup + ".4.0 hex FF00010A0300"},
    {"set-rw " + SummerGroup + ".1.0 int 1", "set-rw " + SummerGroup + ".2.0 int 90",
     "set-rw " + SummerGroup + ".3.0 hex 030002040300", "set-rw " + SummerGroup + ".4.0 hex FF00020B0400"},
    [](ui::Form& shown) {
        auto& form = As<TSummerTimeForm>(shown);
        std::vector<std::string> texts{form.StatusBox()->Text(), form.OffsetEdit()->Text()};
        for (auto row : {TSummerTimeForm::RepeatStart, TSummerTimeForm::RepeatEnd})
            for (ui::Control* part : form.RuleControls(row).Parts()) {
                if (auto* edit = dynamic_cast<ui::Edit*>(part))
                    texts.push_back(edit->Text());
                else
                    texts.push_back(static_cast<ui::ComboBox*>(part)->Text());
            }
        return texts;
    },
    [](ui::Form& form) -> ui::Control* {
        return As<TSummerTimeForm>(form).EditorPanel()->ButtonPanel->RefreshButton;
    },
    [](ui::Form& form) -> ui::Control* { return As<TSummerTimeForm>(form).EditorPanel()->ButtonPanel->CloseButton; },
    [](ui::Form& form) { return As<TSummerTimeForm>(form).EditorPanel()->MessagePanel->StatusBar->SimpleText(); },
    300,
};

class ScalarReadWaitTest : public SummerTimeDialogTest {
protected:
    void RefreshEndedBy(const ScalarDialog& dialog, EndBy by) {
        SCOPED_TRACE(std::string(dialog.handler) + ", ended by " + Name(by));
        ASSERT_EQ(Control("reset"), "ok");
        for (const std::string& word : dialog.before) ASSERT_EQ(Control(word), "ok") << word;
        ui::MessageBoxRecorder boxes;
        bool closedItself = false;
        RunCommand<ui::Form>(dialog.handler, [&](ui::Form& form) {
            const std::vector<std::string> before = dialog.shown(form);
            for (const std::string& word : dialog.after) ASSERT_EQ(Control(word), "ok") << word;
            if (dialog.timeout > 0) As<TSummerTimeForm>(form).Request()->Request.Timeout = dialog.timeout;
            ASSERT_EQ(Control("drop " + dialog.group + " 1"), "ok");
            MarkLog();
            const UserEndsTheRead user(by, dialog.close(form), [&] { return !Pdus().empty(); });
            ASSERT_TRUE(UserClick(dialog.refresh(form)));
            ASSERT_TRUE(user.Clicked()) << "the Refresh ended before the user could end its read";
            EXPECT_EQ(user.BoxShown(), by != EndBy::DialogClose);
            EXPECT_EQ(Pdus().size(), 1u) << ::testing::PrintToString(Pdus());
            EXPECT_EQ(dialog.shown(form), before);
            EXPECT_THAT(dialog.status(form), HasSubstr("Read stopped"));
            EXPECT_EQ(ReadWaitForm, nullptr);
            if (by == EndBy::BoxStop) return;
            EXPECT_NE(form.ModalResult(), ui::mrNone) << "the click on Close was not taken";
            Then([&form, &closedItself, life = form.LifeToken()] { closedItself = life.expired() || !form.Modal(); });
        });
        if (by != EndBy::BoxStop) {
            EXPECT_TRUE(closedItself) << "the dialog did not close";
            EXPECT_EQ(Pdus().size(), 1u) << "sent after the close: " << ::testing::PrintToString(Pdus());
        }
        EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
        ASSERT_EQ(Control("clear"), "ok");
    }
};

constexpr EndBy EveryEnd[] = {EndBy::BoxStop, EndBy::DialogClose, EndBy::DialogCloseUnderBox};

TEST_F(ScalarReadWaitTest, TheBoxsStopOrTheDialogsCloseEndsARefreshOfScalarsAtItsFirstRead) {
    for (const ScalarDialog* dialog : {&Mba, &GuestVlan})
        for (EndBy by : EveryEnd) RefreshEndedBy(*dialog, by);
}

TEST_F(ScalarReadWaitTest, SummerTimesOwnRequestIsTheSameWait) {
    for (EndBy by : EveryEnd) RefreshEndedBy(SummerTime, by);
}

}  // namespace

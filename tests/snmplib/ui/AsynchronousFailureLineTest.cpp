// A form's scalars read and written asynchronously against the simulator, driven by the user's clicks: a read
// without answer puts no value into any editor, also where an object was missing in the last answer; and a
// SET the agent takes after a refusal, in a form the user opened from the dialog, ends the refusal's hold on the
// status line, so the read after that form shows its own result.
#include "NxSNMPRequest2Edits.h"

#include "BindingTestSupport.h"
#include "BoxesLeftUp.h"
#include "ComCtrls.h"
#include "ModalClose.h"
#include "NxFailureLine.h"
#include "StdCtrls.h"
#include "TestHooks.h"
#include "TestTables.h"
#include "UserInput.h"

#include <gmock/gmock.h>

#include <QTest>

#include <memory>

namespace {

using namespace bindtest;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string ScalarRoot = kScalarRoot;

class AsynchronousScalarsTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        AimAt(Sim().Port());
        Sim().Control("clear");
        SeedSim(ScalarLines());
        bar = Make<ui::StatusBar>();
        panel = bar->Panels().Add();
        request = std::make_unique<NxSNMPRequest2Edits>(form);
        request->Request.Vars = NxSNMPVarList(ScalarTable, SVT_SV, 0);
        request->Mode = NxSNMPRequest2Controls::ModeAsync;
        request->Request.Timeout = 50;
        request->Request.Retries = 0;
        request->SetStatusPanel(panel);
        request->Failures = std::make_shared<NxFailureLine>();
        name = Make<ui::Edit>(30);
        state = Make<ui::ComboBox>(60);
        address = Make<ui::Edit>(90);
        ports = Make<ui::Edit>(120);
        request->BindEdit(0, "%s{l16}", name);
        request->BindComboBox(1, state);
        request->BindEdit(2, "%s", address);
        request->BindEdit(5, "%s", ports);
        read = NewButton("Read", 150, [this] { request->Get(); });
        form->Show();
    }
    void TearDown() override {
        request.reset();
        Sim().Control("clear");
        FormTest::TearDown();
    }
    ui::Button* NewButton(const std::string& caption, int top, std::function<void()> click, ui::Form* on = nullptr) {
        on = on ? on : form;
        auto* button = new ui::Button(on);
        button->SetParent(on);
        button->SetCaption(caption);
        button->SetBounds(300, top, 80, 25);
        button->OnClick = [click = std::move(click)](ui::Component*) { click(); };
        return button;
    }
    bool WaitIdle() { return RunUntil([&] { return !request->Busy && request->Request.PendingCount == 0; }); }
    std::vector<std::string> Shown() const { return {name->Text(), state->Text(), address->Text(), ports->Text()}; }
    std::string Status() const { return panel->Text(); }

    ui::StatusBar* bar = nullptr;
    ui::StatusPanel* panel = nullptr;
    std::unique_ptr<NxSNMPRequest2Edits> request;
    ui::Edit* name = nullptr;
    ui::ComboBox* state = nullptr;
    ui::Edit* address = nullptr;
    ui::Edit* ports = nullptr;
    ui::Button* read = nullptr;
};

// The address is missing on the agent: the first read shows the others and leaves the address empty. The user types
// a new name; a second read that gets no answer (a time-out, an error status) changes no editor, the name typed
// included.
TEST_F(AsynchronousScalarsTest, AReadWithoutAnswerKeepsWhatTheLastAnswerShowed) {
    struct Case {
        const char* name;
        std::string rule;  // the simulator's rule for the second read
        const char* status;
    };
    const Case cases[] = {
        {"time-out", "drop " + ScalarRoot + ".1 1", "timed out"},
        {"error status", "error " + ScalarRoot + ".1 genErr 1", "General Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedSim(ScalarLines());
        ASSERT_EQ(Sim().Control("remove " + ScalarRoot + ".3.0"), "ok");
        for (ui::Edit* edit : {name, address, ports}) edit->SetText("");
        ui::MessageBoxRecorder boxes;
        ASSERT_TRUE(testsupport::UserClick(read));
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Shown(), (std::vector<std::string>{"core-7", "disabled", "", "1-4,9"}));
        name->SetText("");
        QTest::keyClicks(name->Widget(), "edge-9");
        const std::vector<std::string> shown = Shown();
        ASSERT_EQ(shown[0], "edge-9");

        ASSERT_EQ(Sim().Control(c.rule), "ok");
        ASSERT_TRUE(testsupport::UserClick(read));
        ASSERT_TRUE(WaitIdle());
        EXPECT_THAT(Status(), HasSubstr(c.status));
        EXPECT_EQ(Shown(), shown);
    }
}

// The user opens a form over the dialog whose Set writes the name; the agent refuses the first Set (its box left
// up a second), takes the second, and the user closes the form; the dialog then reads the scalars again. That read
// shows its own "Ok!", not the refusal the form's second Set made good.
TEST_F(AsynchronousScalarsTest, AnAcceptedSetAfterARefusalEndsItsHoldOnTheLine) {
    ui::MessageBoxRecorder boxes;
    ASSERT_TRUE(testsupport::UserClick(read));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(name->Text(), "core-7");

    ui::Form* nameForm = nullptr;
    ui::Button* set = nullptr;
    ui::Button* close = nullptr;
    ui::Button* edit = NewButton("Edit", 180, [&] {
        const std::unique_ptr<ui::Form> owned(nameForm = new ui::Form(nullptr));
        nameForm->SetBounds(150, 150, 400, 120);
        set = NewButton("Set", 10, [&] { request->Set(false, true); }, nameForm);
        close = NewButton("Close", 40, [&] { nameForm->Close(); }, nameForm);
        nameForm->ShowModal();
        nameForm = nullptr;
        request->Get();  // the dialog's read after its form
    });
    // The SETs of this test: the log holds every PDU since the simulator started.
    const size_t logStart = Sim().PduLog().size();
    std::vector<std::string> sets;
    const auto setsSent = [&] {
        sets.clear();
        const std::vector<std::string> log = Sim().PduLog();
        for (size_t i = logStart; i < log.size(); ++i)
            if (log[i].rfind("SET ", 0) == 0) sets.push_back(log[i]);
        return sets.size();
    };
    ui::TestHooks::RunInNextModal([&](ui::Form& shown) {
        const testsupport::CloseModalAtEnd closeAfter(shown);
        testsupport::BoxesLeftUp leftUp;
        ASSERT_EQ(Sim().Control("error " + ScalarRoot + ".1 notWritable 1"), "ok");
        name->SetText("edge-9");
        ASSERT_TRUE(testsupport::UserClick(set));
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(setsSent(), 1u);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(leftUp.Shown(), 1);
        EXPECT_THAT(Status(), StartsWith("Set: " + boxes.Calls()[0].Text));

        name->SetText("edge-8");
        ASSERT_TRUE(testsupport::UserClick(set));
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(setsSent(), 2u);
        EXPECT_THAT(sets[1], HasSubstr(ScalarRoot + ".1.0=STRING:\"edge-8\""));
        EXPECT_THAT(Status(), StartsWith("Set: Ok!"));
        EXPECT_TRUE(testsupport::UserClick(close));
    });
    ASSERT_TRUE(testsupport::UserClick(edit));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(name->Text(), "edge-8");
    EXPECT_THAT(Status(), StartsWith("Get: Ok!"));
}

}  // namespace

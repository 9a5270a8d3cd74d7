// A generic list dialog's Add against an agent whose table never ends and that answers late. The user reads the
// table with Refresh and clicks Add while its walk still runs, or just after stopping it with a click on a row
// (its last answer still to come). The walk does not go on under the Add dialog; the dialog's one SET goes out
// between walks, never inside one; once the dialog is closed the table is read anew from its first row, as Refresh
// reads it, after the Add click has returned; and the table dialog's Close goes through.
//
// Should the read after the dialog hold the click, the agent ends its table after a while: the read ends and the
// test fails within seconds.
#include "DedicatedDialogFixture.h"
#include "EndlessTableAgent.h"

#include "GUIListViewPanel.h"
#include "GUIPanels.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace dialogtest;

struct AddCase {
    const char* name;
    bool stopFirst;  // a row click stops the walk just before Add
};

void PrintTo(const AddCase& added, std::ostream* out) { *out << added.name; }

class GenericListAddTest : public EndlessTableDialogTest, public ::testing::WithParamInterface<AddCase> {
protected:
    // How long the user leaves the Add dialog up before typing: the agent answers dozens of steps meanwhile.
    static constexpr std::chrono::seconds DialogUp{1};

    // The walk steps of taken from index from on, before the first SET there (all of them without one).
    static int StepsBeforeSet(const std::vector<EndlessTable::Taken>& taken, size_t from) {
        int steps = 0;
        for (size_t i = from; i < taken.size() && !taken[i].set; ++i) ++steps;
        return steps;
    }
};

TEST_P(GenericListAddTest, TheWalkRestsWhileTheAddDialogIsUpAndTheTableIsReadAnewAfterIt) {
    const MenuCommand& command = *FindMenuCommand("MulticastRangeTable1Click");
    ASSERT_EQ(command.Kind, CommandKind::TableListAddDelete);
    EndlessTable agent(*command.Table.Catalog, command.Table.KeyCount, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes;
    size_t takenAtAdd = 0;
    int stepsInDialog = -1;
    bool dialogRan = false;
    qint64 returnMs = -1;
    bool readAnew = false;
    bool closed = false;
    bool ran = false;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        ran = true;
        const testsupport::CloseModalAtEnd closeAfter(form);
        auto* panel = FindOwned<TSNMPListViewPanel>(form);
        ASSERT_NE(panel, nullptr);
        NxSNMPRequest2Edits& request = *dynamic_cast<TConfigForm&>(form).Requests[0];
        ui::ListView& list = *panel->ListViewPanel->ListView;
        // The opening walk runs on; a click on a row stops it, and Refresh reads the table again.
        ASSERT_TRUE(RunUntil([&] { return list.ShownRowCount() > 0; }));
        UserClickRow(list, 0);
        ASSERT_TRUE(RunUntil([&] { return !request.Busy; }));
        ASSERT_TRUE(UserClick(panel->ButtonPanel->RefreshButton));
        ASSERT_TRUE(RunUntil([&] { return list.ShownRowCount() > 2; }));
        if (GetParam().stopFirst) UserClickRow(list, 0);
        ASSERT_TRUE(request.Busy) << "the walk's last answer came in before the Add";
        const int rowsAtAdd = list.Items().Count();

        QElapsedTimer sinceDialog;
        ui::TestHooks::RunInNextModal([&](ui::Form& dialog) {
            dialogRan = true;
            const testsupport::CloseModalAtEnd closeDialog(dialog);
            auto* rowPanel = FindOwned<TSNMPPanel>(dialog);
            ASSERT_NE(rowPanel, nullptr);
            // The dialog stays up a while, as the user reads it; a walk going on takes step after step meanwhile.
            const int stepsAtOpen = agent.Steps();
            RunUntil([&] { return agent.Steps() > stepsAtOpen + FewAnswers; }, DialogUp);
            stepsInDialog = agent.Steps() - stepsAtOpen;
            auto* name = dynamic_cast<ui::Edit*>(panel->EditsPanel->Rows[0].Editor);
            ASSERT_NE(name, nullptr);
            ASSERT_TRUE(TypeText(name, "added"));
            // The agent refuses every SET: its box is answered, the dialog stays open, the user closes it.
            ASSERT_TRUE(UserClick(rowPanel->ButtonPanel->SetCheckedButton));
            sinceDialog.start();
            ASSERT_TRUE(UserClick(rowPanel->ButtonPanel->CloseButton));
        });
        takenAtAdd = agent.Sent().size();
        ASSERT_GE(ClickHeldAtMost(agent, panel->ButtonPanel->AddButton), 0);
        returnMs = sinceDialog.isValid() ? sinceDialog.elapsed() : -1;
        ASSERT_TRUE(dialogRan);

        // A new read empties the list first; the walk going on would only add rows.
        readAnew = RunUntil([&] { return list.Items().Count() < rowsAtAdd; }, std::chrono::seconds(3)) &&
                   RunUntil([&] { return list.ShownRowCount() > 0; });
        CloseWithinFewAnswers(form, panel->ButtonPanel->CloseButton, agent, closed);
    });
    RunMenuCommand(command, DeviceContext());
    ui::TestHooks::ClearModalDrivers();
    ASSERT_TRUE(RunLeftSteps());
    ASSERT_TRUE(ran);
    ASSERT_TRUE(dialogRan);
    EXPECT_EQ(stepsInDialog, 0) << "the walk went on under the Add dialog";
    const std::vector<EndlessTable::Taken> taken = agent.Sent();
    ASSERT_EQ(agent.Sets(), 1);
    // Before the SET only the answer the walk awaited at the click; after it a new walk, from the table's first row.
    EXPECT_LE(StepsBeforeSet(taken, takenAtAdd), 1) << "walk steps between the Add click and its SET";
    const auto set = std::find_if(taken.begin() + static_cast<std::ptrdiff_t>(takenAtAdd), taken.end(),
                                  [](const EndlessTable::Taken& t) { return t.set; });
    ASSERT_NE(set, taken.end());
    ASSERT_NE(set + 1, taken.end()) << "no read after the Add";
    EXPECT_EQ((set + 1)->after, 0u) << "the walk went on after the SET, from row " << (set + 1)->after;
    EXPECT_TRUE(readAnew) << "the list was not read again after the Add";
    EXPECT_GE(returnMs, 0);
    EXPECT_LT(returnMs, 1000) << "the Add click returned " << returnMs << " ms after its dialog's Close";
    EXPECT_TRUE(closed) << "no close " << FewAnswers << " answers after it was asked";
    // The agent's refusal of the SET.
    EXPECT_EQ(boxes.Calls().size(), 1u) << ::testing::PrintToString(BoxTexts(boxes));
}

INSTANTIATE_TEST_SUITE_P(Walks, GenericListAddTest,
                         ::testing::Values(AddCase{"AfterARowClickStoppedIt", true}, AddCase{"WhileItRuns", false}),
                         [](const ::testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });

}  // namespace

// A generic list dialog's Delete against an agent whose table never ends and that answers late: the user stops the
// Refresh's walk with a click on a row, deletes that row, and the click returns at once; the table is read again as
// Refresh reads it, and the dialog's Close goes through while that read runs. One SET goes out.
//
// A Delete clicked while the stopped walk's last answer is still to come reads the table anew after that answer; the
// stopped walk does not go on.
//
// Should the read after the Delete hold the click, the agent ends its table after a while: the read ends and the
// test fails within seconds.
#include "DedicatedDialogFixture.h"
#include "EndlessTableAgent.h"

#include "GUIListViewPanel.h"
#include "GUIPanels.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;

class GenericListDeleteTest : public EndlessTableDialogTest {};

TEST_F(GenericListDeleteTest, ADeleteAfterAStoppedRefreshReturnsAtOnceAndTheDialogCloses) {
    const MenuCommand& command = *FindMenuCommand("MulticastRangeTable1Click");
    ASSERT_EQ(command.Kind, CommandKind::TableListAddDelete);
    EndlessTable agent(*command.Table.Catalog, command.Table.KeyCount, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes(ui::mrOk);  // answers Delete's question
    qint64 deleteMs = -1;
    bool closed = false;
    bool ran = false;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        ran = true;
        const testsupport::CloseModalAtEnd closeAfter(form);
        auto* panel = FindOwned<TSNMPListViewPanel>(form);
        ASSERT_NE(panel, nullptr);
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        NxSNMPRequest2Edits& request = *dialog.Requests[0];
        ui::ListView& list = *panel->ListViewPanel->ListView;
        // The opening walk runs on; a click on a row stops it.
        ASSERT_TRUE(RunUntil([&] { return list.ShownRowCount() > 0; }));
        UserClickRow(list, 0);
        ASSERT_TRUE(RunUntil([&] { return !request.Busy; }));
        ASSERT_TRUE(UserClick(panel->ButtonPanel->RefreshButton));
        ASSERT_TRUE(RunUntil([&] { return list.ShownRowCount() > 2; }));
        UserClickRow(list, 0);
        ASSERT_TRUE(RunUntil([&] { return !request.Busy; }));
        ASSERT_NE(list.Selected(), nullptr);
        ASSERT_TRUE(panel->ButtonPanel->DeleteButton->Enabled());

        deleteMs = ClickHeldAtMost(agent, panel->ButtonPanel->DeleteButton);
        ASSERT_GE(deleteMs, 0);
        CloseWithinFewAnswers(form, panel->ButtonPanel->CloseButton, agent, closed);
    });
    RunMenuCommand(command, DeviceContext());
    ui::TestHooks::ClearModalDrivers();
    ASSERT_TRUE(RunLeftSteps());
    ASSERT_TRUE(ran);
    EXPECT_GE(deleteMs, 0);
    EXPECT_LT(deleteMs, 1000) << "the Delete click returned after " << deleteMs << " ms";
    EXPECT_TRUE(closed) << "no close " << FewAnswers << " answers after it was asked";
    EXPECT_EQ(agent.Sets(), 1);
    // The question, and the agent's refusal of the SET (it answers every SET with an exception value).
    ASSERT_EQ(boxes.Calls().size(), 2u) << ::testing::PrintToString(BoxTexts(boxes));
    EXPECT_EQ(boxes.Calls()[0].Text, "Are you sure to delete it?");
}

// The row click stops the walk; Delete follows before the walk's last answer is in. The list is read again from its
// first row (it empties and fills anew) instead of the stopped walk going on after its last row.
TEST_F(GenericListDeleteTest, ADeleteBeforeTheStoppedWalksLastAnswerReadsTheTableAnew) {
    const MenuCommand& command = *FindMenuCommand("MulticastRangeTable1Click");
    EndlessTable agent(*command.Table.Catalog, command.Table.KeyCount, SlowAnswer);
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes(ui::mrOk);
    bool readAnew = false;
    bool ran = false;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        ran = true;
        const testsupport::CloseModalAtEnd closeAfter(form);
        auto* panel = FindOwned<TSNMPListViewPanel>(form);
        ASSERT_NE(panel, nullptr);
        NxSNMPRequest2Edits& request = *dynamic_cast<TConfigForm&>(form).Requests[0];
        ui::ListView& list = *panel->ListViewPanel->ListView;
        ASSERT_TRUE(RunUntil([&] { return list.ShownRowCount() > 2; }));
        UserClickRow(list, 0);
        ASSERT_TRUE(request.Busy) << "the walk's last answer came in before the Delete";
        const int rowsAtDelete = list.Items().Count();
        ASSERT_TRUE(UserClick(panel->ButtonPanel->DeleteButton));
        // A new read empties the list first; the stopped walk going on would only add rows.
        readAnew = RunUntil([&] { return list.Items().Count() < rowsAtDelete; }, std::chrono::seconds(3));
        ASSERT_TRUE(RunUntil([&] { return list.ShownRowCount() > 0; }));
        UserClickRow(list, 0);  // stops the read, the new one or the old
        ASSERT_TRUE(RunUntil([&] { return !request.Busy; }));
    });
    RunMenuCommand(command, DeviceContext());
    ui::TestHooks::ClearModalDrivers();
    ASSERT_TRUE(ran);
    EXPECT_TRUE(readAnew) << "the list was not read again after the Delete";
    EXPECT_EQ(agent.Sets(), 1);
}

}  // namespace

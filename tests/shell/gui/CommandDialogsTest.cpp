// Every generic command row opened for real against the switch simulator.
#include "ComCtrls.h"
#include "CommandDialogFixture.h"
#include "GUIConfigForm.h"
#include "GenericCommand.h"
#include "ListView.h"
#include "NxSNMPConvert.h"
#include "StdCtrls.h"
#include "UserInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

#include <map>
#include <string>

namespace {

using namespace commandtest;

// The rows the dialog's first list view shows, found among the components the dialog owns; -1 without a list.
int FirstListRows(const ui::Component& owner) {
    // Depth first over the owned components: the first ListView met gives its item count, even 0;
    // a nested owner's count is used only when it is 0 or more, so -1 comes back only when no list
    // view is owned anywhere below.
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        const ui::Component* component = owner.Components(i);
        if (const auto* list = dynamic_cast<const ui::ListView*>(component)) return list->Items().Count();
        if (const int rows = FirstListRows(*component); rows >= 0) return rows;
    }
    return -1;
}

// Commands whose table shares a column OID with another catalogue table of another syntax, which is the one the
// simulator serves: the column the read names. Null for every other command.
const char* ServedWithAnotherSyntax(const char* handler) {
    // "Status" (an integer) is "Port Member" (an octet string) of the multicast VLAN member table.
    return handler && std::string(handler) == "IGMPMulticastVLANGroup1Click" ? "Status" : nullptr;
}

// Each test gets the simulator fixture plus a recorder of message boxes, whose Calls() the tests
// read to see which boxes were raised.
class CommandDialogsTest : public CommandDialogTest {
protected:
    ui::MessageBoxRecorder boxes;

    // Picks every page of a paged dialog as the user does and checks that each list page shows seeded rows.
    void ExpectEveryListPageShowsRows(TConfigForm& dialog) {
        // An ASSERT here ends only this helper; the calling test carries on.
        ASSERT_NE(dialog.PageControl, nullptr);
        for (int i = 0; i < dialog.PageControl->PageCount(); ++i) {
            SCOPED_TRACE(dialog.PageControl->Pages(i)->Caption());
            // Requests are indexed like the pages, one per page, as OpenAndClose asserts for
            // tabbed commands.
            NxSNMPRequest2Edits& request = *dialog.Requests[static_cast<size_t>(i)];
            // Page 0 was read when the dialog opened; each later page is picked after marking the
            // log, so the wait that follows is on what that pick sends.
            if (i > 0) {
                MarkLog();
                dialog.PageControl->SetActivePageIndex(i);
                // The change handler is called by hand after the index is set, and only when one
                // is assigned, as a user's tab click would raise it.
                if (dialog.PageControl->OnChange) dialog.PageControl->OnChange(dialog.PageControl);
                EXPECT_TRUE(RunUntil([&] { return !request.Busy && !Pdus().empty(); }));
            }
            if (request.ListView) {
                EXPECT_GT(request.ListView->Items().Count(), 0) << "no seeded rows shown";
            }
        }
    }

    // Scalar and port-row editors open as editor forms, tabbed commands as paged ones, and every
    // other kind as a list view.
    static uint8_t ExpectedFormType(CommandKind kind) {
        switch (kind) {
        case CommandKind::ScalarsEditor:
        case CommandKind::PortRowEditor: return TConfigForm::ftEditor;
        case CommandKind::Tabbed: return TConfigForm::ftPaged;
        default: return TConfigForm::ftListView;
        }
    }

    // Opens the command's dialog, checks it once its first read has been answered, and closes it.
    void OpenAndClose(const MenuCommand& command, const CommandContext& context, const std::string& portHint = {}) {
        SCOPED_TRACE(command.Handler);
        // The log is marked before the dialog opens, so Pdus() read after this call holds this
        // dialog's traffic only.
        MarkLog();
        bool shown = false;
        // The hook is set before the command runs, so it is in place when the command opens its
        // modal dialog; all checks run inside it while the dialog is up.
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            shown = true;
            auto* dialog = dynamic_cast<TConfigForm*>(&form);
            ASSERT_NE(dialog, nullptr);
            const std::string expectedCaption =
                portHint.empty() ? CommandDialogCaption(command, "127.0.0.1")
                                 : PortRowEditorCaption(command, "127.0.0.1", portHint);
            // A command with no expected caption is not checked for one.
            if (!expectedCaption.empty()) {
                EXPECT_EQ(dialog->Caption(), expectedCaption);
            }
            EXPECT_EQ(dialog->FormType, ExpectedFormType(command.Kind));
            // A tabbed dialog holds one request per page; every other kind holds exactly one.
            const size_t requests = command.Kind == CommandKind::Tabbed ? command.Pages.size() : 1;
            ASSERT_EQ(dialog->Requests.size(), requests);
            const CommandTable& table = command.Kind == CommandKind::Tabbed ? command.Pages[0].Table : command.Table;
            const NxSNMPVarList& vars = dialog->Requests[0]->Request.Vars;
            // A port-row editor reads one row as scalars, MVT_SV with no keys; the others read
            // with their table's list kind and key count.
            if (command.Kind == CommandKind::PortRowEditor) {
                EXPECT_EQ(vars.Kind, MVT_SV);
                EXPECT_EQ(vars.KeyCount, 0);
            } else {
                EXPECT_EQ(vars.Kind, table.ListKind);
                EXPECT_EQ(vars.KeyCount, table.KeyCount);
            }
            // Waits until the first request is idle and a GET or a GETNEXT has been logged.
            EXPECT_TRUE(RunUntil([&] {
                return !dialog->Requests[0]->Busy && (!Pdus("GET").empty() || !Pdus("GETNEXT").empty());
            }));
            const char* otherSyntax = ServedWithAnotherSyntax(command.Handler);
            // For the one listed handler the failure text must be the bad-syntax text plus the
            // column in parentheses, here "(Status)"; with no status bar the empty string fails
            // the substring check.
            if (dialog->FormType == TConfigForm::ftListView && otherSyntax) {
                // The simulator serves the other table's syntax: the read fails naming the column, shows no row.
                const ui::StatusBar* bar = FindOwned<ui::StatusBar>(*dialog);
                const std::string failure = NxSNMPErrorText(NxErrBadSyntax) + " (" + otherSyntax + ")";
                EXPECT_THAT(bar ? bar->SimpleText() : "", ::testing::HasSubstr(failure));
                EXPECT_EQ(FirstListRows(*dialog), 0);
            } else if (dialog->FormType == TConfigForm::ftListView) {
                EXPECT_GT(FirstListRows(*dialog), 0) << "no seeded rows shown";
            }
            if (command.Kind == CommandKind::Tabbed) ExpectEveryListPageShowsRows(*dialog);
            // Closing ends the modal run so the command call returns; shown then proves the hook
            // ran at all.
            dialog->Close();
        });
        // A port hint sends the command through the port popup path, which reads the row the hint
        // names.
        if (portHint.empty())
            RunMenuCommand(command, context);
        else
            RunPortRowCommand(command, portHint, context);
        EXPECT_TRUE(shown);
    }
};

// Every generic menu row is opened once, 105 + 153 + 71 + 6 = 335 dialogs, then each port popup
// row, 2 more; the count per kind must match exactly, so adding or dropping a catalogue row
// changes the expected map.
TEST_F(CommandDialogsTest, EveryGenericRowOpensItsDialogReadsTheSimulatorAndCloses) {
    CommandContext context;
    context.DeviceAddress = "127.0.0.1";
    std::map<CommandKind, int> counted;
    for (const MenuCommand& command : AllMenuCommands()) {
        const bool generic = command.Kind == CommandKind::ScalarsEditor || command.Kind == CommandKind::TableList ||
                             command.Kind == CommandKind::TableListAddDelete || command.Kind == CommandKind::Tabbed;
        if (!generic) continue;
        OpenAndClose(command, context);
        ++counted[command.Kind];
    }
    for (const MenuCommand& command : PortPopupCommands()) {
        OpenAndClose(command, context, "1.1");
        ++counted[command.Kind];
    }
    const std::map<CommandKind, int> expected = {
        {CommandKind::ScalarsEditor, 105}, {CommandKind::TableList, 153}, {CommandKind::TableListAddDelete, 71},
        {CommandKind::Tabbed, 6},          {CommandKind::PortRowEditor, 2},
    };
    EXPECT_EQ(counted, expected);
    // Prints each kind's count with the kind as its number, beside the pass or fail.
    for (const auto& [kind, count] : counted) std::printf("kind %d: %d rows\n", static_cast<int>(kind), count);
    // gtest evaluates the streamed message only when the check fails, so front() is called only
    // when at least one box was recorded.
    EXPECT_TRUE(boxes.Calls().empty()) << boxes.Calls().front().Text;
    // After all dialogs have been opened and closed, the global SNMP version must still be 0.
    EXPECT_EQ(DefaultSNMPSecurity.Version, 0);
}

// Starting from version 0, a dialog that needs at least v2c must read with v2c, and the dialog
// opened after it must read with v1 again, so the first dialog leaves the global version as it
// found it.
TEST_F(CommandDialogsTest, AV2cAtLeastDialogReadsWithSnmpV2cAndTheNextOneWithV1) {
    CommandContext context;
    context.DeviceAddress = "127.0.0.1";
    DefaultSNMPSecurity.Version = 0;
    OpenAndClose(*FindMenuCommand("IFXTable1Click"), context);
    // OpenAndClose marks the log first, so each Pdus() taken here holds only its own dialog's
    // PDUs.
    const std::vector<std::string> v2c = Pdus();
    ASSERT_FALSE(v2c.empty());
    OpenAndClose(*FindMenuCommand("PortInformation1Click"), context);
    const std::vector<std::string> v1 = Pdus();
    ASSERT_FALSE(v1.empty());
    // The version is matched as a word between spaces in the first logged PDU.
    EXPECT_NE(v2c.front().find(" v2c "), std::string::npos) << v2c.front();
    EXPECT_NE(v1.front().find(" v1 "), std::string::npos) << v1.front();
    EXPECT_EQ(DefaultSNMPSecurity.Version, 0);
}

// The page captions must be the command's pages in order, and picking the second tab must send and
// finish that page's read.
TEST_F(CommandDialogsTest, ATabbedDialogHasTheRowsPagesAndReadsAPageWhenItIsPicked) {
    const MenuCommand& command = *FindMenuCommand("VLANTrunk1Click");
    ASSERT_EQ(command.Kind, CommandKind::Tabbed);
    ASSERT_GE(command.Pages.size(), 2u);
    std::vector<std::string> captions;
    bool secondPageRead = false;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        ASSERT_NE(dialog.PageControl, nullptr);
        for (int i = 0; i < dialog.PageControl->PageCount(); ++i)
            captions.push_back(dialog.PageControl->Pages(i)->Caption());
        // The first page's read must be finished before the log is marked, so the next wait sees
        // only the second page's traffic.
        EXPECT_TRUE(RunUntil([&] { return !dialog.Requests[0]->Busy && !Pdus().empty(); }));
        MarkLog();
        dialog.PageControl->SetActivePageIndex(1);  // as the user picks the tab
        if (dialog.PageControl->OnChange) dialog.PageControl->OnChange(dialog.PageControl);
        secondPageRead = RunUntil([&] { return !dialog.Requests[1]->Busy && !Pdus().empty(); });
        dialog.Close();
    });
    RunMenuCommand(command, DeviceContext());
    std::vector<std::string> expected;
    for (const CommandPage& page : command.Pages) expected.push_back(page.Caption);
    EXPECT_EQ(captions, expected);
    EXPECT_TRUE(secondPageRead);
}

TEST_F(CommandDialogsTest, APortRowEditorReadsThePortUnderThePopup) {
    // Run with the hint "5.1": the caption shows the port as "Port 5", while every varbind of the
    // first GET must carry the whole "5.1" instance.
    const MenuCommand& command = PortPopupCommands()[0];
    std::vector<std::string> varbinds;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        EXPECT_EQ(dialog.Caption(), std::string(command.Title) + ": 127.0.0.1 / Port 5");
        EXPECT_TRUE(RunUntil([&] { return !dialog.Requests[0]->Busy && !Pdus("GET").empty(); }));
        if (!Pdus("GET").empty()) varbinds = simdialog::Varbinds(Pdus("GET").front());
        dialog.Close();
    });
    RunPortRowCommand(command, "5.1", DeviceContext());
    ASSERT_FALSE(varbinds.empty());
    for (const std::string& varbind : varbinds) EXPECT_NE(varbind.find(".5.1="), std::string::npos) << varbind;
}

// The close hook must not run while the dialog is open, and exactly once after it closes.
TEST_F(CommandDialogsTest, TheRmonSettingsDialogRunsTheMainWindowHookWhenItCloses) {
    const MenuCommand& command = *FindMenuCommand("GlobalSettings9Click");
    ASSERT_EQ(command.Extras.OnClose, MainWindowStep::RmonSettingFormClose);
    std::vector<MainWindowStep> steps;
    size_t stepsWhileOpen = 0;
    CommandContext context = DeviceContext();
    // RunStep records each main-window step the command asks for, in order.
    context.RunStep = [&](MainWindowStep step) { steps.push_back(step); };
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        RunUntil([&] { return !dialog.Requests[0]->Busy && !Pdus().empty(); });
        stepsWhileOpen = steps.size();
        dialog.Close();
    });
    RunMenuCommand(command, context);
    EXPECT_EQ(stepsWhileOpen, 0u);
    EXPECT_EQ(steps, std::vector<MainWindowStep>{MainWindowStep::RmonSettingFormClose});
}

// Picking "disabled" in the first row's combo and clicking Set Checked must send exactly one SET,
// of INTEGER:2 to the scalar's .0 instance, with no message box.
TEST_F(CommandDialogsTest, AScalarsEditorWritesTheValuePickedToTheSwitch) {
    const MenuCommand& command = *FindMenuCommand("QinQGlobalSettings1Click");
    ASSERT_EQ(command.Kind, CommandKind::ScalarsEditor);
    std::vector<std::string> sets;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        ASSERT_TRUE(RunUntil([&] { return !dialog.Requests[0]->Busy && !Pdus("GET").empty(); }));
        auto* panel = FindOwned<TSNMPEditorPanel>(dialog);
        ASSERT_NE(panel, nullptr);
        auto* state = dynamic_cast<ui::ComboBox*>(panel->EditsPanel->Rows[0].Editor);
        ASSERT_NE(state, nullptr);
        // IndexOf gives the item's index in the combo's list, and that index is picked.
        state->SetItemIndex(state->Items().IndexOf("disabled"));
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->SetCheckedButton));
        sets = Pdus("SET");
        dialog.Close();
    });
    RunMenuCommand(command, DeviceContext());
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(simdialog::Varbinds(sets[0]), std::vector<std::string>{"1.3.6.1.4.1.32473.12.57.1.1.0=INTEGER:2"});
    EXPECT_TRUE(boxes.Calls().empty());
}

// Commands that read fewer keys than their table's index: the list shows the seeded rows, and a selected row
// keeps the rest of its instance, so that a write of it goes to the row's whole instance.
TEST_F(CommandDialogsTest, ARowReadWithFewerKeysThanItsIndexKeepsItsWholeInstance) {
    // Each case names the handler, the whole instance expected for the second row, and how many
    // keys the table reads.
    struct Case { const char* handler; const char* row2; int keys; };
    const Case cases[] = {
        // Time Mark, Local Port Number, Index, OUI (counted octets), Subtype, Index: five keys read.
        {"OrgDefineInfoTable1Click", "2.2.2.1.2.2.2", 5},
        // Index, Instance ID, Type, Router ID, LS ID: four keys read.
        {"LinkLSDBTable1Click", "2.2.2.2.2", 4},
        {"VirtualLinkLSDBTable1Click", "2.2.2.2.2", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        const MenuCommand& command = *FindMenuCommand(c.handler);
        ASSERT_EQ(command.Table.KeyCount, c.keys);
        int rows = -1;
        std::string joined, written;
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            auto& dialog = dynamic_cast<TConfigForm&>(form);
            NxSNMPRequest2Edits& request = *dialog.Requests[0];
            EXPECT_TRUE(RunUntil([&] { return !request.Busy && !Pdus("GETNEXT").empty(); }));
            rows = request.ListView->Items().Count();
            // Row 1 is the second row; JoinInstance gives the keys read and WriteInstance the
            // whole instance a write goes to, which must be the longer of the two.
            if (rows > 1) {
                ASSERT_TRUE(testsupport::UserClickRow(request.ListView, 1));
                joined = JoinInstance(request.Request.Vars);
                written = WriteInstance(request.Request.Vars);
            }
            dialog.Close();
        });
        RunMenuCommand(command, DeviceContext());
        // Each case's simulator table is seeded with three rows.
        EXPECT_EQ(rows, 3);
        EXPECT_EQ(written, c.row2);
        EXPECT_LT(joined.size(), written.size());
    }
}

// The Update Server Table is read with four keys: IP Address and Mask (not accessible), Protocol and Port
// (read-only). Add and Delete write the RowStatus column (4, "Status") of the whole four-key instance, and the
// new row's Protocol and Port read back from its instance.
TEST_F(CommandDialogsTest, TheUpdateServerTablesAddAndDeleteWriteTheFourKeyInstance) {
    const MenuCommand& command = *FindMenuCommand("UpdateServerTable1Click");
    ASSERT_EQ(command.Extras.RowStatusColumn, 4);
    // Prefix of the Status column's instances; the added instance is address, mask, protocol, then
    // port, the protocol value 2 being what "tcp" writes.
    const std::string status = "1.3.6.1.4.1.32473.12.39.1.19.1.5.";
    const std::string added = "192.168.5.1.255.255.255.0.2.8080";
    std::vector<std::string> addSets, deleteSets;
    int rowsAfterAdd = -1, rowsAfterDelete = -1;
    std::vector<std::string> addedRow;
    // This recorder answers OK, so the delete confirmation is accepted; exactly one box, that
    // question, may be asked.
    ui::MessageBoxRecorder answers(ui::mrOk);
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        auto& dialog = dynamic_cast<TConfigForm&>(form);
        NxSNMPRequest2Edits& request = *dialog.Requests[0];
        auto* panel = FindOwned<TSNMPListViewPanel>(dialog);
        ASSERT_NE(panel, nullptr);
        ui::ListView& list = *request.ListView;
        // Waits for the three seeded rows before anything is added.
        EXPECT_TRUE(RunUntil([&] { return !request.Busy && list.Items().Count() == 3; }));
        TEditsPanel& rows = *panel->EditsPanel;
        auto editOf = [&](int row) { return dynamic_cast<ui::Edit*>(rows.Rows[static_cast<size_t>(row)].Editor); };
        auto comboOf = [&](int row) { return dynamic_cast<ui::ComboBox*>(rows.Rows[static_cast<size_t>(row)].Editor); };
        MarkLog();
        // The hook for the row dialog is set before Add is clicked, since Add opens it as a modal
        // of its own.
        ui::TestHooks::RunInNextModal([&](ui::Form& rowDialog) {
            ASSERT_NE(editOf(0), nullptr);
            ASSERT_NE(comboOf(2), nullptr);
            editOf(0)->SetText("192.168.5.1");
            editOf(1)->SetText("255.255.255.0");
            comboOf(2)->SetItemIndex(comboOf(2)->Items().IndexOf("tcp"));
            editOf(3)->SetText("8080");
            // The RowStatus editor comes preset to createAndGo, which the SET writes as INTEGER:4;
            // Delete writes destroy, INTEGER:6, further down.
            EXPECT_EQ(comboOf(4)->Text(), "createAndGo");
            // the row dialog's own Set: the list panel's Set Checked is hidden
            auto* rowPanel = FindOwned<TSNMPPanel>(rowDialog);
            EXPECT_TRUE(rowPanel && testsupport::UserClick(rowPanel->ButtonPanel->SetCheckedButton));
            // The dialog is closed here only when Set left it open with no result.
            if (rowDialog.Visible() && rowDialog.ModalResult() == ui::mrNone) rowDialog.Close();
        });
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->AddButton));
        EXPECT_TRUE(RunUntil([&] { return !request.Busy; }));
        addSets = Pdus("SET");
        rowsAfterAdd = list.Items().Count();
        // The first four columns of the added row are gathered to check that its Protocol and Port
        // read back from the instance.
        for (int i = 0; i < rowsAfterAdd; ++i)
            if (list.Items()[i]->ColumnText(0) == "192.168.5.1")
                for (int column = 0; column < 4; ++column) addedRow.push_back(list.Items()[i]->ColumnText(column));
        int addedIndex = -1;
        for (int i = 0; i < rowsAfterAdd; ++i)
            if (list.Items()[i]->ColumnText(0) == "192.168.5.1") addedIndex = i;
        // The added row is selected so that Delete acts on its instance.
        ASSERT_TRUE(testsupport::UserClickRow(&list, addedIndex));
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->DeleteButton));
        EXPECT_TRUE(RunUntil([&] { return !request.Busy; }));
        deleteSets = Pdus("SET");
        rowsAfterDelete = list.Items().Count();
        dialog.Close();
    });
    RunMenuCommand(command, DeviceContext());
    ASSERT_EQ(addSets.size(), 1u);
    // Add is checked with Contains, since its SET may carry other varbinds too; Delete must send
    // the RowStatus varbind alone.
    EXPECT_THAT(simdialog::Varbinds(addSets[0]), ::testing::Contains(status + added + "=INTEGER:4"));
    EXPECT_EQ(rowsAfterAdd, 4);
    EXPECT_EQ(addedRow, (std::vector<std::string>{"192.168.5.1", "255.255.255.0", "tcp", "8080"}));
    ASSERT_EQ(deleteSets.size(), 1u);
    EXPECT_THAT(simdialog::Varbinds(deleteSets[0]), ::testing::ElementsAre(status + added + "=INTEGER:6"));
    EXPECT_EQ(rowsAfterDelete, 3);
    ASSERT_EQ(answers.Calls().size(), 1u);
    EXPECT_EQ(answers.Calls()[0].Text, "Are you sure to delete it?");
}

// The subnet VLAN table's address and mask fields refuse a part of four digits, which the write could not send:
// the address with its check's message, the mask silently (its check has none); the row dialog stays open and
// nothing is sent.
TEST_F(CommandDialogsTest, AnAddressPartOfFourDigitsIsRefusedBeforeAnythingIsSent) {
    // field 0 is the address and 1 the mask; messages lists the boxes expected when Set is
    // clicked.
    struct Case {
        int field;
        const char* address;
        const char* mask;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {0, "0118.6.1.10", "255.255.255.0", {" Please enter a valid IP address!"}},
        {1, "118.6.1.10", "0255.255.255.0", {}},
    };
    const MenuCommand& command = *FindMenuCommand("PrecedenceTable2Click");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field == 0 ? c.address : c.mask);
        bool rowDialogShown = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            auto& dialog = dynamic_cast<TConfigForm&>(form);
            NxSNMPRequest2Edits& request = *dialog.Requests[0];
            auto* panel = FindOwned<TSNMPListViewPanel>(dialog);
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(RunUntil([&] { return !request.Busy; }));
            TEditsPanel& rows = *panel->EditsPanel;
            auto editOf = [&](int row) { return dynamic_cast<ui::Edit*>(rows.Rows[static_cast<size_t>(row)].Editor); };
            MarkLog();
            // Boxes from earlier cases are cleared, so only this case's messages are compared.
            boxes.Clear();
            ui::TestHooks::RunInNextModal([&](ui::Form& rowDialog) {
                rowDialogShown = true;
                // The row dialog is made the active window before typing into its fields.
                QApplication::setActiveWindow(rowDialog.Widget());
                // The field under test typed last: the Add is clicked without leaving it.
                simdialog::TypeOver(editOf(2), "10");
                simdialog::TypeOver(editOf(3), "1");
                simdialog::TypeOver(editOf(1 - c.field), c.field == 0 ? c.mask : c.address);
                simdialog::TypeOver(editOf(c.field), c.field == 0 ? c.address : c.mask);
                // the row dialog's own Set: the list panel's Set Checked is hidden
                auto* rowPanel = FindOwned<TSNMPPanel>(rowDialog);
                EXPECT_TRUE(rowPanel && testsupport::UserClick(rowPanel->ButtonPanel->SetCheckedButton));
                // No modal result means the row dialog stayed open after its Set.
                EXPECT_EQ(rowDialog.ModalResult(), ui::mrNone);
                std::vector<std::string> said;
                for (const ui::MessageBoxCall& call : boxes.Calls()) said.push_back(call.Text);
                EXPECT_EQ(said, c.messages);
                // The row dialog is closed by hand, so Add returns and the list dialog can check
                // that nothing was sent.
                rowDialog.Close();
            });
            ASSERT_TRUE(testsupport::UserClick(panel->ButtonPanel->AddButton));
            EXPECT_TRUE(RunUntil([&] { return !request.Busy; }));
            // The log was marked before Add, so any SET the refused value led to would show here.
            EXPECT_THAT(Pdus("SET"), ::testing::IsEmpty());
            dialog.Close();
        });
        RunMenuCommand(command, DeviceContext());
        EXPECT_TRUE(rowDialogShown);
    }
}

}  // namespace

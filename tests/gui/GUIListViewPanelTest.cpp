// The list-view panel against the simulator: filling, Refresh and Stop, Add, Edit and Delete through the
// RowStatus column, and what happens while the simulator holds a walk.
#include "BoxesLeftUp.h"
#include "ComCtrls.h"
#include "GUIListViewPanel.h"
#include "ListView.h"
#include "SimDialogFixture.h"
#include "EventWait.h"
#include "ModalClose.h"
#include "UserInput.h"

#include "Exception.h"
#include "StdCtrls.h"
#include "WindowManagerClose.h"

#include <gmock/gmock.h>

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace {

using namespace simdialog;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* StatusColumnOid = "1.3.6.1.4.1.32473.12.38.3.3.1.5";

TSNMPPanel* RowDialogPanel(ui::Form& dialog) {
    for (int i = 0; i < dialog.ControlCount(); ++i)
        if (auto* panel = dynamic_cast<TSNMPPanel*>(dialog.Controls(i))) return panel;
    return nullptr;
}

class ListViewPanelTest : public SimDialogTest {
protected:
    // Every test starts from the static bindings as the simulator seeds them, whatever an earlier test of the
    // process added, changed or deleted.
    void SetUp() override {
        SimDialogTest::SetUp();
        SeedStaticBindings();
    }
    // "row1" to "row3" at 10.0.0.1 to 10.0.0.3: MAC 00504300000r, type 2 for row 2 else 1, active.
    static void SeedStaticBindings() {
        const std::string entry = StaticBindings;
        ASSERT_EQ(Control("remove " + entry), "ok");
        for (int r = 1; r <= 3; ++r) {
            const std::string row = std::to_string(r);
            const std::string instance = "4.114.111.119." + std::to_string('0' + r) + ".10.0.0." + row;
            for (const std::string& value : {".3." + instance + " hex 00504300000" + row,
                                             ".4." + instance + " int " + (r == 2 ? "2" : "1"),
                                             ".5." + instance + " int 1"})
                ASSERT_EQ(Control("set-rw " + entry + value), "ok") << value;
        }
    }
    TSNMPListViewPanel* OpenList(const char* label, int keys, int statusColumn) {
        dialog_ = std::make_unique<TConfigForm>(&ui::Application::Instance());
        request_ = NewRequest(dialog_.get(), label, MVT_UMV, keys);
        const bool rowStatus = statusColumn >= 0;
        panel_ = dialog_->CreateListViewPanel(request_, statusColumn, rowStatus ? "createAndGo" : "", statusColumn,
                                              rowStatus ? "destroy" : "");
        dialog_->SetCaption("Static Binding: 127.0.0.1");
        return panel_;
    }
    void RunDialog(const std::function<void()>& driver) {
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            EXPECT_TRUE(WaitIdle(*request_));
            driver();
            EXPECT_TRUE(WaitIdle(*request_));
            form.Close();
        });
        dialog_->ShowModal();
    }
    // Opens a row dialog with button and runs driver inside it (the dialog then closes unless driver did).
    void InRowDialog(ui::Button* button, const std::function<void(ui::Form&, TSNMPPanel&)>& driver) {
        bool ran = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            ran = true;
            TSNMPPanel* panel = RowDialogPanel(form);
            ASSERT_NE(panel, nullptr);
            driver(form, *panel);
            if (form.Visible() && form.ModalResult() == ui::mrNone) form.Close();
        });
        if (!testsupport::UserClick(button)) ui::TestHooks::ClearModalDrivers();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(WaitIdle(*request_));
    }
    ui::ListView& List() { return *panel_->ListViewPanel->ListView; }
    TEditsPanel& Rows() { return *panel_->EditsPanel; }
    ui::Edit* EditOf(int row) { return dynamic_cast<ui::Edit*>(Rows().Rows[static_cast<size_t>(row)].Editor); }
    ui::ComboBox* ComboOf(int row) { return dynamic_cast<ui::ComboBox*>(Rows().Rows[static_cast<size_t>(row)].Editor); }
    std::string Status() { return panel_->MessagePanel->StatusBar->SimpleText(); }
    std::vector<std::string> ComboItems(int row) {
        std::vector<std::string> items;
        for (int i = 0; i < ComboOf(row)->Items().Count(); ++i) items.push_back(ComboOf(row)->Items()[i]);
        return items;
    }
    // Types a new binding's values into the Add dialog's rows.
    void TypeBinding(const std::string& pool, const std::string& ip, const std::string& mac) {
        EditOf(0)->SetText(pool);
        EditOf(1)->SetText(ip);
        EditOf(2)->SetText(mac);
        ComboOf(3)->SetItemIndex(0);
        Rows().Rows[2].CheckBox->SetChecked(true);
        Rows().Rows[3].CheckBox->SetChecked(true);
    }
    bool ListHas(const std::string& text) {
        for (int i = 0; i < List().Items().Count(); ++i)
            for (int c = 0; c < List().Columns().Count(); ++c)
                if (List().Items()[i]->ColumnText(c) == text) return true;
        return false;
    }
    int ReadsUnder(const std::string& prefix) {
        int count = 0;
        for (const std::string& line : Pdus())
            if (line.rfind("SET ", 0) != 0 && line.find(prefix) != std::string::npos) ++count;
        return count;
    }

    std::unique_ptr<TConfigForm> dialog_;
    NxSNMPRequest2Edits* request_ = nullptr;
    TSNMPListViewPanel* panel_ = nullptr;
};

TEST_F(ListViewPanelTest, TableOpensFillsAndRefreshes) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    TCtrlBtnPanel& buttons = *panel_->ButtonPanel;
    EXPECT_TRUE(buttons.AddButton->Visible());
    EXPECT_TRUE(buttons.DeleteButton->Visible());
    EXPECT_TRUE(buttons.EditButton->Visible());
    EXPECT_FALSE(buttons.SetCheckedButton->Visible());
    EXPECT_FALSE(Rows().Visible());
    // The list part, the button column, the splitter and 3.
    EXPECT_EQ(dialog_->ClientWidth(), 8 * 45 + 116 + 3 + 3);
    RunDialog([&] {
        EXPECT_EQ(List().Items().Count(), 3);
        EXPECT_EQ(buttons.RowCounter->Caption(), "3");
        EXPECT_FALSE(buttons.EditButton->Enabled());
        EXPECT_FALSE(buttons.DeleteButton->Enabled());
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 0));
        EXPECT_TRUE(buttons.EditButton->Enabled());
        EXPECT_TRUE(buttons.DeleteButton->Enabled());
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(buttons.RefreshButton));
        EXPECT_FALSE(buttons.EditButton->Enabled());
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_EQ(List().Items().Count(), 3);
        EXPECT_GT(ReadsUnder("1.3.6.1.4.1.32473.12.38.3.3.1"), 0);
        // A click on no row disables Edit and Delete and empties the row editors.
        ASSERT_TRUE(testsupport::UserClickBesideTheRows(&List()));
        EXPECT_FALSE(buttons.DeleteButton->Enabled());
        EXPECT_EQ(EditOf(2)->Text(), "");
    });
}

// The row counter counts the rows the list shows: a walk's rows count as the list hands them over, never ahead of
// them; a Refresh and a Delete count again from their reads; a single row added or deleted counts at once.
TEST_F(ListViewPanelTest, TheRowCounterCountsTheRowsTheListShows) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    ui::StaticText& counter = *panel_->ButtonPanel->RowCounter;
    const auto shown = [&] { return std::to_string(List().ShownRowCount()); };
    RunDialog([&] {
        EXPECT_EQ(counter.Caption(), "3");
        EXPECT_EQ(List().ShownRowCount(), 3);
        // The walk is held after its first row (the request naming the first row's status).
        request_->Request.Timeout = 1000;
        ASSERT_EQ(Control(std::string("hold ") + StatusColumnOid + ".4.114.111.119.49.10.0.0.1"), "ok");
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->RefreshButton));
        EXPECT_EQ(counter.Caption(), "0");
        ASSERT_TRUE(RunUntil([&] {
            EXPECT_EQ(counter.Caption(), shown());
            return List().Items().Count() == 1;
        }));
        EXPECT_EQ(counter.Caption(), shown());
        ASSERT_TRUE(RunUntil([&] { return List().ShownRowCount() == 1; }));
        EXPECT_EQ(counter.Caption(), "1");
        ASSERT_EQ(Control("release"), "ok");
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_EQ(counter.Caption(), "3");
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 0));
        ui::MessageBoxRecorder boxes(ui::mrOk);
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_EQ(List().Items().Count(), 2);
        EXPECT_EQ(counter.Caption(), "2");
        // A row added or deleted by code outside a read is shown and counted at once, not with the next batch.
        ui::ListItem* added = List().Items().Add();
        added->SetCaption("added");
        EXPECT_EQ(List().ShownRowCount(), 3);
        EXPECT_EQ(counter.Caption(), "3");
        List().Items().Delete(added->Index());
        EXPECT_EQ(counter.Caption(), "2");
    });
}

// The counter follows the user's own Add (through its row dialog) and Delete (of a row the user clicked).
TEST_F(ListViewPanelTest, TheRowCounterFollowsTheUsersAddAndDelete) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    ui::StaticText& counter = *panel_->ButtonPanel->RowCounter;
    RunDialog([&] {
        EXPECT_EQ(counter.Caption(), "3");
        bool set = false;
        ui::TestHooks::RunInNextModal([&](ui::Form& form) {
            const testsupport::CloseModalAtEnd closeAfter(form);
            TSNMPPanel* rowPanel = RowDialogPanel(form);
            ASSERT_NE(rowPanel, nullptr);
            TypeBinding("added", "10.9.8.7", "00A0C9112233");
            set = testsupport::UserClick(rowPanel->ButtonPanel->SetCheckedButton);
        });
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->AddButton));
        ASSERT_TRUE(set);
        ASSERT_TRUE(WaitIdle(*request_));
        EXPECT_TRUE(ListHas("10.9.8.7"));
        EXPECT_EQ(counter.Caption(), "4");

        auto* view = static_cast<QTableView*>(List().Widget());
        const QModelIndex first = view->model()->index(0, 0);
        testsupport::LeftClickAt(view->viewport(), QRectF(view->visualRect(first)).center());
        ASSERT_TRUE(List().Selected());
        const std::string deleted = List().Selected()->ColumnText(1);
        ui::MessageBoxRecorder boxes(ui::mrOk);
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
        ASSERT_TRUE(WaitIdle(*request_));
        EXPECT_FALSE(ListHas(deleted));
        EXPECT_EQ(List().Items().Count(), 3);
        EXPECT_EQ(counter.Caption(), "3");
    });
}

TEST_F(ListViewPanelTest, ColumnsAreAsWideAsTheirWidestValueOfTheFirstRows) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        List().FlushRows();
        ASSERT_GT(List().Items().Count(), 0);
        // Qt's own measure of the cell a text needs (margins included) to show without "...".
        auto* view = static_cast<QTableView*>(List().Widget());
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        for (int c = 0; c < List().Columns().Count(); ++c) {
            const int width = List().Columns()[c]->Width();
            if (width == 0) continue;  // a hidden column
            for (int i = 0; i < List().Items().Count(); ++i) {
                const int needed = view->itemDelegate()->sizeHint(option, view->model()->index(i, c)).width();
                EXPECT_GE(width, needed) << c << " " << List().Items()[i]->ColumnText(c);
            }
        }
        testsupport::SaveDocsPicture(*dialog_->Widget(), "generic-dialog.png");
    });
}

TEST_F(ListViewPanelTest, ListWidthIsEightPixelsPerCaptionCharacter) {
    OpenList(ExcludedRanges, 2, 2);
    EXPECT_EQ(dialog_->ClientWidth(), 240 + 116 + 3 + 3);
    // The RowStatus column is the only writable one: Edit still shows.
    EXPECT_TRUE(panel_->ButtonPanel->EditButton->Visible());
}

TEST_F(ListViewPanelTest, AddCreatesARowWithCreateAndGoAndTheListReadsItBack) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        MarkLog();
        InRowDialog(panel_->ButtonPanel->AddButton, [&](ui::Form& form, TSNMPPanel& rowPanel) {
            EXPECT_EQ(form.Caption(), "Static Binding: 127.0.0.1 (Add)");
            EXPECT_TRUE(Rows().Showing());
            // Keys are always written; the RowStatus row is fixed at createAndGo.
            EXPECT_TRUE(Rows().Rows[0].CheckBox->Checked());
            EXPECT_FALSE(Rows().Rows[0].CheckBox->Enabled());
            EXPECT_TRUE(Rows().Rows[0].Editor->Enabled());
            // A table read does not disable the fields the new row needs.
            EXPECT_TRUE(Rows().Rows[2].Editor->Enabled());
            EXPECT_TRUE(Rows().Rows[3].Editor->Enabled());
            EXPECT_EQ(ComboOf(4)->Text(), "createAndGo");
            EXPECT_FALSE(ComboOf(4)->Enabled());
            EXPECT_FALSE(rowPanel.ButtonPanel->RefreshButton->Visible());
            TypeBinding("added", "10.9.8.7", "00A0C9112233");
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
            EXPECT_EQ(form.ModalResult(), ui::mrCancel);  // closed by its Set
        });
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(sets[0], HasSubstr(std::string(StatusColumnOid) + "."));
        EXPECT_THAT(sets[0], HasSubstr("=INTEGER:4"));
        EXPECT_THAT(sets[0], HasSubstr("00A0C9112233"));
        EXPECT_FALSE(Rows().Visible());
        EXPECT_EQ(Rows().Parent(), panel_->ClientPanel);
        EXPECT_EQ(List().Items().Count(), 4);
        EXPECT_TRUE(ListHas("10.9.8.7"));
    });
}

TEST_F(ListViewPanelTest, ARefusedAddShowsItsMessageAndLeavesTheListUnchanged) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        const int before = List().Items().Count();
        // The keys of an existing row: createAndGo on it is refused.
        const std::string pool = List().Items()[0]->ColumnText(0);
        const std::string ip = List().Items()[0]->ColumnText(1);
        ui::MessageBoxRecorder boxes;
        MarkLog();
        InRowDialog(panel_->ButtonPanel->AddButton, [&](ui::Form&, TSNMPPanel& rowPanel) {
            TypeBinding(pool, ip, "001122334455");
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
        });
        EXPECT_EQ(Pdus("SET").size(), 1u);
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
        EXPECT_EQ(List().Items().Count(), before);
    });
}

TEST_F(ListViewPanelTest, AnAddAnsweredWithAnExceptionValueFailsAndKeepsItsDialogOpenWithTheValuesTyped) {
    DefaultSNMPSecurity.Version = snmp::Version2c;  // SNMPv1 has no exception values
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        const int before = List().Items().Count();
        // The agent answers noError, the RowStatus varbind noSuchInstance: nothing was created.
        ASSERT_EQ(Control(std::string("error ") + StatusColumnOid + " noSuchInstance 1"), "ok");
        ui::MessageBoxRecorder boxes;
        MarkLog();
        InRowDialog(panel_->ButtonPanel->AddButton, [&](ui::Form& form, TSNMPPanel& rowPanel) {
            TypeBinding("refused", "10.9.8.6", "00A0C9112244");
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
            EXPECT_EQ(form.ModalResult(), ui::mrNone);  // still open
            EXPECT_EQ(EditOf(0)->Text(), "refused");
            EXPECT_EQ(EditOf(2)->Text(), "00A0C9112244");
            ASSERT_EQ(boxes.Calls().size(), 1u);
            // The simulator refuses the new row's other columns as well; the box names whichever it refused.
            EXPECT_EQ(boxes.Calls()[0].Text.rfind("(SNMP) ", 0), 0u) << boxes.Calls()[0].Text;
        });
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_EQ(List().Items().Count(), before);
        EXPECT_FALSE(ListHas("10.9.8.6"));
    });
}

// The agent creates the row but its answer is lost; the retry meets the row (SNMPv1 badValue, inconsistentValue
// otherwise), which a read of the row status shows to be the one just created.
TEST_F(ListViewPanelTest, AnAddWhoseAnswerWasLostIsReportedCreated) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        ui::MessageBoxRecorder boxes;
        MarkLog();
        ASSERT_EQ(Control(std::string("drop ") + StatusColumnOid + " 1"), "ok");
        InRowDialog(panel_->ButtonPanel->AddButton, [&](ui::Form& form, TSNMPPanel& rowPanel) {
            TypeBinding("lost", "10.9.8.6", "00A0C9112244");
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
            EXPECT_EQ(form.ModalResult(), ui::mrCancel);  // closed by its Set
        });
        EXPECT_EQ(Pdus("SET").size(), 2u);  // the first try and the retry
        EXPECT_TRUE(boxes.Calls().empty()) << (boxes.Calls().empty() ? "" : boxes.Calls()[0].Text);
        EXPECT_TRUE(ListHas("10.9.8.6"));
    });
    // The other tests find the table as seeded.
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(Control("remove 1.3.6.1.4.1.32473.12.38.3.3.1." + std::to_string(column) + ".4.108.111.115.116.10.9.8.6"),
                  "ok");
}

// The same for an asynchronous write: the request sends the retry itself and checks the row before reporting.
TEST_F(ListViewPanelTest, AnAsynchronousCreateWhoseAnswerWasLostIsReportedCreated) {
    std::unique_ptr<NxSNMPRequest2Edits> request(NewRequest(nullptr, ExcludedRanges, MVT_UMV, 2));
    request->Mode = NxSNMPRequest2Controls::ModeAsync;
    NxSNMPVarList& vars = request->Request.Vars;
    vars.GetVar(0)->Value = "10.7.7.1";
    vars.GetVar(1)->Value = "10.7.7.9";
    vars.GetVar(2)->Value = "createAndGo";
    NxSNMPError seen;
    seen.Code = 1;
    bool done = false;
    request->OnSetResult = [&](NxSNMPRequest2Controls*, const NxSNMPError& result) {
        seen = result;
        done = true;
    };
    MarkLog();
    ASSERT_EQ(Control("drop 1.3.6.1.4.1.32473.12.38.3.1.1.3 1"), "ok");
    request->Set(false, false);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(seen.Code, 0) << seen.Message;
    EXPECT_EQ(Pdus("SET").size(), 2u);
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(Control("remove 1.3.6.1.4.1.32473.12.38.3.1.1." + std::to_string(column) + ".10.7.7.1.10.7.7.9"), "ok");
}

// A refused Delete: its box, left up a second as a user leaves it, then the list's read; the line still shows the
// refusal, not the read's "Ok!".
TEST_F(ListViewPanelTest, ARefusedDeleteStaysOnTheStatusLineAfterTheReadThatFollows) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 0));
        ASSERT_TRUE(List().Selected());
        ASSERT_EQ(Control(std::string("error ") + StatusColumnOid + " wrongValue 1"), "ok");
        ui::MessageBoxRecorder boxes(ui::mrOk);
        testsupport::BoxesLeftUp leftUp;
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
        ASSERT_TRUE(WaitIdle(*request_));
        ASSERT_EQ(boxes.Calls().size(), 2u);  // the question, then the refusal
        EXPECT_EQ(leftUp.Shown(), 2);
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_GE(ReadsUnder(StaticBindings), 1);
        EXPECT_EQ(List().Items().Count(), 3);
        EXPECT_THAT(Status(), StartsWith("Set: " + boxes.Calls()[1].Text + " Receive at "));
    });
}

// The edit form's Set Checked that fails (the agent refuses it, or the value cannot be sent), its box left up a
// second: the form stays open; once the user closes it, the list's read keeps the failure on the line.
TEST_F(ListViewPanelTest, AnEditFormsFailedSetStaysOnTheLineAfterTheListsRead) {
    struct Case {
        const char* name;
        std::string mac;
        bool refused;  // by the agent, else raised before anything is sent
    };
    const Case cases[] = {{"refused", "0000DEADBEEF", true}, {"raised", "xyz", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenList(StaticBindings, 2, StaticBindingsStatus);
        RunDialog([&] {
            ASSERT_TRUE(testsupport::UserClickRow(&List(), 1));
            if (c.refused) {
                ASSERT_EQ(Control(std::string("error ") + StaticBindings + ".3 wrongValue 1"), "ok");
            }
            ui::MessageBoxRecorder boxes;
            testsupport::BoxesLeftUp leftUp;
            bool stayed = false;
            ui::TestHooks::RunInNextModal([&](ui::Form& form) {
                const testsupport::CloseModalAtEnd closeAfter(form);
                TSNMPPanel* rowPanel = RowDialogPanel(form);
                ASSERT_NE(rowPanel, nullptr);
                EditOf(2)->SetText(c.mac);
                Rows().Rows[2].CheckBox->SetChecked(true);
                ASSERT_TRUE(testsupport::UserClick(rowPanel->ButtonPanel->SetCheckedButton));
                stayed = form.ModalResult() == ui::mrNone;
            });
            MarkLog();
            ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->EditButton));
            ASSERT_TRUE(stayed);
            ASSERT_TRUE(WaitIdle(*request_));
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(leftUp.Shown(), 1);
            EXPECT_EQ(Pdus("SET").size(), c.refused ? 1u : 0u);
            EXPECT_GE(ReadsUnder(StaticBindings), 1);
            if (c.refused) {
                EXPECT_THAT(Status(), StartsWith("Set: " + boxes.Calls()[0].Text + " Receive at "));
            } else {
                EXPECT_THAT(Status(), HasSubstr("Hardware Address"));
            }
            EXPECT_THAT(Status(), Not(HasSubstr("Ok!")));
        });
    }
}

// After a refused Set Checked in the edit form (its box left up a second), the user's next step there decides the
// list's line: a Set Checked the agent takes closes the form and the list's read shows its own result; a form the
// user closes without it (its Close, its close box) leaves the refusal on the line through that read.
TEST_F(ListViewPanelTest, AfterARefusalTheUsersNextStepInTheEditFormDecidesTheListsLine) {
    struct Case {
        const char* name;
        std::function<void(ui::Form&, TSNMPPanel&)> next;
        bool refusalStays;
    };
    const Case cases[] = {
        {"Set Checked taken",
         [](ui::Form&, TSNMPPanel& rowPanel) { testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton); },
         false},
        {"Close", [](ui::Form&, TSNMPPanel& rowPanel) { testsupport::UserClick(rowPanel.ButtonPanel->CloseButton); },
         true},
        {"close box",
         [](ui::Form& form, TSNMPPanel&) {
             testsupport::SendCloseEvent(*form.Widget());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedStaticBindings();
        const std::string mac = "0000DEADBEE" + std::to_string(&c - cases);
        OpenList(StaticBindings, 2, StaticBindingsStatus);
        RunDialog([&] {
            ASSERT_TRUE(testsupport::UserClickRow(&List(), 1));
            ui::MessageBoxRecorder boxes;
            testsupport::BoxesLeftUp leftUp;
            bool closedByTheUser = false;
            ui::TestHooks::RunInNextModal([&](ui::Form& form) {
                const testsupport::CloseModalAtEnd closeAfter(form);
                TSNMPPanel* rowPanel = RowDialogPanel(form);
                ASSERT_NE(rowPanel, nullptr);
                EditOf(2)->SetText(mac);
                Rows().Rows[2].CheckBox->SetChecked(true);
                ASSERT_EQ(Control(std::string("error ") + StaticBindings + ".3 notWritable 1"), "ok");
                ASSERT_TRUE(testsupport::UserClick(rowPanel->ButtonPanel->SetCheckedButton));
                ASSERT_EQ(form.ModalResult(), ui::mrNone);
                ASSERT_EQ(boxes.Calls().size(), 1u);
                c.next(form, *rowPanel);
                closedByTheUser = form.ModalResult() != ui::mrNone;
            });
            MarkLog();
            ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->EditButton));
            ASSERT_TRUE(WaitIdle(*request_));
            EXPECT_TRUE(closedByTheUser);
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(leftUp.Shown(), 1);
            EXPECT_EQ(Pdus("SET").size(), c.refusalStays ? 1u : 2u);
            EXPECT_GE(ReadsUnder(StaticBindings), 1);
            EXPECT_EQ(ListHas(mac), !c.refusalStays);
            if (c.refusalStays) {
                EXPECT_THAT(Status(), StartsWith("Set: " + boxes.Calls()[0].Text + " Receive at "));
            } else {
                EXPECT_THAT(Status(), StartsWith("Get: Ok!"));
            }
        });
    }
}

TEST_F(ListViewPanelTest, EditChangesARowAndNeverOffersCreateOrDestroy) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        const std::vector<std::string> statusItems = ComboItems(4);
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 1));
        const std::string ip = List().Items()[1]->ColumnText(1);
        MarkLog();
        InRowDialog(panel_->ButtonPanel->EditButton, [&](ui::Form& form, TSNMPPanel& rowPanel) {
            EXPECT_THAT(form.Caption(), HasSubstr("(Edit)"));
            EXPECT_EQ(EditOf(1)->Text(), ip);
            EXPECT_THAT(ComboItems(4), ::testing::ElementsAre("active"));
            // Keys are read-only in Edit.
            EXPECT_FALSE(Rows().Rows[0].CheckBox->Visible());
            EXPECT_FALSE(rowPanel.ButtonPanel->SetCheckedButton->Enabled());
            EditOf(2)->SetText("0000DEADBEEF");
            Rows().Rows[2].CheckBox->SetChecked(true);
            EXPECT_TRUE(rowPanel.ButtonPanel->SetCheckedButton->Enabled());
            ui::MessageBoxRecorder boxes;
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
            for (const ui::MessageBoxCall& call : boxes.Calls()) ADD_FAILURE() << call.Text;
        });
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u) << Status();
        const std::vector<std::string> varbinds = Varbinds(sets[0]);
        ASSERT_EQ(varbinds.size(), 1u);
        EXPECT_THAT(varbinds[0], HasSubstr("1.3.6.1.4.1.32473.12.38.3.3.1.3."));
        EXPECT_THAT(varbinds[0], HasSubstr("0000DEADBEEF"));
        // The RowStatus combo is whole again, in its former order.
        EXPECT_EQ(ComboItems(4), statusItems);
        EXPECT_TRUE(ListHas("0000DEADBEEF"));
    });
}

// A value that cannot be sent (not a MAC address): the row dialog says why in a box of its own (the status line is
// behind it, in the table dialog), stays open with what was typed, and nothing is sent.
TEST_F(ListViewPanelTest, AnEditWhoseValueCannotBeSentSaysWhyInItsOwnBoxAndKeepsWhatWasTyped) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 1));
        ui::MessageBoxRecorder boxes;
        MarkLog();
        InRowDialog(panel_->ButtonPanel->EditButton, [&](ui::Form& form, TSNMPPanel& rowPanel) {
            QApplication::setActiveWindow(form.Widget());
            TypeOver(EditOf(2), "xyz");
            Rows().Rows[2].CheckBox->SetChecked(true);
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
            EXPECT_EQ(form.ModalResult(), ui::mrNone);  // still open
            EXPECT_EQ(EditOf(2)->Text(), "xyz");
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_THAT(boxes.Calls()[0].Text, HasSubstr("Hardware Address"));
            EXPECT_EQ(boxes.Calls()[0].Owner, &form);
            EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
            EXPECT_THAT(Status(), HasSubstr("Hardware Address"));
        });
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

// An address the row's input rule refuses, typed and sent without leaving its edit: the rule's box says it once,
// and nothing is sent.
TEST_F(ListViewPanelTest, ARefusedAddressIsSaidOnceByItsRuleAndNothingIsSent) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        ui::MessageBoxRecorder boxes;
        MarkLog();
        InRowDialog(panel_->ButtonPanel->AddButton, [&](ui::Form& form, TSNMPPanel& rowPanel) {
            QApplication::setActiveWindow(form.Widget());
            TypeBinding("typed", "10.9.8.6", "00A0C9112244");
            TypeOver(EditOf(1), "10.9.8");
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
            EXPECT_EQ(form.ModalResult(), ui::mrNone);
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(boxes.Calls()[0].Text, " Please enter a valid IP address!");
            EXPECT_EQ(boxes.Calls()[0].Owner, &form);
        });
        EXPECT_TRUE(Pdus("SET").empty());
    });
}

TEST_F(ListViewPanelTest, DeleteAsksFirstThenDestroysTheSelectedRow) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        const int before = List().Items().Count();
        const std::string ip = List().Items()[2]->ColumnText(1);
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 2));
        MarkLog();
        {
            ui::MessageBoxRecorder boxes;
            boxes.QueueAnswer(ui::mrCancel);
            ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
            ASSERT_EQ(boxes.Calls().size(), 1u);
            EXPECT_EQ(boxes.Calls()[0].Text, "Are you sure to delete it?");
            EXPECT_EQ(boxes.Calls()[0].Type, ui::mtConfirmation);
            EXPECT_EQ(boxes.Calls()[0].Buttons, ui::mbOKCancel);
            EXPECT_TRUE(Pdus("SET").empty());
        }
        const std::vector<int32_t> accesses = [&] {
            std::vector<int32_t> a;
            for (int i = 0; i < request_->Request.Vars.GetCount(); ++i) a.push_back(request_->Request.Vars.GetVar(i)->Access);
            return a;
        }();
        ui::MessageBoxRecorder boxes(ui::mrOk);
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        const std::vector<std::string> varbinds = Varbinds(sets[0]);
        EXPECT_TRUE(std::any_of(varbinds.begin(), varbinds.end(), [](const std::string& v) {
            return v.rfind(std::string(StatusColumnOid) + ".", 0) == 0 && v.find("=INTEGER:6") != std::string::npos;
        })) << sets[0];
        // Read again as Refresh reads: asynchronously, after Delete has returned.
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_EQ(List().Items().Count(), before - 1);
        EXPECT_FALSE(ListHas(ip));
        EXPECT_EQ(request_->Mode, NxSNMPRequest2Controls::ModeAsync);
        for (int i = 0; i < request_->Request.Vars.GetCount(); ++i)
            EXPECT_EQ(request_->Request.Vars.GetVar(i)->Access, accesses[static_cast<size_t>(i)]);
    });
}

// A list read with fewer keys than its table's index (here the pool name of a pool-and-address index): each row
// keeps the rest of its instance, so Edit and Delete write to the row's whole instance.
TEST_F(ListViewPanelTest, ARowReadWithFewerKeysThanItsIndexIsWrittenAtItsWholeInstance) {
    OpenList(StaticBindings, 1, StaticBindingsStatus);
    RunDialog([&] {
        ASSERT_EQ(List().Items().Count(), 3);
        const std::string row2 = "4.114.111.119.50.10.0.0.2";  // "row2", 10.0.0.2
        ui::MessageBoxRecorder boxes(ui::mrOk);  // answers Delete's question; a refused write shows here too
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 1));
        MarkLog();
        InRowDialog(panel_->ButtonPanel->EditButton, [&](ui::Form&, TSNMPPanel& rowPanel) {
            EditOf(2)->SetText("0000DEADBEEF");
            Rows().Rows[2].CheckBox->SetChecked(true);
            ASSERT_TRUE(testsupport::UserClick(rowPanel.ButtonPanel->SetCheckedButton));
        });
        std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u) << Status();
        EXPECT_THAT(Varbinds(sets[0]), ::testing::ElementsAre(HasSubstr("1.3.6.1.4.1.32473.12.38.3.3.1.3." + row2 + "=")));
        EXPECT_TRUE(ListHas("0000DEADBEEF"));
        for (const ui::MessageBoxCall& call : boxes.Calls()) ADD_FAILURE() << call.Text;
        // The last row walked is not the one selected: Delete still takes the selected row's instance.
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 1));
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
        sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u) << Status();
        EXPECT_THAT(Varbinds(sets[0]), ::testing::ElementsAre(std::string(StatusColumnOid) + "." + row2 + "=INTEGER:6"));
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_EQ(List().Items().Count(), 2);
        EXPECT_FALSE(ListHas("0000DEADBEEF"));
    });
}

TEST_F(ListViewPanelTest, WhileAWalkIsHeldRefreshIsIgnoredAndStopEndsIt) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    // Stop is hidden on a list panel unless its dialog shows it (a page with Stop shown).
    panel_->ButtonPanel->StopButton->Show();
    panel_->ButtonPanel->ArrangeButtons();
    RunDialog([&] {
        request_->Request.Timeout = 1000;  // held answers must not time out
        ASSERT_EQ(Control("hold 1.3.6.1.4.1.32473.12.38.3.3.1"), "ok");
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->RefreshButton));
        ASSERT_TRUE(request_->Busy);
        ASSERT_TRUE(RunUntil([&] { return ReadsUnder("1.3.6.1.4.1.32473.12.38.3.3.1") >= 1; }));
        const int reads = ReadsUnder("1.3.6.1.4.1.32473.12.38.3.3.1");
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->RefreshButton));
        EXPECT_TRUE(request_->Busy);
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->StopButton));
        EXPECT_EQ(request_->Request.Active, 0);
        ASSERT_EQ(Control("clear"), "ok");
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_EQ(ReadsUnder("1.3.6.1.4.1.32473.12.38.3.3.1"), reads);
        EXPECT_THAT(Status(), HasSubstr("Stop, SNMP Request is not active."));
    });
}

TEST_F(ListViewPanelTest, EditWaitsUntilARunningWalkHasEnded) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        // The walk is held after its first row (the request naming the first row's status), longer than a second,
        // so a one-second wait would open the dialog while the walk still runs.
        request_->Request.Timeout = 1000;  // held answers must not time out
        ASSERT_EQ(Control(std::string("hold ") + StatusColumnOid + ".4.114.111.119.49.10.0.0.1 1500"), "ok");
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->RefreshButton));
        ASSERT_TRUE(request_->Busy);
        const auto start = std::chrono::steady_clock::now();
        // Refresh disabled Edit: the user clicks the first row as it shows, which enables it again.
        ASSERT_TRUE(RunUntil([&] { return List().ShownRowCount() == 1; }));
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 0));
        ASSERT_TRUE(request_->Busy);
        bool busyInDialog = true;
        InRowDialog(panel_->ButtonPanel->EditButton, [&](ui::Form&, TSNMPPanel&) { busyInDialog = request_->Busy; });
        EXPECT_FALSE(busyInDialog);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
        ASSERT_EQ(Control("clear"), "ok");
    });
}

TEST_F(ListViewPanelTest, AgentErrorsAndTimeOutsShowInTheStatusBar) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        ASSERT_EQ(Control("error 1.3.6.1.4.1.32473.12.38.3.3.1 genErr"), "ok");
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->RefreshButton));
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_THAT(Status(), ::testing::StartsWith("Get: "));
        EXPECT_THAT(Status(), ::testing::Not(HasSubstr("Ok!")));
        const std::string errorLine = Status();
        ASSERT_EQ(Control("clear"), "ok");
        request_->Request.Timeout = 20;
        request_->Request.Retries = 0;
        ASSERT_EQ(Control("drop 1.3.6.1.4.1.32473.12.38.3.3.1 5"), "ok");
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->RefreshButton));
        EXPECT_TRUE(WaitIdle(*request_));
        EXPECT_THAT(Status(), HasSubstr("timed out"));
        EXPECT_NE(Status(), errorLine);
    });
}

TEST_F(ListViewPanelTest, WrongRowStatusTextsAreRefused) {
    dialog_ = std::make_unique<TConfigForm>(&ui::Application::Instance());
    request_ = NewRequest(dialog_.get(), StaticBindings, MVT_UMV, 2);
    try {
        dialog_->CreateListViewPanel(request_, StaticBindingsStatus, "createAndWait", -1, "");
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndWait");
    }
}

TEST_F(ListViewPanelTest, AddWithoutDeleteShowsAddOnly) {
    dialog_ = std::make_unique<TConfigForm>(&ui::Application::Instance());
    request_ = NewRequest(dialog_.get(), StaticBindings, MVT_UMV, 2);
    panel_ = dialog_->CreateListViewPanel(request_, StaticBindingsStatus, "createAndGo", -1, "");
    EXPECT_TRUE(panel_->ButtonPanel->AddButton->Visible());
    EXPECT_FALSE(panel_->ButtonPanel->DeleteButton->Visible());
}

}  // namespace

// Close while the list's walk waits for an answer that never comes: while the dialog waits for that answer's
// time-out to close, the user clicks Add, then Edit on the row selected before. Neither is taken: no row dialog
// opens, no read starts, and the dialog has closed within the request's time-out and retry.
TEST_F(ListViewPanelTest, WhileTheDialogClosesAfterItsWalkAddAndEditAreNotTaken) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    const std::string held = std::string(StaticBindings) + ".3.4.114.111.119.49.10.0.0.1";  // after "row1"
    bool rowDialog = false;
    std::unique_ptr<testsupport::ClickWhen> add;
    std::unique_ptr<testsupport::ClickWhen> edit;
    std::chrono::steady_clock::time_point closeClicked;
    ui::TestHooks::RunInNextModal([&](ui::Form& form) {
        ASSERT_TRUE(WaitIdle(*request_));
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 0));
        ASSERT_TRUE(panel_->ButtonPanel->EditButton->Enabled());
        request_->Request.Timeout = 50;  // 0.5 s per try
        request_->Request.Retries = 1;
        ASSERT_EQ(Control("drop " + held + " 2"), "ok");
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->RefreshButton));
        ASSERT_TRUE(RunUntil([&] { return ReadsUnder(held) > 0; }));
        MarkLog();
        // Once the close waits, the user clicks Add; after it, Edit.
        add = std::make_unique<testsupport::ClickWhen>(panel_->ButtonPanel->AddButton,
                                                       [&form] { return form.ModalResult() != ui::mrNone; });
        edit =
            std::make_unique<testsupport::ClickWhen>(panel_->ButtonPanel->EditButton, [&] { return add->Clicked(); });
        ui::TestHooks::RunInNextModal([&](ui::Form& row) {
            rowDialog = true;
            row.Close();
        });
        closeClicked = std::chrono::steady_clock::now();
        ui::Control* close = panel_->ButtonPanel->CloseButton;
        testsupport::WindowClickAt(close->Widget(), QRectF(close->Widget()->rect()).center());
    });
    dialog_->ShowModal();
    const auto closing = std::chrono::steady_clock::now() - closeClicked;
    ui::TestHooks::ClearModalDrivers();
    ASSERT_TRUE(add && edit);
    EXPECT_TRUE(dialog_->Requests.empty());
    EXPECT_TRUE(add->Clicked() && edit->Clicked()) << "the dialog closed before the clicks";
    EXPECT_FALSE(rowDialog) << "a row dialog opened on the closing dialog";
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(ReadsUnder(held))) << "a read started while the dialog closed";
    EXPECT_LT(closing, std::chrono::milliseconds(2 * 500 + 1000));
}

// A Delete whose SET cannot be built (no user input gives one: every listed row is written at the instance it was
// read at; here the selected row's address is changed under the list to one that is no address): nothing is sent,
// and the failure stays on the list's line through the read that follows.
TEST_F(ListViewPanelTest, ADeleteThatCannotBeSentKeepsItsFailureOnTheLine) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 0));
        ui::ListItem* row = List().Selected();
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->ColumnText(1), "10.0.0.1");
        row->SubItems().Put(0, "10.0.0");
        ui::MessageBoxRecorder boxes(ui::mrOk);
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
        ASSERT_TRUE(WaitIdle(*request_));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Text, "Are you sure to delete it?");
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_GE(ReadsUnder(StaticBindings), 1);
        EXPECT_EQ(List().Items().Count(), 3);
        EXPECT_THAT(Status(), HasSubstr("Bad value of the associated SNMP variable's (partial) data! (IP Address)"));
        EXPECT_THAT(Status(), Not(HasSubstr("Ok!")));
    });
}

// The read after a write that cannot start (no user input gives one; here the request raises as the read begins):
// the write went out, and the read's failure is on the list's line, not the write's "Ok!".
TEST_F(ListViewPanelTest, AReadAfterAWriteThatCannotStartKeepsItsFailureOnTheLine) {
    OpenList(StaticBindings, 2, StaticBindingsStatus);
    RunDialog([&] {
        ASSERT_TRUE(testsupport::UserClickRow(&List(), 0));
        request_->OnBeforeGet = [] { throw Exception("The list cannot be read now."); };
        ui::MessageBoxRecorder boxes(ui::mrOk);
        MarkLog();
        ASSERT_TRUE(testsupport::UserClick(panel_->ButtonPanel->DeleteButton));
        request_->OnBeforeGet = nullptr;
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_THAT(Status(), HasSubstr("The list cannot be read now."));
        EXPECT_FALSE(request_->Busy);
    });
}

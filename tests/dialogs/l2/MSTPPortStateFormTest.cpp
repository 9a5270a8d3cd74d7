// The MSTP port state table and its edit form against the simulator, opened through the menu command: the walk,
// the edit form's disabled controls, what a port's SET carries under each spanning-tree version, and Edit refused
// while the table is being read.
#include "DedicatedDialogFixture.h"
#include "MSTPPortStateEditFormUnit.h"
#include "MSTPPortStateFormUnit.h"
#include "ProgressBoxDriver.h"

#include "ComCtrls.h"
#include "DeviceWindow.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Name of the menu handler each test runs to open the port state form.
constexpr const char* Handler = "PortStateInformation1Click";
const std::string PortEntry = "1.3.6.1.4.1.32473.12.15.2.4.1";
// The version scalar is read apart from the table; its value decides whether a port's SET carries
// column 3.
const std::string Version = "1.3.6.1.4.1.32473.12.15.1.2.0";

// Column(arc) gives one column of PortEntry; a cell is that plus a port index, as Column(3) + ".2"
// for port 2.
std::string Column(int arc) { return PortEntry + "." + std::to_string(arc); }

// The OIDs of a logged PDU's varbinds.
std::vector<std::string> Oids(const std::string& line) {
    std::vector<std::string> oids;
    // Each varbind is taken as "oid=type:value", so the text before the first '=' is its OID; a
    // varbind without '=' is kept whole, since find returns npos and substr then takes the rest.
    for (const std::string& varbind : Varbinds(line)) oids.push_back(varbind.substr(0, varbind.find('=')));
    return oids;
}

class MSTPPortStateFormTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        window.Address = "127.0.0.1";
        SetDeviceWindow(&window);
        // Seeds ports 1 to 4 and makes the version writable with value 1, which the tests expect
        // to read as "rstp" unless they set another.
        SeedRows(PortEntry, "1-4");
        ASSERT_EQ(Control("set-rw " + Version + " int 1"), "ok");
    }
    void TearDown() override {
        // The pointer handed to SetDeviceWindow points at the window member, so it is cleared
        // before the fixture and that member go away.
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
    }
    void Open(const std::function<void(TMSTPPortStateForm&)>& driver) {
        // Unlike the LLDP tests' OpenWhenIdle, this waits for the PortStateRequest walk before
        // driver runs.
        OpenWhenWalked<TMSTPPortStateForm>(
            Handler, [](TMSTPPortStateForm& form) -> DialogTable& { return form.PortStateRequest; }, driver);
    }
    static bool WaitWalk(TMSTPPortStateForm& form) { return DedicatedDialogTest::WaitWalk(form.PortStateRequest); }
    static void Select(TMSTPPortStateForm& form, int row) { form.lvMSTPPortState->SetItemIndex(row); }

    DeviceWindowValues window;
};

// A left-button double click on list at point of its viewport, as the mouse sends it: press, release, double
// click, release.
void DoubleClickAt(ui::ListView& list, const QPointF& point) {
    // When the list cannot be reached by the user, no event is sent and the caller's later
    // expectations show what did not happen.
    if (!UserCanReach(&list, "double-click")) return;
    // Events go to the table view's viewport, the widget that receives mouse input for its cells;
    // point is in viewport coordinates and the global position is derived from it.
    QWidget* viewport = static_cast<QTableView*>(list.Widget())->viewport();
    const QPointF global = viewport->mapToGlobal(point);
    // A double click as the platform delivers it: the second press arrives as MouseButtonDblClick,
    // and every release reports no buttons still held.
    const std::pair<QEvent::Type, Qt::MouseButtons> steps[] = {{QEvent::MouseButtonPress, Qt::LeftButton},
                                                              {QEvent::MouseButtonRelease, Qt::NoButton},
                                                              {QEvent::MouseButtonDblClick, Qt::LeftButton},
                                                              {QEvent::MouseButtonRelease, Qt::NoButton}};
    for (const auto& [type, buttons] : steps) {
        // Every event names the left button as the one that changed; buttons gives the buttons
        // held once the event has happened.
        QMouseEvent event(type, point, point, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
}

// A double click on row of list, at the centre of its first cell.
void DoubleClickRow(ui::ListView& list, int row) {
    // Rows are flushed to the view first, so the model has an index for row and visualRect
    // describes where it is.
    list.FlushRows();
    auto* view = static_cast<QTableView*>(list.Widget());
    DoubleClickAt(list, QRectF(view->visualRect(view->model()->index(row, 0))).center());
}

// A double click on list below its last row.
void DoubleClickBesideTheRows(ui::ListView& list) {
    list.FlushRows();
    auto* view = static_cast<QTableView*>(list.Widget());
    const int rows = view->model()->rowCount();
    // With no rows the click goes to y 0; otherwise 10 pixels under the last row, as 4 rows of
    // height 20 from the top end at bottom 79 and give 89.
    const int below = rows == 0 ? 0 : view->visualRect(view->model()->index(rows - 1, 0)).bottom() + 10;
    // The point must still lie inside the viewport, or the click would miss the list.
    ASSERT_LT(below, view->viewport()->height());
    DoubleClickAt(list, QPointF(10, below));
}

TEST_F(MSTPPortStateFormTest, OpensWithEveryPortAndEditFollowsTheSelection) {
    Open([&](TMSTPPortStateForm& form) {
        EXPECT_EQ(MSTPPortStateForm, &form);
        // The edit form is created with the table form and published through its own global
        // pointer; both pointers are null again once the dialog closes.
        EXPECT_EQ(MSTPPortStateEditForm, form.EditForm);
        EXPECT_EQ(form.Caption(), "STP Port State Information: 127.0.0.1");
        ASSERT_EQ(form.lvMSTPPortState->Items().Count(), 4);
        EXPECT_EQ(form.StaticText1->Caption(), "4");
        EXPECT_EQ(form.lvMSTPPortState->Items()[1]->Caption(), "2");
        ASSERT_EQ(form.lvMSTPPortState->Columns().Count(), 14);
        EXPECT_EQ(form.lvMSTPPortState->Columns()[2]->Caption(), "Admin HelloTime");
        EXPECT_EQ(form.lvMSTPPortState->Columns()[13]->Caption(), "Restricted TCN");
        // The version label holds the read value but is kept hidden.
        EXPECT_EQ(form.lblSTPVersion->Caption(), "rstp");
        EXPECT_FALSE(form.lblSTPVersion->Visible());
        EXPECT_THAT(Status(form), HasSubstr("Ok!"));
        EXPECT_FALSE(form.btnEdit->Enabled());
        // Selecting a row enables Edit and fills the edit form's port index at once, before the
        // edit form is shown: row 2 is port 3.
        Select(form, 2);
        EXPECT_TRUE(form.btnEdit->Enabled());
        EXPECT_EQ(form.EditForm->edtPortIndex->Text(), "3");
        form.lvMSTPPortState->ClearSelection();
        EXPECT_FALSE(form.btnEdit->Enabled());
    });
    EXPECT_EQ(MSTPPortStateForm, nullptr);
    EXPECT_EQ(MSTPPortStateEditForm, nullptr);
}

TEST_F(MSTPPortStateFormTest, AnEmptyTableCountsZero) {
    ASSERT_EQ(Control("remove " + PortEntry), "ok");
    Open([&](TMSTPPortStateForm& form) {
        EXPECT_EQ(form.lvMSTPPortState->Items().Count(), 0);
        EXPECT_EQ(form.StaticText1->Caption(), "0");
    });
}

TEST_F(MSTPPortStateFormTest, APortsSetLeavesAdminHelloTimeOutUnderStpAndRstpOnly) {
    struct Case {
        int VersionValue;
        const char* VersionText;
        bool SendsAdminHelloTime;
    };
    ui::MessageBoxRecorder boxes;
    Open([&](TMSTPPortStateForm& form) {
        // Records each variable's Access before any SET, so every round can check that editing
        // left the request's variables as they were.
        std::vector<int32_t> access;
        for (int i = 0; i < form.PortStateRequest.Vars().GetCount(); ++i)
            access.push_back(form.PortStateRequest.Vars().GetVar(i)->Access);
        // Each round writes a new version to the agent, then Refresh rereads both the table and
        // the version before the edit.
        for (const Case c : {Case{1, "rstp", false}, Case{2, "mstp", true}, Case{0, "stp", false}}) {
            SCOPED_TRACE(c.VersionText);
            ASSERT_EQ(Control("set-rw " + Version + " int " + std::to_string(c.VersionValue)), "ok");
            ASSERT_TRUE(UserClick(form.btnRefresh));
            ASSERT_TRUE(WaitWalk(form));
            EXPECT_EQ(form.lblSTPVersion->Caption(), c.VersionText);
            // MarkLog starts a new stretch of log, so Pdus("SET") counts only this round's SET.
            MarkLog();
            Select(form, 1);
            bool shown = false;
            // The driver runs inside the modal edit form that the table form's btnEdit shows;
            // clicking the edit form's own btnEdit sends the SET.
            ui::TestHooks::RunInNextModal([&](ui::Form& editForm) {
                shown = true;
                TMSTPPortStateEditForm& edit = *form.EditForm;
                EXPECT_EQ(&editForm, &edit);
                EXPECT_EQ(edit.Caption(), "MSTP Port State Information: 127.0.0.1 (Edit)");
                EXPECT_EQ(edit.edtPortIndex->Text(), "2");
                // Index and operational values are shown but disabled; every admin value listed
                // next can be changed.
                for (ui::Control* control : std::initializer_list<ui::Control*>{
                         edit.edtPortIndex, edit.edtOperHelloTime, edit.cbxOperEdgePort, edit.cbxOperP2P})
                    EXPECT_FALSE(control->Enabled()) << control->Name();
                for (ui::Control* control : std::initializer_list<ui::Control*>{
                         edit.edtAdminHelloTime, edit.cbxPortEnable, edit.edtExtPathCost, edit.cbxMigration,
                         edit.cbxAdminEdgePort, edit.cbxAdminP2P, edit.cbxSTPlbd, edit.cbxBPDUFlt, edit.cbxSTPRole,
                         edit.cbxSTPTCN})
                    EXPECT_TRUE(control->Enabled()) << control->Name();
                edit.edtAdminHelloTime->SetText("300");
                edit.edtExtPathCost->SetText("2000");
                // For "disabled" and "auto" the test expects columns 4 and 9 to carry INTEGER:2.
                ChooseItem(edit.cbxPortEnable, "disabled");
                ChooseItem(edit.cbxAdminP2P, "auto");
                ASSERT_TRUE(UserClick(edit.btnEdit));
            });
            ASSERT_TRUE(UserClick(form.btnEdit));
            EXPECT_TRUE(shown);
            // Once the edit form returns, Edit is disabled again.
            EXPECT_FALSE(form.btnEdit->Enabled());
            ASSERT_TRUE(WaitWalk(form));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            std::vector<std::string> expected;
            // Columns 8 and 10 are never sent; the rest go in rising order, all for port 2, with
            // column 3 only when the version asks for it.
            for (int arc : {3, 4, 5, 6, 7, 9, 11, 12, 13, 14})
                if (arc != 3 || c.SendsAdminHelloTime) expected.push_back(Column(arc) + ".2");
            EXPECT_THAT(Oids(sets[0]), ElementsAreArray(expected));
            const std::vector<std::string> varbinds = Varbinds(sets[0]);
            EXPECT_THAT(varbinds, ::testing::Contains(Column(4) + ".2=INTEGER:2"));
            EXPECT_THAT(varbinds, ::testing::Contains(Column(5) + ".2=INTEGER:2000"));
            EXPECT_THAT(varbinds, ::testing::Contains(Column(9) + ".2=INTEGER:2"));
            if (c.SendsAdminHelloTime) {
                // When Admin HelloTime is sent, it is the first varbind.
                EXPECT_EQ(varbinds[0], Column(3) + ".2=INTEGER:300");
            }
            // The table and the version are read again.
            EXPECT_EQ(form.lvMSTPPortState->Items()[1]->SubItems()[3], "2000");
            for (size_t i = 0; i < access.size(); ++i)
                EXPECT_EQ(form.PortStateRequest.Vars().GetVar(static_cast<int>(i))->Access, access[i]) << i;
        }
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(MSTPPortStateFormTest, ARefusedSetShowsItsErrorAndTheTableIsReadAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](TMSTPPortStateForm& form) {
        // The simulator refuses the next SET on the table with wrongValue, so the edit reaches the
        // agent but is not applied.
        ASSERT_EQ(Control("error " + PortEntry + " wrongValue 1"), "ok");
        Select(form, 0);
        ui::TestHooks::RunInNextModal([&](ui::Form&) {
            form.EditForm->edtExtPathCost->SetText("5000");
            ASSERT_TRUE(UserClick(form.EditForm->btnEdit));
        });
        ASSERT_TRUE(UserClick(form.btnEdit));
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        // The refusal shows as exactly one message box with a text.
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_EQ(boxes.Calls()[0].Caption, "QSW2126P");
        EXPECT_FALSE(boxes.Calls()[0].Text.empty());
        ASSERT_EQ(form.lvMSTPPortState->Items().Count(), 4);
        EXPECT_NE(form.lvMSTPPortState->Items()[0]->SubItems()[3], "5000");
        // Even after a refused SET, the Admin HelloTime variable is readwrite again.
        EXPECT_EQ(form.PortStateRequest.Vars().GetVar(TMSTPPortStateEditForm::AdminHelloTime)->Access, readwrite);
        // The dialog stays usable: the next Refresh reads.
        MarkLog();
        ASSERT_TRUE(UserClick(form.btnRefresh));
        ASSERT_TRUE(WaitWalk(form));
        // A GETNEXT after the mark shows Refresh still starts a walk after the refusal.
        EXPECT_FALSE(Pdus("GETNEXT").empty());
    });
}

TEST_F(MSTPPortStateFormTest, EditAndRefreshWhileTheTableIsReadAreRefused) {
    ui::MessageBoxRecorder boxes;
    Open([&](TMSTPPortStateForm& form) {
        // The walk names the readable columns (the index is not): the step after port 1 is held.
        ASSERT_TRUE(
            HoldWalkAfterFirstRow(form.PortStateRequest, *form.lvMSTPPortState, form.btnRefresh, Column(2) + ".1"));
        // Twenty passes of the event loop let the first row reach the list while the walk stays
        // held.
        for (int i = 0; i < 20; ++i) ui::Application::Instance().ProcessMessages();
        ASSERT_EQ(form.lvMSTPPortState->Items().Count(), 1);
        Select(form, 0);
        bool shown = false;
        // If Edit is refused, no modal shows and this driver stays unused; TakeUnusedModalDriver
        // then takes it back, so it cannot act on a later modal.
        ui::TestHooks::RunInNextModal([&](ui::Form& other) {
            shown = true;
            other.Close();
        });
        ASSERT_TRUE(UserClick(form.btnEdit));
        EXPECT_FALSE(shown);
        EXPECT_TRUE(TakeUnusedModalDriver());
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{"Get data not complete"});
        MarkLog();
        EXPECT_TRUE(UserClick(form.btnRefresh));  // ignored without a word
        EXPECT_EQ(boxes.Calls().size(), 1u);
        // Stop during the held walk, then release: the held answer still adds port 2, but no
        // further GETNEXT follows it.
        EXPECT_TRUE(UserClick(form.btnStop));
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitWalk(form));
        EXPECT_EQ(form.lvMSTPPortState->Items().Count(), 2);
        EXPECT_TRUE(NothingSent("GETNEXT"));  // no new walk, and no row asked for after the stop
    });
}

TEST_F(MSTPPortStateFormTest, ADoubleClickOnARowOpensTheEditFormAndCloseWritesNothing) {
    Open([&](TMSTPPortStateForm& form) {
        bool shown = false;
        // Row 3 is port 4; closing the edit form with btnClose must send no SET.
        ui::TestHooks::RunInNextModal([&](ui::Form&) {
            shown = true;
            EXPECT_EQ(form.EditForm->edtPortIndex->Text(), "4");
            ASSERT_TRUE(UserClick(form.EditForm->btnClose));
        });
        DoubleClickRow(*form.lvMSTPPortState, 3);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_FALSE(form.btnEdit->Enabled());
    });
}

// The version was never read (the switch has no such object): the label keeps its design caption and a port's SET
// carries Admin HelloTime, as under "mstp".
TEST_F(MSTPPortStateFormTest, WithoutAVersionReadAPortsSetCarriesAdminHelloTime) {
    // With the version removed, the label keeps its design caption and a SET for port 1 starts
    // with column 3.
    ASSERT_EQ(Control("remove " + Version), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TMSTPPortStateForm& form) {
        EXPECT_EQ(form.lblSTPVersion->Caption(), "STP Version");
        Select(form, 0);
        ui::TestHooks::RunInNextModal([&](ui::Form&) {
            form.EditForm->edtAdminHelloTime->SetText("300");
            EXPECT_TRUE(UserClick(form.EditForm->btnEdit));
        });
        ASSERT_TRUE(UserClick(form.btnEdit));
        ASSERT_TRUE(WaitWalk(form));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(Varbinds(sets[0]).front(), Column(3) + ".1=INTEGER:300");
        EXPECT_EQ(form.lblSTPVersion->Caption(), "STP Version");
    });
}

TEST_F(MSTPPortStateFormTest, TheVersionIsReadWithoutTouchingTheStatusPanel) {
    ui::MessageBoxRecorder boxes;
    Open([&](TMSTPPortStateForm& form) {
        const std::string status = Status(form);
        EXPECT_THAT(status, HasSubstr("Ok!"));
        // The next read of the version fails with genErr, so the test can check that the failure
        // reaches neither status line nor message box.
        ASSERT_EQ(Control("error " + Version + " genErr 1"), "ok");
        // Edit is disabled without a row; a double click on the list beside its rows runs Edit's step there: the
        // version is read again, nothing else.
        EXPECT_FALSE(form.btnEdit->Enabled());
        // With no row selected, the double click runs Edit's step anyway; only one GET, the
        // version's, is expected, and the label keeps "rstp".
        DoubleClickBesideTheRows(*form.lvMSTPPortState);
        EXPECT_EQ(Pdus("GET").size(), 1u);
        EXPECT_EQ(Status(form), status);  // its failure is not shown either
        EXPECT_EQ(form.lblSTPVersion->Caption(), "rstp");
        EXPECT_TRUE(boxes.Calls().empty());
    });
}

TEST_F(MSTPPortStateFormTest, UnderMstpARefusedSetLeavesTheListAsItWas) {
    // Under "mstp" a refused SET does not lead to a reread: no GETNEXT or GETBULK, and the four
    // rows stay.
    ASSERT_EQ(Control("set-rw " + Version + " int 2"), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TMSTPPortStateForm& form) {
        ASSERT_EQ(form.lblSTPVersion->Caption(), "mstp");
        ASSERT_EQ(Control("error " + PortEntry + " wrongValue 1"), "ok");
        Select(form, 0);
        ui::TestHooks::RunInNextModal([&](ui::Form&) {
            form.EditForm->edtExtPathCost->SetText("5000");
            ASSERT_TRUE(UserClick(form.EditForm->btnEdit));
        });
        ASSERT_TRUE(UserClick(form.btnEdit));
        // Waits both for the refusal's box and for the request to leave its busy state, so the
        // checks below see the final state.
        ASSERT_TRUE(RunUntil([&] { return boxes.Calls().size() == 1 && !form.PortStateRequest.Busy(); }));
        EXPECT_EQ(Pdus("SET").size(), 1u);
        EXPECT_TRUE(Pdus("GETNEXT").empty());
        EXPECT_TRUE(Pdus("GETBULK").empty());
        EXPECT_EQ(form.lvMSTPPortState->Items().Count(), 4);
        EXPECT_TRUE(form.PortStateRequest.Complete());
    });
}

TEST_F(MSTPPortStateFormTest, ClosingFreesTheVersionRequestBeforeTheTableRequest) {
    ASSERT_EQ(Control("set-rw " + Version + " int 2"), "ok");
    ui::MessageBoxRecorder boxes;
    bool versionFreedFirst = false;
    Open([&](TMSTPPortStateForm& form) {
        // Under "mstp" the SET's answer brings a read, held after its first row: closing waits for it.
        form.PortStateRequest.Request()->Request.Timeout = 1000;
        // Holds the reread that follows the SET's answer under "mstp" after its first row, so the
        // table request is still busy when Close is clicked.
        ASSERT_EQ(Control("hold " + Column(2) + ".1"), "ok");
        Select(form, 0);
        ui::TestHooks::RunInNextModal([&](ui::Form&) { UserClick(form.EditForm->btnEdit); });
        ASSERT_TRUE(UserClick(form.btnEdit));
        ASSERT_TRUE(form.PortStateRequest.Busy());
        Then([&] {
            // Records whether the version request was already freed while the table request still
            // had its own, then releases the held answer.
            versionFreedFirst = !form.VersionRequest.HasRequest() && form.PortStateRequest.HasRequest();
            ASSERT_EQ(Control("release"), "ok");
        });
        ASSERT_TRUE(UserClick(form.btnClose));
    });
    EXPECT_TRUE(versionFreedFirst);
    EXPECT_TRUE(boxes.Calls().empty());
}

// The switch slow to answer the STP version as the dialog opens, the user stops that read in its box: the port
// table's first read, asked in the same step, is not started and counts as a read the user stopped. The dialog opens
// without rows, the stop on its status line and no walk ended there; it is not held: Close closes it, and with the
// agent back Refresh reads the table.
TEST_F(MSTPPortStateFormTest, AVersionReadStoppedAsTheDialogOpensHoldsNeitherCloseNorRefresh) {
    enum class Next { Close, RefreshWithTheAgentBack };
    for (const Next next : {Next::Close, Next::RefreshWithTheAgentBack}) {
        SCOPED_TRACE(next == Next::Close ? "Close" : "Refresh with the agent back");
        // The simulator drops every try of the opening version read, as the trailing comment says,
        // so the read hangs until the user stops it.
        ASSERT_EQ(Control("drop " + Version + " 2"), "ok");  // every try of the opening read
        ui::MessageBoxRecorder boxes;
        const LongTries longTries;
        // The StopWhenTheBoxShows object clicks Stop in the wait box once it shows; user.Clicked()
        // tells whether a box showed at all.
        const StopWhenTheBoxShows user;
        bool closed = false;
        // RunCommand is used, not Open: no walk ends before driver runs, because the table's first
        // read is never started.
        RunCommand<TMSTPPortStateForm>(Handler, [&](TMSTPPortStateForm& form) {
            ASSERT_TRUE(user.Clicked()) << "no box showed while the version was read";
            EXPECT_EQ(ReadWaitForm, nullptr);
            EXPECT_TRUE(form.PortStateRequest.Complete());
            EXPECT_FALSE(form.PortStateRequest.Busy());
            EXPECT_EQ(form.lvMSTPPortState->Items().Count(), 0);
            EXPECT_EQ(form.StaticText1->Caption(), "0");
            EXPECT_THAT(Status(form), HasSubstr("Read stopped"));  // no walk's end wrote after it
            EXPECT_TRUE(NothingSent("GETNEXT"));
            if (next == Next::Close) {
                ASSERT_TRUE(UserClick(form.btnClose));
                // Close counts as done if the form is gone, per its life token, or its table
                // request has been freed.
                Then([&, life = form.LifeToken()] { closed = life.expired() || !form.PortStateRequest.HasRequest(); });
                return;
            }
            // Clearing the simulator ends the drops, so the Refresh below reads the table and the
            // version.
            ASSERT_EQ(Control("clear"), "ok");
            ASSERT_TRUE(UserClick(form.btnRefresh));
            // Refresh must walk column 2 exactly once; ReadSeen bounds how long RunUntil waits.
            ASSERT_TRUE(RunUntil([&] { return Walks(Column(2)) == 1; }, ReadSeen)) << "Refresh read nothing";
            ASSERT_TRUE(WaitWalk(form));
            EXPECT_EQ(form.lvMSTPPortState->Items().Count(), 4);
            EXPECT_EQ(form.lblSTPVersion->Caption(), "rstp");
            EXPECT_THAT(Status(form), HasSubstr("Ok!"));
        });
        if (next == Next::Close) {
            EXPECT_TRUE(closed) << "Close was refused";
        }
        EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
        // Clearing after each round keeps one round's drops and errors from reaching the next.
        ASSERT_EQ(Control("clear"), "ok");
    }
}

}  // namespace

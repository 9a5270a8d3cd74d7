// The two LLDP port configuration dialogs against the simulator, opened through their menu commands: the TLV octets
// listed and edited as names, what Edit sends (and the read after it), the pickers' round trip (the dot3 picker's
// hidden powerViaMDI kept), and Refresh during a walk.
#include "DedicatedDialogFixture.h"
#include "EventWait.h"
#include "SeenWindow.h"
#include "LLDPDot3PortConfigTable.h"
#include "LLDPPortConfigTable.h"
#include "lldpDot3portconfigedit.h"
#include "lldpportconfigedit.h"

#include "DeviceWindow.h"
#include "ListView.h"
#include "StdCtrls.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

// The port configuration entry. Its cells are read with Column(PortEntry, n) plus a port number.
constexpr const char* PortEntry = "1.0.8802.1.1.2.1.1.6.1";
constexpr const char* Dot3Entry = "1.0.8802.1.1.2.1.5.4623.1.1.1.1";
// Returns "entry.column." with a trailing dot, so appending a port names one cell. The tests strip
// that dot to name the whole column for Walks.
std::string Column(const char* entry, int column) { return std::string(entry) + "." + std::to_string(column) + "."; }

// The octet a varbind of one octet carries, as two hex digits (the log shows a printable octet as a string).
std::string SentOctet(const std::string& varbind) {
    // Everything after the first '=' of "name=value".
    const std::string value = varbind.substr(varbind.find('=') + 1);
    // A value logged as hex already is the two digits.
    if (value.rfind("HEX:", 0) == 0) return value.substr(4);
    char hex[4];
    // The printable form is STRING:"c". Its eight leading characters (STRING: and the quote) put
    // the octet at index 8, and at() throws if the value is shorter.
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(value.at(8)));  // STRING:"c"
    return hex;
}

// A left click on control as the mouse gives it.
void ClickOn(ui::Control* control) {
    // A press and then a release at the widget's centre, sent straight to the widget. The release
    // reports no buttons held, as a real mouse does. Mouse handlers, such as the TLV edit's
    // picker, fire as they would for a user.
    QWidget* widget = control->Widget();
    const QPointF centre = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, centre, centre, widget->mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

class LldpPortConfigFormsTest : public DedicatedDialogTest {
protected:
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        window_.Address = "127.0.0.1";
        SetDeviceWindow(&window_);
        // Three port rows and two dot3 rows.
        SeedRows(PortEntry, "1-3");
        SeedRows(Dot3Entry, "1-2");
        // The TLV octets per row: port 1 gets 00 (" "), port 2 gets C0 (Port Description, System
        // Name) and port 3 gets 90 (Port Description, System Capabilities). Dot3 port 1 gets F0
        // (all four names) and port 2 gets 40 (powerViaMDI).
        for (const std::string& line :
             {"set-rw " + Column(PortEntry, 4) + "1 hex 00", "set-rw " + Column(PortEntry, 4) + "2 hex C0",
              "set-rw " + Column(PortEntry, 4) + "3 hex 90", "set-rw " + Column(Dot3Entry, 1) + "1 hex F0",
              "set-rw " + Column(Dot3Entry, 1) + "2 hex 40"})
            ASSERT_EQ(Control(line), "ok") << line;
    }
    void TearDown() override {
        // The global device window is cleared before the base teardown, so nothing is left
        // pointing at window_ once the fixture goes.
        SetDeviceWindow(nullptr);
        DedicatedDialogTest::TearDown();
    }
    template <typename Form>
    void Open(const char* handler, const std::function<void(Form&)>& driver) {
        // Opens the form through its menu command, waits until its PortConfigTable is idle, then
        // runs driver.
        OpenWhenIdle<Form>(
            handler, [](Form& form) -> DialogTable& { return form.PortConfigTable; }, driver);
    }
    // Clicks the TLV edit and, in the picker it shows, runs inPicker.
    static void InPicker(TLldpPortConfigBase& form, const std::function<void(TLldpTlvPicker&)>& inPicker) {
        bool shown = false;
        // The callback is queued for the next modal form. shown proves the click opened one, and
        // the cast checks it is the TLV picker. A failed ASSERT only leaves the callback.
        ui::TestHooks::RunInNextModal([&](ui::Form& modal) {
            shown = true;
            auto* picker = dynamic_cast<TLldpTlvPicker*>(&modal);
            ASSERT_NE(picker, nullptr);
            inPicker(*picker);
        });
        ClickOn(form.TLVsEdit);
        EXPECT_TRUE(shown);
    }
    // One entry per box in picker.Boxes, in bit order.
    static std::vector<bool> Ticks(const TLldpTlvPicker& picker) {
        std::vector<bool> ticks;
        for (const ui::CheckBox* box : picker.Boxes) ticks.push_back(box->Checked());
        return ticks;
    }
    // The SET of an Edit on row and the walk after it.
    std::vector<std::string> EditRow(TLldpPortConfigBase& form) {
        // The log is marked first, so Pdus("SET") returns only this Edit's SET. The three-case
        // loop below relies on this when it expects one SET each time.
        MarkLog();
        EXPECT_TRUE(UserClick(form.EditButton));
        // The SET and the walk after it run asynchronously. The wait goes on until the table is
        // idle and the SET is logged.
        EXPECT_TRUE(RunUntil([&] { return !form.PortConfigTable.Busy() && !Pdus("SET").empty(); }));
        return Pdus("SET");
    }

    DeviceWindowValues window_;
};

TEST_F(LldpPortConfigFormsTest, TheTlvsAreListedAsNamesAndEditSendsTheOctetOfTheTypedNames) {
    struct Case {
        const char* typed;
        const char* octet;
    };
    // Names are matched exactly: " " gives 00, and "System Name,System Capabilities" gives 0x40 |
    // 0x10 = 50. "system name" is ignored, so only System Description (0x20) is left.
    const Case cases[] = {
        {" ", "00"}, {"System Name,System Capabilities", "50"}, {"system name,System Description", "20"}};
    ui::MessageBoxRecorder boxes;
    Open<TLLDPPortConfigForm>("PortConfig2Click", [&](TLLDPPortConfigForm& form) {
        EXPECT_EQ(LLDPPortConfigForm, &form);
        EXPECT_EQ(form.Caption(), "LLDP Port Configuration Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        EXPECT_EQ(form.ListView1->Items()[0]->ColumnText(3), " ");
        EXPECT_EQ(form.ListView1->Items()[1]->ColumnText(3), " Port Description,System Name");
        // Edit stays disabled until a row is chosen.
        EXPECT_FALSE(form.EditButton->Enabled());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            form.ListView1->SetItemIndex(1);
            EXPECT_EQ(form.PortText->Caption(), "2");
            EXPECT_EQ(form.TLVsEdit->Text(), " Port Description,System Name");
            form.TLVsEdit->SetText(c.typed);
            const std::vector<std::string> sets = EditRow(form);
            ASSERT_EQ(sets.size(), 1u);
            const std::vector<std::string> varbinds = Varbinds(sets[0]);
            // An Edit on port 2 writes three cells: columns 2 and 3 as integers and the TLV octet
            // in column 4.
            ASSERT_EQ(varbinds.size(), 3u);
            EXPECT_THAT(varbinds[0], ::testing::StartsWith(Column(PortEntry, 2) + "2=INTEGER:"));
            EXPECT_THAT(varbinds[1], ::testing::StartsWith(Column(PortEntry, 3) + "2=INTEGER:"));
            EXPECT_EQ(varbinds[2].substr(0, varbinds[2].find('=')), Column(PortEntry, 4) + "2");
            EXPECT_EQ(SentOctet(varbinds[2]), c.octet);
            // Exactly one walk of the first column: the read after the SET.
            EXPECT_EQ(Walks(Column(PortEntry, 2).substr(0, Column(PortEntry, 2).size() - 1)), 1);  // read again
            EXPECT_EQ(form.ListView1->Items()[1]->ColumnText(3), BitsToNameText(c.octet, LldpTlvNames));
            // Port 2 is set back to C0 and read again, so each case starts from the same row text.
            ASSERT_EQ(Control("set-rw " + Column(PortEntry, 4) + "2 hex C0"), "ok");
            ASSERT_TRUE(UserClick(form.GetButton));
            ASSERT_TRUE(WaitIdle(form.PortConfigTable));
        }
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(LldpPortConfigFormsTest, AfterEditTheRowIsSelectedAgainSoASecondChangeIsWritten) {
    ui::MessageBoxRecorder boxes;
    Open<TLLDPPortConfigForm>("PortConfig2Click", [&](TLLDPPortConfigForm& form) {
        form.ListView1->SetItemIndex(1);
        form.TLVsEdit->SetText(" System Name");
        ASSERT_EQ(EditRow(form).size(), 1u);
        // Read again: the row is back, selected, with what the switch now holds.
        ASSERT_TRUE(RunUntil([&] { return form.ListView1->Selected() != nullptr; }));
        EXPECT_EQ(form.ListView1->ItemIndex(), 1);
        EXPECT_EQ(form.PortText->Caption(), "2");
        EXPECT_EQ(form.TLVsEdit->Text(), " System Name");
        EXPECT_TRUE(form.EditButton->Enabled());
        // The admin state "disabled" goes out as INTEGER 4 in column 2.
        ChooseItem(form.AdminStateComboBox, "disabled");
        const std::vector<std::string> sets = EditRow(form);
        ASSERT_EQ(sets.size(), 1u);
        const std::vector<std::string> varbinds = Varbinds(sets[0]);
        ASSERT_EQ(varbinds.size(), 3u);
        EXPECT_EQ(varbinds[0], Column(PortEntry, 2) + "2=INTEGER:4");
        // The TLV octet is 40, what the first Edit wrote and the read brought back. The reselected
        // row kept it.
        EXPECT_EQ(SentOctet(varbinds[2]), "40");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(LldpPortConfigFormsTest, ThePickerTicksTheEditsNamesAndWritesTheTickedOnesBack) {
    ui::MessageBoxRecorder boxes;
    Open<TLLDPPortConfigForm>("PortConfig2Click", [&](TLLDPPortConfigForm& form) {
        // No row selected: the click enables Edit, which still does nothing.
        InPicker(form, [](TLldpTlvPicker& picker) { UserClick(picker.CloseButton); });
        EXPECT_TRUE(form.EditButton->Enabled());
        MarkLog();
        ASSERT_TRUE(UserClick(form.EditButton));
        EXPECT_TRUE(NothingSent());
        // Port 3's octet 0x90 sets bits 0 and 3.
        form.ListView1->SetItemIndex(2);  // 0x90
        EXPECT_EQ(form.TLVsEdit->Text(), " Port Description,System Capabilities");
        InPicker(form, [](TLldpTlvPicker& picker) {
            EXPECT_EQ(picker.Caption(), "Port Configuration Table Setting: 127.0.0.1");
            EXPECT_EQ(LLDPPortConfigurationForm, &picker);
            // Bits 0 and 3 tick the first and fourth boxes.
            EXPECT_EQ(Ticks(picker), (std::vector<bool>{true, false, false, true}));
            // Ticking the second box adds System Name (0x40), and the text is rebuilt in bit
            // order.
            picker.Boxes[1]->SetChecked(true);
            ASSERT_TRUE(UserClick(picker.SetButton));
        });
        EXPECT_EQ(form.TLVsEdit->Text(), " Port Description,System Name,System Capabilities");
        // After closing, the form's picker has all four boxes unticked again.
        EXPECT_EQ(Ticks(*form.Picker), std::vector<bool>(4, false));
        // The picker only changes the text. Nothing is sent until Edit.
        EXPECT_TRUE(NothingSent());
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(LldpPortConfigFormsTest, TheDot3PickerKeepsTheHiddenPowerViaMdiAndEditSendsItsOctet) {
    ui::MessageBoxRecorder boxes;
    Open<TLLDPDot3PortConfigForm>("PortConfigTable1Click", [&](TLLDPDot3PortConfigForm& form) {
        EXPECT_EQ(LLDPDot3PortConfigForm, &form);
        EXPECT_EQ(form.Caption(), "LLDP Dot3 Port Configuration Table: 127.0.0.1");
        ASSERT_EQ(form.ListView1->Items().Count(), 2);
        // F0 lists all four dot3 names.
        EXPECT_EQ(form.ListView1->Items()[0]->ColumnText(1),
                  " macPhyConfigStatus,powerViaMDI,linkAggregation,maxFrameSize");
        form.ListView1->SetItemIndex(0);
        InPicker(form, [](TLldpTlvPicker& picker) {
            EXPECT_EQ(picker.Caption(), "LLDP Dot3 Port Configuration Table Setting: 127.0.0.1");
            // The powerViaMDI box is hidden. Its bit must survive a Set, as the next check shows.
            EXPECT_FALSE(picker.Boxes[1]->Visible());
            ASSERT_TRUE(UserClick(picker.SetButton));  // no change
        });
        EXPECT_EQ(form.TLVsEdit->Text(), " macPhyConfigStatus,powerViaMDI,linkAggregation,maxFrameSize");
        form.ListView1->SetItemIndex(1);
        EXPECT_EQ(form.TLVsEdit->Text(), " powerViaMDI");
        InPicker(form, [](TLldpTlvPicker& picker) {
            // The third box adds linkAggregation: 0x40 | 0x20 = 0x60.
            picker.Boxes[2]->SetChecked(true);
            ASSERT_TRUE(UserClick(picker.SetButton));
        });
        EXPECT_EQ(form.TLVsEdit->Text(), " powerViaMDI,linkAggregation");
        // The first pass keeps the picker's text and sends 60. The second types " " and sends 00.
        for (const auto& [text, octet] : {std::pair{"", "60"}, std::pair{" ", "00"}}) {
            SCOPED_TRACE(octet);
            form.ListView1->SetItemIndex(1);
            if (*text) form.TLVsEdit->SetText(text);
            const std::vector<std::string> sets = EditRow(form);
            ASSERT_EQ(sets.size(), 1u);
            // A dot3 Edit writes only the TLV octet.
            ASSERT_EQ(Varbinds(sets[0]).size(), 1u);
            EXPECT_EQ(SentOctet(Varbinds(sets[0])[0]), octet);
        }
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A TLV cell the agent did not answer (skipped for the middle port, or the column ended before the last) is listed as
// not answered, never as names: Edit leaves it out until TLVs are chosen in the picker.
TEST_F(LldpPortConfigFormsTest, TlvsNotAnsweredAreWrittenOnlyOnceChosen) {
    struct Case {
        const char* road;
        int row;
    };
    // Row 1 loses its TLV cell, so the agent skips it mid-column. Row 2 loses the last cell, so
    // the column ends one port early.
    for (const Case& c : {Case{"skipped in a middle row", 1}, Case{"column ended", 2}}) {
        SCOPED_TRACE(c.road);
        const std::string port = std::to_string(c.row + 1);
        // Reseeding restores the three rows the previous case may have altered before its own cell
        // is removed.
        SeedRows(PortEntry, "1-3");
        ASSERT_EQ(Control("remove " + Column(PortEntry, 4) + port), "ok");
        ui::MessageBoxRecorder boxes;  // the simulator may refuse a cell its row lacks: what went out matters
        Open<TLLDPPortConfigForm>("PortConfig2Click", [&](TLLDPPortConfigForm& form) {
            ASSERT_EQ(form.ListView1->Items().Count(), 3);
            EXPECT_EQ(form.ListView1->Items()[c.row]->ColumnText(3), "(NOTDONE)");
            form.ListView1->SetItemIndex(c.row);
            EXPECT_EQ(form.TLVsEdit->Text(), "");
            ChooseItem(form.AdminStateComboBox, "disabled");
            std::vector<std::string> sets = EditRow(form);
            ASSERT_EQ(sets.size(), 1u);
            // The first Edit writes columns 2 and 3 only. The unanswered TLV cell is left out.
            EXPECT_THAT(Varbinds(sets[0]), ElementsAre(Column(PortEntry, 2) + port + "=INTEGER:4",
                                                       ::testing::StartsWith(Column(PortEntry, 3) + port + "=")));

            // The row is selected again after the read, so the picker's text applies to it.
            ASSERT_TRUE(RunUntil([&] { return form.ListView1->Selected() != nullptr; }));
            InPicker(form, [](TLldpTlvPicker& picker) {
                // Ticking System Name makes the TLV cell part of the next Edit, written as 40.
                picker.Boxes[1]->SetChecked(true);
                ASSERT_TRUE(UserClick(picker.SetButton));
            });
            sets = EditRow(form);
            ASSERT_EQ(sets.size(), 1u);
            const std::vector<std::string> varbinds = Varbinds(sets[0]);
            ASSERT_EQ(varbinds.size(), 3u);
            EXPECT_EQ(varbinds[2].substr(0, varbinds[2].find('=')), Column(PortEntry, 4) + port);
            EXPECT_EQ(SentOctet(varbinds[2]), "40");
        });
    }
}

TEST_F(LldpPortConfigFormsTest, RefreshDuringAWalkStartsNoSecondWalkAndLeavesTheEditorsAlone) {
    Open<TLLDPPortConfigForm>("PortConfig2Click", [&](TLLDPPortConfigForm& form) {
        // HoldWalkAfterFirstRow starts a walk through GetButton and stops it after port 1 is
        // listed.
        form.ListView1->SetItemIndex(0);
        ASSERT_TRUE(HoldWalkAfterFirstRow(form.PortConfigTable, *form.ListView1, form.GetButton,
                                          Column(PortEntry, 2) + "1"));
        // Row 0 is chosen again on the held list, so the editors show port 1.
        form.ListView1->SetItemIndex(0);
        ASSERT_EQ(form.PortText->Caption(), "1");
        ASSERT_TRUE(UserClick(form.GetButton));
        // Get during the walk left the editors on port 1 and Edit enabled.
        EXPECT_EQ(form.PortText->Caption(), "1");
        EXPECT_TRUE(form.EditButton->Enabled());
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(WaitIdle(form.PortConfigTable));
        // One walk only: the held one, finished after the release.
        EXPECT_EQ(Walks(Column(PortEntry, 2).substr(0, Column(PortEntry, 2).size() - 1)), 1);
        EXPECT_EQ(form.ListView1->Items().Count(), 3);
    });
}

// An Edit while a walk runs is read again after its SET: the walk still under way when the SET answers restarts (its
// outstanding answer dropped) and lists what was written.
TEST_F(LldpPortConfigFormsTest, AnEditWhileAWalkRunsIsReadAgainAfterItsSet) {
    const std::string firstColumn = Column(PortEntry, 2).substr(0, Column(PortEntry, 2).size() - 1);
    ui::MessageBoxRecorder boxes;
    Open<TLLDPPortConfigForm>("PortConfig2Click", [&](TLLDPPortConfigForm& form) {
        // Answers held by the agent must not time out before the release.
        form.PortConfigTable.Request()->Request.Timeout = HeldAnswerTimeout;
        // The walk is held after its second row until released.
        ASSERT_EQ(Control("hold " + Column(PortEntry, 2) + "2"), "ok");
        ASSERT_TRUE(UserClick(form.GetButton));
        // Two rows listed means the walk is held at port 2's answer.
        ASSERT_TRUE(RunUntil([&] { return form.ListView1->Items().Count() == 2; }));
        ASSERT_TRUE(form.PortConfigTable.Busy());
        form.ListView1->SetItemIndex(0);
        // System Capabilities alone is 0x10, the octet the SET must carry.
        form.TLVsEdit->SetText("System Capabilities");
        ASSERT_TRUE(UserClick(form.EditButton));
        // The agent runs the SET once the held answer is out: it answers while the walk still runs.
        ASSERT_EQ(Control("release"), "ok");
        ASSERT_TRUE(RunUntil([&] { return !form.PortConfigTable.Busy(); }));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(SentOctet(Varbinds(sets[0])[2]), "10");
        // Two walks of the first column: the held one and its restart after the SET answered.
        EXPECT_EQ(Walks(firstColumn), 2);
        ASSERT_EQ(form.ListView1->Items().Count(), 3);
        // Row 0 now lists what was written.
        EXPECT_EQ(form.ListView1->Items()[0]->ColumnText(3), BitsToNameText("10", LldpTlvNames));
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// After an Edit with the list scrolled to port 100, against an agent that answers three rows late, the edited row is
// selected again, and once settled it is in sight: the view scrolls to it within the scroll range of all the rows.
TEST_F(LldpPortConfigFormsTest, AfterAnEditOfAScrolledListTheEditedRowIsSelectedAgainInSight) {
    // 120 rows, enough that port 100 is out of sight until scrolled to.
    SeedRows(PortEntry, "1-120");
    ui::MessageBoxRecorder boxes;
    Open<TLLDPPortConfigForm>("PortConfig2Click", [&](TLLDPPortConfigForm& form) {
        ui::ListView& list = *form.ListView1;
        ASSERT_EQ(list.Items().Count(), 120);
        auto* view = static_cast<QTableView*>(list.Widget());
        // The form must be shown and settled before the view's geometry means anything.
        ASSERT_TRUE(testsupport::SeeWhenSettled(*form.Widget()).Appeared);
        // The user drags the scroll bar until port 100 is the top row and clicks that row.
        QScrollBar* bar = view->verticalScrollBar();
        const QModelIndex port100 = view->model()->index(99, 0);
        // Port 100's pixel offset below the top, divided by the row height, is added to the scroll
        // bar's value. A bar that counts rows then puts port 100 at the top.
        bar->setValue(bar->value() + view->visualRect(port100).top() / view->rowHeight(0));
        // The row's centre must be in the viewport for the click to land on it.
        ASSERT_TRUE(view->viewport()->rect().contains(view->visualRect(port100).center()));
        LeftClickAt(view->viewport(), view->visualRect(port100).center());
        ASSERT_EQ(form.PortText->Caption(), "100");
        // Three cells of the read after the Edit are held, so that walk's answers arrive late.
        for (const int port : {26, 27, 28})
            ASSERT_EQ(Control("hold " + Column(PortEntry, 2) + std::to_string(port) + " 700"), "ok");
        form.PortConfigTable.Request()->Request.Timeout = HeldAnswerTimeout;
        ASSERT_TRUE(UserClick(form.EditButton));
        // Waits until the read has ended and a row is selected again.
        ASSERT_TRUE(RunUntil([&] { return WalkEnded(form.PortConfigTable) && list.Selected() != nullptr; }));
        ASSERT_EQ(list.Items().Count(), 120);
        EXPECT_EQ(form.PortText->Caption(), "100");
        // Events are pumped so any scrolling after the reselect has run before the view is
        // measured.
        testsupport::PumpEvents(1000);
        // Index 99 is port 100.
        EXPECT_EQ(list.ItemIndex(), 99);
        const QRect edited = view->visualRect(view->model()->index(99, 0));
        EXPECT_TRUE(view->viewport()->rect().contains(edited))
            << "port 100 at " << edited.top() << " in a view " << view->viewport()->height()
            << " pixels high, its top row port " << view->rowAt(0) + 1;
        // The settled view is saved as a picture.
        testsupport::SaveDocsPicture(*view->viewport(), "lldp-port-config-after-edit.png");
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

}  // namespace

// The summer time dialog against the simulator: the octet layouts of its rule rows, the date, time, month and
// offset checks, the rows switched by the status, the two reads of a refresh and the two SETs of Set Checked.
#include "IpSystemDialogTest.h"
#include "Summertime.h"

#include "GUIEditorPanel.h"
#include "GUIPanels.h"
#include "NxSNMPSession.h"
#include "SnmpSession.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Menu handler that opens the summer time dialog.
constexpr const char* Handler = "SummerTime1Click";
// The dialog's scalars live under this group at ".1.0" to ".6.0". Status, offset and the two
// repeating rules are ".1" to ".4"; the annual start and end rules are ".5" and ".6".
const std::string Group = "1.3.6.1.4.1.32473.12.10.12";
using Row = TSummerTimeForm::Row;

class SummerTimeFormTest : public SummerTimeDialogTest {
protected:
    void SetUp() override {
        SummerTimeDialogTest::SetUp();
        // Status 1 is what refresh shows as "repeating" and offset 60 appears as "60". The
        // six-octet values at ".3" and ".4" are the repeating rules the refresh test expects to
        // read back, and the four-octet ".5" and ".6" hold the annual rules.
        ASSERT_EQ(Control("set-rw " + Group + ".1.0 int 1"), "ok");
        ASSERT_EQ(Control("set-rw " + Group + ".2.0 int 60"), "ok");
        ASSERT_EQ(Control("set-rw " + Group + ".3.0 hex 020001030200"), "ok");
        ASSERT_EQ(Control("set-rw " + Group + ".4.0 hex FF00010A0300"), "ok");
        ASSERT_EQ(Control("set-rw " + Group + ".5.0 hex 19030200"), "ok");
        ASSERT_EQ(Control("set-rw " + Group + ".6.0 hex 010A0300"), "ok");
    }
    // A rule row's editors in display order. Repeating rows have five (shown as month, week, day,
    // hour and minute); annual rows have four (day, month, hour and minute, as TypeAnnualStart
    // fills them).
    static std::vector<ui::Control*> Parts(TSummerTimeForm& form, Row row) { return form.RuleControls(row).Parts(); }
    // The row's tick box in the editor panel, indexed by the Row value.
    static ui::CheckBox* Box(TSummerTimeForm& form, Row row) {
        return form.EditorPanel()->EditsPanel->Rows[static_cast<size_t>(row)].CheckBox;
    }
    // Each part is either an edit or a combo box, so anything that is not an edit is read as a
    // combo.
    static std::string Text(ui::Control* part) {
        if (auto* edit = dynamic_cast<ui::Edit*>(part)) return edit->Text();
        return static_cast<ui::ComboBox*>(part)->Text();
    }
    // Edits are emptied before typing so that they hold only the new text. Combos are set by
    // choosing the item with that text.
    static void Type(ui::Control* part, const std::string& text) {
        if (auto* edit = dynamic_cast<ui::Edit*>(part)) {
            edit->SetText("");
            TypeText(edit, text);
        } else {
            ChooseItem(static_cast<ui::ComboBox*>(part), text);
        }
    }
    // The annual start on day of month at 2:00, ticked.
    static void TypeAnnualStart(TSummerTimeForm& form, const char* day, const char* month) {
        ChooseItem(form.StatusBox(), "annual");
        const std::vector<ui::Control*> parts = Parts(form, Row::AnnualStart);
        Type(parts[0], day);
        Type(parts[1], month);
        Type(parts[2], "2");
        Type(parts[3], "0");
        Box(form, Row::AnnualStart)->SetChecked(true);
    }
    // The button is named by a member pointer into the editor's button panel.
    static void Click(TSummerTimeForm& form, ui::BitBtn* TCtrlBtnPanel::*button) {
        UserClick(form.EditorPanel()->ButtonPanel->*button);
    }
};

// The first GET asks for the status alone. With the answer "repeating", the second GET reads the
// status, the offset and both repeating rules. The annual rows stay hidden.
TEST_F(SummerTimeFormTest, RefreshReadsTheStatusFirstThenTheOffsetAndItsRules) {
    RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
        EXPECT_EQ(form.Caption(), "Summer Time: 127.0.0.1");
        Click(form, &TCtrlBtnPanel::RefreshButton);
        const std::vector<std::string> gets = Pdus("GET");
        ASSERT_EQ(gets.size(), 2u);
        EXPECT_THAT(ColumnVarbinds(gets[0], Group), ElementsAre("1.0=NULL"));
        EXPECT_THAT(ColumnVarbinds(gets[1], Group), ElementsAre("1.0=NULL", "2.0=NULL", "3.0=NULL", "4.0=NULL"));
        EXPECT_EQ(form.StatusBox()->Text(), "repeating");
        EXPECT_EQ(form.OffsetEdit()->Text(), "60");
        std::vector<std::string> start;
        for (ui::Control* part : Parts(form, Row::RepeatStart)) start.push_back(Text(part));
        EXPECT_THAT(start, ElementsAre("Mar", "2nd", "Sun", "2", "0"));
        std::vector<std::string> end;
        for (ui::Control* part : Parts(form, Row::RepeatEnd)) end.push_back(Text(part));
        EXPECT_THAT(end, ElementsAre("Oct", "last", "Sun", "3", "0"));
        EXPECT_TRUE(form.RuleControls(Row::RepeatStart).RowPanel()->Visible());
        EXPECT_FALSE(form.RuleControls(Row::AnnualStart).RowPanel()->Visible());
    });
}

// ".3" and ".4" are first overwritten with other values, so the rule SET must carry what was
// typed. Typing the SetUp values back gives the SetUp bytes, and the status SET precedes the
// rules' SET.
TEST_F(SummerTimeFormTest, ARepeatingRuleIsWrittenInItsOctetLayoutAfterTheStatus) {
    ASSERT_EQ(Control("set-rw " + Group + ".3.0 hex 010002010000"), "ok");
    ASSERT_EQ(Control("set-rw " + Group + ".4.0 hex 010002020000"), "ok");
    ui::MessageBoxRecorder boxes;
    RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
        const std::vector<ui::Control*> start = Parts(form, Row::RepeatStart);
        Type(start[0], "Mar");
        Type(start[1], "2nd");
        Type(start[2], "Sun");
        Type(start[3], "2");
        Type(start[4], "0");
        const std::vector<ui::Control*> end = Parts(form, Row::RepeatEnd);
        Type(end[0], "Oct");
        Type(end[1], "last");
        Type(end[2], "Sun");
        Type(end[3], "3");
        Type(end[4], "0");
        for (Row row : {Row::Status, Row::RepeatStart, Row::RepeatEnd}) Box(form, row)->SetChecked(true);
        Click(form, &TCtrlBtnPanel::SetCheckedButton);
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Group), ElementsAre("1.0=INTEGER:1"));
        EXPECT_THAT(ColumnVarbinds(sets[1], Group), ElementsAre("3.0=HEX:020001030200", "4.0=HEX:FF00010A0300"));
    });
}

// A step without a ticked row of its own writes nothing: no empty SET goes out before the rule's. The simulator logs
// no empty PDU, so the module's own count of requests sent must equal what the simulator logged.
TEST_F(SummerTimeFormTest, OnlyARuleTickedSendsItsOneSetAndNoEmptyOne) {
    ui::MessageBoxRecorder boxes;
    RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
        // Only the repeating start is ticked, and it keeps the refreshed "Mar" row.
        ASSERT_EQ(Text(Parts(form, Row::RepeatStart)[0]), "Mar");
        Box(form, Row::RepeatStart)->SetChecked(true);
        const uint64_t before = GlobalSnmpSession->RequestsSent();
        Click(form, &TCtrlBtnPanel::SetCheckedButton);
        EXPECT_EQ(GlobalSnmpSession->RequestsSent() - before, Pdus().size());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // Only the ticked rule goes out, unchanged from what was read.
        EXPECT_THAT(ColumnVarbinds(sets[0], Group), ElementsAre("3.0=HEX:020001030200"));
    });
    EXPECT_THAT(BoxTexts(boxes), IsEmpty());
}

// Check All also ticks the hidden annual rules; with the shown rows unticked again no step has a row of its own:
// nothing is sent, and the status line says so.
TEST_F(SummerTimeFormTest, NoShownRowTickedSendsNothingAndSaysSo) {
    ui::MessageBoxRecorder boxes;
    RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
        ASSERT_EQ(form.StatusBox()->Text(), "repeating");
        Click(form, &TCtrlBtnPanel::CheckAllButton);
        for (Row row : {Row::Status, Row::Offset, Row::RepeatStart, Row::RepeatEnd}) Box(form, row)->SetChecked(false);
        // Check All ticked the hidden annual start as well, and unticking the shown rows does not
        // untick it. Yet nothing is sent.
        EXPECT_TRUE(Box(form, Row::AnnualStart)->Checked());
        MarkLog();
        Click(form, &TCtrlBtnPanel::SetCheckedButton);
        EXPECT_TRUE(NothingSent());
        EXPECT_EQ(form.EditorPanel()->MessagePanel->StatusBar->SimpleText(), NothingToSetText);
    });
    EXPECT_THAT(BoxTexts(boxes), IsEmpty());
}

// Each case opens a fresh dialog and must end in one box with no SET. The offset must be one of
// 30, 60, 90 or 120. An hour of 24, 29 February, 31 April and day 0 are refused as time errors. A
// rule's start and end in the same month are refused for repeating and annual rules alike.
TEST_F(SummerTimeFormTest, SetRefusesBadDatesTimesMonthsAndOffsets) {
    struct Case {
        const char* Name;
        std::function<void(TSummerTimeForm&)> Fill;
        const char* Message;
    };
    const Case cases[] = {
        {"an offset of 45",
         [](TSummerTimeForm& form) {
             Type(form.OffsetEdit(), "45");
             Box(form, Row::Offset)->SetChecked(true);
         },
         "Summer Time Offset must chosed from {30, 60, 90, 120}."},
        {"a repeating hour of 24",
         [](TSummerTimeForm& form) {
             Type(Parts(form, Row::RepeatStart)[3], "24");
             Box(form, Row::RepeatStart)->SetChecked(true);
         },
         "Time error."},
        {"repeating start and end in March",
         [](TSummerTimeForm& form) {
             Type(Parts(form, Row::RepeatEnd)[0], "Mar");
             Box(form, Row::RepeatStart)->SetChecked(true);
             Box(form, Row::RepeatEnd)->SetChecked(true);
         },
         "From month and To month should not be the same."},
        // The dates below come with a month and a valid time, so that the date alone is refused.
        {"29 February", [](TSummerTimeForm& form) { TypeAnnualStart(form, "29", "Feb"); }, "Time error."},
        {"31 April", [](TSummerTimeForm& form) { TypeAnnualStart(form, "31", "Apr"); }, "Time error."},
        {"day 0", [](TSummerTimeForm& form) { TypeAnnualStart(form, "0", "Oct"); }, "Time error."},
        {"annual start and end in October",
         [](TSummerTimeForm& form) {
             ChooseItem(form.StatusBox(), "annual");
             for (Row row : {Row::AnnualStart, Row::AnnualEnd}) {
                 const std::vector<ui::Control*> parts = Parts(form, row);
                 Type(parts[0], row == Row::AnnualStart ? "1" : "30");
                 Type(parts[1], "Oct");
                 Type(parts[2], "2");
                 Type(parts[3], "0");
                 Box(form, row)->SetChecked(true);
             }
         },
         "From month and To month should not be the same."},
    };
    ui::MessageBoxRecorder boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.Clear();
        RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
            c.Fill(form);
            Click(form, &TCtrlBtnPanel::SetCheckedButton);
            EXPECT_THAT(BoxTexts(boxes), ElementsAre(c.Message));
            EXPECT_TRUE(NothingSent("SET"));
        });
    }
}

// Choosing "disable" hides all four rule rows and unticks them, including the repeating start
// ticked just before. Set Checked then sends status 0 alone, followed by the offset 90 alone.
TEST_F(SummerTimeFormTest, DisableHidesEveryRuleAndTheSecondSetCarriesTheOffsetAlone) {
    ui::MessageBoxRecorder boxes;
    RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
        Box(form, Row::RepeatStart)->SetChecked(true);
        ChooseItem(form.StatusBox(), "disable");
        for (Row row : {Row::RepeatStart, Row::RepeatEnd, Row::AnnualStart, Row::AnnualEnd}) {
            // Streaming the row into each expectation names the failing row.
            EXPECT_FALSE(form.RuleControls(row).RowPanel()->Visible()) << row;
            EXPECT_FALSE(Box(form, row)->Checked()) << row;
        }
        Type(form.OffsetEdit(), "90");
        Box(form, Row::Status)->SetChecked(true);
        Box(form, Row::Offset)->SetChecked(true);
        Click(form, &TCtrlBtnPanel::SetCheckedButton);
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Group), ElementsAre("1.0=INTEGER:0"));
        EXPECT_THAT(ColumnVarbinds(sets[1], Group), ElementsAre("2.0=INTEGER:90"));
    });
}

// A refused first step stays in sight after the second: the write that follows it in the same Set Checked ends with
// the refusal's line, not its own "Ok!".
TEST_F(SummerTimeFormTest, ARefusedFirstStepIsNotCoveredByTheSecondsSuccess) {
    ui::MessageBoxRecorder boxes;
    RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
        ASSERT_EQ(form.StatusBox()->Text(), "repeating");
        // The simulator is armed to refuse a SET on ".1" with wrongValue. The offset SET still
        // follows as the second PDU, but the status line keeps the refusal's box text.
        ASSERT_EQ(Control("error " + Group + ".1 wrongValue 1"), "ok");
        Type(form.OffsetEdit(), "90");
        Box(form, Row::Status)->SetChecked(true);
        Box(form, Row::Offset)->SetChecked(true);
        Click(form, &TCtrlBtnPanel::SetCheckedButton);
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_THAT(ColumnVarbinds(sets[1], Group), ElementsAre("2.0=INTEGER:90"));
        ASSERT_EQ(boxes.Calls().size(), 1u);
        EXPECT_THAT(form.EditorPanel()->MessagePanel->StatusBar->SimpleText(),
                    ::testing::StartsWith("Set: " + boxes.Calls()[0].Text + " Receive at "));
    });
}

// Under SNMPv2c with the offset missing on the switch, a Refresh the switch leaves without answer changes no editor:
// each keeps what the last answer showed, the failure is on the status line, and Set Checked with the answered rows
// ticked writes them as shown.
TEST_F(SummerTimeFormTest, ARefreshWithoutAnswerKeepsEveryEditorAndSetWritesThemAsShown) {
    // The previous SNMP version is kept here and restored at the end, so later tests run with the
    // default again.
    const int version = std::exchange(DefaultSNMPSecurity.Version, snmp::Version2c);
    // The offset scalar is removed, so the answered refresh leaves the offset editor without a
    // value from the switch.
    ASSERT_EQ(Control("remove " + Group + ".2.0"), "ok");
    ui::MessageBoxRecorder boxes;
    RunCommand<TSummerTimeForm>(Handler, [&](TSummerTimeForm& form) {
        const auto shown = [&] {
            std::vector<std::string> texts{form.StatusBox()->Text(), form.OffsetEdit()->Text()};
            for (Row row : {Row::RepeatStart, Row::RepeatEnd})
                for (ui::Control* part : Parts(form, row)) texts.push_back(Text(part));
            return texts;
        };
        Click(form, &TCtrlBtnPanel::RefreshButton);
        const std::vector<std::string> answered = shown();
        ASSERT_EQ(answered[0], "repeating");
        // A short timeout, so that the refresh left unanswered by the dropped group ends quickly.
        form.Request()->Request.Timeout = 5;
        ASSERT_EQ(Control("drop " + Group + " 40"), "ok");
        Click(form, &TCtrlBtnPanel::RefreshButton);
        EXPECT_THAT(form.EditorPanel()->MessagePanel->StatusBar->SimpleText(), HasSubstr("timed out"));
        // The failed refresh must leave every editor exactly as the answered one left it.
        EXPECT_EQ(shown(), answered);
        // Dropping is switched off so that the writes below are answered.
        ASSERT_EQ(Control("clear"), "ok");
        MarkLog();
        for (Row row : {Row::Status, Row::RepeatStart, Row::RepeatEnd}) ASSERT_TRUE(UserClick(Box(form, row)));
        Click(form, &TCtrlBtnPanel::SetCheckedButton);
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 2u);
        // The SETs carry the shown values, which reproduce the status and rule values set in
        // SetUp.
        EXPECT_THAT(ColumnVarbinds(sets[0], Group), ElementsAre("1.0=INTEGER:1"));
        EXPECT_THAT(ColumnVarbinds(sets[1], Group), ElementsAre("3.0=HEX:020001030200", "4.0=HEX:FF00010A0300"));
    });
    EXPECT_THAT(BoxTexts(boxes), IsEmpty());
    DefaultSNMPSecurity.Version = version;
}

}  // namespace

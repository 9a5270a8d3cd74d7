// The system dialogs over groups of scalars against the simulator: log save settings, RMON probe information,
// equipment basic information and the current time. What each Set writes, what it refuses, and what is read again.
#include "Currenttime.h"
#include "Equipmentbasicinfoformunit.h"
#include "IpSystemDialogTest.h"
#include "Logsavecontrolsetting.h"
#include "Probebasicinformationformunit.h"

#include "StdCtrls.h"

#include <gmock/gmock.h>

namespace {

using namespace dialogtest;
using namespace ipsystemtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// OIDs of the scalar groups that the tests seed and read. ColumnVarbinds shows a SET relative to
// one of them, e.g. "1.0=INTEGER:1" for LogSave's first scalar.
const std::string LogSave = "1.3.6.1.4.1.32473.12.12.3";
const std::string Probe = "1.3.6.1.2.1.16.19";
const std::string Equipment = "1.3.6.1.4.1.32473.12.11.1";
const std::string Time = "1.3.6.1.4.1.32473.12.10";

class SystemScalarDialogsTest : public DedicatedDialogTest {
protected:
    // Seeds a writable integer on the simulator. An ASSERT in a helper ends only the helper, so a
    // failed seed is reported while the calling test keeps running.
    static void SetInt(const std::string& oid, int value) {
        ASSERT_EQ(Control("set-rw " + oid + " int " + std::to_string(value)), "ok");
    }
};

// The seeded method 1 shows as "time-interval", under which the interval box is enabled and
// written. Method 2 shows as "on-demand" and is sent alone.
TEST_F(SystemScalarDialogsTest, LogSaveWritesTheIntervalOnlyWithTheTimeIntervalMethod) {
    SetInt(LogSave + ".1.0", 1);
    SetInt(LogSave + ".2.0", 10);
    ui::MessageBoxRecorder boxes;
    RunCommand<TLogSaveControlForm>("SystemLogSaveControl1Click", [&](TLogSaveControlForm& form) {
        EXPECT_EQ(form.Caption(), "System Log Save Settings: 127.0.0.1");
        EXPECT_EQ(form.cbxLogSaveMethod->Text(), "time-interval");
        EXPECT_TRUE(form.EdLogSavetimeInterval->Enabled());
        form.EdLogSavetimeInterval->SetText("");
        // Zero is refused in a box before anything reaches the switch.
        TypeText(form.EdLogSavetimeInterval, "0");
        ASSERT_TRUE(UserClick(form.btnSet));
        EXPECT_THAT(BoxTexts(boxes), ElementsAre("Time Interval Can't be 0!"));
        EXPECT_TRUE(NothingSent());

        form.EdLogSavetimeInterval->SetText("");
        TypeText(form.EdLogSavetimeInterval, "30");
        ASSERT_TRUE(UserClick(form.btnSet));
        // The refused Set sent nothing, so this click's write is the only SET in the log.
        std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(ColumnVarbinds(sets[0], LogSave), ElementsAre("1.0=INTEGER:1", "2.0=INTEGER:30"));

        // Marks the log so the SET and GET checks below see only the on-demand write and the read
        // that follows it.
        MarkLog();
        ChooseItem(form.cbxLogSaveMethod, "on-demand");
        EXPECT_FALSE(form.EdLogSavetimeInterval->Enabled());
        ASSERT_TRUE(UserClick(form.btnSet));
        sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        // With the interval box disabled, column 2 is left out of the write.
        EXPECT_THAT(ColumnVarbinds(sets[0], LogSave), ElementsAre("1.0=INTEGER:2"));
        EXPECT_FALSE(Pdus("GET").empty());  // read again
        EXPECT_EQ(form.cbxLogSaveMethod->Text(), "on-demand");
        // The only box is the zero refusal; neither accepted write raised one.
        EXPECT_EQ(boxes.Calls().size(), 1u);
    });
}

// An interval emptied cannot be sent: nothing is written, the read again shows the switch's interval, and the status
// line ends with the write's failure, never with the read's "Ok!".
TEST_F(SystemScalarDialogsTest, LogSaveWithTheIntervalEmptiedKeepsItsFailureAfterTheReadAgain) {
    SetInt(LogSave + ".1.0", 1);
    // Interval 60 is the switch's value, which the read after the refused Set must bring back.
    SetInt(LogSave + ".2.0", 60);
    ui::MessageBoxRecorder boxes;
    RunCommand<TLogSaveControlForm>("SystemLogSaveControl1Click", [&](TLogSaveControlForm& form) {
        // Emptied with nothing typed, so the Set has no interval to send.
        form.EdLogSavetimeInterval->SetText("");
        ASSERT_TRUE(UserClick(form.btnSet));
        EXPECT_TRUE(Pdus("SET").empty());
        EXPECT_FALSE(Pdus("GET").empty());  // read again
        EXPECT_EQ(form.EdLogSavetimeInterval->Text(), "60");
        EXPECT_THAT(Status(form), ::testing::HasSubstr("Bad value of the associated SNMP variable's (partial) data! "
                                                       "(Time Interval)"));
        EXPECT_EQ(Status(form).find("Ok!"), std::string::npos) << Status(form);
    });
    // The failure is reported only on the status line, never in a box.
    EXPECT_THAT(BoxTexts(boxes), IsEmpty());
}

TEST_F(SystemScalarDialogsTest, LogSaveWithoutAMethodAsksForOneAndShowsTheSwitchsAgain) {
    ASSERT_EQ(Control("remove " + LogSave + ".1.0"), "ok");  // no method read
    ui::MessageBoxRecorder boxes;
    RunCommand<TLogSaveControlForm>("SystemLogSaveControl1Click", [&](TLogSaveControlForm& form) {
        // With no method read, no item is chosen and the interval box stays disabled.
        EXPECT_EQ(form.cbxLogSaveMethod->ItemIndex(), -1);
        EXPECT_FALSE(form.EdLogSavetimeInterval->Enabled());
        // The switch's method changes to 3 behind the open form. "log-trigger" shown after the
        // refusal therefore proves that the form read the method again and did not keep its own
        // text.
        SetInt(LogSave + ".1.0", 3);
        ASSERT_TRUE(UserClick(form.btnSet));
        EXPECT_THAT(BoxTexts(boxes), ElementsAre("You should choose Log Save Method."));
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_EQ(form.cbxLogSaveMethod->Text(), "log-trigger");
    });
}

TEST_F(SystemScalarDialogsTest, LogSaveKeepsItsDesignedSize) {
    // Even at 120 pixels per inch the form must measure 380 by 150, so the screen density does not
    // scale it.
    ui::TestHooks::SetPixelsPerInch(120);
    RunCommand<TLogSaveControlForm>("SystemLogSaveControl1Click", [&](TLogSaveControlForm& form) {
        EXPECT_EQ(form.Width(), 380);
        EXPECT_EQ(form.Height(), 150);
    });
}

TEST_F(SystemScalarDialogsTest, TheProbeShowsItsFixedCapabilitiesAndSetWritesTheResetControlAlone) {
    // Capabilities are seeded as one byte, but the caption checked below lists every capability.
    ASSERT_EQ(Control("set " + Probe + ".1.0 hex 01"), "ok");
    SetInt(Probe + ".5.0", 2);
    ui::MessageBoxRecorder boxes;
    RunCommand<TProbeBasicInformationForm>("ProbeBasicInformation1Click", [&](TProbeBasicInformationForm& form) {
        EXPECT_EQ(form.Caption(), "Probe Basic Information: 127.0.0.1");
        EXPECT_EQ(form.stCap->Caption(), "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
        EXPECT_FALSE(form.edtCap->Visible());
        // Reset control 2 shows as warmBoot; choosing running writes 1.
        EXPECT_EQ(form.cbxReset->Text(), "warmBoot");
        ChooseItem(form.cbxReset, "running");
        ASSERT_TRUE(UserClick(form.btnSet));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Probe), ElementsAre("5.0=INTEGER:1"));
        // This dialog does not read again after the Set.
        EXPECT_THAT(Pdus("GET"), IsEmpty());  // not read again
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
    });
}

TEST_F(SystemScalarDialogsTest, EquipmentSetWritesModeAndForceMasterWithTheLongerTimeout) {
    // 2.0 is seeded 1 and 3.0 is seeded 2. Choosing disabled writes 2.0 as 2, and 3.0 goes in the
    // same SET with its unchanged 2.
    SetInt(Equipment + ".2.0", 1);
    SetInt(Equipment + ".3.0", 2);
    ui::MessageBoxRecorder boxes;
    RunCommand<TEquipmentBasicInfoForm>("Test1Click", [&](TEquipmentBasicInfoForm& form) {
        EXPECT_EQ(form.Caption(), "Equipment Management Basic Information: 127.0.0.1");
        EXPECT_EQ(form.Edit1->Text(), "Fan, Redundant Power and Stacking");
        EXPECT_FALSE(form.cbxTopology->Enabled());
        ChooseItem(form.StackModeComboBox, "disabled");
        ASSERT_TRUE(UserClick(form.bbtnSet));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(ColumnVarbinds(sets[0], Equipment), ElementsAre("2.0=INTEGER:2", "3.0=INTEGER:2"));
        EXPECT_FALSE(Pdus("GET").empty());
        EXPECT_EQ(form.StackModeComboBox->Text(), "disabled");
        EXPECT_FALSE(form.cbxTopology->Enabled());
        // The request timeout is 500 after the Set and is still 500 after BitBtn1 is clicked.
        EXPECT_EQ(form.EquipmentScalars.Request()->Request.Timeout, 500);
        ASSERT_TRUE(UserClick(form.BitBtn1));
        EXPECT_EQ(form.EquipmentScalars.Request()->Request.Timeout, 500);
        EXPECT_THAT(BoxTexts(boxes), IsEmpty());
    });
}

TEST_F(SystemScalarDialogsTest, TheTimeCapacityIsDecodedFromItsBits) {
    struct Case {
        const char* Hex;
        const char* Shown;
    };
    // The expected texts always start with a space, and every name after systemTime keeps its
    // leading comma even when systemTime is absent. So 0x80 alone is " systemTime", 0x40 alone is
    // " ,SNTP", 0xF0 gives all four names, and 0x00 gives the space alone.
    for (const Case c : {Case{"F0", " systemTime,SNTP,SummerTime,realTimeClock"}, Case{"80", " systemTime"},
                         Case{"40", " ,SNTP"}, Case{"00", " "}}) {
        SCOPED_TRACE(c.Hex);
        // Seeded before each open, so each pass reads its byte into a new form.
        ASSERT_EQ(Control("set " + Time + ".1.0 hex " + c.Hex), "ok");
        OpenWhenIdle<TCurrentTimeForm>(
            "Time1Click", [](TCurrentTimeForm& form) -> DialogTable& { return form.TimeScalars; },
            [&](TCurrentTimeForm& form) {
                EXPECT_EQ(form.Caption(), "Current Time: 127.0.0.1");
                EXPECT_EQ(form.timecapacityEdit->Text(), c.Shown);
                // The capacity and reset controls are read-only here.
                EXPECT_FALSE(form.timecapacityEdit->Enabled());
                EXPECT_FALSE(form.cbxReset->Enabled());
            });
    }
}

TEST_F(SystemScalarDialogsTest, SetWritesTheClockTextAloneAndRefusesAnEmptyOne) {
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TCurrentTimeForm>(
        "Time1Click", [](TCurrentTimeForm& form) -> DialogTable& { return form.TimeScalars; },
        [&](TCurrentTimeForm& form) {
            form.currentclockEdit->SetText("");
            ASSERT_TRUE(UserClick(form.SetButton));
            // The empty clock is refused in a box, and no PDU of any kind is sent.
            EXPECT_THAT(BoxTexts(boxes), ElementsAre("The Current Edit should not be empty!"));
            EXPECT_TRUE(NothingSent());
            // Sent as DateAndTime octets: 07E8 is year 2024, then 03 month, 05 day, 0D hour 13, 1E
            // minute 30, 0F second 15 and 00 tenths.
            TypeText(form.currentclockEdit, "2024-3-5,13:30:15.0");
            ASSERT_TRUE(UserClick(form.SetButton));
            ASSERT_TRUE(WaitIdle(form.TimeScalars));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            const std::vector<std::string> varbinds = ColumnVarbinds(sets[0], Time);
            ASSERT_EQ(varbinds.size(), 1u);
            EXPECT_THAT(varbinds[0], StartsWith("2.0=HEX:07E803050D1E0F00"));
            // Nothing is read after the write, either by walk or by get.
            EXPECT_THAT(Pdus("GETNEXT"), IsEmpty());
            EXPECT_THAT(Pdus("GET"), IsEmpty());
            // The only box is the empty-clock refusal.
            EXPECT_EQ(boxes.Calls().size(), 1u);
        });
}

// A clock outside the DateAndTime ranges is refused as a text that is no date at all: nothing reaches the switch
// and no success is reported. The same clock within its ranges is sent.
TEST_F(SystemScalarDialogsTest, SetRefusesAClockOutsideItsRangesAsItRefusesANonDate) {
    ui::MessageBoxRecorder boxes;
    OpenWhenIdle<TCurrentTimeForm>(
        "Time1Click", [](TCurrentTimeForm& form) -> DialogTable& { return form.TimeScalars; },
        [&](TCurrentTimeForm& form) {
            // Each call clears the clock and the status panel and marks the log, so Status and
            // Pdus afterwards reflect only this Set.
            const auto setClock = [&](const std::string& clock) {
                form.currentclockEdit->SetText("");
                TypeText(form.currentclockEdit, clock);
                form.StatusBar1->Panels()[0]->SetText("");
                MarkLog();
                EXPECT_TRUE(UserClick(form.SetButton));
                EXPECT_TRUE(WaitIdle(form.TimeScalars));
            };
            // "yesterday" fixes the status text that a non-date gets; every out-of-range clock
            // below must produce exactly that text.
            setClock("yesterday");
            ASSERT_TRUE(NothingSent("SET"));
            const std::string nonDate = Status(form);
            ASSERT_FALSE(nonDate.empty());
            // Each breaks a range: month 13 with day 40, 29 February in 2026 (not a leap year), 31
            // April, hour 24, minute 60 and second 61.
            for (const char* clock : {"2026-13-40,25:61:00.0", "2026-2-29,10:0:0.0", "2026-4-31,10:0:0.0",
                                      "2026-5-26,24:0:0.0", "2026-5-26,13:60:0.0", "2026-5-26,13:30:61.0"}) {
                SCOPED_TRACE(clock);
                setClock(clock);
                EXPECT_TRUE(NothingSent("SET"));
                EXPECT_EQ(Status(form), nonDate);
                // A refused clock stays in the edit as typed.
                EXPECT_EQ(form.currentclockEdit->Text(), clock);
            }
            // 2024 is a leap year and DateAndTime allows second 60, so this clock goes: 07E8 year
            // 2024, 02, 1D day 29, 17 hour 23, 3B minute 59, 3C second 60, 00.
            setClock("2024-2-29,23:59:60.0");
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_THAT(ColumnVarbinds(sets[0], Time), ElementsAre(StartsWith("2.0=HEX:07E8021D173B3C00")));
            EXPECT_THAT(BoxTexts(boxes), IsEmpty());
        });
}

}  // namespace

// The 802.1X guest VLAN against the simulator, opened through its menu command: the SETs by the name stored on
// the switch (name alone then ports alone, or ports alone), the delete state, and the size kept at 120 dots per inch.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "Guestvlanformunit.h"

#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

const std::string Group = "1.3.6.1.4.1.32473.12.30.1";
const std::string NameOid = Group + ".1.0";
const std::string PortsOid = Group + ".2.0";
const std::string DeleteOid = Group + ".3.0";

class GuestVlanFormTest : public DedicatedDialogTest {
protected:
    static void StoreName(const std::string& name) {
        ASSERT_EQ(Control("set-rw " + NameOid + " str \"" + name + "\""), "ok");
    }
    void Open(const std::function<void(TGuestVlanForm&)>& driver) {
        RunCommand<TGuestVlanForm>("GuestVLAN1Click", driver);
    }
    // Once the opening read is in, the switch loses the port list and the user's Get finds it missing.
    static void LosePortList(TGuestVlanForm& form) {
        ASSERT_TRUE(WaitIdle(form.NamePorts));
        ASSERT_EQ(Control("remove " + PortsOid), "ok");
        ASSERT_TRUE(UserClick(form.BT_Get));
        ASSERT_TRUE(WaitIdle(form.NamePorts));
        ASSERT_THAT(Status(form), ::testing::HasSubstr("Variable does not exist!"));
    }
    // Every SET since the mark, its varbinds joined by blanks.
    std::vector<std::string> Sets() const {
        std::vector<std::string> sets;
        for (const std::string& line : Pdus("SET")) {
            std::string joined;
            for (const std::string& varbind : Varbinds(line)) joined += (joined.empty() ? "" : " ") + varbind;
            sets.push_back(joined);
        }
        return sets;
    }
};

TEST_F(GuestVlanFormTest, KeepsItsSizeAtAnyDensity) {
    for (const int ppi : {96, 120}) {
        SCOPED_TRACE(ppi);
        ui::TestHooks::SetPixelsPerInch(ppi);
        Open([&](TGuestVlanForm& form) {
            EXPECT_EQ(form.Caption(), "802.1X Guest VLAN: 127.0.0.1");
            EXPECT_EQ(form.Width(), TGuestVlanForm::DesignWidth);
            EXPECT_EQ(form.Height(), TGuestVlanForm::DesignHeight);
            ASSERT_EQ(form.PageControl1->PageCount(), 1);
            EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Guest VLAN Ports");
        });
    }
}

// With no name stored the typed name goes alone first, then the ports alone; with one stored only the ports go, and
// the re-read shows the stored name again.
TEST_F(GuestVlanFormTest, SetSendsTheNameOnlyWhenNoneIsStored) {
    struct Case {
        const char* stored;
        std::vector<std::string> sets;
    };
    const Case cases[] = {
        {"", {NameOid + "=STRING:\"guests\"", PortsOid + "=HEX:C000000000000000"}},
        {"lobby", {PortsOid + "=HEX:C000000000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        StoreName(c.stored);
        ui::MessageBoxRecorder boxes;
        Open([&](TGuestVlanForm& form) {
            EXPECT_EQ(form.Edit1->Text(), c.stored);
            EXPECT_FALSE(form.Edit1->Visible());
            form.edtName->SetText("guests");
            form.Ports->UncheckAllPorts();
            form.Ports->PortCheckBoxes.Box(0)->SetChecked(true);
            form.Ports->PortCheckBoxes.Box(1)->SetChecked(true);
            ASSERT_TRUE(UserClick(form.SetBtn));
            EXPECT_EQ(Sets(), c.sets);
            EXPECT_EQ(form.edtName->Text(), *c.stored ? c.stored : "guests");
            EXPECT_EQ(form.Edit1->Text(), form.edtName->Text());
            EXPECT_TRUE(NoInvalidBits(form.NamePorts));
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

// A port list the switch stops answering (noSuchObject; SNMPv1 refuses the whole read with noSuchName) shows clear
// boxes on the next Refresh, and Set leaves it out until the user ticks or clears a box.
TEST_F(GuestVlanFormTest, APortListTheSwitchDoesNotAnswerIsWrittenOnlyOnceTheUserChangesABox) {
    struct Case {
        const char* name;
        int version;
        std::function<void(TGuestVlanForm&)> user;
        std::vector<std::string> sets;
    };
    const auto tickSecond = [](TGuestVlanForm& form) { UserClickBox(form.Ports->PortCheckBoxes.Box(1)); };
    const auto tickAndClear = [](TGuestVlanForm& form) {
        UserClickBox(form.Ports->PortCheckBoxes.Box(1));
        UserClickBox(form.Ports->PortCheckBoxes.Box(1));
    };
    const Case cases[] = {
        {"SNMPv2c, left alone", snmp::Version2c, [](TGuestVlanForm&) {}, {}},
        {"SNMPv1, left alone", snmp::Version1, [](TGuestVlanForm&) {}, {}},
        {"SNMPv2c, ticked", snmp::Version2c, tickSecond, {PortsOid + "=HEX:4000000000000000"}},
        {"SNMPv1, ticked", snmp::Version1, tickSecond, {PortsOid + "=HEX:4000000000000000"}},
        {"SNMPv1, ticked and cleared", snmp::Version1, tickAndClear, {PortsOid + "=HEX:0000000000000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultSNMPSecurity.Version = c.version;
        StoreName("lobby");
        ASSERT_EQ(Control("set-rw " + PortsOid + " hex C000000000000000"), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](TGuestVlanForm& form) {
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            ASSERT_TRUE(form.Ports->PortCheckBoxes.Box(0)->Checked());
            ASSERT_EQ(Control("remove " + PortsOid), "ok");
            ASSERT_TRUE(UserClick(form.BT_Get));
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            EXPECT_FALSE(form.Ports->PortCheckBoxes.AnyTicked());
            c.user(form);
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            EXPECT_EQ(Sets(), c.sets);
        });
    }
}

// A port list the switch stopped answering stays unanswered through a Refresh that got no answer (a time-out, an
// error status): Set, with no box touched, still leaves it out.
TEST_F(GuestVlanFormTest, APortListStaysUnansweredThroughARefreshWithoutAnswer) {
    struct Case {
        const char* name;
        std::string failure;  // the control word that makes the next read of the ports fail
    };
    const Case cases[] = {
        {"time-out", "drop " + PortsOid + " 2"},
        {"genErr", "error " + PortsOid + " genErr 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreName("lobby");
        ASSERT_EQ(Control("set-rw " + PortsOid + " hex C000000000000000"), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](TGuestVlanForm& form) {
            LosePortList(form);
            ASSERT_FALSE(form.Ports->PortCheckBoxes.AnyTicked());
            form.NamePorts.Request()->Request.Timeout = 50;
            ASSERT_EQ(Control(c.failure), "ok");
            MarkLog();
            ASSERT_TRUE(UserClick(form.BT_Get));
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            ASSERT_THAT(Status(form), ::testing::Not(::testing::HasSubstr("Ok!")));
            ASSERT_EQ(Control("clear"), "ok");
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            EXPECT_EQ(Sets(), std::vector<std::string>{});
        });
    }
}

// With the port list unanswered, Set's second SET has nothing to carry. The status line, after the read that
// follows, says what the SET that went out did: the name's success or refusal, or the read's own failure while the
// switch still lacks the port list. Only a Set that sent nothing at all says that nothing was set.
TEST_F(GuestVlanFormTest, SetWithAnUnansweredPortListSaysWhatItsSetDid) {
    using ::testing::AllOf;
    using ::testing::HasSubstr;
    using ::testing::Matcher;
    using ::testing::Not;
    using ::testing::StartsWith;
    struct Case {
        const char* name;
        const char* stored;
        bool portsBack;           // the switch answers the port list again before the read after Set
        std::string nameFailure;  // the control word that makes the name's SET fail, if any
        std::vector<std::string> sets;
        Matcher<std::string> status;
        size_t boxes;
    };
    const std::string written = NameOid + "=STRING:\"guests\"";
    const Matcher<std::string> readOk = StartsWith("Get: Ok!");
    const Matcher<std::string> readFailed = AllOf(StartsWith("Get: "), HasSubstr("Variable does not exist!"));
    const Matcher<std::string> refused = AllOf(StartsWith("Set: "), Not(HasSubstr("Ok!")));
    const Case cases[] = {
        {"no name stored: the name written", "", true, "", {written}, readOk, 0},
        {"no name stored, the ports still missing: the read's failure", "", false, "", {written}, readFailed, 0},
        {"no name stored: the name refused", "", true, "error " + NameOid + " wrongValue 1", {written}, refused, 1},
        {"a name stored: nothing goes out", "lobby", true, "", {}, NothingToSetText, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreName(c.stored);
        ASSERT_EQ(Control("set-rw " + PortsOid + " hex C000000000000000"), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](TGuestVlanForm& form) {
            LosePortList(form);
            if (c.portsBack) {
                ASSERT_EQ(Control("set-rw " + PortsOid + " hex C000000000000000"), "ok");
            }
            if (!c.nameFailure.empty()) {
                ASSERT_EQ(Control(c.nameFailure), "ok");
            }
            ASSERT_TRUE(TypeText(form.edtName, "guests"));
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            ASSERT_TRUE(WaitIdle(form.StoredName));
            ASSERT_TRUE(WaitIdle(form.DeleteState));
            EXPECT_EQ(Sets(), c.sets);
            EXPECT_EQ(Pdus("GET").size(), 3u);  // the read after Set: name and ports, stored name, delete state
            EXPECT_THAT(Status(form), c.status);
        });
        EXPECT_EQ(boxes.Calls().size(), c.boxes);
        ASSERT_EQ(Control("clear"), "ok");
    }
}

// With the name unanswered, Set's first SET has nothing to carry: the ports the user ticked still go out, and the
// status line, after the read that follows, says what came of them, never that nothing was set.
TEST_F(GuestVlanFormTest, SetWithAnUnansweredNameSendsTheTickedPorts) {
    using ::testing::AllOf;
    using ::testing::HasSubstr;
    using ::testing::Matcher;
    using ::testing::StartsWith;
    struct Case {
        const char* name;
        bool nameBack;  // the switch answers the name again before the read after Set
        Matcher<std::string> status;
    };
    const Case cases[] = {
        {"the name back for the read after Set", true, StartsWith("Get: Ok!")},
        {"the name still missing", false, AllOf(StartsWith("Get: "), HasSubstr("Variable does not exist!"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Control("set-rw " + PortsOid + " hex 0000000000000000"), "ok");
        ASSERT_EQ(Control("remove " + NameOid), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](TGuestVlanForm& form) {
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            ASSERT_TRUE(UserClick(form.BT_Get));
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            ASSERT_THAT(Status(form), HasSubstr("Variable does not exist!"));
            ASSERT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(1)));
            if (c.nameBack) StoreName("lobby");
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(WaitIdle(form.NamePorts));
            ASSERT_TRUE(WaitIdle(form.StoredName));
            ASSERT_TRUE(WaitIdle(form.DeleteState));
            EXPECT_EQ(Sets(), std::vector<std::string>{PortsOid + "=HEX:4000000000000000"});
            EXPECT_THAT(Status(form), c.status);
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

// In a stack, a port of a unit that is not present keeps its tick through a Set: the SET carries what was read for it
// beside the box the user ticked, and that unit's page still holds no boxes (they are made only when asked for).
TEST_F(GuestVlanFormTest, APortOfAnAbsentUnitKeepsItsTickThroughASet) {
    const auto unit = [](int id, const std::string& model, const std::string& presence) {
        return StackUnitRow{std::to_string(id), std::to_string((id - 1) * 64 + 1), model, presence};
    };
    StackStateScope stack("enabled", {unit(1, "QSW-2126", "exist"), unit(2, "QSW-2126", "no-exist"),
                                      unit(3, "QSW-2127", "exist")});
    StoreName("lobby");
    ASSERT_EQ(Control("port-lists 24"), "ok");
    // Port 1 of unit 1 and port 4 of unit 2 (port 68).
    const std::string stored = "800000000000000010" + std::string(30, '0');
    ASSERT_EQ(Control("set-rw " + PortsOid + " hex " + stored), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TGuestVlanForm& form) {
        ASSERT_TRUE(WaitIdle(form.NamePorts));
        ASSERT_GE(form.Ports->UnitTabs.size(), 3u);
        EXPECT_FALSE(form.Ports->UnitTabs[1]->TabVisible());
        EXPECT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(1)));
        MarkLog();
        ASSERT_TRUE(UserClick(form.SetBtn));
        ASSERT_TRUE(WaitIdle(form.NamePorts));
        // The whole stack's list: eight octets a unit, twelve units.
        EXPECT_THAT(Sets(), ElementsAre(PortsOid + "=HEX:C00000000000000010" + std::string(12 * 16 - 18, '0')));
        EXPECT_EQ(form.Ports->UnitTabs[1]->ControlCount(), 0) << "the absent unit's page made its boxes";
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// The opening reads share one status line: the name-and-ports read meets a port list the switch lacks, and the
// stored-name read after it leaves that failure in sight instead of its own "Ok!".
TEST_F(GuestVlanFormTest, AnOpeningReadsFailureStaysThroughTheReadAfterIt) {
    StoreName("lobby");
    ASSERT_EQ(Control("remove " + PortsOid), "ok");
    ui::MessageBoxRecorder boxes;
    Open([&](TGuestVlanForm& form) {
        EXPECT_EQ(form.Edit1->Text(), "lobby");  // the stored name was read after the failure
        EXPECT_THAT(Status(form), ::testing::StartsWith("Get: "));
        EXPECT_THAT(Status(form), ::testing::Not(::testing::HasSubstr("Ok!")));
    });
}

TEST_F(GuestVlanFormTest, DeleteWritesTheDeleteStateAloneAndReadsAgain) {
    StoreName("lobby");
    ui::MessageBoxRecorder boxes;
    Open([&](TGuestVlanForm& form) {
        ASSERT_TRUE(UserClick(form.DelBtn));
        EXPECT_EQ(Sets(), std::vector<std::string>{DeleteOid + "=INTEGER:2"});
        EXPECT_EQ(Pdus("GET").size(), 2u);  // the name and ports, the stored name
        // A refused SET is reported and leaves the dialog usable.
        MarkLog();
        ASSERT_EQ(Control("error " + DeleteOid + " wrongValue 1"), "ok");
        ASSERT_TRUE(UserClick(form.DelBtn));
        EXPECT_EQ(boxes.Calls().size(), 1u);
        EXPECT_TRUE(form.DelBtn->Enabled());
    });
}

}  // namespace

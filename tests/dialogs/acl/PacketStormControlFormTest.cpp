// The traffic-storm global settings against the simulator, opened through their menu command: the three objects shown,
// Set sending them in one SET (an empty port list when no port is ticked) and reading them again itself.
#include "AclDialogTest.h"
#include "CheckGrid.h"
#include "Packetstormcontrolformunit.h"

#include "ComCtrls.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <QRadioButton>

#include <functional>
#include <utility>

namespace {

using namespace dialogtest;
using namespace acltest;
using ::testing::ElementsAre;

constexpr const char* Handler = "PacketStormControl1Click";
const std::string Group = "1.3.6.1.4.1.32473.12.25.1";

enum Oid { Recover = 1, TrapControl = 2, AutoRecoverTime = 4 };

std::string Scalar(int oid) { return Group + "." + std::to_string(oid) + ".0"; }

class PacketStormControlFormTest : public DedicatedDialogTest {
protected:
    using F = TPacketStormControlForm;
    void SetUp() override {
        DedicatedDialogTest::SetUp();
        StoreValues();
    }
    static void StoreValues() {
        ASSERT_EQ(Control("set-rw " + Scalar(Recover) + " hex 4000000000000000"), "ok");  // port 2
        ASSERT_EQ(Control("set-rw " + Scalar(TrapControl) + " int 3"), "ok");
        ASSERT_EQ(Control("set-rw " + Scalar(AutoRecoverTime) + " int 60"), "ok");
    }
    void Open(const std::function<void(F&)>& driver) { RunCommand<F>(Handler, driver); }
};

TEST_F(PacketStormControlFormTest, OpensWithTheThreeObjectsShown) {
    F* seen = nullptr;
    Open([&](F& form) {
        seen = PacketStormControlForm;
        EXPECT_EQ(form.Caption(), "Traffic Storm Management Global Settings: 127.0.0.1");
        EXPECT_EQ(form.rgPktStromTrapCtrl->Items().Count(), 4);
        EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 2);  // stormCleared
        EXPECT_EQ(form.TimeEdit->Text(), "60");
        ASSERT_EQ(form.Ports->PortCheckBoxes.Count(), 64u);
        EXPECT_TRUE(form.Ports->PortCheckBoxes.Box(1)->Checked());
        EXPECT_FALSE(form.Ports->PortCheckBoxes.Box(0)->Checked());
        EXPECT_EQ(form.PageControl1->Pages(0)->Caption(), "Ports");
    });
    EXPECT_NE(seen, nullptr);
    EXPECT_EQ(PacketStormControlForm, nullptr);
}

// One SET of the three objects, then the dialog reads them again: a value the switch keeps otherwise shows.
TEST_F(PacketStormControlFormTest, SetSendsTheThreeObjectsInOneSetAndReadsThemAgain) {
    ui::MessageBoxRecorder boxes;
    Open([&](F& form) {
        form.Ports->PortCheckBoxes.Box(1)->SetChecked(false);
        form.rgPktStromTrapCtrl->SetItemIndex(3);  // both
        form.TimeEdit->SetText("65535");
        ASSERT_TRUE(UserClick(form.btnSet));
        const std::vector<std::string> sets = Pdus("SET");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_THAT(Columns(sets[0], Group), ElementsAre(Recover, TrapControl, AutoRecoverTime));
        const std::string ports = OctetsHex(ValueOf(sets[0], Group, Recover));
        EXPECT_FALSE(ports.empty());
        EXPECT_EQ(ports.find_first_not_of('0'), std::string::npos) << ports;
        EXPECT_EQ(ValueOf(sets[0], Group, TrapControl), "INTEGER:4");
        EXPECT_EQ(ValueOf(sets[0], Group, AutoRecoverTime), "INTEGER:65535");
        EXPECT_FALSE(Pdus("GET").empty());
        EXPECT_TRUE(boxes.Calls().empty());

        // Changed on the switch since: Set reads the new value back after its own.
        MarkLog();
        ASSERT_EQ(Control("error " + Scalar(AutoRecoverTime) + " noSuchInstance 1"), "ok");
        ASSERT_EQ(Control("set-rw " + Scalar(AutoRecoverTime) + " int 30"), "ok");
        ASSERT_TRUE(UserClick(form.btnSet));
        EXPECT_EQ(form.TimeEdit->Text(), "30");
    });
}

// A recover port list the switch lacks is no value: its boxes stay clear, the status names it and Set leaves it out.
// SNMPv1 refuses the whole read for it, so none of the three was answered and nothing is written.
TEST_F(PacketStormControlFormTest, APortListTheSwitchLacksIsLeftOutOfTheSet) {
    struct Case {
        const char* name;
        int version;
        std::vector<int> sent;
    };
    const Case cases[] = {{"SNMPv2c", snmp::Version2c, {TrapControl, AutoRecoverTime}}, {"SNMPv1", snmp::Version1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultSNMPSecurity.Version = c.version;
        ASSERT_EQ(Control("remove " + Scalar(Recover)), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](F& form) {
            ASSERT_TRUE(WaitIdle(form.Storm));
            EXPECT_FALSE(form.Ports->PortCheckBoxes.AnyTicked());
            EXPECT_THAT(Status(form), ::testing::HasSubstr("(Recover)"));
            MarkLog();
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitIdle(form.Storm));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), c.sent.empty() ? 0u : 1u);
            if (!sets.empty()) {
                EXPECT_EQ(Columns(sets[0], Group), c.sent);
            }
        });
    }
}

// A Refresh the switch does not answer (a time-out, an error status) changes no control: they keep the values the
// last answer showed, the failure is on the status line, and Set, with nothing touched, writes the values shown that
// the switch answered. A recover port list the switch lacks stays out of that SET.
TEST_F(PacketStormControlFormTest, ARefreshWithoutAnswerKeepsWhatWasShown) {
    using ::testing::HasSubstr;
    using ::testing::Not;
    struct Case {
        const char* name;
        bool portListMissing;
        std::string failure;  // the control word that leaves the Refresh without answer
        std::vector<int> sent;
    };
    const Case cases[] = {
        {"port list missing, time-out", true, "drop " + Group + " 2", {TrapControl, AutoRecoverTime}},
        {"port list missing, genErr", true, "error " + Scalar(TrapControl) + " genErr 1",
         {TrapControl, AutoRecoverTime}},
        {"port list present, time-out", false, "drop " + Group + " 2", {Recover, TrapControl, AutoRecoverTime}},
    };
    const int version = std::exchange(DefaultSNMPSecurity.Version, snmp::Version2c);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.portListMissing) {
            ASSERT_EQ(Control("remove " + Scalar(Recover)), "ok");
        }
        ui::MessageBoxRecorder boxes;
        Open([&](F& form) {
            ASSERT_TRUE(WaitIdle(form.Storm));
            ASSERT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 2);
            ASSERT_EQ(form.TimeEdit->Text(), "60");
            ASSERT_EQ(form.Ports->PortCheckBoxes.Box(1)->Checked(), !c.portListMissing);
            form.Storm.Request()->Request.Timeout = 50;
            ASSERT_EQ(Control(c.failure), "ok");
            ASSERT_TRUE(UserClick(form.btnGet));
            ASSERT_TRUE(WaitIdle(form.Storm));
            EXPECT_THAT(Status(form), ::testing::AllOf(::testing::StartsWith("Get: "), Not(HasSubstr("Ok!"))));
            EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 2);
            EXPECT_EQ(form.TimeEdit->Text(), "60");
            EXPECT_EQ(form.Ports->PortCheckBoxes.Box(1)->Checked(), !c.portListMissing);
            ASSERT_EQ(Control("clear"), "ok");
            MarkLog();
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitIdle(form.Storm));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(Columns(sets[0], Group), c.sent);
            EXPECT_EQ(ValueOf(sets[0], Group, TrapControl), "INTEGER:3");
            EXPECT_EQ(ValueOf(sets[0], Group, AutoRecoverTime), "INTEGER:60");
            EXPECT_THAT(Status(form), Not(HasSubstr("List index")));
        });
        EXPECT_TRUE(boxes.Calls().empty());
        StoreValues();
    }
    DefaultSNMPSecurity.Version = version;
}

// A trap setting none of the options carries (an agent's own value) leaves the radio group without a choice: Set,
// with nothing touched, sends nothing and the status line names the object in words; once the user chooses an
// option the three objects go.
TEST_F(PacketStormControlFormTest, ATrapSettingNoOptionCarriesIsRefusedInWordsUntilOneIsChosen) {
    for (const char* value : {"0", "-1", "2147483647"}) {
        SCOPED_TRACE(value);
        ASSERT_EQ(Control("set-rw " + Scalar(TrapControl) + " int " + value), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](F& form) {
            ASSERT_TRUE(WaitIdle(form.Storm));
            EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), -1);
            EXPECT_EQ(form.TimeEdit->Text(), "60");
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitIdle(form.Storm));
            EXPECT_TRUE(NothingSent("SET"));
            EXPECT_EQ(Status(form), "No option is chosen, please choose one! (Trap Control)");
            EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), -1);
            EXPECT_EQ(form.TimeEdit->Text(), "60");
            EXPECT_TRUE(form.Ports->PortCheckBoxes.Box(1)->Checked());

            ASSERT_TRUE(UserPickOption(*form.rgPktStromTrapCtrl, 1));
            ASSERT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 1);
            MarkLog();
            ASSERT_TRUE(UserClick(form.btnSet));
            ASSERT_TRUE(WaitIdle(form.Storm));
            const std::vector<std::string> sets = Pdus("SET");
            ASSERT_EQ(sets.size(), 1u);
            EXPECT_EQ(Columns(sets[0], Group), (std::vector<int>{Recover, TrapControl, AutoRecoverTime}));
            EXPECT_EQ(ValueOf(sets[0], Group, TrapControl), "INTEGER:2");
        });
        EXPECT_TRUE(boxes.Calls().empty());
        StoreValues();
    }
}

}  // namespace

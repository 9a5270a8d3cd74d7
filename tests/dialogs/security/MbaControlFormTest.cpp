// MAC-based access control's global settings against the simulator, opened through their menu command: the global
// SET first, then the authorised VLAN by the four cases of stored and typed name, the message on a changed name,
// Delete, and the password written only when typed.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "HostileAgent.h"
#include "Mbacontrolunit.h"

#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <QLineEdit>

#include <algorithm>
#include <functional>
#include <mutex>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::ElementsAre;

const std::string Group = "1.3.6.1.4.1.32473.12.35.1";
std::string Scalar(int object) { return Group + "." + std::to_string(object) + ".0"; }

class MbaControlFormTest : public DedicatedDialogTest {
protected:
    static void StoreName(const std::string& name) {
        ASSERT_EQ(Control("set-rw " + Scalar(4) + " str \"" + name + "\""), "ok");
    }
    void Open(const std::function<void(TMBAControlForm&)>& driver) {
        RunCommand<TMBAControlForm>("MBAControl1Click", driver);
    }
    std::vector<std::vector<std::string>> Sets() const {
        std::vector<std::vector<std::string>> sets;
        for (const std::string& line : Pdus("SET")) sets.push_back(Varbinds(line));
        return sets;
    }
};

TEST_F(MbaControlFormTest, SetSendsTheGlobalSettingsThenTheVlanByItsStoredAndTypedName) {
    const std::vector<std::string> global = {Scalar(1) + "=INTEGER:2", Scalar(2) + "=INTEGER:2",
                                             Scalar(3) + "=STRING:\"s3cret\"", Scalar(8) + "=INTEGER:2"};
    const std::string fourPorts = Scalar(5) + "=HEX:F000000000000000";
    struct Case {
        const char* stored;
        const char* typed;
        std::vector<std::string> vlanSet;  // empty: no second SET
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"auth", "auth", {fourPorts}, {}},
        {"auth", "other", {}, {"Can't change the VLAN name,delete previous name first!"}},
        {"", "", {}, {}},
        {"", "newvlan", {Scalar(4) + "=STRING:\"newvlan\"", fourPorts}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + "/" + c.typed);
        StoreName(c.stored);
        ui::MessageBoxRecorder boxes;
        Open([&](TMBAControlForm& form) {
            EXPECT_EQ(form.Caption(), "MBA Global Settings: 127.0.0.1");
            EXPECT_EQ(form.edtName->Text(), c.stored);
            ChooseItem(form.Cbox_State, "enabled");
            ChooseItem(form.Cbox_Method, "radius");
            form.edtPassWord->SetText("s3cret");
            ChooseItem(form.Cbox_ClearAllAction, "start");
            form.edtName->SetText(c.typed);
            form.Ports->UncheckAllPorts();
            for (size_t port = 0; port < 4; ++port) form.Ports->PortCheckBoxes.Box(port)->SetChecked(true);
            ASSERT_TRUE(UserClick(form.SetBtn));
            std::vector<std::vector<std::string>> expected = {global};
            if (!c.vlanSet.empty()) expected.push_back(c.vlanSet);
            EXPECT_EQ(Sets(), expected);
            EXPECT_EQ(BoxTexts(boxes), c.messages);
            EXPECT_TRUE(NoInvalidBits(form.AuthorisedVlan));
        });
    }
}

TEST_F(MbaControlFormTest, DeleteWritesTheDeleteStateAndReadsEverythingAgain) {
    StoreName("auth");
    ui::MessageBoxRecorder boxes;
    Open([&](TMBAControlForm& form) {
        EXPECT_EQ(form.Edit1->Text(), "auth");
        EXPECT_FALSE(form.cbxDel->Visible());
        ASSERT_TRUE(UserClick(form.DelBtn));
        EXPECT_EQ(Sets(), (std::vector<std::vector<std::string>>{{Scalar(7) + "=INTEGER:2"}}));
        EXPECT_EQ(Pdus("GET").size(), 4u);
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// The password the switch holds, masked or empty, is neither shown nor written back: a Set carries a password
// only when the user typed one, and the edit shows it masked.
TEST_F(MbaControlFormTest, SetWritesThePasswordOnlyWhenTyped) {
    const std::vector<std::string> withoutPassword = {Scalar(1) + "=INTEGER:2", Scalar(2) + "=INTEGER:1",
                                                      Scalar(8) + "=INTEGER:1"};
    for (const char* stored : {"********", ""}) {
        SCOPED_TRACE(stored);
        ASSERT_EQ(Control("set-rw " + Scalar(3) + " str \"" + stored + "\""), "ok");
        StoreName("");
        ui::MessageBoxRecorder boxes;
        Open([&](TMBAControlForm& form) {
            EXPECT_EQ(form.edtPassWord->Text(), "");
            ChooseItem(form.Cbox_State, "enabled");
            ChooseItem(form.Cbox_Method, "local");
            ChooseItem(form.Cbox_ClearAllAction, "other");
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(UserClick(form.BT_Get));
            EXPECT_EQ(form.edtPassWord->Text(), "");
            ASSERT_TRUE(UserClick(form.SetBtn));
            EXPECT_EQ(Sets(), (std::vector<std::vector<std::string>>{withoutPassword, withoutPassword}));

            ASSERT_TRUE(TypeText(form.edtPassWord, "n3w-pass"));
            EXPECT_EQ(static_cast<QLineEdit*>(form.edtPassWord->Widget())->displayText().toStdString().find("n3w"),
                      std::string::npos);
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            EXPECT_EQ(Sets(), (std::vector<std::vector<std::string>>{
                                  {Scalar(1) + "=INTEGER:2", Scalar(2) + "=INTEGER:1",
                                   Scalar(3) + "=STRING:\"n3w-pass\"", Scalar(8) + "=INTEGER:1"}}));
            EXPECT_TRUE(boxes.Calls().empty());
        });
    }
}

// A switch of our own that holds no VLAN name and answers every read and write, and counts the variables of each SET
// it gets: a SET with no variable is seen here, where the simulator logs none.
class MbaSwitch {
public:
    MbaSwitch() : agent_([this](const testsupport::HostileRequest& request) { return Answer(request); }) {}
    uint16_t Port() const { return agent_.Port(); }
    std::vector<size_t> SetSizes() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return setSizes_;
    }

private:
    testsupport::HostileReply Answer(const testsupport::HostileRequest& request) {
        if (request.pduType == 0xA3) {
            std::lock_guard<std::mutex> lock(mutex_);
            setSizes_.push_back(request.oids.size());
        }
        testsupport::HostileReply reply;
        const testsupport::OidArcs group = testsupport::ParseArcs(Group);
        for (const testsupport::OidArcs& oid : request.oids) {
            const bool scalar = oid.size() == group.size() + 2 && std::equal(group.begin(), group.end(), oid.begin());
            const uint32_t object = scalar ? oid[group.size()] : 0;
            if (object == 3 || object == 4)
                reply.varbinds.push_back(testsupport::HostileVarBind::Octets(oid, ""));
            else if (object == 5)
                reply.varbinds.push_back(testsupport::HostileVarBind::Octets(oid, std::string(8, '\0')));
            else if (object >= 1 && object <= 8)
                reply.varbinds.push_back(testsupport::HostileVarBind::Integer(oid, 1));
            else
                reply.varbinds.push_back(testsupport::HostileVarBind::Exception(oid, 0x81));
        }
        return reply;
    }

    mutable std::mutex mutex_;
    std::vector<size_t> setSizes_;
    testsupport::HostileAgent agent_;
};

// With no name stored and none typed, Set writes the global settings alone: no second SET, not even an empty one.
TEST_F(MbaControlFormTest, WithNoNameStoredOrTypedSetSendsTheGlobalSettingsAlone) {
    MbaSwitch agent;
    DefaultSNMPDevice.Port = agent.Port();
    ui::MessageBoxRecorder boxes;
    Open([&](TMBAControlForm& form) {
        EXPECT_EQ(form.Edit1->Text(), "");
        EXPECT_EQ(form.edtName->Text(), "");
        ChooseItem(form.Cbox_State, "enabled");
        ASSERT_TRUE(UserClick(form.SetBtn));
        EXPECT_EQ(agent.SetSizes(), std::vector<size_t>{3});
    });
    EXPECT_TRUE(boxes.Calls().empty());
}

// A Set where one of its two SETs has nothing to send (the switch has not answered its objects, and no password is
// typed) leaves the status line to the SET that went out, before or after it; only a Set that sends nothing at all
// says that nothing was set.
TEST_F(MbaControlFormTest, AWriteOfNothingLeavesTheLineToTheOtherSet) {
    using ::testing::Eq;
    using ::testing::StartsWith;
    const std::vector<int> global = {1, 2, 3, 8};
    const std::vector<std::string> vlanSet = {Scalar(4), Scalar(5)};
    const std::vector<std::string> globalSet = {Scalar(1), Scalar(2), Scalar(8)};  // no password typed
    struct Case {
        const char* name;
        const char* stored;
        const char* typed;
        std::vector<int> missing;
        std::vector<std::vector<std::string>> setOids;
        ::testing::Matcher<std::string> status;
    };
    const Case cases[] = {
        {"global settings missing, a name typed", "", "guests", global, {vlanSet}, StartsWith("Set: Ok!")},
        {"global settings missing, no name", "", "", global, {}, Eq(NothingToSetText)},
        // The line of the stored name's read after the global settings' SET.
        {"the stored name's ports missing", "auth", "auth", {5}, {globalSet}, StartsWith("Get: Ok!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Control("reset"), "ok");
        StoreName(c.stored);
        for (const int object : c.missing) ASSERT_EQ(Control("remove " + Scalar(object)), "ok");
        ui::MessageBoxRecorder boxes;
        Open([&](TMBAControlForm& form) {
            for (DialogTable* table : {&form.Global, &form.StoredName, &form.AuthorisedVlan, &form.DeleteState})
                ASSERT_TRUE(WaitIdle(*table));
            if (*c.typed) {
                ASSERT_TRUE(TypeText(form.edtName, c.typed));
            }
            MarkLog();
            ASSERT_TRUE(UserClick(form.SetBtn));
            ASSERT_TRUE(WaitIdle(form.AuthorisedVlan));
            ASSERT_TRUE(WaitIdle(form.StoredName));
            std::vector<std::vector<std::string>> oids;
            for (const std::vector<std::string>& set : Sets()) {
                oids.emplace_back();
                for (const std::string& varbind : set) oids.back().push_back(varbind.substr(0, varbind.find('=')));
            }
            EXPECT_EQ(oids, c.setOids);
            EXPECT_THAT(Status(form), c.status);
        });
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

}  // namespace

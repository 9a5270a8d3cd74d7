// A Refresh the switch leaves without answer (every request of it timed out) in the dialogs of scalars, one object
// missing on the switch: every editor keeps what the last answer showed, the failure is on the status line, and Set,
// with no value touched, writes the values shown that the switch answered and leaves the missing object out. A dialog
// that checks its ticked fields still refuses the empty one with its own message.
#include "DedicatedDialogFixture.h"
#include "Guestvlanformunit.h"
#include "Kelvanectrlformunit.h"
#include "Layer2ControlUnit.h"
#include "Mbacontrolunit.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;

const std::string Enterprise = "1.3.6.1.4.1.32473";
const std::string GuestVlan = Enterprise + ".12.30.1.";
const std::string Mba = Enterprise + ".12.35.1.";
const std::string Kelvane = Enterprise + ".12.19.2.";
const std::string Layer2 = Enterprise + ".11.70.7.2.1.2.";

// What the editors of a dialog show, by name: each edit's text, each drop-down list's and radio group's choice and
// each check box's tick.
void CollectShown(const ui::Component& owner, std::map<std::string, std::string>& shown) {
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        const ui::Component* component = owner.Components(i);
        if (const auto* edit = dynamic_cast<const ui::Edit*>(component))
            shown[edit->Name()] = edit->Text();
        else if (const auto* combo = dynamic_cast<const ui::ComboBox*>(component))
            shown[combo->Name()] = combo->Text();
        else if (const auto* radio = dynamic_cast<const ui::RadioGroup*>(component))
            shown[radio->Name()] = std::to_string(radio->ItemIndex());
        else if (const auto* box = dynamic_cast<const ui::CheckBox*>(component))
            shown[box->Name()] = box->Checked() ? "ticked" : "clear";
        CollectShown(*component, shown);
    }
}

std::map<std::string, std::string> Shown(const ui::Component& form) {
    std::map<std::string, std::string> shown;
    CollectShown(form, shown);
    return shown;
}

// One dialog's road: its requests, its Refresh, and its Set as the user gives it with no value touched.
struct Road {
    TDedicatedForm& form;
    std::vector<DialogTable*> tables;
    ui::Button* refresh;
    std::function<void()> set;
};

class ReadWithoutAnswerTest : public DedicatedDialogTest {
protected:
    // Opens the dialog, reads it once with answers, once without, and Sets; gives every SET's varbinds and the
    // message boxes' texts.
    void Drive(const std::function<void(const std::function<void(const Road&)>&)>& open,
               std::vector<std::vector<std::string>>& sets, std::vector<std::string>& messages) {
        ui::MessageBoxRecorder boxes;
        open([&](const Road& road) {
            for (DialogTable* table : road.tables) ASSERT_TRUE(WaitIdle(*table));
            const std::map<std::string, std::string> answered = Shown(road.form);
            for (DialogTable* table : road.tables) table->Request()->Request.Timeout = 50;
            ASSERT_EQ(Control("drop " + Enterprise + " 40"), "ok");
            ASSERT_TRUE(UserClick(road.refresh));
            for (DialogTable* table : road.tables) ASSERT_TRUE(WaitIdle(*table));
            EXPECT_THAT(Status(road.form), ::testing::Not(::testing::HasSubstr("Ok!")));
            EXPECT_EQ(Shown(road.form), answered);
            ASSERT_EQ(Control("clear"), "ok");
            MarkLog();
            road.set();
            for (DialogTable* table : road.tables) ASSERT_TRUE(WaitIdle(*table));
            for (const std::string& line : Pdus("SET")) sets.push_back(Varbinds(line));
            EXPECT_THAT(Status(road.form), ::testing::Not(::testing::HasSubstr("List index")));
        });
        messages = BoxTexts(boxes);
    }
};

TEST_F(ReadWithoutAnswerTest, ARefreshWithoutAnswerKeepsEveryEditorAndSetWritesWhatWasAnswered) {
    struct Case {
        const char* name;
        std::vector<std::string> scenario;  // control words before the dialog opens
        std::function<void(const std::function<void(const Road&)>&)> open;
        std::vector<std::vector<std::string>> sets;
        std::vector<std::string> messages;  // the dialog's own, for a field it finds empty
    };
    const Case cases[] = {
        {"guest VLAN, its port list missing",
         {"set-rw " + GuestVlan + "1.0 str \"lobby\"", "remove " + GuestVlan + "2.0"},
         [this](const auto& drive) {
             RunCommand<TGuestVlanForm>("GuestVLAN1Click", [&](TGuestVlanForm& form) {
                 drive({form, {&form.NamePorts, &form.StoredName}, form.BT_Get,
                        [&] { ASSERT_TRUE(UserClick(form.SetBtn)); }});
             });
         },
         {},
         {}},
        {"MBA control, its VLAN's port list missing",
         {"set-rw " + Mba + "4.0 str \"auth\"", "remove " + Mba + "5.0"},
         [this](const auto& drive) {
             RunCommand<TMBAControlForm>("MBAControl1Click", [&](TMBAControlForm& form) {
                 drive({form,
                        {&form.Global, &form.AuthorisedVlan, &form.StoredName},
                        form.BT_Get,
                        [&] { ASSERT_TRUE(UserClick(form.SetBtn)); }});
             });
         },
         {{Mba + "1.0=INTEGER:1", Mba + "2.0=INTEGER:1", Mba + "8.0=INTEGER:1"}},
         {}},
        {"Kelvane engine global settings, its mode missing",
         {"set-rw " + Kelvane + "1.0 int 80", "set-rw " + Kelvane + "2.0 int 60", "remove " + Kelvane + "3.0"},
         [this](const auto& drive) {
             RunCommand<TKelvaneCtrlForm>("ProtectControl1Click", [&](TKelvaneCtrlForm& form) {
                 drive({form, {&form.Kelvane}, form.btnGet, [&] {
                            ASSERT_TRUE(UserClick(form.btnCheckAll));
                            ASSERT_TRUE(UserClick(form.btnSet));
                        }});
             });
         },
         {{Kelvane + "1.0=INTEGER:80"}, {Kelvane + "2.0=INTEGER:60"}, {Kelvane + "4.0=INTEGER:1"}},
         {}},
        {"layer-2 global settings, the RMON state missing",
         {"remove " + Layer2 + "4.0"},
         [this](const auto& drive) {
             RunCommand<TLayer2ControlForm>("DeviceControl1Click", [&](TLayer2ControlForm& form) {
                 drive({form,
                        {&form.GlobalRequest, &form.WebPortRequest, &form.TelnetPortRequest},
                        form.GetButton,
                        [&] {
                            ASSERT_TRUE(UserClick(form.CheckButton));
                            ASSERT_TRUE(UserClick(form.SetButton));
                        }});
             });
         },
         {},
         {"Some Checked fields are empty."}},
    };
    // SNMPv2c answers the other objects beside one the switch lacks.
    const int version = std::exchange(DefaultSNMPSecurity.Version, snmp::Version2c);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& line : c.scenario) ASSERT_EQ(Control(line), "ok") << line;
        std::vector<std::vector<std::string>> sets;
        std::vector<std::string> messages;
        Drive(c.open, sets, messages);
        EXPECT_EQ(sets, c.sets);
        EXPECT_EQ(messages, c.messages);
        ASSERT_EQ(Control("reset"), "ok");
    }
    DefaultSNMPSecurity.Version = version;
}

}  // namespace

// The dialogs of scalars after opening reads that gave no value (one left without answer, every try timed out; the
// others answered with an error status), the switch answering again: the controls keep what the form made them, and
// Set writes only what the user gave (typed, chose, ticked). A control's starting state (a radio group's first
// option, an empty drop-down list, a hidden edit's text) is neither a value of the switch nor the user's; a stored
// name never answered tells nothing.
#include "CheckGrid.h"
#include "DedicatedDialogFixture.h"
#include "Guestvlanformunit.h"
#include "Mbacontrolunit.h"
#include "Packetstormcontrolformunit.h"

#include "ExtCtrls.h"
#include "StackingPortUitFormUnit.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace dialogtest;
using simdialog::Varbinds;
using ::testing::HasSubstr;
using ::testing::Not;

const std::string Enterprise = "1.3.6.1.4.1.32473";
const std::string Storm = Enterprise + ".12.25.1.";
const std::string Mba = Enterprise + ".12.35.1.";
const std::string GuestVlan = Enterprise + ".12.30.1.";

// One dialog's road once it is open: its requests, what the user does before Set, its Set, and what the controls
// show once settled.
struct Road {
    TDedicatedForm& form;
    std::vector<DialogTable*> tables;
    std::function<void()> user;
    ui::Button* set;
    std::function<void()> settled;
};

class NeverAnsweredTest : public DedicatedDialogTest {};

TEST_F(NeverAnsweredTest, AfterAnOpeningReadWithoutAnswerSetWritesOnlyWhatTheUserGave) {
    struct Case {
        const char* name;
        std::vector<std::string> scenario;  // control words before the dialog opens: the switch's values, the drop,
                                            // the errors
        std::string opened;                 // the status line once open: the last failure of the opening reads
        std::function<void(const std::function<void(const Road&)>&)> open;
        std::vector<std::vector<std::string>> sets;
    };
    const Case cases[] = {
        {"packet storm, a time typed",
         {"set-rw " + Storm + "1.0 hex 4000000000000000", "set-rw " + Storm + "2.0 int 3",
          "set-rw " + Storm + "4.0 int 60", "drop " + Storm + "1 2"},
         "Get: (SNMPClass) SNMP request timed out!",
         [this](const auto& drive) {
             RunCommand<TPacketStormControlForm>("PacketStormControl1Click", [&](TPacketStormControlForm& form) {
                 EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 0);  // the form's own
                 EXPECT_EQ(form.TimeEdit->Text(), "");
                 drive({form,
                        {&form.Storm},
                        [&] { ASSERT_TRUE(TypeText(form.TimeEdit, "90")); },
                        form.btnSet,
                        [&] {  // read again after the SET
                            EXPECT_EQ(form.rgPktStromTrapCtrl->ItemIndex(), 2);
                            EXPECT_EQ(form.TimeEdit->Text(), "90");
                            EXPECT_TRUE(form.Ports->PortCheckBoxes.Box(1)->Checked());
                        }});
             });
         },
         {{Storm + "4.0=INTEGER:90"}}},
        {"MBA, untouched",
         {"set-rw " + Mba + "4.0 str \"auth\"", "error " + Mba + "1 genErr 1", "drop " + Mba + "5 2"},
         "Get: (SNMPClass) SNMP request timed out!",
         [this](const auto& drive) {
             RunCommand<TMBAControlForm>("MBAControl1Click", [&](TMBAControlForm& form) {
                 EXPECT_EQ(form.Cbox_State->ItemIndex(), -1);
                 EXPECT_EQ(form.edtName->Text(), "");
                 drive({form,
                        {&form.Global, &form.AuthorisedVlan, &form.DeleteState, &form.StoredName},
                        [] {},
                        form.SetBtn,
                        [&] {
                            EXPECT_EQ(form.Cbox_State->ItemIndex(), -1);
                            EXPECT_EQ(form.Cbox_Method->ItemIndex(), -1);
                            EXPECT_EQ(form.Cbox_ClearAllAction->ItemIndex(), -1);
                            EXPECT_EQ(form.edtName->Text(), "");
                            EXPECT_EQ(form.Edit1->Text(), "auth");  // read again by Set
                            EXPECT_EQ(Status(form), NothingToSetText);
                        }});
             });
         },
         {}},
        {"guest VLAN, a name typed and a port ticked",
         // The name and ports' read, the only one naming the ports, without answer; the stored name's read after it
         // (the name's object alone) answered with an error.
         {"set-rw " + GuestVlan + "1.0 str \"lobby\"", "drop " + GuestVlan + "2 2", "error " + GuestVlan + "1 genErr"},
         "Get: (SNMP) Cannot perform operation, General Error!",
         [this](const auto& drive) {
             RunCommand<TGuestVlanForm>("GuestVLAN1Click", [&](TGuestVlanForm& form) {
                 EXPECT_EQ(form.Edit1->Text(), "Guest Vlan Name");  // the form's own
                 drive({form,
                        {&form.NamePorts, &form.StoredName, &form.DeleteState},
                        [&] {
                            ASSERT_TRUE(TypeText(form.edtName, "guests"));
                            ASSERT_TRUE(UserClickBox(form.Ports->PortCheckBoxes.Box(0)));
                        },
                        form.SetBtn,
                        [&] {  // read again after the SET
                            EXPECT_EQ(form.edtName->Text(), "lobby");
                            EXPECT_EQ(form.Edit1->Text(), "lobby");
                            EXPECT_TRUE(form.Ports->PortCheckBoxes.Box(0)->Checked());
                        }});
             });
         },
         {{GuestVlan + "2.0=HEX:8000000000000000"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& line : c.scenario) ASSERT_EQ(Control(line), "ok") << line;
        std::vector<std::vector<std::string>> sets;
        ui::MessageBoxRecorder boxes;
        c.open([&](const Road& road) {
            EXPECT_THAT(Status(road.form), ::testing::StartsWith(c.opened));
            ASSERT_EQ(Control("clear"), "ok");
            road.user();
            MarkLog();
            ASSERT_TRUE(UserClick(road.set));
            for (DialogTable* table : road.tables) ASSERT_TRUE(WaitIdle(*table));
            for (const std::string& line : Pdus("SET")) sets.push_back(Varbinds(line));
            EXPECT_THAT(Status(road.form), Not(HasSubstr("List index")));
            road.settled();
        });
        EXPECT_EQ(sets, c.sets);
        EXPECT_THAT(BoxTexts(boxes), ::testing::IsEmpty());
        ASSERT_EQ(Control("reset"), "ok");
    }
}

}  // namespace

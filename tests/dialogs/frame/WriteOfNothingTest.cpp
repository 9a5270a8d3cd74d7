// A write that has nothing to send (every value it may write left out: not answered by the switch, or not chosen)
// sends no SET and says so in every dialog alike, once the reads after it have ended: the text alone, with no
// receive time, since nothing was exchanged.
#include "DedicatedDialogFixture.h"
#include "Guestvlanformunit.h"
#include "Kelvanectrlformunit.h"
#include "MulticastFilterInformationFormUnit.h"
#include "Packetstormcontrolformunit.h"

#include "ListView.h"
#include "StdCtrls.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using namespace dialogtest;

// Each case removes or empties on the simulator the value its dialog would write, so that the
// write has nothing to send.
const std::string MulticastEntry = "1.3.6.1.2.1.17.7.1.3.2.1";
const std::string KelvaneMode = "1.3.6.1.4.1.32473.12.19.2.3.0";
const std::string GuestVlanName = "1.3.6.1.4.1.32473.12.30.1.1.0";
const std::string GuestVlanPorts = "1.3.6.1.4.1.32473.12.30.1.2.0";
const std::string StormRecover = "1.3.6.1.4.1.32473.12.25.1.1.0";

using WriteOfNothingTest = DedicatedDialogTest;

// Each case's write returns the status line only after every table of its dialog is idle, so the
// compared text is final.
TEST_F(WriteOfNothingTest, EveryDialogSaysSoAlikeWithoutAReceiveTime) {
    struct Case {
        const char* name;
        // Opens the dialog, writes nothing as the user does and gives the status line once everything has ended.
        std::function<std::string()> write;
    };
    const Case cases[] = {
        {"multicast filter: a row whose ports the switch lacks, Set",
         [&] {
             // The row is seeded and then its column 3 instance removed, so the walk lists the row
             // but never gets its ports; Set on that selected row has nothing the switch answered
             // to write.
             const std::string row = "25.1.0.94.0.0.5.0";
             SeedRows(MulticastEntry, row);
             EXPECT_EQ(Control("remove " + MulticastEntry + ".3." + row), "ok");
             std::string status;
             OpenWhenIdle<TMulticastFilterInformationForm>(
                 "MulticastInformation1Click",
                 [](TMulticastFilterInformationForm& form) -> DialogTable& { return form.MulticastTable; },
                 [&](TMulticastFilterInformationForm& form) {
                     UserClickRow(*form.LV_dot1qStaticMulticastEntry, 0);
                     ASSERT_TRUE(UserClick(form.SetBtn));
                     ASSERT_TRUE(WaitIdle(form.MulticastTable));
                     status = Status(form);
                 });
             return status;
         }},
        {"Kelvane engine global settings: Mode the switch lacks, ticked, Set Checked",
         [&] {
             // With Mode removed the opening read gets no value for it, so ticking ckMode marks a
             // row whose value the switch never gave, and Set Checked leaves it out.
             EXPECT_EQ(Control("remove " + KelvaneMode), "ok");
             std::string status;
             OpenWhenIdle<TKelvaneCtrlForm>(
                 "ProtectControl1Click", [](TKelvaneCtrlForm& form) -> DialogTable& { return form.Kelvane; },
                 [&](TKelvaneCtrlForm& form) {
                     ASSERT_TRUE(UserClickBox(form.ckMode));
                     ASSERT_TRUE(UserClick(form.btnSet));
                     ASSERT_TRUE(WaitIdle(form.Kelvane));
                     status = Status(form);
                 });
             return status;
         }},
        {"Guest VLAN: a name stored and ports the switch lacks, Set",
         [&] {
             // The name exists on the switch but the port list does not, and the user changes
             // nothing before Set.
             EXPECT_EQ(Control("set-rw " + GuestVlanName + " str \"lobby\""), "ok");
             EXPECT_EQ(Control("remove " + GuestVlanPorts), "ok");
             std::string status;
             OpenWhenIdle<TGuestVlanForm>(
                 "GuestVLAN1Click", [](TGuestVlanForm& form) -> DialogTable& { return form.NamePorts; },
                 [&](TGuestVlanForm& form) {
                     // All three tables are awaited before Status is taken, so no read of any of
                     // them is still running when the line is compared.
                     ASSERT_TRUE(UserClick(form.SetBtn));
                     ASSERT_TRUE(WaitIdle(form.NamePorts));
                     ASSERT_TRUE(WaitIdle(form.StoredName));
                     ASSERT_TRUE(WaitIdle(form.DeleteState));
                     status = Status(form);
                 });
             return status;
         }},
        {"packet storm control: SNMPv1 refusing the read for the port list, Set",
         [&] {
             // std::exchange sets the default security version to SNMPv1 and keeps the old one. A
             // failing ASSERT inside the driver only returns from that lambda, so the restore
             // below still runs and later cases use the old version.
             EXPECT_EQ(Control("remove " + StormRecover), "ok");
             const int version = std::exchange(DefaultSNMPSecurity.Version, snmp::Version1);
             std::string status;
             OpenWhenIdle<TPacketStormControlForm>(
                 "PacketStormControl1Click", [](TPacketStormControlForm& form) -> DialogTable& { return form.Storm; },
                 [&](TPacketStormControlForm& form) {
                     ASSERT_TRUE(UserClick(form.btnSet));
                     ASSERT_TRUE(WaitIdle(form.Storm));
                     status = Status(form);
                 });
             DefaultSNMPSecurity.Version = version;
             return status;
         }},
    };
    // The recorder is built and MarkLog called per case, so boxes and the absence of a SET are
    // judged only on this case's own traffic.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::MessageBoxRecorder boxes;
        MarkLog();
        EXPECT_EQ(c.write(), NothingToSetText);
        EXPECT_TRUE(NothingSent("SET"));
        EXPECT_TRUE(boxes.Calls().empty());
    }
}

}  // namespace

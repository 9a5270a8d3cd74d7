// Layer-2 tables against an agent whose table never ends: each read stops at the table's key range with the row
// limit's message. The mirror group and RSPAN dialogs read asynchronously, have no Stop and refuse their close while
// a read is incomplete: their Close goes through once the read stopped. The port trunk and protocol VLAN dialogs
// read while they are built, blocking, and open.
#include "DedicatedDialogFixture.h"
#include "EndlessTableAgent.h"
#include "MirrorgroupFormunit.h"
#include "PortTrunk.h"
#include "ProtcolVlanUnit.h"
#include "RSPANFFormUnit.h"

#include "CatalogTables.h"
#include "ListView.h"
#include "NxSNMPRequest2Controls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using ::testing::HasSubstr;

class L2EndlessTableTest : public EndlessTableDialogTest {
protected:
    // Opens the dialog of handler against an endless table and closes it with its Close button once the read
    // has ended (or has gone past maxRows). instance is the dialog's global pointer, cleared when it is gone.
    template <typename Form>
    void ClosesAtItsRowLimit(const char* handler, const CatalogTable& table,
                             const std::function<DialogTable&(Form&)>& tableOf, int maxRows, Form*& instance) {
        EndlessTable agent(table, 1);
        DefaultSNMPDevice.Port = agent.Port();
        ui::MessageBoxRecorder boxes;
        RunCommand<Form>(handler, [&](Form& form) {
            DialogTable& read = tableOf(form);
            ASSERT_TRUE(RunUntil([&] { return WalkEnded(read) || agent.Steps() > maxRows + 1; }));
            EXPECT_EQ(form.TableList->Items().Count(), maxRows);
            EXPECT_THAT(Status(form), HasSubstr(RowLimitText(maxRows)));
            ASSERT_TRUE(UserClick(form.btnClose));
            Then([&form, &read, life = form.LifeToken()] {
                if (life.expired() || form.ModalResult() != ui::mrNone) return;
                ADD_FAILURE() << "the close was refused";
                // Stopped, so that the dialog can close and the test end.
                read.Stop();
                RunUntil([&] { return WalkEnded(read); });
            });
        });
        EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
        EXPECT_EQ(instance, nullptr);
        // The rows and the step that found one more.
        EXPECT_EQ(agent.Steps(), maxRows + 1);
    }
};

TEST_F(L2EndlessTableTest, MirrorGroupsStopAtFourGroupsAndTheDialogCloses) {
    ClosesAtItsRowLimit<TMirrorGroupForm>(
        "MirrorGroupTable1Click", Oid_switch::E_11_70_7_2_10_5_1,
        [](TMirrorGroupForm& form) -> DialogTable& { return form.MirrorTable; }, 4, MirrorGroupForm);
}

TEST_F(L2EndlessTableTest, RspanVlansStopAtTheVlanIdRangeAndTheDialogCloses) {
    ClosesAtItsRowLimit<TRSPANForm>(
        "RSPANTable1Click", Oid_switch::E_12_68_3_1_1,
        [](TRSPANForm& form) -> DialogTable& { return form.RspanTable; }, VlanIdRows, RSPANForm);
}

TEST_F(L2EndlessTableTest, PortTrunksStopAtThirtyTwoAndProtocolVlansAtTheVlanIdRange) {
    OpensAtItsRowLimit<TPortTrunkForm>("PortTrunk2Click", Oid_switch::E_11_70_7_2_9_3_1, 1, 32);
    OpensAtItsRowLimit<TProtocolVlanForm>("ProtocolVLAN1Click", Oid_protocolvlan::E_12_16_1_1_1, 1, VlanIdRows);
}

}  // namespace

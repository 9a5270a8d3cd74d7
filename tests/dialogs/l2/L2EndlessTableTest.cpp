// Layer-2 tables against an agent whose table never ends: each read stops at the table's key range (or the generic
// limit) with the row limit's message. The mirror group, RSPAN and static group dialogs read asynchronously, have no
// Stop and refuse their close while a read is incomplete: their Close goes through once the read stopped; so does
// that of the static and multicast VLAN dialogs. Against an agent that answers late, a close during the RSPAN or
// static group read stops it and closes. The port trunk and protocol VLAN dialogs read while they are built,
// blocking, and open. A walk whose first answer does not move on ends with its error.
#include "DedicatedDialogFixture.h"
#include "EndlessTableAgent.h"
#include "IGMPSnoopingStaticGroupUnit.h"
#include "ISMVLANFormUnit.h"
#include "MirrorgroupFormunit.h"
#include "PortTrunk.h"
#include "ProtcolVlanUnit.h"
#include "RSPANFFormUnit.h"
#include "VlanStaticFormUnit.h"

#include "CatalogTables.h"
#include "HostileAgent.h"
#include "ListView.h"
#include "NxSNMPRequest.h"
#include "NxSNMPRequest2Controls.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using namespace dialogtest;
using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::HostileReply;
using testsupport::HostileRequest;
using testsupport::HostileVarBind;
using testsupport::OidArcs;

using L2EndlessTableTest = EndlessTableDialogTest;

TEST_F(L2EndlessTableTest, MirrorGroupsStopAtFourGroupsAndTheDialogCloses) {
    ClosesAtItsRowLimit<TMirrorGroupForm>(
        "MirrorGroupTable1Click", Oid_switch::E_11_70_7_2_10_5_1, 1,
        [](TMirrorGroupForm& form) -> DialogTable& { return form.MirrorTable; }, 4, MirrorGroupForm);
}

TEST_F(L2EndlessTableTest, RspanVlansStopAtTheVlanIdRangeAndTheDialogCloses) {
    ClosesAtItsRowLimit<TRSPANForm>(
        "RSPANTable1Click", Oid_switch::E_12_68_3_1_1, 1, [](TRSPANForm& form) -> DialogTable& { return form.RspanTable; },
        VlanIdRows, RSPANForm);
}

TEST_F(L2EndlessTableTest, StaticAndMulticastVlansStopAtTheirVlanIdRangeAndTheDialogCloses) {
    ClosesAtItsRowLimit<TVlanStaticForm>(
        "StaticForm1Click", Oid_bridgemib::Mib2_17_7_1_4_A, 1,
        [](TVlanStaticForm& form) -> DialogTable& { return form.StaticTable; }, VlanIdRows, VlanStaticForm);
    ClosesAtItsRowLimit<TISMVLANForm>(
        "IGMPMulticastVLAN1Click", Oid_switch::E_11_70_7_2_11_7_1, 1,
        [](TISMVLANForm& form) -> DialogTable& { return form.MulticastVlanTable; }, VlanIdRows - 1, ISMVLANForm);
}

// IGMP snooping static groups are keyed by VLAN ID and group address: five arcs.
TEST_F(L2EndlessTableTest, StaticGroupsStopAtTheGenericLimitAndTheDialogCloses) {
    ClosesAtItsRowLimit<TIGMPSnoopingStaticGroupForm>(
        "StaticGroupGroup1Click", Oid_switch::E_11_70_7_2_11_16_1, 2,
        [](TIGMPSnoopingStaticGroupForm& form) -> DialogTable& { return form.StaticGroupTable; }, TableRowCap,
        IGMPSnoopingStaticGroupForm);
}

TEST_F(L2EndlessTableTest, ACloseDuringASlowReadOfStaticGroupsOrRspanVlansStopsItAndCloses) {
    ACloseDuringASlowReadStopsItAndCloses<TIGMPSnoopingStaticGroupForm>(
        "StaticGroupGroup1Click", Oid_switch::E_11_70_7_2_11_16_1, 2,
        [](TIGMPSnoopingStaticGroupForm& form) -> DialogTable& { return form.StaticGroupTable; },
        IGMPSnoopingStaticGroupForm);
    ACloseDuringASlowReadStopsItAndCloses<TRSPANForm>(
        "RSPANTable1Click", Oid_switch::E_12_68_3_1_1, 1, [](TRSPANForm& form) -> DialogTable& { return form.RspanTable; },
        RSPANForm);
}

TEST_F(L2EndlessTableTest, PortTrunksStopAtThirtyTwoAndProtocolVlansAtTheVlanIdRange) {
    OpensAtItsRowLimit<TPortTrunkForm>("PortTrunk2Click", Oid_switch::E_11_70_7_2_9_3_1, 1, 32);
    OpensAtItsRowLimit<TProtocolVlanForm>("ProtocolVLAN1Click", Oid_protocolvlan::E_12_16_1_1_1, 1, VlanIdRows);
}

// Answers each GET-NEXT on a column of table with the OID it was asked for and a value of the column's type: the
// walk's first answer is the column itself.
class StuckTable {
public:
    explicit StuckTable(const CatalogTable& table)
        : agent_([&table](const HostileRequest& request) {
              HostileReply reply;
              for (const OidArcs& oid : request.oids) {
                  const NxSNMPVar* column = EndlessTable::ColumnOf(table, oid);
                  if (request.pduType == 0xA1 && column)
                      reply.varbinds.push_back(EndlessTable::ValueFor(*column, oid));
                  else
                      reply.varbinds.push_back(HostileVarBind::Exception(oid, request.pduType == 0xA1 ? 0x82 : 0x81));
              }
              return reply;
          }) {}
    uint16_t Port() const { return agent_.Port(); }

private:
    testsupport::HostileAgent agent_;
};

TEST_F(L2EndlessTableTest, AWalkWhoseFirstAnswerDoesNotMoveOnEndsWithItsError) {
    ui::MessageBoxRecorder boxes;
    {
        SCOPED_TRACE("mirror groups, asynchronous");
        StuckTable agent(Oid_switch::E_11_70_7_2_10_5_1);
        DefaultSNMPDevice.Port = agent.Port();
        OpenWhenWalked<TMirrorGroupForm>(
            "MirrorGroupTable1Click", [](TMirrorGroupForm& form) -> DialogTable& { return form.MirrorTable; },
            [&](TMirrorGroupForm& form) {
                EXPECT_EQ(form.ListView1->Items().Count(), 0);
                EXPECT_THAT(Status(form), HasSubstr(OidNotIncreasingText));
                EXPECT_THAT(Status(form), Not(HasSubstr("Ok!")));
            });
    }
    {
        SCOPED_TRACE("port trunks, blocking");
        StuckTable agent(Oid_switch::E_11_70_7_2_9_3_1);
        DefaultSNMPDevice.Port = agent.Port();
        RunCommand<TPortTrunkForm>("PortTrunk2Click", [&](TPortTrunkForm& form) {
            EXPECT_EQ(form.LV_PortTrunk->Items().Count(), 0);
            EXPECT_THAT(Status(form), HasSubstr(OidNotIncreasingText));
            EXPECT_THAT(Status(form), Not(HasSubstr("Ok!")));
        });
    }
    EXPECT_TRUE(boxes.Calls().empty()) << ::testing::PrintToString(BoxTexts(boxes));
}

}  // namespace

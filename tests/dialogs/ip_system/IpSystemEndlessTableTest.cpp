// IP system tables against an agent whose table never ends: the static routes (keyed by three addresses) stop at
// the generic limit and the log servers at their four indexes, each with the row limit's message, and the dialog
// closes. Against an agent that answers late, a close during the static route read stops it and closes.
#include "DedicatedDialogFixture.h"
#include "EndlessTableAgent.h"
#include "Ipstaticrouteunit.h"
#include "Systemloghostunit.h"

#include "CatalogTables.h"

namespace {

using namespace dialogtest;

using IpSystemEndlessTableTest = EndlessTableDialogTest;

TEST_F(IpSystemEndlessTableTest, StaticRoutesStopAtTheGenericLimitAndTheDialogCloses) {
    ClosesAtItsRowLimit<TIpStaticRouteForm>(
        "IPStaticRoutingtable1Click", Oid_ip::E_11_70_7_3_2_5_1, 3,
        [](TIpStaticRouteForm& form) -> DialogTable& { return form.RouteTable; }, TableRowCap, IpStaticRouteForm);
}

TEST_F(IpSystemEndlessTableTest, ACloseDuringASlowReadOfStaticRoutesStopsItAndCloses) {
    ACloseDuringASlowReadStopsItAndCloses<TIpStaticRouteForm>(
        "IPStaticRoutingtable1Click", Oid_ip::E_11_70_7_3_2_5_1, 3,
        [](TIpStaticRouteForm& form) -> DialogTable& { return form.RouteTable; }, IpStaticRouteForm);
}

TEST_F(IpSystemEndlessTableTest, LogServersStopAtFourAndTheDialogCloses) {
    ClosesAtItsRowLimit<TSystemLogHostForm>(
        "SystemLogServerTable1Click", Oid_switch::E_12_12_2_1, 1,
        [](TSystemLogHostForm& form) -> DialogTable& { return form.ServerTable; }, 4, SystemLogHostForm);
}

}  // namespace

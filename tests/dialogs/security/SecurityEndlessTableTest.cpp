// The trusted hosts against an agent whose table never ends: the read stops at the thirty host indexes with the row
// limit's message, and the dialog closes.
#include "DedicatedDialogFixture.h"
#include "EndlessTableAgent.h"
#include "Hosttableformunit.h"

#include "CatalogTables.h"

namespace {

using namespace dialogtest;

using SecurityEndlessTableTest = EndlessTableDialogTest;

TEST_F(SecurityEndlessTableTest, TrustedHostsStopAtThirtyAndTheDialogCloses) {
    ClosesAtItsRowLimit<THostTableForm>(
        "TrustHostTable1Click", Oid_switch::E_12_1_2_10_1_1, 1,
        [](THostTableForm& form) -> DialogTable& { return form.Hosts; }, 30, HostTableForm);
}

}  // namespace

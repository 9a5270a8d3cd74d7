// The IPv4 access dialogs read their table while they are built, blocking: against an agent whose table never
// ends, each stops at the most rows its key range allows, says so in panel 0, opens and closes.
#include "AclDialogTest.h"
#include "Ipmaskinformationformunit.h"
#include "Ipruleunit.h"

#include "CatalogTables.h"
#include "EndlessTableAgent.h"

namespace {

using namespace dialogtest;

using AclEndlessTableTest = EndlessTableDialogTest;

TEST_F(AclEndlessTableTest, IpMaskInformationStopsAtFourteenProfiles) {
    OpensAtItsRowLimit<TIPMaskInformationForm>("IPMaskInformation1Click", Oid_acl::E_12_9_2_2_1, 1, 14);
}

TEST_F(AclEndlessTableTest, IpRuleStopsAtFourteenProfilesOfOneHundredTwentyEightRules) {
    OpensAtItsRowLimit<TIPRuleForm>("IPRule1Click", Oid_acl::E_12_9_3_2_1, 2, 14 * 128);
}

}  // namespace

// The access dialogs read their table while they are built, blocking: against an agent whose table never ends,
// each stops at the most rows its key range (or the generic limit, the smaller) allows, says so in panel 0, opens
// and closes.
#include "AclDialogTest.h"
#include "Ethernetinformationruleunit.h"
#include "Ethernetmaskinformationformunit.h"
#include "Ibpethermaskformunit.h"
#include "Ibpetherruleformunit.h"
#include "Ibpipmaskformunit.h"
#include "Ibpipruleformunit.h"
#include "Ipmaskinformationformunit.h"
#include "Ipruleunit.h"
#include "Ipv6maskinfoformunit.h"
#include "Ipv6ruleinfoformunit.h"
#include "Packetcontentmaskformunit.h"
#include "Packetcontentruleformunit.h"
#include "Userdefinedruleunit.h"
#include "Usermaskinforunit.h"

#include "CatalogTables.h"
#include "EndlessTableAgent.h"
#include "OutsideTables.h"

namespace {

using namespace dialogtest;

using AclEndlessTableTest = EndlessTableDialogTest;

TEST_F(AclEndlessTableTest, IpMaskInformationStopsAtFourteenProfiles) {
    OpensAtItsRowLimit<TIPMaskInformationForm>("IPMaskInformation1Click", Oid_acl::E_12_9_2_2_1, 1, 14);
}

TEST_F(AclEndlessTableTest, IpRuleStopsAtFourteenProfilesOfOneHundredTwentyEightRules) {
    OpensAtItsRowLimit<TIPRuleForm>("IPRule1Click", Oid_acl::E_12_9_3_2_1, 2, 14 * 128);
}

TEST_F(AclEndlessTableTest, ProfileTablesStopAtTheirProfileRange) {
    OpensAtItsRowLimit<TEthernetMaskInformationForm>("EthernetMask1Click", Oid_acl::E_12_9_2_1_1, 1, 14);
    OpensAtItsRowLimit<TIPv6ProfileForm>("IPv6MaskInformation1Click", Oid_acl::E_12_9_2_4_1, 1, 6);
    OpensAtItsRowLimit<TPktContentMaskForm>("PacketContentMask1Click", Oid_acl::E_12_9_2_8_1, 1, 14);
    OpensAtItsRowLimit<TIBPACLEtherMaskForm>("IPMACBindingEthernetMask1Click", Oid_acl::E_12_9_2_6_1, 1, 14);
    OpensAtItsRowLimit<TIBPIPMaskForm>("IPMACBindingIPMask1Click", Oid_acl::E_12_9_2_7_1, 1, 14);
    const CatalogTable payloadMasks = Oid_outside::PayloadMasks.Catalogued();
    OpensAtItsRowLimit<TUserMaskInfoForm>("PayloadMaskInformation1Click", payloadMasks,
                                          Oid_outside::PayloadMasks.KeyCount, 255);
}

TEST_F(AclEndlessTableTest, RuleTablesStopAtFourteenProfilesOfOneHundredTwentyEightRules) {
    OpensAtItsRowLimit<TEthernetInformationRuleForm>("RuleOfEthernetInformation1Click", Oid_acl::E_12_9_3_1_1, 2,
                                                     14 * 128);
    OpensAtItsRowLimit<TIpv6RuleForm>("IPv6Rule1Click", Oid_acl::E_12_9_3_4_1, 2, 14 * 128);
    OpensAtItsRowLimit<TPktContentRuleForm>("PacketContentRule1Click", Oid_acl::E_12_9_3_7_1, 2, 14 * 128);
    OpensAtItsRowLimit<TIBPEtherRuleForm>("IPMACBindingEthernetRule1Click", Oid_acl::E_12_9_3_5_1, 2, 14 * 128);
    OpensAtItsRowLimit<TIBPIPRuleForm>("IPMACBindingIPRule1Click", Oid_acl::E_12_9_3_6_1, 2, 14 * 128);
}

// Payload rules' key range (255 profiles of 255 rules) is wider than the generic limit: the read stops at that.
TEST_F(AclEndlessTableTest, PayloadRulesStopAtTheGenericLimit) {
    OpensAtItsRowLimit<TUserDefinedInformationRuleForm>("PayloadRule1Click", Oid_acl::E_11_5_2_3_1, 2, TableRowCap);
}

}  // namespace

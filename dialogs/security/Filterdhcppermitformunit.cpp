/*
 * Sets up TIpMacPortEntryForm for the DHCP permit table: one IP error text, Add and Edit messages
 * that require a ticked port, deletes that leave the port list out, and Add disabled after each
 * read.
 */
#include "Filterdhcppermitformunit.h"

#include "CatalogTables.h"

namespace {

// One message serves all three IP checks: invalid, bad dot and leading dot.
constexpr const char* InvalidIp = "Please input a valid IP";

}  // namespace

// DeleteLeavesPortsOut makes Delete send destroy without the port column, and ReadClosesAdd
// disables Add after each read until a list click leaves no row selected.
TFilterDHCPPermitForm::TFilterDHCPPermitForm(ui::Component* owner)
    : TIpMacPortEntryForm(owner, {.Table = &Oid_switch::E_12_37_1_1_1,
                                  .FormName = "FilterDHCPPermitForm",
                                  .Caption = "DHCP Permit Table Form",
                                  .SetCaption = "Edit",
                                  .InvalidIp = InvalidIp,
                                  .InvalidIpDot = InvalidIp,
                                  .InvalidIpLeadingDot = InvalidIp,
                                  .AddNeedsPort = "Please select at least one port to add.",
                                  .SetNeedsPort = "Please select at least one port to edit.",
                                  .DeleteLeavesPortsOut = true,
                                  .ReadClosesAdd = true}) {}

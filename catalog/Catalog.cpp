/*
 * Keeps one fixed list of catalog modules and answers every catalog lookup by walking it: all
 * tables copied into one vector, a table by its label, an option list by its number. Startup runs
 * each module's Startup in list order, then the outside tables' startup. Exit undoes this in
 * mirror order: the outside tables first, then the modules from last to first. Option lists are
 * filled lazily on first read and cleared in reverse order.
 */
#include "Catalog.h"

#include "CatalogModule.h"
#include "CatalogTables.h"
#include "OutsideTables.h"

#include <algorithm>
#include <ranges>

namespace {

// The order here sets the startup order, the order of AllCatalogTables, and which module wins a
// lookup: the first match is returned, so a label or option list number found in two modules
// resolves to the earlier one.
constinit const CatalogModule* const Modules[] = {
    &Oid_filesystemModule,
    &Oid_aclModule,
    &Oid_dhcpserverModule,
    &Oid_dhcpv6serverModule,
    &Oid_mbaModule,
    &Oid_equipmentModule,
    &Oid_timeModule,
    &Oid_dnsresolverModule,
    &Oid_doublevlanModule,
    &Oid_dot1xModule,
    &Oid_lacpModule,
    &Oid_ipModule,
    &Oid_lldpModule,
    &Oid_mldsnoopingModule,
    &Oid_ospfv3Module,
    &Oid_pimModule,
    &Oid_pingModule,
    &Oid_poeModule,
    &Oid_protocolvlanModule,
    &Oid_radiusModule,
    &Oid_rmonModule,
    &Oid_securityModule,
    &Oid_sflowModule,
    &Oid_singleipModule,
    &Oid_subnetvlanModule,
    &Oid_supervlanModule,
    &Oid_snmpv3Module,
    &Oid_timerangeModule,
    &Oid_usmModule,
    &Oid_vacmModule,
    &Oid_webauthModule,
    &Oid_switchModule,
    &Oid_bridgemibModule,
};

}  // namespace

std::span<const CatalogModule* const> CatalogModules() { return Modules; }

const std::vector<CatalogTable>& AllCatalogTables() {
    // Built once, on the first call, from copies of each module's tables in list order; later
    // calls return the same vector.
    static const std::vector<CatalogTable> tables = [] {
        std::vector<CatalogTable> all;
        for (const CatalogModule* module : Modules)
            for (const CatalogTable* table : module->Tables) all.push_back(*table);
        return all;
    }();
    return tables;
}

// A linear search over every module's tables; no matching label gives nullptr.
MibObjectTable FindCatalogTable(std::string_view label) {
    for (const CatalogModule* module : Modules)
        for (const CatalogTable* table : module->Tables)
            if (label == table->Label) return table->Table;
    return nullptr;
}

NxOptionList* CatalogOptionList(int number) {
    for (const CatalogModule* module : Modules)
        for (const CatalogOptionListDef& list : module->OptionLists)
            if (list.Number == number) return list.List;
    return nullptr;
}

void BuildOptionLists(std::span<const CatalogOptionListDef> lists) {
    // The module's tables are static: a list is filled when first read (most are read by one dialog only).
    for (const CatalogOptionListDef& list : lists) list.List->BuildLater(list.Pairs, list.Kind, false);
}

void ClearOptionLists(std::span<const CatalogOptionListDef> lists) {
    // Cleared from the last list to the first, the reverse of the order they were built in.
    for (const CatalogOptionListDef& list : std::views::reverse(lists)) list.List->Clear();
}

void CatalogStartup() {
    for (const CatalogModule* module : Modules) module->Startup();
    OutsideTablesStartup();
}

void CatalogExit() {
    OutsideTablesExit();
    // Reverse order, so a module is torn down before any module started ahead of it.
    for (const CatalogModule* module : std::views::reverse(Modules)) module->Exit();
}

#pragma once
// An agent whose table never ends, on the tests' hostile responder: each GET-NEXT on a column of the table is
// answered with the next row (the last key counting up, the others 1, every value of the column's type); everything
// else lies beyond the agent's view. It counts the steps inside the table. EndlessTableDialogTest opens a dialog
// against it.
#include "Catalog.h"
#include "DedicatedDialogFixture.h"
#include "HostileAgent.h"
#include "NxSNMPRequest2Controls.h"
#include "NxSNMPVar.h"

#include "ListView.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <string>

namespace dialogtest {

class EndlessTable {
public:
    EndlessTable(const CatalogTable& table, int keyCount)
        : agent_([this, &table, keyCount](const testsupport::HostileRequest& request) {
              return Answer(table, keyCount, request);
          }) {}

    uint16_t Port() const { return agent_.Port(); }
    int Steps() const { return steps_; }

    // A value of the column's type, so that the walk takes every row.
    static testsupport::HostileVarBind ValueFor(const NxSNMPVar& column, const testsupport::OidArcs& oid) {
        using testsupport::HostileVarBind;
        switch (column.Syntax) {
        case sxIpAddress: return {oid, 0x40, std::string(4, '\0')};
        case sxCounter: return {oid, 0x41, std::string(1, '\0')};
        case sxGauge:
        case sxUInteger: return {oid, 0x42, std::string(1, '\0')};
        case sxTimeTicks: return {oid, 0x43, std::string(1, '\0')};
        case sxMacAddress: return HostileVarBind::Octets(oid, std::string(6, '\0'));
        case sxOctetStr:
        case sxDisplayStr:
        case sxBitStr:
        case sxBitList:
        case sxIpv6Address:
        case sxInetAddress: return HostileVarBind::Octets(oid, "");
        default: return HostileVarBind::Integer(oid, 1);
        }
    }
    // The column of table that oid lies in, else null.
    static const NxSNMPVar* ColumnOf(const CatalogTable& table, const testsupport::OidArcs& oid) {
        for (const NxSNMPVar* var = table.Table; var->Oid; ++var) {
            if (std::string(var->Oid).find('.') == std::string::npos) continue;
            const testsupport::OidArcs arcs = testsupport::ParseArcs(var->Oid);
            if (oid.size() >= arcs.size() && std::equal(arcs.begin(), arcs.end(), oid.begin())) return var;
        }
        return nullptr;
    }

private:
    testsupport::HostileReply Answer(const CatalogTable& table, int keyCount,
                                     const testsupport::HostileRequest& request) {
        using testsupport::HostileVarBind;
        testsupport::HostileReply reply;
        bool inTable = false;
        for (const testsupport::OidArcs& oid : request.oids) {
            const NxSNMPVar* column = ColumnOf(table, oid);
            if (request.pduType != 0xA1 || !column) {
                reply.varbinds.push_back(HostileVarBind::Exception(oid, request.pduType == 0xA1 ? 0x82 : 0x81));
                continue;
            }
            inTable = true;
            const testsupport::OidArcs columnArcs = testsupport::ParseArcs(column->Oid);
            const bool hasRow = oid.size() == columnArcs.size() + static_cast<size_t>(keyCount);
            testsupport::OidArcs next = columnArcs;
            for (int key = 1; key < keyCount; ++key) next.push_back(1);
            next.push_back(hasRow ? oid.back() + 1 : 1);
            reply.varbinds.push_back(ValueFor(*column, next));
        }
        if (inTable) ++steps_;
        return reply;
    }

    std::atomic<int> steps_{0};
    testsupport::HostileAgent agent_;
};

class EndlessTableDialogTest : public DedicatedDialogTest {
protected:
    // A dialog that reads its table while it is built, blocking, opens through the menu command of handler with
    // the rows its limit allows and the limit's message in panel 0.
    template <typename Form>
    void OpensAtItsRowLimit(const char* handler, const CatalogTable& table, int keyCount, int maxRows) {
        SCOPED_TRACE(handler);
        EndlessTable agent(table, keyCount);
        DefaultSNMPDevice.Port = agent.Port();
        bool opened = false;
        RunCommand<Form>(handler, [&](Form& form) {
            opened = true;
            EXPECT_EQ(form.TableList->Items().Count(), maxRows);
            EXPECT_THAT(Status(form), ::testing::HasSubstr(RowLimitText(maxRows)));
        });
        EXPECT_TRUE(opened);
        // The rows and the step that finds one more, for each read of the table (opening, and a second one at most).
        EXPECT_LE(agent.Steps(), 2 * (maxRows + 1));
    }
};

}  // namespace dialogtest

#pragma once
// An agent whose table never ends, on the tests' hostile responder: each GET-NEXT on a column of the table is
// answered with the next row, every value of the column's type; everything else lies beyond the agent's view. The
// instance keeps the key columns' shapes (an IpAddress key is four arcs, a MAC address six, an IPv6 address sixteen,
// a name its length and its characters): the last key counts up (an address as its octets, a name as the row's
// number in digits), the others are 1 (1.1.1.1, the name "1"). It counts the steps inside the table and the SETs it
// was sent and keeps both in the order they came (Sent), may answer each request late, and ends its table when told
// (EndTable), so that a test that waits in vain for a read to stop can end it; told so (FallSilent), it answers nothing
// more, as a switch that stopped answering. EndlessTableDialogTest opens a dialog against it.
#include "Catalog.h"
#include "DedicatedDialogFixture.h"
#include "HostileAgent.h"
#include "NxSNMPRequest2Controls.h"
#include "NxSNMPVar.h"

#include "ListView.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dialogtest {

class EndlessTable {
public:
    // One request the agent took: a SET, or a step inside the table, after row after (0: a walk's first step).
    struct Taken {
        bool set = false;
        uint32_t after = 0;
    };

    // keyCount: the table's leading key columns; answerDelay: how late each request is answered.
    EndlessTable(const CatalogTable& table, int keyCount,
                 std::chrono::milliseconds answerDelay = std::chrono::milliseconds(0))
        : keyArcs_(KeyArcCounts(table, keyCount)),
          answerDelay_(answerDelay),
          agent_([this, &table](const testsupport::HostileRequest& request) { return Answer(table, request); }) {}

    uint16_t Port() const { return agent_.Port(); }
    int Steps() const { return steps_; }
    int Sets() const { return sets_; }
    // From the next request on, the table has no further row.
    void EndTable() { ended_ = true; }
    // From the next request on, no request is answered.
    void FallSilent() { silent_ = true; }
    // Requests received, answered or not.
    int Requests() const { return agent_.Requests(); }
    // The steps and SETs taken so far, in order.
    std::vector<Taken> Sent() const {
        const std::lock_guard<std::mutex> lock(sentMutex_);
        return sent_;
    }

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
    // A key column's shape in an instance: a fixed count of arcs, or a name (0: its length, then its characters).
    static constexpr size_t NameKey = 0;
    static std::vector<size_t> KeyArcCounts(const CatalogTable& table, int keyCount) {
        std::vector<size_t> arcs;
        for (int key = 0; key < keyCount; ++key) {
            switch (table.Table[key].Syntax) {
            case sxIpAddress: arcs.push_back(4); break;
            case sxMacAddress: arcs.push_back(6); break;
            case sxIpv6Address: arcs.push_back(16); break;
            case sxDisplayStr:
            case sxOctetStr: arcs.push_back(NameKey); break;
            default: arcs.push_back(1); break;
            }
        }
        return arcs;
    }
    static void AppendName(testsupport::OidArcs& instance, const std::string& name) {
        instance.push_back(static_cast<uint32_t>(name.size()));
        for (char ch : name) instance.push_back(static_cast<unsigned char>(ch));
    }
    // The instance of row (from 1): the last key is row, the others 1.
    testsupport::OidArcs Instance(uint32_t row) const {
        testsupport::OidArcs instance;
        for (size_t key = 0; key + 1 < keyArcs_.size(); ++key) {
            if (keyArcs_[key] == NameKey) AppendName(instance, "1");
            else instance.insert(instance.end(), keyArcs_[key], 1);
        }
        const size_t last = keyArcs_.back();
        if (last == NameKey) AppendName(instance, std::to_string(row));
        else if (last == 1) instance.push_back(row);
        // An address: the row in its last four octets.
        else for (size_t arc = last; arc-- > 0;) instance.push_back(arc < 4 ? (row >> (8 * arc)) & 0xFF : 0);
        return instance;
    }
    // The row an instance after columnLength arcs names (its last key), else 0 (the bare column, or no instance of
    // this table's shape).
    uint32_t RowOf(const testsupport::OidArcs& oid, size_t columnLength) const {
        size_t at = columnLength;
        for (size_t key = 0; key + 1 < keyArcs_.size(); ++key) {
            if (at >= oid.size()) return 0;
            at += keyArcs_[key] == NameKey ? oid[at] + 1 : keyArcs_[key];
        }
        const size_t last = keyArcs_.back();
        if (at >= oid.size()) return 0;
        uint32_t row = 0;
        if (last == NameKey) {
            if (oid.size() != at + 1 + oid[at]) return 0;
            for (size_t arc = at + 1; arc < oid.size(); ++arc) {
                if (oid[arc] < '0' || oid[arc] > '9') return 0;
                row = row * 10 + (oid[arc] - '0');
            }
            return row;
        }
        if (oid.size() != at + last) return 0;
        if (last == 1) return oid.back();
        for (size_t arc = at; arc < oid.size(); ++arc) row = (row << 8) | (oid[arc] & 0xFF);
        return row;
    }

    testsupport::HostileReply Answer(const CatalogTable& table, const testsupport::HostileRequest& request) {
        using testsupport::HostileVarBind;
        testsupport::HostileReply reply;
        if (silent_) {
            reply.send = false;
            return reply;
        }
        if (answerDelay_.count() > 0) std::this_thread::sleep_for(answerDelay_);
        if (request.pduType == 0xA3) {
            ++sets_;
            Take({true, 0});
        }
        bool inTable = false;
        uint32_t after = 0;
        for (const testsupport::OidArcs& oid : request.oids) {
            const NxSNMPVar* column = ColumnOf(table, oid);
            if (request.pduType != 0xA1 || !column || ended_) {
                reply.varbinds.push_back(HostileVarBind::Exception(oid, request.pduType == 0xA1 ? 0x82 : 0x81));
                continue;
            }
            testsupport::OidArcs next = testsupport::ParseArcs(column->Oid);
            const uint32_t row = RowOf(oid, next.size());
            if (!inTable) after = row;
            inTable = true;
            const testsupport::OidArcs instance = Instance(row + 1);
            next.insert(next.end(), instance.begin(), instance.end());
            reply.varbinds.push_back(ValueFor(*column, next));
        }
        // A request sent again after a late answer (the same request ID) is the same step.
        if (inTable && request.requestId != lastStepId_.exchange(request.requestId)) {
            ++steps_;
            Take({false, after});
        }
        return reply;
    }
    void Take(Taken taken) {
        const std::lock_guard<std::mutex> lock(sentMutex_);
        sent_.push_back(taken);
    }

    const std::vector<size_t> keyArcs_;
    const std::chrono::milliseconds answerDelay_;
    std::atomic<int> steps_{0};
    std::atomic<int32_t> lastStepId_{0};
    std::atomic<int> sets_{0};
    std::atomic<bool> ended_{false};
    std::atomic<bool> silent_{false};
    mutable std::mutex sentMutex_;
    std::vector<Taken> sent_;
    testsupport::HostileAgent agent_;
};

class EndlessTableDialogTest : public DedicatedDialogTest {
protected:
    template <typename Form>
    using TableOfForm = std::function<DialogTable&(Form&)>;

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

    // Opens the dialog of handler against an endless table and closes it with its Close button once the read
    // has ended (or has gone past maxRows). instance is the dialog's global pointer, cleared when it is gone.
    template <typename Form>
    void ClosesAtItsRowLimit(const char* handler, const CatalogTable& table, int keyCount,
                             const TableOfForm<Form>& tableOf, int maxRows, Form*& instance) {
        SCOPED_TRACE(handler);
        EndlessTable agent(table, keyCount);
        DefaultSNMPDevice.Port = agent.Port();
        ui::MessageBoxRecorder boxes;
        RunCommand<Form>(handler, [&](Form& form) {
            DialogTable& read = tableOf(form);
            ASSERT_TRUE(RunWhileAnswered([&] { return WalkEnded(read) || agent.Steps() > maxRows + 1; },
                                         [&] { return agent.Steps(); }));
            EXPECT_EQ(form.TableList->Items().Count(), maxRows);
            EXPECT_THAT(Status(form), ::testing::HasSubstr(RowLimitText(maxRows)));
            ASSERT_TRUE(UserClick(form.RoleButton(ButtonRole::Close)));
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

    // Opens the dialog of handler against an endless table whose agent answers each request late and, while the
    // first read runs, has the user delete the first row shown (refused: the read is not complete) and click
    // Close: the read stops and the window closes itself within a few answers and seconds, with no SET and no
    // box but the refusal. Should the close not come, the test fails, stops the read and ends. instance is the
    // dialog's global pointer, cleared when it is gone.
    template <typename Form>
    void ACloseDuringASlowReadStopsItAndCloses(const char* handler, const CatalogTable& table, int keyCount,
                                               const TableOfForm<Form>& tableOf, Form*& instance) {
        SCOPED_TRACE(handler);
        EndlessTable agent(table, keyCount, SlowAnswer);
        DefaultSNMPDevice.Port = agent.Port();
        ui::MessageBoxRecorder boxes;
        int stepsAtClose = -1;
        RunCommand<Form>(handler, [&](Form& form) {
            DialogTable& read = tableOf(form);
            ASSERT_TRUE(RunUntil([&] { return agent.Steps() >= 2 && form.TableList->Items().Count() > 0; }));
            ASSERT_FALSE(WalkEnded(read));
            form.TableList->SetItemIndex(0);
            ASSERT_TRUE(UserClick(form.RoleButton(ButtonRole::Delete)));
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::string>{GetDataNotCompleteText});
            stepsAtClose = agent.Steps();
            ASSERT_TRUE(UserClick(form.RoleButton(ButtonRole::Close)));
            // The modal loop takes the close once the driver has returned.
            Then([&, life = form.LifeToken()] {
                const auto closed = [&] { return life.expired() || !form.Modal() || form.ModalResult() != ui::mrNone; };
                const auto late = [&] { return agent.Steps() > stepsAtClose + FewAnswers; };
                if (RunUntil([&] { return closed() || late(); }, CloseWait) && closed()) return;
                ADD_FAILURE() << "no close " << FewAnswers << " answers or " << CloseWait.count()
                              << " s after it was asked";
                read.Stop();
                RunUntil([&] { return WalkEnded(read); });
            });
        });
        EXPECT_EQ(boxes.Calls().size(), 1u) << ::testing::PrintToString(BoxTexts(boxes));
        EXPECT_EQ(instance, nullptr);
        EXPECT_LE(agent.Steps(), stepsAtClose + FewAnswers);
        EXPECT_EQ(agent.Sets(), 0);
    }

    // The user's click on button. Should it hold the dialog longer than HoldLimitMs, the agent ends its table, so
    // that the click returns and the test goes on. The milliseconds the click took; -1 when it did not land.
    static qint64 ClickHeldAtMost(EndlessTable& agent, ui::Control* button) {
        QTimer holdLimit;
        holdLimit.setSingleShot(true);
        QObject::connect(&holdLimit, &QTimer::timeout, [&] { agent.EndTable(); });
        holdLimit.start(HoldLimitMs);
        QElapsedTimer clock;
        clock.start();
        return UserClick(button) ? clock.elapsed() : -1;
    }

    // The user's click on the dialog's Close while its read may run. Once the modal loop takes it, closed says
    // whether the dialog went within a few answers; if not, the agent ends its table, so that the test ends.
    static void CloseWithinFewAnswers(ui::Form& form, ui::Control* closeButton, EndlessTable& agent, bool& closed) {
        const int stepsAtClose = agent.Steps();
        ASSERT_TRUE(UserClick(closeButton));
        Then([&form, &agent, &closed, stepsAtClose, life = form.LifeToken()] {
            const auto gone = [&] { return life.expired() || !form.Modal() || form.ModalResult() != ui::mrNone; };
            closed = RunUntil([&] { return gone() || agent.Steps() > stepsAtClose + FewAnswers; }, CloseWait) && gone();
            if (!closed) agent.EndTable();
        });
    }

    // How late the slow agent answers: the reads run far longer than a test, whatever the machine's speed.
    static constexpr std::chrono::milliseconds SlowAnswer{20};
    // The answers a stopped read may still take: the one outstanding when the close was asked, and one counted
    // late (the agent counts a step as it answers).
    static constexpr int FewAnswers = 2;
    // The longest a click may hold the dialog before the agent ends its table.
    static constexpr int HoldLimitMs = 3000;
};

}  // namespace dialogtest

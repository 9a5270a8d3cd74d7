#include "SnmpSession.h"
#include "HostileAgent.h"
#include "SimProcess.h"
#include "SnmpdAgent.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

using namespace snmp;
using testsupport::SnmpdAgent;

namespace {

const Oid SysDescr = *Oid::Parse("1.3.6.1.2.1.1.1.0");
const Oid SysObjectId = *Oid::Parse("1.3.6.1.2.1.1.2.0");
const Oid SysContact = *Oid::Parse("1.3.6.1.2.1.1.4.0");
const Oid SysGroup = *Oid::Parse("1.3.6.1.2.1.1");

Pdu RequestOf(std::vector<Oid> oids) {
    Pdu pdu;
    for (Oid& o : oids)
        pdu.varbinds.push_back({std::move(o), Value::Null()});
    return pdu;
}

Pdu SetOf(const Oid& oid, Value v) {
    Pdu pdu;
    pdu.varbinds.push_back({oid, std::move(v)});
    return pdu;
}

Target CommunityTarget(uint8_t version, uint16_t port) {
    Target t;
    t.address = UdpAddress("127.0.0.1", port);
    t.version = version;
    t.readCommunity = SnmpdAgent::ReadCommunity;
    t.writeCommunity = SnmpdAgent::WriteCommunity;
    return t;
}

class SnmpSessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(status_, 0); }

    // Pumps until the scope has nothing pending, at most a few seconds.
    void WaitFor(const AsyncScope& scope, int seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (scope.Pending() > 0 && std::chrono::steady_clock::now() < end)
            session_.ProcessPendingEvents();
    }

    // Runs the pump until end: what falls due meanwhile (a retry) goes out.
    void PumpUntil(std::chrono::steady_clock::time_point end) {
        while (std::chrono::steady_clock::now() < end) {
            session_.ProcessPendingEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    SnmpdAgent& agent_ = SnmpdAgent::Shared();
    int status_ = -1;
    Session session_{status_};
};

} // namespace

TEST_F(SnmpSessionTest, BlockingGetGetNextAndSetWithCommunities) {
    for (uint8_t version : {uint8_t(Version1), uint8_t(Version2c)}) {
        SCOPED_TRACE(int(version));
        const Target target = CommunityTarget(version, agent_.Port());

        Pdu get = RequestOf({SysDescr, SysObjectId});
        ASSERT_EQ(session_.Get(get, target), 0);
        ASSERT_EQ(get.varbinds.size(), 2u);
        EXPECT_EQ(get.varbinds[0].oid, SysDescr);
        EXPECT_EQ(get.varbinds[0].value.type, ValueType::OctetString);
        EXPECT_FALSE(get.varbinds[0].value.bytes.empty());
        EXPECT_EQ(get.varbinds[1].value.type, ValueType::ObjectId);

        Pdu next = RequestOf({SysGroup});
        ASSERT_EQ(session_.GetNext(next, target), 0);
        EXPECT_EQ(next.varbinds.at(0).oid, SysDescr);

        const std::string contact = "ops-" + std::to_string(version);
        Pdu set = SetOf(SysContact, Value::Octets(contact));
        ASSERT_EQ(session_.Set(set, target), 0);
        Pdu check = RequestOf({SysContact});
        ASSERT_EQ(session_.Get(check, target), 0);
        EXPECT_EQ(check.varbinds.at(0).value.bytes, contact);
    }
}

TEST_F(SnmpSessionTest, AgentErrorStatusIsTheResult) {
    // SET with a wrong type: badValue (3) for v1, wrongType (7) for v2c. SET of sysDescr: read-only.
    Pdu v1 = SetOf(SysContact, Value::Integer(5));
    EXPECT_EQ(session_.Set(v1, CommunityTarget(Version1, agent_.Port())), 3);
    EXPECT_EQ(v1.errorIndex, 1);
    Pdu v2 = SetOf(SysContact, Value::Integer(5));
    EXPECT_EQ(session_.Set(v2, CommunityTarget(Version2c, agent_.Port())), 7);
    Pdu ro = SetOf(SysDescr, Value::Octets("x"));
    EXPECT_EQ(session_.Set(ro, CommunityTarget(Version2c, agent_.Port())), 17);
    // v1 GET of a missing object: noSuchName (2); v2c answers noSuchObject in the value.
    Pdu missing = RequestOf({*Oid::Parse("1.3.6.1.2.1.1.99.0")});
    EXPECT_EQ(session_.Get(missing, CommunityTarget(Version1, agent_.Port())), 2);
    Pdu missing2 = RequestOf({*Oid::Parse("1.3.6.1.2.1.1.99.0")});
    EXPECT_EQ(session_.Get(missing2, CommunityTarget(Version2c, agent_.Port())), 0);
    EXPECT_TRUE(missing2.varbinds.at(0).value.IsException());
}

TEST_F(SnmpSessionTest, AsyncGetGetNextAndSetCompleteOnce) {
    AsyncScope scope;
    for (uint8_t version : {uint8_t(Version1), uint8_t(Version2c)}) {
        SCOPED_TRACE(int(version));
        const Target target = CommunityTarget(version, agent_.Port());
        // Answers may come in any order: each completion records under its own exchange.
        std::vector<AsyncResult> results[3];
        auto record = [&](int which) { return [&, which](const AsyncResult& r) { results[which].push_back(r); }; };
        ASSERT_EQ(session_.GetAsync(RequestOf({SysDescr}), target, scope, record(0)), 0);
        ASSERT_EQ(session_.GetNextAsync(RequestOf({SysGroup}), target, scope, record(1)), 0);
        ASSERT_EQ(session_.SetAsync(SetOf(SysContact, Value::Octets("async")), target, scope, record(2)), 0);
        EXPECT_EQ(scope.Pending(), 3);
        WaitFor(scope);
        // Nothing more arrives later.
        session_.ProcessPendingEvents();
        for (const auto& one : results) {
            ASSERT_EQ(one.size(), 1u);
            EXPECT_EQ(one[0].reason, result::AsyncResponse);
            EXPECT_EQ(one[0].result, 0);
            EXPECT_EQ(one[0].agent.ToString(), "127.0.0.1/" + std::to_string(agent_.Port()));
        }
        EXPECT_EQ(results[0][0].pdu.varbinds.at(0).value.type, ValueType::OctetString);
        EXPECT_EQ(results[1][0].pdu.varbinds.at(0).oid, SysDescr);
        EXPECT_EQ(results[2][0].pdu.varbinds.at(0).value.bytes, "async");
    }
}

TEST_F(SnmpSessionTest, NoAnswerTimesOutAfterTimeoutTimesTries) {
    testsupport::SilentUdpPort silent;
    Target target = CommunityTarget(Version2c, silent.Port());
    target.timeout = 20;  // 0.2 s per try
    target.retries = 1;

    const auto start = std::chrono::steady_clock::now();
    Pdu pdu = RequestOf({SysDescr});
    EXPECT_EQ(session_.Get(pdu, target), result::Timeout);
    const auto blocking = std::chrono::steady_clock::now() - start;
    EXPECT_GE(blocking, std::chrono::milliseconds(380));
    EXPECT_EQ(pdu.varbinds.at(0).oid, SysDescr);

    AsyncScope scope;
    std::vector<AsyncResult> results;
    const auto asyncStart = std::chrono::steady_clock::now();
    ASSERT_EQ(session_.GetAsync(RequestOf({SysDescr}), target, scope,
                                [&](const AsyncResult& r) { results.push_back(r); }), 0);
    WaitFor(scope);
    const auto async = std::chrono::steady_clock::now() - asyncStart;
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].reason, result::Timeout);
    EXPECT_EQ(results[0].result, result::Timeout);
    EXPECT_GE(async, std::chrono::milliseconds(380));
}

TEST_F(SnmpSessionTest, UnresolvableAgentIsAnInvalidAddress) {
    const UdpAddress nowhere("no-such-host.invalid", 161);
    EXPECT_FALSE(nowhere.Valid());
    EXPECT_FALSE(UdpAddress("300.1.2.3", 161).Valid());
    Target target = CommunityTarget(Version2c, 161);
    target.address = nowhere;
    Pdu pdu = RequestOf({SysDescr});
    EXPECT_EQ(session_.Get(pdu, target), result::InvalidAddress);
    AsyncScope scope;
    EXPECT_EQ(session_.GetAsync(pdu, target, scope, [](const AsyncResult&) { FAIL(); }), result::InvalidAddress);
    EXPECT_EQ(scope.Pending(), 0);
}

TEST_F(SnmpSessionTest, DetachedScopeDropsLateAnswers) {
    const Target target = CommunityTarget(Version2c, agent_.Port());
    bool called = false;
    {
        AsyncScope scope;
        ASSERT_EQ(session_.GetAsync(RequestOf({SysDescr}), target, scope, [&](const AsyncResult&) { called = true; }),
                  0);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (session_.Outstanding() > 0 && std::chrono::steady_clock::now() < end)
        session_.ProcessPendingEvents();
    EXPECT_EQ(session_.Outstanding(), 0);
    EXPECT_FALSE(called);
}

TEST_F(SnmpSessionTest, AsyncAnswerArrivingDuringABlockingCallWaitsForThePump) {
    const Target target = CommunityTarget(Version2c, agent_.Port());
    AsyncScope scope;
    int completions = 0;
    ASSERT_EQ(session_.GetAsync(RequestOf({SysDescr}), target, scope,
                                [&](const AsyncResult& r) {
                                    EXPECT_EQ(r.result, 0);
                                    ++completions;
                                }),
              0);
    // Same agent, same pooled session: the blocking wait also reads the asynchronous answer.
    Pdu blocking = RequestOf({SysObjectId});
    ASSERT_EQ(session_.Get(blocking, target), 0);
    EXPECT_EQ(blocking.varbinds.at(0).value.type, ValueType::ObjectId);
    EXPECT_EQ(completions, 0);
    WaitFor(scope);
    EXPECT_EQ(completions, 1);
}

// A process with many files open gets sockets numbered past FD_SETSIZE, the limit of a plain fd_set: an answer there
// is read like any other, by the pump told of the socket (a readiness notifier), by its poll of every socket, and by a
// blocking read.
TEST_F(SnmpSessionTest, AnswersOnASocketNumberedPastTheFdSetLimitAreRead) {
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    if (files.rlim_cur < FD_SETSIZE + 16) GTEST_SKIP() << "this process may open only " << files.rlim_cur << " files";
    // Every number below the limit taken, so the session's socket gets one past it.
    std::vector<int> taken;
    struct CloseTaken {
        std::vector<int>& fds;
        ~CloseTaken() {
            for (int fd : fds) close(fd);
        }
    } const closeTaken{taken};
    for (int fd = -1; fd < FD_SETSIZE;) {
        fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        taken.push_back(fd);
    }
    close(taken.back());
    taken.pop_back();

    const Target target = CommunityTarget(Version2c, agent_.Port());
    AsyncScope scope;
    std::vector<AsyncResult> results;
    const auto record = [&](const AsyncResult& r) { results.push_back(r); };
    ASSERT_EQ(session_.GetAsync(RequestOf({SysDescr}), target, scope, record), 0);
    ASSERT_EQ(session_.Sockets().size(), 1u);
    const int socket = session_.Sockets()[0];
    ASSERT_GE(socket, FD_SETSIZE);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scope.Pending() > 0 && std::chrono::steady_clock::now() < end) session_.ProcessPendingEvents(socket);
    ASSERT_EQ(session_.GetAsync(RequestOf({SysObjectId}), target, scope, record), 0);
    WaitFor(scope);
    ASSERT_EQ(results.size(), 2u);
    for (const AsyncResult& result : results) {
        EXPECT_EQ(result.reason, result::AsyncResponse);
        EXPECT_EQ(result.result, 0);
    }
    EXPECT_EQ(results[0].pdu.varbinds.at(0).value.type, ValueType::OctetString);
    EXPECT_EQ(results[1].pdu.varbinds.at(0).value.type, ValueType::ObjectId);

    Pdu blocking = RequestOf({SysDescr});
    EXPECT_EQ(session_.Get(blocking, target), 0);
    EXPECT_EQ(blocking.varbinds.at(0).value.type, ValueType::OctetString);
}

namespace {

// Set by a waiter as it gives its read up; the agent's late answer waits for it.
class GiveUp {
public:
    void Reset() {
        const std::lock_guard<std::mutex> lock(mutex_);
        given_ = false;
    }
    void Give() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            given_ = true;
        }
        changed_.notify_all();
    }
    // False when no give-up came within a few seconds.
    bool Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [this] { return given_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool given_ = false;
};

} // namespace

// A blocking read whose waiter gives it up (keepWaiting false) ends at once, before its time-out; its session is
// closed, nothing is sent for it again, and its answer, should it come late, is never taken for the answer of a later
// read. A waiter that goes on waiting changes neither the time-out nor the retries.
TEST_F(SnmpSessionTest, ABlockingReadGivenUpByItsWaiterEndsAtOnceAndSendsNothingMore) {
    std::atomic<bool> silent{true};
    std::atomic<int> answered{0};
    GiveUp giveUp;
    testsupport::HostileAgent agent([&](const testsupport::HostileRequest& request) {
        testsupport::HostileReply reply;
        if (silent) {
            reply.send = false;
            return reply;
        }
        // Late: only once the waiter has given the read up.
        EXPECT_TRUE(giveUp.Wait()) << "the waiter never gave the read up";
        reply.varbinds.push_back(testsupport::HostileVarBind::Integer(request.oids.at(0), ++answered));
        return reply;
    });
    Target target = CommunityTarget(Version2c, agent.Port());
    target.timeout = 20;  // 0.2 s per try
    target.retries = 2;

    int calls = 0;
    const Session::KeepWaiting goOn = [&] { return ++calls > 0; };
    Pdu pdu = RequestOf({SysDescr});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(session_.Get(pdu, target, goOn), result::Timeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(580));
    // Asked at least after each of the two tries that were sent again.
    EXPECT_GE(calls, 2);
    EXPECT_TRUE(simtest::Eventually([&] { return agent.Requests() >= 3; }));
    EXPECT_EQ(agent.Requests(), 3);

    // A try far longer than the waiter's two turns: the read is given up before any retry is due.
    target.timeout = 200;  // 2 s per try
    target.retries = 1;
    const auto tryTime = std::chrono::seconds(2);
    struct Case {
        const char* name;
        bool answersLate;
    };
    for (const Case& c : {Case{"silent agent", false}, Case{"late answer", true}}) {
        SCOPED_TRACE(c.name);
        silent = !c.answersLate;
        giveUp.Reset();
        const int before = agent.Requests();
        const size_t socketsBefore = session_.Sockets().size();
        calls = 0;
        const Session::KeepWaiting givesUp = [&] {
            if (++calls < 2) return true;
            giveUp.Give();
            return false;
        };
        pdu = RequestOf({SysDescr});
        const auto sent = std::chrono::steady_clock::now();
        EXPECT_EQ(session_.GetNext(pdu, target, givesUp), result::Abandoned);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(session_.Sockets().size(), socketsBefore) << "the session of the read given up is still open";
        EXPECT_TRUE(simtest::Eventually([&] { return agent.Requests() >= before + 1; }));
        if (!c.answersLate) {
            // Past the try's time-out, with the pump running: no retry went out.
            PumpUntil(sent + tryTime + std::chrono::milliseconds(300));
            EXPECT_EQ(agent.Requests(), before + 1);
            continue;
        }
        // The late answer went out before the next read, which gets its own answer.
        EXPECT_TRUE(simtest::Eventually([&] { return answered >= 1; }));
        Pdu next = RequestOf({SysDescr});
        ASSERT_EQ(session_.GetNext(next, target, goOn), 0);
        EXPECT_EQ(next.varbinds.at(0).value.AsInt32(), 2);
        EXPECT_EQ(agent.Requests(), before + 2);
    }
}

// A waiter that raises while a blocking read waits: the read is given up and its session closed before the exception
// goes on to the reader. Its socket is gone, nothing is sent for it again (no retry once its time-out has passed),
// and the next read gets its own answer.
TEST_F(SnmpSessionTest, AWaiterThatRaisesGivesTheReadUpAndClosesItsSessionFirst) {
    std::atomic<bool> silent{true};
    testsupport::HostileAgent agent([&](const testsupport::HostileRequest& request) {
        testsupport::HostileReply reply;
        reply.send = !silent;
        reply.varbinds.push_back(testsupport::HostileVarBind::Integer(request.oids.at(0), 7));
        return reply;
    });
    Target target = CommunityTarget(Version2c, agent.Port());
    // A try far longer than the waiter's two turns: the read is given up before its retry is due.
    target.timeout = 200;  // 2 s per try
    target.retries = 1;
    const size_t socketsBefore = session_.Sockets().size();

    int calls = 0;
    const Session::KeepWaiting raises = [&]() -> bool {
        if (++calls == 2) throw std::runtime_error("the waiter failed");
        return true;
    };
    Pdu pdu = RequestOf({SysDescr});
    const auto sent = std::chrono::steady_clock::now();
    try {
        session_.Get(pdu, target, raises);
        ADD_FAILURE() << "the waiter's exception did not reach the reader";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the waiter failed");
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(session_.Sockets().size(), socketsBefore) << "the session of the read given up is still open";
    EXPECT_TRUE(simtest::Eventually([&] { return agent.Requests() >= 1; }));
    // Past the try's time-out, with the pump running: nothing more went out.
    PumpUntil(sent + std::chrono::milliseconds(2300));
    EXPECT_EQ(agent.Requests(), 1);

    silent = false;
    const Session::KeepWaiting goOn = [] { return true; };
    Pdu next = RequestOf({SysDescr});
    ASSERT_EQ(session_.Get(next, target, goOn), 0);
    EXPECT_EQ(next.varbinds.at(0).value.AsInt32(), 7);
}

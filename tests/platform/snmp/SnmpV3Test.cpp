/*
 * Exercises the library's SNMPv3 user-based security against a shared snmpd agent: get and set at
 * each security level, the result codes of security failures, discovery time-outs, agent restarts,
 * and a user re-registered while a blocking read waits. Fixture tests register users on their own
 * Session and build a Target with UserTarget. They check the blocking call and then GetAsync,
 * which pumps ProcessPendingEvents until its AsyncScope has nothing pending, then a while longer
 * so that a duplicate completion would be seen. LateRelay can sit on loopback between session and
 * agent to hold replies back. GetV2cThenV3 runs in a forked child whose exit code carries the
 * result.
 */
#include "SnmpSession.h"
#include "SnmpdAgent.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

using namespace snmp;
using testsupport::SnmpdAgent;
using testsupport::SnmpdUser;

namespace {

// Dereferenced without a check, at static initialisation, so these fixed texts are relied on to
// parse.
const Oid SysDescr = *Oid::Parse("1.3.6.1.2.1.1.1.0");
const Oid SysContact = *Oid::Parse("1.3.6.1.2.1.1.4.0");

// Builds a one-varbind PDU at the given security level. For a GET the value is Value::Null(), and
// the answer is read back from the same varbind, as the tests do with varbinds.at(0) after Get.
Pdu PduOf(const Oid& oid, Value v, int32_t level) {
    Pdu pdu;
    pdu.securityLevel = level;
    pdu.varbinds.push_back({oid, std::move(v)});
    return pdu;
}

// A loopback relay in front of an agent: requests pass at once; while Late is set, each reply is held back for
// lateBy before it goes on.
class LateRelay {
public:
    // Binds the front socket to a kernel-chosen loopback port (port 0 from the zeroed address),
    // which clients send to. Connects the back socket to the agent, so recv on it only takes the
    // agent's datagrams. The thread starts last, once every field Run reads has been set.
    LateRelay(uint16_t agentPort, std::chrono::milliseconds lateBy) : lateBy_(lateBy) {
        front_ = socket(AF_INET, SOCK_DGRAM, 0);
        back_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(front_, reinterpret_cast<sockaddr*>(&any), sizeof any);
        socklen_t length = sizeof any;
        // Reads back the port the kernel picked, which Port() hands to the test for its Target.
        getsockname(front_, reinterpret_cast<sockaddr*>(&any), &length);
        port_ = ntohs(any.sin_port);
        sockaddr_in agent{};
        agent.sin_family = AF_INET;
        agent.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        agent.sin_port = htons(agentPort);
        connect(back_, reinterpret_cast<sockaddr*>(&agent), sizeof agent);
        thread_ = std::thread([this] { Run(); });
    }
    // Run checks stop_ at least every 10 ms, so join returns soon; the sockets are closed only
    // after the thread has stopped using them.
    ~LateRelay() {
        stop_ = true;
        thread_.join();
        close(front_);
        close(back_);
    }
    LateRelay(const LateRelay&) = delete;
    LateRelay& operator=(const LateRelay&) = delete;

    uint16_t Port() const { return port_; }
    void SetLate(bool late) { late_ = late; }
    // Counts replies that arrived while late_ was set, whether or not they have gone on yet.
    int HeldReplies() const { return held_; }

private:
    // An agent reply and the earliest moment it may be sent on to the client.
    struct Reply {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
    };
    // Each pass forwards a client datagram to the agent and remembers its sender in client. It
    // queues an agent datagram with a due time: now, or now plus lateBy_ when late. It then sends
    // every due reply to the last remembered client. The queue is only emptied from the front, so
    // a held reply also holds back any reply queued behind it. The 10 ms poll bound keeps due
    // replies and stop_ checked when nothing arrives.
    void Run() {
        std::deque<Reply> waiting;
        sockaddr_in client{};
        char buffer[65536];
        while (!stop_) {
            pollfd fds[2] = {{front_, POLLIN, 0}, {back_, POLLIN, 0}};
            poll(fds, 2, 10);
            if (fds[0].revents & POLLIN) {
                socklen_t length = sizeof client;
                const ssize_t n =
                    recvfrom(front_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&client), &length);
                if (n > 0) send(back_, buffer, static_cast<size_t>(n), 0);
            }
            if (fds[1].revents & POLLIN) {
                const ssize_t n = recv(back_, buffer, sizeof buffer, 0);
                if (n > 0) {
                    if (late_) ++held_;
                    waiting.push_back(
                        {std::chrono::steady_clock::now() + (late_ ? lateBy_ : std::chrono::milliseconds(0)),
                         std::string(buffer, static_cast<size_t>(n))});
                }
            }
            // With lateBy 200 ms, a reply received at t is due at t+200 ms and leaves on the first
            // pass at or after that, about 10 ms later at most, given the poll bound.
            while (!waiting.empty() && waiting.front().due <= std::chrono::steady_clock::now()) {
                sendto(front_, waiting.front().bytes.data(), waiting.front().bytes.size(), 0,
                       reinterpret_cast<sockaddr*>(&client), sizeof client);
                waiting.pop_front();
            }
        }
    }

    const std::chrono::milliseconds lateBy_;
    int front_ = -1;
    int back_ = -1;
    uint16_t port_ = 0;
    // These are atomic because SetLate, HeldReplies and the destructor touch them on the test
    // thread while Run uses them on the relay thread.
    std::atomic<bool> late_{false};
    std::atomic<bool> stop_{false};
    std::atomic<int> held_{0};
    std::thread thread_;
};

// Gives each test a new Session over the process-wide agent. The Session reports its setup result
// through status_, which SetUp requires to be 0.
class SnmpV3Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(status_, 0); }

    // Aims a v3 USM target at the agent's address but at a given port, so a test can send through
    // a relay or to a silent port instead.
    Target UserTarget(const std::string& name, uint16_t port) {
        Target t;
        t.address = UdpAddress(agent_.Address(), port);
        t.version = Version3;
        t.securityModel = SecurityModelUsm;
        t.securityName = name;
        return t;
    }
    // Takes passwords apart from the user, so a test can register a known name under wrong ones.
    // Returns AddUser's result code, 0 on success.
    int RegisterUser(const SnmpdUser& u, const std::string& authPassword, const std::string& privPassword) {
        return session_.AddUser(u.name, u.authProtocol, u.privProtocol, authPassword, privPassword);
    }
    int RegisterUser(const SnmpdUser& u) { return RegisterUser(u, u.authPassword, u.privPassword); }

    // One asynchronous GET, pumped to its end; the number of completions is checked by the caller.
    std::vector<AsyncResult> GetAsync(const Target& target, int32_t level) {
        std::vector<AsyncResult> results;
        AsyncScope scope;
        // A return of 0 only means the request went out; the answer reaches the callback during
        // ProcessPendingEvents.
        const int sent = session_.GetAsync(PduOf(SysDescr, Value::Null(), level), target, scope,
                                           [&](const AsyncResult& r) { results.push_back(r); });
        EXPECT_EQ(sent, 0);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Bounded at 10 seconds, so a lost completion fails the caller's size check rather than
        // hanging the run.
        while (scope.Pending() > 0 && std::chrono::steady_clock::now() < end)
            session_.ProcessPendingEvents();
        // A second report or a late time-out must not complete it again.
        const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < settle)
            session_.ProcessPendingEvents();
        return results;
    }

    // status_ must be declared before session_: members are initialised in declaration order, so
    // it holds -1 before the Session writes its result into it.
    SnmpdAgent& agent_ = SnmpdAgent::Shared();
    int status_ = -1;
    Session session_{status_};
};

// In a fresh process: SNMPv2c first (the library set up without its own engine's USM entry), then the first SNMPv3
// session, with privacy; both read.
[[noreturn]] void GetV2cThenV3(uint16_t port) {
    int status = -1;
    Session session(status);
    Target v2c;
    v2c.address = UdpAddress("127.0.0.1", port);
    v2c.version = Version2c;
    v2c.readCommunity = SnmpdAgent::ReadCommunity;
    Pdu first = PduOf(SysDescr, Value::Null(), NoAuthNoPriv);
    // status is folded into the result instead of asserted, because inside the child only the exit
    // code reaches the parent.
    const bool v2cRead = status == 0 && session.Get(first, v2c) == 0;
    const SnmpdUser& user = SnmpdAgent::ShaDesUser;
    Target v3 = v2c;
    v3.version = Version3;
    v3.securityModel = SecurityModelUsm;
    v3.securityName = user.name;
    Pdu second = PduOf(SysDescr, Value::Null(), AuthPriv);
    // && short-circuits: Get runs only if AddUser returned 0, and the type is checked only if Get
    // returned 0.
    const bool v3Read =
        session.AddUser(user.name, user.authProtocol, user.privProtocol, user.authPassword, user.privPassword) == 0 &&
        session.Get(second, v3) == 0 && second.varbinds.at(0).value.type == ValueType::OctetString;
    // _exit ends the child at once, without destructors or atexit handlers, with 0 only if both
    // reads worked; EXPECT_EXIT judges by that code alone.
    _exit(v2cRead && v3Read ? 0 : 1);
}

} // namespace

TEST(SnmpV3FirstSession, WorksAfterSnmpV2cInTheSameProcess) {
    SnmpdAgent& agent = SnmpdAgent::Shared();
    ::testing::FLAGS_gtest_death_test_style = "fast";
    EXPECT_EXIT(GetV2cThenV3(agent.Port()), ::testing::ExitedWithCode(0), "");
}

TEST_F(SnmpV3Test, EachLevelAndProtocolGetsAndSets) {
    struct Case { const SnmpdUser* user; int32_t level; };
    const Case cases[] = {
        {&SnmpdAgent::NoAuthUser, NoAuthNoPriv},
        {&SnmpdAgent::Md5User, AuthNoPriv},
        {&SnmpdAgent::ShaUser, AuthNoPriv},
        {&SnmpdAgent::ShaDesUser, AuthPriv},
    };
    // All four users are registered one after another on the same session_; each is used only at
    // the level its case names.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user->name);
        ASSERT_EQ(RegisterUser(*c.user), 0);
        const Target target = UserTarget(c.user->name, agent_.Port());

        Pdu get = PduOf(SysDescr, Value::Null(), c.level);
        ASSERT_EQ(session_.Get(get, target), 0);
        EXPECT_EQ(get.varbinds.at(0).value.type, ValueType::OctetString);

        // The contact includes the user's name, so each round writes a value no earlier round
        // wrote, and the read-back proves this round's SET took effect.
        const std::string contact = std::string("v3-") + c.user->name;
        Pdu set = PduOf(SysContact, Value::Octets(contact), c.level);
        ASSERT_EQ(session_.Set(set, target), 0);
        Pdu check = PduOf(SysContact, Value::Null(), c.level);
        ASSERT_EQ(session_.Get(check, target), 0);
        EXPECT_EQ(check.varbinds.at(0).value.bytes, contact);

        // The same GET is done asynchronously and must complete exactly once, with result 0.
        const auto results = GetAsync(target, c.level);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, 0);
    }
}

TEST_F(SnmpV3Test, SecurityFailuresArriveOnceWithTheirResult) {
    // Unknown user, wrong password, a level the agent's user does not have.
    const SnmpdUser stranger{"qswstranger", 3, "stranger-secret", 1, "", 2};
    const SnmpdUser& plain = SnmpdAgent::NoAuthUser;
    struct Case {
        const char* what;
        SnmpdUser user;
        std::string authPassword;
        std::string privPassword;
        int32_t level;
        int expected;
    };
    // The expected code is the one both the blocking Get and the asynchronous completion must
    // report for each case.
    const Case cases[] = {
        {"unknown user", stranger, stranger.authPassword, "", AuthNoPriv, result::UsmUnknownSecurityName},
        {"wrong password", SnmpdAgent::ShaUser, "not-the-password", "", AuthNoPriv, result::UsmAuthenticationFailure},
        {"unsupported level", SnmpdUser{plain.name, 3, "", 2, "", 1}, "plain-auth-pass", "plain-priv-pass", AuthPriv,
         result::UsmUnsupportedSecurityLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(RegisterUser(c.user, c.authPassword, c.privPassword), 0);
        const Target target = UserTarget(c.user.name, agent_.Port());
        Pdu pdu = PduOf(SysDescr, Value::Null(), c.level);
        EXPECT_EQ(session_.Get(pdu, target), c.expected);

        const auto results = GetAsync(target, c.level);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, c.expected);
        // The asynchronous completion must carry the security code in both result and reason.
        EXPECT_EQ(results[0].reason, c.expected);
    }
}

TEST_F(SnmpV3Test, RightPasswordWorksAfterAWrongOne) {
    const SnmpdUser& user = SnmpdAgent::ShaDesUser;
    const Target target = UserTarget(user.name, agent_.Port());
    // Two rounds of wrong-then-right show that registering the name again replaces its keys in
    // both directions, not just once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(RegisterUser(user, "wrong-auth-pass", user.privPassword), 0);
        Pdu wrong = PduOf(SysDescr, Value::Null(), AuthPriv);
        EXPECT_EQ(session_.Get(wrong, target), result::UsmAuthenticationFailure);

        ASSERT_EQ(RegisterUser(user), 0);
        Pdu right = PduOf(SysDescr, Value::Null(), AuthPriv);
        EXPECT_EQ(session_.Get(right, target), 0);
        const auto results = GetAsync(target, AuthPriv);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, 0);
    }
    // And the wrong one fails again: the good keys did not stick either. The agent leaves what it cannot decrypt
    // unanswered, after answering the engine discovery: a decryption error, not a time-out.
    ASSERT_EQ(RegisterUser(user, user.authPassword, "wrong-priv-pass"), 0);
    Pdu wrongPriv = PduOf(SysDescr, Value::Null(), AuthPriv);
    EXPECT_EQ(session_.Get(wrongPriv, target), result::UsmDecryptionError);
    const auto results = GetAsync(target, AuthPriv);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, result::UsmDecryptionError);
}

// No agent answer is involved: the name was never registered on this session, and AddUser rejects
// protocol numbers it does not support, each with its own result code.
TEST_F(SnmpV3Test, UnregisteredUserAndBadProtocolsFailBeforeSending) {
    const Target target = UserTarget("qswnobody", agent_.Port());
    Pdu pdu = PduOf(SysDescr, Value::Null(), NoAuthNoPriv);
    EXPECT_EQ(session_.Get(pdu, target), result::UsmUnknownSecurityName);
    EXPECT_EQ(session_.AddUser("x", 4, 1, "", ""), result::UsmUnsupportedAuthProtocol);
    EXPECT_EQ(session_.AddUser("x", 3, 3, "", ""), result::UsmUnsupportedPrivProtocol);
}

// The silent port never answers, so the request fails during engine discovery, its first exchange.
TEST_F(SnmpV3Test, NoAnswerDuringDiscoveryTimesOutAsynchronouslyToo) {
    testsupport::SilentUdpPort silent;
    ASSERT_EQ(RegisterUser(SnmpdAgent::ShaUser), 0);
    Target target = UserTarget(SnmpdAgent::ShaUser.name, silent.Port());
    // The short timeout and a single retry keep both the blocking and the asynchronous time-out
    // quick.
    target.timeout = 20;
    target.retries = 1;
    Pdu pdu = PduOf(SysDescr, Value::Null(), AuthNoPriv);
    EXPECT_EQ(session_.Get(pdu, target), result::Timeout);
    const auto results = GetAsync(target, AuthNoPriv);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].result, result::Timeout);
}

// A private agent restarted between two requests of one session: with its engine ID kept the session goes on as
// before; with another one the session discovers the new engine and the request still succeeds.
TEST_F(SnmpV3Test, AnAgentRestartedWithAnotherEngineIdIsDiscoveredAgain) {
    // Uses its own agent, so restarting it leaves the shared agent, used by the other tests,
    // untouched.
    SnmpdAgent own;
    const SnmpdUser& user = SnmpdAgent::ShaDesUser;
    ASSERT_EQ(RegisterUser(user), 0);
    Target target = UserTarget(user.name, own.Port());
    target.timeout = 50;
    target.retries = 1;
    Pdu first = PduOf(SysDescr, Value::Null(), AuthPriv);
    // Discovers the engine and must succeed before any restart is tried.
    ASSERT_EQ(session_.Get(first, target), 0);
    // true appears twice: a second change of engine ID, after one was already rediscovered, must
    // work as well.
    for (bool newEngineId : {false, true, true}) {
        SCOPED_TRACE(newEngineId ? "another engine ID" : "the same engine ID");
        own.Restart(newEngineId);
        Pdu blocking = PduOf(SysDescr, Value::Null(), AuthPriv);
        EXPECT_EQ(session_.Get(blocking, target), 0);
        EXPECT_EQ(blocking.varbinds.at(0).value.type, ValueType::OctetString);

        // Restarted again before the asynchronous read, so that read also meets a freshly started
        // agent.
        own.Restart(newEngineId);
        const auto results = GetAsync(target, AuthPriv);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].result, 0);
    }
}

// A blocking read waits on its session while the user it reads as is registered anew (events run while it waits,
// and another device's request registers the same name with a privacy password of its own): the read's session is
// retired, yet stays open under the read, which ends (its late answer no longer taken for the old keys, it goes out
// once more on a new session and is answered there). Afterwards the retired session is closed: one is left.
TEST_F(SnmpV3Test, ASessionRetiredUnderABlockingReadStaysOpenUntilTheReadEnds) {
    const SnmpdUser& user = SnmpdAgent::ShaUser;
    ASSERT_EQ(RegisterUser(user), 0);
    // Replies are held 200 ms while late is set, well under the 0.5 s try.
    LateRelay relay(agent_.Port(), std::chrono::milliseconds(200));
    Target target = UserTarget(user.name, relay.Port());
    target.timeout = 50;  // 0.5 s per try
    target.retries = 0;
    // Keeps the blocking Get waiting without side effects; used to establish the session that the
    // later read reuses.
    const Session::KeepWaiting goOn = [] { return true; };
    // The read's session is opened and its engine discovered.
    Pdu first = PduOf(SysDescr, Value::Null(), AuthNoPriv);
    ASSERT_EQ(session_.Get(first, target, goOn), 0);
    // Sockets() gives the session's open sockets; one here is the baseline the final check
    // compares with.
    ASSERT_EQ(session_.Sockets().size(), 1u);

    // From here on each agent reply is held, so the next Get is still waiting when its callback
    // first runs.
    relay.SetLate(true);
    int calls = 0;
    const Session::KeepWaiting registersAnew = [&] {
        // Only the first call registers the name again, with a privacy password the agent's user
        // does not have; later calls just keep waiting.
        if (++calls == 1) {
            EXPECT_EQ(session_.AddUser(user.name, user.authProtocol, user.privProtocol, user.authPassword,
                                       "a privacy password"),
                      0);
        }
        return true;
    };
    Pdu late = PduOf(SysDescr, Value::Null(), AuthNoPriv);
    EXPECT_EQ(session_.Get(late, target, registersAnew), 0);
    EXPECT_GE(calls, 1);
    // At least one reply was held, so the read really did wait while the name was registered
    // again.
    EXPECT_GE(relay.HeldReplies(), 1);
    // One more round of events lets the retired session be closed now that its read has ended.
    session_.ProcessPendingEvents();
    EXPECT_EQ(session_.Sockets().size(), 1u) << "the retired session was not closed after its read";
}

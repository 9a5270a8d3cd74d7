/*
 * Tests for the simulator's test controls, its PDU log line and its command-line parser. Execute
 * reads one directive line, may change the SimMib passed with it, and returns a CommandResult with
 * ok, message and release. Rules it creates are then queried per request through HoldFor,
 * TakeError and TakeDrop. Reset only succeeds after KeepStartState has recorded a snapshot. Each
 * test builds its own SimMib and TestControls, so no rule or object carries over between tests.
 */
#include "TestControls.h"

#include "PduLog.h"
#include "SimOptions.h"

#include <gtest/gtest.h>

namespace sim {
namespace {

using snmp::Oid;
using snmp::Value;

// Shorthand so tests can write OIDs as dotted text; every text passed here is a well-formed dotted
// OID.
Oid O(const std::string& text) { return *Oid::Parse(text); }

TEST(TestControls, CommandsAnswerOkOrSayWhatIsWrong) {
    SimMib mib;
    TestControls controls;
    struct Case { const char* line; bool ok; };
    // From these cases: a hold may take a millisecond count, but a negative one fails. An error
    // status may be a name or a number; 13 is accepted and 19 is not. "after" needs a count above
    // zero, and so does drop.
    const Case cases[] = {
        {"ping", true}, {"hold 1.3.6.1.2.1.1", true}, {"hold 1.3.6.1.2.1.1 250", true}, {"hold", false},
        {"hold 1.3.6 -5", false}, {"release", true}, {"release 1.3.6", true}, {"release x", false},
        {"error 1.3.6 genErr", true}, {"error 1.3.6 13 2", true}, {"error 1.3.6 bogus", false}, {"error 1.3.6 19", false},
        {"error 1.3.6 genErr 1 after 2", true}, {"error 1.3.6 genErr after 1", true}, {"error 1.3.6 genErr after", false},
        {"error 1.3.6 genErr 1 after 0", false}, {"error 1.3.6 genErr 1 later 2", false},
        {"drop 1.3.6", true}, {"drop 1.3.6 0", false}, {"clear", true},
        {"set 1.3.6.1.2.1.1.4.0 str x", true}, {"frobnicate", false},
    };
    for (const Case& c : cases) {
        CommandResult result = controls.Execute(c.line, mib);
        EXPECT_EQ(result.ok, c.ok) << c.line << ": " << result.message;
        // A success must answer exactly "ok", and any failure must answer something else, so the
        // reason is always shown.
        EXPECT_EQ(result.message == "ok", c.ok) << c.line;
    }
}

TEST(TestControls, HoldsMatchAPrefixUntilReleased) {
    SimMib mib;
    TestControls controls;
    controls.Execute("hold 1.3.6.1.4.1.32473.12.11 500", mib);
    // HoldFor takes all OIDs of one request. Here the request is held only when at least one OID
    // lies under the held prefix.
    EXPECT_FALSE(controls.HoldFor({O("1.3.6.1.2.1.1.1.0")}));
    auto rule = controls.HoldFor({O("1.3.6.1.2.1.1.1.0"), O("1.3.6.1.4.1.32473.12.11.1.2.0")});
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->ms, 500);
    // The shorter prefix covers the held rule, so it ends it. The result carries that prefix so
    // the caller can answer the replies held under it.
    CommandResult released = controls.Execute("release 1.3.6.1.4.1.32473", mib);
    EXPECT_EQ(released.release, O("1.3.6.1.4.1.32473"));
    EXPECT_FALSE(controls.HoldFor({O("1.3.6.1.4.1.32473.12.11.1.2.0")}));
}

TEST(TestControls, ErrorsAndDropsAreUsedUpByTheirCount) {
    SimMib mib;
    TestControls controls;
    // notWritable with count 2 is refused twice. The drop has no count, and the test shows it
    // taking effect once.
    controls.Execute("error 1.3.6.1.2.1.1.5 notWritable 2", mib);
    controls.Execute("drop 1.3.6.1.2.1.1.6", mib);
    auto status = [&](const char* oid) {
        auto injected = controls.TakeError(O(oid));
        return injected ? std::optional<int>(injected->status) : std::nullopt;
    };
    // 4.0 is a sibling of the 5 prefix, not under it, so it gets no error and uses none of the
    // count.
    EXPECT_FALSE(status("1.3.6.1.2.1.1.4.0"));
    EXPECT_EQ(status("1.3.6.1.2.1.1.5.0"), NotWritable);
    EXPECT_EQ(status("1.3.6.1.2.1.1.5.0"), NotWritable);
    EXPECT_FALSE(status("1.3.6.1.2.1.1.5.0"));
    // TakeDrop uses up the single drop, so the second request goes through.
    EXPECT_TRUE(controls.TakeDrop({O("1.3.6.1.2.1.1.6.0")}));
    EXPECT_FALSE(controls.TakeDrop({O("1.3.6.1.2.1.1.6.0")}));
    // An error with no count keeps matching; at least five calls in a row all get GenErr.
    controls.Execute("error 1.3.6.1.2.1.1 genErr", mib);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(status("1.3.6.1.2.1.1.1.0"), GenErr);
    controls.Execute("clear", mib);
    EXPECT_FALSE(controls.TakeError(O("1.3.6.1.2.1.1.1.0")));
    // After K: the first K matching varbinds pass, the next N are refused.
    controls.Execute("error 1.3.6.1.2.1.1.5 genErr 1 after 2", mib);
    // Trace with K=2 and N=1: 4.0 does not match and is not counted. The first two 5.0 calls pass,
    // the third gets GenErr, and the fourth passes because the count is used up.
    EXPECT_FALSE(status("1.3.6.1.2.1.1.4.0"));
    EXPECT_FALSE(status("1.3.6.1.2.1.1.5.0"));
    EXPECT_FALSE(status("1.3.6.1.2.1.1.5.0"));
    EXPECT_EQ(status("1.3.6.1.2.1.1.5.0"), GenErr);
    EXPECT_FALSE(status("1.3.6.1.2.1.1.5.0"));
}

// Reset goes back to the state kept at start, whatever directives and SETs changed since, and ends every rule.
TEST(TestControls, ResetPutsEveryObjectBackAsItStarted) {
    SimMib mib;
    TestControls controls;
    // The reset fails here because KeepStartState has not run yet.
    EXPECT_FALSE(controls.Execute("reset", mib).ok);  // nothing kept yet
    const std::string contact = "1.3.6.1.2.1.1.4.0", name = "1.3.6.1.2.1.1.5.0", location = "1.3.6.1.2.1.1.6.0";
    for (const std::string& line : {"set-rw " + contact + " str rack", "set-rw " + name + " str core"})
        ASSERT_TRUE(controls.Execute(line, mib).ok) << line;
    // Snapshot: contact is "rack", name is "core", and location does not exist.
    controls.KeepStartState(mib);
    const auto text = [&](const std::string& oid) {
        const Object* object = mib.Find(O(oid));
        return object ? object->value.bytes : std::string("(none)");
    };

    ASSERT_TRUE(controls.Execute("set-rw " + contact + " str hall", mib).ok);
    ASSERT_TRUE(controls.Execute("remove " + name, mib).ok);
    ASSERT_TRUE(controls.Execute("set " + location + " str attic", mib).ok);
    // A SET is checked with CheckSet and then applied, so reset must also undo changes made by
    // SETs as well as by directives.
    ASSERT_TRUE(mib.CheckSet({{O(contact), Value::Octets("roof")}}) == std::vector<int>{NoError});
    mib.ApplySet({{O(contact), Value::Octets("roof")}});
    ASSERT_TRUE(controls.Execute("hold " + contact, mib).ok);
    ASSERT_EQ(text(contact), "roof");

    const CommandResult reset = controls.Execute("reset", mib);
    EXPECT_TRUE(reset.ok) << reset.message;
    EXPECT_EQ(reset.release, Oid());  // held replies are answered, as by clear
    EXPECT_EQ(text(contact), "rack");
    EXPECT_EQ(text(name), "core");
    EXPECT_EQ(text(location), "(none)");
    EXPECT_FALSE(controls.HoldFor({O(contact)}));
}

TEST(TestControls, ExceptionRulesAnswerNoErrorAndSkipGetNext) {
    SimMib mib;
    TestControls controls;
    // Exception rules inject a value type instead of an error status. A count of 2 applies only to
    // calls that use the default second argument.
    ASSERT_TRUE(controls.Execute("error 1.3.6.1.4.1.32473.12 noSuchInstance 2", mib).ok);
    ASSERT_TRUE(controls.Execute("error 1.3.6.1.4.1.32473.11 noSuchObject", mib).ok);
    EXPECT_FALSE(controls.TakeError(O("1.3.6.1.4.1.32473.12.1.0"), false)) << "a GET-NEXT passes it by, uncounted";
    for (int i = 0; i < 2; ++i) {
        auto injected = controls.TakeError(O("1.3.6.1.4.1.32473.12.1.0"));
        ASSERT_TRUE(injected);
        EXPECT_EQ(injected->status, NoError);
        EXPECT_EQ(injected->exception, snmp::ValueType::NoSuchInstance);
    }
    // The count of 2 was used up by the loop.
    EXPECT_FALSE(controls.TakeError(O("1.3.6.1.4.1.32473.12.1.0")));
    EXPECT_EQ(controls.TakeError(O("1.3.6.1.4.1.32473.11.9.0"))->exception, snmp::ValueType::NoSuchObject);
}

TEST(TestControls, Version1GetsItsOwnErrorStatuses) {
    struct Case { int v2; int v1; };
    // Each row pairs a v2 status with the v1 status it is shown as, for example WrongType with
    // BadValue and ResourceUnavailable with GenErr.
    const Case cases[] = {{NotWritable, NoSuchName}, {NoCreation, NoSuchName}, {AuthorizationError, NoSuchName},
                          {WrongType, BadValue}, {InconsistentValue, BadValue}, {ResourceUnavailable, GenErr},
                          {GenErr, GenErr}, {TooBig, TooBig}};
    for (const Case& c : cases)
        EXPECT_EQ(V1ErrorStatus(c.v2), c.v1) << c.v2;
}

TEST(PduLog, ALineShowsCommandVersionPrincipalAndVarbinds) {
    LoggedPdu pdu;
    pdu.command = "SET";
    pdu.version = 1;
    pdu.principal = "harbour";
    pdu.requestId = 7;
    // One varbind of each value type, so every tag the formatter writes is checked.
    pdu.varbinds = {{O("1.3.6.1.2.1.1.4.0"), Value::Octets("say \"hi\"")},
                    {O("1.3.6.1.4.1.32473.1.0"), Value::Integer(-4)},
                    {O("1.3.6.1.4.1.32473.2.0"), Value::Octets(std::string("\x00\xff", 2))},
                    {O("1.3.6.1.4.1.32473.3.0"), Value::IpAddress(std::string("\x0a\x00\x00\x01", 4))},
                    {O("1.3.6.1.4.1.32473.4.0"), Value::ObjectId(O("1.3.6"))},
                    {O("1.3.6.1.4.1.32473.5.0"), Value::Null()}};
    // Version 1 is shown as v2c. Quotes inside strings are escaped with a backslash, octets 00 and
    // FF are shown as HEX, the four address octets are shown in dotted form, and the sign of the
    // integer is kept.
    EXPECT_EQ(FormatPduLogLine(pdu),
              "SET v2c harbour reqid=7 1.3.6.1.2.1.1.4.0=STRING:\"say \\\"hi\\\"\" 1.3.6.1.4.1.32473.1.0=INTEGER:-4 "
              "1.3.6.1.4.1.32473.2.0=HEX:00FF 1.3.6.1.4.1.32473.3.0=IPADDRESS:10.0.0.1 "
              "1.3.6.1.4.1.32473.4.0=OID:1.3.6 1.3.6.1.4.1.32473.5.0=NULL");
    // Version 3 is shown as v3. For GETBULK the line adds nonrep and maxrep, and resize(1) keeps
    // only the first varbind.
    pdu.command = "GETBULK";
    pdu.version = 3;
    pdu.principal = "admin";
    pdu.nonRepeaters = 0;
    pdu.maxRepetitions = 10;
    pdu.varbinds.resize(1);
    EXPECT_EQ(FormatPduLogLine(pdu), "GETBULK v3 admin reqid=7 nonrep=0 maxrep=10 1.3.6.1.2.1.1.4.0=STRING:\"say \\\"hi\\\"\"");
}

TEST(SimOptions, CommandLineIsReadAndBadValuesNamed) {
    // A user is NAME:AUTH:PASS with an optional :DES:PRIV. Each --exec line is kept in order, and
    // the communities fall back to tundra and harbour when they are not given.
    SimOptions options = ParseSimOptions({"--port", "0", "--port-file", "p", "--user", "admin:SHA:authpass1:DES:privpass1",
                                          "--user", "reader:MD5:authpass2", "--exec", "hold 1.3 10", "--no-catalogue"});
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.portFile, "p");
    EXPECT_EQ(options.readCommunity, "tundra");
    EXPECT_EQ(options.writeCommunity, "harbour");
    ASSERT_EQ(options.users.size(), 2u);
    EXPECT_EQ(options.users[0].privProtocol, "DES");
    EXPECT_EQ(options.users[1].authProtocol, "MD5");
    EXPECT_TRUE(options.users[1].privProtocol.empty());
    EXPECT_EQ(options.exec, std::vector<std::string>{"hold 1.3 10"});
    EXPECT_FALSE(options.catalogue);

    struct Case { std::vector<std::string> args; const char* message; };
    // Each bad input must throw std::invalid_argument whose text is exactly this message.
    const std::vector<Case> cases = {
        {{"--port", "70000"}, "--port needs a number from 0 to 65535"},
        {{"--port"}, "--port needs a value"},
        {{"--user", "admin:SHA1:authpass1"}, "--user: the authentication protocol is MD5 or SHA"},
        {{"--user", "admin:SHA:short"}, "--user: a pass phrase has at least 8 characters"},
        {{"--user", "admin:SHA:authpass1:AES:privpass1"}, "--user: the privacy protocol is DES"},
        {{"--user", "admin"}, "--user needs NAME:MD5|SHA:AUTHPASS or NAME:MD5|SHA:AUTHPASS:DES:PRIVPASS"},
        {{"--read-community", "two words"}, "--read-community takes one word"},
        {{"--engine-id", "xyz"}, "--engine-id needs hexadecimal octets"},
        {{"--listen", "0.0.0.0"}, "unknown option --listen"},
    };
    for (const Case& c : cases) {
        try {
            ParseSimOptions(c.args);
            // Reached only when the parser accepted the bad input.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

} // namespace
} // namespace sim

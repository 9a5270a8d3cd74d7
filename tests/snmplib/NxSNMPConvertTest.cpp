/*
 * Google Test cases for the SNMP conversion layer, in two directions. The first suite checks that
 * a received varbind value becomes a column's display text and that the text is sent back as the
 * same value. The second checks that table-instance sub-identifiers are split into key column
 * texts and built back again. Every test builds an NxSNMPVarList with MakeList, fills Value
 * strings or instances, and checks either the result or the HelpContext code of the thrown
 * Exception: -511 for an unknown syntax, -514 for an instance that does not fit its keys, -518 for
 * a text that is no value. SplitInstance records the instance it read, which later WriteInstance
 * calls reuse.
 */
#include "NxSNMPConvert.h"

#include "Exception.h"
#include "NxOptionList.h"
#include "NxRawOctets.h"
#include "NxValueCheck.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using snmp::Value;
using snmp::ValueType;

// Full OID that Received passes in its varbind; MakeList also derives the per-column OIDs from it.
constexpr const char* kColumn = "1.3.6.1.4.1.32473.1.1.1";

// Turns a list of small ints into a byte string so that test octets above 0x7F and embedded zeros
// can be written directly.
std::string Bytes(std::initializer_list<int> octets) {
    std::string s;
    // Each int is narrowed to char, so only values 0 to 255 are meant; a std::string keeps
    // embedded zero octets.
    for (int o : octets)
        s += static_cast<char>(o);
    return s;
}

// One column of a test table: its syntax code and access flags, which MakeList copies into a
// variable item.
struct Column {
    int syntax;
    // Defaults to a writable column; key tests pass notaccess, optionally combined with implied by
    // bitwise or.
    int access = readwrite;
};

// A table list whose leading columns are keys.
NxSNMPVarList MakeList(std::initializer_list<Column> columns, int keyCount) {
    // The leading keyCount items act as index keys, and the returned list owns its items through
    // unique_ptr.
    NxSNMPVarList list;
    list.Kind = MVT_FMV;
    list.KeyCount = keyCount;
    int n = 1;
    for (const Column& c : columns) {
        auto item = std::make_unique<NxSNMPVarItem>();
        // Drops the last character of kColumn and appends the 1-based column number, so the first
        // column is kColumn itself and the second ends in ".2".
        item->Oid = std::string(kColumn).substr(0, std::string(kColumn).size() - 1) + std::to_string(n++);
        item->Syntax = c.syntax;
        item->Access = c.access;
        list.Items.push_back(std::move(item));
    }
    return list;
}

// A single non-key column, used by the value-conversion round-trip helpers below.
NxSNMPVarList OneVar(int syntax) { return MakeList({{syntax}}, 0); }

// Runs one value through VbToValue as if it had been received, and returns the text the column
// shows.
std::string Received(int syntax, const Value& value) {
    NxSNMPVarList list = OneVar(syntax);
    // Oid::Parse returns something with value(); kColumn is a well-formed OID, so the call here
    // has a result.
    VbToValue(list, 0, snmp::VarBind{snmp::Oid::Parse(kColumn).value(), value});
    return list.GetVar(0)->Value;
}

// The reverse of Received: puts text into the column, and ValueToVb builds the varbind value that
// would be sent.
Value Sent(int syntax, const std::string& text) {
    NxSNMPVarList list = OneVar(syntax);
    list.GetVar(0)->Value = text;
    snmp::VarBind vb;
    ValueToVb(list, 0, vb);
    return vb.value;
}

// Runs f and returns the HelpContext of any Exception it throws, or 0 when nothing is thrown.
// Exceptions of other types propagate and fail the test.
template <typename F>
int ErrorCode(F&& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.HelpContext;
    }
    return 0;
}

// The two date-time constants share their first nine octets and differ only in the octets after
// '+'. The tests expect the first to read with a ",+8:0" suffix and the UTC one to read with no
// zone at all.
const std::string kDateAndTime = Bytes({0x07, 0xDA, 4, 19, 13, 5, 0, 0, '+', 8, 0});
const std::string kDateAndTimeUtc = Bytes({0x07, 0xDA, 4, 19, 13, 5, 0, 0, '+', 0, 0});
const std::string kDouble1p5 = Bytes({0, 0, 0, 0, 0, 0, 0xF8, 0x3F});
const std::string kDate2000Noon = Bytes({0, 0, 0, 0, 0xD0, 0xD5, 0xE1, 0x40});  // 36526.5
// Sixteen octets, used both as an Ipv6Address value and as the 16-octet form of an InetAddress.
const std::string kIPv6 = Bytes({0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0x02, 0x11, 0x22, 0xFF, 0xFE, 0x33, 0x44, 0x55});

} // namespace

// Each value both ways: what a received value shows, and that the text sends that value again.
TEST(NxSNMPConvert, EverySyntaxBothWays) {
    // Each case pairs a received value with its exact display text, so both directions can be
    // asserted from one table.
    struct Case { int syntax; Value value; const char* text; };
    const Case cases[] = {
        {sxBoolean, Value::Integer(1), "true"},
        {sxBoolean, Value::Integer(0), "false"},
        {sxInteger, Value::Integer(-42), "-42"},
        {sxInteger, Value::Integer(2147483647), "2147483647"},
        {sxOctetStr, Value::Octets(Bytes({0x00, 0x1A, 0xFF})), "001AFF"},
        {sxBitStr, Value::Octets(Bytes({0x80})), "80"},
        {sxOpaque, Value::Octets(Bytes({0x01, 0x02})), "0102"},
        {sxBitList, Value::Octets(Bytes({0xF0, 0x80})), "F080"},
        {sxMacAddress, Value::Octets(Bytes({0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC})), "001122AABBCC"},
        {sxIpv6Address, Value::Octets(kIPv6), "FE80000000000000021122FFFE334455"},
        {sxObjectId, Value::ObjectId(snmp::Oid::Parse("1.3.6.1.2.1").value()), "1.3.6.1.2.1"},
        {sxIpAddress, Value::IpAddress(Bytes({192, 168, 0, 1})), "192.168.0.1"},
        {sxNsapAddr, Value::IpAddress(Bytes({10, 0, 0, 255})), "10.0.0.255"},
        {sxGauge, Value::Unsigned32(ValueType::Gauge32, 4294967295u), "4294967295"},
        {sxTimeTicks, Value::Unsigned32(ValueType::TimeTicks, 12345), "0:02:03.45"},
        {sxCounter64, Value::Counter64(18446744073709551615ull), "18446744073709551615"},
        {sxCounter64, Value::Counter64(9007199254740993ull), "9007199254740993"},  // 2^53 + 1 stays exact
        {sxDouble, Value::Octets(kDouble1p5), "1.5"},
        {sxDateTime, Value::Octets(kDateAndTime), "2010-4-19,13:5:0.0,+8:0"},
        {sxBcDateTime, Value::Octets(kDate2000Noon), "2000/01/01 12:00:00"},
        {sxDisplayStr, Value::Octets("port 1"), "port 1"},
        {sxInetAddress, Value::Octets(Bytes({10, 1, 2, 3})), "10.1.2.3"},
        {sxInetAddress, Value::Octets(kIPv6), "FE80000000000000021122FFFE334455"},
    };
    // Received checks the value-to-text direction; Sent checks that the same text produces an
    // equal Value, including its type tag.
    for (const Case& c : cases) {
        EXPECT_EQ(Received(c.syntax, c.value), c.text) << c.text;
        EXPECT_EQ(Sent(c.syntax, c.text), c.value) << c.text;
    }
}

// Values whose text does not map back to the same value: Counter32 and Gauge32 both show plain
// digits, and a Boolean 5 shows "true".
TEST(NxSNMPConvert, ReceivedValuesThatReadOneWay) {
    struct Case { int syntax; Value value; const char* text; };
    // A DisplayStr stops at the first zero octet ("ab" from a b 0 c d). TimeTicks use "1 day"
    // without a comma but "2 days," with one. 4294967295 hundredths is about 497.1 days. Six
    // InetAddress octets read as their first four.
    const Case cases[] = {
        {sxCounter, Value::Unsigned32(ValueType::Counter32, 7), "7"},
        {sxUInteger, Value::Unsigned32(ValueType::Gauge32, 7), "7"},
        {sxBoolean, Value::Integer(5), "true"},
        {sxDisplayStr, Value::Octets(Bytes({'a', 'b', 0, 'c', 'd'})), "ab"},
        {sxDisplayStr, Value::Octets(""), ""},
        {sxDateTime, Value::Octets(kDateAndTimeUtc), "2010-4-19,13:5:0.0"},
        {sxDateTime, Value::Octets(kDateAndTime.substr(0, 8)), "2010-4-19,13:5:0.0"},
        {sxTimeTicks, Value::Unsigned32(ValueType::TimeTicks, 8640000), "1 day 0:00:00.00"},
        {sxTimeTicks, Value::Unsigned32(ValueType::TimeTicks, 17280100), "2 days, 0:00:01.00"},
        {sxTimeTicks, Value::Unsigned32(ValueType::TimeTicks, 4294967295u), "497 days, 2:27:52.95"},
        {sxInetAddress, Value::Octets(Bytes({10, 1, 2, 3, 4, 5})), "10.1.2.3"},
        {sxNull, Value::Null(), "(NULL)"},
        // No value or an exception: "(NULL)", the empty text for a display string, no digits for hex.
        {sxInteger, Value::Exception(ValueType::NoSuchInstance), "(NULL)"},
        {sxObjectId, Value::Exception(ValueType::EndOfMibView), "(NULL)"},
        {sxDisplayStr, Value::Exception(ValueType::NoSuchObject), ""},
        {sxOctetStr, Value::Null(), ""},
        {sxMacAddress, Value::Exception(ValueType::NoSuchInstance), ""},
        {sxInteger, Value::Octets(""), "(NULL)"},
        {sxTimeTicks, Value::Octets("x"), "(NULL)"},
    };
    // Only the receive direction is checked, because sending these texts yields another value (see
    // TextsThatSendOneWay).
    for (const Case& c : cases)
        EXPECT_EQ(Received(c.syntax, c.value), c.text) << c.text;
}

// Which received values a read takes as values of the declared syntax (a reply of another type fails the read).
TEST(NxSNMPConvert, ValuesOfTheirSyntax) {
    // Every syntax here is expected to accept any of the integer-kind values, whatever its tag,
    // and nothing else.
    const int numbers[] = {sxBoolean, sxInteger, sxCounter, sxGauge, sxUInteger, sxTimeTicks, sxCounter64};
    const int addresses[] = {sxIpAddress, sxNsapAddr};
    struct Case {
        const char* what;
        Value value;
        // Expected IsValueOfSyntax result for the number group, for sxObjectId, and for the
        // address group.
        bool number, oid, address;
    };
    // Address syntaxes accept exactly four octets, whether tagged Octets, IpAddress or Opaque;
    // three octets are refused. An empty OID still counts as an OID.
    const Case cases[] = {
        {"integer", Value::Integer(-1), true, false, false},
        {"counter", Value::Unsigned32(ValueType::Counter32, 7), true, false, false},
        {"gauge", Value::Unsigned32(ValueType::Gauge32, 7), true, false, false},
        {"time ticks", Value::Unsigned32(ValueType::TimeTicks, 7), true, false, false},
        {"counter64", Value::Counter64(7), true, false, false},
        {"OID", Value::ObjectId(*snmp::Oid::Parse("1.3.6")), false, true, false},
        {"empty OID", Value::ObjectId(snmp::Oid()), false, true, false},
        {"four octets", Value::Octets("abcd"), false, false, true},
        {"three octets", Value::Octets("abc"), false, false, false},
        {"IP address", Value::IpAddress(Bytes({10, 0, 0, 1})), false, false, true},
        {"opaque", Value::Octets("abcd", ValueType::Opaque), false, false, true},
        {"null", Value::Null(), false, false, false},
        {"noSuchInstance", Value::Exception(ValueType::NoSuchInstance), false, false, false},
        {"endOfMibView", Value::Exception(ValueType::EndOfMibView), false, false, false},
    };
    // Every value is tried against every syntax group, so a value accepted by the wrong group
    // fails here.
    for (const Case& c : cases) {
        for (int syntax : numbers) EXPECT_EQ(IsValueOfSyntax(syntax, c.value), c.number) << c.what << " " << syntax;
        EXPECT_EQ(IsValueOfSyntax(sxObjectId, c.value), c.oid) << c.what;
        for (int syntax : addresses) EXPECT_EQ(IsValueOfSyntax(syntax, c.value), c.address) << c.what << " " << syntax;
    }
}

// Values shorter than their syntax needs never read past their end.
TEST(NxSNMPConvert, ShortReceivedValuesShowNull) {
    // Each octet string is one octet short of its syntax, or empty; Received must show "(NULL)"
    // instead of reading past the end.
    struct Case { int syntax; std::string octets; };
    const Case cases[] = {
        {sxIpAddress, Bytes({10, 1, 1})},
        {sxNsapAddr, ""},
        {sxDouble, kDouble1p5.substr(0, 7)},
        {sxBcDateTime, kDate2000Noon.substr(0, 4)},
        {sxDateTime, kDateAndTime.substr(0, 7)},
        {sxDateTime, ""},
        {sxInetAddress, Bytes({10, 1, 1})},
        {sxInetAddress, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Received(c.syntax, Value::Octets(c.octets)), "(NULL)") << c.syntax;
    // A date-time number outside the calendar is no date either.
    EXPECT_EQ(Received(sxBcDateTime, Value::Octets(Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x7F}))), "(NULL)");
}

// Texts whose sent value reads back as other text. Hex digits may be lower case, spaces between
// digits are skipped, and an odd digit count gets a leading zero digit ("abc" becomes 0A BC). A
// Counter column sends Gauge32. A date-time without a zone gets the UTC zone octets.
TEST(NxSNMPConvert, TextsThatSendOneWay) {
    struct Case { int syntax; const char* text; Value value; };
    const Case cases[] = {
        {sxBoolean, "yes", Value::Integer(0)},
        {sxOctetStr, "1aff", Value::Octets(Bytes({0x1A, 0xFF}))},
        {sxOctetStr, "abc", Value::Octets(Bytes({0x0A, 0xBC}))},
        {sxOctetStr, "0 1 2", Value::Octets(Bytes({0x00, 0x12}))},
        {sxOctetStr, "", Value::Octets("")},
        {sxCounter, "7", Value::Unsigned32(ValueType::Gauge32, 7)},
        {sxTimeTicks, "1 day 0:00:00.00", Value::Unsigned32(ValueType::TimeTicks, 8640000)},
        {sxTimeTicks, "2 days, 0:00:01.00", Value::Unsigned32(ValueType::TimeTicks, 17280100)},
        {sxTimeTicks, "100", Value::Unsigned32(ValueType::TimeTicks, 0)},  // a bare number has no separators
        {sxTimeTicks, "1:30", Value::Unsigned32(ValueType::TimeTicks, 360000)},
        {sxInteger, " 12 ", Value::Integer(12)},
        {sxDateTime, "2010-4-19,13:5:0.0", Value::Octets(kDateAndTimeUtc)},
        {sxDateTime, "2010-4-19,13:5:0.0,-5:30", Value::Octets(Bytes({0x07, 0xDA, 4, 19, 13, 5, 0, 0, '-', 5, 30}))},
        {sxDisplayStr, "", Value::Octets("")},
        {sxNull, "anything", Value::Null()},
        // The zoned form: 16 octets, "%", then the zone's octets.
        {sxInetAddress, "FE80000000000000021122FFFE334455%0001", Value::Octets(kIPv6 + Bytes({0, 1}))},
        // 34 digits without "%" are just 17 octets.
        {sxOctetStr, "0102030405060708090A0B0C0D0E0F1011", Value::Octets(Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                                               13, 14, 15, 16, 17}))},
    };
    // Only the send direction is checked here.
    for (const Case& c : cases)
        EXPECT_EQ(Sent(c.syntax, c.text), c.value) << c.text;
    // For these syntaxes the display text "(NULL)" sends a Null value instead of being parsed.
    for (int syntax : {int{sxInteger}, int{sxOctetStr}, int{sxDateTime}, int{sxInetAddress}, int{sxDisplayStr}})
        EXPECT_EQ(Sent(syntax, "(NULL)"), Value::Null()) << syntax;
}

// Texts that cannot be parsed as their syntax must throw with HelpContext -518. Examples include
// an Integer of 2147483648 (one past INT32_MAX), a Gauge of 4294967296, and a Counter64 of 2^64. A
// TimeTicks of 50000 days is 432,000,000,000 ticks, beyond 32 bits. A date of 2026-2-29 is refused
// because 2026 is no leap year.
TEST(NxSNMPConvert, TextsThatAreNoValueRaise518) {
    struct Case { int syntax; const char* text; };
    const Case cases[] = {
        {sxIpAddress, "10.1.1"},
        {sxIpAddress, "10.1.1.256"},
        {sxIpAddress, "switch"},
        {sxIpAddress, ""},
        {sxNsapAddr, "1.2.3.4.5"},
        {sxInetAddress, "not an address"},
        {sxInetAddress, "10.1.1.1x"},
        {sxOctetStr, "12G4"},
        {sxMacAddress, "00-11-22-33-44-5"},
        {sxMacAddress, "00-11.22-33-44-55"},
        {sxMacAddress, "00:11:22:33:44:55"},
        {sxBitList, "0x80"},
        {sxInetAddress, "FE80000000000000021122FFFE33445G"},
        {sxInteger, "abc"},
        {sxInteger, ""},
        {sxInteger, "2147483648"},
        {sxGauge, "-1"},
        {sxGauge, "4294967296"},
        {sxCounter64, "18446744073709551616"},
        {sxCounter64, "1.5e3"},
        {sxTimeTicks, "50000 days, 0:00:00.00"},
        {sxObjectId, "1.3.x"},
        {sxObjectId, ""},
        {sxDouble, "one"},
        {sxDateTime, "2010-4-19"},
        {sxDateTime, "2026-13-40,25:61:0.0"},
        {sxDateTime, "2026-2-29,12:0:0.0"},
        {sxBcDateTime, "2010/02/30 00:00:00"},
    };
    // Sent is called only for its side effect of throwing; the returned Value is discarded.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCode([&] { Sent(c.syntax, c.text); }), -518) << c.text;
}

// Every MAC text the MAC check accepts is sent as its six octets, whichever way it travels (a value, a bound
// edit's raw octets, an index key); one the check refuses is refused when sent too.
TEST(NxSNMPConvert, MacTextsTheCheckAcceptsAreSentAsTheirOctets) {
    // The MAC 00:11:22:AA:BB:CC as six octets; the dotted-decimal key form 0.17.34.170.187.204
    // lists the same octets in decimal.
    const std::string octets = Bytes({0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC});
    // Accepted forms: twelve bare hex digits, or six pairs joined by '-' or by '.', in either
    // letter case.
    for (const char* text : {"001122aabbcc", "00-11-22-AA-BB-CC", "00.11.22.aa.bb.cc"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(CheckMacText(text));
        EXPECT_EQ(Sent(sxMacAddress, text), Value::Octets(octets));
        // TextToRaw is the raw-octets path of a bound edit, and it must agree with both the value
        // path and the index path.
        EXPECT_EQ(TextToRaw(text, sxMacAddress), octets);
        // A MAC key column is written into the index as its six octets, with no length prefix.
        NxSNMPVarList key = MakeList({{sxMacAddress, notaccess}}, 1);
        key.GetVar(0)->Value = text;
        EXPECT_EQ(BuildIndex(key, 0), "0.17.34.170.187.204");
    }
    // Refused texts: a three-digit or one-digit group, mixed separators, colons, non-hex digits,
    // or only five groups. Each of these must fail CheckMacText, the send path and TextToRaw
    // alike.
    for (const char* text : {"00-11-22-33-44-555", "00-11.22-33-44-55", "0-11-22-33-44-55", "00:11:22:33:44:55",
                             "00-11-22-33-44-GG", "00-11-22-33-44"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CheckMacText(text));
        EXPECT_EQ(ErrorCode([&] { Sent(sxMacAddress, text); }), -518);
        EXPECT_EQ(ErrorCode([&] { TextToRaw(text, sxMacAddress); }), -518);
    }
}

// Each syntax code listed here has no conversion, and all four entry points must throw -511 for
// it. The list is made with one key so that ParseIndex and BuildIndex reach the syntax switch.
TEST(NxSNMPConvert, UnknownSyntaxRaises511) {
    for (int syntax : {0, 7, 63, 79, 80, 82, 193, 198}) {
        NxSNMPVarList list = MakeList({{syntax}}, 1);
        list.GetVar(0)->Value = "1";
        snmp::VarBind vb;
        // vb is default-constructed; the syntax check has to fire before its empty value matters.
        EXPECT_EQ(ErrorCode([&] { VbToValue(list, 0, vb); }), -511) << syntax;
        EXPECT_EQ(ErrorCode([&] { ValueToVb(list, 0, vb); }), -511) << syntax;
        EXPECT_EQ(ErrorCode([&] { ParseIndex(list, 0, "1"); }), -511) << syntax;
        EXPECT_EQ(ErrorCode([&] { BuildIndex(list, 0); }), -511) << syntax;
    }
}

// An integer column with an option list shows and accepts option names instead of numbers, in
// values and in index keys.
TEST(NxSNMPConvert, OptionListsTranslateBothWays) {
    // End() terminates the pair array that NxOptionList is built from.
    static const NxOptionPair pairs[] = {NxOptionPair::Int(1, "enabled"), NxOptionPair::Int(2, "disabled"),
                                         NxOptionPair::End()};
    NxOptionList options(pairs, NxOptionList::KindInteger);
    NxSNMPVarList list = MakeList({{sxInteger}}, 1);
    // The list stores only a pointer, so options must outlive every conversion below.
    list.GetVar(0)->Options = &options;

    // The received value 2 is looked up in pairs and shown as "disabled"; ValueToVb and BuildIndex
    // map that name back to 2.
    VbToValue(list, 0, snmp::VarBind{{}, Value::Integer(2)});
    EXPECT_EQ(list.GetVar(0)->Value, "disabled");
    snmp::VarBind vb;
    ValueToVb(list, 0, vb);
    EXPECT_EQ(vb.value, Value::Integer(2));
    EXPECT_EQ(BuildIndex(list, 0), "2");
    // The single sub-identifier is consumed completely, so no rest is returned and the key shows
    // the option name for 1.
    EXPECT_EQ(ParseIndex(list, 0, "1"), "");
    EXPECT_EQ(list.GetVar(0)->Value, "enabled");
    // A value the list does not know shows as it is.
    VbToValue(list, 0, snmp::VarBind{{}, Value::Integer(9)});
    EXPECT_EQ(list.GetVar(0)->Value, "9");
}

// Checks TimeTicksText and TimeTicksFromText as exact inverses. The cases cover the edges: 359999
// is 3599.99 s, just under an hour; 8639999 is just under a day; 4294967295 is the largest 32-bit
// tick count.
TEST(NxSNMPConvert, TimeTicksTextRoundTrips) {
    for (uint32_t ticks : {0u, 1u, 99u, 12345u, 359999u, 8639999u, 8640000u, 17280100u, 4294967295u})
        EXPECT_EQ(TimeTicksFromText(TimeTicksText(ticks)), ticks) << ticks;
}

// --- Index columns ---------------------------------------------------------------------------------

// One key column parsed from the front of an instance and built again.
TEST(NxSNMPIndex, EverySyntaxBothWays) {
    // lastImplied marks the only key implied, so variable-length syntaxes drop their length
    // sub-identifier.
    struct Case { int syntax; bool lastImplied; const char* instance; const char* value; };
    const Case cases[] = {
        {sxBoolean, false, "1", "true"},
        {sxInteger, false, "7", "7"},
        {sxInteger, false, "4294967295", "-1"},
        {sxGauge, false, "4294967295", "4294967295"},
        {sxTimeTicks, false, "12345", "0:02:03.45"},
        {sxCounter64, false, "1.2", "4294967298"},
        {sxDouble, false, "0.1073217536", "1.5"},
        {sxIpAddress, false, "10.1.1.1", "10.1.1.1"},
        {sxMacAddress, false, "0.17.34.170.187.204", "001122AABBCC"},
        {sxOctetStr, false, "3.0.26.255", "001AFF"},
        {sxOctetStr, true, "0.26.255", "001AFF"},
        {sxOctetStr, false, "0", ""},
        {sxObjectId, false, "3.1.3.6", "1.3.6"},
        {sxObjectId, true, "1.3.6", "1.3.6"},
        {sxDisplayStr, false, "2.97.98", "ab"},
        {sxDisplayStr, true, "97.98", "ab"},
        {sxIpv6Address, false, "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85", "FE80000000000000021122FFFE334455"},
        {sxDateTime, false, "7.218.4.19.13.5.0.0.43.8.0", "2010-4-19,13:5:0.0,+8:0"},
        {sxBcDateTime, false, "0.1088542160", "2000/01/01 12:00:00"},
        {sxInetAddress, true, "10.1.2.3", "10.1.2.3"},
        {sxInetAddress, true, "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85", "FE80000000000000021122FFFE334455"},
        {sxInetAddress, true, "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.1234",
         "FE80000000000000021122FFFE334455%1234"},
    };
    // ParseIndex returns the unconsumed rest of the instance; an empty rest means the key used
    // every sub-identifier.
    for (const Case& c : cases) {
        NxSNMPVarList list = MakeList({{c.syntax, c.lastImplied ? notaccess | implied : notaccess}}, 1);
        EXPECT_EQ(ParseIndex(list, 0, c.instance), "") << c.instance;
        EXPECT_EQ(list.GetVar(0)->Value, c.value) << c.instance;
        EXPECT_EQ(BuildIndex(list, 0), c.instance) << c.value;
    }
}

// Index forms that parse but either do not build back the same instance or leave a rest.
TEST(NxSNMPIndex, IndexFormsThatReadOneWay) {
    struct Case { int syntax; int access; const char* instance; const char* value; const char* rest; };
    const Case cases[] = {
        {sxNull, notaccess, "5", "(NULL)", "5"},
        {sxInetAddress, notaccess, "4.10.1.2.3", "10.1.2.3", ""},  // with a length prefix
        {sxInetAddress, notaccess, "1.2.3.4.5.6", "010203040506", ""},
        {sxDisplayStr, notaccess, "1.97.98", "a", "98"},
        {sxIpv6Address, notaccess | implied, "254.128", "FE80", ""},  // builds no index: fewer than 16 octets
    };
    for (const Case& c : cases) {
        NxSNMPVarList list = MakeList({{c.syntax, c.access}}, 1);
        EXPECT_EQ(ParseIndex(list, 0, c.instance), c.rest) << c.instance;
        EXPECT_EQ(list.GetVar(0)->Value, c.value) << c.instance;
    }
}

// A zone of any length reads as its number and builds the instance it was read from.
TEST(NxSNMPIndex, ZonesOfMoreThanFourDigitsComeBackWhole) {
    // The zone numbers include 4294967295, the largest value of one 32-bit sub-identifier.
    for (const char* zone : {"7", "12345", "4294967295"}) {
        const std::string instance = std::string("254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.") + zone;
        NxSNMPVarList list = MakeList({{sxInetAddress, notaccess}}, 1);
        // SplitInstance splits the whole instance across the list's keys, here one InetAddress
        // key.
        SplitInstance(list, instance);
        EXPECT_EQ(list.GetVar(0)->Value, std::string("FE80000000000000021122FFFE334455%") + zone);
        EXPECT_EQ(JoinInstance(list), instance);
        // Through a bound edit's raw octets and back, as an edit of the row writes it.
        list.GetVar(0)->Value = RawToText(TextToRaw(list.GetVar(0)->Value, sxInetAddress), sxInetAddress);
        EXPECT_EQ(JoinInstance(list), instance) << list.GetVar(0)->Value;
    }
}

// An address key followed by other keys carries its length first (4 or 16): the key shows the address alone.
TEST(NxSNMPIndex, LengthPrefixedAddressKeyBeforeOtherKeys) {
    // Each case gives an instance, the address key's expected text, and the Gauge key that follows
    // it.
    struct Case { const char* instance; const char* address; const char* length; };
    const Case cases[] = {
        {"4.10.1.2.3.24", "10.1.2.3", "24"},
        {"16.254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.64", "FE80000000000000021122FFFE334455", "64"},
        // Without a prefix, as the switch's own tables index it.
        {"10.0.0.3.24", "10.0.0.3", "24"},
    };
    for (const Case& c : cases) {
        // Two keys (InetAddress, Gauge) and one writable data column. The address is not the last
        // key, so it may carry a length.
        NxSNMPVarList list = MakeList({{sxInetAddress, notaccess}, {sxGauge, notaccess}, {sxInteger, readwrite}}, 2);
        SplitInstance(list, c.instance);
        EXPECT_EQ(list.GetVar(0)->Value, c.address) << c.instance;
        EXPECT_EQ(list.GetVar(1)->Value, c.length) << c.instance;
        // WriteInstance reproduces the instance as read, prefix or none, because the keys were not
        // changed after SplitInstance.
        EXPECT_EQ(WriteInstance(list), c.instance);
    }
}

// While a row's keys keep the values read, a write goes to the instance the row was read from, also where a
// key's text does not give its sub-identifiers back; a changed key is built from its text.
TEST(NxSNMPIndex, UnchangedKeysAreWrittenWhereTheirRowWasRead) {
    // Same layout as above; the address here is read with its length prefix 4.
    NxSNMPVarList list = MakeList({{sxInetAddress, notaccess}, {sxGauge, notaccess}, {sxInteger, readwrite}}, 2);
    SplitInstance(list, "4.10.1.2.3.24");
    // Copying the list must keep the read instance, so a copy taken after the read still writes to
    // the original place.
    const NxSNMPVarList copy = list;  // the place travels with the values
    EXPECT_EQ(WriteInstance(copy), "4.10.1.2.3.24");
    // Once a key differs from what was read, the instance is rebuilt from the key texts, and the
    // built address key has no prefix.
    list.GetVar(1)->Value = "25";
    EXPECT_EQ(WriteInstance(list), "10.1.2.3.25");
    // Setting the key back to the value read restores the read instance, so it is the key values
    // that are compared, not a record of edits.
    list.GetVar(1)->Value = "24";
    EXPECT_EQ(WriteInstance(list), "4.10.1.2.3.24");

    // Here the address is the only key, yet the read instance with its prefix is still written
    // back unchanged.
    NxSNMPVarList last = MakeList({{sxInetAddress, notaccess}, {sxInteger, readwrite}}, 1);
    SplitInstance(last, "4.10.1.2.3");
    EXPECT_EQ(last.GetVar(0)->Value, "10.1.2.3");
    EXPECT_EQ(WriteInstance(last), "4.10.1.2.3");
    // A row that cannot be read leaves no place behind.
    EXPECT_EQ(ErrorCode([&] { SplitInstance(last, "10.1"); }), -514);
    EXPECT_EQ(last.ReadInstance, "");
}

// Octet-based syntaxes require every sub-identifier to be 0..255. For example, 300 is refused with
// -514 instead of being truncated.
TEST(NxSNMPIndex, SubIdentifiersOverAnOctetAreNoKeyOfAnOctetSyntax) {
    // Cut to their low eight bits they would name another row: the instance does not fit its keys.
    struct Case { int syntax; int access; const char* instance; };
    const Case cases[] = {
        {sxOctetStr, notaccess, "1.300"},
        {sxMacAddress, notaccess, "1.300.301.302.303.304"},
        {sxDisplayStr, notaccess, "2.97.356"},
        {sxDisplayStr, notaccess | implied, "97.356"},
        {sxIpv6Address, notaccess, "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.341"},
        {sxBoolean, notaccess, "257"},
        {sxDateTime, notaccess, "7.218.4.19.13.5.0.0.299.8.0"},
    };
    // Each parse must throw; if it returns, ADD_FAILURE records it, and a caught Exception must
    // carry -514.
    for (const Case& c : cases) {
        NxSNMPVarList list = MakeList({{c.syntax, c.access}}, 1);
        try {
            ParseIndex(list, 0, c.instance);
            ADD_FAILURE() << c.instance << " must be refused";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, -514) << c.instance;
        }
    }
}

// The implied flag is on the first of two keys. It is honoured only for the last key, so the
// display string still gets its length 2.
TEST(NxSNMPIndex, ImpliedCountsOnlyForTheLastKey) {
    NxSNMPVarList list = MakeList({{sxDisplayStr, notaccess | implied}, {sxInteger, notaccess}}, 2);
    list.GetVar(0)->Value = "ab";
    list.GetVar(1)->Value = "7";
    EXPECT_EQ(BuildIndex(list, 0), "2.97.98");
    EXPECT_EQ(JoinInstance(list), "2.97.98.7");
    // Parsing consumes the length, 97 and 98, and leaves the integer key's "7" as rest.
    EXPECT_EQ(ParseIndex(list, 0, "2.97.98.7"), "7");
    EXPECT_EQ(list.GetVar(0)->Value, "ab");
}

TEST(NxSNMPIndex, AddressAndIntegerKeysSplitAndJoin) {
    // Keys are an IpAddress (readonly, so its column is also fetched) and an Integer (notaccess);
    // the third column is a non-key data column.
    NxSNMPVarList list = MakeList({{sxIpAddress, readonly}, {sxInteger, notaccess}, {sxDisplayStr, readonly}}, 2);
    SplitInstance(list, "10.1.1.1.7");
    EXPECT_EQ(list.GetVar(0)->Value, "10.1.1.1");
    EXPECT_EQ(list.GetVar(1)->Value, "7");
    EXPECT_EQ(JoinInstance(list), "10.1.1.1.7");
    // A key column that is not read follows the row with its cursor; a read one keeps its own.
    EXPECT_EQ(list.GetVar(1)->LastOid, list.GetVar(1)->Oid + ".10.1.1.1.7");
    EXPECT_EQ(list.GetVar(0)->LastOid, "");
    // SplitInstance fills only the key columns.
    EXPECT_EQ(list.GetVar(2)->Value, "");
}

// A key whose Oid is a single space is a key with no column of its own: it is filled from the
// instance but gets no LastOid.
TEST(NxSNMPIndex, BlankOidKeyLivesOnlyInTheInstance) {
    NxSNMPVarList list = MakeList({{sxInteger, notaccess}, {sxInteger, notaccess}, {sxInteger, readonly}}, 2);
    list.GetVar(0)->Oid = " ";
    SplitInstance(list, "2.17");
    EXPECT_EQ(list.GetVar(0)->Value, "2");
    EXPECT_EQ(list.GetVar(1)->Value, "17");
    EXPECT_EQ(list.GetVar(0)->LastOid, "");
    // The second key has a real Oid, so its cursor is set to that Oid plus the full instance
    // "2.17".
    EXPECT_EQ(list.GetVar(1)->LastOid, list.GetVar(1)->Oid + ".2.17");
    EXPECT_EQ(JoinInstance(list), "2.17");
}

// The last key is an implied display string, so after the integer key "3" all remaining
// sub-identifiers are its characters: 112 117 98 108 105 99 spell "public".
TEST(NxSNMPIndex, ImpliedStringKeyTakesTheRestOfTheRow) {
    NxSNMPVarList list = MakeList({{sxInteger, notaccess}, {sxDisplayStr, notaccess | implied}}, 2);
    SplitInstance(list, "3.112.117.98.108.105.99");
    EXPECT_EQ(list.GetVar(0)->Value, "3");
    EXPECT_EQ(list.GetVar(1)->Value, "public");
    EXPECT_EQ(JoinInstance(list), "3.112.117.98.108.105.99");
}

// A list read with fewer keys than its table's index: the keys take the front of the row's instance, and the
// rest is kept for writes, which go to the whole instance.
TEST(NxSNMPIndex, FewerKeysThanTheIndexKeepTheRestOfTheInstanceForWrites) {
    // joined is what JoinInstance builds from the keys alone; rest is what SplitInstance keeps in
    // IndexRest.
    struct Case { int keys; const char* instance; const char* joined; const char* rest; };
    const Case cases[] = {
        {3, "7.10.1.1.1.3.97.98.99", "7.10.1.1.1.3.97.98.99", ""},
        {2, "7.10.1.1.1.3.97.98.99", "7.10.1.1.1", "3.97.98.99"},
        {1, "7.10.1.1.1.3.97.98.99", "7", "10.1.1.1.3.97.98.99"},
        {0, "7.10.1.1.1.3.97.98.99", "", "7.10.1.1.1.3.97.98.99"},
    };
    for (const Case& c : cases) {
        // The fourth column is writable data, so at most three of the columns can be keys.
        NxSNMPVarList list = MakeList({{sxInteger, notaccess}, {sxIpAddress, notaccess}, {sxDisplayStr, notaccess},
                                       {sxInteger, readwrite}}, c.keys);
        SplitInstance(list, c.instance);
        EXPECT_EQ(JoinInstance(list), c.joined) << c.keys;
        EXPECT_EQ(list.IndexRest, c.rest) << c.keys;
        // WriteInstance appends IndexRest to the joined keys, so every case writes to the full
        // original instance.
        EXPECT_EQ(WriteInstance(list), c.instance) << c.keys;
    }
    // A changed key moves the write; the rest stays with the row.
    NxSNMPVarList list = MakeList({{sxInteger, notaccess}, {sxInteger, notaccess}, {sxInteger, readwrite}}, 1);
    SplitInstance(list, "4.5");
    list.GetVar(0)->Value = "6";
    // The changed key is built from its text ("6") and the kept rest is still appended.
    EXPECT_EQ(WriteInstance(list), "6.5");
    // With no rest, the write instance holds only the key.
    list.IndexRest.clear();
    EXPECT_EQ(WriteInstance(list), "6");
}

// Instances shorter than their key columns need raise -514 and never read past their end.
TEST(NxSNMPIndex, ShortInstancesRaise514) {
    // Each instance ends before its key is complete, or is malformed. "4294967295.1" claims a
    // string length that cannot fit, and "1..2" holds an empty sub-identifier.
    struct Case { int syntax; bool lastImplied; const char* instance; };
    const Case cases[] = {
        {sxIpAddress, false, "10.1.1"},
        {sxMacAddress, false, "0.17.34.170.187"},
        {sxCounter64, false, "1"},
        {sxDouble, false, "1"},
        {sxBcDateTime, false, "1"},
        {sxDateTime, false, "7.218.4.19.13.5.0.0.43.8"},
        {sxIpv6Address, false, "254.128.0.0"},
        {sxDisplayStr, false, "3.97.98"},
        {sxDisplayStr, false, "4294967295.1"},
        {sxOctetStr, false, "2.1"},
        {sxObjectId, false, "5.1.3"},
        {sxInetAddress, true, "10.1.1"},
        {sxInetAddress, false, "10.1"},
        {sxInteger, false, ""},
        {sxInteger, false, "1..2"},
    };
    for (const Case& c : cases) {
        NxSNMPVarList list = MakeList({{c.syntax, c.lastImplied ? notaccess | implied : notaccess}}, 1);
        // Each must throw -514 rather than read past the last sub-identifier.
        EXPECT_EQ(ErrorCode([&] { ParseIndex(list, 0, c.instance); }), -514) << c.instance;
    }
}

// Two integer keys but only one sub-identifier in the row.
TEST(NxSNMPIndex, RowWithFewerPartsThanKeysRaises514) {
    NxSNMPVarList list = MakeList({{sxInteger, notaccess}, {sxInteger, notaccess}}, 2);
    EXPECT_EQ(ErrorCode([&] { SplitInstance(list, "1"); }), -514);
    try {
        SplitInstance(list, "1");
    } catch (const Exception& e) {
        // The message text is compared exactly, so changing its wording breaks this test.
        EXPECT_EQ(e.Message, "Bad key count of SNMP variable list!");
    }
    EXPECT_EQ(ErrorCode([&] { SplitInstance(list, ""); }), -514);
    // More key columns than variables.
    NxSNMPVarList broken = MakeList({{sxInteger, notaccess}}, 2);
    EXPECT_EQ(ErrorCode([&] { SplitInstance(broken, "1.2"); }), -514);
    EXPECT_EQ(ErrorCode([&] { JoinInstance(broken); }), -514);
}

TEST(NxSNMPIndex, BuildingFromUnsetKeysGivesZeroIndexes) {
    struct Case { int syntax; const char* index; };
    const Case cases[] = {
        {sxInteger, "0"}, {sxIpAddress, "0.0.0.0"}, {sxDisplayStr, "0"}, {sxOctetStr, "0"},
        {sxObjectId, "0"}, {sxInetAddress, "0.0.0.0"}, {sxMacAddress, ""}, {sxCounter64, "0.0"},
    };
    for (const Case& c : cases) {
        // Both kinds of unset text are expected to give the same index.
        for (const char* unset : {"", "(NULL)"}) {
            NxSNMPVarList list = MakeList({{c.syntax, notaccess}}, 1);
            list.GetVar(0)->Value = unset;
            EXPECT_EQ(BuildIndex(list, 0), c.index) << c.syntax << " " << unset;
        }
    }
}

// A write names its row: an empty number or address key raises -518 naming the key; an empty text or octet key
// is a zero-length index. A cursor may still be aimed from unset keys (above).
TEST(NxSNMPIndex, AWriteRefusesAnEmptyNumberOrAddressKey) {
    // A nullptr instance means the write must be refused. The two string syntaxes instead give an
    // empty key "0" followed by the second key "9".
    struct Case { int syntax; const char* instance; };
    const Case cases[] = {
        {sxInteger, nullptr}, {sxGauge, nullptr}, {sxCounter, nullptr}, {sxUInteger, nullptr},
        {sxTimeTicks, nullptr}, {sxCounter64, nullptr}, {sxIpAddress, nullptr}, {sxInetAddress, nullptr},
        {sxMacAddress, nullptr}, {sxIpv6Address, nullptr},
        {sxDisplayStr, "0.9"}, {sxOctetStr, "0.9"},
    };
    for (const Case& c : cases) {
        for (const char* unset : {"", "(NULL)"}) {
            NxSNMPVarList list = MakeList({{c.syntax, notaccess}, {sxInteger, notaccess}, {sxInteger, readwrite}}, 2);
            // The Caption is quoted in parentheses at the end of the -518 message, telling the
            // user which key is empty.
            list.GetVar(0)->Caption = "Host";
            list.GetVar(0)->Value = unset;
            list.GetVar(1)->Value = "9";
            // The string syntaxes return an instance, and the loop moves on without expecting an
            // exception.
            if (c.instance) {
                EXPECT_EQ(WriteInstance(list), c.instance) << c.syntax << " " << unset;
                continue;
            }
            try {
                WriteInstance(list);
                ADD_FAILURE() << c.syntax << " " << unset << " must be refused";
            } catch (const Exception& e) {
                EXPECT_EQ(e.HelpContext, -518) << c.syntax;
                EXPECT_EQ(e.Message, "Bad value of the associated SNMP variable's (partial) data! (Host)") << c.syntax;
            }
        }
    }
}

// An InetAddress key text builds four sub-identifiers for a dotted address, sixteen for 32 hex
// digits, and one more for a zone.
TEST(NxSNMPIndex, InetAddressKeyTexts) {
    struct Case { const char* value; const char* index; };
    const Case cases[] = {
        {"10.1.2.3", "10.1.2.3"},
        {"FE80000000000000021122FFFE334455", "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85"},
        {"FE800000000000000211", ""},  // fewer than 16 octets give none
        {"FE80000000000000021122FFFE334455%7", "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.7"},
        {"FE80000000000000021122FFFE3344551234", "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.1234"},
        // A zone is one sub-identifier, whatever its number of digits.
        {"FE80000000000000021122FFFE334455%123456789", "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.123456789"},
        {"FE80000000000000021122FFFE334455%4294967295", "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.4294967295"},
    };
    for (const Case& c : cases) {
        NxSNMPVarList list = MakeList({{sxInetAddress, notaccess}}, 1);
        list.GetVar(0)->Value = c.value;
        EXPECT_EQ(BuildIndex(list, 0), c.index) << c.value;
    }
    // Refused key texts: three parts, a non-hex digit, a non-numeric zone, a zone of 4294967296
    // (one past 32 bits), and an empty zone after '%'.
    for (const char* bad : {"10.1.2", "FE800000000000000211G2FFFE334455", "FE80000000000000021122FFFE334455%ab",
                            "FE80000000000000021122FFFE334455%4294967296", "FE80000000000000021122FFFE334455%"}) {
        NxSNMPVarList list = MakeList({{sxInetAddress, notaccess}}, 1);
        list.GetVar(0)->Value = bad;
        // BuildIndex throws -518 for each of them.
        EXPECT_EQ(ErrorCode([&] { BuildIndex(list, 0); }), -518) << bad;
    }
}

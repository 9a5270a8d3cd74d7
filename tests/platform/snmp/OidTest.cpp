/*
 * Tests snmp::Oid parsing dotted text and printing it back, writing the text of its arcs from a
 * given index into a string, and prefix checks that compare whole sub-ids, then snmp::DottedText
 * turning a 32-bit address into four octets, most significant first.
 */
#include "SnmpTypes.h"

#include <gtest/gtest.h>

using snmp::Oid;

TEST(Oid, ParsesAndPrintsDottedText) {
    struct Case { const char* text; std::optional<std::string> printed; };
    const Case cases[] = {
        {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.1.0"},
        {".1.3.6", "1.3.6"},
        {"1.3.6.", "1.3.6.0"},           // trailing dot: last sub-id 0
        {"", ""},
        {"1..3", std::nullopt},
        {"1.3.x", std::nullopt},
        {"1.3.-1", std::nullopt},
        {"1.3.4294967296", std::nullopt}, // beyond 32 bits
        {"1.3.4294967295", "1.3.4294967295"},
        {".", std::nullopt},
        {"..1", std::nullopt},
        {"1.3..", std::nullopt},
        {"1.3 ", std::nullopt},
        {"+1.3", std::nullopt},
    };
    for (const auto& c : cases) {
        auto oid = Oid::Parse(c.text);
        // A null printed form marks text that Parse must reject; the two must agree before the
        // value is read.
        ASSERT_EQ(oid.has_value(), c.printed.has_value()) << c.text;
        if (oid) {
            EXPECT_EQ(oid->ToString(), *c.printed) << c.text;
        }
    }
}

// The text of a tail replaces whatever the string held, longer or shorter.
TEST(Oid, WritesTheTextOfItsArcsFromAnyPlace) {
    struct Case {
        const char* oid;
        size_t from;
        const char* text;
    };
    const Case cases[] = {
        {"1.3.6.1.4.1.32473.98.1.1.2.4294967295", 0, "1.3.6.1.4.1.32473.98.1.1.2.4294967295"},
        {"1.3.6.1.4.1.32473.98.1.1.2.17", 11, "17"},
        {"1.3.6.1.4.1.32473.98.1.1.2.10.0.39.16", 11, "10.0.39.16"},
        {"1.3.6.1", 4, ""},
        {"1.3.6.1", 9, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        for (const char* before : {"", "x", "a text longer than any OID of these cases, by far"}) {
            std::string out = before;
            // A start of 11 skips the arcs 1.3.6.1.4.1.32473.98.1.1.2, and a start at or past the
            // arc count gives empty text; whatever out held before, empty, short or long, must be
            // fully replaced.
            Oid::Parse(c.oid)->WriteText(out, c.from);
            EXPECT_EQ(out, c.text) << c.oid << " from " << c.from << " over \"" << before << '"';
        }
    }
}

TEST(Oid, PrefixIsDecidedAtSubIdBoundaries) {
    auto column = *Oid::Parse("1.3.6.1.1.1");
    EXPECT_TRUE(Oid::Parse("1.3.6.1.1.1.5")->StartsWith(column));
    EXPECT_TRUE(column.StartsWith(column));
    // The sixth arc of 1.3.6.1.1.10.5 is 10, not 1, so sharing the leading characters is not
    // enough.
    EXPECT_FALSE(Oid::Parse("1.3.6.1.1.10.5")->StartsWith(column));
    EXPECT_FALSE(Oid::Parse("1.3.6.1.1")->StartsWith(column));
}

TEST(DottedText, EveryOctetInItsPlace) {
    struct Case { uint32_t address; const char* text; };
    const Case cases[] = {
        {0x00000000u, "0.0.0.0"},
        {0xFFFFFFFFu, "255.255.255.255"},
        {0x0A002710u, "10.0.39.16"},
        {0x7F000001u, "127.0.0.1"},
        {0xC0A80164u, "192.168.1.100"},
    };
    // 0x0A002710 splits into the octets 0A, 00, 27 and 10, which print as 10.0.39.16.
    for (const Case& c : cases) EXPECT_EQ(snmp::DottedText(c.address), c.text);
}

/*
 * Checks NxOptionList, which maps stored values to display texts through a table of NxOptionPair
 * entries closed by End(). Integer lists read the value as a number and compare it with each
 * pair's number. String lists compare whole values without case, and prefix lists replace only a
 * matching beginning. A value or text that names no option passes through unchanged both ways.
 * BuildLater defers filling the list until its first read, and the result must match a list built
 * at once.
 */
#include "NxOptionList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

// The closing End() entry is not counted as an option, as the empty-table test shows.
const NxOptionPair kEnabledDisabled[] = {
    NxOptionPair::Int(1, "enabled"), NxOptionPair::Int(2, "disabled"), NxOptionPair::End()};

} // namespace

TEST(NxOptionList, IntegerListConvertsBothWays) {
    NxOptionList list(kEnabledDisabled, NxOptionList::KindInteger);
    struct Case { const char* value; const char* text; };
    // "3" is a number with no option, and "(NULL)" and "abc" are not numbers; each comes back
    // unchanged.
    for (const Case& c : {Case{"2", "disabled"}, Case{"3", "3"}, Case{"(NULL)", "(NULL)"}, Case{"abc", "abc"}})
        EXPECT_EQ(list.ValueToText(c.value), c.text) << c.value;
    // Numbers beyond 32 bits, down to the lowest 64-bit one, name no option: they pass unchanged.
    for (const char* value : {"4294967297", "-9223372036854775808", "-$8000000000000000", "0x10000000000000001"})
        EXPECT_EQ(list.ValueToText(value), value);
    // Text lookup ignores case.
    EXPECT_EQ(list.TextToValue("DISABLED"), "2");
    // One sign only: a second one (which would reach the lowest 64-bit number and negate it) names no option.
    for (const char* value : {"--9223372036854775808", "-$-8000000000000000", "-0x-8000000000000000", "--2", "+-2"})
        EXPECT_EQ(list.ValueToText(value), value);
    // The value reader skips leading blanks and takes one sign and a '$' or "0x" hex prefix, so "
    // +$2" is 2.
    EXPECT_EQ(list.ValueToText(" +$2"), "disabled");
    EXPECT_EQ(list.TextToValue("2"), "2");  // a value given as text passes unchanged
    EXPECT_EQ(list.IndexOfText("Enabled"), 0);
    EXPECT_EQ(list.IndexOfValue("1"), 0);
}

TEST(NxOptionList, TheLowestAndHighest32BitValuesNameTheirOptions) {
    // Both ends of the 32-bit range are reachable, in decimal or as -$80000000, while one past
    // either end passes unchanged.
    const NxOptionPair pairs[] = {NxOptionPair::Int(INT32_MIN, "lowest"), NxOptionPair::Int(INT32_MAX, "highest"),
                                  NxOptionPair::End()};
    NxOptionList list(pairs, NxOptionList::KindInteger);
    EXPECT_EQ(list.ValueToText("-2147483648"), "lowest");
    EXPECT_EQ(list.ValueToText("-$80000000"), "lowest");
    EXPECT_EQ(list.ValueToText("2147483647"), "highest");
    EXPECT_EQ(list.ValueToText("2147483648"), "2147483648");
    EXPECT_EQ(list.ValueToText("-2147483649"), "-2147483649");
}

TEST(NxOptionList, TableWithoutPairsGivesEmptyList) {
    // A table holding only End(), like a nullptr table, counts as 0 options.
    const NxOptionPair none[] = {NxOptionPair::End()};
    NxOptionList list(none, NxOptionList::KindInteger);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(CountOptionPairs(nullptr), 0);
}

TEST(NxOptionList, PrefixListMapsTheBeginningOnly) {
    const NxOptionPair pairs[] = {NxOptionPair::Str("ab", "XY"), NxOptionPair::End()};
    // The prefix "ab" matches "AB" without case and is replaced by "XY" while the rest is kept.
    // "a" is shorter than the prefix and stays unchanged, and the reverse mapping restores "ab".
    NxOptionList list(pairs, NxOptionList::KindPrefix);
    EXPECT_EQ(list.ValueToText("AB-rest"), "XY-rest");
    EXPECT_EQ(list.ValueToText("a"), "a");
    EXPECT_EQ(list.TextToValue("XY-rest"), "ab-rest");
}

TEST(NxOptionList, FirstOfTwoEqualTextsWins) {
    // A text lookup takes the first matching pair in table order.
    const NxOptionPair pairs[] = {NxOptionPair::Int(1, "same"), NxOptionPair::Int(2, "same"), NxOptionPair::End()};
    NxOptionList list(pairs, NxOptionList::KindInteger);
    EXPECT_EQ(list.TextToValue("same"), "1");
}

TEST(NxOptionList, StringListComparesValuesWithoutCase) {
    const NxOptionPair pairs[] = {NxOptionPair::Str("1.3.6.1.6.3.10.1.1.2", "MD5"), NxOptionPair::End()};
    NxOptionList list(pairs, NxOptionList::KindString);
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.3.10.1.1.2"), "MD5");
    EXPECT_EQ(list.TextToValue("md5"), "1.3.6.1.6.3.10.1.1.2");
    EXPECT_EQ(list.ValueToText("1.3.6.1.6.3.10.1.1.9"), "1.3.6.1.6.3.10.1.1.9");
}

// A list filled later reads as one built at once, whichever read comes first; pairs added or a clear keep their turn.
TEST(NxOptionList, AListFilledAtItsFirstReadReadsAsOneBuiltAtOnce) {
    const NxOptionPair more[] = {NxOptionPair::Int(3, "testing"), NxOptionPair::End()};
    struct Read {
        const char* name;
        std::function<std::string(const NxOptionList&)> read;
        const char* expected;
    };
    // Each read runs on a fresh BuildLater list, so every kind of read is checked as the first
    // one; Kind is already set before any fill.
    const Read reads[] = {
        {"Count", [](const NxOptionList& l) { return std::to_string(l.Count()); }, "2"},
        {"GetPair", [](const NxOptionList& l) { return l.GetPair(1).Text; }, "disabled"},
        {"ValueToText", [](const NxOptionList& l) { return l.ValueToText("1"); }, "enabled"},
        {"TextToValue", [](const NxOptionList& l) { return l.TextToValue("Disabled"); }, "2"},
        {"IndexOfValue", [](const NxOptionList& l) { return std::to_string(l.IndexOfValue("2")); }, "1"},
    };
    for (const Read& r : reads) {
        NxOptionList list;
        list.BuildLater(kEnabledDisabled, NxOptionList::KindInteger);
        EXPECT_EQ(list.Kind(), NxOptionList::KindInteger);
        EXPECT_EQ(r.read(list), r.expected) << r.name;
    }
    NxOptionList added;
    added.BuildLater(kEnabledDisabled, NxOptionList::KindInteger);
    // Pairs added after BuildLater come after the deferred table: indexes 0 and 1 from the table,
    // then "testing".
    added.AddPairs(more);
    ASSERT_EQ(added.Count(), 3);
    EXPECT_EQ(added.GetPair(0).Text, "enabled");
    EXPECT_EQ(added.GetPair(2).Text, "testing");
    // A Clear after a pending BuildLater wins, so the later Count does not fill the deferred
    // table.
    added.BuildLater(kEnabledDisabled, NxOptionList::KindInteger);
    added.Clear();
    EXPECT_EQ(added.Count(), 0);
}

/*
 * Checks NxDateTime's two text forms and its octet form. It also checks the free functions that
 * print and read general reals and day-count date numbers. Expected values come from Fields, which
 * fixes every field, so results are compared with exact field sets rather than with other parsed
 * text. Most conversions are checked both ways: a value prints to a text that parses back equal,
 * and octets likewise. The two tests that read the clock check only ranges or the date prefix, so
 * they pass on any day.
 */
#include "NxDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Omitted offset arguments give '+' 0:0, which the tests show prints no offset, so the short call
// produces the short text form.
NxDateTime Fields(uint16_t y, uint8_t mo, uint8_t d, uint8_t h, uint8_t mi, uint8_t s, uint8_t ds, char dir = '+',
                  uint8_t uh = 0, uint8_t um = 0) {
    // Every field is assigned below, so the result does not depend on what this constructor sets.
    NxDateTime dt(std::string{});
    dt.Year = y, dt.Month = mo, dt.Day = d, dt.Hour = h, dt.Minutes = mi, dt.Seconds = s, dt.DeciSeconds = ds;
    dt.Direction = dir, dt.UtcHours = uh, dt.UtcMinutes = um;
    return dt;
}

} // namespace

// Numbers print without zero padding: minute 5 prints as "5" and an offset of 8 hours prints as
// "+8:0". The last case uses second 60 and decisecond 9, the largest values FromText later
// accepts.
TEST(NxDateTime, TextFormsBothWays) {
    struct Case { NxDateTime dt; const char* text; };
    const Case cases[] = {
        {Fields(2010, 4, 19, 13, 5, 0, 0, '-', 5, 30), "2010-4-19,13:5:0.0,-5:30"},
        {Fields(2010, 4, 19, 13, 5, 0, 0, '+', 8, 0), "2010-4-19,13:5:0.0,+8:0"},
        {Fields(2010, 4, 19, 13, 5, 0, 0), "2010-4-19,13:5:0.0"},
        {Fields(1999, 12, 31, 23, 59, 60, 9), "1999-12-31,23:59:60.9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.dt.ToString(), c.text);
        NxDateTime parsed(std::string{});
        // Parse returns true only for a complete text, so a false here means a form ToString
        // produced cannot be read back.
        EXPECT_TRUE(parsed.Parse(c.text)) << c.text;
        EXPECT_EQ(parsed, c.dt) << c.text;
    }
}

// A 0:0 offset is left out even with '-', and the short text parses back with '+' (third case
// above), so such a value does not round-trip to itself.
TEST(NxDateTime, ZeroOffsetIsNotShown) {
    EXPECT_EQ(Fields(2010, 4, 19, 13, 5, 0, 0, '-', 0, 0).ToString(), "2010-4-19,13:5:0.0");
    // A direction octet that is neither sign leaves the offset out as well.
    EXPECT_EQ(Fields(2010, 4, 19, 13, 5, 0, 0, 0, 8, 0).ToString(), "2010-4-19,13:5:0.0");
}

// Parse resets every field before reading: the date read on the first call is gone after
// "yesterday". It keeps what it read up to the first unreadable part, with the rest zero and
// direction '+', and reports false.
TEST(NxDateTime, IncompleteTextsKeepWhatTheyGaveAndReportIt) {
    NxDateTime dt(std::string{});
    EXPECT_FALSE(dt.Parse("2010-4-19"));
    EXPECT_EQ(dt, Fields(2010, 4, 19, 0, 0, 0, 0));
    EXPECT_FALSE(dt.Parse("yesterday"));
    EXPECT_EQ(dt, Fields(0, 0, 0, 0, 0, 0, 0));
    // Numbers are cut to their field's width.
    EXPECT_TRUE(dt.Parse("70000-4-19,13:5:0.0,+300:0"));
    EXPECT_EQ(dt.Year, 70000 % 65536);
    EXPECT_EQ(dt.UtcHours, 300 % 256);
}

// What a write sends: a text of the datetime form whose every number lies in its field's range, as typed.
TEST(NxDateTime, FromTextTakesOnlyDatesAndTimesWithinTheirRanges) {
    struct Case {
        const char* text;
        NxDateTime dt;
    };
    // The limits are second 60, decisecond 9, offset up to 13:59 and year 65535. February 29 needs
    // a leap year, and 2000 passes while 1900 is refused, which is the century rule. An offset of
    // +0:0 gives the same value as no offset.
    const Case good[] = {
        {"2026-12-31,23:59:60.9", Fields(2026, 12, 31, 23, 59, 60, 9)},
        {"2024-2-29,0:0:0.0", Fields(2024, 2, 29, 0, 0, 0, 0)},
        {"2000-2-29,12:0:0.0", Fields(2000, 2, 29, 12, 0, 0, 0)},
        {"2026-4-30,1:2:3.4,-13:59", Fields(2026, 4, 30, 1, 2, 3, 4, '-', 13, 59)},
        {"65535-1-1,0:0:0.0,+0:0", Fields(65535, 1, 1, 0, 0, 0, 0)},
    };
    for (const Case& c : good) EXPECT_EQ(NxDateTime::FromText(c.text), c.dt) << c.text;
    // Each refusal puts one field just past its range or breaks the form. The 257 and 70000 cases
    // are texts that Parse would wrap silently.
    for (const char* bad : {"2026-13-40,25:61:00.0",
                            "2026-13-1,0:0:0.0",
                            "2026-0-1,0:0:0.0",
                            "2026-1-0,0:0:0.0",
                            "2026-4-31,0:0:0.0",
                            "2026-2-29,0:0:0.0",
                            "1900-2-29,0:0:0.0",
                            "2026-1-32,0:0:0.0",
                            "2026-1-1,24:0:0.0",
                            "2026-1-1,0:60:0.0",
                            "2026-1-1,0:0:61.0",
                            "2026-1-1,0:0:0.10",
                            "2026-1-1,0:0:0.0,+14:0",
                            "2026-1-1,0:0:0.0,-0:60",
                            "2026-1-1,257:0:0.0",
                            "70000-1-1,0:0:0.0",
                            "-1-1-1,0:0:0.0",
                            "2026--1-1,0:0:0.0",
                            "2026-1-1",
                            "yesterday",
                            ""})
        EXPECT_FALSE(NxDateTime::FromText(bad).has_value()) << bad;
}

// 2010 = 0x07DA, so the year is sent as 07 DA. Then come month, day, hour, minute, second and
// decisecond, then the direction character and the offset hours and minutes, 11 octets in all.
// Eight octets read as offset '+' 0:0, and seven or fewer are no value.
TEST(NxDateTime, WireOctetsCarryTheYearMostSignificantFirst) {
    const NxDateTime dt = Fields(2010, 4, 19, 13, 5, 0, 0, '+', 8, 0);
    const std::string wire("\x07\xDA\x04\x13\x0D\x05\x00\x00+\x08\x00", 11);
    EXPECT_EQ(dt.ToOctets(), wire);
    EXPECT_EQ(NxDateTime::FromOctets(wire), dt);
    // The short form without offset, and values too short to be one.
    EXPECT_EQ(NxDateTime::FromOctets(wire.substr(0, 8)), Fields(2010, 4, 19, 13, 5, 0, 0));
    EXPECT_FALSE(NxDateTime::FromOctets(wire.substr(0, 7)).has_value());
    EXPECT_FALSE(NxDateTime::FromOctets("").has_value());

    // SwapYear exchanges the two year octets in place, so 0x07DA becomes 0xDA07.
    NxDateTime swapped = dt;
    swapped.SwapYear();
    EXPECT_EQ(swapped.Year, 0xDA07);
}

// The default constructor reads the current clock, so only ranges are checked, along with
// direction '+' and offset hours 0.
TEST(NxDateTime, DefaultIsNowWithoutOffset) {
    const NxDateTime now;
    EXPECT_GE(now.Year, 2020);
    EXPECT_GE(now.Month, 1);
    EXPECT_LE(now.Month, 12);
    EXPECT_EQ(now.Direction, '+');
    EXPECT_EQ(now.UtcHours, 0);
}

// At most 15 significant digits are printed, so 0.1 + 0.2 prints as 0.3. 123456789012345 has 15
// digits and stays plain, while 1e15 switches to exponent form, as does anything below 0.0001. The
// exponent uses an upper-case E with no plus sign and no padding.
TEST(GeneralRealFormat, FormatsLikeTheClassLibrary) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0, "0"},
        {1, "1"},
        {4094, "4094"},
        {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {-1.5e20, "-1.5E20"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToText(c.value), c.text) << c.text;
}

// Blanks around the number, one sign, a bare leading or trailing point and an exponent are
// accepted. Leftover text, a comma, hex, a doubled sign, a lone point or exponent, and an exponent
// that overflows (1e999) are refused. INF and NAN are read in either case.
TEST(GeneralRealFormat, ReadsWholeNumbersOnly) {
    struct Case { const char* text; double value; };
    const Case good[] = {{"1", 1}, {" 1.5 ", 1.5}, {"+2", 2}, {"-3e2", -300}, {"1E-5", 1e-5}, {".5", 0.5}, {"5.", 5}};
    for (const Case& c : good) {
        auto value = TextToFloat(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
    EXPECT_TRUE(std::isinf(*TextToFloat("INF")));
    EXPECT_LT(*TextToFloat("-inf"), 0);
    EXPECT_TRUE(std::isnan(*TextToFloat("NAN")));
    for (const char* bad : {"", " ", "abc", "1.2.3", "1,5", "0x10", "1e", "e5", ".", "1 2", "1e999", "--1"})
        EXPECT_FALSE(TextToFloat(bad).has_value()) << bad;
}

// The value counts days from 1899/12/30, and the fraction is the time of day: 1.75 is one day on
// plus 18 hours. The last case, 0.99998 of a day, is 86398.27 s, so seconds are cut to 23:59:58,
// not rounded. Values outside 0001 to 9999, NaN and infinity give no value.
TEST(DateTimeNumber, FormatsDaysSinceTheBaseDate) {
    struct Case { double value; const char* text; };
    const Case cases[] = {
        {0, "1899/12/30 00:00:00"},
        {1.75, "1899/12/31 18:00:00"},
        {36526, "2000/01/01 00:00:00"},
        {36526.5, "2000/01/01 12:00:00"},
        {-1.25, "1899/12/29 06:00:00"},  // before the base date the fraction still counts forward
        {-693593, "0001/01/01 00:00:00"},
        {2958465.99998, "9999/12/31 23:59:58"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeNumberToText(c.value), c.text) << c.text;
    for (double bad : {-693594.0, 2958466.0, 1e300, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(DateTimeNumberToText(bad).has_value()) << bad;
}

// Slash dates are read with an optional time of hours and minutes, or hours, minutes and seconds;
// "06:00" adds 0.25. Month lengths and leap years are checked, and the reader refuses a dash form,
// year 0, a year of five digits, hour 24, minute 60, a lone hour and trailing text.
TEST(DateTimeNumber, ReadsTheDateTimeFormBack) {
    struct Case { const char* text; double value; };
    const Case cases[] = {
        {"2000/01/01 12:00:00", 36526.5},
        {"2000/1/1", 36526},
        {" 2000/01/01 06:00 ", 36526.25},
        {"1899/12/29 06:00:00", -1.25},
        {"2000/02/29 00:00:00", 36585},
    };
    for (const Case& c : cases) {
        auto value = TextToDateTimeNumber(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
    const char* text = "2010/04/19 13:05:07";
    EXPECT_EQ(DateTimeNumberToText(*TextToDateTimeNumber(text)), text);
    for (const char* bad : {"", "abc", "2010-4-19", "2010/13/01", "2010/02/30", "1999/02/29", "0/01/01",
                            "2010/04/19 24:00", "2010/04/19 12:60", "2010/04/19 12", "2010/04/19x", "12345/1/1"})
        EXPECT_FALSE(TextToDateTimeNumber(bad).has_value()) << bad;
}

// This compares the number-based current date with the clock-based NxDateTime. The second
// condition lets the check pass when the two calls straddle midnight, which leaves now with a tiny
// fraction.
TEST(DateTimeNumber, NowIsToday) {
    const double now = NowDateTimeNumber();
    const NxDateTime today;
    const std::string text = *DateTimeNumberToText(now);
    char date[16];
    std::snprintf(date, sizeof date, "%04d/%02d/%02d", today.Year, today.Month, today.Day);
    // Equal unless the test runs across midnight.
    EXPECT_TRUE(text.rfind(date, 0) == 0 || now - std::floor(now) < 0.001) << text;
}

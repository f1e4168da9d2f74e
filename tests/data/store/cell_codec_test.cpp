/*
 * Pins the text form of single table cells in both directions: literal cells go through the parse
 * functions and are compared exactly, then values go through the format functions and must give
 * exact text. Unreadable numbers and bools are expected to give zero or false instead of an error,
 * so rejected cells stand in the tables beside accepted ones. The tests share no state, and a
 * failing parse prints its cell in quotes so that blanks at the edges can be seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "data/store/cell_codec.h"

namespace DB {
namespace {

struct IntCase {
    const char* text;
    int value;
};

TEST(StoreCellCodec, ParsesIntegers) {
    // Outer white space is dropped, but the rest must be one whole decimal number with at most one
    // sign. A value past either end of int gives 0, with no wrapping or clamping: "2147483647" is
    // kept and "2147483648" reads as 0.
    const IntCase cases[] = {
        {"42", 42},
        {" -7 ", -7},
        {"+5", 5},
        {"\t12\r\n", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999", 0},
        {"3.0", 0},
        {"1,000", 0},
        {"1 2", 0},
        {"12a", 0},
        {"abc", 0},
        {"-", 0},
        {"+-1", 0},
        {"", 0},
        {"   ", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseint(c.text), c.value) << '"' << c.text << '"';
}

struct FloatCase {
    const char* text;
    float value;
};

TEST(StoreCellCodec, ParsesFloats) {
    // Commas among or after the integer digits are ignored whatever the group size, so "12,5" is
    // 125 and "1,,2" is 12. A comma before the first digit or after the point spoils the cell.
    // Overflow such as "1e39" gives 0, and infinity comes only from the spelled-out word.
    const FloatCase cases[] = {
        {"0.5", 0.5f},
        {"-3.25", -3.25f},
        {"+2", 2.0f},
        {"+.5", 0.5f},
        {"-.5", -0.5f},
        {"+-5", 0.0f},
        {"-+5", 0.0f},
        {"-", 0.0f},
        {"inf", 0.0f},
        {"nan", 0.0f},
        {" 2.5\t", 2.5f},
        {"12,5", 125.0f},
        {"1,234.5", 1234.5f},
        {"1,,2", 12.0f},
        {"7,", 7.0f},
        {"5.", 5.0f},
        {".5", 0.5f},
        {"1E-05", 1e-05f},
        {"1.234568E+07", 12345680.0f},
        {"2e3", 2000.0f},
        {"600.9167", 600.9167f},
        {",5", 0.0f},
        {"1.2,5", 0.0f},
        {"1.2.3", 0.0f},
        {"1e", 0.0f},
        {"1e+", 0.0f},
        {"e5", 0.0f},
        {".", 0.0f},
        {"abc", 0.0f},
        {"1 000", 0.0f},
        {"0x10", 0.0f},
        {"1e39", 0.0f},
        {"", 0.0f},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsefloat(c.text), c.value) << '"' << c.text << '"';
    // NaN is unequal to itself, so it can't go through the EXPECT_EQ of the table.
    EXPECT_TRUE(std::isnan(parsefloat("NaN")));
}

TEST(StoreCellCodec, FormatsFloatsWithSevenSignificantDigits) {
    // Plain notation holds from 0.0001 up to 9999999; 0.00001 and 10000000 already take an
    // exponent, written with a sign and at least two digits. Negative zero loses its sign.
    const FloatCase cases[] = {
        {"0", 0.0f},
        {"0", -0.0f},
        {"0.5", 0.5f},
        {"-2.5", -2.5f},
        {"100", 100.0f},
        {"1234.568", 1234.5678f},
        {"0.3333333", 1.0f / 3.0f},
        {"600.9167", 600.9167f},
        {"0.0001", 0.0001f},
        {"1E-05", 0.00001f},
        {"-1.5E-06", -0.0000015f},
        {"1000000", 1000000.0f},
        {"9999999", 9999999.0f},
        {"1E+07", 10000000.0f},
        {"1.234568E+07", 12345678.0f},
        {"3.402823E+38", std::numeric_limits<float>::max()},
        {"1.401298E-45", std::numeric_limits<float>::denorm_min()},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatfloat(c.value), c.text) << c.value;
    EXPECT_EQ(formatfloat(std::nanf("")), "NaN");
}

TEST(StoreCellCodec, FloatsComeBackRoundedToSevenDigits) {
    // 12345678 is written as 1.234568E+07, so the eighth digit is lost and 12345680 comes back.
    EXPECT_EQ(parsefloat(formatfloat(12345678.0f)), 12345680.0f);
    for (float v : {0.1f, 123.456f, -0.001234f, 1e20f, 3.5e-7f})
        EXPECT_FLOAT_EQ(parsefloat(formatfloat(v)), v) << v;
}

TEST(StoreCellCodec, ParsesBools) {
    const std::pair<const char*, bool> cases[] = {
        {"True", true},
        {"true", true},
        {" TRUE ", true},
        {"\ttRuE\r", true},
        {"\xC2\xA0true\xE2\x80\x83", true},
        {"False", false},
        {"1", false},
        {"yes", false},
        {"", false},
        {"truex", false},
        {"t rue", false},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(parsebool(text), value) << '"' << text << '"';
    EXPECT_EQ(formatbool(true), "True");
    EXPECT_EQ(formatbool(false), "False");
}

TEST(StoreCellCodec, StringsEscapeOnlyTheLineFeed) {
    // Only a backslash directly before "n" is an escape; a doubled backslash is not. The second
    // cell is two backslashes and "n": the first stays, the second joins the "n" to make a line
    // feed.
    EXPECT_EQ(parsestring("a\\nb"), DbString("a\nb"));
    EXPECT_EQ(parsestring("\\\\n"), DbString("\\\n"));
    EXPECT_EQ(parsestring("  a\\tb\\ "), DbString("  a\\tb\\ "));
    // A TAB or CR inside a cell would split the written text: it still becomes a blank.
    EXPECT_EQ(parsestring("a\rb\tc").str(), "a b c");
    EXPECT_EQ(parsestring("a\r\\nb").str(), "a \nb");
    // An empty cell reads as a present, empty text, yet an absent string is also written as an
    // empty cell, so absence doesn't survive a round trip.
    EXPECT_FALSE(parsestring("").isAbsent());
    EXPECT_EQ(parsestring("").str(), "");

    EXPECT_EQ(formatstring(DbString::absent()), "");
    EXPECT_EQ(formatstring(DbString("")), "");
    EXPECT_EQ(formatstring(DbString("one\ntwo\n")), "one\\ntwo\\n");
    // A stored backslash + "n" reads back as a line feed.
    EXPECT_EQ(parsestring(formatstring(DbString("c:\\new"))), DbString("c:\new"));
}

TEST(StoreCellCodec, FormatsIntegers) {
    EXPECT_EQ(formatint(0), "0");
    EXPECT_EQ(formatint(-15), "-15");
    EXPECT_EQ(formatint(std::numeric_limits<int>::min()), "-2147483648");
}

TEST(StoreCellCodec, TrimsUnicodeWhiteSpace) {
    EXPECT_EQ(trimWhiteSpace(" \t\xE3\x80\x80id\tValue\t\r\n\xC2\x85"), "id\tValue");
    // The literal is split because "a" is a hex digit and would otherwise be taken into the escape
    // before it.
    EXPECT_EQ(trimWhiteSpace("nariz_peque\xC3\xB1"
                             "a"),
              "nariz_peque\xC3\xB1"
              "a");
    EXPECT_EQ(trimWhiteSpace(" \xE2\x80\x80 "), "");
}

}  // namespace
}  // namespace DB

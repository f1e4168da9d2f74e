/*
 * Checks the readers that pick one cell out of a longer text against the parsers that get the cell
 * alone. A reader takes the cell's start, the end of its line and the end of the text, fills a
 * value and returns where the cell ended. One template lays each cell out in several surroundings
 * and compares both results; floats are also run against std::from_chars on generated decimals.
 * The last test reads into strings that already hold something.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "data/store/cell_scan.h"

namespace DB {
namespace {

using namespace cell_scan;

// Each cell is read as the last cell of its line and, followed by a TAB and a long tail, as
// the first; each line is the text's last or has a next line of digits the readers may load
// but must not take in. The value matches the whole-cell reader and the returned end is the
// cell's end.
template <class T, class Read, class Whole, class Same>
void expectReadsAsWholeCell(std::string_view cell, Read read, Whole whole, Same same) {
    // Two tails and three continuations give six layouts per cell. They cover a cell ended by a
    // TAB, by the line's end and by the end of the whole text.
    for (std::string tail : {"", "\tnext cell with a tab\tand more text after it"}) {
        for (std::string nextLine : {"", "\n", "\r\n123456789.12345678\t12345678901234567"}) {
            std::string text = std::string(cell) + tail + nextLine;
            // The line ends before any line break, while the text's end is passed separately as
            // the limit for loading bytes. For "7" with no tail, `end` is one past the 7 even when
            // more digits follow on the next line.
            const char* end = text.data() + cell.size() + tail.size();
            T value{};
            const char* cellEnd = read(text.data(), end, text.data() + text.size(), value);
            SCOPED_TRACE('"' + std::string(cell) + "\" tail " + std::to_string(tail.size()) +
                         " next line " + std::to_string(nextLine.size()));
            // The end must be right even for a cell whose value is rejected, such as "12a", since
            // the next column is found from it.
            EXPECT_EQ(cellEnd - text.data(), static_cast<std::ptrdiff_t>(cell.size()));
            EXPECT_TRUE(same(value, whole(cell)));
        }
    }
}

TEST(StoreCellScan, NumbersReadAsTheWholeCellReaders) {
    const char* ints[] = {
        "0",          "7",           "-7",          "+7",          "-",          "",
        " 5",         "5 ",          "123456789",   "-999999999",  "1234567890", "2147483647",
        "2147483648", "-2147483648", "-2147483649", "99999999999", "1234567",    "12345678",
        "-0012",      "1.5",         "12a",         "0x10",        "\r3"};
    for (const char* cell : ints)
        expectReadsAsWholeCell<int>(
            cell,
            [](const char* c, const char* e, const char* l, int& v) { return readInt(c, e, l, v); },
            parseint, [](int a, int b) { return a == b; });

    // Comparing bits lets NaN match itself and tells -0 from 0; == would do neither.
    auto sameBits = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    auto readF = [](const char* c, const char* e, const char* l, float& v) {
        return readFloat(c, e, l, v);
    };
    // 16777217 is the first whole number a float can't hold and ties to 16777216. Near 1048576
    // floats stand 0.125 apart, so 1048576.0625 ties down to 1048576, 1048576.1875 ties up to
    // 1048576.25, and 1048576.06250001 must round up to 1048576.125.
    const char* floats[] = {"0.5", "-3.25", "+.5", "5.", ".", "-0", "16777216", "16777217",
                            "1677721.7", "10000.3125", "0.1234567891", "0.12345678901", "1,234.5",
                            "1e5", "1E-05", "NaN", "Infinity", "-Infinity", " 2.5", "1.2.3", "inf",
                            "1e39", "",
                            // Halfway between two floats (ties to even), and just past it.
                            "1048576.0625", "1048576.1875", "1048576.06250001", "-1048576.1875"};
    for (const char* cell : floats)
        expectReadsAsWholeCell<float>(cell, readF, parsefloat, sameBits);

    // Plain decimals of every length around the exact-float and exact-double limits, against
    // std::from_chars.
    std::mt19937_64 random(11);
    // The loop takes these bounds in turn: small numbers, just past 2^24, just past 2^53, and
    // nearly the full 64 bits. The fixed seed makes a failure repeatable.
    const std::uint64_t ranges[] = {100000u, 17000000u, (std::uint64_t{1} << 53) + 1000u,
                                    ~std::uint64_t{0}};
    for (int n = 0; n < 40000; ++n) {
        std::string text = std::to_string(random() % ranges[n % 4]);
        size_t decimals = random() % 26;
        if (decimals > 0) {
            // Zeros are put in front so that a digit remains before the point: "42" with 5
            // decimals becomes "000042", then "0.00042".
            if (text.size() <= decimals) text.insert(0, decimals - text.size() + 1, '0');
            text.insert(text.size() - decimals, ".");
        }
        // Only a minus is tried, as std::from_chars accepts no leading plus.
        if (random() % 2) text.insert(0, "-");
        float expected = 0.0f;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        for (const char* tail : {"\t", "\tand more text", "\r\n12345678901234567"}) {
            std::string line = text + tail;
            // With a TAB tail the line runs to the end of the string. With the line-break tail it
            // stops at the cell, and the digits beyond may not change the value.
            const char* end = line.data() + (tail[0] == '\t' ? line.size() : text.size());
            // Starting from 1 shows up a reader that leaves the value untouched, unless 1 is the
            // expected result.
            float value = 1.0f;
            const char* cellEnd = readFloat(line.data(), end, line.data() + line.size(), value);
            ASSERT_TRUE(sameBits(value, expected)) << text;
            ASSERT_EQ(cellEnd, line.data() + text.size()) << text;
        }
    }
}

TEST(StoreCellScan, BoolsAndStringsReadAsTheWholeCellReaders) {
    // "Tru" and "Truex" are one letter short of and past a match, so the byte after the cell must
    // not count as part of the word.
    const char* bools[] = {"True",  "true",  "TRUE",  "False", "false", "Tru",
                           "Truex", " True", "True ", "1",     "",      "\xC2\xA0true"};
    for (const char* cell : bools)
        expectReadsAsWholeCell<bool>(
            cell,
            [](const char* c, const char* e, const char* l, bool& v) {
                return readBool(c, e, l, v);
            },
            parsebool, [](bool a, bool b) { return a == b; });

    // Fifteen and sixteen characters lie on either side of what a DbString holds in place. The
    // other cells need a change while being read, or hold a backslash that must stay as it is.
    const char* strings[] = {"",
                             "a",
                             "fifteen chars!!",
                             "sixteen chars!!!",
                             "a longer text well past sixteen bytes",
                             "line\\nfeed",
                             "carriage\rreturn in a text longer than sixteen",
                             "a back\\slash",
                             "ends with a backslash\\"};
    for (const char* cell : strings)
        expectReadsAsWholeCell<DbString>(
            cell,
            [](const char* c, const char* e, const char* l, DbString& v) {
                return readString(c, e, l, v);
            },
            parsestring, [](const DbString& a, const DbString& b) { return a == b; });
}

// A string cell read into a member that already holds any form of text replaces it whole.
TEST(StoreCellScan, StringCellReplacesEveryFormOfAMember) {
    // The starting texts cover empty, in place and own block, and `handedOut` adds the std::string
    // made by str(). The second cell is read over the first, so each member also goes from short
    // to long.
    for (const char* before : {"", "short", "a text too long to stand in place"}) {
        for (bool handedOut : {false, true}) {
            DbString member(before);
            if (handedOut) (void)member.str();
            for (std::string cell : {"new", "a new text too long to stand in place"}) {
                readString(cell.data(), cell.data() + cell.size(), cell.data() + cell.size(),
                           member);
                EXPECT_EQ(member, cell) << before << " / " << handedOut;
            }
        }
    }
    // A default DbString is absent; reading an empty cell must make it present.
    DbString absent;
    std::string empty;
    readString(empty.data(), empty.data(), empty.data(), absent);
    EXPECT_FALSE(absent.isAbsent());
}

}  // namespace
}  // namespace DB

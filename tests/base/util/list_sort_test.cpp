/*
 * Pins the exact order that ListSort gives, including where entries with equal keys end up. The
 * sort is not stable in general: the outcome for ties depends on the length of the list, so short
 * lists are compared tag by tag. Longer lists are compared with std::sort, and the comparison may
 * return an int or an ordering.
 */
#include "base/util/list_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using core::ListSort;

namespace {

// The key alone is compared. The tag records where an entry started, which makes the movement of
// equal keys visible.
struct Item {
    int key;
    char tag;
};

// Subtraction is enough for the tiny keys used here; keys far apart could overflow an int.
int byKey(const Item& a, const Item& b) {
    return a.key - b.key;
}

std::string tags(const std::vector<Item>& items) {
    std::string out;
    for (const auto& i : items)
        out += i.tag;
    return out;
}

TEST(ListSort, TieOrdersOfShortLists) {
    struct Case {
        const char* name;
        std::vector<Item> input;
        const char* expected;
    };
    // Two entries swap only when strictly out of order, three go through fixed compare-and-swap
    // steps, and four to sixteen use insertion, which keeps ties in input order. For four, c with
    // key 0 moves to the front and a, b, d follow unchanged.
    const Case cases[] = {
        {"two equal stay", {{1, 'a'}, {1, 'b'}}, "ab"},
        {"two swap when the second comes first", {{2, 'a'}, {1, 'b'}}, "ba"},
        // (1st, 2nd) tie, (1st, 3rd) swaps, (2nd, 3rd) tie: the equal pair ends reversed.
        {"three by compare-and-swap", {{1, 'a'}, {1, 'b'}, {0, 'c'}}, "cba"},
        {"three already ordered", {{0, 'a'}, {1, 'b'}, {1, 'c'}}, "abc"},
        {"three with the smallest first", {{1, 'a'}, {0, 'b'}, {1, 'c'}}, "bac"},
        {"four by insertion keep ties", {{1, 'a'}, {1, 'b'}, {0, 'c'}, {1, 'd'}}, "cabd"},
        {"sixteen by insertion keep ties",
         {{3, 'a'},
          {1, 'b'},
          {3, 'c'},
          {2, 'd'},
          {1, 'e'},
          {3, 'f'},
          {2, 'g'},
          {1, 'h'},
          {0, 'i'},
          {3, 'j'},
          {2, 'k'},
          {1, 'l'},
          {0, 'm'},
          {3, 'n'},
          {2, 'o'},
          {1, 'p'}},
         "imbehlpdgkoacfjn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto items = c.input;
        ListSort::sort(items, byKey);
        EXPECT_EQ(tags(items), c.expected);
    }
}

TEST(ListSort, SeventeenEqualEntriesGoThroughOnePartition) {
    // One partition step around the middle entry, then insertion sort of both sides.
    std::vector<Item> items;
    for (int i = 0; i < 17; ++i)
        items.push_back({0, static_cast<char>('a' + i)});
    // Although all keys are equal, entries move: a, i and q stay at places 0, 8 and 16, b to g
    // trade places with o to j, and h and p change over.
    ListSort::sort(items, byKey);
    EXPECT_EQ(tags(items), "aonmlkjpigfedcbhq");
}

// Equal ints cannot be told apart, so std::sort is a fair reference here. The inputs are many
// duplicates, rising, falling, rising then falling, and all equal, shapes that can upset a
// partitioning sort.
TEST(ListSort, LongListsComeOutSorted) {
    // A fixed seed gives the same numbers on each run.
    std::mt19937 gen(7);
    std::vector<std::vector<int>> inputs;
    std::vector<int> random(1000);
    for (auto& v : random)
        v = static_cast<int>(gen() % 100);
    inputs.push_back(random);
    std::vector<int> ascending(500), descending(500), pipe(600);
    for (int i = 0; i < 500; ++i)
        ascending[i] = i, descending[i] = 500 - i;
    for (int i = 0; i < 600; ++i)
        pipe[i] = i < 300 ? i : 600 - i;
    inputs.push_back(ascending);
    inputs.push_back(descending);
    inputs.push_back(pipe);
    inputs.push_back(std::vector<int>(300, 4));
    for (auto input : inputs) {
        auto expected = input;
        std::sort(expected.begin(), expected.end());
        ListSort::sort(input, [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); });
        EXPECT_EQ(input, expected);
    }
}

// Nineteen names are more than insertion alone handles, so the ordering result is also used in the
// partition step.
TEST(ListSort, AcceptsOrderingComparisons) {
    std::vector<std::string> names = {"pear", "apple", "fig",  "kiwi", "plum", "date", "lime",
                                      "sloe", "nut",   "yam",  "oat",  "rye",  "bean", "corn",
                                      "leek", "kale",  "okra", "pea",  "soy"};
    auto expected = names;
    std::sort(expected.begin(), expected.end());
    ListSort::sort(names, [](const std::string& a, const std::string& b) { return a <=> b; });
    EXPECT_EQ(names, expected);
}

}  // namespace

/*
 * Checks that a DbString behaves the same however its text is held, and that an absent string
 * stays apart from an empty one. Each text is built in each form and put through reading,
 * comparing, hashing, copying and moving. Further tests cover the reference given out by str(),
 * the blanks that replace TAB and CR, and the use of strings as sorted or hashed keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/store/cell_codec.h"
#include "data/store/db_string.h"

namespace DB {
namespace {

// Every form a string cell takes: in place (up to 15 characters), its own block, and the
// std::string made on first use.
struct Form {
    const char* name;
    DbString (*make)(std::string_view text);
};

// The texts used with these makers hold no TAB, CR or backslash, so each form must give back
// exactly what went in.
const Form kForms[] = {
    {"plain", [](std::string_view text) { return DbString(text); }},
    {"checked", [](std::string_view text) { return DbString::checked(text); }},
    {"parsed", [](std::string_view text) { return parsestring(text); }},
    {"materialized",
     [](std::string_view text) {
         // str() is called for its effect alone: it makes the std::string inside before the value
         // is returned.
         DbString s(text);
         (void)s.str();
         return s;
     }},
};

const std::string kTexts[] = {"", "x", "fifteen chars!!", "sixteen chars!!!",
                              "a longer text than fits in place"};

TEST(StoreDbString, EveryFormReadsWritesAndComparesAlike) {
    for (const auto& form : kForms)
        for (const std::string& text : kTexts) {
            SCOPED_TRACE(std::string(form.name) + " \"" + text + "\"");
            DbString s = form.make(text);
            EXPECT_FALSE(s.isAbsent());
            EXPECT_EQ(s.size(), text.size());
            EXPECT_EQ(s.view(), text);
            EXPECT_EQ(s.str(), text);
            EXPECT_STREQ(s.c_str(), text.c_str());
            EXPECT_EQ(s, DbString(text));
            EXPECT_EQ(s, text);
            EXPECT_NE(s, DbString::absent());
            // Absent sorts before every text, the empty one included.
            EXPECT_LT(DbString::absent(), s);
            // The hash must depend on the text and not on its form, or equal keys would miss each
            // other in a hashed set.
            EXPECT_EQ(DbStringHash{}(s), DbStringHash{}(DbString(text)));

            // `s` stays untouched as the reference, while the copy is moved from and not read
            // again.
            DbString copy = s;
            DbString moved = std::move(copy);
            EXPECT_EQ(moved, s);
            DbString assigned;
            assigned = s;
            EXPECT_EQ(assigned, s);
            // Starts with a long text so that the assignment has to replace a block already held.
            DbString moveAssigned("something else entirely, and long");
            moveAssigned = std::move(assigned);
            EXPECT_EQ(moveAssigned, s);
            EXPECT_EQ("<" + s + ">", "<" + text + ">");
        }
}

TEST(StoreDbString, AbsentStaysDistinctFromEmpty) {
    DbString absent;
    EXPECT_TRUE(absent.isAbsent());
    EXPECT_TRUE(absent.isNullOrEmpty());
    EXPECT_EQ(absent.str(), "");
    EXPECT_EQ(absent, static_cast<const char*>(nullptr));
    EXPECT_NE(absent, DbString(""));
    EXPECT_NE(DbStringHash{}(absent), DbStringHash{}(DbString("")));
    EXPECT_TRUE(DbString(static_cast<const char*>(nullptr)).isAbsent());

    // A string handed out once keeps its object: absent again, then present again.
    DbString s("a text long enough to need a block");
    // Later assignments must write into this same std::string, since callers may still hold the
    // reference. It reads as empty while the string is absent, then shows "short" at the same
    // address.
    const std::string& handedOut = s.str();
    s = DbString::absent();
    EXPECT_TRUE(s.isAbsent());
    EXPECT_EQ(handedOut, "");
    s = "short";
    EXPECT_FALSE(s.isAbsent());
    EXPECT_EQ(&s.str(), &handedOut);
    EXPECT_EQ(handedOut, "short");
}

TEST(StoreDbString, TabAndCarriageReturnBecomeBlanksAsTheyEnter) {
    for (std::string_view text : {"a\tb\rc", "a longer text\twith a TAB and a CR\r"}) {
        std::string expected = DbString::sanitize(std::string(text));
        EXPECT_EQ(DbString(text).view(), expected);
        EXPECT_EQ(DbString(std::string(text)).view(), expected);
        EXPECT_EQ(DbString(std::string(text).c_str()).view(), expected);
    }
}

TEST(StoreDbString, OrdersAndHashesByText) {
    // Listed in ascending order: absent, empty, "a", a longer text starting with "a", then "b".
    // Each neighbouring pair is compared both ways.
    std::vector<DbString> sorted{DbString::absent(), DbString(""), DbString("a"),
                                 DbString("a longer text than fits in place"), DbString("b")};
    for (size_t i = 0; i + 1 < sorted.size(); ++i) {
        EXPECT_LT(sorted[i], sorted[i + 1]) << i;
        EXPECT_FALSE(sorted[i + 1] < sorted[i]) << i;
    }
    std::unordered_set<DbString, DbStringHash> set(sorted.begin(), sorted.end());
    EXPECT_EQ(set.size(), sorted.size());
    // Stored by one constructor and looked up by another, a key must still be found.
    EXPECT_EQ(set.count(DbString::checked("a longer text than fits in place")), 1u);
}

}  // namespace
}  // namespace DB

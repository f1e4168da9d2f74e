/*
 * Checks tables filled from a short text: how a surname list is filtered, sorted, cut and
 * shuffled, and how a word list ties rows to named fields. The fixture loads the same rows before
 * each test, and names() reduces a list to plain strings so that order and length are compared at
 * once. Both surname tests read the table again at the end, because FillData must leave the shared
 * rows in their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/util/extensions.h"
#include "data/catalogs/random_names.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace DB {
namespace {

using Surnames = CRandonmatic_Human_SurnamesDAO;
using Row = CRandonmatic_Human_Surnames;

class RandomNames : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // The surnames stand in neither alphabetical nor country order, so a sort or filter that
        // did nothing would show in the results.
        DAO::Load(
            DAO::getDAOFromData("###Randonmatic_Human_Surnames\nid\tname\tcountry\t\n"
                                "1\tSmith\t1\t\n2\tGarcia\t2\t\n3\tBrown\t1\t\n"
                                "4\tLopez\t2\t\n5\tAdams\t1\t\n\n"
                                "###Randonmatic_Nick_Male\nid\t\nson\t\nspy\t\nzebra\t\n\n"));
    }

    static std::vector<std::string> names(const Surnames::List& list) {
        std::vector<std::string> out;
        for (const auto& row : list)
            out.push_back(row->name);
        return out;
    }
};

using Names = std::vector<std::string>;

TEST_F(RandomNames, FillDataCases) {
    Surnames::Predicate english = [](const Row& r) { return r.country == 1; };
    Surnames::Predicate nobody = [](const Row& r) { return r.country == 9; };
    // Three-way result: below zero puts a first, zero means equal. A bool could not express the
    // negative case.
    Surnames::Comparison byName = [](const Row& a, const Row& b) {
        return a.name.str().compare(b.name.str());
    };
    struct Case {
        const char* what;
        Surnames::Predicate pred;
        Surnames::Comparison comp;
        int limit;
        Names expected;
    };
    // A limit of 1 cuts only when there is a test and no order. With an order, or with neither, 1
    // returns the whole list, whereas 2 and 3 do cut.
    const Case cases[] = {
        {"test, limit 1: the first match only", english, nullptr, 1, {"Smith"}},
        {"test, limit 2: the first two matches", english, nullptr, 2, {"Smith", "Brown"}},
        {"test, limit 0: every match", english, nullptr, 0, {"Smith", "Brown", "Adams"}},
        {"test and order, limit 1: every match sorted",
         english,
         byName,
         1,
         {"Adams", "Brown", "Smith"}},
        {"no test, order, limit 0: every row sorted",
         nullptr,
         byName,
         0,
         {"Adams", "Brown", "Garcia", "Lopez", "Smith"}},
        {"no test, limit 3: the first three rows",
         nullptr,
         nullptr,
         3,
         {"Smith", "Garcia", "Brown"}},
        {"no test, limit 1: nothing is cut",
         nullptr,
         nullptr,
         1,
         {"Smith", "Garcia", "Brown", "Lopez", "Adams"}},
        {"a group without names", nobody, nullptr, 1, {}},
        {"sorted, then cut", nullptr, byName, 2, {"Adams", "Brown"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(DAO::Randonmatic_Human_Surnames->FillData(c.pred, c.comp, c.limit, false)),
                  c.expected)
            << c.what;
    EXPECT_EQ(names(*DAO::Randonmatic_Human_Surnames->fill()),
              (Names{"Smith", "Garcia", "Brown", "Lopez", "Adams"}));
}

TEST_F(RandomNames, ShuffleTakesEveryMatchAndLeavesTheTableAlone) {
    // Shuffle of three: draws k in [0,3) then [0,2): 0 swaps places 0 and 2, then 0 swaps 0, 1.
    auto draws = std::make_unique<engine::ScriptedRandomSource>();
    draws->pushInt(0);
    draws->pushInt(0);
    engine::Random::setSource(std::move(draws));
    auto list = DAO::Randonmatic_Human_Surnames->FillData(
        [](const Row& r) { return r.country == 1; }, nullptr, 1, true);

    // The matches Smith, Brown, Adams become Adams, Brown, Smith after the first swap and Brown,
    // Adams, Smith after the second. The limit of 1 does not cut the shuffled list.
    EXPECT_EQ(names(list), (Names{"Brown", "Adams", "Smith"}));
    EXPECT_EQ(names(*DAO::Randonmatic_Human_Surnames->fill()),
              (Names{"Smith", "Garcia", "Brown", "Lopez", "Adams"}));
}

TEST_F(RandomNames, WordListsBindTheirKnownWords) {
    const auto& nicks = *DAO::Randonmatic_Nick_Male;
    EXPECT_EQ(nicks.son.row()->id, "son");
    EXPECT_TRUE(nicks.spy);
    // boss is a known word that the loaded text lacks, so its field tests false. The 39 below
    // counts the fields, not the three loaded rows.
    EXPECT_FALSE(nicks.boss);
    EXPECT_TRUE(nicks.getByid(DbString("zebra")));
    EXPECT_EQ(nicks.namedRows().size(), 39u);
}

}  // namespace
}  // namespace DB

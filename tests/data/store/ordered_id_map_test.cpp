#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/store/table_access.h"

namespace DB {
namespace {

// The map beside a plain model of its rules (places in first-stored order, the most recently
// freed place reused first), through long runs of stores, replacements and removals that
// collide in the index and cut its probe runs.
template <class Key>
class ModelledMap {
  public:
    void put(const Key& key, int value) {
        map.put(key, std::make_shared<int>(value));
        auto it = placeOf.find(key);
        if (it != placeOf.end()) {
            places[it->second].second = value;
            return;
        }
        size_t place = places.size();
        if (!freed.empty()) {
            place = freed.back();
            freed.pop_back();
        } else {
            places.emplace_back();
        }
        places[place] = {key, value};
        placeOf[key] = place;
    }
    void erase(const Key& key) {
        auto it = placeOf.find(key);
        EXPECT_EQ(map.erase(key), it != placeOf.end());
        if (it == placeOf.end()) return;
        places[it->second].second = -1;
        freed.push_back(it->second);
        placeOf.erase(it);
    }
    void clear() {
        map.clear();
        places.clear();
        freed.clear();
        placeOf.clear();
    }
    void check(const std::vector<Key>& keys) const {
        ASSERT_EQ(map.size(), placeOf.size());
        for (const Key& key : keys) {
            auto it = placeOf.find(key);
            const std::shared_ptr<int>* found = map.find(key);
            ASSERT_EQ(found != nullptr, it != placeOf.end());
            EXPECT_EQ(map.contains(key), found != nullptr);
            if (found) {
                ASSERT_EQ(**found, places[it->second].second);
            }
        }
        std::vector<int> inOrder, expected;
        for (const auto& value : map)
            inOrder.push_back(*value);
        for (const auto& place : places)
            if (place.second >= 0) expected.push_back(place.second);
        ASSERT_EQ(inOrder, expected);
    }

    OrderedIdMap<Key, std::shared_ptr<int>> map;

  private:
    std::vector<std::pair<Key, int>> places;
    std::vector<size_t> freed;
    std::map<Key, size_t> placeOf;
};

template <class Key>
void runAgainstModel(const std::vector<Key>& keys, unsigned seed) {
    ModelledMap<Key> m;
    std::mt19937 random(seed);
    for (int step = 0; step < 4000; ++step) {
        const Key& key = keys[random() % keys.size()];
        if (random() % 3 == 0)
            m.erase(key);
        else
            m.put(key, step);
        if (step % 97 == 0) m.check(keys);
        if (step == 2500) m.clear();
    }
    m.check(keys);
}

TEST(StoreOrderedIdMap, FollowsItsRulesThroughStoresAndRemovals) {
    // Ids that share their low bits, negatives, the extremes, and consecutive ids.
    std::vector<int> ints;
    for (int i = 0; i < 200; ++i)
        ints.push_back(i * 4096);
    for (int i = -50; i < 150; ++i)
        ints.push_back(i);
    ints.push_back(2147483647);
    ints.push_back(-2147483647 - 1);
    runAgainstModel(ints, 7);

    std::vector<DbString> strings;
    for (int i = 0; i < 300; ++i)
        strings.push_back(DbString((i % 2 ? "key " : "a much longer key than fits in place ") +
                                   std::to_string(i)));
    strings.push_back(DbString(""));
    runAgainstModel(strings, 11);
}

TEST(StoreOrderedIdMap, ReserveKeepsEntriesAndAnEmptyMapFindsNothing) {
    OrderedIdMap<int, std::shared_ptr<int>> map;
    EXPECT_EQ(map.find(3), nullptr);
    EXPECT_FALSE(map.erase(3));
    map.reserve(0);
    for (int i = 1; i <= 20; ++i)
        map.put(i, std::make_shared<int>(i));
    map.reserve(5000);
    ASSERT_EQ(map.size(), 20u);
    for (int i = 1; i <= 20; ++i)
        ASSERT_EQ(**map.find(i), i);
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(1), nullptr);
    map.put(9, std::make_shared<int>(9));
    EXPECT_EQ(*map.begin()->get(), 9);
}

}  // namespace
}  // namespace DB

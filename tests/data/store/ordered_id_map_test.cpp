/*
 * Tests a map that finds values by key but walks them in the order of their places. Long random
 * runs apply each change to the map and to a simple model, then compare size, lookups and walking
 * order. Separate tests cover reserving, lookup by plain text, and taking over the storage of an
 * emptied map.
 */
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
    // A key already stored keeps its place and only changes its value. A new key takes the place
    // freed last, or a new one at the end. With a, b, c stored and a then b erased, d takes b's
    // place and e takes a's, so the walk gives e, d, c.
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
        // The map must report whether the key was there, so erasing an unknown key is tested too.
        EXPECT_EQ(map.erase(key), it != placeOf.end());
        if (it == placeOf.end()) return;
        // -1 marks the place as a hole; this works because the stored values are step numbers from
        // 0 up.
        places[it->second].second = -1;
        freed.push_back(it->second);
        placeOf.erase(it);
    }
    void clear() {
        // Freed places are forgotten as well, so the next key starts again at the first place.
        map.clear();
        places.clear();
        freed.clear();
        placeOf.clear();
    }
    void check(const std::vector<Key>& keys) const {
        ASSERT_EQ(map.size(), placeOf.size());
        for (const Key& key : keys) {
            auto it = placeOf.find(key);
            // find gives a pointer to the stored shared_ptr, or null for an unknown key, hence the
            // double dereference below.
            const std::shared_ptr<int>* found = map.find(key);
            ASSERT_EQ(found != nullptr, it != placeOf.end());
            EXPECT_EQ(map.contains(key), found != nullptr);
            if (found) {
                ASSERT_EQ(**found, places[it->second].second);
            }
        }
        // Walking the map must skip the holes and keep the order of places, including those that
        // were reused.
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
    // The step number is the stored value, so a stale value can't pass for a newer one. About a
    // third of the steps erase. The check goes over every key and so runs only each 97 steps, and
    // the clear at 2500 leaves 1499 steps to fill the map again.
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
    // Multiples of 4096 have twelve zero low bits, so an index that used only those bits would put
    // them all together.
    for (int i = 0; i < 200; ++i)
        ints.push_back(i * 4096);
    for (int i = -50; i < 150; ++i)
        ints.push_back(i);
    ints.push_back(2147483647);
    // Written as a subtraction because 2147483648 doesn't fit in an int.
    ints.push_back(-2147483647 - 1);
    runAgainstModel(ints, 7);

    std::vector<DbString> strings;
    // Odd numbers give keys short enough to be held in place, even ones give keys with their own
    // block.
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
    // Reserving far more than the 20 entries must leave each of them findable.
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

TEST(StoreOrderedIdMap, FindsATextKeyWithoutMakingIt) {
    OrderedIdMap<DbString, std::shared_ptr<int>> map;
    EXPECT_EQ(map.findText("x"), nullptr);
    const std::string longKey = "a key too long to be held in place";
    map.put(DbString(longKey), std::make_shared<int>(1));
    map.put(DbString("short"), std::make_shared<int>(2));
    map.put(DbString(""), std::make_shared<int>(3));
    // A default DbString is the absent key, stored beside the empty text as an entry of its own.
    map.put(DbString(), std::make_shared<int>(4));
    ASSERT_NE(map.findText(longKey), nullptr);
    EXPECT_EQ(**map.findText(longKey), 1);
    EXPECT_EQ(**map.findText("short"), 2);
    EXPECT_EQ(**map.findText(""), 3);  // the empty text, not the absent key
    // A text one letter shorter or one blank longer than a stored key must miss, so the whole
    // length counts.
    EXPECT_EQ(map.findText("shor"), nullptr);
    EXPECT_EQ(map.findText(longKey + " "), nullptr);
}

TEST(StoreOrderedIdMap, EmptiedStorageFillsAgainLikeANewMap) {
    OrderedIdMap<int, std::shared_ptr<int>> map;
    for (int i = 1; i <= 300; ++i)
        map.put(i * 7, std::make_shared<int>(i));
    map.erase(14);  // a freed place that a new map would not reuse
    // Copies the pointer so that its use count shows when the map lets go of its own: 2 here, 1
    // after the emptying.
    auto held = *map.find(21);
    OrderedIdMap<int, std::shared_ptr<int>> refilled = map.takeEmptiedStorage();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.find(21), nullptr);
    EXPECT_EQ(held.use_count(), 1);  // the rows went with the emptying
    EXPECT_TRUE(refilled.empty());
    EXPECT_EQ(refilled.find(7), nullptr);
    // Had the place freed by 14, the second one, been carried over, 5 would go there instead of to
    // the first. The order 5, 3, 9 and a count of three places show a fresh start.
    for (int i : {5, 3, 9})
        refilled.put(i, std::make_shared<int>(i));
    std::vector<int> order;
    for (const auto& value : refilled)
        order.push_back(*value);
    EXPECT_EQ(order, (std::vector<int>{5, 3, 9}));
    EXPECT_EQ(refilled.placeCount(), 3u);
    map.put(1, std::make_shared<int>(1));  // the emptied map still works
    EXPECT_EQ(**map.find(1), 1);
}

}  // namespace
}  // namespace DB

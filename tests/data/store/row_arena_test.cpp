#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/hub/dao.h"
#include "data/store/calendar.h"
#include "data/store/row_arena.h"

namespace DB {
namespace {

std::string calendarText(int rows, const std::string& extra) {
    std::string text = "###Calendar\nid\ttype\textraId\n";
    for (int i = 1; i <= rows; ++i)
        text += std::to_string(i) + "\t" + std::to_string(i * 3) + "\t" + extra + "\n";
    return text;
}

// Rows kept from a dropped list stay whole while later texts fill and free the arena around
// them, and a weak reference outlives its row.
TEST(StoreRowArena, KeptRowsOutliveTheirTextAndLaterOnes) {
    const std::string longText = "a string cell too long to stand in place";
    std::vector<CCalendarPtr> kept;
    std::weak_ptr<CCalendar> watched;
    {
        auto list = DAO::getDAOFromData(calendarText(5000, longText));
        ASSERT_EQ(list.Calendar->size(), 5000u);
        for (size_t at : {0u, 1u, 2500u, 4999u})
            kept.push_back((*list.Calendar)[at]);
        watched = (*list.Calendar)[100];
    }
    EXPECT_TRUE(watched.expired());
    for (int round = 0; round < 3; ++round) {
        auto other = DAO::getDAOFromData(calendarText(5000, "other " + std::to_string(round)));
        ASSERT_EQ(other.Calendar->size(), 5000u);
    }
    const int ids[] = {1, 2, 2501, 5000};
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i]->id, ids[i]);
        EXPECT_EQ(kept[i]->type, ids[i] * 3);
        EXPECT_EQ(kept[i]->extraId, longText);
    }
    watched.reset();
    kept.clear();
}

// Rows freed while their chunk is still open for carving leave it open: rows carved after them
// stay whole when the chunk closes and later texts carve from the freed chunks.
TEST(StoreRowArena, RowsFreedFromTheOpenChunkLeaveItOpen) {
    RowArena::closeChunk();
    {
        std::vector<std::shared_ptr<CCalendar>> early;
        for (int i = 0; i < 50; ++i)
            early.push_back(makeArenaRow<CCalendar>());
    }
    std::vector<std::shared_ptr<CCalendar>> kept;
    for (int i = 1; i <= 50; ++i) {
        kept.push_back(makeArenaRow<CCalendar>());
        kept.back()->id = i;
        kept.back()->type = i * 3;
    }
    RowArena::closeChunk();
    for (int round = 0; round < 3; ++round)
        ASSERT_EQ(DAO::getDAOFromData(calendarText(5000, "later")).Calendar->size(), 5000u);
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(kept[static_cast<size_t>(i - 1)]->id, i);
        EXPECT_EQ(kept[static_cast<size_t>(i - 1)]->type, i * 3);
    }
}

TEST(StoreRowArena, BlocksTooLargeForAChunkComeFromTheHeap) {
    struct Large {
        char bytes[100000];
    };
    auto large = std::allocate_shared<Large>(RowArenaAllocator<Large>());
    large->bytes[99999] = 'x';
    auto small = makeArenaRow<CCalendar>();
    small->id = 4;
    RowArena::closeChunk();
    EXPECT_EQ(large->bytes[99999], 'x');
    EXPECT_EQ(small->id, 4);
}

}  // namespace
}  // namespace DB

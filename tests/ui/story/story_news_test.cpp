// The story news page built from its layout: the newest items in its slots, the background
// picked by the newest item's id, typed names shown as written, and its drawing.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../support/canvas_reference.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "engine/ui/rich_text.h"
#include "preview/story/story_preview.h"
#include "story_screen_fixture.h"
#include "ui/story/ui_kyn_news.h"

namespace {

using ui::GUIType;

class StoryNewsTest : public StoryScreenTest {
  protected:
    void SetUp() override {
        StoryScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // No template tops the feed up: only the test's items are shown.
        DB::DAO::Template_KYN_News->clear();
        // Both tables are emptied for each test, so the ids and dates a test saves are what
        // decides the order on the page.
        DB::DAO::kyn_news_data->clear();
    }
    // Items 1 to count, each a little newer than the one before, the newest now.
    static void addNews(int count) {
        // The clock is read once, so that the gaps between the items are exact.
        const float now = core::ScheduleManager::CurrentTime();
        for (int id = 1; id <= count; ++id) {
            auto item = std::make_shared<DB::Ckyn_news_data>();
            item->id = id;
            item->news_type = DB::DbString("TEAM");
            item->title_localized = DB::DbString("News " + std::to_string(id));
            // Of 12 items the first is dated now - 1.1 and the twelfth now. The next-day test
            // moves this clock by 1.0, which makes a step a tenth of a day.
            item->date = now - 0.1f * static_cast<float>(count - id);
            DB::DAO::kyn_news_data->save(item, false);
        }
    }
    static std::vector<std::string> titles(const ui::UIKYNNews& page) {
        std::vector<std::string> out;
        for (const auto& slot : page.newsItems)
            out.push_back(slot->newsTitle->text());
        return out;
    }
    // Opens the page with the given number of slots. A number above what the layout holds would
    // add empty entries, which titles() dereferences.
    ui::UIKYNNews* page(size_t slots) {
        // Loading comes before showing so that the slots are already cut down when the page fills
        // itself on opening.
        ui::UIKYNNews* shown = load<ui::UIKYNNews>(GUIType::WEB_NEWS);
        if (!shown) return nullptr;
        shown->newsItems.resize(slots);
        manager->ShowGUI(GUIType::WEB_NEWS);
        return shown;
    }
};

TEST_F(StoryNewsTest, TheSlotsShowTheNewestItemsNewestOnTop) {
    addNews(12);
    ui::UIKYNNews* shown = page(5);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(titles(*shown),
              (std::vector<std::string>{"News 12", "News 11", "News 10", "News 9", "News 8"}));
}

TEST_F(StoryNewsTest, TheNewestItemsIdPicksTheBackground) {
    struct Case {
        int newest;
        int picture;
    };
    // The cases fit the remainder of the id by the five pictures: 12 gives 2, 10 gives 0 and 9
    // gives 4.
    for (const Case& c : {Case{12, 2}, Case{10, 0}, Case{9, 4}}) {
        SCOPED_TRACE(c.newest);
        DB::DAO::kyn_news_data->clear();
        addNews(c.newest);
        ui::UIKYNNews* shown = page(3);
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(shown->backgroundImages.size(), 5u);
        // Without this check a picture that failed to load would pass below, as two null sprites
        // compare equal.
        ASSERT_TRUE(shown->backgroundImages[c.picture]) << "the picture is a resource";
        EXPECT_EQ(shown->background->sprite, shown->backgroundImages[c.picture]);
        // Closed and given a frame, so that the next pass opens the page afresh on its own items.
        manager->DisableGUI(GUIType::WEB_NEWS);
        frames(1);
    }
}

TEST_F(StoryNewsTest, SlotsBeyondTheItemsKeepWhatTheyShowed) {
    addNews(2);
    ui::UIKYNNews* shown = page(3);
    ASSERT_NE(shown, nullptr);
    // Two items leave the third slot unfilled. The text is set after opening and Init is run
    // again, so a page that blanked its spare slots would lose it.
    shown->newsItems[2]->newsTitle->setText("Earlier");
    shown->Init();
    EXPECT_EQ(titles(*shown), (std::vector<std::string>{"News 2", "News 1", "Earlier"}));
}

TEST_F(StoryNewsTest, TypedNamesShowAsWrittenAndAMissingIconLeavesNone) {
    auto item = std::make_shared<DB::Ckyn_news_data>();
    item->news_type = DB::DbString("TEAM");
    item->title_localized = DB::DbString("<b>Red</b> Rockets promoted");
    // No picture has this path, so the slot must end with a null sprite and not with some other
    // item's icon.
    item->url_icon = DB::DbString("NotificationIcons/no_such_picture");
    item->date = core::ScheduleManager::CurrentTime();
    DB::DAO::kyn_news_data->save(item, true);
    ui::UIKYNNews* shown = page(1);
    ASSERT_NE(shown, nullptr);
    ui::UIKYNNewsItem& slot = *shown->newsItems[0];
    EXPECT_EQ(slot.newsTitle->text(), engine::ui::escapeRichText("<b>Red</b> Rockets promoted"));
    EXPECT_EQ(slot.newsIcon->sprite, nullptr);
}

TEST_F(StoryNewsTest, APlayerSlotSwitchedOffKeepsItsIconWhenThePortraitComesLate) {
    auto item = std::make_shared<DB::Ckyn_news_data>();
    item->news_type = DB::DbString("PLAYER");
    // This test saves no gamer with this id; the slot has to open all the same.
    item->id_gamer = 4242;
    item->date = core::ScheduleManager::CurrentTime();
    DB::DAO::kyn_news_data->save(item, true);
    ui::UIKYNNews* shown = page(1);
    ASSERT_NE(shown, nullptr);
    ui::UIKYNNewsItem& slot = *shown->newsItems[0];
    EXPECT_TRUE(slot.isActive);
    // Taken before the slot is switched off, so that a portrait arriving afterwards would show as
    // a change.
    auto before = slot.newsIcon->sprite;
    // The flag must drop within this call, as no frame runs before it is checked.
    slot.gameObject().setActive(false);
    EXPECT_FALSE(slot.isActive);
    // Leaves time for a late portrait to arrive and, if the slot did not ignore it, to replace the
    // icon.
    frames(120);
    EXPECT_EQ(slot.newsIcon->sprite, before);
}

TEST_F(StoryNewsTest, TheDevelopersNextDaySortsTheTablesListAndFillsTheSlotsFromIt) {
    const float start = core::ScheduleManager::CurrentTime();
    // The items are saved in the order 1, 2, 3, but by age the newest first is 2, 1, 3, so an
    // unsorted list would be noticed.
    for (auto [id, age] : {std::pair{1, 0.5f}, std::pair{2, 0.0f}, std::pair{3, 0.9f}}) {
        auto item = std::make_shared<DB::Ckyn_news_data>();
        item->id = id;
        item->news_type = DB::DbString("TEAM");
        item->title_localized = DB::DbString("News " + std::to_string(id));
        item->date = start - age;
        DB::DAO::kyn_news_data->save(item, false);
    }
    ui::UIKYNNews* shown = page(2);
    ASSERT_NE(shown, nullptr);
    shown->onClickTESTNEXTDAY();
    // The clock is a float, so the sum is compared with a tolerance.
    EXPECT_NEAR(core::ScheduleManager::CurrentTime(), start + 1.0f, 1e-3f);
    std::vector<int> order;
    // The list is read from the table just as the click left it; the test does no sorting of its
    // own.
    for (const auto& item : *DB::DAO::kyn_news_data->fill())
        order.push_back(item->id);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3})) << "the shared list itself is sorted";
    EXPECT_EQ(titles(*shown), (std::vector<std::string>{"News 2", "News 1"}));
}

// Recorded with VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='StoryNewsTest.*Stored'
TEST_F(StoryNewsTest, ThePageWithSevenNewsLooksAsStored) {
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "story_news.png", 960,
                         540, [&] {
                             // The news are added before the page opens, because it fills its
                             // slots then. A failing ASSERT in this lambda leaves only the lambda,
                             // not the test.
                             vantaro::addFixtureNews();
                             ASSERT_NE(page(ui::UIKYNNews::kNewsShown), nullptr);
                         });
}

}  // namespace

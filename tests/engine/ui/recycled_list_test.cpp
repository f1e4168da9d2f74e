// A recycled list over a long list of items: only rows near the view exist, each item keeps
// its row while it stays near the view, and the content is as tall as the whole list.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/event_system.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {

using namespace engine::ui;

constexpr float kRow = 20, kSpacing = 2, kPitch = kRow + kSpacing;

class RecycledListTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        auto& root = canvas();
        auto& view = child(root, "View", {0, 0, 200, 100});
        scroll = view.addComponent<ScrollRect>();
        auto& content = child(view, "Content", {0, 0, 200, 0});
        auto& rect = rectTransformOf(content);
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.sizeDelta = {0, 0};
        content.addComponent<VerticalLayoutGroup>()->spacing = kSpacing;
        content.addComponent<ContentSizeFitter>()->fitHeight = true;
        scroll->content = engine::Ref<RectTransform>(&rect);
        list = content.addComponent<RecycledList>();
        list->scroll = engine::Ref<ScrollRect>(scroll);
        list->makeRow = [](engine::Transform& parent) {
            auto* row = engine::GameObject::create("Row");
            row->transform().setParent(&parent, false);
            rectTransformOf(*row);
            row->addComponent<LayoutElement>()->preferredHeight = kRow;
            return row;
        };
        list->fillRow = [](engine::GameObject& row, int index) {
            row.setName(std::to_string(index));
        };
    }
    static void layOut() { layoutCanvases(1920, 1080); }
    // The item each row made shows, in order.
    std::vector<int> shown() const {
        std::vector<int> items;
        for (engine::GameObject* row : list->rows())
            items.push_back(std::stoi(row->name()));
        return items;
    }

    ScrollRect* scroll = nullptr;
    RecycledList* list = nullptr;
};

TEST_F(RecycledListTest, ALongListMakesRowsForTheViewOnlyAndIsAsTallAsAllItsItems) {
    list->setCount(1000);
    layOut();
    EXPECT_LT(list->rowsMade(), 100u);
    EXPECT_FLOAT_EQ(list->pitch(), kPitch);
    EXPECT_NEAR(scroll->overflow().y, 1000 * kPitch - kSpacing - 100, 0.5f);
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().front(), 0);

    // At the end the last item's row closes the view.
    scroll->setVerticalNormalizedPosition(0);
    layOut();
    ASSERT_EQ(shown().back(), 999);
    engine::GameObject* last = list->rowOf(999);
    ASSERT_NE(last, nullptr);
    const Rect view = worldRectOf(scroll->gameObject());
    EXPECT_NEAR(worldRectOf(*last).y + kRow, view.y + view.height, 0.5f);
    // Each row shown stands at its item's place in the whole list.
    const Rect content = worldRectOf(scroll->content->gameObject());
    for (engine::GameObject* row : list->rows())
        EXPECT_NEAR(worldRectOf(*row).y - content.y, std::stoi(row->name()) * kPitch, 0.5f)
            << row->name();
}

TEST_F(RecycledListTest, AnItemKeepsItsRowWhileNearTheViewAndAShorterListHidesRows) {
    list->setCount(1000);
    layOut();
    scroll->setVerticalNormalizedPosition(0.5f);
    layOut();
    const std::vector<int> before = shown();
    ASSERT_GE(before.size(), 10u);
    const int item = before[before.size() / 2];
    engine::GameObject* row = list->rowOf(item);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(list->indexOf(*row), item);
    // A few rows further on, the same row still shows the item.
    const float step = 3 * kPitch / scroll->overflow().y;
    scroll->setVerticalNormalizedPosition(0.5f - step);
    layOut();
    EXPECT_EQ(list->rowOf(item), row);
    EXPECT_EQ(row->name(), std::to_string(item));
    EXPECT_NE(shown(), before);

    const size_t made = list->rowsMade();
    list->setCount(3);
    layOut();
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->rowsMade(), made);
    EXPECT_FLOAT_EQ(scroll->overflow().y, 0);
    list->setCount(0);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(list->rowOf(0), nullptr);
}

TEST_F(RecycledListTest, AFocusedRowScrolledAwayLetsTheFocusGoRatherThanMoveToAnotherItem) {
    auto* events = engine::GameObject::create("Events")->addComponent<EventSystem>();
    list->setCount(1000);
    layOut();
    engine::GameObject* first = list->rowOf(1);
    ASSERT_NE(first, nullptr);
    events->setSelectedGameObject(first);
    // One row down: the row still shows item 1 and keeps the focus.
    scroll->setVerticalNormalizedPosition(1 - kPitch / scroll->overflow().y);
    layOut();
    EXPECT_EQ(list->rowOf(1), first);
    EXPECT_EQ(events->currentSelectedGameObject(), first);
    // Far down: that row now shows another item, and nothing holds the focus.
    scroll->setVerticalNormalizedPosition(0.5f);
    layOut();
    EXPECT_NE(list->indexOf(*first), 1);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

}  // namespace

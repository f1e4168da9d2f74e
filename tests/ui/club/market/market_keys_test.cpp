// The market driven by keys alone: Escape closes the screen on top only, and Down walks the
// list row by row from its first row while the list scrolls to keep the focus in view, past
// the rows first made, to its last gamer.

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "market_fixture.h"
#include "support/ui_input.h"
#include "ui/framework/ui_ceo_dropdown.h"

namespace {

using engine::KeyCode;

class MarketKeysTest : public MarketTest {
  protected:
    void SetUp() override {
        MarketTest::SetUp();
        openWorld();
        addMany(200, 60);
        ui_input::useKeyboard();
        open();
    }
    int cardsOpen() {
        int open = 0;
        for (const auto& copy : gui->StackableOpenGUIs())
            open += copy && copy->screen && copy->screen->guiType == ui::GUIType::CEO_PLAYER_INFO &&
                    copy->screen->IsOpen();
        return open;
    }
    static void frames(int n) { engine::Runtime::get().runFrames(n); }
    engine::ui::ScrollRect* listScroll() {
        return players().listParent->getComponentInParent<engine::ui::ScrollRect>();
    }
    // The focused row lies wholly inside the list's view.
    bool inView(const engine::GameObject& row) {
        engine::ui::ScrollRect* scroll = listScroll();
        const engine::GameObject& port =
            scroll->viewport ? scroll->viewport->gameObject() : scroll->gameObject();
        const engine::ui::Rect view = engine::ui::worldRectOf(port);
        const engine::ui::Rect item = engine::ui::worldRectOf(row);
        return item.y >= view.y - 0.5f && item.y + item.height <= view.y + view.height + 0.5f;
    }
};

TEST_F(MarketKeysTest, EscapeClosesTheCardOverTheMarketFirstAndThenTheMarket) {
    ASSERT_TRUE(ui_input::tabTo(players().shownRows().at(0)->gameObject()));
    ui_input::press(KeyCode::Return);
    frames(5);
    ASSERT_EQ(cardsOpen(), 1);

    ui_input::press(KeyCode::Escape);
    frames(20);
    EXPECT_EQ(cardsOpen(), 0);
    EXPECT_TRUE(gui->IsScreenOpen(ui::GUIType::CEO_MARKET));

    ui_input::press(KeyCode::Escape);
    frames(20);
    EXPECT_FALSE(gui->IsScreenOpen(ui::GUIType::CEO_MARKET));
}

TEST_F(MarketKeysTest, DownEntersTheListAtItsFirstRowAndTheListFollowsTheFocus) {
    const std::vector<int> gamers = players().listedGamers();
    ASSERT_EQ(gamers.size(), 60u);
    ASSERT_LT(rowsMade(), gamers.size());
    ASSERT_NE(listScroll(), nullptr);
    // The gamer on the focused row, 0 when the focus is on no row.
    auto focusedGamer = [] {
        engine::GameObject* focus = ui_input::selectedObject();
        auto* row = focus ? focus->getComponent<ui::UICEOMarket_PlayersBox>() : nullptr;
        return row ? row->gamerId() : 0;
    };
    // From the players tab down through the filters above the list, into the list.
    market->playersButton->select();
    frames(1);
    for (int i = 0; i < 10 && focusedGamer() == 0; ++i)
        ui_input::press(KeyCode::DownArrow);
    ASSERT_EQ(focusedGamer(), gamers[0]) << ui_input::focused();
    EXPECT_TRUE(inView(*ui_input::selectedObject()));
    for (size_t i = 1; i < gamers.size(); ++i) {
        SCOPED_TRACE(i);
        ui_input::press(KeyCode::DownArrow);
        frames(1);
        ASSERT_EQ(focusedGamer(), gamers[i]) << ui_input::focused();
        EXPECT_TRUE(inView(*ui_input::selectedObject()));
    }
    EXPECT_LT(listScroll()->verticalNormalizedPosition(), 0.01f);
    // Down on the last gamer stays there.
    ui_input::press(KeyCode::DownArrow);
    frames(1);
    EXPECT_EQ(focusedGamer(), gamers.back());
    // Back up to the first row, which shows again at the top.
    for (size_t i = gamers.size() - 1; i-- > 0;) {
        ui_input::press(KeyCode::UpArrow);
        frames(1);
        ASSERT_EQ(focusedGamer(), gamers[i]) << ui_input::focused();
        EXPECT_TRUE(inView(*ui_input::selectedObject()));
    }
    EXPECT_GT(listScroll()->verticalNormalizedPosition(), 0.99f);

    // Return on the focused row opens that gamer's card, as a click does.
    ui_input::press(KeyCode::Return);
    frames(5);
    EXPECT_EQ(cardsOpen(), 1);
}

}  // namespace

namespace {

TEST_F(MarketKeysTest, EscapeInTheCountryPickerClosesThePickerAloneAndItsChoicesTakeTheKeys) {
    ui::UICEODropdown* picker = players().countryFilter.get();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(ui_input::tabTo(picker->mybutton->gameObject()));
    ui_input::press(KeyCode::Return);
    frames(5);
    ASSERT_TRUE(picker->listObject->activeInHierarchy());
    // The keys walk into the list.
    ui_input::press(KeyCode::DownArrow);
    frames(2);
    engine::GameObject* focused = engine::ui::EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->transform().isChildOf(picker->listObject->transform()));

    ui_input::press(KeyCode::Escape);
    frames(20);
    EXPECT_FALSE(picker->listObject->activeInHierarchy());
    EXPECT_TRUE(gui->IsScreenOpen(ui::GUIType::CEO_MARKET));
    EXPECT_EQ(engine::ui::EventSystem::current()->currentSelectedGameObject(),
              &picker->mybutton->gameObject());
}

}  // namespace

/*
 * Drives the roster screen by keyboard and by gamepad alone: its tabs, the swap of two boxes, the
 * captain button and the hero view. Focus moves to a control by tabbing or by selecting it, a key
 * or pad press acts on it, and the results are read from the club's data and the screen's state.
 * The keyboard tests assert that a control can be reached; the pad tests select it directly.
 */
#include <gtest/gtest.h>

#include "../../framework/widgets/card_controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "players_fixture.h"
#include "ui/club/players/players_heroes.h"
#include "ui/club/players/players_level_up.h"

namespace {

class PlayersControlsTest : public PlayersTest {
  protected:
    void SetUp() override {
        PlayersTest::SetUp();
        engine::ui::Screen::setSize(1920, 1080);
        // Focus needs an event system, and one may already be there, so a second is not added.
        if (!engine::ui::EventSystem::current())
            engine::GameObject::create("EventSystem")->addComponent<engine::ui::EventSystem>();
        // The one hero is marked Top, which gives the first row, the gamer at position 1, a hero
        // button to press. The data must be loaded before opened() fills the screen from it.
        loadSeven(
            tableSection("Ceo_HistoryBlocks", {"id", "id_block"},
                         {{"1", "HUD_LINEUP"}, {"2", "HUD_EXPERIENCE_POINTS"}}) +
            tableSection("Ceo_List_Heroes", {"id", "loca_name", "Top"}, {{"1", "_hero_one", "1"}}));
        opened();
    }
    static engine::GameObject& focusOf(ui::UICEOPlayersDraggable& box) { return box.gameObject(); }
};

TEST_F(PlayersControlsTest, TheKeyboardReachesTheTabsAndSwapsTwoBoxes) {
    cards::useKeyboard();
    for (auto* toggle : {players->alineacionToggle.get(), players->skillsToggle.get(),
                         players->heroesToggle.get(), players->positionsToggle.get()}) {
        SCOPED_TRACE(toggle->gameObject().name());
        EXPECT_TRUE(ui_input::tabTo(toggle->gameObject()));
    }
    // Return on a bench box picks it up, Return on the captain's drops it there: as a drag.
    ASSERT_TRUE(ui_input::tabTo(focusOf(boxOf(6))));
    cards::press(engine::KeyCode::Return);
    EXPECT_TRUE(line().isDragging);
    ASSERT_TRUE(ui_input::tabTo(focusOf(boxOf(2))));
    cards::press(engine::KeyCode::Return);
    // The swap shows after its tweens have run out, so the positions are read after settling.
    settle();
    EXPECT_FALSE(line().isDragging);
    EXPECT_EQ(positionOf(6), 2);
    EXPECT_EQ(positionOf(2), 6);
    // The captaincy does not go with the place: gamer 6 takes position 2 as a plain starter.
    EXPECT_EQ(roleOf(6), "STARTER");
    EXPECT_EQ(roleOf(2), "BENCH");
}

TEST_F(PlayersControlsTest, ThePadPicksUpAndDropsABoxAndBackCancels) {
    cards::useKeyboard();
    cards::useGamepad(true);
    auto press = [&](int gamerId) {
        // The box is looked up by gamer at each press, since a swap changes which box shows him.
        boxOf(gamerId).getComponent<engine::ui::Selectable>()->select();
        ui_input::pressPad(engine::PadButton::A);
    };
    press(1);
    EXPECT_TRUE(line().isDragging);
    press(4);
    settle();
    EXPECT_EQ(positionOf(1), 4);
    EXPECT_EQ(positionOf(4), 1);
    // A pick-up ended by Back moves nobody.
    press(3);
    ASSERT_TRUE(line().isDragging);
    input::InputEventManager::OnBack.raise();
    // Settling first gives a wrongly started swap the time to show up.
    settle();
    EXPECT_FALSE(line().isDragging);
    EXPECT_EQ(positionOf(3), 3);
}

TEST_F(PlayersControlsTest, TheKeyboardMakesACaptainAndWalksTheHeroesTab) {
    cards::useKeyboard();
    // The captain button acts on the gamer shown in the side panel, so a starter who is not
    // captain is selected first.
    line().SetGamerSelected(gamer(3));
    engine::ui::Button& captain = *line().levelUpPanel->setCapitainButton;
    ASSERT_TRUE(ui_input::tabTo(captain.gameObject()));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(roleOf(3), "CAPTAIN");
    EXPECT_EQ(roleOf(2), "STARTER");

    players->heroesToggle->setIsOn(true);
    ui::UICEOPlayersHeroesGamer& top = *players->uiHeroes->gamers[0];
    // The order counts: the hero button comes last and keeps the focus, so the Return after the
    // loop opens that hero. The limit of 200 leaves room for the many controls of this tab.
    for (engine::Component* control : std::initializer_list<engine::Component*>{
             top.GamerSwitchButton.get(), top.selectHeroButtons.front().get()}) {
        SCOPED_TRACE(control->gameObject().name());
        EXPECT_TRUE(ui_input::tabTo(control->gameObject(), 200));
    }
    // Return on a hero opens the detail view, whose buttons the keyboard reaches too.
    cards::press(engine::KeyCode::Return);
    ui::UICEOPlayersHeroPanel& view = *players->uiHeroes->heroPanel;
    ASSERT_TRUE(view.IsViewOpen());
    EXPECT_TRUE(ui_input::tabTo(view.backButton->gameObject(), 200));
    cards::press(engine::KeyCode::Return);
    EXPECT_FALSE(view.IsViewOpen());
}

TEST_F(PlayersControlsTest, ThePadMakesACaptainAndOpensAHero) {
    cards::useKeyboard();
    cards::useGamepad(true);
    line().SetGamerSelected(gamer(3));
    // The pad's A acts on the selected control, so select() stands in for the tabbing of the
    // keyboard test.
    line().levelUpPanel->setCapitainButton->select();
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(roleOf(3), "CAPTAIN");
    players->heroesToggle->setIsOn(true);
    players->uiHeroes->gamers[0]->selectHeroButtons.front()->select();
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_TRUE(players->uiHeroes->heroPanel->IsViewOpen());
}

}  // namespace

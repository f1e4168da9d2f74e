/*
 * Checks how the sheet's heroes tab fills its cards from a lane, keeps one card chosen, and writes
 * the choice back to the gamer. The set-up loads four heroes and asks for the heroes tab; a test
 * then sets pre_selected_hero where it needs one, opens the sheet and works the toggles and
 * buttons as a player would. Cards are told apart by index, which follows the table order of the
 * lane, so the mid lane gives hero 9 at 0, hero 7 at 1 and hero 8 at 2. The last test leaves the
 * heroes and covers the skill popup of the statistics tab.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/locale_manager.h"
#include "data/catalogs/heroes.h"
#include "engine/ui/selectable.h"
#include "gamer_sheet_fixture.h"
#include "match/ceo_game_info.h"
#include "ui/club/players/players_heroes.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace {

using Tabs = ui::PlayerInfoFullScreenTabs;

// Three mid heroes and one top hero, in table order 9, 7, 8 for the mid lane.
class GamerSheetHeroesTest : public GamerSheetTest {
  protected:
    void SetUp() override {
        GamerSheetTest::SetUp();
        if (HasFatalFailure()) return;
        load(tableSection("Ceo_List_Heroes",
                          {"id", "loca_name", "attack", "defense", "Top", "Mid", "skill1Id"},
                          {{"9", "_hero_name_9", "5", "5", "0", "1", "1"},
                           {"7", "_hero_name_7", "3", "4", "0", "1", "1"},
                           {"8", "_hero_name_8", "2", "2", "0", "1", "1"},
                           {"4", "_hero_name_4", "6", "1", "1", "0", "1"}}));
        // The sheet reads this static value when it opens, so it has to be set before open().
        ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Heroes;
    }

    // Dereferences screen, so it may be used only after a test has opened the sheet and checked
    // the pointer.
    ui::UICEOPlayerInfoFullScreen_PanelHeroes& heroes() { return *screen->heroesPanel; }
    // Gives -1 for a card without a hero, which matches no id in the table; an index past the list
    // throws from at().
    int cardHero(size_t k) {
        const auto& card = heroes().heroBoxList.at(k);
        return card && card->hero ? card->hero->id : -1;
    }
    // Keeps the order of heroItems, so position k here is the same card as cardHero(k).
    std::vector<bool> chosenCards() {
        std::vector<bool> on;
        for (const auto& item : heroes().heroItems)
            on.push_back(item->toggle->isOn());
        return on;
    }

    ui::UICEOPlayerInfoFullScreen* screen = nullptr;
};

TEST_F(GamerSheetHeroesTest, TheGamersLaneFillsTheCardsAndAShortLaneLeavesTheRest) {
    screen = open();
    ASSERT_NE(screen, nullptr);
    // The fixture puts the gamer at position 2 both by nature and at present, and that selects the
    // mid lane.
    EXPECT_TRUE(heroes().midToggle->isOn());
    EXPECT_TRUE(shown(heroes().selectedMidGO.get()));
    for (auto* mark : {heroes().selectedTopGO.get(), heroes().selectedJungleGO.get(),
                       heroes().selectedSupportGO.get(), heroes().selectedBotGO.get()})
        EXPECT_FALSE(shown(mark));
    EXPECT_EQ(cardHero(0), 9);
    EXPECT_EQ(cardHero(1), 7);
    EXPECT_EQ(cardHero(2), 8);
    // The top lane has a single hero, id 4, so only card 0 gets a new one.
    heroes().topToggle->setIsOn(true);
    EXPECT_EQ(cardHero(0), 4);
    // The mark stays on the gamer's own lane; the cards past the top lane keep their heroes.
    EXPECT_TRUE(shown(heroes().selectedMidGO.get()));
    EXPECT_EQ(cardHero(1), 7);
    EXPECT_EQ(cardHero(2), 8);
}

TEST_F(GamerSheetHeroesTest, ChoosingACardMakesItTheHeroHePreparesAndLeavesOneChosen) {
    gamer->pre_selected_hero = 7;
    screen = open();
    ASSERT_NE(screen, nullptr);
    // Hero 7 is the second mid row, hence card 1.
    EXPECT_EQ(chosenCards()[1], true);
    EXPECT_EQ(textOf(heroes().heroSelectedName), core::LocaleManager::getLiteral("_hero_name_7"));
    // Card 2 holds hero 8. Only this toggle is touched, so the sheet itself has to switch card 1
    // off.
    heroes().heroItems[2]->toggle->setIsOn(true);
    EXPECT_EQ(gamer->pre_selected_hero, 8);
    EXPECT_EQ(textOf(heroes().heroSelectedName), core::LocaleManager::getLiteral("_hero_name_8"));
    std::vector<bool> expected(heroes().heroItems.size(), false);
    expected[2] = true;
    EXPECT_EQ(chosenCards(), expected);
    EXPECT_TRUE(shown(heroes().heroesSelectedImage.get()));
}

TEST_F(GamerSheetHeroesTest, AnUnknownPreparedHeroLeavesEveryCardUnchosen) {
    // No row has id 55, so there is no card to choose. Filling the cards must also leave the
    // stored id alone rather than replace it with a hero of the lane.
    gamer->pre_selected_hero = 55;
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(chosenCards(), std::vector<bool>(heroes().heroItems.size(), false));
    EXPECT_EQ(gamer->pre_selected_hero, 55);
}

TEST_F(GamerSheetHeroesTest, AnotherGamerOfTheSameLaneRefillsTheCards) {
    gamer->pre_selected_hero = 9;
    screen = open();
    ASSERT_NE(screen, nullptr);
    auto other = std::make_shared<DB::CGamer_Data_Ceo>();
    other->id = 2;
    // With the same lane the cards keep the same heroes; what has to change is the gamer behind
    // them and the chosen card.
    other->natural_position = other->current_position = gamer->current_position;
    other->pre_selected_hero = 8;
    DB::DAO::Gamer_Data_Ceo->save(other, false);
    screen->ChangePlayer(club::ChangePlayerInfoFullScreen(other));
    // The cards must hold the new gamer, since a later choice is written to the gamer a card
    // carries.
    EXPECT_EQ(heroes().heroItems[0]->gamerDataCEO, other);
    std::vector<bool> expected(heroes().heroItems.size(), false);
    expected[2] = true;
    EXPECT_EQ(chosenCards(), expected);
    // Moving the choice from card 0 to card 2 during the refill must not count as a click that
    // writes to the gamer shown before.
    EXPECT_EQ(gamer->pre_selected_hero, 9);
}

TEST_F(GamerSheetHeroesTest, MoreInfoOpensTheHeroDetailOnThatHeroAndGamer) {
    screen = open();
    ASSERT_NE(screen, nullptr);
    heroes().heroItems[1]->moreInfoButton->press();
    ASSERT_TRUE(gui->IsScreenOpen(ui::GUIType::CEO_HERO_DETAIL));
    ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_HERO_DETAIL);
    // The cast of a null pointer is null again, so a missing loader and a wrong screen type both
    // end at the assertion below.
    auto* view = dynamic_cast<ui::UICEOPlayersHeroPanel*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->currentHero, nullptr);
    EXPECT_EQ(view->currentHero->id, 7);
    EXPECT_EQ(view->currentGamer, gamer);
}

TEST_F(GamerSheetHeroesTest, EachInfoButtonExplainsItsSkillAndCloseHidesThePopup) {
    // Replaces the heroes tab that the set-up asked for, because the info buttons sit on the
    // skills panel.
    ui::UICEOPlayerInfoFullScreen::initialTab() = Tabs::Stats;
    screen = open();
    ASSERT_NE(screen, nullptr);
    auto& skills = *screen->skillsPanel;
    using Type = match::CEOSkillType;
    struct Case {
        engine::ui::Button* button;
        Type type;
    };
    // Pairs a button with the skill it must explain. The expected texts come from CEOGameInfo by
    // type, so two buttons wired the wrong way round would fail here.
    for (const Case& c : {Case{skills.attackInfoButton.get(), Type::HeroAttack},
                          Case{skills.defenseInfoButton.get(), Type::HeroDefense},
                          Case{skills.buildingDamageInfoButton.get(), Type::CoreAttack},
                          Case{skills.buildingDefenseInfoButton.get(), Type::CoreDefense}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ASSERT_NE(c.button, nullptr);
        c.button->press();
        EXPECT_TRUE(shown(skills.popup->popup.get()));
        EXPECT_EQ(textOf(skills.popup->skillNameText), match::CEOGameInfo::getSkillName(c.type));
        EXPECT_EQ(textOf(skills.popup->skillDescriptionText),
                  match::CEOGameInfo::getSkillDescription(c.type));
        // Closing within the loop means that the next pass finds the popup hidden, so its shown
        // check proves that the next button opened it.
        skills.popup->closeButton->press();
        EXPECT_FALSE(shown(skills.popup->popup.get()));
    }
}

}  // namespace

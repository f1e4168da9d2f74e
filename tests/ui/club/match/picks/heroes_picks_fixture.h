/*
 * Opens a hero draft on a prepared league match and gives tests the means to play it. A test calls
 * opened() first: it fills the heroes, the names and the shared match data, then builds the screen
 * and starts it with the banned list. From there time moves only by frames, through seconds() for
 * a fixed span or until() for a condition, while pickAt() makes a pick by clicking a slot and then
 * a hero. The banned list stays on the fixture so that tests can compare the screen with it.
 */
#pragma once

// The picks-only draft built from its layout on the fixture club's league match against team
// 2: five heroes per lane besides each side's own, one banned per lane.

#include <string>

#include "../match_view_fixture.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/ceo_match_data.h"
#include "ui/club/match/picks/heroes_picks.h"
#include "ui/club/match/picks/heroes_picks_layouts.h"
#include "ui/club/match/picks/heroes_picks_widgets.h"
#include "ui/toolkit/layout_interpreter.h"

class HeroesPicksTest : public MatchViewTest {
  protected:
    using Screen = ui::UICEOHeroesPicks;
    static int positionOf(const DB::CCeo_List_HeroesPtr& hero) {
        return DB::CCeo_List_HeroesDAO::getHeroPosition(*hero);
    }

    void SetUp() override {
        MatchViewTest::SetUp();
        text("_ui_heropicks_select_hero_turn", "picks a hero");
    }

    Screen& opened(const std::string& clubName = "Vantaro Club") {
        auto fixture = nextMatch(2);
        clubSide = side(1);
        rivalSide = side(2);
        nameSides(clubName);
        DB::DAO::kyn_team_data->getByid(1)->name = DB::DbString(clubName);
        // A test may call opened() several times; without this the list would still hold the
        // earlier call's heroes.
        banned.clear();
        for (int position = 1; position <= 5; ++position)
            for (int k = 1; k <= 5; ++k) {
                // The id carries the lane: position 3 gives 131 to 135, of which 131 is banned.
                auto row = hero(100 + position * 10 + k, position);
                if (k == 1) banned.push_back(row);
            }
        // The screen is not handed the match, so the shared match data has to be in place before
        // Init.
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        auto* root = engine::GameObject::create("GUI_CEO_Match_Heroes_Picks");
        root->transform().setParent(&canvas->transform());
        auto* screen = root->addComponent<Screen>();
        toolkit::expandOnto(layout::heroesPicksLayout(), *root);
        screen->Init(banned);
        return *screen;
    }

    template <class Condition>
    static double until(Condition condition) {
        // Returns the engine time that passed. After 600 frames, about ten seconds, it gives up
        // without failing, so the caller has to check the time or the state.
        double start = engine::Time::time();
        for (int i = 0; i < 600 && !condition(); ++i)
            frames(1);
        return engine::Time::time() - start;
    }
    // Adding 0.5 rounds to the nearest frame: 2.05 s is 123 frames even if the product falls just
    // below 123.
    static void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    static bool clickable(const engine::Ref<engine::ui::Button>& button) {
        // A button under a closed panel does not count, even if it is itself interactable.
        return button && button->interactable() && button->gameObject().activeInHierarchy();
    }
    static int clickableSlots(Screen& screen) {
        int count = 0;
        for (const auto& slot : screen.playerTeamPositions)
            count += clickable(slot->thisButton);
        return count;
    }
    // Opens the club slot of `position` and clicks its first available hero.
    static bool pickAt(Screen& screen, int position) {
        auto& slot = screen.playerTeamPositions[static_cast<size_t>(position - 1)];
        if (!clickable(slot->thisButton)) return false;
        slot->thisButton->onClick.invoke();
        for (const auto& item : screen.heroBoxes)
            if (clickable(item->thisButton)) {
                item->thisButton->onClick.invoke();
                return true;
            }
        // Reached when the slot opened but no hero could be clicked; the panel is then left open.
        return false;
    }
    static void expectSidesPickedByPosition(Screen& screen) {
        for (const auto* picks : {&screen.myHeroPicks, &screen.rivalHeroPicks})
            for (const auto& pick : *picks)
                EXPECT_EQ(positionOf(pick.hero),
                          DB::DAO::Gamer_Data_Ceo->getByid(pick.idGamer)->current_position);
    }

    // One hero per lane in lane order, so the ban of a position is at index position - 1.
    match::HeroList banned;
};

#pragma once

// The hero draft opened on the fixture club's league match against team 2: seven heroes per
// lane (each side's own hero and five more), both sides' starters at positions 1 to 5.

#include <string>
#include <vector>

#include "../match_view_fixture.h"
#include "base/events/event_manager.h"
#include "data/club/ceo_history_events.h"
#include "engine/ui/selectable.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_heroes_pre_selection.h"
#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/bans/ban_heroes_widgets.h"
#include "ui/layouts/screen_layouts.h"

class BanHeroesTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        missions().clear();
        text("_ui_common_ban_turn", "bans");
        text("_ui_common_pick_turn", "picks");
        core::GameMode_EventManager::AddListener<club::CEOMissionTriggerEvent>(&noteMission);
    }

    void TearDown() override {
        core::GameMode_EventManager::RemoveListener<club::CEOMissionTriggerEvent>(&noteMission);
        MatchViewTest::TearDown();
    }

    static std::vector<DB::CEOMissions>& missions() {
        static std::vector<DB::CEOMissions> raised;
        return raised;
    }
    static void noteMission(club::CEOMissionTriggerEvent& e) { missions().push_back(e.mission); }

    // The screen built from its layout and started, before any frame has run.
    // The world is made on the first call; later calls open a fresh screen on it.
    ui::UICEOBanHeroes& opened(const std::string& clubName = "Vantaro Club") {
        if (!match::KYNMatchSimulator::matchData) {
            auto fixture = nextMatch(2);
            clubSide = side(1);
            rivalSide = side(2);
            nameSides(clubName);
            DB::DAO::kyn_team_data->getByid(1)->name = DB::DbString(clubName);
            for (int position = 1; position <= 5; ++position)
                for (int k = 1; k <= 5; ++k)
                    hero(100 + position * 10 + k, position);
            match::KYNMatchSimulator::matchData =
                std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
            layout::registerScreenLayouts(engine::Runtime::get());
        }
        engine::GameObject* root =
            engine::Runtime::get().instantiate("GUI_CEO_Match_Ban_Heroes", &canvas->transform());
        auto* screen = root->getComponentInChildren<ui::UICEOBanHeroes>(true);
        root->setActive(true);
        screen->gameObject().setActive(true);
        screen->Init();
        return *screen;
    }

    // Runs frames until the condition holds (at most 10 s); the game seconds it took.
    template <class Condition>
    static double until(Condition condition) {
        double start = engine::Time::time();
        for (int i = 0; i < 600 && !condition(); ++i)
            frames(1);
        return engine::Time::time() - start;
    }

    static void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    static bool clickable(const ui::UICEOBanHeroesHero* item) {
        return item && item->thisButton && item->thisButton->interactable();
    }

    // The first grid item a player could click, of a position when one is given.
    static ui::UICEOBanHeroesHero* firstClickable(ui::UICEOBanHeroes& screen, int position = 0) {
        for (const auto& item : screen.heroBoxes)
            if (clickable(item.get()) && (position == 0 || DB::CCeo_List_HeroesDAO::getHeroPosition(
                                                               *item->hero) == position))
                return item.get();
        return nullptr;
    }

    // A click as the player makes it: only on a button that takes it.
    static bool click(ui::UICEOBanHeroesHero* item) {
        if (!clickable(item)) return false;
        item->thisButton->onClick.invoke();
        return true;
    }

    static bool clubTurn(ui::UICEOBanHeroes& screen) {
        return active(screen.playerTurnEffect) && !active(screen.rivalTurnEffect);
    }
    static bool rivalTurn(ui::UICEOBanHeroes& screen) {
        return active(screen.rivalTurnEffect) && !active(screen.playerTurnEffect);
    }
    static int clickableCount(ui::UICEOBanHeroes& screen) {
        int count = 0;
        for (const auto& item : screen.heroBoxes)
            count += clickable(item.get());
        return count;
    }
};

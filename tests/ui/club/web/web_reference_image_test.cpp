// The web's league page on the fixture club's Gold division drawn headless against
// tests/ui/reference/web_gold_standings.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='WebReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "web_screen_fixture.h"

namespace {

// Adds nothing to its base; it exists to give the test the suite name that the filter in the
// command above matches.
class WebReferenceImage : public WebScreenTest {};

TEST_F(WebReferenceImage, TheFixtureClubsGoldStandingsLookAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "web_gold_standings.png", 1280, 720,
        [&] {
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_web_tab_competitions");
            openClub();
            worldTeam({kClub, 0, 0, "LeagueGold"});
            weekday("LeagueGold", "Friday", 20);
            // Prizes fall from 50000 for first place to 10000 for fifth.
            for (int place = 1; place <= 5; ++place)
                reward("LeagueGold", place, 60000 - 10000 * place);
            const int id = league("LeagueGold", 1, twelveWithClubThird());
            // Twelve teams get 11, 10, and so on down to 0 wins, in the order fillByidLeague()
            // returns them. Games stay at 11, so defeats are the rest, and every match counts two
            // rounds for its winner: 11 wins give 22 to 0.
            int wins = 11;
            for (auto& standing : DB::DAO::kyn_league_team->fillByidLeague(id)) {
                standing->games_played = 11;
                standing->wins = wins > 0 ? wins : 0;
                standing->defeats = 11 - standing->wins;
                standing->rounds_win = 2 * standing->wins;
                standing->rounds_lose = 2 * standing->defeats;
                --wins;
            }
            ui::UICEOWeb* web = openWeb();
            // Ends just this lambda on failure, not the whole test.
            ASSERT_NE(web, nullptr);
            web->openLeague(id);
        });
}

}  // namespace

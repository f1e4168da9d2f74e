// The auto-resolve screen of the fixture club's league match against team 2, drawn headless
// against tests/ui/reference/prematch_autoresolve.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='PrematchAutoresolveReference*'

#include <filesystem>
#include <memory>

#include "../../../support/canvas_reference.h"
#include "../match/match_view_fixture.h"
#include "data/league/next_match_info.h"
#include "match/ceo_match_data.h"
#include "match/kyn_next_match_info.h"
#include "ui/club/prematch/ui_ceo_prematch_autoresolve.h"
#include "ui/layouts/screen_layouts.h"

namespace {

// Takes over the match view fixture unchanged and gives the drawing a suite name that the filter
// above can match.
class PrematchAutoresolveReferenceImage : public MatchViewTest {};

TEST_F(PrematchAutoresolveReferenceImage, TheWinChanceOfALeagueMatchLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "prematch_autoresolve.png", 1280, 720,
        [&] {
            // The match and both sides come first, since the names and the match data below build
            // on them. The club fields 60 against the rival's 50, so the picture shows a win
            // chance between unequal teams.
            auto fixture = nextMatch(2);
            clubSide = side(1, 60);
            rivalSide = side(2, 50);
            nameSides();
            // Both sides train at level 1; the rival's initiative is 4.
            match::KYNNextMatchInfo::Instance();
            auto info = std::make_shared<DB::CCeo_Next_Match_Info>();
            info->rival_training_level = 1;
            info->rival_iniciative = 4;
            info->rival_tactic_id = 1;
            // This pointer is static and outlives the test, which is why it is cleared again at
            // the end.
            match::KYNNextMatchInfo::nextMatchInfo = info;
            matchClub->training = 1;
            // The shipped English texts.
            core::LocaleManager::locale.reset();
            // With the flag cleared, the next lookup loads the locale again in place of texts set
            // by the fixture.
            core::LocaleManager::isInitialized = false;
            auto data =
                std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
            // The simulator gets the same match data object that the screen receives in Init.
            match::KYNMatchSimulator::matchData = data;
            // The layouts have to be registered before the screen can be instantiated by its name.
            layout::registerScreenLayouts(engine::Runtime::get());
            engine::GameObject* root = engine::Runtime::get().instantiate(
                "GUI_CEO_Prematch_Autoresolver", &canvas->transform());
            // The argument lets the search include inactive objects. The screen may start out
            // hidden, so both the root and the screen are switched on before it is filled.
            auto* screen = root->getComponentInChildren<ui::UICEOPrematchAutoresolve>(true);
            root->setActive(true);
            screen->gameObject().setActive(true);
            screen->Init(data);
            screen->ShowData();
            // A few frames let the layout and the widgets settle before the picture is taken.
            frames(3);
        });
    // Left in place, the rival's values would leak into whichever test runs next in the same
    // process.
    match::KYNNextMatchInfo::nextMatchInfo = nullptr;
}

}  // namespace

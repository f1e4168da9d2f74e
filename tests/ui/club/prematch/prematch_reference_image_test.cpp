// The pre-match screen of the fixture club's league match against team 2, drawn headless
// against tests/ui/reference/prematch.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='PrematchReferenceImage*'

#include <filesystem>
#include <memory>

#include "../../../support/canvas_reference.h"
#include "../match/match_view_fixture.h"
#include "match/ceo_match_data.h"
#include "ui/club/prematch/ui_ceo_prematch.h"
#include "ui/layouts/screen_layouts.h"

namespace {

// Adds nothing to the base; it gives the image test a suite name of its own, which the filter in
// the command above selects.
class PrematchReferenceImage : public MatchViewTest {};

TEST_F(PrematchReferenceImage, TheLeagueMatchFaceOffLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "prematch.png", 1280, 720, [&] {
            auto fixture = nextMatch(2);
            // The sides get different skill levels, the rival's being set to 70, so swapped sides
            // would change the picture.
            clubSide = side(1);
            rivalSide = side(2, 70);
            nameSides();
            // The shipped English texts.
            core::LocaleManager::locale.reset();
            // The flag is cleared along with the locale, so that texts are initialised again
            // instead of staying as the fixture left them.
            core::LocaleManager::isInitialized = false;
            match::KYNMatchSimulator::matchData =
                std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
            // The layouts must be registered before the screen is instantiated by its name.
            layout::registerScreenLayouts(engine::Runtime::get());
            engine::GameObject* root =
                engine::Runtime::get().instantiate("GUI_CEO_Prematch", &canvas->transform());
            auto* screen = root->getComponentInChildren<ui::UICEOPrematch>(true);
            root->setActive(true);
            screen->gameObject().setActive(true);
            // The match was stored in the simulator above, so it is there when the screen fills
            // itself.
            screen->ShowData();
            frames(3);
        });
}

}  // namespace

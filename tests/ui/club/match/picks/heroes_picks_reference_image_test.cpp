// The picks screen at the club's second turn with the fixture club (its first pick and the
// rival's two made), drawn headless against tests/ui/reference/match_picks_second_turn.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='HeroesPicksReferenceImage*'

#include <filesystem>

#include "../../../../support/canvas_reference.h"
#include "heroes_picks_fixture.h"

namespace {

class HeroesPicksReferenceImage : public HeroesPicksTest {};

TEST_F(HeroesPicksReferenceImage, TheClubsSecondTurnLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "match_picks_second_turn.png", 1280,
        720,
        [&] {
            // The shipped English texts, with the fixture's heroes named on top.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_heropicks_title");
            auto& screen = opened();
            until([&] { return screen.pickTurn == 0; });
            pickAt(screen, 1);
            until([&] { return screen.pickTurn == 3; });
        },
        60);
}

}  // namespace

// The hero draft in its pick phase with the fixture club, drawn headless against
// tests/ui/reference/match_bans_pick_phase.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='BanHeroesReferenceImage*'

#include <filesystem>

#include "../../../../support/canvas_reference.h"
#include "ban_heroes_fixture.h"

namespace {

class BanHeroesReferenceImage : public BanHeroesTest {};

TEST_F(BanHeroesReferenceImage, ThePickPhaseAfterTheClubsFirstPickLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "match_bans_pick_phase.png", 1280, 720,
        [&] {
            // The shipped English texts, with the fixture's heroes named on top.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_draft_skip");
            auto& screen = opened();
            screen.onClickSkipButton();
            seconds(0.45);
            click(firstClickable(screen, 2));
        },
        60);
}

}  // namespace

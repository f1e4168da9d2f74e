// The end of league for the fixture club second in Silver, once the record and the prize have
// been counted, drawn headless against tests/ui/reference/end_league_silver_second.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='EndLeagueReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "end_league_fixture.h"

namespace {

class EndLeagueReferenceImage : public EndLeagueTest {};

TEST_F(EndLeagueReferenceImage, TheSilverRunnerUpLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "end_league_silver_second.png", 1280,
        720, [this] {
            // The shipped English texts.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            placeClub(DB::KYNLeagueType::LeagueSilver, 2);
            ASSERT_TRUE(open());
            // The promotion and the next button are shown.
            wait(11);
        });
}

}  // namespace

// The result screen's statistics step for the fixture club's won league match, drawn headless
// against tests/ui/reference/match_result_statistics.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='MatchResultReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "match_result_fixture.h"

namespace {

class MatchResultReferenceImage : public MatchResultTest {};

TEST_F(MatchResultReferenceImage, TheStatisticsOfAWonLeagueMatchLookAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "match_result_statistics.png", 1280,
        720, [this] {
            // The shipped English texts.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            start(true, {"SALARIES"},
                  tableSection("Ceo_List_Sponsors", {"id", "bonus_win_match"}, {{"3", "400"}}) +
                      tableSection("Ceo_Sponsor_State", {"id", "id_sponsor", "active"},
                                   {{"1", "3", "1"}}));
            shown();
            // The statistics step has shown every box.
            seconds(6);
        });
}

}  // namespace

// The roster's line-up with the fixture club of seven (captain at 2, the jungler banned, two on
// the bench), drawn headless against tests/ui/reference/players_line_up.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='PlayersReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "players_fixture.h"

namespace {

class PlayersReferenceImage : public PlayersTest {};

TEST_F(PlayersReferenceImage, TheLineUpOfTheFixtureClubLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "players_line_up.png", 1280, 720, [&] {
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_players_tab_lineup");
            loadSeven(tableSection("Ceo_My_TeamMembers_State", {"id", "ban_id", "ban_end_date"},
                                   {{"4", "red_card", "1000"}}));
            opened();
            line().OnCapitainChanged(2);
        });
}

}  // namespace

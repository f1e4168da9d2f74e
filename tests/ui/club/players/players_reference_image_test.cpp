// The roster with the fixture club of seven (captain at 2, the jungler banned, two on the
// bench), drawn headless against tests/ui/reference/players_line_up.png and, on the heroes tab
// with a hero open, players_heroes.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='PlayersReferenceImage*'

#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/heroes.h"
#include "players_fixture.h"
#include "ui/club/players/players_heroes.h"

namespace {

// Adds nothing to the fixture; the suite name of its own is what lets the filter above pick out
// just these drawings.
class PlayersReferenceImage : public PlayersTest {};

TEST_F(PlayersReferenceImage, TheLineUpOfTheFixtureClubLooksAsStored) {
    // The lambda builds the scene and the helper compares the result with the stored image at 1280
    // by 720. A wanted change of the looks therefore needs a new reference image.
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "players_line_up.png", 1280, 720, [&] {
            // Dropping the locale and its flag makes the lookup below load the texts anew, so
            // nothing an earlier test put there ends up in the picture. The literal it returns is
            // not used.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_players_tab_lineup");
            loadSeven(tableSection("Ceo_My_TeamMembers_State", {"id", "ban_id", "ban_end_date"},
                                   {{"4", "red_card", "1000"}}));
            opened();
            // The mark is set on the opened screen, since it is the line-up tab that takes the
            // change of captain.
            line().OnCapitainChanged(2);
        });
}

TEST_F(PlayersReferenceImage, TheHeroesTabWithAHeroOpenLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "players_heroes.png", 1280, 720, [&] {
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_players_tab_heroes");
            // The two heroes differ on purpose. The first fits the top position only and has
            // positive values, while the second fits all five positions and has a defense of -2,
            // so the list shows both signs. Both name skills 1 and 2, which is why the skill table
            // is loaded along with them.
            loadSeven(
                tableSection(
                    "Ceo_List_Heroes",
                    {"id", "loca_name", "attack", "defense", "nexus_attack", "nexus_defense", "Top",
                     "Mid", "Bot_Carry", "Jungler", "Bot_Support", "skill1Id", "skill2Id"},
                    {{"1", "_hero_one", "12", "6", "9", "4", "1", "0", "0", "0", "0", "1", "2"},
                     {"2", "_hero_two", "8", "-2", "5", "7", "1", "1", "1", "1", "1", "1", "2"}}) +
                tableSection("Ceo_List_Hero_Skills", {"id", "locale"},
                             {{"1", "_skill_one"}, {"2", "_skill_two"}}));
            opened();
            // The tab has to be open before a hero is selected in it; the selection then pairs
            // gamer 1 with hero 1.
            players->OnOpenHeroes();
            players->uiHeroes->onHeroSelected(gamer(1), DB::DAO::Ceo_List_Heroes->getByid(1));
        });
}

}  // namespace

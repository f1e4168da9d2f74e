// The club screen's overview with the fixture club (seven gamers, a coach, two sponsors and a
// week of money) drawn headless against tests/ui/reference/team_overview.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='TeamReferenceImage*'

#include <algorithm>
#include <filesystem>

#include "../../../support/canvas_reference.h"
#include "core/localization/locale_manager.h"
#include "team_screen_fixture.h"

namespace {

class TeamReferenceImage : public TeamScreenTest {};

TEST_F(TeamReferenceImage, TheOverviewOfTheFixtureClubLooksAsStored) {
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "team_overview.png", 1280, 720, [&] {
            // The locale is shared static state that earlier tests may have changed. Dropping it
            // and asking for one literal has it set up again before the screen takes its texts.
            core::LocaleManager::locale.reset();
            core::LocaleManager::isInitialized = false;
            core::LocaleManager::getLiteral("_ui_team_tab_overview");
            // A fixed day keeps dates drawn on the screen the same in each run.
            openClub(core::GameDate(2018, 1, 10, 12));
            const int skills[][4] = {{64, 58, 71, 49}, {70, 66, 62, 75}, {55, 61, 58, 52},
                                     {68, 72, 60, 64}, {59, 54, 66, 61}, {48, 52, 50, 46},
                                     {51, 47, 55, 49}};
            for (int id = 1; id <= 7; ++id) {
                auto row = gamer(id);
                row->Skill1 = skills[id - 1][0];
                row->Skill2 = skills[id - 1][1];
                row->Skill3 = skills[id - 1][2];
                row->Skill4 = skills[id - 1][3];
                // Positions 6 and 7 are bench places, so both bench gamers get 5 as their natural
                // position, while the others keep their own.
                row->natural_position = std::min(row->current_position, 5);
            }
            // The fixture numbers staff from 101, so this bio names the coach hired next.
            load(tableSection("Character_Bio", {"id", "Name"}, {{"101", "Rosa Vidal"}}));
            hire("Coach", 70);
            contract(1, true);
            contract(2, false);
            // Both rows fall within the two days before the clock's date and add up to 8500.
            movement(core::GameDate(2018, 1, 8, 9), 12000);
            movement(core::GameDate(2018, 1, 9, 10), -3500);
            ASSERT_NE(open(), nullptr);
        });
}

}  // namespace

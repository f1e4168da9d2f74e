// The pre-season preview of the club's coming division: its teams with the club's box marked,
// and its prizes.

#include "ui/club/preseason/preseason_league.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../new_club/creator_team_fixture.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/text.h"

namespace {

class PreseasonLeagueTest : public CreatorTeamTest {
  protected:
    // Reads the screen straight after ShowGUI with no frame run, so the boxes and labels must be
    // filled while it opens. Rows a test needs have to be loaded before this call.
    ui::UICEOPreseasonLeague* open() {
        gui->ShowGUI(ui::GUIType::CEO_PRESEASON_CURRENT_LEAGUE);
        return dynamic_cast<ui::UICEOPreseasonLeague*>(
            gui->GetGUI(ui::GUIType::CEO_PRESEASON_CURRENT_LEAGUE)->screen.get());
    }
};

TEST_F(PreseasonLeagueTest, TheDivisionsTeamsShowWithOnlyTheClubMarked) {
    ui::UICEOPreseasonLeague* screen = open();
    ASSERT_TRUE(screen);
    // The screen has twelve boxes whatever the division's size; here three are used and the other
    // nine must be inactive.
    ASSERT_EQ(screen->teamBox.size(), 12u);
    // The Bronze teams in table order; the Silver team is not there.
    const std::vector<std::string> names{"Forty", "Seven", "Hundred Twelve"};
    for (size_t i = 0; i < screen->teamBox.size(); ++i) {
        SCOPED_TRACE(i);
        auto* item = screen->teamBox[i]->getComponent<ui::UICEOPreseasonLeagueItem>();
        ASSERT_TRUE(item);
        if (i >= names.size()) {
            EXPECT_FALSE(screen->teamBox[i]->activeSelf());
            continue;
        }
        EXPECT_TRUE(screen->teamBox[i]->activeSelf());
        EXPECT_EQ(item->teamNameText->text(), names[i]);
        // True for index 1 alone, so a mark on another team's box fails as well as a missing one
        // on the club's.
        EXPECT_EQ(item->yourBoxGO->activeSelf(), names[i] == "Seven");
    }
    EXPECT_EQ(screen->competitionNameText->text(),
              core::LocaleManager::getLiteral("_ui_common_league_leaguebronze"));
}

TEST_F(PreseasonLeagueTest, PrizeLabelsWithoutAPrizeReadNotAdded) {
    // The Bronze rows are out of order: by min_pos they give 100 (first), 200 (from second) and
    // 300 (from fourth). The Silver prize of 900 must not appear.
    load(tableSection("KYN_League_Rewards", {"id", "type", "cash", "min_pos", "max_pos"},
                      {{"1", "LeagueBronze", "300", "4", "12"},
                       {"2", "LeagueBronze", "100", "1", "1"},
                       {"3", "LeagueSilver", "900", "1", "1"},
                       {"4", "LeagueBronze", "200", "2", "3"}}));
    ui::UICEOPreseasonLeague* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->rewardsText.size(), 5u);
    // Three prizes for five labels: the last two must show the fixed text, not an empty label.
    const std::vector<std::string> shown{
        core::LocaleManager::formatMoney(100, 0), core::LocaleManager::formatMoney(200, 0),
        core::LocaleManager::formatMoney(300, 0), "NO AÑADIDO", "NO AÑADIDO"};
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(screen->rewardsText[i]->text(), shown[i]) << i;
}

}  // namespace

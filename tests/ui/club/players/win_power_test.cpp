// The win-power screen built from its layout over the club: its name and initiative, the fixed
// category bars and a box per starter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "club/house/ceo_team_member.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/team_data.h"
#include "data/league/teams.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/players/win_power.h"
#include "ui/club/players/win_power_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Screen = ui::UICEOWinpower;

// Prepares a club through start and then builds the screen over it through opened. The order
// matters, since the screen is filled from the club's team while it is being opened.
class WinpowerTest : public ClubTeamTest {
  protected:
    // The club's gamers at those positions; the category maximum 10.
    void start(const std::vector<int>& positions) {
        // Each gamer gets his position as his id as well, so gamer(4) is the one at position 4 and
        // a gap in the list is a gap in the line-up.
        std::vector<Gamer> gamers;
        for (int position : positions)
            gamers.push_back({position, kClub, position});
        // The fraction is deliberate: the bars take the full 10.7 as their maximum, while the
        // texts cut it to 10. Rounding would have given 11.
        loadClub(gamers, tableSection("Ceo_GameBalance", {"id", "value"},
                                      {{"gb_Winner_Potencial_Max_Category_Value", "10.7"}}));
        startClub();
        // Set once the club has started, as the team data is reached through the team.
        team->CEOTeamData()->match_iniciative = 37.6f;
    }

    Screen& opened() {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
        auto* root = engine::GameObject::create("GUI_CEO_Winpower");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<Screen>();
        // The screen component is already on the root when the layout is expanded onto it, and the
        // filling comes after both because it writes into the widgets the layout supplies.
        toolkit::expandOnto(layout::winpowerLayout(), *root);
        screen->FillData();
        screen->ShowData();
        return *screen;
    }
};

TEST_F(WinpowerTest, ShowsTheClubsInitiativeLevelAndFixedCategoryBars) {
    start({1, 2, 3, 4, 5});
    Screen& screen = opened();
    EXPECT_EQ(screen.nameText->text(), "Club");
    EXPECT_EQ(screen.winpowerText->text(), core::LocaleManager::formatNumber(37.6f, 0));
    // The line above ties the text to the locale's formatter; this one fixes the result, 37.6
    // rounded up to 38 without decimals.
    EXPECT_EQ(screen.winpowerText->text(), "38");
    EXPECT_EQ(screen.avglevelText->text(),
              std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(*team->KynTeam(), true)));
    // Mood, rival study and chemistry show the same fixed 1, whatever the club's own values are.
    for (auto* text :
         {screen.avgMoodText.get(), screen.avgRivalStudyText.get(), screen.avgChemistryText.get()})
        EXPECT_EQ(text->text(), "1 / 10");
    for (auto* bar : {screen.avgMoodSlider.get(), screen.avgRivalStudySlider.get(),
                      screen.avgChemistrySlider.get()}) {
        EXPECT_FLOAT_EQ(bar->maxValue(), 10.7f);
        EXPECT_FLOAT_EQ(bar->value(), 1);
    }
    // Asserted first, since the loop indexes five boxes.
    ASSERT_EQ(screen.gamersBox.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ui::UICEOWinpowerGamer& box = *screen.gamersBox[i];
        EXPECT_TRUE(box.gameObject().activeSelf());
        EXPECT_EQ(box.nameText->text(), DB::CGamer_Data_CeoDAO::GetName(*gamer(i + 1)));
        // The mood by the name the gamer cards give it.
        EXPECT_EQ(box.moodText->text(),
                  core::LocaleManager::getLiteral(
                      house::CEOTeamMember::GetMoodName(gamer(i + 1)->Mood_State.str())));
        // The flag has to agree with the visible box, as later tests rely on it to tell a box in
        // use from a hidden one.
        EXPECT_TRUE(box.isActive);
    }
}

TEST_F(WinpowerTest, APositionWithoutAMemberHidesItsBox) {
    // Position 4 is left out. Its box, at index 3, is hidden, and gamer 5 still appears at index
    // 4: the boxes keep their positions and do not close up over a gap.
    start({1, 2, 3, 5});
    Screen& screen = opened();
    ui::UICEOWinpowerGamer& jungler = *screen.gamersBox[3];
    EXPECT_FALSE(jungler.gameObject().activeSelf());
    EXPECT_FALSE(jungler.isActive);
    EXPECT_EQ(screen.gamersBox[4]->nameText->text(), DB::CGamer_Data_CeoDAO::GetName(*gamer(5)));
    // A box that goes away takes no late portrait.
    ui::UICEOWinpowerGamer& top = *screen.gamersBox[0];
    // The box must be in use first, or the false expected after hiding it would say nothing.
    ASSERT_TRUE(top.isActive);
    // Hiding the game object from outside is enough to clear the flag; no call on the box itself
    // is needed.
    top.gameObject().setActive(false);
    EXPECT_FALSE(top.isActive);
}

}  // namespace

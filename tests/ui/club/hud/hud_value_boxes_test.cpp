/*
 * Checks the HUD's money, followers, league, sponsor and win power boxes against values worked out
 * from the club's data. The fixture's open loads the tables, starts the club and expands the HUD
 * layout, but does not fill the boxes: a test first puts its data in place and then calls Init on
 * the box it looks at. Win power is the exception, its box being put together by hand. Tests that
 * loop over cases call freshCase before they open the next club.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_followers_events.h"
#include "club/club_team_fixture.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "data/club/fame_levels.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/hud/hud_layout.h"
#include "ui/club/hud/hud_value_boxes.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/widgets/card_controls.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Events = core::GameMode_EventManager;

// The value boxes of the HUD over club 7, with fame levels 0..999 and 1000..4999; no house caps
// the followers.
class HudValueBoxesTest : public ClubTeamTest {
  protected:
    // The followers are written into the loaded row after the club has started, so the value is
    // the one a later Init reads. Tables passed in extra are joined to the two fame levels.
    // FillData is not called here, which leaves the moment of each box's Init to the test.
    void open(int followers, const std::string& extra = {}) {
        loadClub({{1, kClub, 1}},
                 tableSection("Ceo_List_Fame_Levels", {"id", "Followers_Min", "Followers_Max"},
                              {{"1", "0", "999"}, {"2", "1000", "4999"}}) +
                     extra);
        startClub();
        DB::DAO::Ceo_Team_Data->getByid(kClub)->followers = followers;
        auto* canvas = engine::GameObject::create("HUD Canvas");
        hud = canvas->addComponent<ui::UICEOHUD>();
        toolkit::expand(layout::hudLayout(), *canvas);
    }
    ui::UICEOHUD* hud = nullptr;
};

TEST_F(HudValueBoxesTest, MoneyCutsTheFractionAndGroupsTheDigits) {
    open(0);
    // The fraction is dropped, not rounded: 1234567.9 has to read as 1234567, where rounding would
    // give 1234568.
    sheet("money")->Value = 1234567.9f;
    hud->moneyBox->Init();
    EXPECT_EQ(hud->moneyBox->moneyText->text(), core::LocaleManager::formatMoney(1234567, 0));
    EXPECT_NE(hud->moneyBox->moneyText->text().find(core::LocaleManager::formatNumber(1234567)),
              std::string::npos);
    // A repeated Init keeps one listener; the event rewrites the text.
    hud->moneyBox->Init();
    EXPECT_TRUE(Events::HasListener<core::DataMoneyChangedEvent>(
        hud->moneyBox.get(), &ui::UICEOHUD_Money::OnMoneyChangeEvent));
    // Below zero the cut goes towards zero, so -20.5 reads as -20 and not as -21.
    sheet("money")->Value = -20.5f;
    // The event is built with 0 while the expected text is -20, so the box has to take the amount
    // from the club's data and not from the event.
    core::DataMoneyChangedEvent changed(0);
    Events::TriggerEvent(changed);
    EXPECT_EQ(hud->moneyBox->moneyText->text(), core::LocaleManager::formatMoney(-20, 0));
}

TEST_F(HudValueBoxesTest, TheFameBarFillsWithinTheLevel) {
    struct Case {
        int followers;
        float bar;
        bool advice;
    };
    // The house allows fame level 1 only: 1000 followers are its cap.
    const std::string cappedHouse =
        tableSection("Ceo_List_HousesTeams", {"id", "Max_Followers"}, {{"1", "1"}});
    // With 2000 followers the level is 1000 to 4999, so the bar is (2000 - 1000) / (4999 - 1000) =
    // 1000 / 3999, about 0.25. At 4999 it is 3999 / 3999 = 1. In the capped house 2500 is past the
    // cap: the bar is full and the advice shows, while the number still reads 2500.
    for (const Case& c :
         std::vector<Case>{{2000, 1000.f / 3999.f, false}, {4999, 1.f, false}, {2500, 1.f, true}}) {
        SCOPED_TRACE(c.followers);
        // Each case opens a club of its own, so the house table of one case cannot cap the
        // followers of another.
        freshCase();
        open(c.followers, c.advice ? cappedHouse : std::string());
        auto& box = *hud->followersBox;
        box.Init();
        EXPECT_FLOAT_EQ(box.fameSlider->value(), c.bar);
        EXPECT_EQ(box.followersNumber->text(), core::LocaleManager::formatNumber(c.followers));
        EXPECT_EQ(box.followersMaxAdvise->activeSelf(), c.advice);
    }
}

TEST_F(HudValueBoxesTest, WithoutALevelTheBoxIsEmpty) {
    open(0);
    // The levels go after the club has started and before Init, so the box finds none for its
    // followers. The number is then blank and not "0", which tells a missing level from a club
    // without followers.
    DB::DAO::Ceo_List_Fame_Levels->clear();
    auto& box = *hud->followersBox;
    box.Init();
    EXPECT_EQ(box.fameSlider->value(), 0);
    EXPECT_EQ(box.followersNumber->text(), "");
    EXPECT_FALSE(box.followersMaxAdvise->activeSelf());
}

TEST_F(HudValueBoxesTest, TheLeagueBoxKeepsItsTextsWithoutANextMatch) {
    open(0);
    hud->leaguePanel->posValue->setPlainText("kept");
    // The capture has to exist before Init to catch the line, and the text looked for must match
    // the logged one letter for letter.
    engine::LogCapture log;
    hud->leaguePanel->Init();
    EXPECT_TRUE(log.containsPart("No tengo siguiente partudo"));
    EXPECT_EQ(hud->leaguePanel->posValue->text(), "kept");
}

TEST_F(HudValueBoxesTest, WithoutALeagueForItsDivisionTheClubIsFirstWithNoPoints) {
    // A match between teams 7 and 8 gets Init past the early exit of the test before. No league is
    // added for the division, so the box falls back to place 1 and 0 points.
    open(0, tableSection("kyn_league_match_data",
                         {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "round", "date"},
                         {{"1", "1", "7", "8", "0", "1", "5"}}));
    hud->leaguePanel->posValue->setPlainText("kept");
    hud->leaguePanel->Init();
    EXPECT_EQ(hud->leaguePanel->posValue->text(), "1");
    EXPECT_EQ(hud->leaguePanel->scoreValue->text(), "0");
}

TEST_F(HudValueBoxesTest, TheSponsorObjectiveReadsTopThreeOnlyInTheTopDivision) {
    struct Case {
        const char* division;
        int objective;
        const char* key;
    };
    // Objective 2 reads as top three in the top division, whose name is matched whatever its case,
    // as the lower-case spelling shows. In the second division the same objective keeps its own
    // locale, and objective 1 keeps its own even in the top division.
    for (const Case& c : std::vector<Case>{
             {"leaguechallenger", 2, "_ui_objetive_sponsors_top_three"},
             {"ProLeague2ndDivision", 2, "_ui_hud_followers"},
             {"LeagueChallenger", 1, "_ui_hud_money"},
         }) {
        SCOPED_TRACE(std::string(c.division) + " " + std::to_string(c.objective));
        freshCase();
        open(0, tableSection("Ceo_Sponsor_State",
                             {"id", "id_sponsor", "active", "is_main_sponsor", "objective"},
                             {{"1", "5", "1", "1", std::to_string(c.objective)}}) +
                    tableSection("Ceo_List_Sponsors_Objectives", {"id", "locale", "min_pos"},
                                 {{"1", "_ui_hud_money", "3"}, {"2", "_ui_hud_followers", "3"}}));
        DB::DAO::kyn_team_data->getByid(kClub)->current_division = c.division;
        // Switched on beforehand, so finding it off below proves that Init turned it off.
        hud->sponsorPanel->objectiveDoneGO->setActive(true);
        hud->sponsorPanel->Init();
        EXPECT_EQ(hud->sponsorPanel->objectiveTitle->text(),
                  core::LocaleManager::getLiteral(c.key));
        // No standings: the place is unknown, so the objective is not met.
        EXPECT_FALSE(hud->sponsorPanel->objectiveDoneGO->activeSelf());
    }
}

TEST_F(HudValueBoxesTest, WinPowerShowsChemistryAndEnergyOutOf100) {
    open(0);
    auto* object = engine::GameObject::create("Win Power");
    auto* box = object->addComponent<ui::UICEOHUD_WinPower>();
    auto slider = [object](const char* name) {
        auto* child = engine::GameObject::create(name);
        child->transform().setParent(&object->transform());
        return engine::Ref<engine::ui::Slider>(child->addComponent<engine::ui::Slider>());
    };
    // The references are set before Init, which gives the three sliders their maximum of 100.
    box->WPStudySlider = slider("Study");
    box->WPchemistrySlider = slider("Chemistry");
    box->energySlider = slider("Energy");
    auto* label = engine::GameObject::create("Energy Text");
    box->iniciativeText = engine::Ref<engine::ui::Text>(label->addComponent<engine::ui::Text>());
    box->Init();
    for (const auto& bar : {box->WPStudySlider, box->WPchemistrySlider, box->energySlider})
        EXPECT_EQ(bar->maxValue(), 100);
    // The expected values are read back from the mode, so the test does not depend on how it
    // stores 73.6. The text is the nearest whole number, 74 for 73.6, while the slider keeps the
    // fraction.
    club::GameMode_CEOTeam::Get()->setTeamEnergy(73.6f);
    box->RefreshWinPower();
    EXPECT_FLOAT_EQ(box->energySlider->value(), club::GameMode_CEOTeam::Get()->TeamEnergy());
    EXPECT_EQ(box->iniciativeText->text(),
              std::to_string(std::lround(club::GameMode_CEOTeam::Get()->TeamEnergy())));
    EXPECT_FLOAT_EQ(box->WPchemistrySlider->value(),
                    static_cast<float>(club::GameMode_CEOTeam::Get()->TeamChemistry()));
    // Nothing in this test supplies a study value, so its bar stays empty.
    EXPECT_EQ(box->WPStudySlider->value(), 0);
}

}  // namespace

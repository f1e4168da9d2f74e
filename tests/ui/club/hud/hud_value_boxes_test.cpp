#include <memory>
#include <string>
#include <vector>

#include "base/club/ceo_followers_events.h"
#include "club/club_team_fixture.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "data/club/fame_levels.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/hud/hud_value_boxes.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/widgets/card_controls.h"
#include "ui/layouts/club/hud_layout.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Events = core::GameMode_EventManager;

// The value boxes of the HUD over club 7, with fame levels 0..999 and 1000..4999; no house caps
// the followers.
class HudValueBoxesTest : public ClubTeamTest {
  protected:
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
    sheet("money")->Value = 1234567.9f;
    hud->moneyBox->Init();
    EXPECT_EQ(hud->moneyBox->moneyText->text(), core::LocaleManager::formatMoney(1234567, 0));
    EXPECT_NE(hud->moneyBox->moneyText->text().find(core::LocaleManager::formatNumber(1234567)),
              std::string::npos);
    // A repeated Init keeps one listener; the event rewrites the text.
    hud->moneyBox->Init();
    EXPECT_TRUE(Events::HasListener<core::DataMoneyChangedEvent>(
        hud->moneyBox.get(), &ui::UICEOHUD_Money::OnMoneyChangeEvent));
    sheet("money")->Value = -20.5f;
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
    for (const Case& c : std::vector<Case>{{2000, 1000.f / 3999.f, false}, {4999, 1.f, false}}) {
        SCOPED_TRACE(c.followers);
        freshCase();
        open(c.followers);
        auto& box = *hud->followersBox;
        box.Init();
        EXPECT_FLOAT_EQ(box.fameSlider->value(), c.bar);
        EXPECT_EQ(box.followersNumber->text(), core::LocaleManager::formatNumber(c.followers));
        EXPECT_EQ(box.followersMaxAdvise->activeSelf(), c.advice);
    }
}

TEST_F(HudValueBoxesTest, WithoutALevelTheBoxIsEmpty) {
    open(0);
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
    engine::LogCapture log;
    hud->leaguePanel->Init();
    EXPECT_TRUE(log.containsPart("No tengo siguiente partudo"));
    EXPECT_EQ(hud->leaguePanel->posValue->text(), "kept");
}

}  // namespace

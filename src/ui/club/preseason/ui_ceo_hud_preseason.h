#pragma once

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}
namespace core {
class TimeTickEvent;
class TimeNewDayEvent;
class DataMoneyChangedEvent;
}  // namespace core
namespace club {
class CEOExitGenericGUIStateEvent;
class CEORefreshGUIEvent;
class CEOStaffHiredFiredEvent;
}  // namespace club
namespace DB {
class CGamer_Data_Ceo;
class Ckyn_pre_season_data;
}  // namespace DB

namespace ui {

class UICEOHUD_PreSeasonCalendar;

// One gamer's salary: portrait, level, salary and the last-year renewal mark.
class UICEOHUD_Pretemporada_SalaryPlayers_Box : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> naturalPositionImage;
    engine::Ref<engine::ui::Image> gamerImage;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> salaryText;
    engine::Ref<engine::GameObject> needRenewGO;
    bool isActive = false;

    void Init(const DB::CGamer_Data_Ceo& gamer);
    void onEnable() override { isActive = true; }
    void onDisable() override { isActive = false; }
};

// The gamers' salaries: starters and substitutes by natural position, placeholders for the
// empty slots.
class UICEOHUD_Pretemporada_SalaryPlayers : public engine::Component {
  public:
    std::vector<engine::Ref<UICEOHUD_Pretemporada_SalaryPlayers_Box>> mainGamers;
    std::vector<engine::Ref<UICEOHUD_Pretemporada_SalaryPlayers_Box>> substituteGamers;
    std::vector<engine::Ref<engine::GameObject>> emptyMainGamers, emptySubstituteGamers;
    engine::Ref<engine::ui::Text> totalSalaryGamers;

    void Init();
    // The boxes of these gamers, each list by natural position; placeholders for the rest.
    void ShowGamers(std::vector<std::shared_ptr<DB::CGamer_Data_Ceo>> starters,
                    std::vector<std::shared_ptr<DB::CGamer_Data_Ceo>> substitutes);
};

// The house rent and the three staff rows.
class UICEOHUD_Pretemporada_House : public engine::Component {
  public:
    std::shared_ptr<const engine::ui::Sprite> notHiredIcon;
    engine::Ref<engine::ui::Image> coachImage, publicRelationsImage, psychologistImage;
    engine::Ref<engine::ui::Slider> maxLevelCoach, currentLevelCoach;
    engine::Ref<engine::ui::Slider> maxLevelPublicRelations, currentLevelPublicRelations;
    engine::Ref<engine::ui::Slider> maxLevelPsychologist, currentLevelPsychologist;
    engine::Ref<engine::ui::Text> salaryCoach, salaryPublicRelations, salaryPsychologist;
    engine::Ref<engine::ui::Text> rentText;
    engine::Ref<engine::ui::Text> totalText;
    bool isActive = false;

    void Init();
    void onDisable() override { isActive = false; }
    void onDestroy() override;
    void OnStaffHiredFired(club::CEOStaffHiredFiredEvent& e);
};

// The club's HUD between two seasons (HUD_CEO_INTERSEASON): the season's costs, the pre-season's
// progress, the time toggle and the management menu.
class UICEOHUD_Pretemporada : public UIScreenBase {
  public:
    engine::Ref<UICEOHUD_PreSeasonCalendar> topCalendar;
    engine::Ref<engine::ui::Button> playTimeButton, stopTimeButton;
    engine::Ref<engine::ui::Text> nextDayText;
    engine::Ref<engine::ui::Slider> timeBarSlider;
    engine::Ref<engine::ui::Button> teamButton, fichajesButton, competitionButton,
        currentLeagueButton, changeHouseButton, lineupButton, pauseButton;
    engine::Ref<UICEOHUD_Pretemporada_SalaryPlayers> salaryPlayersPanel;
    engine::Ref<UICEOHUD_Pretemporada_House> houseExpensesPanel;
    engine::Ref<engine::ui::Text> totalExpensesText, teamMoneyText, teamLevelText;
    engine::Ref<engine::ui::Image> teamIcon;
    bool countingTime = false;
    std::shared_ptr<DB::Ckyn_pre_season_data> preseasonData;

    void FillData() override;
    void ShowData() override {}
    void onDestroy() override;

    // Fills the costs again and shows the clock stopped.
    void Refresh();
    void OnTimeButton();

    void OnTimeTick(core::TimeTickEvent& e);
    void OnNewDay(core::TimeNewDayEvent& e);
    void OnExitGenericGUI(club::CEOExitGenericGUIStateEvent& e);
    void OnRefreshGUI(club::CEORefreshGUIEvent& e);
    void OnMoneyChanged(core::DataMoneyChangedEvent& e);

  private:
    void initTime();
    void bindMenuButtons();
    void enableMenuButtons();
    void fillCosts();
    void showTimeButtons();
    std::vector<engine::Ref<engine::ui::Button>> menu() const;
};

}  // namespace ui

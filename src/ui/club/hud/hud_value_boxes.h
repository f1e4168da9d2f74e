#pragma once

// The HUD's value boxes: money, followers and fame, league place and points, sponsor objective,
// win power.

#include "engine/core/object.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui
namespace core {
class DataMoneyChangedEvent;
}
namespace club {
class CEOTeamFollowersChangedEvent;
}

namespace ui {

class UICEOHUD_Money : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> moneyText;

    void Init();
    void OnMoneyChangeEvent(core::DataMoneyChangedEvent& e);
    void onDestroy() override;
};

class UICEOHUD_Followers : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> followersNumber;
    engine::Ref<engine::ui::Slider> fameSlider;
    engine::Ref<engine::ui::Text> followersText;
    engine::Ref<engine::GameObject> followersMaxAdvise;

    void Init();
    void UpdateTeamFameAndFollowers(club::CEOTeamFollowersChangedEvent& e);
    void onDestroy() override;

  private:
    void refresh();
};

class UICEOHUD_LeagueInfo : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> posValue;
    engine::Ref<engine::ui::Text> scoreValue;

    void Init();
};

class UICEOHUD_SponsorInfo : public engine::Component {
  public:
    engine::Ref<engine::GameObject> objectiveDoneGO;
    engine::Ref<engine::ui::Text> objectiveTitle;

    void Init();
};

// The team's chemistry and energy on bars of 0 to 100; the study bar gets no value.
class UICEOHUD_WinPower : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> WPStudySlider;
    engine::Ref<engine::ui::Slider> WPchemistrySlider;
    engine::Ref<engine::ui::Slider> energySlider;
    engine::Ref<engine::ui::Text> iniciativeText;

    void Init();
    void RefreshWinPower();
};

}  // namespace ui

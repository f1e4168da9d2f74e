#pragma once

// The HUD's value boxes: money, followers and fame, league place and points, sponsor objective.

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

}  // namespace ui

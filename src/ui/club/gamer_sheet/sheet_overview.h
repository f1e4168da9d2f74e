/*
 * Declares two panels derived from UICEOPlayerInfo_PanelBase, both of which override Init to take
 * a gamer record and Open to be shown. The overview panel splits its drawing into private fill
 * steps, one per kind of problem plus one for the skills, beside public handlers for the matching
 * remedies. It keeps a team member and a state row as fields, so the steps and handlers share them
 * instead of passing them around. The contract panel adds only references to widgets and other
 * panels, with three button handlers.
 */
#pragma once

// The gamer sheet's overview and contract tabs: his ban, mood, injury and position, each with a
// button that leads to its solution, his skills after penalties, and his contract's actions.

#include <string>
#include <vector>

#include "data/club/member_state.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panels.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
namespace house {
class CEOTeamMember;
}  // namespace house

namespace ui {

class ConsolePadNavigation;
class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerContractBox;
class UICEOPlayerInfo_PanelSell;
class UICEOPlayerInfoFullScreen;

// A skill after the penalty multiplier: the value shown and the amount lost (0 or less).
struct PenalisedSkill {
    int shown;
    int amount;
};

class UICEOPlayerInfo_Overview : public UICEOPlayerInfo_PanelBase {
  public:
    engine::Ref<UICEOPlayerInfoFullScreen> uiParent;
    engine::Ref<UICEOCommonGamerAvatarBox> gamerAvatarBox;
    engine::Ref<engine::ui::Text> skill1Text, skill2Text, skill3Text, skill4Text;
    engine::Ref<engine::ui::Text> skillAmount1Text, skillAmount2Text, skillAmount3Text,
        skillAmount4Text;
    engine::Ref<engine::GameObject> noBansGO, bannedGO;
    engine::Ref<engine::ui::Image> banIconImage;
    engine::Ref<engine::ui::Text> banNameText, banDescriptionText, banDurationText;
    engine::Ref<engine::ui::Button> healBanButton;
    engine::Ref<engine::ui::Text> healBanButtonText;
    engine::Ref<engine::GameObject> statusOKGO, statusBadGO;
    engine::Ref<engine::ui::Image> moodImage;
    engine::Ref<engine::ui::Text> moodStatusName, moodDescriptionText, statusDebuffValue;
    engine::Ref<engine::ui::Button> healMoodButton;
    engine::Ref<engine::ui::Text> healMoodButtonText;
    engine::Ref<engine::GameObject> noInjuriesGO, injuredGO;
    engine::Ref<engine::ui::Image> injuryIconImage;
    engine::Ref<engine::ui::Text> injuryNameText, injuryDescriptionText, injuryDurationText,
        injuryDebuffText;
    engine::Ref<engine::ui::Button> healInjuryButton;
    // Lives on the panel and not in the state row, so a newly built panel starts with it false.
    bool isHealingInjury = false;
    engine::Ref<engine::GameObject> positionOKGO, positionBadGO;
    engine::Ref<engine::ui::Image> currentPositionImage;
    engine::Ref<engine::ui::Text> positionDebuffText;
    engine::Ref<engine::ui::Button> healPositionButton;
    // Under gamepad control the box of each present problem is highlighted.
    engine::Ref<engine::GameObject> _panelBan, _panelStatus, _panelInjuries, _panelPosition;
    engine::Ref<ConsolePadNavigation> navigationPad;
    // The type is only forward declared here, so code that reaches into the member must include
    // its definition.
    engine::Ref<house::CEOTeamMember> teamMember;
    DB::CCeo_My_TeamMembers_StatePtr state;

    // Skill × m, and -trunc((1 - m) × skill).
    static PenalisedSkill penalise(float skill, float multiplier);

    void Init(DB::CGamer_Data_CeoPtr gamer) override;
    void Open() override;
    void onHealMood(bool goToMeeting);
    void onDietMood();
    void OnClickHealInjury();
    void onHealBan();
    void onHealPosition();
    float GetBanLeftTime() const;
    float GetInjuriesLeftTime() const;

  private:
    void fillBan();
    void fillStatus();
    void fillInjury();
    void fillPosition();
    void fillSkills();
    void showBadMood(const std::string& description);
    // The action takes no arguments, so onHealMood, which needs a bool, cannot be passed directly;
    // onDietMood, onMoodTab and onMeeting fit.
    void showMoodButton(const std::string& key, void (UICEOPlayerInfo_Overview::*action)());
    void onMoodTab();
    void onMeeting();
};

// Declares no gamer data of its own, so what its handlers need to know about the gamer has to come
// through the base class.
class UICEOPlayerInfo_PanelContract : public UICEOPlayerInfo_PanelBase {
  public:
    engine::Ref<UICEOCommonGamerContractBox> contractInfo;
    engine::Ref<UICEOPlayerInfo_PanelSell> sellPanel;
    engine::Ref<engine::ui::Button> sellButton, fireButton, renewButton;
    engine::Ref<engine::GameObject> myPlayerPanel, externalPlayerPanel;
    engine::Ref<ConsolePadNavigation> navigationPad;

    void Init(DB::CGamer_Data_CeoPtr gamer) override;
    void Open() override;
    void OnSellButton();
    void OnFireButton();
    void OnRenewButton();
};

}  // namespace ui

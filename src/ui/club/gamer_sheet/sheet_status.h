#pragma once

// The gamer sheet's status tab: the special mood, its strength in points and the options that
// heal it, each an individual task with a price, a duration and the staff it needs.

#include <optional>
#include <string>
#include <vector>

#include "base/club/ceo_types.h"
#include "data/catalogs/gamer_states.h"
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

using MoodHealingMethod = DB::CCeo_List_Gamer_States_SpecialDAO::MoodHealingMethod;

class UICEOPlayerInfo_StatusHealItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> timeText, costText, healNameText;
    engine::Ref<engine::ui::Button> useButton;
    engine::Ref<engine::GameObject> alertImage;
    std::vector<engine::Ref<engine::GameObject>> healPointsGOList;
    engine::Ref<house::CEOTeamMember> teamMember;
    std::optional<MoodHealingMethod> moodHealingMethod;
    club::CEOTimerTask task = club::CEOTimerTask::None;
    bool isMoneyEnough = false, isStaffAvailable = false, isEnoughTimeMatch = false,
         isEnoughTimeEndDay = false, isEnoughTimeSponsorEvent = false, isStaffHired = false,
         isHealing = false;
    club::CEOStaffType staffType = club::CEOStaffType::None;

    // The first failing test's alert message, none when the option may be used.
    std::optional<std::string> refusal() const;
    static std::string staffNameKey(club::CEOStaffType type);

    void SetHealingMethodInfo(house::CEOTeamMember* member, const MoodHealingMethod& option);
    void OnClickHeal();
    void SetPointsHealed(int value);
    static club::CEOStaffType CalculateStaffType(club::CEOTimerTask task);
    static bool IsStaffHired(club::CEOTimerTask task);
    bool IsStaffAvailable(club::CEOTimerTask task) const;
};

class UICEOPlayerInfo_Status : public UICEOPlayerInfo_PanelBase {
  public:
    engine::Ref<engine::ui::Text> statusText;
    engine::Ref<engine::ui::Image> statusImage;
    std::vector<engine::Ref<engine::GameObject>> currentStatusPoints;
    std::vector<engine::Ref<UICEOPlayerInfo_StatusHealItem>> itemList;
    DB::CCeo_My_TeamMembers_StatePtr state;
    engine::Ref<ConsolePadNavigation> navigationPad;

    // v div 20, one more for a remainder: 1 to 20 give 1, 81 to 100 give 5.
    static int moodPoints(float value);

    void Init(DB::CGamer_Data_CeoPtr gamer) override;
    void Open() override;
    void SetMoodInfo(house::CEOTeamMember* member);
    // Seeing the tab counts as the meeting of the story's angry-gamer mission.
    void onEnable() override;
    void InitHealItems(house::CEOTeamMember* member);
};

}  // namespace ui

#pragma once

// The tactic skill strip of one side of the live match view: a line per tactic skill with its
// status (active, inactive, countered), the skills' icons, and the side's dragon bonus tag.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/widget_template.h"
#include "match/match_enums.h"

namespace engine {
class Animator;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace match {
class KYNTacticSkill;
class MatchRoundResult;
class CEOMatchTacticSkillUsedEvent;
class CEOMatchTurnPassedEvent;
}  // namespace match

namespace ui {

class UICEOMatchSimulatorExtendedSetTacticItem : public engine::Component {
  public:
    VANTARO_NESTED_ENUM(Status, int, ACTIVE = 0, INACTIVE = 1, COUNTERED = 2);
    using TacticSkillType = match::TacticSkillType;

    engine::Ref<engine::ui::Text> effectText;
    engine::Color activeColor{0.45f, 0.86f, 0.5f, 1};
    engine::Color inactiveColor{0.55f, 0.57f, 0.62f, 1};
    engine::Color counteredColor{0.85f, 0.3f, 0.28f, 1};

    Status status = Status::INACTIVE;
    bool isActiveNextTurn = true;
    int skillId = 0;
    TacticSkillType skillType = TacticSkillType::NONE;
    int teamId = 0;

    void Setup(int team) { teamId = team; }
    void Show(int skill, Status shownStatus, bool activeNextTurn);
    void ChangeStatus(Status newStatus);
    void Hide();
    void OnTurnPassed(const match::MatchRoundResult& roundResult);
    bool IsActivationConditionMet(const match::MatchRoundResult& roundResult) const;
    bool IsDeactivationConditionMet(const match::MatchRoundResult& roundResult) const;

  private:
    void applyLook();
    std::string effect_;
};

class UICEOMatchSimulatorExtendedSetTactic : public engine::Component {
  public:
    using Item = UICEOMatchSimulatorExtendedSetTacticItem;
    using TacticSkillType = match::TacticSkillType;

    std::vector<engine::Ref<engine::ui::Image>> skillImages;
    std::vector<engine::Ref<engine::Animator>> skillAnimators;
    // The engine has no materials: a used-up skill's icon takes this tint.
    engine::Color greyscaleMaterial{0.32f, 0.32f, 0.34f, 1};
    // Each skill's line is a copy of the template under `itemsParent`.
    engine::ui::WidgetTemplate itemTemplate;
    engine::Ref<engine::GameObject> itemsParent;
    engine::Ref<engine::ui::Image> dragonImage;
    engine::Ref<engine::ui::Text> dragonText;

    int teamId = 0;
    std::map<TacticSkillType, engine::Ref<engine::ui::Image>> skillIdToImage;
    std::map<TacticSkillType, engine::Ref<engine::Animator>> skillIdToAnimator;
    std::optional<std::map<TacticSkillType, engine::Ref<Item>>> tacticItemInstances;

    void Setup(const std::vector<match::KYNTacticSkill>& skills,
               const std::vector<match::KYNTacticSkill>& rivalSkills, int team);
    void DragonBuff(bool enable);
    void ShowSkill(TacticSkillType skillId, Item::Status status, bool isActiveNextTurn);
    void SetUsedUpTactic(TacticSkillType skillId);
    void OnTacticSkillUsed(match::CEOMatchTacticSkillUsedEvent& e);
    void OnTurnPassed(match::CEOMatchTurnPassedEvent& e);
    static bool CheckIfSkillIsInactiveByDefault(TacticSkillType skillId,
                                                const std::vector<TacticSkillType>& rivalSkillIds);
    static bool CheckIfSkillIsCountered(TacticSkillType skillId,
                                        const std::vector<TacticSkillType>& rivalSkillIds);

    // The line of a skill type, or none.
    Item* item(TacticSkillType skillId) const;

    void onDestroy() override;
};

}  // namespace ui

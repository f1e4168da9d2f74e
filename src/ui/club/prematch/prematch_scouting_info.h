#pragma once

// The block under each side of the pre-match screen: level with training bonus, training level,
// initiative with the comparison arrow, and tactic. The rival's items stay behind hidden
// markers until the club has scouted them.

#include <vector>

#include "engine/core/object.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

// What the club's scouting shows of its next rival; without the club, nothing.
namespace prematch_scouting {
bool seesRivalInitiative();
bool seesRivalTraining();
bool seesRivalTactic();
}  // namespace prematch_scouting

class UICEOPrematchScoutingInfo : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> teamLevelText;
    engine::Ref<engine::ui::Text> TrainingBonusText;
    engine::Ref<engine::ui::Text> TrainingLevelText;
    engine::Ref<engine::GameObject> trainingKnownGO;
    engine::Ref<engine::GameObject> trainingBonusHiddenGO;
    engine::Ref<engine::ui::Text> IniciativeLevelText;
    engine::Ref<engine::ui::Image> initiativeArrow;
    engine::Ref<engine::GameObject> iniciativeKnownGO;
    engine::Ref<engine::GameObject> initiativeHiddenGO;
    engine::Ref<engine::ui::Text> tacticNameText;
    engine::Ref<engine::GameObject> tacticNameHiddenGO;

    void Init(bool isRival);
    void SetInitiative(int initiative, bool isRival);
    void SetTeamLevel(float teamLevel, int bonus, bool isRival);
    void SetTrainingBonus(int trainingBonus, bool isRival);
    void SetTacticName(int tacticId, bool isRival);
};

}  // namespace ui

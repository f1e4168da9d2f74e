#pragma once

#include <string>

#include "base/house/meeting_triggers.h"
#include "characters/action_anchors.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "characters/pawn_prop_anchor.h"

namespace characters {

class SocialNPC_MainTransformCopy;

// The walker of every house character that is not the player: it reports arrivals to the
// character's own state machine, keeps visitors on their area, fires the named triggers of
// tasks, seats and moods, plays the flirt answers, holds the object of the current task
// animation and takes over a prepared body.
class NPCLocomotionController : public core::PawnLocomotionController {
  public:
    // Visitors walk only on the first navigation area.
    static constexpr int kSocialAreaMask = 1;

    // The object made at a body hook for the current task animation, or none.
    engine::Ref<engine::GameObject> idleAnimationObjectInstance;

    // Callbacks first, then the character's club member and staff member hear of the arrival.
    void SendReachedNotification() override;
    // Task animations call DoInstanciateObject and DeleteInstanciatedObject by name.
    bool receiveAnimationEvent(const std::string& operation) override;

    void SetSocialWalkableAreaMask();
    void SetGamerWalkableAreaMask();
    // Plain break triggers every `time` give or take `maxVariation` seconds.
    void SetCEOBreaks(float time, float maxVariation);

    // Flirt answers; an answer still playing is discarded first.
    void FlirtGood();
    void FlirtBad();
    void FlirtKissGood();
    void FlirtKissBad();

    // Each fires the trigger named after its value.
    void TMDisobeing(house::DisobeingActionTrigger trigger);
    void TMDiscussion(house::DiscussionActionTrigger trigger);
    void TMOfficeMetting(house::MettingOfficeActionTrigger trigger);
    void TMOfficeStartCEO(house::ActionTriggerStaff trigger);
    void TMTask_Marketing(house::ActionTriggerMarketing trigger);
    void TMTask_Iniciative(house::ActionTriggerIniciative trigger);
    void TMTask_Rest(house::ActionTriggerRelaxGroup trigger);
    void TMTask_Scouting(house::ActionTriggerStudy trigger);
    void TMTask_Train(house::ActionTriggerTraining trigger);
    void TMTask_NightSleep(house::ActionTriggerNightSleep trigger);
    void TMTask_NightEat(house::ActionTriggerDinner trigger);
    void TMTask_IndividualSpeech(house::ActionTriggerIndividual trigger);
    void TMTask_IndividualRelax(house::ActionTriggerRelax trigger);
    void TMTask_SofaIdle(house::SofaActionTrigger trigger);
    // Fires the trigger of the named task operation ("TMTask_Train", ...) for the value with
    // the given number; false when the operation or the value is unknown.
    bool PlayTaskTrigger(const std::string& operation, int value);
    void ResetAllTriggers();

    // The task object: the character's club member is asked to make or drop it.
    void DoInstanciateObject();
    void DeleteInstanciatedObject();
    // Makes the prefab under the hook and keeps it; logs and stops without either.
    void Execute_InstanciateObject(PawnPropAnchor anchor, const std::string& objectAsset);
    void Execute_DeleteInstanciatedObject();

    // Body swap.
    void DestroyMainchar();
    void ApplyNPCDefinition(SocialNPC_MainTransformCopy& copy);

  private:
    void answerFlirt(const char* trigger);
    // Fires the trigger named after the value; warns about a value without a name.
    template <class Trigger>
    void fireNamedTrigger(Trigger trigger);
};

// Gives a house character's object what it walks with: an animator and a navigation agent unless
// it has them, then the locomotion.
NPCLocomotionController* addNPCLocomotion(engine::GameObject& character);

}  // namespace characters

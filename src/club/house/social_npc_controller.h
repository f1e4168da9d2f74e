#pragma once

// A character that does not belong to the club but comes into the house: a gamer at the door or
// at the manager's table, a financial adviser, a special visitor, a crowd extra. Left alone it
// decides every 10 to 30 seconds between a random walk (30 %) and a chat with another idle
// visitor; the manager's flow makes it stand still as its slave.

#include <memory>
#include <string>
#include <vector>

#include "club/house/npc_controller.h"
#include "club/house/npc_states.h"
#include "data/hub/table_fwd.h"

namespace view {
enum class ContextOptionType : int;
}  // namespace view

namespace house {

class NPCBubbleHolder;
class NPCChangeInteractionEvent;

class SocialNPCController : public NPCController {
  public:
    // The visitor name in log lines when it has no bio.
    static constexpr const char* kNoBioName = "NPC";
    // The character id that never opens a menu.
    static constexpr int kNoMenuId = 9;

    engine::Ref<engine::GameObject> FlirtCameraAnchor;
    engine::Ref<engine::GameObject> GabCameraAnchor;
    engine::Ref<engine::GameObject> DanceCameraAnchor;
    engine::Ref<NPCBubbleHolder> bubbleRelation;
    std::string PreviousStateName;
    std::string CurentStateName;
    std::vector<std::unique_ptr<NPCState>> npcStates;
    float RemainingChangeTime = 5;
    float MaxWalkRadius = 5;
    float TalkDistance = 1;
    NPCState* currentState = nullptr;
    bool isPuppet = false;
    bool isSpecialCharacter = false;
    int specialCharacterStoryId = 0;
    engine::Ref<engine::GameObject> specialCharacterFX;
    std::vector<view::ContextOptionType> _UniqueContextualOptions;

    ~SocialNPCController() override;

    // Creation: the character's parts, the states, the first decision time, the bubble and the
    // bus handler.
    void awake() override;
    void onDestroy() override;
    // The decision loop; the current state's update.
    void update() override;
    void ShowContextual() override;

    void ChangeNPCState(NPCState::Type newState, NPCState::DataPtr data = nullptr);
    NPCState* GetState(NPCState::Type type) const;
    NPCState* CurrentState() const { return currentState; }
    // The relation row of the character, fetched on first use.
    const DB::CNPC_RelationPtr& Relation();

    void GoToRandom();
    void RandomSocialAction(SocialNPCController* other);
    void StateGoTo(engine::Vec3 position, engine::Quat rotation);
    void StateGoToForced(engine::Vec3 position, engine::Quat rotation);
    void ExitScene();
    void SetSlave(SocialNPCController* leader);
    void SetSlave(bool isPlayer, engine::Transform* dest);
    void UnSetSlave();
    void SetPuppet() { isPuppet = true; }
    void StartAnimation(const std::string& trigger, engine::Transform* startPoint, bool withDelay);

    // A random free spawn point for this visitor, after freeing the ones it holds; none.
    engine::Transform* GetRandomPoint();
    // A point on the navigation mesh near a random point at MaxWalkRadius around the visitor.
    engine::Vec3 GetRandomPointReallyFar();
    // The navigation-mesh position nearest to `center` within 5 units on the first area; plus
    // infinity on every axis when there is none.
    engine::Vec3 GetSamplePoint(engine::Vec3 center);

    void SetUniqueContextualOptions(const std::vector<view::ContextOptionType>& options);
    void CleartUniqueContextualOptions() { _UniqueContextualOptions.clear(); }
    void OverrideContextMenuOptions(const std::vector<view::ContextOptionType>& options);
    void ShowBubble();
    void HideBubble();

    // Stores the looks builder's character as a new character with its own id.
    bool GenerateDatabaseNPC();
    void OnChangeInteraction(NPCChangeInteractionEvent& e);

    // The locomotion, one call each.
    void SetTrigger(const std::string& trigger);
    void ResetIdleTrigger();
    void ResetSitDown();
    void ResetGab();
    void ToCinema();
    void Gab();
    void GabStyle(int style);
    void Dance();
    void Flirt();
    void Drink();
    void SitDown();
    void SleepTogether();
    void Talk();
    void SetTalkStyle(int style);
    void ToLoverKiss();
    void SetAnimatorController(const std::string& controller);
    std::string GetAnimatorController();
    void Stop();
    void AttachPCParts(GamePropComputer_Base* computer);
    void DetachPCParts();
    void AttachMobile();
    void DetachMobile();
    void FlirtGood();
    void FlirtBad();
    void FlirtKissGood();
    void FlirtKissBad();
    void SetSocialWalkableAreaMask();
    void SetGamerWalkableAreaMask();
    // The idle pose; the bubble is hidden.
    void ToIdle();
    bool IsStopped();

    // The bio's name, or the default one.
    std::string displayName() const;

  protected:
    // The states, in order; the gamer visitor appends its own.
    virtual void CreateStates();
    void addState(std::unique_ptr<NPCState> state);
    // Characters are blocked: no player, or the player talks to a character.
    static bool npcBlocked();
    static float nextDecisionSeconds();

  private:
    engine::Routine startAnimationLater(std::string trigger, engine::Ref<engine::GameObject> start,
                                        bool withDelay);
    void setCurrent(NPCState* state, const NPCState::DataPtr& data);

    DB::CNPC_RelationPtr _relation;
    bool listening_ = false;
};

}  // namespace house

#pragma once

// The story mode's player: the young gamer walked through the home and the town. It dresses
// its pawn from the player's rows, turns clicks into its four states and keeps the prop that the
// current activity uses.

#include <string>
#include <vector>

#include "core/player/player_controller_base.h"
#include "engine/core/object.h"

namespace core {
class CameraAnchor;
class PawnLocomotionController;
class TimeNewDayEvent;
}  // namespace core
namespace characters {
class Customizer;
}  // namespace characters
namespace engine {
class Animator;
}  // namespace engine
namespace house {
class GamePropBase;
class GamePropComputer_Base;
class NPCController;
}  // namespace house

namespace story {

class GamePropBed;
class GamePropComputer;
class GamePropEat;
class GamePropRecreative;

class PlayerControllerMarvek : public core::PlayerControllerBase {
  public:
    std::vector<engine::Transform*> Anchor_Camera_closeup;
    engine::Ref<core::CameraAnchor> ThirdPersoncameraAnchor;
    engine::Ref<engine::Animator> animator;

    // The current player as the story controller; none for another kind or without one.
    static PlayerControllerMarvek* Current();

    ~PlayerControllerMarvek() override;

    void start() override;
    void onDestroy() override;

    void InitPlayer(int playerID) override;
    void ManageEvent(const core::BaseEventPtr& e) override;

    core::PawnLocomotionController* Locomotion() const { return m_locomotionController.get(); }
    characters::Customizer* Customizer() const { return m_customizer.get(); }
    core::HStateMachine* stateMachine() const { return m_stateMachine.get(); }

    // The clicked prop waits here until the next change of state makes it the interacting one.
    void SetInteractingProp(house::GamePropBase* prop) override;
    void AutorizeInteractingPropChange();
    void ClearPendingProp() override;
    house::GamePropBase* GetInteractingProp() const override { return interactingGP.get(); }
    house::GamePropBase* GetPendingProp() const { return pendingGP.get(); }

    // The interacting prop when it is of that class; else the first of the scene, logged.
    GamePropComputer* GetInteractingPropAsComputer();
    house::GamePropComputer_Base* GetInteractingPropAsComputer_Base();
    GamePropBed* GetInteractingPropAsBed();
    GamePropEat* GetInteractingPropAsSnacks();
    house::NPCController* GetInteractingNPC();
    GamePropRecreative* GetInteractingPropAsRecreativa();

    // Handed on to the pawn's own locomotion.
    void AttachPCPartsPre(house::GamePropComputer_Base* computer);
    void AttachPCPartsPost();
    void DetachPCPartsPre();
    void DetachPCPartsPost();
    void AttachMobile();
    void DetachMobile();

    void WarpTo(engine::Transform* destiny) override;
    // These act on the current story player's locomotion, which need not be this one.
    void SetTalkStyle(int playeranim) override;
    void SetTrigger(const std::string& trigger) override;
    void LookAtMe(engine::Transform* destiny) override;
    engine::Transform* GetTransform() override { return &transform(); }
    core::CameraAnchor* ThirdPersonCameraAnchor() const override {
        return ThirdPersoncameraAnchor.get();
    }

    void OnNewDay(core::TimeNewDayEvent& e);
    bool hasToShowNewDayScreen() const { return _hasToShowNewDayScreen; }
    // Shows the new-day screen once the player idles with nothing else in front.
    bool ResolveNewDayScreen();

  private:
    void change(const std::string& state, bool forced, const core::BaseEventPtr& injected);
    void stopListening();

    engine::Ref<core::PawnLocomotionController> m_locomotionController;
    engine::Ref<characters::Customizer> m_customizer;
    engine::Ref<house::GamePropBase> pendingGP;
    engine::Ref<house::GamePropBase> interactingGP;
    bool _hasToShowNewDayScreen = false;
    bool listeningToNewDay_ = false;
};

}  // namespace story

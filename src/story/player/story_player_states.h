#pragma once

// The four states of the story player: idling, walking to a floor point, talking to a
// character and dressing at a wardrobe spot.

#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "core/player/walking_state.h"
#include "data/characters/character_types.h"
#include "engine/core/object.h"

namespace characters {
class AnimatorEvent;
class ChangeClothStartPoint;
class CustomizerChangeEvent;
class MirrorEffect;
}  // namespace characters
namespace house {
class NPCController;
}  // namespace house

namespace story {

// Locked until the pawn has entered its idle animation.
class StateIdle : public core::BaseLogedState {
  public:
    static inline const std::string Name = "Idle";
    static constexpr const char* kIdleAnimatorState = "Stand_idle";
    static constexpr const char* kToIdleTrigger = "ANY_TO_IDLE";

    StateIdle();
    ~StateIdle() override;
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override;
    void OnAnimatorEvent(characters::AnimatorEvent& e);

  private:
    bool listening_ = false;
};

// Walks to the floor point of each MoveToEvent; arrival hands the player back to "Idle".
class StateMove : public core::WalkingState {
  public:
    static inline const std::string Name = "Move";

    StateMove();
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnArrive() override;
    void Reset() override;
};

// Walks up to the clicked character, then holds the camera and opens the talk screen.
class StateTalkNPC : public core::WalkingState {
  public:
    static inline const std::string Name = "TalkNPC";
    static constexpr const char* kDialogueTrigger = "IDLE_TO_DIALOGUE";

    engine::Ref<house::NPCController> interactingNPC;

    StateTalkNPC();
    ~StateTalkNPC() override;
    std::string GetName() const override { return Name; }

    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnArrive() override;
    void OnAnimationFinished() override;
    void OnExit() override;
    void Reset() override;
    void OnAnimatorEvent(characters::AnimatorEvent& e);

  private:
    void listen(bool on);
    bool listening_ = false;
};

// Dresses the pawn at a wardrobe spot behind the curtain: the spot's camera per creator panel,
// turning by pad or mouse, a try-on animation per changed slot.
class StateCustomize : public core::WalkingState {
  public:
    static inline const std::string Name = "Customize";
    static constexpr float kSameClothAnimationSeconds = 8.0f;
    static constexpr float kPadRotationDegrees = 4.0f;
    static constexpr float kMouseRotationDegrees = 10.0f;
    static constexpr float kRotationAxisThreshold = 0.1f;
    static constexpr const char* kNoSpotError =
        "NO ChangeClothStartPoint spot was found. Not doing action";

    ui::GUIType guiToOpen = ui::GUIType::NONE;
    engine::Ref<characters::ChangeClothStartPoint> startSpotAction;
    bool canRotatePlayer = true;
    std::vector<engine::Ref<characters::MirrorEffect>> mirrors;
    DB::ClothType lastclothtype = DB::ClothType::All;
    float lastClothAnimation = -10.0f;

    StateCustomize();
    ~StateCustomize() override;
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override;
    void OnAnimatorEvent(characters::AnimatorEvent& e);
    void OnCustomizerChange(characters::CustomizerChangeEvent& e);

  private:
    void listen(bool on);
    void dressWithBasicSkin();
    bool listening_ = false;
};

}  // namespace story

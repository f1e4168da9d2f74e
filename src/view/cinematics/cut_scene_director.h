#pragma once

// A cut-scene: an optional intro cinematic, then steps (a dialogue, a walk, a change of
// scene) one after another; the director removes itself after the last one.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/events/game_event.h"
#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"
#include "core/scene/scene_type.h"
#include "engine/core/object.h"
#include "engine/world/animator_controller.h"
#include "view/cinematics/prompter.h"

namespace house {
class SocialNPCController;
}  // namespace house

namespace view {

// A conversation has ended; nothing raises it yet.
class ConversationFinishedEvent : public core::GameEvent {};
// The player clicked an answer of a dialogue screen.
class ClickedAnswerConversationEvent : public core::GameEvent {
  public:
    explicit ClickedAnswerConversationEvent(int answerId) : answerId(answerId) {}
    int answerId = 0;
};
// The player asked for the next line.
class ClickedNextConversationEvent : public core::GameEvent {};

// The story player's pawn walking to a point.
class StoryPawnWalkPort {
  public:
    virtual ~StoryPawnWalkPort() = default;
    // Walks the story player's pawn to `point`; `onArrive` runs on arrival.
    virtual void WalkTo(engine::Vec3 point, std::function<void()> onArrive) = 0;
};

struct CutSceneStep {
    VANTARO_NESTED_ENUM(Type, int, Dialog = 0, Move = 1, Scene = 2);
    struct NPCSpawnDefinition {
        int idNPC = 0;
        engine::Transform* startPoint = nullptr;
    };
    using OnExecuteEnd = std::function<void()>;

    Type steptype = Type::Dialog;
    engine::Transform* destiny = nullptr;
    engine::Ref<house::SocialNPCController> companion;
    bool showCurtain = false;
    core::SceneType sceneType = core::SceneType::NONE;
    bool automatic = false;
    std::vector<NPCSpawnDefinition> npcs;

    OnExecuteEnd callback;

    void Execute(OnExecuteEnd onEnd);

  private:
    void changeScene() const;
};

class CutSceneDirector : public engine::Component {
  public:
    std::optional<PrompterAction::CinematicIntro> introcinematic;
    std::vector<CutSceneStep> Steps;
    int stepCount = -1;

    void Init();
    void StartNextstep();
    void OnConversationfinished(ConversationFinishedEvent& e);
    void Finish();
    void onDestroy() override;

  private:
    bool listening_ = false;
    bool finished_ = false;
};

// On a state of an animator controller: loads a scene when the state is entered or left.
class AnimatorScript_AutoLoadScene : public engine::StateMachineBehaviour {
  public:
    VANTARO_NESTED_ENUM(EChangeStyle, int, Start = 0, End = 1);

    EChangeStyle ChangeWhen = EChangeStyle::Start;
    core::SceneType SceneToLoad = core::SceneType::NONE;

    void onStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layer) override;
    void onStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layer) override;
};

}  // namespace view

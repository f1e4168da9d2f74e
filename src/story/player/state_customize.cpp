/*
 * Runs the dressing session at a wardrobe spot. An event passed to InjectValues may choose the
 * screen; OnEnter then finds a matching spot, puts the pawn there, locks the camera, opens the
 * screens and prepares the mirrors. While the state lasts, OnUpdate turns the pawn, ManageEvent
 * moves the camera between the spot's anchors, and clothing changes set off try-on animations.
 * OnExit undoes the setup: listeners, screens, pawn position, camera and mirrors. The chosen
 * screen and spot are shared by these steps, so OnEnter has to settle both before the rest can
 * work.
 */
#include <array>
#include <memory>

#include "assets/ts_input.h"
#include "base/events/event_manager.h"
#include "characters/animation/animator_event.h"
#include "characters/animation/mirror_effect.h"
#include "characters/change_cloth_start_point.h"
#include "characters/customizer.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "characters/try_on_triggers.h"
#include "characters/wardrobe_events.h"
#include "club/flow/ceo_state_customizer.h"
#include "club/house/game_mode_spawner_manager.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/story_events.h"
#include "core/screens/screen_service.h"
#include "data/characters/skins.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "input/input_event_manager.h"
#include "story/player/player_controller_marvek.h"
#include "story/player/story_player_states.h"

namespace story {
namespace {

using characters::AnimationListenerType;
using characters::AnimatorEvent;

using core::is;

core::GameMode_CameraManager* cameras() {
    core::GameMode_Base* mode = core::GM::Get();
    return mode ? mode->CameraManager() : nullptr;
}

// A missing camera manager or an anchor not set on the spot leaves the camera where it is. With
// lerp false the call asks for a cut, as on entry; panel changes pass true.
void moveCamera(engine::Transform* anchor, bool lerp) {
    if (core::GameMode_CameraManager* manager = cameras(); manager && anchor)
        manager->MoveManCameraTo(anchor, lerp);
}

void toPlayer(const core::BaseEventPtr& e) {
    if (PlayerControllerMarvek* player = PlayerControllerMarvek::Current()) player->ManageEvent(e);
}

}  // namespace

StateCustomize::StateCustomize() {
    Priority = 200;
    WithTransition = true;
    StateCustomize::Reset();
}

StateCustomize::~StateCustomize() {
    listen(false);
}

void StateCustomize::Reset() {
    if (Locked()) setLocked(false);
    BlocksPopUps = true;
}

// Calls that change nothing return early, so OnExit and the destructor can both switch listening
// off. The listeners are registered with this object's address and must be gone before it dies.
void StateCustomize::listen(bool on) {
    if (on == listening_) return;
    if (on) {
        core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                                &StateCustomize::OnAnimatorEvent);
        core::GameMode_EventManager::AddListener<characters::CustomizerChangeEvent>(
            this, &StateCustomize::OnCustomizerChange);
    } else {
        core::GameMode_EventManager::RemoveListener<AnimatorEvent>(
            this, &StateCustomize::OnAnimatorEvent);
        core::GameMode_EventManager::RemoveListener<characters::CustomizerChangeEvent>(
            this, &StateCustomize::OnCustomizerChange);
    }
    listening_ = on;
}

void StateCustomize::InjectValues(const core::BaseEventPtr& e) {
    if (is<core::ClickedChangeClothEvent>(e))
        guiToOpen = static_cast<core::ClickedChangeClothEvent&>(*e).screenType;
}

void StateCustomize::OnEnter() {
    WalkingState::OnEnter();
    characters::ChangeClothStartPoint* spot = nullptr;
    for (characters::ChangeClothStartPoint* candidate :
         engine::Runtime::get().findObjectsOfType<characters::ChangeClothStartPoint>()) {
        // NONE means that no screen was asked for, and the first spot found is taken. Otherwise
        // the spot's own screen must equal the requested one.
        if (guiToOpen == ui::GUIType::NONE || candidate->customizeScreen == guiToOpen) {
            spot = candidate;
            break;
        }
    }
    startSpotAction = spot;
    // Without a spot the stop event goes to the player before the lock, the listeners or the
    // camera lock are set up, so nothing of the session has started.
    if (!spot) {
        engine::Log::error(kNoSpotError);
        toPlayer(std::make_shared<core::ClickedStopTaskEvent>());
        return;
    }
    if (core::PawnLocomotionController* locomotion = m_locomotionController) {
        // The nav mesh goes off before the warp and stays off for the whole session; OnExit warps
        // the pawn back first and only then enables it again.
        locomotion->DisableNavMesh();
        if (spot->StartAction) locomotion->WarpTo(spot->StartAction);
        locomotion->Stop(false);
        locomotion->SetTrigger(StateIdle::kToIdleTrigger);
    }
    setLocked(true);
    listen(true);
    moveCamera(spot->CameraPositionBase, false);
    core::GameMode_EventManager::TriggerEvent(core::LockCameraEvent());

    core::ScreenService& screens = core::screens();
    // A requested screen opens together with the money bar and keeps the current skin. With no
    // request, the spot supplies the screen and the pawn is put into the basic skin first.
    if (guiToOpen != ui::GUIType::NONE) {
        screens.open(ui::GUIType::SHOP_MONEY);
    } else {
        guiToOpen = spot->customizeScreen;
        dressWithBasicSkin();
    }
    screens.close(ui::GUIType::HUD_EP1);
    screens.open(guiToOpen);
    if (guiToOpen == ui::GUIType::CHARACTER_CREATION_TEST)
        screens.open(ui::GUIType::NPC_DATA_EDITOR);

    // Each prepared mirror is remembered, because OnExit releases exactly the ones in this list.
    mirrors.clear();
    for (characters::MirrorEffect* mirror :
         engine::Runtime::get().findObjectsOfType<characters::MirrorEffect>()) {
        mirror->Prepare();
        mirrors.emplace_back(mirror);
    }
}

void StateCustomize::dressWithBasicSkin() {
    PlayerControllerMarvek* player = PlayerControllerMarvek::Current();
    characters::Customizer* customizer = player ? player->Customizer() : nullptr;
    if (!customizer) return;
    for (const DB::CList_SkinsPtr& row : DB::DAO::List_Skins->fillBypart("skin")) {
        // The first row of part "skin" with sex 1 and type "Basic" wins; if none matches, the pawn
        // keeps its skin.
        if (row && row->sex == 1 && row->type.str() == "Basic") {
            customizer->ChangeSkin(row->id.str(), true);
            return;
        }
    }
}

void StateCustomize::OnUpdate(float) {
    core::PawnLocomotionController* locomotion = m_locomotionController;
    if (!locomotion) return;
    // The pad takes precedence: while it is in control, the mouse branch is never reached. An axis
    // value of 0.5 turns the pawn by 0.5 * 4 = 2 degrees in that update.
    if (input::InputEventManager::IsGamePadControlled()) {
        bool ps4 =
            input::InputEventManager::GetGamepadPlatformType() == input::GamepadPlatformType::PS4;
        float axis =
            ps4 ? assets::TSInput::Customize_Camera_Joystick_Horizontal_Rotation_PS4ForPC.Value()
                : assets::TSInput::Customize_Camera_Joystick_Horizontal_Rotation.Value();
        locomotion->RotateDelta(axis * kPadRotationDegrees);
        return;
    }
    // The mouse turns the pawn only while the rotation input is held above 0.1. A horizontal value
    // of 0.3 then gives 0.3 * 10 = 3 degrees.
    if (canRotatePlayer &&
        assets::TSInput::Customizer_CharacterRotation.Value() > kRotationAxisThreshold)
        locomotion->RotateDelta(
            assets::TSInput::Customize_Camera_Mouse_Horizontal_Rotation.Value() *
            kMouseRotationDegrees);
}

void StateCustomize::ManageEvent(const core::BaseEventPtr& e) {
    WalkingState::ManageEvent(e);
    characters::ChangeClothStartPoint* spot = startSpotAction.get();
    if (!spot) return;
    if (is<characters::NextStepCustomizeMenuEvent>(e)) {
        moveCamera(spot->CameraPositionTalents, true);
    } else if (is<characters::ChangeCustomizeMenuEvent>(e)) {
        auto panel = static_cast<characters::ChangeCustomizeMenuEvent&>(*e).paneltype;
        moveCamera(club::CEOState_Customizer::anchorForPanel(*spot, panel), true);
    }
}

// Repeated changes to one slot animate at most once in 8 seconds: after one at 20 s, another at 25
// s is skipped and one at 28 s plays. A different slot passes at once. The start value of -10 lets
// a change at level time 0 through, since 0 - (-10) is above 8.
void StateCustomize::OnCustomizerChange(characters::CustomizerChangeEvent& e) {
    auto now = static_cast<float>(engine::Time::timeSinceLevelLoad());
    if (e.clothStyle == lastclothtype && now - lastClothAnimation < kSameClothAnimationSeconds)
        return;
    if (const char* fired = characters::tryOnTrigger(e.clothStyle);
        fired && m_locomotionController) {
        // The comparison is between pointers, not text, so tryOnTrigger has to return an entry of
        // this same table. Resetting the others keeps a trigger still pending from an earlier
        // change from playing as well.
        for (const char* trigger : characters::kTryOnTriggers) {
            if (trigger == fired)
                m_locomotionController->SetTrigger(trigger);
            else
                m_locomotionController->ResetTrigger(trigger);
        }
    }
    // Skipped changes return before this point and so do not extend the 8 seconds.
    lastClothAnimation = now;
    lastclothtype = e.clothStyle;
}

void StateCustomize::OnAnimatorEvent(AnimatorEvent& e) {
    if (e.listenerType == AnimationListenerType::AnimationListenerEat &&
        e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT)
        toPlayer(std::make_shared<core::ClickedStopTaskEvent>());
}

void StateCustomize::OnExit() {
    WalkingState::OnExit();
    listen(false);
    core::ScreenService& screens = core::screens();
    if (guiToOpen != ui::GUIType::NONE) screens.close(guiToOpen);
    screens.close(ui::GUIType::SHOP_MONEY);
    screens.close(ui::GUIType::NPC_DATA_EDITOR);
    screens.open(ui::GUIType::HUD_EP1);
    if (core::PawnLocomotionController* locomotion = m_locomotionController) {
        auto* spawner = house::GameMode_SpawnerManager::Current();
        // With no spawner or no spawn point the pawn stays at the wardrobe spot, but its nav mesh
        // is still enabled.
        if (engine::Transform* spawn = spawner ? spawner->CalculatePlayerSpawnPoint() : nullptr)
            locomotion->WarpTo(spawn);
        locomotion->EnableNavMesh();
    }
    core::GameMode_EventManager::TriggerEvent(core::UnlockCameraEvent());
    if (core::GameMode_CameraManager* manager = cameras()) manager->DefaultLocation(true);
    for (const auto& mirror : mirrors)
        if (characters::MirrorEffect* effect = mirror.get()) effect->Release();
    mirrors.clear();
}

}  // namespace story

/*
 * Puts a spawned character on a dressing spot and runs the dressing session around it. OnEnter
 * spawns the character, picks the spot, moves the camera there, opens the screen and prepares the
 * mirrors; OnExit undoes this using the references kept in between. Meanwhile OnUpdate turns the
 * character from input, ManageEvent moves the camera between the spot's anchors, and
 * OnCustomizerChange, called by the event manager rather than the controller, plays the try-on
 * animations. The pawn and the spot can both be empty, so their users check them first.
 */
#include "club/flow/ceo_state_customizer.h"

#include <array>
#include <cmath>

#include "assets/ts_input.h"
#include "base/events/event_manager.h"
#include "characters/change_cloth_start_point.h"
#include "characters/try_on_triggers.h"
#include "club/flow/create_team_extras.h"
#include "club/flow/flow_ports.h"
#include "club/flow/new_game_pawn_port.h"
#include "club/flow/new_game_ports.h"
#include "club/game_mode_ceo.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "input/input_event_manager.h"

namespace club {
namespace {

using core::is;

// The first spot serving that screen, or the first spot when no screen is asked for.
characters::ChangeClothStartPoint* chooseSpot(ui::GUIType guiToOpen) {
    for (characters::ChangeClothStartPoint* spot :
         engine::Runtime::get().findObjectsOfType<characters::ChangeClothStartPoint>())
        if (guiToOpen == ui::GUIType::NONE || spot->customizeScreen == guiToOpen) return spot;
    return nullptr;
}

}  // namespace

// The event manager is given this object's address, so the listener has to go before the object
// does, even if OnExit never ran.
CEOState_Customizer::~CEOState_Customizer() {
    listen(false);
}

// Only a click on a dressing place names a screen; other events are left to the base state.
void CEOState_Customizer::InjectValues(const core::BaseEventPtr& e) {
    if (is<characters::ClickedChangeClothEvent>(e))
        guiToOpen = static_cast<characters::ClickedChangeClothEvent&>(*e).guiType;
    else
        CEOState_Base::InjectValues(e);
}

void CEOState_Customizer::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    lockCamera();
    spawnPawn();

    characters::ChangeClothStartPoint* spot = chooseSpot(guiToOpen);
    // Stored before the null check, so that without a spot ManageEvent finds an empty reference
    // and ignores panel events. Entry then ends early, with no screen opened and no listener
    // added.
    startSpotAction = spot;
    if (!spot) {
        engine::Log::error("NO ChangeClothStartPoint spot was found. Not doing action");
        return;
    }
    NewGamePort& port = newGamePort();
    // Navigation is switched off before the warp, and OnExit switches it on only after warping
    // back to the player's spawn point, so it is not steering the character while it is placed by
    // hand.
    if (engine::GameObject* body = pawn.get()) {
        newGamePawn().disableNavMesh(body->transform());
        newGamePawn().warpTo(body->transform(), spot->StartAction);
        newGamePawn().stop(body->transform());
        newGamePawn().toIdle(body->transform());
    }
    listen(true);
    port.moveCameraTo(spot->CameraPositionBase, false);
    lockCamera();

    core::ScreenService& screens = core::screens();
    // Has to be tested before the fallback below fills guiToOpen: the money display opens only
    // when a screen was asked for, not when the spot supplies its own.
    if (guiToOpen != ui::GUIType::NONE)
        screens.open(ui::GUIType::SHOP_MONEY);
    else
        guiToOpen = spot->customizeScreen;
    screens.close(ui::GUIType::HUD_EP1);
    screens.open(guiToOpen);
    if (guiToOpen == ui::GUIType::CHARACTER_CREATION_TEST)
        screens.open(ui::GUIType::NPC_DATA_EDITOR);

    // Remembers the mirrors prepared on this visit, so OnExit releases these and no others.
    mirrors.clear();
    for (engine::GameObject* mirror : port.findMirrors()) {
        if (!mirror) continue;
        mirrors.emplace_back(mirror);
        port.prepareMirror(*mirror);
    }
}

// The anchor is made once and reused by later visits. If nothing is spawned, pawn is emptied
// rather than left pointing at an earlier character.
void CEOState_Customizer::spawnPawn() {
    if (!spawnAnchor_) spawnAnchor_ = engine::GameObject::create("CustomizerSpawnAnchor");
    engine::Transform* body = newGamePort().spawnGenericCustomizer(
        CEOState_CreateTeam_Extras::editingGamerId, spawnAnchor_->transform());
    pawn = body ? &body->gameObject() : nullptr;
    if (!body) return;
    if (GameMode_CEO* mode = core::GMCEO::Get())
        mode->SetPlayerCustomizer(newGamePort().customizerOf(*body));
}

void CEOState_Customizer::OnUpdate(float) {
    // Nothing to turn without a character; the camera is asked only then.
    if (!pawn || !newGamePort().hasMainCamera()) return;
    // A pad takes over completely: mouse and keys are not read, and canRotatePlayer does not hold
    // it back. An axis value of 0.5 turns the character 4 * 0.5 = 2 degrees in this update.
    if (input::InputEventManager::IsGamePadControlled()) {
        bool ps4 =
            input::InputEventManager::GetGamepadPlatformType() == input::GamepadPlatformType::PS4;
        float axis =
            ps4 ? assets::TSInput::Customize_Camera_Joystick_Horizontal_Rotation_PS4ForPC.Value()
                : assets::TSInput::Customize_Camera_Joystick_Horizontal_Rotation.Value();
        rotatePawn(kPadRotationSpeed * axis);
        return;
    }
    // The absolute value lets both directions through: -0.3 passes, while 0.1 or less either way
    // is ignored.
    if (!canRotatePlayer ||
        std::fabs(assets::TSInput::Customizer_CharacterRotation.Value()) <= kRotationAxisThreshold)
        return;
    // Mouse movement wins over the keys, which are read only when the mouse value is exactly 0. A
    // mouse value of 0.3 gives 10 * 0.3 = 3 degrees.
    float mouse = assets::TSInput::Customize_Camera_Mouse_Horizontal_Rotation.Value();
    if (mouse != 0.0f)
        rotatePawn(kPointerRotationSpeed * mouse);
    else
        rotatePawn(kPointerRotationSpeed *
                   assets::TSInput::Customize_Camera_Keyboard_Horizontal_Rotation.Value());
}

void CEOState_Customizer::rotatePawn(float degrees) {
    if (engine::GameObject* body = pawn.get())
        newGamePawn().rotateDelta(body->transform(), degrees);
}

engine::Transform* CEOState_Customizer::anchorForPanel(
    const characters::ChangeClothStartPoint& spot, characters::CharacterCreatorPanel panel) {
    switch (panel) {
        case characters::CharacterCreatorPanel::Main:
            return spot.CameraPositionBase;
        case characters::CharacterCreatorPanel::Head:
            return spot.CameraPositionHead;
        case characters::CharacterCreatorPanel::Body:
            return spot.CameraPositionBody;
        case characters::CharacterCreatorPanel::Hair:
            return spot.CameraPositionHair;
        case characters::CharacterCreatorPanel::FaceHair:
            return spot.CameraPositionFaceHair;
        case characters::CharacterCreatorPanel::Torso:
            return spot.CameraPositionTorso;
        case characters::CharacterCreatorPanel::Legs:
            return spot.CameraPositionLegs;
        case characters::CharacterCreatorPanel::Shoes:
            return spot.CameraPositionShoes;
        case characters::CharacterCreatorPanel::Glasses:
            return spot.CameraPositionGlasses;
        case characters::CharacterCreatorPanel::Piercings:
            return spot.CameraPositionPiercing;
        case characters::CharacterCreatorPanel::Hat:
            return spot.CameraPositionHat;
        case characters::CharacterCreatorPanel::None:
            return nullptr;
    }
    // Reached only by a value outside the enumeration, since the switch covers the named panels.
    return nullptr;
}

void CEOState_Customizer::ManageEvent(const core::BaseEventPtr& e) {
    characters::ChangeClothStartPoint* spot = startSpotAction.get();
    if (!spot) return;
    if (is<characters::NextStepCustomizeMenuEvent>(e)) {
        newGamePort().moveCameraTo(spot->CameraPositionTalents, true);
    } else if (is<characters::ChangeCustomizeMenuEvent>(e)) {
        auto panel = static_cast<characters::ChangeCustomizeMenuEvent&>(*e).paneltype;
        // None has no anchor, so the camera stays where it is.
        if (panel != characters::CharacterCreatorPanel::None)
            newGamePort().moveCameraTo(anchorForPanel(*spot, panel), true);
    }
}

void CEOState_Customizer::OnCustomizerChange(characters::CustomizerChangeEvent& e) {
    auto now = static_cast<float>(engine::Time::timeSinceLevelLoad());
    // A skipped change does not renew the time. A piece animated at 20 s is skipped at 27 s but
    // plays again at 28 s, as 28 - 20 is no longer below 8. Another cloth type plays at once, and
    // the starting value of -10 lets the first change through even at time 0.
    if (e.clothStyle == lastclothtype && now - lastClothAnimation < kSameClothAnimationSeconds)
        return;
    if (const char* fired = characters::tryOnTrigger(e.clothStyle); fired && pawn) {
        engine::Transform& body = pawn->transform();
        for (const char* trigger : characters::kTryOnTriggers) {
            // Compares addresses, not text, so tryOnTrigger must return an entry of kTryOnTriggers
            // itself. The other triggers are reset so that one still pending from an earlier piece
            // does not play as well.
            if (trigger == fired)
                newGamePawn().setTrigger(body, trigger);
            else
                newGamePawn().resetTrigger(body, trigger);
        }
    }
    lastClothAnimation = now;
    lastclothtype = e.clothStyle;
}

// The flag keeps adding and removing in pairs, so OnExit and the destructor can both ask for
// removal.
void CEOState_Customizer::listen(bool on) {
    if (on == listening_) return;
    if (on)
        core::GameMode_EventManager::AddListener<characters::CustomizerChangeEvent>(
            this, &CEOState_Customizer::OnCustomizerChange);
    else
        core::GameMode_EventManager::RemoveListener<characters::CustomizerChangeEvent>(
            this, &CEOState_Customizer::OnCustomizerChange);
    listening_ = on;
}

void CEOState_Customizer::OnExit() {
    Reset();
    setLocked(false);
    listen(false);
    core::ScreenService& screens = core::screens();
    // By now guiToOpen holds the screen that was really opened, including one taken from the spot.
    if (guiToOpen != ui::GUIType::NONE) screens.close(guiToOpen);
    screens.close(ui::GUIType::SHOP_MONEY);
    screens.close(ui::GUIType::NPC_DATA_EDITOR);
    screens.open(ui::GUIType::HUD_EP1);
    NewGamePort& port = newGamePort();
    if (engine::GameObject* body = pawn.get()) {
        newGamePawn().warpTo(body->transform(), port.playerSpawnPoint());
        newGamePawn().enableNavMesh(body->transform());
    }
    unlockCamera();
    port.cameraDefaultLocation(true);
    // A mirror that no longer exists gives null and is skipped.
    for (const auto& mirror : mirrors)
        if (engine::GameObject* object = mirror.get()) port.releaseMirror(*object);
}

}  // namespace club

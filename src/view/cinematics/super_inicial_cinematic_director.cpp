/*
 * Stages the first-start scene: Init dresses the figures and hands out their animator controllers,
 * and StartCinematica plays a named entry of cinematicas as a routine. Init has to come first,
 * because the routine picks no controllers itself. Cameras, actors and props are changed behind
 * the shown curtain and restored behind it again before the scene comes back into view.
 */
#include "view/cinematics/super_inicial_cinematic_director.h"

#include <algorithm>

#include "base/ports/port_slot.h"
#include "characters/customizer.h"
#include "core/ports/core_ports.h"
#include "data/characters/character_bio.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"
#include "view/cinematics/cinematic_cameras.h"

namespace view {

engine::Animator* SuperInicialCinematicDirector::rootAnimatorOf(
    characters::Customizer* customizer) {
    if (!customizer) return nullptr;
    engine::Transform* parent = customizer->transform().parent();
    engine::Transform* root = parent ? parent->parent() : nullptr;
    return root ? root->gameObject().getComponent<engine::Animator>() : nullptr;
}

void SuperInicialCinematicDirector::Init() {
    auto dress = [](characters::Customizer* customizer, int id) {
        if (customizer) customizer->Init(id, rootAnimatorOf(customizer), nullptr, nullptr);
    };
    dress(playerCustomizer.get(), 1);
    dress(zoroCustomizer.get(), 2);
    dress(playerTrophyCustomizer.get(), 1);

    if (engine::Animator* zoro = rootAnimatorOf(zoroCustomizer.get()); zoro && ZoroAnimator)
        zoro->setController(ZoroAnimator);
    // Read after the player has been dressed, since the trophy figure follows the player's bio.
    // With no customizer or no bio the male controller is used.
    const bool female =
        playerCustomizer && playerCustomizer->BioData() && playerCustomizer->BioData()->sex == 2;
    if (engine::Animator* trophy = rootAnimatorOf(playerTrophyCustomizer.get())) {
        const auto& controller = female ? animatorFemale : animatorMale;
        if (controller) trophy->setController(controller);
    }
}

void SuperInicialCinematicDirector::StartCinematica(const std::string& title) {
    startRoutine(cinematic(title));
}

// The title is taken by value because the routine outlives the call that started it.
engine::Routine SuperInicialCinematicDirector::cinematic(std::string title) {
    auto found = std::find_if(cinematicas.begin(), cinematicas.end(),
                              [&title](const Cinematica& c) { return c.name == title; });
    if (found == cinematicas.end()) {
        engine::Log::error("StartCinematica: cinematica does not exist");
        co_return;
    }
    // A reference into cinematicas, held across every wait: the list must not change while the
    // routine runs.
    Cinematica& played = *found;
    core::ScreenPort& screens = base::port<core::ScreenPort>();
    setGuiCameraOn(false);
    screens.CurtainShow({});
    setActiveCameraOn(false);
    for (auto& actor : played.actors)
        actor.Prepare(actor.actor.get());
    for (auto& prop : played.atrezzo)
        prop.Prepare();

    co_await engine::seconds(2);
    screens.CurtainHide();
    // With a GlobalDuration of 6 the routine lasts 2 + 6 + 1 + 1 = 10 seconds, 6 of them with the
    // curtain open.
    co_await engine::seconds(played.GlobalDuration);
    screens.CurtainShow({});
    co_await engine::seconds(1);
    setGuiCameraOn(true);
    setActiveCameraOn(true);
    for (auto& actor : played.actors)
        actor.Restore();
    for (auto& prop : played.atrezzo)
        prop.Restore();
    co_await engine::seconds(1);
    screens.CurtainHide();
}

}  // namespace view

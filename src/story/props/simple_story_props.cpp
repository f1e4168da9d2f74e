/*
 * Holds the click behaviour of two simple home props. The recreative prop sets its menu title on
 * each click, then opens the menu through ShowContextual. The walkable floor passes through
 * OnClicked, which keeps the clicked point, and Click, which sends the player a move event and
 * then shows the marker and plays the sound.
 */
#include "story/props/simple_story_props.h"

#include <memory>

#include "assets/ts_resources_catalog.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/player/story_events.h"
#include "core/pool/game_object_pool.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "story/player/story_player_states.h"

namespace story {

void GamePropRecreative::Click() {
    if (view::ContextMenuBuilder* builder = GetContextMenuBuilder())
        builder->setTitle(menuTitleKey());
    propClick();
}

void GamePropRecreative::ShowContextual() {
    view::ContextMenuBuilder* builder = GetContextMenuBuilder();
    if (!builder) return;
    builder->Prepare();
    core::screens().open(core::ContextMenuRequest{builder, &transform(), pointerPosition, -1});
}

void GamePropWalkable::Init() {
    effectPrefab = assets::TSResources::Effects::FX_WalkClickEffect().Load();
}

void GamePropWalkable::OnClicked(engine::Collider* collider, engine::Vec3 point,
                                 engine::Vec3 pointerPosition) {
    // Stored before the base handler runs, so that a Click reached from there places the marker at
    // this point and not at the previous one.
    lastClickPosition = point;
    GamePropBase::OnClicked(collider, point, pointerPosition);
}

void GamePropWalkable::Click() {
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    // Only an idle or already moving player can be sent somewhere. In other states the click gives
    // no marker or sound either.
    if (!player || !(player->IsInState(StateIdle::Name) || player->IsInState(StateMove::Name)))
        return;
    player->ManageEvent(std::make_shared<core::MoveToEvent>(objPosition));
    // The marker is optional: without a loaded prefab the player still walks and the sound still
    // plays.
    if (effectPrefab) core::GameObjectPool::Get(effectPrefab, lastClickPosition, kMarkerSeconds);
    if (core::SoundManager* sound = core::SoundManager::Instance())
        sound->PlaySound2D(assets::TSResources::Audio::World::Audio_Click_Floor().Path(),
                           core::SoundManager_SoundLayer::WorldFx);
}

}  // namespace story

/*
 * Gives a house prop its clicks, context menu and click sound. findPropParts locates the collider
 * and menu builder, enableProp and disableProp tie the prop to the game mode and the input
 * manager, and acceptClick filters each incoming click before handing it to Click. The collider
 * must be found before the prop is enabled, since registration skips a prop without one. The
 * pointer position stored by acceptClick is later used to open the menu.
 */
#include "base/house/game_prop_base.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "assets/ts_resources_catalog.h"
#include "base/assets/ts_resources.h"
#include "base/ui/gui_type.h"
#include "club/house/house_view_port.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "input/input_manager.h"

namespace house {

namespace {

constexpr const char* kWorldFxLayer = "WorldFx";

// The component on the object itself, else the first one among its children.
template <class T>
T* ownOrChild(engine::GameObject& object) {
    if (T* own = object.getComponent<T>()) return own;
    return object.getComponentInChildren<T>(true);
}

// Cuts through the last colon: "house::GamePropBase" becomes "GamePropBase", and a name without a
// colon stays whole.
std::string withoutNamespaces(std::string name) {
    if (auto colon = name.rfind(':'); colon != std::string::npos) name.erase(0, colon + 1);
    return name;
}

}  // namespace

engine::BoxCollider* GamePropBase::GetClickCollider() const {
    // Null when the collider is gone or has another shape than a box.
    return dynamic_cast<engine::BoxCollider*>(m_collider.get());
}

std::string GamePropBase::menuTitleKey() const {
    int status = 0;
    // typeid on *this yields the most derived class, so each prop class gets its own title key.
    // The demangled buffer is allocated with malloc and must be freed here; if demangling fails,
    // the raw type name is used instead.
    char* readable = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : typeid(*this).name();
    std::free(readable);
    return view::ContextMenuBuilder::TitleKeyOf(withoutNamespaces(name));
}

void GamePropBase::findPropParts() {
    engine::GameObject& self = gameObject();
    outline = ownOrChild<view::OutlineObject>(self);
    engine::Collider* collider = self.getComponent<engine::Collider>();
    if (!collider) {
        collider = self.getComponentInChildren<engine::Collider>(true);
        // A child's collider carries the prop's name, so clicks read as the prop's.
        if (collider)
            collider->gameObject().setName(collider->gameObject().name() + " " + self.name());
    }
    m_collider = collider;
    contextMenuBuilder = ownOrChild<view::ContextMenuBuilder>(self);
}

void GamePropBase::enableProp() {
    if (core::GameMode_Base* mode = core::GameMode_Base::Get()) {
        mode->RegisterGameProp(this);
        // A prop enabled before the objects are loaded is only registered here; Init is not run by
        // this call.
        if (mode->ObjectsLoaded()) Init();
    }
    registerClick();
}

void GamePropBase::disableProp() {
    if (core::GameMode_Base* mode = core::GameMode_Base::Get()) mode->UnRegisterGameProp(this);
    unregisterClick();
}

void GamePropBase::registerClick() {
    engine::Collider* collider = m_collider.get();
    if (!collider) return;
    // The handler holds a reference instead of a bare this, so a click arriving after the prop is
    // gone does nothing.
    engine::Ref<GamePropBase> self(this);
    input::InputManager::RegisterGameObjectClickUp(
        collider, [self](engine::Collider* col, engine::Vec3 objPos, engine::Vec3 pointerPos) {
            if (GamePropBase* prop = self.get()) prop->OnClicked(col, objPos, pointerPos);
        });
}

void GamePropBase::unregisterClick() {
    if (engine::Collider* collider = m_collider.get())
        input::InputManager::UnRegisterGameObjectClickUp(collider);
}

void GamePropBase::acceptClick(engine::Collider*, engine::Vec3 objPos, engine::Vec3 pointerPos) {
    if (!canInteract) return;
    // Stored before the remaining checks, so a click refused further down still replaces both
    // positions.
    objPosition = objPos;
    pointerPosition = pointerPos;
    HouseViewPort& view = houseViewPort();
    if (view.cameraRotating()) return;
    // An open automatic GUI blocks the click only when the input is not from a gamepad and
    // CanClickOnState is false.
    if (!view.inputFromGamepad() && !CanClickOnState && view.IsAutoInputGUIOpen()) return;
    // A click during a touch pan just ends the pan and is used up; it never reaches the prop.
    if (view.cameraInTouchPan()) {
        view.endTouchPan();
        return;
    }
    if (core::screens().isOpen(ui::GUIType::PAUSE)) return;
    Click();
}

void GamePropBase::logClick() const {
    engine::Log::info("CLICK " + gameObject().name());
}

void GamePropBase::becomeInteractingProp() {
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    // Without a game mode or a player nothing is recorded, and the rest of the click carries on.
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->SetInteractingProp(this);
}

void GamePropBase::propClick() {
    logClick();
    becomeInteractingProp();
    ShowContextual();
    playClickSound();
}

// Unlike propClick, this leaves the player's interacting prop unchanged. The title is set up
// front, hence the false passed to showMenu.
void GamePropBase::quietClick() {
    if (view::ContextMenuBuilder* builder = contextMenuBuilder.get())
        builder->setTitle(menuTitleKey());
    logClick();
    showMenu(false);
    playClickSound();
}

// Without a builder no menu opens, though both click paths still play their sound. Prepare runs
// before a title set here.
void GamePropBase::showMenu(bool setTitle) {
    view::ContextMenuBuilder* builder = contextMenuBuilder.get();
    if (!builder) return;
    builder->Prepare();
    if (setTitle) builder->setTitle(menuTitleKey());
    core::screens().open(core::ContextMenuRequest{builder, &transform(), pointerPosition, -1});
}

void GamePropBase::playClickSound() const {
    core::SoundManager::Instance()->PlaySound2D(
        assets::TSResources::Audio::World::Audio_Click_GameProp().Path(), kWorldFxLayer);
}

}  // namespace house

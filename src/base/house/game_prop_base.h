#pragma once

#include <string>

#include "base/view/context_menu_builder.h"
#include "base/view/outline_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Collider;
class BoxCollider;
}  // namespace engine

namespace house {

// Base of every clickable object of the house: it finds its outline, click collider and menu
// builder, registers with the game mode, turns a pointer release on its collider into a click
// under the house's click rules and then opens its menu and plays the click sound.
// The virtual operations are defined here so that the lower layers, which only keep and find
// props, see the whole class; their work is done out of line.
class GamePropBase : public engine::Component {
  public:
    // Where a character stands or is warped to when it uses the prop.
    engine::Ref<engine::GameObject> StartAction;
    bool useEndingCameraAnchor = false;
    bool lerpCameraAnchor = false;
    engine::Ref<engine::GameObject> endingCameraAnchor;
    engine::Ref<view::OutlineObject> outline;
    engine::Ref<engine::Collider> m_collider;
    engine::Vec3 objPosition{};
    engine::Vec3 pointerPosition{};
    engine::Ref<view::ContextMenuBuilder> contextMenuBuilder;
    // Clicks pass even while a screen with automatic input focus is open.
    bool CanClickOnState = false;
    bool canInteract = true;
    bool initialized = false;

    // Creation: finds the outline, the collider and the menu builder.
    void awake() override { findPropParts(); }
    // Subclass set-up; run by the game mode's pass over its props, or at enable once loaded.
    virtual void Init() {}
    void onEnable() override { enableProp(); }
    void onDisable() override { disableProp(); }
    virtual void OnSetOutline() {}
    virtual void OnDisableOutline() {}
    virtual void OnClicked(engine::Collider* collider, engine::Vec3 objPos,
                           engine::Vec3 pointerPos) {
        acceptClick(collider, objPos, pointerPos);
    }
    virtual void Click() { propClick(); }
    virtual bool IsInteractable() { return canInteract; }
    virtual void ShowContextual() { showMenu(true); }
    // Whether a click on it does anything; the key picker steps over what does nothing.
    virtual bool AnswersAClick() const { return true; }

    view::ContextMenuBuilder* GetContextMenuBuilder() const { return contextMenuBuilder.get(); }
    // The click collider as a box; none when it has none or another shape.
    engine::BoxCollider* GetClickCollider() const;
    bool HasOutline() const { return static_cast<bool>(outline); }
    view::OutlineObject* GetOutline() const { return outline.get(); }
    void SetInteractable() { canInteract = true; }
    void UnSetInteractable() { canInteract = false; }

    // The menu title of the prop: a localisation key chosen by its class.
    std::string menuTitleKey() const;

  protected:
    void findPropParts();
    void enableProp();
    void disableProp();
    void acceptClick(engine::Collider* collider, engine::Vec3 objPos, engine::Vec3 pointerPos);
    // Log, interacting prop, menu and sound.
    void propClick();
    // Log, menu (titled first) and sound, without becoming the interacting prop.
    void quietClick();
    void logClick() const;
    void becomeInteractingProp();
    // Prepares the builder (titled when asked) and opens the menu at the pointer.
    void showMenu(bool setTitle);
    void playClickSound() const;
    // Registers OnClicked for the current collider; removes it.
    void registerClick();
    void unregisterClick();
};

}  // namespace house

#pragma once

#include <vector>

#include "base/ports/port_slot.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Renderer;
class Highlighter;
}  // namespace engine
namespace house {
class GamePropBase;
}  // namespace house

namespace view {

class OutlineObject;

// What an outline asks of the game: the game mode, its camera manager and the club manager's
// state. Tests stand in for it to set the lock and the door state.
class OutlineWorldPort {
  public:
    virtual ~OutlineWorldPort() = default;
    // Registers the outline with the game mode; false without a game mode.
    virtual bool registerOutline(OutlineObject&) { return false; }
    // The game mode has finished loading its scene objects.
    virtual bool objectsLoaded() { return false; }
    // Whether there is a camera manager, and its lock.
    virtual bool hasCameraManager() { return false; }
    virtual bool cameraManagerLocked() { return false; }
    // A game mode with a camera manager and an active camera.
    virtual bool activeCamera() { return false; }
    // The club mode with its manager in the state where people wait at the door.
    virtual bool peopleWaitingOutside() { return false; }
    virtual bool gamepadControlled() { return false; }
};

// The outline shown while nothing else is, in its own colour.
struct PassiveOutline {
    bool active = false;
    engine::Color color{1, 1, 1, 1};
};

// The hover, pulse and forced outline of a clickable prop or character: it switches one
// highlighter per renderer on with a colour, or off, after every frame's updates. The game mode
// initialises every outline it finds at start-up.
class OutlineObject : public engine::Component {
  public:
    bool outlineBrothersToo = true;
    bool isOutlined = false;
    engine::Color colorOutline{1, 1, 1, 220.0f / 255.0f};
    std::vector<engine::Ref<engine::Renderer>> ignoreRenderers;
    PassiveOutline passiveOutline;
    std::vector<engine::Ref<engine::Highlighter>> highlighters;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    house::GamePropBase* parentProp = nullptr;
    bool isChangingHardware = false;
    bool forcingOutline = false;
    bool isMouseIn = false;
    engine::Transform* baseWorkTransform = nullptr;
    float outlinePulseTime = 0;
    float outlinePulseTime_Initial = 0;

    void onEnable() override;
    void lateUpdate() override;

    void Init();
    void OverrideBaseWorkTransform(engine::Transform* newTrans);
    void RefreshRenderers();
    void SetHighlighters(const std::vector<engine::Ref<engine::Highlighter>>& hs);
    bool CameraLocked() const;
    void setChangingHadware() { isChangingHardware = true; }
    void notChangingHardWare() { isChangingHardware = false; }

    // The pointer entered the object's collider, stays over it (each frame) or left it.
    void OnPointerEnter();
    void OnPointerOver();
    void OnPointerExit();

    void SetOutline();
    void DisableOutline();
    void OnClicked(engine::Vec3 pointerPosition);
    void forceOutline();
    void stopForcingOutline();
    void SetOutlinePulse(float duration);

    // Kept on by code (a pulse or a highlight), not by the pointer.
    bool outlineForced = false;
    bool IsOutlineForced() const { return outlineForced; }

    // The colour of this frame's outline; a pulse spends the frame's time and asks for the
    // outline to go off once it has run out.
    engine::Color FrameColor(float timeSinceStart, float frameTime, bool& pulseEnded);

  private:
    void switchHighlighters(bool on, engine::Color color);
    // Keeps the house's question "is the outline timed?" answered.
    void syncForced() { outlineForced = isOutlined && (forcingOutline || outlinePulseTime > 0); }
};

// The fixed variant: its flag alone switches the outline.
class OutlineObject_Fixed : public engine::Component {
  public:
    bool isOutlined = false;
    engine::Color colorOutline{1, 1, 1, 220.0f / 255.0f};
    std::vector<engine::Ref<engine::Renderer>> ignoreRenderers;
    std::vector<engine::Ref<engine::Highlighter>> highlighters;
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void onEnable() override { RefreshRenderers(); }
    void lateUpdate() override;
    void RefreshRenderers();
    void SetHighlighters(const std::vector<engine::Ref<engine::Highlighter>>& hs);
};

// Renderers under `root` (inactive ones included) but those ignored, and one highlighter each
// for those not tagged "VFX": found on the renderer's object or added (see-through, no
// occluder).
void collectHighlighters(engine::Transform& root,
                         const std::vector<engine::Ref<engine::Renderer>>& ignored,
                         std::vector<engine::Ref<engine::Renderer>>& renderers,
                         std::vector<engine::Ref<engine::Highlighter>>& highlighters);

}  // namespace view

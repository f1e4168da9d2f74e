#pragma once

// The story gaming computer: each of its eleven parts hangs on its own anchor and can be swapped
// through the hardware-change mode, with the pointer or with the pad's stick.

#include <string>
#include <utility>
#include <vector>

#include "club/house/plain_props.h"
#include "core/player/story_events.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class CameraAnchor;
}  // namespace core
namespace view {
class OutlineObject;
}  // namespace view

namespace story {

class GamePropComputer : public house::GamePropComputer_Base {
  public:
    // The part type names of the anchors, as the hardware screens and part records use them.
    static constexpr const char* kCase = "Case";
    static constexpr const char* kChair = "Chair";
    static constexpr const char* kDesk = "Desk";
    static constexpr const char* kHeadPhone = "HeadPhone";
    static constexpr const char* kKeyboard = "Keyboard";
    static constexpr const char* kMonitor = "Monitor";
    static constexpr const char* kMouse = "Mouse";
    static constexpr const char* kMouseMat = "MouseMat";
    static constexpr const char* kMicrophones = "Microphones";
    static constexpr const char* kWebcam = "Webcam";
    static constexpr const char* kMonitorAux = "Monitor_Aux";

    engine::Ref<engine::GameObject> colliderTransform;
    engine::Ref<view::OutlineObject> m_outline;
    engine::Ref<core::CameraAnchor> anchor_VidrelStreamer, anchor_ChangeHardware;
    engine::Ref<engine::GameObject> anchorMicrophone, anchorWebcam;
    float Speed = 30;
    engine::Vec3 vectorPositionDestiny{};
    engine::Vec3 vectorScaleDestiny{1, 1, 1};
    engine::Quat quaternionRotationDestiny = engine::Quat::identity();
    bool _HardwareChangeActive = false;
    float changeHardwareSwipeTreshold = 0.3f;
    float changeHardwareSwipeSensibility = 0.25f;
    engine::Ref<engine::GameObject> currentHardwareSelected;
    double lastHardwareSetupSwipeMove = 0;
    std::vector<engine::Color> availablecolors;
    bool baseInitialized = false;
    engine::Vec3 auxPos{};

    void Init() override;
    void ShowContextual() override;
    void update() override;

    // A new part object from "Hardware_<type>/Prop_<id>"; none when there is no such part.
    engine::GameObject* InstantiatePartByData(const std::string& partType,
                                              const std::string& partID);
    // Mounts the part on its anchor at once.
    void AnchorPartDirect(engine::Transform* part, const std::string& partType);
    // The anchor of that part type name (exact match); the case's for any other name.
    engine::GameObject* GetParentAnchor(const std::string& partType) const;
    // Mounts the part with a short glide from where it stands.
    engine::Routine AtachAndMagnetPart(engine::Transform* part, std::string partType);

    void InitiateChangeWardwareState();
    void CloseChangeWardwareState();
    // Asks the player for the hardware menu of the part on that anchor.
    void OpenPartMenu(engine::GameObject* selectedAnchor);
    void OnClickedChildAnchor(engine::Collider* collider, engine::Vec3 point,
                              engine::Vec3 pointerPosition);
    void OnGamePadSubmit();
    // One step of the pad selection at level time `now` with the stick at `axis`.
    void StepHardwareSelection(float axis, double now);
    // Every mesh under `parent` glows and tints in that colour.
    static void SetColor(engine::Transform* parent, engine::Color color);

    // The eleven anchors with their part names, in the order of the anchor table.
    std::vector<std::pair<engine::GameObject*, const char*>> partAnchors() const;

  private:
    void clearAnchor(engine::GameObject& anchor);
    engine::GameObject* neighbourOf(engine::GameObject* anchor, bool next) const;
};

}  // namespace story

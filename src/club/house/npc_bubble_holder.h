#pragma once

// The bubble over a visitor's head while it has something to offer the manager: it announces
// its showing and hiding on the bus and turns its face to the camera every frame.

#include <string>

#include "engine/core/object.h"

namespace engine {
class MeshRenderer;
}

namespace house {

class NPCBubbleHolder : public engine::Component {
  public:
    engine::Transform* moveTransform = nullptr;
    engine::Transform* actualCameraTransfrom = nullptr;
    engine::Ref<engine::MeshRenderer> sRenderer;
    bool active = false;

    // Starts hidden (unless shown before its object first came alive).
    void awake() override;
    void update() override;

    void Show();
    // The picture is kept for the bubble's mesh; the bubble shows as Show() does.
    void Show(const std::string& picture);
    void Hide();
    bool IsShown() const { return active; }
    const std::string& picture() const { return picture_; }

  private:
    engine::Ref<engine::GameObject> cameraObject_;
    std::string picture_;
};

}  // namespace house

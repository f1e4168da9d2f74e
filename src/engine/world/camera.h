#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/ui/geometry.h"

namespace engine {

// A half line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

// What a camera clears before it draws.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view into the world from its object's position and rotation, looking along its forward
// (+z) axis with +y up. Perspective by vertical field of view, or orthographic by half height.
// Enabled cameras are drawn every drawn frame in the order of their depth, into their target
// render texture or else the window.
class Camera : public Component {
  public:
    // Degrees, vertical.
    float fieldOfView = 60;
    bool orthographic = false;
    // Half the view's height in world units.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Lower depths are drawn first.
    float depth = 0;
    // The object layers drawn: bit n for layer n.
    int cullingMask = -1;
    // Where the camera draws; none: the window.
    std::shared_ptr<RenderTexture> targetTexture;

    // The target's size in pixels: the target texture's, else the one set, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    void setPixelSize(int width, int height);

    // The ray from the near plane through a pixel (origin top-left, as the pointer reports it).
    Ray ScreenPointToRay(ui::Vec2 pixel) const;

    // A world point in viewport terms: x and y from 0 to 1 across the view from its bottom-left
    // corner, z the distance in front of the camera.
    Vec3 WorldToViewportPoint(const Vec3& point) const;

    // World to the camera's space (+z forward), and that to clip space.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    // Whether an object of `layer` inside `bounds` would be drawn: the camera is enabled, draws
    // that layer and the box is not wholly outside its view.
    bool sees(const Bounds& bounds, int layer) const;
    // Draws the camera now into its target; false when nothing can be drawn.
    bool Render();

    // The enabled cameras of the loaded scenes in the order they are drawn: by depth, then in
    // the order they were enabled.
    static std::vector<Camera*> allCameras();
    // Whether any enabled camera sees the box, as asking each of allCameras() would answer.
    static bool anySees(const Bounds& bounds, int layer);

    void onEnable() override;
    void onDisable() override;

    // The first enabled camera whose object is tagged "MainCamera", or none.
    static Camera* main();

  private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine

#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace engine {

// A half line from `origin` along the unit vector `direction`.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::forward();
    Vec3 getPoint(float distance) const { return origin + direction * distance; }
};

// A view into the world from its object's position and rotation, looking along its forward
// (+z) axis with +y up. Perspective by vertical field of view, or orthographic by half height.
class Camera : public Component {
  public:
    // Degrees, vertical.
    float fieldOfView = 60;
    bool orthographic = false;
    // Half the view's height in world units.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The target's size in pixels: the one set, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    void setPixelSize(int width, int height);

    // The ray from the near plane through a pixel (origin top-left, as the pointer reports it).
    Ray ScreenPointToRay(ui::Vec2 pixel) const;

    // The first enabled camera whose object is tagged "MainCamera", or none.
    static Camera* main();

  private:
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine

#pragma once

#include "engine/render/texture.h"

namespace engine {

class Camera;
class RenderTexture;

// What the world reaches of the drawing back end between frames: a camera drawn on demand and
// render targets read back. The back end that draws installs itself; without one nothing is
// drawn.
class GpuService {
  public:
    virtual ~GpuService() = default;
    // Draws the camera into its target (or the window) now; false when it cannot.
    virtual bool renderCamera(Camera& camera) = 0;
    // Reads `target` (none: the window's frame) into `out`, top row first, as it stands.
    virtual bool readTarget(const RenderTexture* target, Texture& out) = 0;

    static GpuService* current();
    static void install(GpuService* service);
    // Removes `service` when it is the installed one.
    static void uninstall(GpuService* service);
};

}  // namespace engine

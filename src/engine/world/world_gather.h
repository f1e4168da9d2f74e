#pragma once

#include "engine/render/world_frame.h"

namespace engine {

class Camera;

// Fills `frame` with what `camera` sees now: renderers of the layers it draws whose boxes meet
// its view, in the order their objects stand in the scenes, each sub-mesh with its material;
// skinned meshes are bent and shaped here.
void gatherWorld(const Camera& camera, render::WorldFrame& frame);

}  // namespace engine

#pragma once

#include <memory>

#include "engine/core/object.h"

namespace engine {

struct AnimatorController;
class Camera;
class Light;
class SkinnedMeshRenderer;

// Small scenes of plain primitives for checking and measuring the drawing.

// A floor and three walls around the origin, 6 by 6 by 3.
GameObject* buildRoom(Transform* parent = nullptr);
// A table of one mesh: the top and the legs as two sub-meshes with a material each.
GameObject* buildTable(Transform* parent = nullptr);
// A standing figure of about 1,100 triangles on a skeleton of seven bones ("Hips" the root,
// "Spine", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"), with skin and cloth sub-meshes
// and one blend shape, "Belly". Its object carries the skinned mesh renderer.
GameObject* buildFigure(Transform* parent = nullptr);
// Raises the right arm, bends the left leg and turns the head.
void poseFigure(GameObject& figure);
// An animator controller for the figure: one state, "Move", that blends a breathing idle and a
// walk (legs and arms swinging, the event "Footstep" at each step) by the float "velocity"
// (0 stands, 1 walks).
std::shared_ptr<const AnimatorController> figureController();

// The room with the table, a directional light and a camera tagged "MainCamera" looking in.
struct SampleRoom {
    GameObject* room = nullptr;
    GameObject* table = nullptr;
    Camera* camera = nullptr;
    Light* light = nullptr;
};
SampleRoom buildSampleRoom();

}  // namespace engine

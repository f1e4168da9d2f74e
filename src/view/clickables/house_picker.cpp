/*
 * Lets keys and the pad's shoulders pick among the colliders a click would reach, then clicks the
 * picked one at the screen point where it shows. Each update lets pointer movement or gamepad
 * control clear the pick, then handles steps, then tests the pick again and publishes its point in
 * InputManager::aimedPoint. The candidate list is rebuilt on every step, so only the picked
 * collider and its outlined object are kept between frames. step calls drop before it picks anew,
 * so the old outline gets its exit before the next one gets its enter.
 */
#include "view/clickables/house_picker.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/house/game_prop_base.h"
#include "base/ports/port_slot.h"
#include "base/view/outline_object.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/world/camera.h"
#include "input/input_event_manager.h"
#include "input/input_manager.h"
#include "input/input_ports.h"
#include "input/input_services.h"
#include "view/outline/outline_world.h"

namespace view {

namespace {

using engine::KeyCode;
using engine::Vec3;

engine::Camera* activeCamera() {
    return base::port<input::InputCameraPort>().ActiveCamera();
}

// Where a world point shows, in pointer pixels; false behind the camera or off the screen.
bool onScreen(engine::Camera& camera, Vec3 world, Vec3& point) {
    const Vec3 viewport = camera.WorldToViewportPoint(world);
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1)
        return false;
    // Viewport y grows upwards and pointer y downwards, hence the flip: (0.25, 0.75) on a 1920 by
    // 1080 camera becomes (480, 270).
    point = {viewport.x * static_cast<float>(camera.pixelWidth()),
             (1 - viewport.y) * static_cast<float>(camera.pixelHeight()), 0};
    return true;
}

struct Candidate {
    engine::Collider* collider;
    Vec3 point;
};

// Everything a click reaches now, in reading order of where it shows: rows from the top, then
// from the left.
std::vector<Candidate> candidates() {
    std::vector<Candidate> out;
    for (engine::Collider* collider : input::InputManager::gameObjectClicksUp.colliders()) {
        if (!collider || !collider->enabled() || !collider->gameObject().activeInHierarchy())
            continue;
        // A thing whose click does nothing is not worth a step.
        if (auto* prop = collider->gameObject().getComponentInParent<house::GamePropBase>();
            prop && !prop->AnswersAClick())
            continue;
        Vec3 point;
        if (HousePicker::pressPointOf(*collider, point)) out.push_back({collider, point});
    }
    // Rows are fixed bands of 40 pixels: y 41 and y 79 share row 1 and sort by x, while y 80 opens
    // row 2. Comparing whole bands keeps the order consistent for std::sort, which a "closer than
    // 40" test would not.
    constexpr float kRow = 40;
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        const float rowA = std::floor(a.point.y / kRow), rowB = std::floor(b.point.y / kRow);
        if (rowA != rowB) return rowA < rowB;
        return a.point.x < b.point.x;
    });
    return out;
}

bool shoulderDown(bool right) {
    return engine::Input::getPadButtonDown(right ? engine::PadButton::RightShoulder
                                                 : engine::PadButton::LeftShoulder);
}

// A screen control holds the focus: Return and A are its own.
bool aControlHasTheFocus() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // A selected control that is hidden does not count, so it cannot hold back the press.
    return selected && selected->activeInHierarchy();
}

// A text field is being typed in: X and Z are letters.
bool typing() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::current();
    engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* field = selected ? selected->getComponent<engine::ui::InputField>() : nullptr;
    return field && field->isFocused();
}

}  // namespace

bool HousePicker::pressPointOf(engine::Collider& collider, Vec3& point) {
    engine::Camera* camera = activeCamera();
    if (!camera) return false;
    Vec3 centre = collider.transform().position();
    Vec3 half{0.3f, 0.3f, 0.3f};
    if (auto* box = dynamic_cast<engine::BoxCollider*>(&collider)) {
        // A box is probed in its own space, at 0.35 of its size from the centre: a width of 2
        // gives 0.7 of the 1.0 to its side, so the spots stay inside the edges. Other colliders
        // use world offsets of 0.3 around their position.
        centre = box->center;
        half = box->size * 0.35f;
    }
    const bool local = dynamic_cast<engine::BoxCollider*>(&collider) != nullptr;
    const Vec3 spots[] = {centre,
                          {centre.x - half.x, centre.y, centre.z - half.z},
                          {centre.x + half.x, centre.y, centre.z - half.z},
                          {centre.x - half.x, centre.y, centre.z + half.z},
                          {centre.x + half.x, centre.y, centre.z + half.z}};
    for (const Vec3& spot : spots) {
        const Vec3 world = local ? collider.transform().transformPoint(spot) : spot;
        Vec3 at;
        if (!onScreen(*camera, world, at) || input::InputManager::IsGUIAt(at)) continue;
        // The ray must meet this very collider first, so a thing hidden behind another fails at
        // that spot and the next spot is tried.
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y}),
                                                  input::InputManager::kClickDistance);
        if (hit && hit->collider == &collider) {
            point = at;
            return true;
        }
    }
    return false;
}

void HousePicker::update() {
    const Vec3 pointer = input::InputManager::pointerPosition();
    // The first update has no earlier position to compare with, so it never counts as movement.
    const bool pointerMoved =
        pointerKnown_ && (pointer.x != lastPointer_.x || pointer.y != lastPointer_.y);
    lastPointer_ = pointer;
    pointerKnown_ = true;
    if (pointerMoved) drop();
    if (input::InputEventManager::IsGamePadControlled()) {
        // The pad's own way through the house takes over.
        drop();
        return;
    }
    // Typing silences only the letter keys; the shoulders still step.
    const bool keys = !typing();
    if ((keys && engine::Input::getKeyDown(KeyCode::X)) || shoulderDown(true)) step(1);
    if ((keys && engine::Input::getKeyDown(KeyCode::Z)) || shoulderDown(false)) step(-1);

    engine::Collider* collider = picked_.get();
    if (!collider) return;
    Vec3 point;
    // Tested every frame, since the camera or the thing may have moved since the step. The point
    // is refreshed with it, so a press lands where the thing shows now.
    if (!collider->gameObject().activeInHierarchy() || !pressPointOf(*collider, point)) {
        drop();
        return;
    }
    const bool press = engine::Input::getKeyDown(KeyCode::Return) ||
                       engine::Input::getKeyDown(KeyCode::KeypadEnter) ||
                       engine::Input::getPadButtonDown(engine::PadButton::A);
    input::InputManager::aimedPoint = point;
    if (press && !aControlHasTheFocus()) input::InputManager::ClickUpAt(point);
}

void HousePicker::step(int direction) {
    const std::vector<Candidate> all = candidates();
    if (all.empty()) {
        drop();
        return;
    }
    const auto at = std::find_if(
        all.begin(), all.end(), [this](const Candidate& c) { return c.collider == picked_.get(); });
    const int count = static_cast<int>(all.size());
    // With nothing picked, or a pick that is no longer a candidate, a forward step starts at the
    // first and a backward step at the last.
    int index = direction > 0 ? 0 : count - 1;
    // Adding count keeps the remainder from going negative: stepping back from 0 of 5 gives (0 - 1
    // + 5) % 5 = 4.
    if (at != all.end()) index = (static_cast<int>(at - all.begin()) + direction + count) % count;
    // Must follow the search above, which reads picked_, and precede the new aimedPoint, which it
    // would otherwise clear.
    drop();
    // The picked thing takes the focus from the screens' controls.
    if (engine::ui::EventSystem* events = engine::ui::EventSystem::current())
        events->setSelectedGameObject(nullptr);
    engine::Collider* next = all[static_cast<size_t>(index)].collider;
    picked_ = engine::Ref<engine::Collider>(next);
    input::InputManager::aimedPoint = all[static_cast<size_t>(index)].point;
    if (OutlineObject* outline = outlineOf(next->gameObject())) {
        outline->OnPointerEnter();
        outlined_ = engine::Ref<OutlineObject>(outline);
    }
}

void HousePicker::drop() {
    if (OutlineObject* outline = outlined_.get()) outline->OnPointerExit();
    outlined_.reset();
    // Tested before picked_ is reset, so dropping with nothing picked leaves aimedPoint alone.
    if (picked_) input::InputManager::aimedPoint.reset();
    picked_.reset();
}

}  // namespace view

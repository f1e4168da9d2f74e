/*
 * Runs the computer as a set of separately mounted parts and switches it between normal use and
 * hardware change. partAnchors ties each anchor object to a part type name, and mounting, clicking
 * and pad selection all go through that table. InitiateChangeWardwareState turns the whole prop's
 * collider and outline off and the anchors' on, and CloseChangeWardwareState reverses this. In
 * between, a pointer click or a pad submit ends in OpenPartMenu, which sends the player an event
 * naming the part. Init has to run first, since it finds the collider and outline that the two
 * state methods toggle.
 */
#include "story/props/game_prop_computer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "assets/ts_input.h"
#include "base/view/outline_object.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "engine/core/assets.h"
#include "engine/core/color.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/world/mesh_renderer.h"
#include "input/input_event_manager.h"
#include "input/input_manager.h"

namespace story {
namespace {

// The stick's walk through the parts, wrapping round.
constexpr std::array<const char*, 11> kSelectionOrder{
    GamePropComputer::kChair,    GamePropComputer::kCase,       GamePropComputer::kHeadPhone,
    GamePropComputer::kKeyboard, GamePropComputer::kMonitor,    GamePropComputer::kMonitorAux,
    GamePropComputer::kMouse,    GamePropComputer::kMouseMat,   GamePropComputer::kDesk,
    GamePropComputer::kWebcam,   GamePropComputer::kMicrophones};

// Blends the four components in a straight line and scales the result back to unit length, which
// is cheaper than a spherical blend and close to it for small steps.
engine::Quat towards(const engine::Quat& from, const engine::Quat& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quaternion and its negative stand for the same rotation. A negative dot product means the
    // target is on the far side, so its sign is flipped to turn the short way round.
    float sign = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0 ? -1.0f : 1.0f;
    engine::Quat q{from.x + (sign * to.x - from.x) * t, from.y + (sign * to.y - from.y) * t,
                   from.z + (sign * to.z - from.z) * t, from.w + (sign * to.w - from.w) * t};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Guards the division below: a blend that cancels out to zero has no direction, so the target
    // itself is returned.
    if (length <= 0) return to;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

engine::Vec3 towards(const engine::Vec3& from, const engine::Vec3& to, float t) {
    return engine::Vec3::lerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

// Where a part sits under its anchor: its buyable item's placement, when it has one.
house::GameProp_BuyableItem* placementOf(engine::Transform& part) {
    auto* item = part.gameObject().getComponent<house::GameProp_BuyableItem>();
    return item && item->parentTransform_AnchorModification ? item : nullptr;
}

}  // namespace

// An anchor that is not set appears here as a null pointer, so callers that use the object must
// check it. Each name here must also be in kSelectionOrder, because neighbourOf looks it up there.
std::vector<std::pair<engine::GameObject*, const char*>> GamePropComputer::partAnchors() const {
    return {{anchorCase.get(), kCase},
            {anchorChair.get(), kChair},
            {anchorDesk.get(), kDesk},
            {anchorHeadphone.get(), kHeadPhone},
            {anchorKeyboard.get(), kKeyboard},
            {anchorMonitor.get(), kMonitor},
            {anchorMouse.get(), kMouse},
            {anchorMouseMat.get(), kMouseMat},
            {anchorMicrophone.get(), kMicrophones},
            {anchorWebcam.get(), kWebcam},
            {anchorMonitorAux.get(), kMonitorAux}};
}

void GamePropComputer::clearAnchor(engine::GameObject& anchor) {
    // The loop runs over its own copy of the child list, because detaching a child changes the
    // anchor's children.
    std::vector<engine::Transform*> children = anchor.transform().children();
    for (engine::Transform* child : children) {
        // Detached before being destroyed, so the old part no longer counts as a child of the
        // anchor, whenever the destruction itself takes effect.
        child->setParent(nullptr);
        engine::destroy(&child->gameObject());
    }
}

void GamePropComputer::Init() {
    // The setup below runs once, however often Init is called. Repeating it would clear the
    // anchors again and remove the parts mounted since.
    if (!baseInitialized) {
        baseInitialized = true;
        if (engine::GameObject* whole = colliderTransform.get()) {
            // The click registration is taken down before m_collider changes and set up again
            // afterwards, so that it follows the new collider.
            unregisterClick();
            m_collider = whole->getComponent<engine::Collider>();
            m_outline = whole->getComponent<view::OutlineObject>();
            registerClick();
        }
        for (auto [anchor, name] : partAnchors())
            if (anchor) clearAnchor(*anchor);
        // Called after the collider and outline are known, so the computer starts in normal use:
        // clickable as a whole, with its anchors switched off.
        CloseChangeWardwareState();
    }
    // Done on each Init call. The computer's own outline is preferred, and the inherited one
    // serves when there is none.
    if (view::OutlineObject* own = m_outline ? m_outline.get() : outline.get())
        own->RefreshRenderers();
}

void GamePropComputer::ShowContextual() {
    view::ContextMenuBuilder* builder = GetContextMenuBuilder();
    if (!builder) return;
    builder->Prepare();
    builder->setTitle(menuTitleKey());
    core::screens().open(core::ContextMenuRequest{builder, &transform(), pointerPosition, -1});
}

// Type "Mouse" with id "mouse_basic" loads "Hardware_Mouse/Prop_mouse_basic" and names the new
// object "Prop_mouse_basic". An asset that is not a template fails the cast and gives null, just
// as a missing one does. The part comes back unmounted, so the caller passes it on to one of the
// two mounting methods.
engine::GameObject* GamePropComputer::InstantiatePartByData(const std::string& partType,
                                                            const std::string& partID) {
    const std::string name = "Prop_" + partID;
    auto asset = std::dynamic_pointer_cast<engine::TemplateAsset>(
        engine::AssetStore::load(engine::AssetKind::Template, "Hardware_" + partType + "/" + name));
    if (!asset) return nullptr;
    engine::GameObject* part = asset->instantiate();
    if (part) part->setName(name);
    return part;
}

engine::GameObject* GamePropComputer::GetParentAnchor(const std::string& partType) const {
    // A name that matches returns its anchor even when that anchor is null. The fallback to the
    // case is for unknown names only.
    for (auto [anchor, name] : partAnchors())
        if (partType == name) return anchor;
    return anchorCase.get();
}

void GamePropComputer::AnchorPartDirect(engine::Transform* part, const std::string& partType) {
    engine::GameObject* anchor = GetParentAnchor(partType);
    if (!part || !anchor) return;
    // The old part has to go before the new one is attached, since clearAnchor removes whatever
    // hangs there.
    clearAnchor(*anchor);
    part->setParent(&anchor->transform(), false);
    if (house::GameProp_BuyableItem* item = placementOf(*part)) {
        engine::Transform& placement = item->parentTransform_AnchorModification->transform();
        part->localPosition = placement.localPosition;
        part->localRotation = placement.localRotation;
        part->localScale = placement.localScale;
    } else {
        // With no placement from the item, the part sits at the anchor's origin, unrotated, and
        // keeps the scale it has.
        part->localPosition = {};
        part->localRotation = engine::Quat::identity();
    }
    // The anchor's children have just changed, so its outline must collect the renderers again.
    if (auto* anchorOutline = anchor->getComponent<view::OutlineObject>())
        anchorOutline->RefreshRenderers();
}

// Works as AnchorPartDirect does, but spreads the move over several frames. The goal pose and the
// remaining offset are kept in member fields, so they are shared by the whole computer and not
// held per glide.
engine::Routine GamePropComputer::AtachAndMagnetPart(engine::Transform* part,
                                                     std::string partType) {
    engine::GameObject* anchor = GetParentAnchor(partType);
    if (!part || !anchor) co_return;
    // The part can be destroyed while the routine is suspended, which would leave the raw pointer
    // dangling. This reference is tested after each wait before the part is touched again.
    engine::Ref<engine::GameObject> alive(&part->gameObject());
    clearAnchor(*anchor);
    part->setParent(&anchor->transform(), true);
    if (house::GameProp_BuyableItem* item = placementOf(*part)) {
        engine::Transform& placement = item->parentTransform_AnchorModification->transform();
        vectorPositionDestiny = placement.localPosition;
        vectorScaleDestiny = placement.localScale;
        quaternionRotationDestiny = placement.localRotation;
    } else {
        vectorPositionDestiny = {};
        vectorScaleDestiny = engine::Vec3::one();
        quaternionRotationDestiny = engine::Quat::identity();
    }
    co_await engine::nextFrame();
    if (!alive) co_return;
    auxPos = vectorPositionDestiny - part->localPosition;
    // Each frame covers a share of the remaining distance, so the part slows as it nears, and the
    // position alone decides when to stop. With Speed 30 and a frame of 1/60 s the step is 0.5: a
    // distance of 1 halves to 0.5, 0.25 and so on, and falls below 0.01 after seven steps.
    while (alive && auxPos.magnitude() > 0.01f) {
        float step = Speed * engine::Time::deltaTime();
        part->localPosition = towards(part->localPosition, vectorPositionDestiny, step);
        // Rotation and scale use twice the step. At 0.5 that makes 1, so they arrive in one frame,
        // and towards clamps anything larger so that a long frame cannot overshoot.
        part->localRotation = towards(part->localRotation, quaternionRotationDestiny, 2 * step);
        part->localScale = towards(part->localScale, vectorScaleDestiny, 2 * step);
        auxPos = vectorPositionDestiny - part->localPosition;
        co_await engine::nextFrame();
    }
}

// The whole computer's collider is switched off so that it does not compete with the part
// colliders for clicks.
void GamePropComputer::InitiateChangeWardwareState() {
    if (engine::Collider* own = m_collider.get()) own->setEnabled(false);
    if (view::OutlineObject* own = m_outline.get()) own->setEnabled(false);
    // The click callbacks hold this reference and not a bare this pointer, so a click that arrives
    // after the computer is gone does nothing.
    engine::Ref<GamePropComputer> self(this);
    for (auto [anchor, name] : partAnchors()) {
        if (!anchor) continue;
        if (auto* collider = anchor->getComponent<engine::Collider>()) {
            collider->setEnabled(true);
            input::InputManager::RegisterGameObjectClickUp(
                collider, [self](engine::Collider* col, engine::Vec3 point, engine::Vec3 pointer) {
                    if (GamePropComputer* computer = self.get())
                        computer->OnClickedChildAnchor(col, point, pointer);
                });
        }
        if (auto* anchorOutline = anchor->getComponent<view::OutlineObject>()) {
            anchorOutline->setEnabled(true);
            anchorOutline->setChangingHadware();
            anchorOutline->RefreshRenderers();
        }
    }
    _HardwareChangeActive = true;
}

void GamePropComputer::CloseChangeWardwareState() {
    if (engine::Collider* own = m_collider.get()) own->setEnabled(true);
    if (view::OutlineObject* own = m_outline.get()) own->setEnabled(true);
    for (auto [anchor, name] : partAnchors()) {
        if (!anchor) continue;
        if (auto* collider = anchor->getComponent<engine::Collider>()) {
            collider->setEnabled(false);
            // Pairs with the registration in InitiateChangeWardwareState. Init also calls this
            // method before anything was registered.
            input::InputManager::UnRegisterGameObjectClickUp(collider);
        }
        if (auto* anchorOutline = anchor->getComponent<view::OutlineObject>()) {
            anchorOutline->setEnabled(false);
            anchorOutline->notChangingHardWare();
        }
    }
    // The selected anchor loses its highlight before it is forgotten. With no selection left, the
    // next pad step starts again at the case.
    if (engine::GameObject* selected = currentHardwareSelected.get())
        if (auto* selectedOutline = selected->getComponent<view::OutlineObject>())
            selectedOutline->DisableOutline();
    currentHardwareSelected.reset();
    _HardwareChangeActive = false;
}

void GamePropComputer::OpenPartMenu(engine::GameObject* selectedAnchor) {
    // Ignored while a screen has the focus, so a submit or click meant for that screen does not
    // open a part menu as well. The null test also keeps an empty selection from matching an
    // anchor that is not set.
    if (!selectedAnchor || core::screens().focus()) return;
    core::GameMode_Base* mode = core::GM::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    if (!player) return;
    using core::PCPart;
    using core::PCPartRec;
    // The parts are split over two enums, eight in PCPart and three in PCPartRec, so they need two
    // tables. The type of the value passed picks the event's constructor.
    const std::array<std::pair<engine::GameObject*, PCPart>, 8> parts{
        {{anchorCase.get(), PCPart::Case},
         {anchorChair.get(), PCPart::Chair},
         {anchorDesk.get(), PCPart::Desk},
         {anchorHeadphone.get(), PCPart::HeadPhone},
         {anchorKeyboard.get(), PCPart::Keyboard},
         {anchorMonitor.get(), PCPart::Monitor},
         {anchorMouse.get(), PCPart::Mouse},
         {anchorMouseMat.get(), PCPart::MouseMat}}};
    for (auto [anchor, part] : parts) {
        if (anchor == selectedAnchor) {
            player->ManageEvent(std::make_shared<core::ClickedChangeHardwareEvent>(part));
            return;
        }
    }
    const std::array<std::pair<engine::GameObject*, PCPartRec>, 3> recording{
        {{anchorMicrophone.get(), PCPartRec::Microphones},
         {anchorWebcam.get(), PCPartRec::Webcam},
         {anchorMonitorAux.get(), PCPartRec::Monitor_Aux}}};
    for (auto [anchor, part] : recording) {
        if (anchor == selectedAnchor) {
            player->ManageEvent(std::make_shared<core::ClickedChangeHardwareEvent>(part));
            return;
        }
    }
}

void GamePropComputer::OnClickedChildAnchor(engine::Collider* collider, engine::Vec3,
                                            engine::Vec3) {
    // Under pad control the selection comes from the stick and is confirmed through
    // OnGamePadSubmit, so pointer clicks are dropped.
    if (!collider || input::InputEventManager::IsGamePadControlled()) return;
    engine::GameObject& clicked = collider->gameObject();
    for (auto [anchor, name] : partAnchors()) {
        if (anchor == &clicked) {
            OpenPartMenu(anchor);
            return;
        }
    }
}

void GamePropComputer::OnGamePadSubmit() {
    OpenPartMenu(currentHardwareSelected.get());
}

// Finds the anchor's part name, then steps one place along kSelectionOrder, whose order differs
// from the anchor table's. With no anchor, or one that is not in the table, the case is the
// starting point.
engine::GameObject* GamePropComputer::neighbourOf(engine::GameObject* anchor, bool next) const {
    const std::string* current = nullptr;
    std::string name;
    for (auto [candidate, partName] : partAnchors()) {
        if (anchor && candidate == anchor) {
            name = partName;
            current = &name;
            break;
        }
    }
    if (!current) return GetParentAnchor(kCase);
    auto at = std::find_if(kSelectionOrder.begin(), kSelectionOrder.end(),
                           [&](const char* part) { return name == part; });
    size_t index = static_cast<size_t>(at - kSelectionOrder.begin());
    size_t count = kSelectionOrder.size();
    // Wraps at both ends of the eleven entries: next from 10 gives 11 % 11 = 0, and previous from
    // 0 gives (0 + 11 - 1) % 11 = 10. Adding count first keeps the unsigned index from going below
    // zero.
    size_t neighbour = next ? (index + 1) % count : (index + count - 1) % count;
    return GetParentAnchor(kSelectionOrder[neighbour]);
}

void GamePropComputer::StepHardwareSelection(float axis, double now) {
    // A held stick moves on only once more than 0.3 time units have passed since the last step;
    // otherwise the selection would race through the parts at one per frame.
    if (now - lastHardwareSetupSwipeMove <= changeHardwareSwipeTreshold) return;
    // Deflections from -0.25 to 0.25, both ends included, count as a resting stick.
    bool next = axis > changeHardwareSwipeSensibility;
    bool previous = axis < -changeHardwareSwipeSensibility;
    // Returns without touching the time of the last step, so a resting stick does not restart the
    // wait.
    if (!next && !previous) return;
    engine::GameObject* selected = neighbourOf(currentHardwareSelected.get(), next);
    // The old highlight goes off before the new one comes on, so that two parts are not lit
    // together.
    if (engine::GameObject* old = currentHardwareSelected.get())
        if (auto* oldOutline = old->getComponent<view::OutlineObject>())
            oldOutline->DisableOutline();
    if (selected)
        if (auto* newOutline = selected->getComponent<view::OutlineObject>())
            newOutline->SetOutline();
    currentHardwareSelected = selected;
    lastHardwareSetupSwipeMove = now;
}

void GamePropComputer::update() {
    // The stick is ignored while the hardware screen is open, so moving through that screen leaves
    // the selected part unchanged.
    if (!_HardwareChangeActive || !input::InputEventManager::IsGamePadControlled() ||
        core::screens().isOpen(ui::GUIType::CHANGE_HARDWARE))
        return;
    StepHardwareSelection(assets::TSInput::GUI_Navigation_Joystick_Horizontal_A.Value(),
                          engine::Time::timeSinceLevelLoad());
}

void GamePropComputer::SetColor(engine::Transform* parent, engine::Color color) {
    if (!parent) return;
    for (engine::MeshRenderer* renderer :
         parent->gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
        std::shared_ptr<engine::Material> material = renderer->material();
        // A renderer can be without a material; it is skipped and the rest are still coloured.
        if (!material) continue;
        material->setColor("_EmissionColor", color);
        material->setColor("_Color2", color);
        material->setColor("_TintColor", color);
    }
}

}  // namespace story

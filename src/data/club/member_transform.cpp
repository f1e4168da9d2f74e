/*
 * Keeps a character's position and rotation as JSON text in its row and puts them back on a
 * transform. The two are written and read separately, so one that does not parse leaves the other
 * usable.
 */
#include "data/club/member_transform.h"

#include <string>

#include "base/util/utils.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

using core::Utils;

namespace DB {
namespace {

template <class T>
std::optional<T> readPlacement(const DbString& text, int id, const char* column) {
    // An empty column gives none silently; only text that is present but fails to parse is logged.
    if (text.isNullOrEmpty()) return std::nullopt;
    auto value = Utils::GetFromJson<T>(text.str());
    if (!value)
        engine::Log::warning(std::string("The saved ") + column + " of character " +
                             std::to_string(id) + " does not read; the default stays");
    return value;
}

}  // namespace

void CCeo_My_TeamMember_Transform::SetPlacement(const engine::Transform& transform) {
    SetPosition(transform.position());
    SetRotation(transform.rotation());
}

void CCeo_My_TeamMember_Transform::SetPosition(const engine::Vec3& position) {
    Position = Utils::GetJsonFromClass(position);
}

void CCeo_My_TeamMember_Transform::SetRotation(const engine::Quat& rotation) {
    Rotation = Utils::GetJsonFromClass(rotation);
}

std::optional<engine::Vec3> CCeo_My_TeamMember_Transform::GetPosition() const {
    return readPlacement<engine::Vec3>(Position, id.get(), "Position");
}

std::optional<engine::Quat> CCeo_My_TeamMember_Transform::GetRotation() const {
    return readPlacement<engine::Quat>(Rotation, id.get(), "Rotation");
}

void CCeo_My_TeamMember_Transform::RestorePlacement(engine::Transform& transform,
                                                    const engine::Vec3& defaultPosition) const {
    std::optional<engine::Vec3> position;
    // A saved position counts only together with a saved state: while StateMachine is empty, the
    // Position column is not even read.
    if (!StateMachine.isNullOrEmpty()) position = GetPosition();
    transform.setPosition(position.value_or(defaultPosition));
    // There is no default rotation: without a readable one the transform keeps the rotation it
    // already has.
    if (auto rotation = GetRotation()) transform.setRotation(*rotation);
}

}  // namespace DB

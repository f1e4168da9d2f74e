/*
 * Stateless helpers for clearing, placing and spawning scene objects, for converting colours and
 * saved positions or rotations to and from text, and for finding week days. The spawning templates
 * in the header call spawn first, then place when an anchor variant is used, and finally search
 * the copy for its component. Text that cannot be read ends in a default value.
 */
#include "base/util/extensions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/util/utils.h"

namespace core {

namespace {

int channelByte(float channel) {
    // Halves go to the even neighbour, as the engine's rounding does; NaN reads as 0.
    if (std::isnan(channel)) return 0;
    // With the default rounding mode 0.5 gives 127.5 and so 128. Clamping before the cast keeps
    // infinities and other out-of-range values from reaching int.
    float scaled = std::nearbyint(channel * 255.0f);
    return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

void Extensions::RemoveAllChildren(engine::Transform& transform) {
    while (transform.childCount() > 0) {
        engine::Transform* child = transform.child(0);
        // Detaching takes the child out of the list the loop counts, so the loop's end does not
        // depend on when destroy takes effect.
        child->setParent(nullptr);
        engine::destroy(&child->gameObject());
    }
}

void Extensions::destroyAllChildren(engine::Transform& transform) {
    auto children = transform.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        engine::destroy(&(*it)->gameObject());
}

void Extensions::GoToZero(engine::Transform& transform) {
    transform.localPosition = engine::Vec3::zero();
    transform.localRotation = engine::Quat::identity();
}

void Extensions::GoToTransform(engine::Transform& transform, const engine::Transform* origin) {
    if (!origin) {
        GoToZero(transform);
        return;
    }
    transform.localPosition = origin->localPosition;
    transform.localRotation = origin->localRotation;
    transform.localScale = origin->localScale;
}

engine::GameObject* Extensions::spawn(const std::string& prefab) {
    auto& runtime = engine::Runtime::get();
    // The null result passes through CheckAndSpawn, which skips placing and returns null as well.
    if (!runtime.hasPrefab(prefab)) return nullptr;
    return runtime.instantiate(prefab);
}

void Extensions::place(engine::GameObject& copy, const engine::Transform* anchor,
                       std::string_view name) {
    (void)name;  // the missing-anchor warning goes to a sink that discards it
    // World position and rotation are set here, unlike the local ones in GoToTransform, and the
    // copy keeps its own scale.
    if (anchor) {
        copy.transform().setPosition(anchor->position());
        copy.transform().setRotation(anchor->rotation());
    } else {
        copy.transform().setPosition(engine::Vec3::zero());
        copy.transform().setRotation(engine::Quat::identity());
    }
}

engine::Color Extensions::StringToColor(const engine::Color& color, std::string_view text) {
    (void)color;
    std::string html(text);
    // A "#" anywhere in the text, not just in front, keeps one from being added.
    if (html.find('#') == std::string::npos) html.insert(html.begin(), '#');
    engine::Color out;  // all channels 0 unless the text parses
    engine::tryParseHtmlColor(html, out);
    return out;
}

std::string Extensions::ColorToString(const engine::Color& color) {
    // Six digits and the terminator fit because channelByte stays within 0 to 255, two hex digits
    // a channel.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", channelByte(color.r), channelByte(color.g),
                  channelByte(color.b));
    return buffer;
}

GameDate Extensions::GetNextWeekday(const GameDate& date, DayOfWeek weekday) {
    // Adding 7 keeps the remainder from going negative: Friday (5) to Monday (1) is (1 + 7 - 5) %
    // 7 = 3 days.
    int days = (static_cast<int>(weekday) + 7 - static_cast<int>(date.dayOfWeek())) % 7;
    return date.addDays(days);
}

GameDate Extensions::getWeeksDay(const GameDate& date, DayOfWeek weekday) {
    int r = (static_cast<int>(weekday) - static_cast<int>(date.dayOfWeek())) % 7;
    // Sunday is numbered 0, so from a Wednesday (3) r is -3; adding 7 gives 4, the Sunday after
    // the date instead of the one before.
    if (weekday == DayOfWeek::Sunday && r < 0) r += 7;
    return date.addDays(r);
}

std::string Extensions::GetSaveString(const engine::Vec3& position) {
    return Utils::GetJsonFromClass(position);
}

engine::Vec3 Extensions::RestoreFromSaveString(const engine::Vec3& position,
                                               std::string_view text) {
    (void)position;
    // The position passed in plays no part in the result, even when the text does not read.
    return Utils::GetFromJson<engine::Vec3>(text).value_or(engine::Vec3::zero());
}

std::string Extensions::GetSaveString(const engine::Quat& rotation) {
    return Utils::GetJsonFromClass(rotation);
}

engine::Quat Extensions::RestoreFromSaveString(const engine::Quat& rotation,
                                               std::string_view text) {
    (void)rotation;
    return Utils::GetFromJson<engine::Quat>(text).value_or(engine::Quat::identity());
}

}  // namespace core

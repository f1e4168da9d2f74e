#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "base/time/game_date.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"

namespace core {

// Helpers for scene objects, colours, week days, save texts of positions and shuffling.
class Extensions {
  public:
    // Detaches and destroys the first child until none is left.
    static void RemoveAllChildren(engine::Transform& transform);
    // Destroys every child's object, last to first, without detaching them.
    static void destroyAllChildren(engine::Transform& transform);
    // Local position zero and local rotation identity; the scale stays.
    static void GoToZero(engine::Transform& transform);
    // Copies the origin's local position, rotation and scale; no origin: GoToZero.
    static void GoToTransform(engine::Transform& transform, const engine::Transform* origin);

    // A copy of the prefab in the scene and its component T (on the root, else the first one
    // among its children); none when the prefab is not registered or the copy lacks T.
    template <class T>
    static T* CheckAndSpawn(const std::string& prefab, std::string_view name) {
        (void)name;
        return spawnComponent<T>(spawn(prefab));
    }
    // The same, placed at the anchor's world position and rotation (at the origin without one).
    template <class T>
    static T* CheckAndSpawn(const std::string& prefab, std::string_view name,
                            const engine::Transform* anchor) {
        engine::GameObject* copy = spawn(prefab);
        if (copy) place(*copy, anchor, name);
        return spawnComponent<T>(copy);
    }

    // Shuffles in place: while n > 1, draw k from [0, n), lower n and swap places k and n.
    template <class List>
    static void Shuffle(List& list) {
        auto n = static_cast<int>(std::size(list));
        auto first = std::begin(list);
        while (n > 1) {
            int k = engine::Random::Range(0, n);
            --n;
            std::iter_swap(first + k, first + n);
        }
    }

    // A "#" is put in front of a text without one; hex forms #RGB, #RRGGBB, #RGBA, #RRGGBBAA.
    // A text that does not parse gives all channels 0.
    static engine::Color StringToColor(const engine::Color& color, std::string_view text);
    // Six upper-case hex digits for red, green and blue, without "#" or alpha.
    static std::string ColorToString(const engine::Color& color);

    // The next such week day, or the same date when it already falls on it (time stays).
    static GameDate GetNextWeekday(const GameDate& date, DayOfWeek weekday);
    // That week day within the date's Monday-to-Sunday week.
    static GameDate getWeeksDay(const GameDate& date, DayOfWeek weekday);

    // Compact JSON of a position or rotation (one line, no TAB), and back. A text that does
    // not read gives zero (position) or the identity (rotation) and logs a warning.
    static std::string GetSaveString(const engine::Vec3& position);
    static engine::Vec3 RestoreFromSaveString(const engine::Vec3& position, std::string_view text);
    static std::string GetSaveString(const engine::Quat& rotation);
    static engine::Quat RestoreFromSaveString(const engine::Quat& rotation, std::string_view text);

  private:
    static engine::GameObject* spawn(const std::string& prefab);
    static void place(engine::GameObject& copy, const engine::Transform* anchor,
                      std::string_view name);

    template <class T>
    static T* spawnComponent(engine::GameObject* copy) {
        if (!copy) return nullptr;
        if (T* own = copy->getComponent<T>()) return own;
        for (auto* child : copy->transform().children())
            if (T* found = child->gameObject().getComponentInChildren<T>()) return found;
        return nullptr;
    }
};

}  // namespace core

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/util/enum_util.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace core {

// JSON with 32-bit float numbers and keys kept in insertion order: positions and rotations are
// written with the shortest text that reads back to the same float ({"x":1.5,"y":0.0,"z":-2.0}).
using CompactJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                         std::int64_t, std::uint64_t, float>;

}  // namespace core

namespace engine {
void to_json(core::CompactJson& j, const Vec3& v);
void from_json(const core::CompactJson& j, Vec3& v);
void to_json(core::CompactJson& j, const Quat& q);
void from_json(const core::CompactJson& j, Quat& q);
}  // namespace engine

namespace core {

class Utils {
  public:
    // JSON text without indentation or line breaks.
    static std::string GetJsonFromClass(const engine::Vec3& value);
    static std::string GetJsonFromClass(const engine::Quat& value);
    static std::string GetJsonFromClass(const nlohmann::json& value) { return value.dump(); }
    static std::string GetJsonFromClass(const CompactJson& value) { return value.dump(); }
    // Any type with a to_json for nlohmann::json.
    template <class T>
    static std::string GetJsonFromClass(const T& value) {
        return nlohmann::json(value).dump();
    }

    // The value read from the text; none (and a warning) for text that is not JSON of the type.
    template <class T>
    static std::optional<T> GetFromJson(std::string_view text) {
        using Json =
            std::conditional_t<std::is_same_v<T, engine::Vec3> || std::is_same_v<T, engine::Quat>,
                               CompactJson, nlohmann::json>;
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded()) {
            warnBadJson(text);
            return std::nullopt;
        }
        try {
            return j.template get<T>();
        } catch (const nlohmann::json::exception&) {
            warnBadJson(text);
            return std::nullopt;
        }
    }

    // MD5 of the text's bytes as 32 lower-case hex digits.
    static std::string Md5Sum(std::string_view strToEncrypt);

    // An index drawn in proportion to the weights (one float draw from the engine's random);
    // the last index when no running total exceeds the draw; -1 for no weights.
    static int GetOneIndexRandom(std::span<const float> probs);

    // A routine for the caller to start: waits `delay` real seconds (or, for 0 or less, until
    // the end of the frame), then calls the callback once.
    static engine::Routine DelayedFunction(std::function<void()> callback, float delay);

    // The value of a name (exact, or ignoring case); none for an unknown name.
    template <NamedEnum E>
    static std::optional<E> ParseEnum(std::string_view name, bool ignoreCase) {
        return parseEnum<E>(name, ignoreCase);
    }
    // True and the value for a known name; false and the value 0 otherwise.
    template <NamedEnum E>
    static bool ParseEnum(std::string_view name, bool ignoreCase, E& out) {
        auto value = parseEnum<E>(name, ignoreCase);
        out = value.value_or(E{});
        return value.has_value();
    }
    // Case-sensitive.
    template <NamedEnum E>
    static std::optional<E> parseenum(std::string_view text) {
        return parseEnum<E>(text, false);
    }

  private:
    static void warnBadJson(std::string_view text);
};

}  // namespace core

/*
 * Gives screen types names at run time, beside the ones in the enum's declared table. Constructing
 * a ScreenTypeName adds one value and name to a shared registry, and the lookups search the
 * declared table before that registry. Registration has to come before the lookups that need it,
 * as a value not yet added reads as unnamed.
 */
#include "base/ui/gui_type.h"

#include <deque>
#include <vector>

#include "engine/core/log.h"

namespace ui {

namespace {

// Filled while the program starts, before any name is looked up.
struct NamedScreenTypes {
    std::deque<std::string> names;  // kept in place: the entries view them
    std::vector<enum_detail::Entry<GUIType>> entries;
};

// A function-local static is built on the first call, so ScreenTypeName objects in other source
// files can register during static initialisation in whatever order they run.
NamedScreenTypes& namedScreenTypes() {
    static NamedScreenTypes named;
    return named;
}

}  // namespace

ScreenTypeName::ScreenTypeName(GUIType type, std::string_view name) {
    const std::string number = std::to_string(static_cast<int>(type));
    if (enumIsDefined(type)) {
        engine::Log::error("Screen type " + number + " is already named; '" + std::string(name) +
                           "' is not added");
        return;
    }
    // parseEnum also accepts the number of a defined value, so a name such as "5" is refused once
    // 5 has a name.
    if (name.empty() || parseEnum<GUIType>(name)) {
        engine::Log::error("The screen type name '" + std::string(name) + "' is empty or taken; " +
                           number + " keeps none");
        return;
    }
    NamedScreenTypes& named = namedScreenTypes();
    named.names.emplace_back(name);
    named.entries.push_back({type, named.names.back()});
}

std::string_view enumNameView(GUIType type) {
    // The leading :: picks the template over the declared table; unqualified, the call would come
    // back to this function.
    std::string_view declared = ::enumNameView(type);
    if (!declared.empty()) return declared;
    for (const auto& entry : namedScreenTypes().entries)
        if (entry.value == type) return entry.name;
    return {};
}

std::string enumName(GUIType type) {
    std::string_view name = enumNameView(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

bool enumIsDefined(GUIType type) {
    return !enumNameView(type).empty();
}

}  // namespace ui

template <>
std::optional<ui::GUIType> parseEnum<ui::GUIType>(std::string_view text, bool ignoreCase) {
    using ui::GUIType;
    std::string_view name = enum_detail::trim(text);
    if (name.empty()) return std::nullopt;
    const auto& named = ui::namedScreenTypes().entries;
    for (const auto& entry : enumEntries<GUIType>())
        if (entry.name == name) return entry.value;
    for (const auto& entry : named)
        if (entry.name == name) return entry.value;
    if (ignoreCase) {
        for (const auto& entry : enumEntries<GUIType>())
            if (enum_detail::equalsIgnoreCase(entry.name, name)) return entry.value;
        for (const auto& entry : named)
            if (enum_detail::equalsIgnoreCase(entry.name, name)) return entry.value;
    }
    if (auto number = enum_detail::parseInteger(name)) {
        auto value = static_cast<GUIType>(*number);
        // Casting back catches numbers too wide for int: 4294967296 would narrow to 0 and no
        // longer match.
        if (static_cast<long long>(static_cast<int>(value)) == *number && ui::enumIsDefined(value))
            return value;
    }
    return std::nullopt;
}

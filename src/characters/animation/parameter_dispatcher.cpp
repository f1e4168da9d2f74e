/*
 * Watches a float that animation clips can move and, when its rounded value changes, applies the
 * list entry of that number to the child animators gathered at start. The values are stored as
 * text, so they are trimmed, lowercased and parsed each time an entry is applied to a child.
 */
#include "characters/animation/parameter_dispatcher.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/log.h"
#include "engine/world/animator.h"

namespace characters {

namespace {

// Text made only of spaces becomes empty, which later reads as false or 0.
std::string normalized(const std::string& value) {
    size_t first = 0, last = value.size();
    while (first < last && std::isspace(static_cast<unsigned char>(value[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(value[last - 1])))
        --last;
    std::string out = value.substr(first, last - first);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whole text as a number, else 0; a leading '+' is allowed.
template <class T>
T parsed(std::string_view text) {
    // std::from_chars accepts a leading minus but not a plus, so "+5" has to lose its sign to
    // parse as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Trailing characters and out-of-range numbers count as failures: read as an int, "1.5" stops
    // at the dot and gives 0, not 1.
    if (ec != std::errc() || ptr != end || text.empty()) return T{};
    return value;
}

}  // namespace

void AnimatorParent_ParameterDispatcher::start() {
    myAnimator = gameObject().getComponent<engine::Animator>();
    childAnimators.clear();
    // The list is built once, so a child animator that is disabled at this moment is not added
    // when it is enabled later.
    for (engine::Animator* animator : gameObject().getComponentsInChildren<engine::Animator>())
        if (animator != myAnimator && animator->isActiveAndEnabled())
            childAnimators.push_back(animator);
}

void AnimatorParent_ParameterDispatcher::update() {
    // Halves go to the even neighbour.
    const int index = static_cast<int>(std::nearbyint(ParameterChangeIndex));
    // Rounding gives 0 for 0.5 and 2 for both 1.5 and 2.5. Moving from 1.2 to 1.4 sends nothing,
    // and applying the same entry again needs another index in between, such as -1.
    if (index == LastIntegerValue) return;
    // Stored before dispatching, so an index past the end logs its error once and not on every
    // frame.
    LastIntegerValue = index;
    dispatch(index);
}

void AnimatorParent_ParameterDispatcher::dispatch(int index) {
    // Negative means no entry. This test must precede the cast below, which would turn -1 into a
    // huge index.
    if (index < 0) return;
    if (static_cast<size_t>(index) >= ParameterList.size()) {
        engine::Log::error("Parameter list (n=" + std::to_string(ParameterList.size()) +
                           ") is shorter than the provided index (" + std::to_string(index) + ")");
        return;
    }
    for (engine::Animator* child : childAnimators)
        if (child) apply(ParameterList[static_cast<size_t>(index)], *child);
}

void AnimatorParent_ParameterDispatcher::apply(const AnimatorParameter& parameter,
                                               engine::Animator& animator) {
    const std::string value = normalized(parameter.ParameterValue);
    switch (parameter.ParameterType) {
        case EType::Trigger:
            animator.setTrigger(parameter.ParameterName);
            break;
        case EType::Bool:
            // Only "true", in any letter case, sets the flag; "1" sets it to false.
            animator.setBool(parameter.ParameterName, value == "true");
            break;
        case EType::Int:
            animator.setInteger(parameter.ParameterName, parsed<int>(value));
            break;
        case EType::Float:
            animator.setFloat(parameter.ParameterName, parsed<float>(value));
            break;
    }
}

}  // namespace characters

#pragma once

// The kind of an individual task state, by which its icon is chosen: the activity of a relax,
// the outing of a free day, the staff type of a talk.

#include <optional>
#include <string>

namespace core {
class BaseState;
}  // namespace core

namespace house {

// The kind's name; none for any other state, or a state that was given no kind.
std::optional<std::string> individualTaskKind(const core::BaseState& state);

}  // namespace house

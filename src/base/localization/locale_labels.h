#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core {

// Placeholder labels of a text, in the order they were added: name, value.
using LocaleLabels = std::vector<std::pair<std::string, std::string>>;

}  // namespace core

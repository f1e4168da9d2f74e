#pragma once

// The story props' own templates: the floor's click marker and a basic set of computer parts.

#include <string>
#include <vector>

namespace engine {
class Runtime;
}  // namespace engine

namespace story {

// A part on offer: its type name and id ("Hardware_<type>/Prop_<id>").
struct HardwarePartTemplate {
    const char* type;
    const char* id;
};

const std::vector<HardwarePartTemplate>& basicHardwareParts();

void registerStoryPropContent(engine::Runtime& runtime);

}  // namespace story

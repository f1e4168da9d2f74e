#pragma once

namespace engine {
class Runtime;
}

namespace house {

// The standard character body "NPC_Social_mainchar" (animator, skeleton and looks builder), the
// special visitors' effects below "Special_Characters/" and their animator controllers below
// "SpecialCharacters/".
void registerSpawnerContent(engine::Runtime& runtime);

}  // namespace house

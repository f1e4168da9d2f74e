#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}  // namespace engine

namespace house {

// The scenes of the club's five houses, in house order.
const std::vector<std::string>& houseSceneNames();
// Builds the floor, rooms, props, areas and anchors of a house scene; nothing for another name.
void buildHouseContent(const std::string& sceneName);
// The structure models "House_Levels/<kind>_<level>" with their tagged state holders.
void registerStructureModels(engine::Runtime& runtime);

}  // namespace house

#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Every object under `root` (itself included, inactive ones too) that carries `tag`, depth first
// in child order.
std::vector<GameObject*> findWithTagInHierarchy(Transform& root, const std::string& tag);

}  // namespace engine

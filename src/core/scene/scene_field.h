#pragma once

#include <string>

namespace core {

// A reference to a scene in a scene's settings; only its name is used at run time.
struct SceneField {
    std::string m_SceneName;
    int m_SceneID = 0;

    SceneField() = default;
    SceneField(std::string name) : m_SceneName(std::move(name)) {}
    const std::string& SceneName() const { return m_SceneName; }
};

}  // namespace core

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> rootGameObjects() const;

  private:
    friend class Runtime;
    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
};

// An operation that completes over several frames (scene loads, asset releases).
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false, a scene load stops at 0.9 and waits.
    bool allowSceneActivation = true;
    void onCompleted(std::function<void()> callback);

  private:
    friend class Runtime;
    float progress_ = 0;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine

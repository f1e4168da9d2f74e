#pragma once

// How the table hub has a saved game loaded: through the save-data manager.

#include <functional>
#include <string>

namespace DB {

class SaveLoadPort {
  public:
    virtual ~SaveLoadPort() = default;
    // Loads the game stored at `path`, then calls `onDone`.
    virtual void LoadGame(const std::string& path, std::function<void()> onDone) = 0;
};

class NotBuiltSaveLoadPort : public SaveLoadPort {
  public:
    void LoadGame(const std::string& path, std::function<void()> onDone) override;
};

}  // namespace DB

#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "engine/render/texture.h"

namespace core {

// An in-memory cache of at most 100 textures by file path, in front of the save's photo files.
class GamePhotoManager {
  public:
    VANTARO_NESTED_ENUM(Type, int, Social = 0);

    static constexpr size_t kCapacity = 100;

    // The cached texture, else the file read through the save-data manager (cached when read).
    static std::shared_ptr<engine::Texture> GetPhoto(const std::string& filePath);
    // The cached texture, which becomes the most recently used; none on a miss.
    static std::shared_ptr<engine::Texture> GetPhotoCache(const std::string& filePath);
    // Stores the texture; over the capacity the least recently used path goes.
    static void SetPhotoCache(const std::string& filePath,
                              std::shared_ptr<engine::Texture> texture);
    // Stores it, and writes it to the file too when asked.
    static void SetPhoto(const std::string& filePath, std::shared_ptr<engine::Texture> texture,
                         bool persist);
    // <data folder>/<save hash>/<kind>/<MD5 of the id>.jpg, with both folders created.
    static std::string GetFilePath(Type type, const std::string& uniqueId);
    static void ClearSavegameDirectory();

    // Paths, least recently used first.
    static const std::deque<std::string>& cacheQueue() { return state().queue; }
    static size_t size() { return state().cache.size(); }
    static void reset();

  private:
    struct State {
        std::map<std::string, std::shared_ptr<engine::Texture>> cache;
        std::deque<std::string> queue;
    };
    static State& state();
    static std::string saveDirectory();
};

}  // namespace core

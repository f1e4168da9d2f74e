#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Key-value preferences (string, int, float), persisted as JSON in the persistent data folder.
class PlayerPrefs {
  public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the store to disk (atomically); false when the write failed.
    static bool Save();
    // Writes the store as it is now on the file worker (background_files); `done(ok)` runs on
    // the main thread when the file is written or the write failed (which is logged).
    static void SaveLater(std::function<void(bool ok)> done = {});

    // Forgets the in-memory store; the next access reads the file again (a restart, for tests).
    static void reload();
    static std::filesystem::path file();
};

}  // namespace engine

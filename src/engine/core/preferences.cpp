#include "engine/core/preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

using nlohmann::json;

std::optional<json>& cache() {
    static std::optional<json> store;
    return store;
}

json& store() {
    auto& c = cache();
    if (!c) {
        c = json::object();
        std::ifstream in(PlayerPrefs::file(), std::ios::binary);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            json parsed = json::parse(ss.str(), nullptr, false);
            if (parsed.is_object())
                c = std::move(parsed);
            else
                Log::warning("Preferences file is damaged and was ignored");
        }
    }
    return *c;
}

}  // namespace

std::filesystem::path PlayerPrefs::file() {
    return Paths::persistentData() / "prefs.json";
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    store()[key] = {{"type", "string"}, {"value", value}};
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    auto& s = store();
    auto it = s.find(key);
    if (it == s.end() || (*it)["type"] != "string") return fallback;
    return (*it)["value"].get<std::string>();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    store()[key] = {{"type", "int"}, {"value", value}};
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    auto& s = store();
    auto it = s.find(key);
    if (it == s.end() || (*it)["type"] != "int") return fallback;
    return (*it)["value"].get<int>();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    store()[key] = {{"type", "float"}, {"value", value}};
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    auto& s = store();
    auto it = s.find(key);
    if (it == s.end() || (*it)["type"] != "float") return fallback;
    return (*it)["value"].get<float>();
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return store().contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    store().erase(key);
}
void PlayerPrefs::DeleteAll() {
    store() = json::object();
}

bool PlayerPrefs::Save() {
    auto path = file();
    if (!Paths::ensureDirectory(path.parent_path())) {
        Log::error("Preferences folder cannot be created: " + path.parent_path().string());
        return false;
    }
    std::string text = store().dump(1);
    auto result = writeFileAtomic(path, text);
    if (!result.ok) Log::error("Preferences could not be saved: " + result.message);
    return result.ok;
}

void PlayerPrefs::reload() {
    cache().reset();
}

}  // namespace engine

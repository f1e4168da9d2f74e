/*
 * Keeps typed preference records in one in-memory JSON object that store() loads from disk on
 * first access. Setters and deletions change memory only; Save() and SaveLater() turn the whole
 * object into text and write it. Getters go through recordValue(), which checks the record's shape
 * and type, and they return the caller's fallback when anything does not fit. Nothing here locks
 * the shared store, so calls from several threads need ordering from outside.
 */
#include "engine/core/preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/background_files.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

using nlohmann::json;

std::string printableType(const json& type) {
    std::string name = type.get<std::string>();
    if (name.size() > 16) name.resize(16);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return name;
}

std::optional<json>& cache() {
    static std::optional<json> store;
    return store;
}

// The file exists but could not be read: it is not replaced by a save.
bool& unreadable() {
    static bool flag = false;
    return flag;
}

// Keys already warned about since the last load, so that a bad record warns once.
std::set<std::string>& warnedKeys() {
    static std::set<std::string> keys;
    return keys;
}

void loadFile(json& out) {
    const auto path = PlayerPrefs::file();
    // Earlier versions kept the preferences in the data folder.
    Paths::moveFromFormerPlace(Paths::persistentData() / "prefs.json", path);
    // A write handed over by SaveLater() may still be under way for this file.
    background_files::waitFor(path);
    std::error_code ec;
    // A file that is absent is the normal first run: the store stays empty, without a warning, and
    // saving stays allowed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    std::string reason;
    std::optional<std::string> text = readFile(path, &reason);
    if (!text) {
        unreadable() = true;
        Log::warning("Preferences file " + path.string() + " cannot be read (" + reason +
                     "); defaults are used and the file is left as it is");
        return;
    }
    // With exceptions off, broken text gives a discarded value, which is not an object. Valid JSON
    // of another kind, such as [1], takes the same path below.
    json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
        out = std::move(parsed);
        return;
    }
    std::string error;
    // Once a copy is kept, the flag stays clear and a later save may replace the damaged file.
    // Without a copy the flag is set, because a save would destroy the only one.
    if (auto copy = keepDamagedCopy(path, &error)) {
        Log::warning("Preferences file is damaged and was ignored; it is kept as " +
                     copy->string());
    } else {
        unreadable() = true;
        Log::warning("Preferences file is damaged and was ignored; it cannot be set aside (" +
                     error + ") and is left as it is");
    }
}

json& store() {
    auto& c = cache();
    if (!c) {
        // The empty object is the result when loadFile() returns early. The flag and the warned
        // keys must be cleared before the load, since the load may set the flag again.
        c = json::object();
        unreadable() = false;
        warnedKeys().clear();
        loadFile(*c);
    }
    return *c;
}

void warnOnce(const std::string& key, const std::string& what) {
    if (warnedKeys().insert(key).second)
        Log::warning("Preference \"" + key + "\" " + what + "; the default is used");
}

// The stored value of `key` when its record is an object of `type` with a value; else none,
// with a warning when a record is there but has the wrong shape.
const json* recordValue(const std::string& key, const char* type) {
    auto& s = store();
    auto it = s.find(key);
    if (it == s.end()) return nullptr;
    if (!it->is_object()) {
        warnOnce(key, "is not a preference record");
        return nullptr;
    }
    auto t = it->find("type");
    auto v = it->find("value");
    if (t == it->end() || v == it->end() || !t->is_string()) {
        warnOnce(key, "is not a preference record");
        return nullptr;
    }
    // Types are not converted: a key written by SetInt() gives GetFloat() its fallback and one
    // warning.
    if (*t != type) {
        warnOnce(key, "holds a " + printableType(*t) + ", not a " + type);
        return nullptr;
    }
    return &*v;
}

}  // namespace

// Follows the current configuration folder on every call, but the loaded store does not: after
// Paths::setRoot(), reload() is needed to read the file under the new root.
std::filesystem::path PlayerPrefs::file() {
    return Paths::configuration() / "prefs.json";
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    store()[key] = {{"type", "string"}, {"value", value}};
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    const json* v = recordValue(key, "string");
    if (!v) return fallback;
    if (!v->is_string()) {
        warnOnce(key, "is not a text");
        return fallback;
    }
    return v->get<std::string>();
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    store()[key] = {{"type", "int"}, {"value", value}};
}

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    const json* v = recordValue(key, "int");
    if (!v) return fallback;
    if (v->is_number_integer()) {
        // The parser keeps non-negative integers as unsigned. Read as signed, 18446744073709551615
        // would turn into -1 and pass the range check, so each kind is compared in its own type.
        if (v->is_number_unsigned()) {
            auto n = v->get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(n);
        } else {
            auto n = v->get<std::int64_t>();
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return static_cast<int>(n);
        }
    } else if (v->is_number_float()) {
        double d = v->get<double>();
        // A float is accepted when it is whole: 2.0 gives 2, while 2.5 gives the fallback. The
        // range is checked before the cast because casting a double outside int's range is
        // undefined.
        if (std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    warnOnce(key, "is not a whole number in the range of an int");
    return fallback;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    store()[key] = {{"type", "float"}, {"value", value}};
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    const json* v = recordValue(key, "float");
    if (!v) return fallback;
    if (v->is_number()) {
        // Any JSON number will do, so a stored 1 reads as 1.0. The check runs on the double,
        // before narrowing: 1e39 is beyond a float and gives the fallback.
        double d = v->get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
            return static_cast<float>(d);
    }
    warnOnce(key, "is not a number in the range of a float");
    return fallback;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return store().contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    store().erase(key);
}
void PlayerPrefs::DeleteAll() {
    // The file keeps its old content until the next save.
    store() = json::object();
}

namespace {

// The preferences file's text, or none (after logging) when it must not be written.
std::optional<std::string> textToSave(const std::filesystem::path& path) {
    if (!Paths::ensureDirectory(path.parent_path())) {
        Log::error("Preferences folder cannot be created: " + path.parent_path().string());
        return std::nullopt;
    }
    if (unreadable()) {
        Log::error("Preferences could not be saved: " + path.string() +
                   " could not be read and is not replaced");
        return std::nullopt;
    }
    // A text that is not UTF-8 is written with replacement characters rather than lost.
    return store().dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void reportWrite(const WriteResult& result) {
    if (!result.ok) Log::error("Preferences could not be saved: " + result.message);
}

}  // namespace

bool PlayerPrefs::Save() {
    auto path = file();
    std::optional<std::string> text = textToSave(path);
    if (!text) return false;
    auto result = writeFileAtomic(path, *text);
    reportWrite(result);
    return result.ok;
}

void PlayerPrefs::SaveLater(std::function<void(bool ok)> done) {
    auto path = file();
    std::optional<std::string> text = textToSave(path);
    if (!text) {
        // Here `done` runs before SaveLater() returns, so callers must be ready for that.
        if (done) done(false);
        return;
    }
    // The text was made above, so changes after this call are not part of this write.
    background_files::writeLater({{path, std::move(*text)}},
                                 [done = std::move(done)](const WriteResult& result) {
                                     reportWrite(result);
                                     if (done) done(result.ok);
                                 });
}

void PlayerPrefs::reload() {
    // Changes that were not saved are lost. The flag and the warned keys are cleared by the next
    // store() call, not here.
    cache().reset();
}

}  // namespace engine

/*
 * Keeps one options record for the whole process, turns it into JSON for the preferences and back,
 * and hands its values to the sound, display and locale code. The getters and setters go through
 * record(), which loads on first use, so callers need not call Load themselves. Getters give
 * references into that record. Edits made through them reach the preferences with a Save, and the
 * running game with the matching Update method. Reading is lenient: an absent or unfit member
 * keeps its default, so a partial record still loads.
 */
#include "core/options/game_options.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/localization/locale_manager.h"
#include "core/options/graphic_options_helper.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"

namespace core {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A float as the shortest decimal that reads back the same, so 0.2 is stored as 0.2.
double storedNumber(float value) {
    // JSON has no NaN or infinity; nlohmann would write null, which read() skips, so 0 is stored
    // instead.
    if (!std::isfinite(value)) return 0.0;
    char buffer[64];
    // Widening 0.2f directly gives 0.2000000029..., and those digits would land in the text. One
    // byte is held back because to_chars writes no terminator and strtod needs one.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

// A member present with the right kind of value replaces the default; anything else keeps it.
void read(const json& object, const char* name, float& out) {
    auto it = object.find(name);
    if (it != object.end() && it->is_number()) out = it->get<float>();
}

// A value outside the int range leaves the default: 2147483648 is one too many and is ignored.
void read(const json& object, const char* name, int& out) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return;
    if (it->is_number_integer()) {
        auto value = it->get<int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX) out = static_cast<int>(value);
    } else {
        // Truncated before the range test, so 59.94 gives 59 and 2147483647.5 still fits. The test
        // precedes the cast because casting a double that int cannot hold is undefined.
        double value = std::trunc(it->get<double>());
        if (value >= INT32_MIN && value <= INT32_MAX) out = static_cast<int>(value);
    }
}

void read(const json& object, const char* name, bool& out) {
    auto it = object.find(name);
    if (it != object.end() && it->is_boolean()) out = it->get<bool>();
}

void read(const json& object, const char* name, std::string& out) {
    auto it = object.find(name);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}

// The pointer refers into the parsed document and is valid while that lives. Null covers both an
// absent member and one of another type; the caller then skips the section and its defaults stand.
const json* member(const json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_object() ? &*it : nullptr;
}

}  // namespace

// Runs whenever a Graphics is default-built, also inside OptionFile{} and fromJson, so the display
// port has to be in place before the first record is made.
GameOptions::Graphics::Graphics() {
    resolution = base::port<core::DisplayPort>().defaultResolution();
}

std::string GameOptions::toJson(const OptionFile& file) {
    const auto& s = file.sound;
    const auto& g = file.graphics;
    // The ordered variant keeps members in the order written here; plain json would sort them by
    // name.
    ordered_json out;
    out["sound"] = {{"General", storedNumber(s.General)},
                    {"Music", storedNumber(s.Music)},
                    {"FX", storedNumber(s.FX)}};
    ordered_json resolution = {{"width", g.resolution.width},
                               {"height", g.resolution.height},
                               {"refreshRate", g.resolution.refreshRate}};
    out["graphics"] = {{"Quality", g.Quality},       {"texture", g.texture},
                       {"vsync", g.vsync},           {"resolution", resolution},
                       {"fullScreen", g.fullScreen}, {"uiSize", storedNumber(g.uiSize)}};
    out["general"] = {{"language", file.general.language},
                      {"favouriteTeam", file.general.favouriteTeam}};
    return out.dump();
}

// Fills a default record section by section: {"sound":{"Music":0.5}} gives Music 0.5 and leaves
// General and FX at 1. The error pointer may be null and is written on failure alone.
std::optional<GameOptions::OptionFile> GameOptions::fromJson(const std::string& text,
                                                             std::string* error) {
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        if (error) *error = "The options text holds no record";
        return std::nullopt;
    }
    OptionFile file;
    if (const json* s = member(parsed, "sound")) {
        read(*s, "General", file.sound.General);
        read(*s, "Music", file.sound.Music);
        read(*s, "FX", file.sound.FX);
    }
    if (const json* g = member(parsed, "graphics")) {
        auto& graphics = file.graphics;
        read(*g, "Quality", graphics.Quality);
        read(*g, "texture", graphics.texture);
        read(*g, "vsync", graphics.vsync);
        if (const json* r = member(*g, "resolution")) {
            read(*r, "width", graphics.resolution.width);
            read(*r, "height", graphics.resolution.height);
            read(*r, "refreshRate", graphics.resolution.refreshRate);
        }
        read(*g, "fullScreen", graphics.fullScreen);
        read(*g, "uiSize", graphics.uiSize);
    }
    if (const json* general = member(parsed, "general")) {
        read(*general, "language", file.general.language);
        read(*general, "favouriteTeam", file.general.favouriteTeam);
    }
    return file;
}

// Leaves a record in place whether the text was read or not, which record() relies on when it
// dereferences data. Edits not yet saved are replaced.
void GameOptions::Load() {
    std::string text = engine::PlayerPrefs::GetString(kPreferenceKey, "");
    if (!text.empty()) {
        std::string error;
        if (auto file = fromJson(text, &error)) {
            data = std::move(*file);
            engine::Log::info("PONEMOS EL POR DEFECTO UI SIZE = 0.2");
            data->graphics.uiSize = 0.2f;
            return;
        }
        engine::Log::warning(error + " at GameOptions::Load");
    }
    data = OptionFile{};
}

GameOptions::OptionFile& GameOptions::record() {
    if (!data) Load();
    return *data;
}

// The text is built here, so edits made after this call wait for the next Save. With nothing
// loaded yet, record() loads first, so stored options are not overwritten by plain defaults.
void GameOptions::Save() {
    engine::PlayerPrefs::SetString(kPreferenceKey, toJson(record()));
    engine::PlayerPrefs::SaveLater([](bool ok) {
        if (!ok) engine::Log::warning("The options could not be written");
    });
}

GameOptions::Sound& GameOptions::GetSoundOptions() {
    return record().sound;
}

GameOptions::Graphics& GameOptions::GetGraphicsOptions() {
    return record().graphics;
}

GameOptions::General& GameOptions::GetGeneralOptions() {
    return record().general;
}

// Stores a copy; applying and saving stay with the caller, as in graphics_edits::applyAndSave.
void GameOptions::SetGraphicsOptions(const Graphics& options) {
    record().graphics = options;
}

void GameOptions::SetGeneralOptions(const General& options) {
    record().general = options;
}

int GameOptions::GetFavouriteTeam() {
    return record().general.favouriteTeam;
}

void GameOptions::SetFavouriteTeam(int teamId) {
    record().general.favouriteTeam = teamId;
    Save();
}

void GameOptions::SetInitialValues() {
    record();
    UpdateSoundValues();
}

void GameOptions::SetSceneInitialValues() {
    if (!data) SetInitialValues();
    UpdateSoundValues();
    UpdateGraphicValues();
}

// General scales both: with General 0.5 and Music 0.8 the music volume is 0.4.
void GameOptions::UpdateSoundValues() {
    const Sound& sound = record().sound;
    SoundManager* manager = SoundManager::Instance();
    manager->SetMusicVolume(sound.Music * sound.General);
    manager->SetSoundFXVolume(sound.FX * sound.General);
}

// Passes the live record, not a copy: when its quality differs from the display's, the level's
// texture and vsync are written back into it.
void GameOptions::UpdateGraphicValues() {
    GraphicOptionsHelper::EnableSettings(&record().graphics);
}

void GameOptions::UpdateGeneralValues() {
    LocaleManager::localLanguageLoaded = false;
    LocaleManager::loadCurrentLocale();
    // The title is loaded again in the new language. A career in its house (options opened from
    // the pause) stays where it is: loading the title there would drop what was not saved.
    switch (SceneLoader::ActualScene()) {
        // A house scene not listed here falls to the default branch and loads the title.
        case SceneType::HOUSE_CEO_1:
        case SceneType::HOUSE_CEO_2:
        case SceneType::HOUSE_CEO_3:
        case SceneType::HOUSE_CEO_4:
        case SceneType::HOUSE_CEO_5:
            break;
        default:
            SceneLoader::LoadScene(SceneType::MAIN);
            break;
    }
}

void GameOptions::resetForTesting() {
    data.reset();
}

}  // namespace core

// The NPC preset files: JSON of a preset's three rows, written through the save file format.

#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/store/save_file_format.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace DB {

namespace {

using nlohmann::json;

// Appended to the preset name, so callers pass the name without it: "guard" becomes "guard.mlp".
constexpr const char* kPresetExtension = ".mlp";

// The name as a log shows it: control characters as "?".
std::string printable(std::string_view name) {
    std::string out(name);
    // The cast matters where char is signed: bytes of 0x80 and up, as in UTF-8 letters, would be
    // negative and count as control characters.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return out;
}

// Keeps a preset inside its folder. Two dots are refused anywhere in the name, so "a..b" fails as
// well as "../a", while "a.b" passes.
bool isPlainFileName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

json cellJson(int value) {
    return value;
}
json cellJson(float value) {
    // JSON has no NaN or infinity; the library would write null, which the float reader refuses,
    // so 0 is stored instead.
    return std::isfinite(value) ? json(value) : json(0.0f);
}
json cellJson(bool value) {
    return value;
}
json cellJson(const DB::DbString& value) {
    // Absent and empty text stay distinct: absent becomes null, empty becomes "", and readCell
    // maps each back.
    return value.isAbsent() ? json(nullptr) : json(value.str());
}
template <class T>
json cellJson(const DB::SetOnceId<T>& value) {
    // Passes the wrapped value to the overload for its own type. The plain overloads must be
    // declared above this template, or an int id would not find them.
    return cellJson(value.get());
}

// A cell read from JSON; false (the field untouched) for a value of the wrong type or range.
bool readCell(const json& value, int& field) {
    // A number written with a fraction is refused even when it is whole, such as 2.0.
    if (!value.is_number_integer()) return false;
    auto number = value.get<long long>();
    // The test runs on the wider type, before narrowing: 3000000000 is refused instead of turning
    // into a negative int.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    field = static_cast<int>(number);
    return true;
}
bool readCell(const json& value, float& field) {
    // Integers are accepted too, so a hand-written 1 reads as 1.0.
    if (!value.is_number()) return false;
    double number = value.get<double>();
    // A double such as 1e39 is finite but beyond float, and converting it would be undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return false;
    field = static_cast<float>(number);
    return true;
}
bool readCell(const json& value, bool& field) {
    if (!value.is_boolean()) return false;
    field = value.get<bool>();
    return true;
}
bool readCell(const json& value, DB::DbString& field) {
    if (value.is_null()) {
        field = DB::DbString::absent();
        return true;
    }
    if (!value.is_string()) return false;
    field = DB::DbString(value.get<std::string>());
    return true;
}
template <class T>
bool readCell(const json& value, DB::SetOnceId<T>& field) {
    // Read into a temporary first, so a refused value never reaches the id.
    T read{};
    if (!readCell(value, read)) return false;
    field.assignRaw(read);
    return true;
}

// Writes a row as an object keyed by column name, or null for no row. rowFromJson looks cells up
// by the same names, so renaming a column cuts it off from presets already written.
template <class Row>
json rowJson(const std::shared_ptr<Row>& row) {
    if (!row) return nullptr;
    json out = json::object();
    for (const auto& column : Row::columns())
        column.visit([&](auto member) { out[column.name] = cellJson((*row).*member); });
    return out;
}

// The row of a preset member; none for null. A cell of the wrong type keeps its default.
template <class Row>
std::shared_ptr<Row> rowFromJson(const json& preset, const char* member, const std::string& name) {
    auto it = preset.find(member);
    // A missing member and a null one both mean that the preset has no such row, which is valid
    // and gives no warning.
    if (it == preset.end() || it->is_null()) return nullptr;
    if (!it->is_object()) {
        engine::Log::warning("NPC preset \"" + name + "\": " + member + " is not an object");
        return nullptr;
    }
    auto row = std::make_shared<Row>();
    for (const auto& column : Row::columns()) {
        auto cell = it->find(column.name);
        // A column that the file lacks keeps its default silently, so presets written before the
        // column was added still load.
        if (cell == it->end()) continue;
        bool ok = column.visit([&](auto field) { return readCell(*cell, (*row).*field); });
        if (!ok)
            engine::Log::warning("NPC preset \"" + name + "\": " + member + "." + column.name +
                                 " has a wrong value; the default is kept");
    }
    return row;
}

}  // namespace

std::string CharacterCustomizerHelper::GetNPCDataFolder() {
    auto folder = engine::Paths::applicationData() / "StreamingAssets" / "defaultNPCs";
    // A failure is just logged; the path is returned all the same, and the later read or write
    // reports its own error.
    if (!engine::Paths::ensureDirectory(folder))
        engine::Log::warning("Directory \"" + folder.string() + "\" cannot be created");
    return folder.string();
}

// Checks the name before the folder is touched. For an accepted name the folder is created if
// missing, even when the caller only wants to read.
std::string CharacterCustomizerHelper::GetNPCDataPath(const std::string& dataName) {
    if (!isPlainFileName(dataName)) {
        engine::Log::warning("NPC preset name \"" + printable(dataName) +
                             "\" is not a plain file name");
        return {};
    }
    return GetNPCDataFolder() + "/" + dataName + kPresetExtension;
}

bool CharacterCustomizerHelper::SetNewNPCData(const std::string& dataName,
                                              const NPCDefinition& dataContent) {
    std::string path = GetNPCDataPath(dataName);
    if (path.empty()) return false;
    // Each inner pair starts with a string, so the library builds an object and not an array.
    // GetNPCData looks for these same three keys.
    json preset = {{"BioData", rowJson(dataContent.BioData)},
                   {"AspectData", rowJson(dataContent.AspectData)},
                   {"AspectMorph", rowJson(dataContent.AspectMorph)}};
    std::string bytes;
    try {
        // Invalid UTF-8 in a name is replaced by a substitute character; the default handler would
        // throw and lose the preset. The bytes are complete before the file is opened, so a failed
        // encoding leaves an existing preset untouched.
        bytes =
            DB::SaveFileFormat::encode(preset.dump(-1, ' ', false, json::error_handler_t::replace));
    } catch (const std::exception& e) {
        engine::Log::warning("NPC preset \"" + path + "\" cannot be encoded :: " + e.what());
        return false;
    }
    engine::WriteResult written = engine::writeFileAtomic(path, bytes);
    if (!written.ok)
        engine::Log::warning("NPC preset \"" + path + "\" cannot be saved :: " + written.message);
    return written.ok;
}

std::shared_ptr<CharacterCustomizerHelper::NPCDefinition> CharacterCustomizerHelper::GetNPCData(
    const std::string& dataName) {
    // Past this check the name has no control characters, so the warnings below can print it as it
    // is.
    std::string path = GetNPCDataPath(dataName);
    if (path.empty()) return nullptr;
    std::string error;
    auto bytes = engine::readFile(path, &error);
    if (!bytes) {
        engine::Log::warning("NPC preset \"" + path + "\" cannot be read :: " + error);
        engine::Log::warning("  at CharacterCustomizerHelper.GetNPCData(\"" + dataName + "\")");
        return nullptr;
    }
    std::string text = DB::SaveFileFormat::decode(*bytes);
    if (text.empty()) return nullptr;
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    json preset = json::parse(text, nullptr, false);
    if (preset.is_discarded() || !preset.is_object()) {
        engine::Log::warning("NPC preset \"" + path + "\" is not a preset");
        return nullptr;
    }
    // Any of the three rows may be null here, and "{}" gives a definition with none, so callers
    // must test each pointer.
    auto definition = std::make_shared<NPCDefinition>();
    definition->BioData = rowFromJson<DB::CCharacter_Bio>(preset, "BioData", dataName);
    definition->AspectData = rowFromJson<DB::CCharacter_Aspect>(preset, "AspectData", dataName);
    definition->AspectMorph =
        rowFromJson<DB::CCharacter_Aspect_Morph>(preset, "AspectMorph", dataName);
    return definition;
}

}  // namespace DB

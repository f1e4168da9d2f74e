/*
 * Turns data rows into JSON objects and logs those of the player's customizer when the space key
 * is released. A row supplies two tab-separated lines, column names and cell values, which are
 * split and paired by position. The static functions need no component, so a row or a customizer
 * can also be printed from elsewhere.
 */
#include "debug/tools/test_customizer_debug_print.h"

#include <string_view>

#include "base/util/utils.h"
#include "characters/customizer.h"
#include "core/game_mode/game_mode_base.h"
#include "data/characters/character_aspect.h"
#include "data/store/row.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "story/player/player_controller_marvek.h"

namespace debug {

namespace {

// Empty cells are kept so that positions still match the column names: "a", tab, tab, "b" gives
// "a", "", "b". A trailing tab adds an empty last cell, and an empty line gives one empty cell.
std::vector<std::string> cells(std::string_view line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        out.emplace_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) return out;
        start = tab + 1;
    }
}

// The row's columns by name, each with the text its table cell holds.
core::CompactJson rowObject(const DB::DAOData* row) {
    if (!row) return nullptr;
    const std::vector<std::string> names = cells(row->getColumnNames());
    const std::vector<std::string> values = cells(row->formatData());
    core::CompactJson out = core::CompactJson::object();
    // The names decide the length: a name without a value gets an empty string, and values beyond
    // the last name are ignored.
    for (size_t i = 0; i < names.size(); ++i)
        out[names[i]] = i < values.size() ? values[i] : std::string();
    return out;
}

}  // namespace

std::string TestCustomizerDebugPrint::customizerJson(const characters::Customizer& customizer) {
    core::CompactJson record = core::CompactJson::object();
    record["characterAspect"] = rowObject(customizer.AspectData().get());
    record["characterMorph"] = rowObject(customizer.AspectMorph().get());
    return core::Utils::GetJsonFromClass(record);
}

std::string TestCustomizerDebugPrint::rowJson(const DB::DAOData* row) {
    return core::Utils::GetJsonFromClass(rowObject(row));
}

void TestCustomizerDebugPrint::update() {
    if (!engine::Input::getKeyUp(engine::KeyCode::Space)) return;
    core::GameMode_Base* mode = core::GM::Get();
    // A missing mode, a player of another type or a missing customizer all end in a null pointer,
    // and then nothing is printed.
    auto* player = mode ? dynamic_cast<story::PlayerControllerMarvek*>(mode->Player()) : nullptr;
    characters::Customizer* customizer = player ? player->Customizer() : nullptr;
    if (!customizer) return;
    engine::Log::info("<color=Green>CUSTOMIZER DATA</color>");
    engine::Log::info(customizerJson(*customizer));
}

}  // namespace debug

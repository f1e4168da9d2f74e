#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/game_type.h"

namespace DB {

class CSave_Game_Data;
using CSave_Game_DataPtr = std::shared_ptr<CSave_Game_Data>;

// One entry of the save menus: a stored slot, an auto-save, or a file found on disk.
struct SaveGameSlotData {
    std::string visualName;       // the name the player gave the save; empty for auto-saves
    std::string filename;         // stored: the game's file key; listed: the file's full path
    CSave_Game_DataPtr saveData;  // always none in stored records
    std::chrono::system_clock::time_point lastModification{};
    std::string pawnName;  // the player character's name at the time of the save
    core::GameType gameType = core::GameType::HISTORY;
    std::string currentStepLiteral;  // menu label of files without a record
    bool isAutoSave = false;
    float gameTime = -1;  // the game's clock (in days) at the save; below 0 when not known
};

// The stored slot list: one record per game, by its file key.
using SaveSlots = std::map<std::string, SaveGameSlotData>;

namespace SlotJson {

// The record as one compact JSON object (members in declaration order).
std::string write(const SaveGameSlotData& slot);
std::string write(const SaveSlots& slots);
// None for text that is not a record; members of the wrong type read as their defaults.
std::optional<SaveGameSlotData> readSlot(const std::string& text);
// Records that do not read are dropped with a warning; bad JSON reads as an empty list.
SaveSlots readSlots(const std::string& text);

// ISO 8601 local time with up to seven fractional digits (trailing zeros dropped) and the UTC
// offset, e.g. "2026-12-27T19:04:05.25+01:00".
std::string formatTime(std::chrono::system_clock::time_point t);
std::optional<std::chrono::system_clock::time_point> parseTime(const std::string& text);

}  // namespace SlotJson
}  // namespace DB

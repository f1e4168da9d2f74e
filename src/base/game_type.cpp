/*
 * Converts game types to and from text through the shared enum helpers.
 */
#include "base/game_type.h"

namespace core {

std::string gameTypeName(GameType type) {
    return enumName(type);
}

GameType parseGameType(std::string_view text) {
    return parseEnum<GameType>(text, true).value_or(GameType::HISTORY);
}

}  // namespace core

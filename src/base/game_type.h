#pragma once

#include <string>
#include <string_view>

#include "base/util/enum_util.h"

namespace core {

// The type of the game being played.
VANTARO_ENUM(GameType, int, HISTORY = 0, AMATEUR_OPEN_MODE = 1, PRO_PLAYER_MODE = 2, CEO_MODE = 3,
             MATCH_MODE = 4, PRO_MODE = 5, CEO_MATCH = 6);

// The value's name exactly as declared ("PRO_MODE"); the number for an undeclared value.
std::string gameTypeName(GameType type);
// A name read back from text, ignoring case; HISTORY when it does not parse.
GameType parseGameType(std::string_view text);

// The one current game type of the program: HISTORY until something sets it, kept across scene
// loads and games. The player data manager exposes it as getGameType / setGameType.
class CurrentGameType {
  public:
    static GameType get() { return s_gameType; }
    static void set(GameType type) { s_gameType = type; }

  private:
    static inline GameType s_gameType = GameType::HISTORY;
};

}  // namespace core

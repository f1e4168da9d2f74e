#pragma once

// The story mode's source of random people: a new character with a new, bare biography row.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "characters/character.h"
#include "core/names/gamer_generator.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace characters {

class NPCManager : public engine::Component {
  public:
    // Per-mille weights of the ages; nothing reads them yet.
    static constexpr std::array<int, 16> agesProbMil = {320, 268, 150, 63, 50, 38, 29, 22,
                                                        16,  11,  9,   8,  6,  5,  3,  2};

    // The kept manager, else the first in the scene, else a new "NPCManager" object.
    static NPCManager& Instance();

    // Waits one frame.
    engine::Routine Init();
    void generateNPCS() {}

    // A random biography added to the character table, as a character of that id; the game and
    // the trophies are not used.
    Character CreateRandomGamerForGame(const std::string& gameId, int trophiesAmount);
    // A new, bare biography row with a random sex and birthday.
    static DB::CCharacter_BioPtr generateRandomBio();
    // A random whole number within 2 of max × proportion (truncated), clamped to 1..max.
    static int getAttributeAmount(int max, float proportion);

    std::vector<Character> npcs;

  private:
    static inline engine::Ref<NPCManager> _instance;
};

// The generator's complete random gamers come from the scene's manager.
class NPCManagerRandomGamers : public core::RandomGamerPort {
  public:
    std::shared_ptr<Character> CreateRandomGamerForGame(const std::string& game,
                                                        int trophies) override {
        return std::make_shared<Character>(
            NPCManager::Instance().CreateRandomGamerForGame(game, trophies));
    }
};

}  // namespace characters

#pragma once

// Random names for the people of the game world: first names by sex and country, surnames and
// avatar nicknames, with a few random match figures.

#include <memory>
#include <string>

#include "base/ports/port_slot.h"
#include "base/time/game_date.h"
#include "data/world/world_ports.h"
#include "engine/core/object.h"

namespace characters {
class Character;
}  // namespace characters

namespace core {

// The story mode's character manager, which makes a complete random gamer.
class RandomGamerPort {
  public:
    virtual ~RandomGamerPort() = default;
    virtual std::shared_ptr<characters::Character> CreateRandomGamerForGame(const std::string& game,
                                                                            int trophies) = 0;
};

class GamerGenerator : public engine::Component {
  public:
    // The kept generator, else one in the scene, else a new "GamerGenerator" object.
    static GamerGenerator& Instance();

    // A first name of that sex from the country's name group (any first name when the group has
    // none), followed by a blank and a surname unless `only_name`. Country -1, or one without a
    // row: a random country. "" when there is no first name at all.
    std::string GenerateRandomFemaleName(int id_country, bool only_name);
    std::string GenerateRandomMaleName(int id_country, bool only_name);
    // A surname of the country's name group, else any surname; "" when there is none.
    std::string GenerateRandomSurname(int id_country);
    // A nickname of the avatar names list; "" when it is empty.
    std::string GenerateGamerAvatarName();
    std::string GenerateRandomAvatarIconURI() { return "deprecated"; }
    // 1 or 2.
    int GenerateGameSkillMax();
    // 0 to 5.
    int GenerateRandomMatchKills();
    int GenerateRandomMatchDeaths();
    // A complete random gamer, made by the story mode's character manager.
    std::shared_ptr<characters::Character> CreatePlayerForGame(const std::string& game,
                                                               int trophies);

    // Kept for the day calls; they do nothing.
    void UpdateDay(const GameDate&) {}
    void CheckCreatePlayers(const GameDate&) {}
    void CheckRetireGamers(const GameDate&) {}
    void IncreaseGamerSkillsByTime(const GameDate&) {}

  private:
    static inline engine::Ref<GamerGenerator> _instance;
};

// The world generation's names, drawn by the generator.
class GamerGeneratorNames : public DB::PeopleNamesPort {
  public:
    std::string GenerateRandomFemaleName(int countryId, bool onlyName) override {
        return GamerGenerator::Instance().GenerateRandomFemaleName(countryId, onlyName);
    }
    std::string GenerateRandomMaleName(int countryId, bool onlyName) override {
        return GamerGenerator::Instance().GenerateRandomMaleName(countryId, onlyName);
    }
    std::string GenerateRandomSurname(int countryId) override {
        return GamerGenerator::Instance().GenerateRandomSurname(countryId);
    }
};

}  // namespace core

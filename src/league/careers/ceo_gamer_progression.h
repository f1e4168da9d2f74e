#pragma once

// Gamer careers: ageing and retirement at each season change, contracts that run down and are
// renewed, replacement gamers who take over a retiring gamer's contract, the club's refill of
// empty line-up positions, and the progression type that scales a gamer's skill experience.

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace DB {
class CCharacter_Bio;
}
namespace assets {
class ResourceHandle;
}

namespace league {

VANTARO_ENUM(GamerProgressionType, int, BRONZE = 0, SILVER = 1, GOLDEN = 2);

class CEOGamerProgression : public engine::Component {
  public:
    // The kept service, else one in the scene, else a new "CEOGamerProgression" object.
    static CEOGamerProgression& Instance();

    // Reads the career bounds from the progression balance, once.
    CEOGamerProgression();

    int GamerRetireMinAge() const { return retireMinAge_; }
    int GamerRetireMaxAge() const { return retireMaxAge_; }
    int NewGamerMinAge() const { return newGamerMinAge_; }
    int NewGamerMaxAge() const { return newGamerMaxAge_; }
    int GamerMinAge() const { return gamerMinAge_; }
    int GamerMaxAge() const { return gamerMaxAge_; }
    int RenewYearsMin() const { return renewYearsMin_; }
    int RenewYearsMax() const { return renewYearsMax_; }
    // The general balance's skill experience per match, kept once it is not 0.
    int AverageExpPerMatch();

    // --- Season change ---
    // Retiring free agents replaced, every biography a year older, contracts run down, then
    // the club's empty line-up positions filled.
    void UpdateAfterSeason();
    void CheckAlreadyRetiringFreeAgents();
    void IncreaseAgeAfterSeason();
    void UpdateGamerContracts();
    // Each missing position 1 to 5 gets the cheapest free agent of that natural position.
    void CheckFillMyTeam();
    // The club's retiring gamers in their last contract year are released and replaced, so
    // the replacement starts as a free agent.
    void removeMyRetiringGamersInPreseason();

    // --- Replacement ---
    // A new gamer takes over the contract; every trace of the old one goes.
    void RetireIAMember(const DB::Ckyn_team_memberPtr& contract);
    DB::CGamer_Data_CeoPtr generateNewGamer(const DB::CGamer_Data_Ceo& oldGamer,
                                            DB::Ckyn_team_member& contract);
    std::shared_ptr<DB::CCharacter_Bio> generateCharacterBio(const DB::CGamer_Data_Ceo& gamer);
    void deleteAllGamerReferences(const DB::CGamer_Data_Ceo& gamer);
    void generateKYNProfile(const DB::CGamer_Data_Ceo& gamer);

    // --- Progression type ---
    // Free agents and gamers without a contract never draw GOLDEN.
    GamerProgressionType getRandomProgression(const DB::CGamer_Data_Ceo& gamer);
    static float getProgressionExpMultiplier(const DB::CGamer_Data_Ceo& gamer);
    // The level the gamer is expected to reach by the end of his career, at most 100.
    int calculeGamerFinalAverage(const DB::CGamer_Data_Ceo& gamer);
    static int calculeDiscoverProgressionPrice(const DB::CGamer_Data_Ceo& gamer);
    static std::string getProgressionTitle(GamerProgressionType type, bool known);
    static std::string getProgressionDesc(GamerProgressionType type, bool known);
    static assets::ResourceHandle& getProgressionIcon(GamerProgressionType type, bool known);

  private:
    int drawYears() const;

    int retireMinAge_ = 0;
    int retireMaxAge_ = 0;
    int newGamerMinAge_ = 0;
    int newGamerMaxAge_ = 0;
    int gamerMinAge_ = 0;
    int gamerMaxAge_ = 0;
    int renewYearsMin_ = 0;
    int renewYearsMax_ = 0;
    int averageExpPerMatch_ = 0;

    static inline engine::Ref<CEOGamerProgression> instance_;
};

}  // namespace league

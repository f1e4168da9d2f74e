// The save migration that brings team 129 into the Silver division: it takes the place of a
// Silver team (or swaps places with it when it is in the world already) and gets freshly
// generated gamers.

#include <memory>
#include <string>
#include <vector>

#include "club/flow/save_migrations.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/gamer_data.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/characters/character_customizer_helper.h"
#include "data/club/balance.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "data/world/bd_initializer.h"
#include "data/world/init_characters.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "league/careers/ceo_gamer_progression.h"

namespace club {
namespace {

// The name under which each early return of this migration is reported through skipped().
constexpr const char* kStep = "prepareQuorvaneSilver";
constexpr const char* kSilver = "LeagueSilver";
// Used only when team 129 has no relation row after its generation; an existing row keeps its own
// amount.
constexpr int kNewcomerRelation = 50;

bool involves(const DB::Ckyn_league_match_data& match, int team) {
    return match.idTeam1 == team || match.idTeam2 == team;
}

// The side of the match that `from` plays becomes `to` (the first side when it plays both);
// the match is stored again so the finders by team see the change.
void replaceSide(const DB::Ckyn_league_match_dataPtr& match, int from, int to) {
    if (match->idTeam1 == from)
        match->idTeam1 = to;
    else
        match->idTeam2 = to;
    // Rows that came out of a DAO are saved with false in this file, rows made here with
    // make_shared are saved with true.
    DB::DAO::kyn_league_match_data->save(match, false);
}

// A standings row moves to another team, stored again for the same reason.
void moveStanding(const DB::Ckyn_league_teamPtr& row, int to) {
    row->idTeam = to;
    DB::DAO::kyn_league_team->save(row, false);
}

// Takes the first Silver team the finder returns whose id is neither the default club team nor the
// player's slot, and null when only those two, or none, are in the division.
DB::Ckyn_team_dataPtr silverTeamToReplace() {
    for (const auto& team : DB::DAO::kyn_team_data->fillBycurrent_division(kSilver)) {
        int id = team->id.get();
        if (id != SaveMigrations::kDefaultClubTeamId && id != SaveMigrations::kPlayerSlotTeamId)
            return team;
    }
    return nullptr;
}

// What the newcomer's gamers are made from; empty when every row is there.
std::string missingInitialRows(const DB::CCeo_List_Init_team_membersDAO::List& contracts) {
    // Runs before the world is touched, since generateNewcomerGamer dereferences these three rows
    // without a test. One absent row is enough to give up the whole migration, and the first one
    // found names its gamer in the message.
    if (contracts.empty()) return "no initial contracts of team 129";
    for (const auto& contract : contracts) {
        int id = contract->id_gamer;
        if (!DB::DAO::Ceo_List_Init_Gamer_Data->getByid(id) ||
            !DB::DAO::Ceo_List_Init_Character_Bio->getByid(id) ||
            !DB::DAO::Ceo_List_Init_Character_Aspect->getByid(id))
            return "no initial gamer, biography or look for gamer " + std::to_string(id);
    }
    return {};
}

// Team 129 is in the world: it swaps division, pending matches and standings with the Silver
// team, and its gamers become free agents.
void swapWithSilverTeam(DB::Ckyn_team_data& newcomer, DB::Ckyn_team_data& silver) {
    const int s = silver.id.get();
    const int q = SaveMigrations::kSilverNewcomerId;
    newcomer.real_licence = true;
    // The Silver team must take the newcomer's old division before that field is overwritten; the
    // other way round both teams would end up in Silver.
    silver.current_division = newcomer.current_division;
    newcomer.current_division = DB::DbString(kSilver);

    // Only matches without a winner (0) change teams, so results already played stay with the team
    // that earned them.
    auto pending = DB::DAO::kyn_league_match_data->fillByidTeamWinner(0);
    // Both lists are complete before any side changes, otherwise a match just moved from s to q
    // would be picked up as one of q's and moved back. A match between the two lands in both
    // lists: with s = 5, 5 v 129 becomes 129 v 129 in the first loop and 5 v 129 again in the
    // second, so the pairing survives.
    std::vector<DB::Ckyn_league_match_dataPtr> ofSilver, ofNewcomer;
    for (const auto& match : pending) {
        if (involves(*match, s)) ofSilver.push_back(match);
        if (involves(*match, q)) ofNewcomer.push_back(match);
    }
    for (const auto& match : ofSilver)
        replaceSide(match, s, q);
    for (const auto& match : ofNewcomer)
        replaceSide(match, q, s);

    // Both sets of rows are fetched before either is moved, for the same reason: a search for q
    // after the first loop would also return the rows that had just come from s.
    auto silverRows = DB::DAO::kyn_league_team->fillByidTeam(s);
    auto newcomerRows = DB::DAO::kyn_league_team->fillByidTeam(q);
    for (const auto& row : silverRows)
        moveStanding(row, q);
    for (const auto& row : newcomerRows)
        moveStanding(row, s);

    // The old members leave before the fresh gamers are generated by the caller, so the two
    // line-ups never mix.
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(q))
        DB::DAO::kyn_team_member->setTeam(contract, 0);
}

// Team 129 is not in the world: it takes the Silver team's place, matches and standings.
void replaceSilverTeam(const DB::Ckyn_team_dataPtr& silver,
                       const DB::CCeo_List_Init_Teams_Data& initialNewcomer) {
    // The id is copied because it is needed to find contracts, standings and matches, all of which
    // must be dealt with before the team row is deleted below.
    const int s = silver->id.get();
    const int q = SaveMigrations::kSilverNewcomerId;
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(s))
        DB::DAO::kyn_team_member->setTeam(contract, 0);
    // The relation belongs to the departing team and is not handed over; team 129 gets its own at
    // the end.
    if (auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(s))
        DB::DAO::Ceo_Team_Relation->Delete(relation);
    // The sheet keeps a team id as a float. If it names the team about to be deleted it is pointed
    // at 129, so it does not refer to a team that is gone.
    auto meeting = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(
        DB::SheetKey::ceo_current_team_metting_id);
    if (DB::truncToInt(meeting->Value) == s) meeting->Value = static_cast<float>(q);
    for (const auto& row : DB::DAO::kyn_league_team->fillByidTeam(s))
        moveStanding(row, q);
    // Unlike the swap, this takes decided matches too, because the old team id disappears. The
    // winner is changed first since replaceSide stores the match: with s = 5, 5 v 8 won by 5 is
    // saved as 129 v 8 won by 129.
    for (const auto& match : DB::DAO::kyn_league_match_data->fillByTeam(s)) {
        if (match->idTeamWinner == s) match->idTeamWinner = q;
        replaceSide(match, s, q);
    }
    // Deleted only now that standings and matches name 129; the next call generates that team's
    // own row from its initial data.
    DB::DAO::kyn_team_data->Delete(silver);
    DB::BDInitializer::GenerateKYNTeamData(initialNewcomer, DB::KYNLeagueType::LeagueSilver, 1);
    if (!DB::DAO::Ceo_Team_Relation->getByidTeam(q)) {
        auto relation = std::make_shared<DB::CCeo_Team_Relation>();
        relation->idTeam = q;
        relation->amount = kNewcomerRelation;
        DB::DAO::Ceo_Team_Relation->save(relation, true);
    }
}

// The id is not among the copied fields; the caller sets it to the gamer's fresh id, not the
// initial one.
void copyLook(DB::CCharacter_Aspect& look, const DB::CCeo_List_Init_Character_Aspect& initial) {
    look.debug_name = initial.debug_name;
    look.skin = initial.skin;
    look.skin_tone = initial.skin_tone;
    look.hair_color = initial.hair_color;
    look.eyebrows_color = initial.eyebrows_color;
    look.facehair_color = initial.facehair_color;
    look.eyes = initial.eyes;
    look.head = initial.head;
    look.hair = initial.hair;
    look.facialhair = initial.facialhair;
    look.torso = initial.torso;
    look.legs = initial.legs;
    look.foot = initial.foot;
    look.hat = initial.hat;
    look.glasses = initial.glasses;
    look.neck = initial.neck;
    look.piercings = initial.piercings;
    look.mask = initial.mask;
    look.stored_torso = initial.stored_torso;
}

// One of the newcomer's gamers, made anew from his initial rows under a fresh id.
void generateNewcomerGamer(const DB::CCeo_List_Init_team_members& initialContract, int teamLevel) {
    // The initial id only serves to look up the three source rows, whose presence
    // missingInitialRows has already checked.
    const int initialId = initialContract.id_gamer;
    auto initialGamer = DB::DAO::Ceo_List_Init_Gamer_Data->getByid(initialId);
    auto initialBio = DB::DAO::Ceo_List_Init_Character_Bio->getByid(initialId);
    auto initialLook = DB::DAO::Ceo_List_Init_Character_Aspect->getByid(initialId);

    // The biography is saved before the other rows because its id, read below, becomes the shared
    // key of the contract, gamer data, profile and look.
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    DB::DAO::Character_Bio->save(bio, true);
    float women = (*DB::DAO::Ceo_GameBalance).gb_Gamers_Girls_Percentaje.value();
    DB::CharacterCustomizerHelper::GenerateRandomBio(bio, -1, women);
    // These values must follow the random biography, which would otherwise overwrite them. The sex
    // is set to 1 whatever the draw gave, and fields not listed here keep their random values.
    bio->age = initialBio->age;
    bio->Name = initialBio->Name;
    bio->Nick = initialBio->Nick;
    bio->id_Country = initialBio->id_Country;
    bio->sex = 1;
    const int id = bio->id.get();

    DB::BDInitializer::GenerateTeamMember(initialContract, id);
    auto gamer = DB::BDInitializer::GenerateGamerDataCeo(*initialGamer, id);
    auto profile = std::make_shared<DB::Ckyn_profile>();
    profile->id = id;
    DB::DAO::kyn_profile->save(profile, true);

    gamer->retiring_age = DB::CareerRanges::read().retireMaxAge;
    league::GamerProgressionType drawn =
        league::CEOGamerProgression::Instance().getRandomProgression(*gamer);
    // A bronze draw is raised to silver; other results stay as drawn.
    if (drawn == league::GamerProgressionType::BRONZE) drawn = league::GamerProgressionType::SILVER;
    gamer->gamer_progression = enumName(drawn);
    // Attributes come before the salary, because the salary is worked out from the skill average
    // that these attributes feed.
    DB::CCeo_List_Init_Teams_DataDAO::setInitAttributes(teamLevel, *gamer);
    DB::CCeo_List_Init_Teams_DataDAO::calculeSalary(
        *gamer, DB::truncToInt(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, false)));

    auto look = std::make_shared<DB::CCharacter_Aspect>();
    look->id = id;
    copyLook(*look, *initialLook);
    DB::DAO::Character_Aspect->save(look, true);
}

}  // namespace

// Every check comes before the first change, so a skipped run leaves the world as it was. After
// that the team is put in place, its gamers are generated, and the values that depend on those
// gamers are computed last.
void SaveMigrations::prepareQuorvaneSilver() {
    auto initialNewcomer = DB::DAO::Ceo_List_Init_Teams_Data->getByid(kSilverNewcomerId);
    if (!initialNewcomer) return skipped(kStep, "no initial team 129");
    auto initialContracts = DB::DAO::Ceo_List_Init_team_members->fillByid_team(kSilverNewcomerId);
    std::string missing = missingInitialRows(initialContracts);
    if (!missing.empty()) return skipped(kStep, missing);
    auto silver = silverTeamToReplace();
    if (!silver) return skipped(kStep, "no Silver team other than 1 and 127");

    // The presence of a row for 129 decides the branch: swapping keeps both teams, replacing
    // deletes the Silver one. Either way the members who were in the way have been moved to team 0
    // when it returns.
    if (auto newcomer = DB::DAO::kyn_team_data->getByid(kSilverNewcomerId))
        swapWithSilverTeam(*newcomer, *silver);
    else
        replaceSilverTeam(silver, *initialNewcomer);

    for (const auto& contract : initialContracts)
        generateNewcomerGamer(*contract, initialNewcomer->team_level);

    // The row is looked up again because the replacing branch has only just created it, and the
    // averages have to wait until the new gamers exist.
    if (auto newcomer = DB::DAO::kyn_team_data->getByid(kSilverNewcomerId)) {
        DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*newcomer, false);
        newcomer->natural_ranking = 1;
    }
}

}  // namespace club

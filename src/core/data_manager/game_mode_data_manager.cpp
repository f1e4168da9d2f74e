/*
 * Reads and writes the player's saved numbers through row handles that point into the player
 * history table. Init starts the database load, the load's callback runs LoadDBReferences, and
 * that looks up the rows by key and keeps their handles in members; a few other values are looked
 * up again at each call. The helpers valueOf, truncated and write accept an empty handle, so
 * before binding a read gives 0 and a write does nothing. Whole numbers, flags and ids share the
 * same float field. Followers, sponsor relations and the club ranking go elsewhere: to a port, to
 * a state object from the caller and to a list in memory.
 */
#include "core/data_manager/game_mode_data_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/game_mode/game_mode_base.h"
#include "core/ports/core_ports.h"
#include "core/save/current_game.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsors.h"
#include "data/characters/character_bio.h"
#include "data/club/balance.h"
#include "data/club/current_house.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "data/world/init_characters.h"
#include "engine/core/log.h"

namespace core {

namespace {

// Truncation towards zero that never overflows (NaN gives 0).
int toInt(float value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it, so it
    // is caught first.
    if (std::isnan(value)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    // Casting a float outside the int range is undefined behaviour, so both ends saturate: 3e9
    // gives 2147483647 and -3e9 gives -2147483648.
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// An empty handle reads as 0, so the caller can't tell a missing row from a stored 0.
float valueOf(const GameMode_DataManager::SheetRow& row) {
    return row ? row->Value : 0.0f;
}

}  // namespace

// --- Lifecycle ---

engine::Routine GameMode_DataManager::Init() {
    // Numbers are read and written without a locale, so the British English culture that
    // the tables expect is the only one there is.
    GameMode_EventManager::AddListener<TimeNewDayEvent>(this, &GameMode_DataManager::OnNewDayEvent);
    // The new-day listener is already in place here; a day that begins while playtimeInDays is
    // still unbound adds nothing, since write skips an empty handle.
    LoadDAOs();
    // The requirement is read once, at this point, and cut to a whole number; a missing balance
    // row leaves it at 0.
    reqTotalExp = toInt(balance("gb_Player_XP_Level_Required"));
    co_await engine::nextFrame();
}

void GameMode_DataManager::LoadDAOs() {
    // The callback captures a Ref, not a bare this, and tests it before binding, so an empty Ref
    // skips the binding.
    engine::Ref<GameMode_DataManager> self(this);
    DB::SaveGame::Load([self] {
        if (self) self->LoadDBReferences();
    });
}

// Running this again points the members at the rows of the table held at that time. A key whose
// lookup gives nothing leaves an empty handle for that value alone, and the others still bind.
void GameMode_DataManager::LoadDBReferences() {
    engine::Log::info("Database loaded");
    // Without a table no lookup is tried, and the members keep whatever handles they had before
    // the call.
    if (!DB::DAO::player_history_sheet.holdsTable()) {
        engine::Log::error("DAO.player_history_sheet null");
        return;
    }
    // A missing gamer id is logged but doesn't stop the binding of the other rows.
    if (!GetPlayerHistorySheet(DB::SheetKey::character_gamer_data_id))
        engine::Log::error("GetHistorySheet(character_gamer_data_id) null");
    GetPlayerHistorySheet(DB::SheetKey::brask_profile_id);

    namespace K = DB::SheetKey;
    SheetRow profileId = GetPlayerHistorySheet(K::kyn_profile_id);
    // The row holds the profile's id as a float, so it is cut to an int before it serves as a key;
    // a missing row asks for id 0.
    playerKynProfile = DB::DAO::kyn_profile->getByid(truncated(profileId));
    // From here on the members hold handles, not copies of the numbers: a write through one
    // changes the row itself, and a later read through another handle to that row sees it.
    bioId = GetPlayerHistorySheet(K::character_bio_id);
    playerMoney = GetPlayerHistorySheet(K::money);
    playerExamenLevel = GetPlayerHistorySheet(K::examen_Level);
    playerFamilyRelationship = GetPlayerHistorySheet(K::Relationship_Family);
    playerTrashRoomLevel = GetPlayerHistorySheet(K::trash_room_level);
    totalViewers = GetPlayerHistorySheet(K::total_viewers);
    playtimeInDays = GetPlayerHistorySheet(K::playtime_in_days);
    playtimeSinceDayStartInMinutes = GetPlayerHistorySheet(K::time_since_day_start_in_minutes);
    isCurrentExamDone = GetPlayerHistorySheet(K::is_current_exam_done);
    examChanceIncreaseDay1 = GetPlayerHistorySheet(K::exam_chance_increase_day1);
    examChanceIncreaseDay2 = GetPlayerHistorySheet(K::exam_chance_increase_day2);
    examChanceIncreaseDay3 = GetPlayerHistorySheet(K::exam_chance_increase_day3);
    examChanceIncreaseDay4 = GetPlayerHistorySheet(K::exam_chance_increase_day4);
    lastExamPassed = GetPlayerHistorySheet(K::last_exam_passed);
    communication_XP = GetPlayerHistorySheet(K::communication_XP);
    communication_TP = GetPlayerHistorySheet(K::communication_TP);
    leadership_XP = GetPlayerHistorySheet(K::leadership_XP);
    leadership_TP = GetPlayerHistorySheet(K::leadership_TP);
    aptitude_XP = GetPlayerHistorySheet(K::aptitude_XP);
    aptitude_TP = GetPlayerHistorySheet(K::aptitude_TP);
    games_XP = GetPlayerHistorySheet(K::games_XP);
    games_TP = GetPlayerHistorySheet(K::games_TP);
    match_tutorial_played = GetPlayerHistorySheet(K::match_tutorial_watched);
    gameKnowledge = GetPlayerHistorySheet(K::player_game_knowledge);
    attackPoints = GetPlayerHistorySheet(K::gamer_attack_skills_gained);
    defensePoints = GetPlayerHistorySheet(K::gamer_defense_skills_gained);
    hasStudied = GetPlayerHistorySheet(K::has_studied);
    hasThrownTrash = GetPlayerHistorySheet(K::has_thrown_trash);
    checkRelationshipGameOverOnTravelFlag =
        GetPlayerHistorySheet(K::check_relationship_gameover_on_travel);
    ridirivirLikes = GetPlayerHistorySheet(K::ridirivir_likes);
    ridirivirUploadedPhotos = GetPlayerHistorySheet(K::ridirivir_uploaded_photos);
    playerTotalXP = GetPlayerHistorySheet(K::player_total_xp);
    playerChallengeXP = GetPlayerHistorySheet(K::player_challenge_xp);
    ridirivirViews = GetPlayerHistorySheet(K::ridirivir_total_views);
    ridirivirFollowers = GetPlayerHistorySheet(K::ridirivir_followers);
    vidrelCashGained = GetPlayerHistorySheet(K::vidrel_cash_gained);
    vidrelStreamAmount = GetPlayerHistorySheet(K::vidrel_stream_amount);
    day_acc_communication_xp = GetPlayerHistorySheet(K::day_acc_communication_xp);
    day_acc_inteligence_xp = GetPlayerHistorySheet(K::day_acc_inteligence_xp);
    day_acc_games_xp = GetPlayerHistorySheet(K::day_acc_games_xp);
    day_init_focus = GetPlayerHistorySheet(K::day_init_focus);
    day_init_days = GetPlayerHistorySheet(K::day_init_days);
    day_init_exam = GetPlayerHistorySheet(K::day_init_exam);
    day_init_family_relation = GetPlayerHistorySheet(K::day_init_family_relation);
    day_init_knowledge = GetPlayerHistorySheet(K::day_init_knowledge);
    favourite_pro_team = GetPlayerHistorySheet(K::favourite_pro_team_id);
    ceo_season_active = GetPlayerHistorySheet(K::ceo_season_active);
    ceo_end_season_pending = GetPlayerHistorySheet(K::ceo_end_season_pending);
    ceo_current_division = GetPlayerHistorySheet(K::ceo_current_division);
    ceo_current_objective_completed = GetPlayerHistorySheet(K::ceo_current_objective_completed);
    ceo_consecutive_objective_fails = GetPlayerHistorySheet(K::ceo_consecutive_objective_fails);
    ceo_current_season = GetPlayerHistorySheet(K::ceo_current_season);
    ceo_team_confidence = GetPlayerHistorySheet(K::ceo_team_confidence);
    ceo_match_bonus_experience = GetPlayerHistorySheet(K::ceo_match_bonus_experience);
    ceo_scouting_points = GetPlayerHistorySheet(K::ceo_scouting_points);
    ceo_rival_iniciative = GetPlayerHistorySheet(K::ceo_rival_iniciative);
    ceo_current_competition = GetPlayerHistorySheet(K::ceo_current_competition);
    ceo_captain_change_date = GetPlayerHistorySheet(K::ceo_captain_change_date);
    engine::Log::info("References created");
}

// The removal must name the same object and method as the AddListener call in Init, or new-day
// events would still be sent to a destroyed manager.
void GameMode_DataManager::onDestroy() {
    GameMode_EventManager::RemoveListener<TimeNewDayEvent>(this,
                                                           &GameMode_DataManager::OnNewDayEvent);
}

GameMode_DataManager::SheetRow GameMode_DataManager::GetPlayerHistorySheet(std::string_view key) {
    return DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(key);
}

// --- Helpers ---

float GameMode_DataManager::balance(const char* key) {
    auto row = DB::DAO::GameBalance->getByid(DB::DbString(key));
    return row ? row->value : 0.0f;
}

// Without a schedule manager the time is 0, and the date stamps and house times below are then
// computed from 0.
float GameMode_DataManager::clockTime() {
    return ScheduleManager::Instance ? ScheduleManager::Instance->GetTime() : 0.0f;
}

int GameMode_DataManager::truncated(const SheetRow& row) {
    return toInt(valueOf(row));
}

// An empty handle drops the value without a log line or a return code, so the setters built on
// this can't report that nothing was stored.
void GameMode_DataManager::write(const SheetRow& row, float value) {
    if (row) row->Value = value;
}

// --- Money and followers ---

float GameMode_DataManager::GetMoney() const {
    return valueOf(playerMoney);
}

void GameMode_DataManager::ChangeMoney(DataMoneyChangedEvent& e) {
    // The event's constructor cuts the amount, but the field is public and can be changed later,
    // so it is cut again here: 100 with an amount of 12.7 becomes 112. No lower bound is applied,
    // so the total can go below 0.
    write(playerMoney, valueOf(playerMoney) + static_cast<float>(toInt(e.amount)));
    // The event goes out after the write, so a listener that asks GetMoney gets the new total.
    GameMode_EventManager::TriggerEvent(e);
    // Challenges are checked for gains only, and against the new total, not the amount: 900 plus
    // 200 is checked as 1100. With no game mode or no challenges object the check is skipped.
    if (e.amount > 0) {
        GameMode_Base* mode = GM::Get();
        if (GameMode_Challenges* challenges = mode ? mode->Challenges() : nullptr)
            challenges->checkMoneyChallenges(toInt(GetMoney()));
    }
}

// The club team's count is held behind ClubStatePort. The ridirivirFollowers row is a separate
// number that this method and ChangeFollowers leave alone.
int GameMode_DataManager::GetFollowers() const {
    return base::port<core::ClubStatePort>().teamFollowers();
}

void GameMode_DataManager::ChangeFollowers(DataFollowersChangedEvent& e) {
    ClubStatePort& club = base::port<core::ClubStatePort>();
    club.setTeamFollowers(club.teamFollowers() + e.amount);
}

// --- Days ---

void GameMode_DataManager::OnNewDayEvent(TimeNewDayEvent&) {
    write(playtimeInDays, valueOf(playtimeInDays) + 1);
}

// --- Player identity ---

std::shared_ptr<DB::CCeo_List_Init_Character_Bio> GameMode_DataManager::GetBioInit() const {
    // The same bioId is the key into two tables, this one and Character_Bio in GetBio; either
    // lookup can come back empty.
    return DB::DAO::Ceo_List_Init_Character_Bio->getByid(truncated(bioId));
}

std::shared_ptr<DB::CCharacter_Bio> GameMode_DataManager::GetBio() const {
    return DB::DAO::Character_Bio->getByid(truncated(bioId));
}

std::string GameMode_DataManager::GetPlayerName() const {
    auto init = GetBioInit();
    // The starting bio's own id is preferred, and the raw bioId is used when there is no such row.
    // ChangePlayerName picks the id in the same way; if the two differed, a new name could be
    // written to one row and read from another.
    int id = init ? init->id : truncated(bioId);
    if (auto bio = DB::DAO::Character_Bio->getByid(id)) return bio->Name.str();
    // Without a Character_Bio row the starting bio's name is used, and with neither row the name
    // is empty.
    return init ? init->Name.str() : std::string();
}

void GameMode_DataManager::ChangePlayerName(const std::string& name) {
    auto init = GetBioInit();
    int id = init ? init->id : truncated(bioId);
    auto bio = DB::DAO::Character_Bio->getByid(id);
    // The starting bio is not written as a fallback, so without a Character_Bio row the player
    // keeps the old name.
    if (!bio) {
        engine::Log::warning("NO HE PODIDO CAMBIAR EL NOMBRE DEL PLAYER!");
        return;
    }
    bio->Name = DB::DbString(name);
}

void GameMode_DataManager::ChangeFavouriteProTeam(int teamId) {
    write(favourite_pro_team, static_cast<float>(teamId));
}

int GameMode_DataManager::getFavouriteProTeam() const {
    return truncated(favourite_pro_team);
}

// --- Club season values ---

bool GameMode_DataManager::isSeasonActive() const {
    // Flags are stored as 1 or 0 and tested after the cut toward zero, so a stored 0.5 would count
    // as false.
    return truncated(ceo_season_active) > 0;
}

void GameMode_DataManager::setSeasonActive(bool active) {
    write(ceo_season_active, active ? 1.0f : 0.0f);
}

bool GameMode_DataManager::isEndSeasonPending() const {
    return truncated(ceo_end_season_pending) > 0;
}

void GameMode_DataManager::setSeasonPending(bool pending) {
    write(ceo_end_season_pending, pending ? 1.0f : 0.0f);
}

int GameMode_DataManager::getCurrentDivision() const {
    return truncated(ceo_current_division);
}

void GameMode_DataManager::setCurrentDivision(int division) {
    write(ceo_current_division, static_cast<float>(division));
}

bool GameMode_DataManager::isObjectiveCompleted() const {
    return truncated(ceo_current_objective_completed) > 0;
}

void GameMode_DataManager::setObjectiveCompleted(bool completed) {
    write(ceo_current_objective_completed, completed ? 1.0f : 0.0f);
    // Success ends the run of failures. Passing false leaves the count alone; raising it is the
    // separate call increaseConsecutiveObjectiveFails.
    if (completed) write(ceo_consecutive_objective_fails, 0);
}

int GameMode_DataManager::getConsecutiveObjectiveFails() const {
    return truncated(ceo_consecutive_objective_fails);
}

void GameMode_DataManager::increaseConsecutiveObjectiveFails() {
    write(ceo_consecutive_objective_fails, valueOf(ceo_consecutive_objective_fails) + 1);
}

int GameMode_DataManager::getCurrentSeason() const {
    return truncated(ceo_current_season);
}

void GameMode_DataManager::increaseCurrentSeason() {
    write(ceo_current_season, valueOf(ceo_current_season) + 1);
}

float GameMode_DataManager::GetTeamConfidence() const {
    return static_cast<float>(truncated(ceo_team_confidence));
}

void GameMode_DataManager::ChangeTeamConfidence(int difference) {
    // The sum is made in long long so that a large difference can't overflow int before the clamp:
    // 95 plus 10 is stored as 100, and 3 minus 8 as 0.
    long long value = static_cast<long long>(truncated(ceo_team_confidence)) + difference;
    write(ceo_team_confidence, static_cast<float>(std::clamp<long long>(value, 0, 100)));
}

float GameMode_DataManager::getCEOBonusExperience() const {
    return valueOf(ceo_match_bonus_experience);
}

void GameMode_DataManager::setCEOBonusExperience(float value) {
    write(ceo_match_bonus_experience, value);
}

// The stored value wraps at 100: 80 plus 50 leaves 30. How often it wrapped is not returned.
void GameMode_DataManager::increaseCEOBonusExperience(float amount) {
    float value = valueOf(ceo_match_bonus_experience) + amount;
    // This test must come before the loop, because infinity minus 100 is still infinity and the
    // loop would never end.
    if (!std::isfinite(value)) {
        engine::Log::warning("Bonus experience is not a finite number; it starts again at 0");
        value = 0;
    }
    // A large value would take many steps of 100; the remainder is the same.
    if (value >= 1e6f) value = std::fmod(value, 100.0f);
    // Below 1e6 each subtraction of 100 is exact and the loop ends. From 2^31 on, neighbouring
    // floats lie at least 256 apart, so subtracting 100 would round back to the same value; the
    // fmod above keeps such values out.
    while (value >= 100)
        value -= 100;
    write(ceo_match_bonus_experience, value);
}

int GameMode_DataManager::getCurrentCompetitionId() const {
    return truncated(ceo_current_competition);
}

void GameMode_DataManager::setCurrentCompetitionId(int id) {
    write(ceo_current_competition, static_cast<float>(id));
}

void GameMode_DataManager::clearCurrentCompetitionId() {
    // The cleared state is -1, which differs from the 0 that an unbound row reads as.
    write(ceo_current_competition, -1);
}

void GameMode_DataManager::StoreCaptainChangeDate() {
    write(ceo_captain_change_date, clockTime());
}

float GameMode_DataManager::GetCaptainChangeDate() const {
    return valueOf(ceo_captain_change_date);
}

void GameMode_DataManager::ActivatePRO_CEO() {
    // This row has no member, so it is looked up at each use, here and in IsPRO_CEOMode.
    write(GetPlayerHistorySheet(DB::SheetKey::ceo_is_pro_team_mode), 1);
}

bool GameMode_DataManager::IsPRO_CEOMode() const {
    return valueOf(GetPlayerHistorySheet(DB::SheetKey::ceo_is_pro_team_mode)) > 0;
}

int GameMode_DataManager::getCEOTeamId() const {
    SheetRow row = GetPlayerHistorySheet(DB::SheetKey::mode_CEO_team_id);
    // An unset id of 0 is replaced by 1 and saved, so this getter can change the row although it
    // is const. If the row is missing, the write is dropped and the result stays 0.
    if (truncated(row) == 0) write(row, 1);
    return truncated(row);
}

CEOPeopleWaitingType GameMode_DataManager::getPeopleWaitingType() const {
    return static_cast<CEOPeopleWaitingType>(
        truncated(GetPlayerHistorySheet(DB::SheetKey::PeopleWaitingOutsideType)));
}

int GameMode_DataManager::getPeopleWaitingId() const {
    return truncated(GetPlayerHistorySheet(DB::SheetKey::PeopleWaitingOutsideId));
}

void GameMode_DataManager::setPeopleWaitingOutside(CEOPeopleWaitingType type, int id) {
    // The type and the id sit in two rows and are written together, so that the id is read with
    // the type it belongs to.
    write(GetPlayerHistorySheet(DB::SheetKey::PeopleWaitingOutsideType),
          static_cast<float>(static_cast<int>(type)));
    write(GetPlayerHistorySheet(DB::SheetKey::PeopleWaitingOutsideId), static_cast<float>(id));
}

bool GameMode_DataManager::hasShownCredits() const {
    return truncated(GetPlayerHistorySheet(DB::SheetKey::CreditsShown)) != 0;
}

void GameMode_DataManager::setCreditsShown() {
    write(GetPlayerHistorySheet(DB::SheetKey::CreditsShown), 1);
}

void GameMode_DataManager::StoreCurrentRanking() {
    std::string division;
    if (auto team = DB::DAO::kyn_team_data->getByid(getCEOTeamId()))
        division = team->current_division.str();
    // The division is stored as text in the team's row and has to be turned into a league type
    // before the ranking can be asked for.
    std::optional<DB::KYNLeagueType> type = parseEnum<DB::KYNLeagueType>(division, true);
    if (!type) {
        engine::Log::warning("The club's division \"" + division + "\" names no league");
        // The old list is dropped, so GetStoredRanking doesn't go on showing a ranking from an
        // earlier call.
        currentRanking.clear();
        return;
    }
    currentRanking = DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
        getCurrentSeason(), DB::KYNConferences::Global, *type, 1);
}

void GameMode_DataManager::ChangeTeamRelation(DB::CCeo_Sponsor_State& state, float difference) {
    // The old value is kept because the sponsor check needs it beside the updated state, and the
    // weekly sum needs it for the real change.
    float before = state.team_relation;
    state.team_relation = std::clamp(before + difference, 0.0f, 100.0f);
    DB::CCeo_List_SponsorsDAO::checkSponsorRelation(before, state);
    // The sum takes the change after clamping, cut to a whole number: from 95, a difference of 10
    // adds 5, and a change of 0.6 adds 0.
    state.this_week_relationship_difference += toInt(state.team_relation - before);
}

// --- House time ---

using DB::currentHouseId;

float GameMode_DataManager::getCurrentHistoryTime() const {
    if (currentHouseId() == 1) return clockTime();
    // In houses other than 1 the time counts from the start stamp saved by checkResetHistoryTime.
    return clockTime() - valueOf(GetPlayerHistorySheet(DB::SheetKey::HistoryTime));
}

// This is the part that getCurrentHistoryTime takes off the clock, so adding the two gives the
// clock time again, apart from float rounding.
float GameMode_DataManager::getHistoryTimeOffset() const {
    if (currentHouseId() == 1) return 0;
    return valueOf(GetPlayerHistorySheet(DB::SheetKey::HistoryTime));
}

bool GameMode_DataManager::checkResetHistoryTime() {
    int house = currentHouseId();
    SheetRow houseRow = GetPlayerHistorySheet(DB::SheetKey::HistoryHouseTime);
    if (house == truncated(houseRow)) return false;
    // The start is rounded down to a whole number: at a clock time of 52.75 it becomes 52, and the
    // house time (outside house 1) begins at 0.75, not at 0.
    write(GetPlayerHistorySheet(DB::SheetKey::HistoryTime), std::floor(clockTime()));
    // Saving the house is what makes the next call return false until the house changes again.
    write(houseRow, static_cast<float>(house));
    return true;
}

}  // namespace core

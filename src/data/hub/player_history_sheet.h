/*
 * Keeps the game's loose state as a table of named numbers, one row per key. A caller passes a key
 * constant, or a key built from a step or slot number, to the static lookup, which goes through
 * the hub's slot to the loaded table and gets back a row whose Value it can use. A key that has no
 * row gets one during the lookup, so reading can add rows to the table. The hub must hold a loaded
 * or created sheet first, otherwise the number lives in a detached row. The key texts are what
 * ties a number to its row from one lookup to the next.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One game-wide saved variable: a named number.
class Cplayer_history_sheet : public DAORow<Cplayer_history_sheet> {
  public:
    // Spelled like the hub's slot DAO::player_history_sheet. The hub pastes C in front of the slot
    // name and DAO behind it to find the access class, so the table name, the slot name and both
    // class names have to change together.
    static constexpr const char* kTableName = "player_history_sheet";
    // clang-format off
#define VANTARO_COLUMNS_Cplayer_history_sheet(COLUMN, KEYED)                  \
    COLUMN(SetOnceId<DbString>, id) /* the variable's key (case-sensitive) */ \
    COLUMN(float, Value)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Cplayer_history_sheet)
};
using Cplayer_history_sheetPtr = std::shared_ptr<Cplayer_history_sheet>;

// getOrCreate turns the key into a DbString, asks getByid for its row and returns that row when
// there is one. Otherwise it makes a row, assigns the id and only then calls save, so the table
// receives a row that already carries its key. The static lookup tests holdsTable() before it goes
// through the slot. When that test fails, two calls for the same key give two separate rows: a
// Value of 5 written through the first is not seen through the second, which starts afresh. A
// lookup is therefore not a pure read, and a mistyped key yields a new row instead of an error.
class Cplayer_history_sheetDAO : public TableAccess<Cplayer_history_sheet> {
  public:
    // The row of `key`; a missing key is created with the value 0 and stored.
    RowPtr getOrCreate(std::string_view key);

    // The row of `key` in the hub's sheet, created with 0 when missing. Without a loaded
    // sheet it logs an error and hands out a row that belongs to no table.
    static RowPtr GetPlayerHistorySheet(std::string_view key);
};

// The keys the game passes to the sheet. A leading underscore of a key is dropped from its
// constant's name.
namespace SheetKey {

// The constant drops the underscore but the text keeps it, so the row's id is
// "_ceo_is_pro_team_mode" and a lookup with the bare constant name as text would create a
// different row. The constants are plain character pointers: comparing two of them with ==
// compares addresses, so wrap one side in std::string_view to compare the text. Being inline, each
// has a single definition however many sources include this header.
inline constexpr const char* ceo_is_pro_team_mode = "_ceo_is_pro_team_mode";
inline constexpr const char* ceo_max_followers_last_house_sent =
    "_ceo_max_followers_last_house_sent";
// The underscore could not simply be kept in the C++ name here: an identifier that starts with an
// underscore and a capital letter is reserved for the implementation. Inside a string literal the
// same spelling is fine.
inline constexpr const char* CEOConfidence_echelonsAdvisePosition =
    "_CEOConfidence_echelonsAdvisePosition";
// From here down to the last key the constant's name and its text agree letter for letter. Only
// the three keys above differ, by their leading underscore.
inline constexpr const char* ALL_PHOTOS_GENERATED = "ALL_PHOTOS_GENERATED";
inline constexpr const char* ALL_SHIRTS_GENERATED = "ALL_SHIRTS_GENERATED";
// The TP and XP keys of aptitude, communication, games and leadership form pairs, yet they are
// eight independent rows. Looking up or creating one leaves its partner untouched, so code that
// changes both has to look up both.
inline constexpr const char* aptitude_TP = "aptitude_TP";
inline constexpr const char* aptitude_XP = "aptitude_XP";
inline constexpr const char* brask_profile_id = "brask_profile_id";
inline constexpr const char* ceo_captain_change_date = "ceo_captain_change_date";
// This text is also the beginning of the next key, as ceo_level is of ceo_level_experience. That
// is harmless because the lookup asks for the complete id, not for a prefix.
inline constexpr const char* ceo_CheckFirstTime = "ceo_CheckFirstTime";
inline constexpr const char* ceo_CheckFirstTimeHouse = "ceo_CheckFirstTimeHouse";
inline constexpr const char* ceo_consecutive_objective_fails = "ceo_consecutive_objective_fails";
inline constexpr const char* ceo_current_competition = "ceo_current_competition";
inline constexpr const char* ceo_current_division = "ceo_current_division";
inline constexpr const char* ceo_current_objective_completed = "ceo_current_objective_completed";
inline constexpr const char* ceo_current_season = "ceo_current_season";
// The spelling "metting" is part of the stored id, here and in ceo_team_metting_start_time. With
// any other spelling getOrCreate would miss the existing row and start a new one at 0, leaving the
// old number behind under its old key.
inline constexpr const char* ceo_current_team_metting_id = "ceo_current_team_metting_id";
// The same text as echelonBioId(1) returns, and the next constant matches echelonBioId(2), so the
// fixed and the built key reach the same row. The prefix is written out again in the function,
// hence both places must change together. The function does not check its slot: echelonBioId(3)
// gives "ceo_echeleor_bio_id_3", which has no constant, and a lookup with it would create that
// row.
inline constexpr const char* ceo_echeleor_bio_id_1 = "ceo_echeleor_bio_id_1";
inline constexpr const char* ceo_echeleor_bio_id_2 = "ceo_echeleor_bio_id_2";
inline constexpr const char* ceo_end_season_pending = "ceo_end_season_pending";
inline constexpr const char* ceo_finances_pending_advise_type = "ceo_finances_pending_advise_type";
inline constexpr const char* ceo_HasCreatedTeam = "ceo_HasCreatedTeam";
inline constexpr const char* ceo_level = "ceo_level";
inline constexpr const char* ceo_level_experience = "ceo_level_experience";
inline constexpr const char* ceo_match_bonus_experience = "ceo_match_bonus_experience";
inline constexpr const char* ceo_out_of_money_last_time = "ceo_out_of_money_last_time";
inline constexpr const char* ceo_pending_end_season_timelapse = "ceo_pending_end_season_timelapse";
inline constexpr const char* ceo_pending_special_state = "ceo_pending_special_state";
inline constexpr const char* ceo_PrepareGameAfterCreation = "ceo_PrepareGameAfterCreation";
inline constexpr const char* ceo_received_free_money = "ceo_received_free_money";
inline constexpr const char* ceo_rival_iniciative = "ceo_rival_iniciative";
inline constexpr const char* ceo_scouting_points = "ceo_scouting_points";
inline constexpr const char* ceo_season_active = "ceo_season_active";
inline constexpr const char* ceo_team_confidence = "ceo_team_confidence";
inline constexpr const char* ceo_team_metting_start_time = "ceo_team_metting_start_time";
inline constexpr const char* ceo_team_relation_changes = "ceo_team_relation_changes";
inline constexpr const char* ceo_time_period = "ceo_time_period";
inline constexpr const char* character_bio_id = "character_bio_id";
inline constexpr const char* character_gamer_data_id = "character_gamer_data_id";
inline constexpr const char* check_relationship_gameover_on_travel =
    "check_relationship_gameover_on_travel";
inline constexpr const char* communication_TP = "communication_TP";
inline constexpr const char* communication_XP = "communication_XP";
inline constexpr const char* CreditsShown = "CreditsShown";
inline constexpr const char* CURRENT_PRESSET = "CURRENT_PRESSET";
inline constexpr const char* DATABASE_VERSION = "DATABASE_VERSION";
// Ends in lower-case xp, unlike communication_XP. The two are different ids, and neither can stand
// in for the other.
inline constexpr const char* day_acc_communication_xp = "day_acc_communication_xp";
inline constexpr const char* day_acc_games_xp = "day_acc_games_xp";
inline constexpr const char* day_acc_inteligence_xp = "day_acc_inteligence_xp";
inline constexpr const char* day_init_days = "day_init_days";
inline constexpr const char* day_init_exam = "day_init_exam";
inline constexpr const char* day_init_family_relation = "day_init_family_relation";
inline constexpr const char* day_init_focus = "day_init_focus";
inline constexpr const char* day_init_knowledge = "day_init_knowledge";
inline constexpr const char* dialogue_quiz_points = "dialogue_quiz_points";
inline constexpr const char* DINAMIC_TABLES_GENERATION = "DINAMIC_TABLES_GENERATION";
inline constexpr const char* EndGameCheckpoint = "EndGameCheckpoint";
// The four day keys are four rows. No function here builds them from a day number, so code that
// loops over the days has to choose the constant itself, and a fifth day would need its own
// constant and an entry in kAll.
inline constexpr const char* exam_chance_increase_day1 = "exam_chance_increase_day1";
inline constexpr const char* exam_chance_increase_day2 = "exam_chance_increase_day2";
inline constexpr const char* exam_chance_increase_day3 = "exam_chance_increase_day3";
inline constexpr const char* exam_chance_increase_day4 = "exam_chance_increase_day4";
inline constexpr const char* examen_Level = "examen_Level";
inline constexpr const char* favourite_pro_team_id = "favourite_pro_team_id";
// Starts with a capital while gameOverPendingStatus does not. Since ids are case-sensitive, a
// lookup of "gameOver" would miss this row and create another one at 0.
inline constexpr const char* GameOver = "GameOver";
inline constexpr const char* gameOverPendingStatus = "gameOverPendingStatus";
inline constexpr const char* gamer_attack_skills_gained = "gamer_attack_skills_gained";
inline constexpr const char* gamer_defense_skills_gained = "gamer_defense_skills_gained";
inline constexpr const char* games_TP = "games_TP";
inline constexpr const char* games_XP = "games_XP";
// A flag that was never written reads the same as one stored as 0, because the lookup creates the
// missing row with 0. Code that must tell the two apart has to ask getByid, which getOrCreate
// itself uses to notice a missing row.
inline constexpr const char* has_studied = "has_studied";
inline constexpr const char* has_thrown_trash = "has_thrown_trash";
inline constexpr const char* has_to_show_lvl_up = "has_to_show_lvl_up";
inline constexpr const char* HistoryHouseTime = "HistoryHouseTime";
inline constexpr const char* HistoryTime = "HistoryTime";
inline constexpr const char* is_current_exam_done = "is_current_exam_done";
inline constexpr const char* kyn_profile_id = "kyn_profile_id";
inline constexpr const char* last_exam_passed = "last_exam_passed";
inline constexpr const char* last_study_time = "last_study_time";
inline constexpr const char* leadership_TP = "leadership_TP";
inline constexpr const char* leadership_XP = "leadership_XP";
inline constexpr const char* match_tutorial_watched = "match_tutorial_watched";
inline constexpr const char* minimumRelationTimes = "minimumRelationTimes";
inline constexpr const char* mode_CEO_team_id = "mode_CEO_team_id";
// Value is a float, which holds every whole number exactly only up to 16,777,216 (2 to the power
// of 24). Beyond that the steps are wider than 1: 16,777,217 is stored as 16,777,216, so adding 1
// there changes nothing. The same limit applies to the counters, times and ids kept in this sheet.
inline constexpr const char* money = "money";
inline constexpr const char* PeopleWaitingOutsideId = "PeopleWaitingOutsideId";
inline constexpr const char* PeopleWaitingOutsideType = "PeopleWaitingOutsideType";
inline constexpr const char* ridirivir_followers = "ridirivir_followers";
inline constexpr const char* ridirivir_likes = "ridirivir_likes";
inline constexpr const char* ridirivir_total_views = "ridirivir_total_views";
inline constexpr const char* ridirivir_uploaded_photos = "ridirivir_uploaded_photos";
inline constexpr const char* player_challenge_xp = "player_challenge_xp";
inline constexpr const char* player_game_knowledge = "player_game_knowledge";
inline constexpr const char* player_total_xp = "player_total_xp";
inline constexpr const char* playtime_in_days = "playtime_in_days";
inline constexpr const char* pre_season_change_house_state = "pre_season_change_house_state";
inline constexpr const char* pre_season_fichajes_state = "pre_season_fichajes_state";
inline constexpr const char* Relationship_Family = "Relationship_Family";
// Mixed languages and capitals belong to the id. Renaming the constant alone is harmless to the
// stored rows; changing the text points the code at a new row.
inline constexpr const char* time_last_CenarConFamilia = "time_last_CenarConFamilia";
inline constexpr const char* time_last_FamilyRelations = "time_last_FamilyRelations";
inline constexpr const char* time_since_day_start_in_minutes = "time_since_day_start_in_minutes";
inline constexpr const char* total_viewers = "total_viewers";
inline constexpr const char* trash_room_level = "trash_room_level";
inline constexpr const char* user_made_cheats = "user_made_cheats";
inline constexpr const char* vidrel_cash_gained = "vidrel_cash_gained";
inline constexpr const char* vidrel_stream_amount = "vidrel_stream_amount";
inline constexpr const char* week_study_times = "week_study_times";

// Holds the 105 constants above in the order of their declaration. The size is written by hand: a
// new key needs its constant, its entry here and a size of 106. With too many entries the
// initializer does not compile, but with too few the array is silently filled up with null
// pointers, which a loop building strings from it would then read. Keys built from a tutorial step
// are not listed: tutorialStepCompleted(3) gives "ceo_tutorial_last_step_completed__3", with two
// underscores before the number. Both builders return a std::string by value, so keep that string
// alive for as long as a string_view of it is used.
inline constexpr std::array<const char*, 105> kAll{ceo_is_pro_team_mode,
                                                   ceo_max_followers_last_house_sent,
                                                   CEOConfidence_echelonsAdvisePosition,
                                                   ALL_PHOTOS_GENERATED,
                                                   ALL_SHIRTS_GENERATED,
                                                   aptitude_TP,
                                                   aptitude_XP,
                                                   brask_profile_id,
                                                   ceo_captain_change_date,
                                                   ceo_CheckFirstTime,
                                                   ceo_CheckFirstTimeHouse,
                                                   ceo_consecutive_objective_fails,
                                                   ceo_current_competition,
                                                   ceo_current_division,
                                                   ceo_current_objective_completed,
                                                   ceo_current_season,
                                                   ceo_current_team_metting_id,
                                                   ceo_echeleor_bio_id_1,
                                                   ceo_echeleor_bio_id_2,
                                                   ceo_end_season_pending,
                                                   ceo_finances_pending_advise_type,
                                                   ceo_HasCreatedTeam,
                                                   ceo_level,
                                                   ceo_level_experience,
                                                   ceo_match_bonus_experience,
                                                   ceo_out_of_money_last_time,
                                                   ceo_pending_end_season_timelapse,
                                                   ceo_pending_special_state,
                                                   ceo_PrepareGameAfterCreation,
                                                   ceo_received_free_money,
                                                   ceo_rival_iniciative,
                                                   ceo_scouting_points,
                                                   ceo_season_active,
                                                   ceo_team_confidence,
                                                   ceo_team_metting_start_time,
                                                   ceo_team_relation_changes,
                                                   ceo_time_period,
                                                   character_bio_id,
                                                   character_gamer_data_id,
                                                   check_relationship_gameover_on_travel,
                                                   communication_TP,
                                                   communication_XP,
                                                   CreditsShown,
                                                   CURRENT_PRESSET,
                                                   DATABASE_VERSION,
                                                   day_acc_communication_xp,
                                                   day_acc_games_xp,
                                                   day_acc_inteligence_xp,
                                                   day_init_days,
                                                   day_init_exam,
                                                   day_init_family_relation,
                                                   day_init_focus,
                                                   day_init_knowledge,
                                                   dialogue_quiz_points,
                                                   DINAMIC_TABLES_GENERATION,
                                                   EndGameCheckpoint,
                                                   exam_chance_increase_day1,
                                                   exam_chance_increase_day2,
                                                   exam_chance_increase_day3,
                                                   exam_chance_increase_day4,
                                                   examen_Level,
                                                   favourite_pro_team_id,
                                                   GameOver,
                                                   gameOverPendingStatus,
                                                   gamer_attack_skills_gained,
                                                   gamer_defense_skills_gained,
                                                   games_TP,
                                                   games_XP,
                                                   has_studied,
                                                   has_thrown_trash,
                                                   has_to_show_lvl_up,
                                                   HistoryHouseTime,
                                                   HistoryTime,
                                                   is_current_exam_done,
                                                   kyn_profile_id,
                                                   last_exam_passed,
                                                   last_study_time,
                                                   leadership_TP,
                                                   leadership_XP,
                                                   match_tutorial_watched,
                                                   minimumRelationTimes,
                                                   mode_CEO_team_id,
                                                   money,
                                                   PeopleWaitingOutsideId,
                                                   PeopleWaitingOutsideType,
                                                   ridirivir_followers,
                                                   ridirivir_likes,
                                                   ridirivir_total_views,
                                                   ridirivir_uploaded_photos,
                                                   player_challenge_xp,
                                                   player_game_knowledge,
                                                   player_total_xp,
                                                   playtime_in_days,
                                                   pre_season_change_house_state,
                                                   pre_season_fichajes_state,
                                                   Relationship_Family,
                                                   time_last_CenarConFamilia,
                                                   time_last_FamilyRelations,
                                                   time_since_day_start_in_minutes,
                                                   total_viewers,
                                                   trash_room_level,
                                                   user_made_cheats,
                                                   vidrel_cash_gained,
                                                   vidrel_stream_amount,
                                                   week_study_times};

// 1 once the club tutorial's step was completed.
std::string tutorialStepCompleted(int step);
// The bio id of the character shown in an echelon slot (1 or 2).
std::string echelonBioId(int slot);

}  // namespace SheetKey

}  // namespace DB

/*
 * Declares the component through which other code reaches the player's saved values, either as
 * plain numbers or as the row handles themselves. Init and the load fill the handles, and until
 * then they are empty, so code that takes a handle has to allow for that, while the number getters
 * for money, identity and the club season give 0 or false. The game type and the row lookup are
 * static and need no instance. The ranking and the player's profile are results kept from an
 * earlier call, not fresh lookups.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_type.h"
#include "base/time/game_date.h"
#include "base/util/enum_util.h"
#include "core/data_manager/data_events.h"
#include "core/events/time_events.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace DB {
class Ckyn_profile;
class Ckyn_league_team;
class CCharacter_Bio;
class CCeo_List_Init_Character_Bio;
class CCeo_Sponsor_State;
}  // namespace DB

namespace core {

// Who waits outside the club's house.
VANTARO_ENUM(CEOPeopleWaitingType, int, NONE = 0, NEGOTIATION = 1, SPECIAL_CHARACTERS = 2);

// The game mode's manager of the player's own data: it loads the current game's database (or
// keeps the one in memory), binds the saved variables the game reads most, and offers typed
// reads and writes of them.
class GameMode_DataManager : public engine::Component {
  public:
    using SheetRow = DB::Cplayer_history_sheetPtr;

    static constexpr int minValue = 0;
    static constexpr int maxValue = 100;
    static constexpr int maxGameSkill = 500;

    VANTARO_NESTED_ENUM(FailedPrerequisite, int, NONE = 0, HUNGER = 1, SLEEP = 2,
                        TOO_MUCH_SLEEP = 3);
    VANTARO_NESTED_ENUM(LimitType, int, IN_RANGE = 0, FULL = 1, NOT_ENOUGH = 2);

    // --- Lifecycle ---
    engine::Routine Init();
    void LoadDAOs();
    // Runs from the load's callback. Other code can call it too, once the history table is held,
    // to bind the handles anew.
    void LoadDBReferences();
    void onDestroy() override;
    void RunDBSanityCheck() {}

    // The result can be empty, so test it before reading Value directly.
    static SheetRow GetPlayerHistorySheet(std::string_view key);
    // The type is kept in CurrentGameType, not in this object, so it is shared and can be read
    // before a manager exists.
    static GameType getGameType() { return CurrentGameType::get(); }
    static void setGameType(GameType type) { CurrentGameType::set(type); }

    // --- Money and followers ---
    float GetMoney() const;
    // The reference follows the member when the rows are bound again, while a copied handle stays
    // with the row it pointed to. Writing through it skips the event and the challenge check that
    // ChangeMoney makes.
    const SheetRow& GetPlayerMoney() const { return playerMoney; }
    void ChangeMoney(DataMoneyChangedEvent& e);
    // Lets a caller pass a temporary, as in ChangeMoney(DataMoneyChangedEvent(50)). Inside the
    // body e is a named lvalue, so the call picks the overload above and doesn't recurse.
    void ChangeMoney(DataMoneyChangedEvent&& e) { ChangeMoney(e); }
    int GetFollowers() const;
    void ChangeFollowers(DataFollowersChangedEvent& e);
    // Forwards a temporary in the same way as the ChangeMoney overload.
    void ChangeFollowers(DataFollowersChangedEvent&& e) { ChangeFollowers(e); }

    // --- Days ---
    void OnNewDayEvent(TimeNewDayEvent& e);
    // The count goes up by one with each TimeNewDayEvent the manager receives once the row is
    // bound.
    const SheetRow& GetPlaytimeInDays() const { return playtimeInDays; }
    const SheetRow& GetPlaytimeSinceDayStartInMinutes() const {
        return playtimeSinceDayStartInMinutes;
    }

    // --- Player identity ---
    const SheetRow& GetBioId() const { return bioId; }
    std::shared_ptr<DB::CCeo_List_Init_Character_Bio> GetBioInit() const;
    std::shared_ptr<DB::CCharacter_Bio> GetBio() const;
    std::string GetPlayerName() const;
    // Only the Character_Bio row is changed, and that is the row GetPlayerName looks at first.
    void ChangePlayerName(const std::string& name);
    // Looked up during binding, so a later change of the saved profile id doesn't show here until
    // the rows are bound again. It is empty if no profile was found.
    const std::shared_ptr<DB::Ckyn_profile>& GetPlayerKynProfile() const {
        return playerKynProfile;
    }
    int getPlayerAccountId() const { return 1; }
    std::string GetRandomHash() const { return "temp_hash"; }
    void ChangeFavouriteProTeam(int teamId);
    int getFavouriteProTeam() const;

    // --- Club season values ---
    bool isSeasonActive() const;
    void setSeasonActive(bool active);
    bool isEndSeasonPending() const;
    // The counterpart of isEndSeasonPending, despite the shorter name.
    void setSeasonPending(bool pending);
    int getCurrentDivision() const;
    void setCurrentDivision(int division);
    bool isObjectiveCompleted() const;
    // Passing true also sets the count of consecutive fails back to 0.
    void setObjectiveCompleted(bool completed);
    int getConsecutiveObjectiveFails() const;
    void increaseConsecutiveObjectiveFails();
    int getCurrentSeason() const;
    void increaseCurrentSeason();
    // Returned as a float but always whole, because the stored value is cut first.
    float GetTeamConfidence() const;
    void ChangeTeamConfidence(int difference);
    float getCEOBonusExperience() const;
    // Stores the value as given; the wrap at 100 is applied only by increaseCEOBonusExperience.
    void setCEOBonusExperience(float value);
    void increaseCEOBonusExperience(float amount);
    int getCurrentCompetitionId() const;
    void setCurrentCompetitionId(int id);
    void clearCurrentCompetitionId();
    void StoreCaptainChangeDate();
    float GetCaptainChangeDate() const;
    void ActivatePRO_CEO();
    bool IsPRO_CEOMode() const;
    // Can write to the save: an id of 0 is turned into 1 on the first read.
    int getCEOTeamId() const;
    CEOPeopleWaitingType getPeopleWaitingType() const;
    int getPeopleWaitingId() const;
    void setPeopleWaitingOutside(CEOPeopleWaitingType type, int id);
    bool hasShownCredits() const;
    void setCreditsShown();
    void StoreCurrentRanking();
    // Holds the teams as of the last StoreCurrentRanking call and is empty before the first. The
    // next call replaces the contents, so don't keep iterators or element references across it.
    const std::vector<std::shared_ptr<DB::Ckyn_league_team>>& GetStoredRanking() const {
        return currentRanking;
    }
    // Changes the caller's state in place and keeps the relation between 0 and 100.
    void ChangeTeamRelation(DB::CCeo_Sponsor_State& state, float difference);

    // --- House time ---
    float getCurrentHistoryTime() const;
    // Gives 0 in house 1, whose time is the clock time itself.
    float getHistoryTimeOffset() const;
    // Returns true when the house differs from the saved one and the start has been moved. Call it
    // after a change of house and before reading the house time, or that time still counts from
    // the earlier start.
    bool checkResetHistoryTime();

    // --- Story-mode values ---
    const SheetRow& GetPlayerExamenLevel() const { return playerExamenLevel; }
    const SheetRow& GetPlayerFamilyRelationship() const { return playerFamilyRelationship; }
    const SheetRow& GetPlayerTrashRoomLevel() const { return playerTrashRoomLevel; }
    const SheetRow& GetTotalViewers() const { return totalViewers; }
    const SheetRow& GetIsCurrentExamDone() const { return isCurrentExamDone; }
    const SheetRow& GetLeadershipSkillXP() const { return leadership_XP; }
    const SheetRow& GetLeadershipSkillTP() const { return leadership_TP; }
    const SheetRow& GetAptitudeSkillXP() const { return aptitude_XP; }
    const SheetRow& GetAptitudeSkillTP() const { return aptitude_TP; }
    const SheetRow& GetCommunicationSkillXP() const { return communication_XP; }
    const SheetRow& GetCommunicationSkillTP() const { return communication_TP; }
    const SheetRow& GetGamesSkillXP() const { return games_XP; }
    const SheetRow& GetGamesSkillTP() const { return games_TP; }
    const SheetRow& GetMatchTutorialPlayed() const { return match_tutorial_played; }
    const SheetRow& GetPlayerGameKnowledge() const { return gameKnowledge; }
    const SheetRow& GetPlayerAttackLevels() const { return attackPoints; }
    const SheetRow& GetPlayerDefenseLevels() const { return defensePoints; }

    int GetPhotoUploads() const;
    int getLikes() const;
    int getRidirivirTotalViews() const;
    int getRidirivirFollowers() const;
    int getVidrelCashGained() const;
    int getVidrelStreamAmount() const;
    int getTotalXP() const;
    int getChallengeXP() const;
    int GetLastExamPassed() const;
    int GetDialogueQuizPoints() const;
    int getDayCommunicationXP() const;
    int getDayinteligenceXP() const;
    int getDayGamesXP() const;
    int getDayInitFocus() const;
    int getDayInitFamilyRelation() const;
    int getDayDays() const;
    int getDayInitExam() const;
    int getDayInitKnowledge() const;

    void addRidirivirViews(float amount);
    void addRidirivirFollowers(float amount);
    void addVidrelCashGained(float amount);
    void addVidrelStreamAmount(int amount);
    void ChangeDialogueQuizPoints(int delta);

    void ChangeRidirivirLikes(DataLikesChangedEvent& e);
    void ChangeRidirivirUploadings(DataPhotoUploadsChangedEvent& e);
    void ChangeTotalViewers(DataTotalViewersChangedEvent& e);
    void ChangeExam(DataExamChangedEvent& e);

    void SetStudyFirstTime();
    bool HasStudied() const;
    void SetThrowTrashFirstTime();
    bool HasThrownTrash() const;
    void SetCheckRelationshipGameOverOnTravelFlag(bool value);
    bool IsCheckRelationshipGameOverOnTravelFlag() const;
    void ChangeCurrentExamDone(bool done);

    void ResetPlayerExamLevel();
    static void ClampValues(const SheetRow& row);
    void SetLastExamPassed(int value);
    void SetExamChanceIncreaseDay();
    float GetExamChanceByDay(DayOfWeek day) const;
    void ClearExamChancesDay();
    void SetWentToStudy();
    void GiveChallengeExperiencePoints(int xp, ScreenRect origin);
    int getMainLevel() const;
    void checkHasToShowLevel(float increment);
    void setShowLevelUp(bool show);
    bool isLvlUpActive() const;
    void ResetDialogueQuizPoints();
    void initTaskXPs();
    bool hasLvlUp() const;
    bool hasCommunicationLvlUp() const;
    bool hasAptitudeLvlUp() const;
    bool hasGamesLvlUp() const;
    void resetDayCommunication();
    void resetDayIntelligence();
    void resetDayGames();
    void resetDayInitRelation();
    void resetDayInitExam();
    void resetDayInitKnowledge();
    void incrementtDayDays();
    bool IsSleepStayUpLimit() const;
    // The same test for a given time of day.
    bool IsSleepStayUpLimit(GameTimeSpan timeOfDay) const;
    static LimitType IsBasicValueOffLimits(float current, float delta, int min, int max);
    static bool IsBasicValueNotEnough(float current, float delta, int min, int max);
    // The list is returned by non-const reference, so a caller can add or remove entries in the
    // manager's own list.
    std::vector<SheetRow>& GetPlayerSnacks() { return playerSnackList; }
    SheetRow GetPlayerSnack(const std::string& id) const;
    int GetPlayerSnacksCount() const;

    // Stays 0 until Init has read the balance table.
    int reqTotalExp = 0;
    float initCommunicationXP = 0, initCommunicationTP = 0;
    float initAptitudeXP = 0, initAptitudeTP = 0;
    float initGamesXP = 0, initGamesTP = 0;

  private:
    static float balance(const char* key);
    static float clockTime();
    // Cuts toward zero and saturates at the int limits; an empty row gives 0. For example, 2.9
    // gives 2 and -2.9 gives -2.
    static int truncated(const SheetRow& row);
    // Every setter that stores into a history row should go through this, because it is the place
    // that tests for an empty handle.
    static void write(const SheetRow& row, float value);

    std::shared_ptr<DB::Ckyn_profile> playerKynProfile;
    // Kept in memory only by this class and rebuilt by StoreCurrentRanking; it is not one of the
    // bound rows.
    std::vector<std::shared_ptr<DB::Ckyn_league_team>> currentRanking;
    std::vector<SheetRow> playerSnackList;

    // A new handle needs its own line in LoadDBReferences as well; without it the handle stays
    // empty, reads as 0 and drops writes without a sign.
    SheetRow bioId, playerMoney, playerExamenLevel, playerFamilyRelationship, playerTrashRoomLevel,
        totalViewers, playtimeInDays, playtimeSinceDayStartInMinutes;
    SheetRow isCurrentExamDone, examChanceIncreaseDay1, examChanceIncreaseDay2,
        examChanceIncreaseDay3, examChanceIncreaseDay4, lastExamPassed;
    SheetRow communication_XP, communication_TP, leadership_XP, leadership_TP, aptitude_XP,
        aptitude_TP, games_XP, games_TP;
    SheetRow match_tutorial_played, gameKnowledge, attackPoints, defensePoints;
    SheetRow hasStudied, hasThrownTrash, checkRelationshipGameOverOnTravelFlag;
    SheetRow ridirivirLikes, ridirivirUploadedPhotos, playerTotalXP, playerChallengeXP,
        ridirivirViews, ridirivirFollowers, vidrelCashGained, vidrelStreamAmount;
    SheetRow day_acc_communication_xp, day_acc_inteligence_xp, day_acc_games_xp, day_init_focus,
        day_init_days, day_init_exam, day_init_family_relation, day_init_knowledge;
    // Season flags, counts and ids are floats in these rows, so an id above 2^24 (16777216) might
    // not survive being stored and read back exactly.
    SheetRow favourite_pro_team, ceo_season_active, ceo_end_season_pending, ceo_current_division,
        ceo_current_objective_completed, ceo_consecutive_objective_fails, ceo_current_season,
        ceo_team_confidence, ceo_match_bonus_experience, ceo_scouting_points, ceo_rival_iniciative,
        ceo_current_competition, ceo_captain_change_date;
};

}  // namespace core

#pragma once

// The club team component of the club game mode: the club's two rows, the gamers and staff
// living in the house, the club's values and the manager's level.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/assets/ts_resources.h"
#include "base/club/ceo_types.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/member_dictionary.h"
#include "data/hub/table_fwd.h"
#include "data/league/league_ports.h"
#include "data/ports/club_port.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class CalendarEvent;
}  // namespace core

namespace DB {
class CCeo_Sponsor_State;
class CCeo_Team_Data;
class CCeo_List_Ceo_Experience;
class CCeo_List_Fame_Levels;
class CCeo_Season_History_Ceo;
class Cplayer_history_sheet;
class Ckyn_team_data;
class Ckyn_league_match_data;
class CCeo_List_Gamer_State_History;
class CCeo_List_Sponsors;
class CCeo_List_Sponsors_Objectives;
}  // namespace DB

namespace club {

class GameMode_CEOTeam : public engine::Component, public DB::ClubTeam {
  public:
    using TeamMemberDictionary = MemberDictionary<int, engine::Ref<house::CEOTeamMember>>;
    using StaffDictionary = MemberDictionary<CEOStaffType, engine::Ref<house::CEOStaffMember>>;

    // The team component beside the current club game mode, or none.
    static GameMode_CEOTeam* Get();

    // Start-up and spawning

    // Loads the club's two rows, gives the club its default tactic, spawns the staff and the
    // line-up in the houses, prunes sponsor events without an active sponsor and listens to
    // the calendar once.
    engine::Routine Init();
    // Every house member finishes entering its behaviour state.
    void CompleteInit();
    void onDisable() override;
    // A new character object built from the asset's template with the body of that bio, or
    // none when the asset cannot be made.
    engine::GameObject* GetNPCInstance(const std::string& npcResource, int idGamer);
    // The gamer's new house member, stored under `index` when asked; none when it cannot be
    // made.
    house::CEOTeamMember* GenerateTeamMember(int index, int gamerId, bool addToDictionary);
    // The calendar listener: heals bans and injuries, lets a due weekly member event happen.
    void OnCalendarEvent(core::CalendarEvent& e);

    // Members

    int TeamMembersCount() const { return static_cast<int>(_teamMembers.size()); }
    bool HasTeamMemberDictionary() const { return _hasTeamMembers; }
    house::CEOTeamMember* GetTeamMemberByIndex(int index);
    // None with a warning for a gamer without a house member (a substitute).
    house::CEOTeamMember* GetTeamMemberById(int gamerId) override;
    // The first member whose gamer's current position is `lineup`; none with a warning.
    house::CEOTeamMember* GetTeamMemberByCurrentPosition(int lineup) override;
    // The member index of the gamer's member, -1 when none.
    int GetTeamMemberIndex(const DB::CGamer_Data_Ceo& gamer);
    // At most one member per position, in the order Top, Jungler, Mid, Bot_Support, Bot_Carry.
    std::vector<house::CEOTeamMember*> GetTeamMembersOrderedByPosition();
    // A new list of the gamer records of the club's members now in the house, in member order.
    std::vector<DB::CGamer_Data_CeoPtr> getTeamMembersGamerData() override;
    // Every gamer under contract with the club; only the line-up; only the substitutes.
    std::vector<DB::CGamer_Data_CeoPtr> getAllGamerDataCeo();
    std::vector<DB::CGamer_Data_CeoPtr> getTitularGamersDataCeo();
    std::vector<DB::CGamer_Data_CeoPtr> getSuplentGamersDataCeo();
    std::vector<house::CEOTeamMember*> getMembers();
    std::vector<house::CEOTeamMember*> getMembersNotInSpecialState();
    int countMembersInMood(DB::ClubMember::MoodState state);
    // The last member whose contract role is captain, else the member under index 1, or none.
    house::CEOTeamMember* GetCaptain() override;
    // (captain's skill average with penalties + captain's ambition) / 100; 0 without captain.
    float getCaptainMultiplier();
    // The members' average mood; 0 without members.
    float TeamMood();
    // Hands the same event to every house member, after one log line.
    void SendEventToAllTeamMembers(const core::BaseEventPtr& newEvent);
    // A new map with the same entries, for line-up changes.
    TeamMemberDictionary GetTeamMemberDictionaryCopy() const { return _teamMembers; }
    // Installs the map as the member map.
    void ReplaceTeamMemberDictionary(TeamMemberDictionary newTeamMembers);

    // Team accessors

    // The club-state row, loaded by "mode_CEO_team_id" on first use (none without one).
    std::shared_ptr<DB::CCeo_Team_Data> CEOTeamData();
    // The id of the club-state row; 0 without one.
    int TeamId() override;
    // The club's own league team row, or none.
    std::shared_ptr<DB::Ckyn_team_data> KynTeam() override;
    std::string TeamName();
    int TeamLevel();
    int TeamLevelNoPenalties();
    DB::KYNConferences TeamConference();
    void GetTeamSprite(const DB::SpriteCallback& callback);
    // The fame level of the club row's followers, or none.
    std::shared_ptr<DB::CCeo_List_Fame_Levels> GetFameLevel() override;
    void ResetCEOConfidence();
    // The manager's record of the current season; made with a warning when missing once the
    // club exists, none before.
    std::shared_ptr<DB::CCeo_Season_History_Ceo> GetCurrentSeasonCEORegister();

    // Manager level

    // The manager's level ("ceo_level"; a stored 0 reads as 1 and is stored so) and experience.
    float CEOLevel();
    float CEOExperience();
    // Adds manager experience: at 100 or more, 100 is taken off once and the level rises by 1;
    // raises CEOLevelChangeEvent every time.
    void AddCEOExperience(float amount);
    // The row's experience, once the story block CEO_EXPERIENCE is unlocked; none: nothing.
    void AddCEOExperience(
        const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& experienceRow) override;

    // Club values: energy, initiative, scouting, training, hype and chemistry

    float TeamEnergy();
    // Stored clamped to 0..100; raises the change event when the asked value differs.
    void setTeamEnergy(float value);
    float LastDeltaEnergy() const { return _lastDeltaEnergy; }
    float Iniciative();
    // Stored not below 0; a new level raises its event with the pop-up sound.
    void setIniciative(float value);
    void increaseIniciative(float value) { setIniciative(Iniciative() + value); }
    int getIniciativeLevel();
    // The club's chance, 30 to 70, to take the initiative against the next rival.
    float RelativeIniciativeAttackChance();
    float ScoutingPoints();
    // Stored clamped to 0..300.
    void setScoutingPoints(float value);
    // A new level raises its event and the scouting mission steps.
    void increaseScoutingPoints(float value);
    int getScoutingLevel();
    float getScoutingPoints() { return ScoutingPoints(); }
    void resetScoutingPoints();
    float TrainingPoints();
    // Stored not below 0.
    void setTrainingPoints(float value);
    // A higher level raises its event, the sound and the training mission steps.
    void IncreaseTrainingPoints(float value);
    void IncreaseTrainingPointsFromTask(float multiplier) { IncreaseTrainingPoints(multiplier); }
    int GetTrainingLevel();
    void ResetTrainingPoints();
    int GetFollowersHype();
    // Stored as given; a higher level plays the pop-up sound.
    void SetFollowersHype(float hype);
    void AddFollowersHype(float amount);
    int GetHypeLevel();
    float calculeHypeMultiplierMatch();
    int TeamChemistry();
    void refreshTeamChemistry() { _teamChemistry = 0; }
    // The members' average chemistry change; 0 without members.
    float LastDeltaTeam_Chemistry();
    bool canSeeStatSkills() const { return true; }
    bool canSeeRivalIniciative();
    bool canSeeTraining();
    bool canSeeRivalTactic();

    // Staff hiring and firing

    house::CEOStaffMember* GenerateStaffMember(int staffId, bool addToTeam);
    house::CEOStaffMember* GetStaffByType(CEOStaffType staffType, bool fetchTemporalStaff) override;
    // The type's name in any case; an unknown name looks for the CEO.
    house::CEOStaffMember* GetStaffByType(const std::string& staffTypeString);
    // max(1, floor(quality / 20)) of the hired member of that type; 0 without one.
    int GetStaffQuality(CEOStaffType type);
    house::CEOStaffMember* GenerateTemporalStaff(CEOStaffType staffType);
    house::CEOStaffMember* HireStaff(const DB::CCeo_Staff_StatePtr& staffState, bool addToTeam);
    void FireStaff(const DB::CCeo_Staff_StatePtr& staffState);
    // The salary's 30 %, rounded half to even.
    static int GetFireStaffCost(const DB::CCeo_Staff_State& staffState);
    static base::TSResourceEntry GetStaffBonusSprite(CEOStaffType staffType, int staffBonusId);
    void SendEventToAllStaffMembers(const core::BaseEventPtr& newEvent);
    void RemoveTemporaryStaff(const DB::CCeo_Staff_StatePtr& staffState);

    // Hired and temporary staff in the house, by type.
    StaffDictionary _staffMembers;
    StaffDictionary temporalStaffList;

    // Active sponsors
    // A new list of the sponsor contracts in force (active 1), by ascending id.
    std::vector<std::shared_ptr<DB::CCeo_Sponsor_State>> GetActiveSponsors();

    // Followers, fame levels and the members' mood history
    // The club row's followers (0 without the row).
    int TeamFollowers();
    // Stores the followers clamped to 0..the house's cap, reports them to the challenges, the
    // story and the HUD, sends the cap mail in a house and sets the week's fame difference.
    void TeamFollowers(int value);
    float LastDeltaFollowers() const { return _lastDeltaFollowers; }
    // Followers_Max of the fame level the house allows, plus 1.
    int GetMaxFollowers();
    // The cap mail, at most once per house.
    void checkSendMaxFollowersMail();
    // The followers a match brings before the staff, captain and relation factors.
    int calculeBaseFollowersMatch(const DB::Ckyn_league_match_data& match, bool iWon,
                                  bool withMaxHype);
    int GetFollowersMatch(const DB::Ckyn_league_match_data& match, bool iWon);
    // Adds the match's followers and keeps them in the match row.
    void AddFollowersMatch(DB::Ckyn_league_match_data& match, bool iWon);
    // The followers reach the fame level the next division asks for this season (never in the
    // top division).
    bool IsCurrentFameLevelOkToPromote();
    // Followers_Min of that level; 0 when there is no such level.
    int MinFollowersToPromote();
    // Adds the row's experience to every house member's mood history; none: nothing.
    void AddTeamMembersExperience(
        const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& historytype);

    // Sponsors and match income
    // Ends every main contract and signs the sponsor for the season (-1: the current one).
    void SetMainSponsor(const std::shared_ptr<DB::CCeo_List_Sponsors>& mainSponsor,
                        const std::shared_ptr<DB::CCeo_List_Sponsors_Objectives>& objective,
                        int season);
    // Ends every secondary contract and signs the sponsor; false without a sponsor.
    bool SetSecondarySponsor(const std::shared_ptr<DB::CCeo_List_Sponsors>& secondarySponsor,
                             int season);
    // Ends the first active contract of that sponsor.
    void CancelSponsor(int sponsorId);
    void CancelSponsor(const std::shared_ptr<DB::CCeo_Sponsor_State>& sponsorState);
    int getActiveSponsorQuality() const { return 0; }
    // The first active contract of that sponsor, or none.
    std::shared_ptr<DB::CCeo_Sponsor_State> GetSponsorStateByID(int sponsorID);
    // The season money, raised by the relation and the fame while the sponsor is active, times
    // the objective's multiplier when one is given.
    float GetSponsorSeasonMoney(
        int idSponsor, const std::shared_ptr<DB::CCeo_List_Sponsors_Objectives>& objective);
    int GetSponsorObjectiveAccomplishedMoney(int idSponsor);
    // Won games in percent of the played ones, truncated; 0 before the first game.
    int GetSponsorWinrate(const DB::CCeo_Sponsor_State& sponsorState);
    // The active main sponsor's objective; without one, objective 3 with an error.
    std::shared_ptr<DB::CCeo_List_Sponsors_Objectives> GetSponsorObjective();
    // The club's place in its division this season; 0 off the table.
    int GetCurrentPositionInLeague();
    bool IsSponsorObjectiveRelationshipMet();
    // Whether the club has a game on its league table this season.
    bool HasPlayedALeagueGame();
    int calculeBonusWinMatch();
    void SponsorPayWinPartido();
    int calculeMoneyHypeMatch();
    void hypePayPartido();
    // Pays the win-rate and objective bonuses of every active contract.
    void CheckSponsorsSeasonEnd();

    // Daily and weekly team routines

    // The energy the team gains from a night's sleep in the house's sleep structure.
    static int nightSleepEnergy();
    // Sleep recovery: the sleep structure's energy for the team; tiredness cleared.
    void refreshDailyEnergy();
    // Every substitute trains his skills and the heroes of his natural position.
    void SubstitutesTraining();
    // Refreshes the moods of the members at positions 1 to the member count, in random order;
    // the flag has no effect.
    void RefreshMoodState(bool checkMoodMails);
    // Books the day's food of the line-up.
    void ProcessComida();
    // Once SPECIAL_MOODS is unlocked, every member checks the stressed or depressed state.
    void CheckStressed();
    void CheckDepressed();
    // The skill-points icon over the members with unspent points, off for the others.
    void CheckHeroAndSkillsStatus();
    // The member asks the manager for a gift within three days.
    void askGiftDay(DB::ClubMember& member);
    // Members whose gift date passed get angry, once.
    void checkAngryNotReceivedGift();
    // Once SPECIAL_MOODS is unlocked, ends the discussions that started.
    void ResetStartedConflicts();
    // The members' average conflict; 0 without members.
    float getConflictAvg();
    // Season start: mails about the members whose contract ends this season.
    void checkMailStartSeasonFinishingContracts();
    // Members whose contract ends this season, not retiring (or retiring), map order.
    bool isAnyMemberFinishingPendingRenewThisYear();
    std::vector<DB::CGamer_Data_CeoPtr> getMembersFinishingPendingRenew();
    bool isAnyMemberRetiringThisYear();
    std::vector<DB::CGamer_Data_CeoPtr> getMembersRetiringThisYear();
    // Pre-season: a renewal negotiation for every gamer whose contract ends, not retiring.
    void prepareNegotiationsInterseasonFinishingContract();
    // The manager goes into the negotiation to renew the gamer.
    void RenewPlayer(const DB::CGamer_Data_CeoPtr& gamerCeo);
    // After a league match: each unbanned member's relation by role and ambition.
    void updateMembersRelationAfterMatch();
    bool isAnyMainBanned();
    // More than four gamers under contract are not banned.
    bool canPlayMatch();

    // Gamers leaving the club

    void SellPlayer(const DB::CGamer_Data_CeoPtr& gamerCeo, int destination_team_id,
                    float sellPrice);
    void FirePlayer(const DB::CGamer_Data_CeoPtr& gamerCeo);
    // Releases the gamer without money: contract to team 0, marked retired.
    void FreeGamerFromTeam(const DB::CGamer_Data_CeoPtr& gamerCeo);
    // Takes the gamer's character out of the house and promotes a substitute into `position`
    // (-1: the gamer's own); his state and placement rows go in any case.
    void ClearGamerFromScene(const DB::CGamer_Data_CeoPtr& gamerCeo, int position);
    // Pre-season: the squad's moods and season states cleared.
    void cleanTeam();
    // Removes a member's character for a move to the bench; the member map stays.
    void swapOutMember(house::CEOTeamMember& member);

  private:
    std::shared_ptr<DB::Cplayer_history_sheet> ceoConfidenceRow();
    std::vector<house::CEOTeamMember*> liveMembers() const;

    std::map<std::string, engine::Ref<engine::GameObject>> _npcPrefabs;
    TeamMemberDictionary _teamMembers;
    bool _hasTeamMembers = false;
    std::shared_ptr<DB::CCeo_Team_Data> ceoTeamData;
    std::shared_ptr<DB::Ckyn_team_data> kynTeamData;
    float _lastDeltaEnergy = 0;
    std::shared_ptr<DB::Cplayer_history_sheet> _CEOConfidence_echelonsAdvisePosition;
    float _teamChemistry = -1;
    bool _listeningCalendar = false;

    // Followers, fame levels and the manager's experience
    // The fame level the next division asks for this season; none when there is none.
    std::shared_ptr<DB::CCeo_List_Fame_Levels> fameLevelToPromote();
    float _lastDeltaFollowers = 0;
    DB::Cplayer_history_sheetPtr ceoLevel;
    DB::Cplayer_history_sheetPtr ceoExperience;

    // Sponsors and match income
    std::shared_ptr<DB::CCeo_Sponsor_State> activeMainSponsor();
    // The fame level's sponsor factor; 1 below every level.
    float fameMoneyFactor();

    // Gamers leaving the club
    void promoteSubstitute(int position);
};

}  // namespace club

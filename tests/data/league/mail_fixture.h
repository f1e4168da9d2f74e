#pragma once

// The league fixture with stand-ins for what the inbox, the news and the random mails ask of
// the club game mode (its team, members, money, followers and finances), the HUD mail alert,
// the name generator and the player.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/catalogs/missions.h"
#include "data/characters/character_bio.h"
#include "data/club/team_data.h"
#include "data/league/league_fixture.h"
#include "data/league/mail_ports.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "data/ports/club_port.h"
#include "data/ports/session_port.h"

// The club mode's money, followers and members, and the HUD's mail alert.
class MailClubStandIn : public DB::LeagueMailPort, public DB::MailAlertPort {
  public:
    // The balance reported to the code. Movements recorded by ClubModeStandIn do not change it, so
    // a test that needs a new balance sets it itself.
    float money = 0;
    // Written by the code under test as well as by the test, so a change in followers can be read
    // back here.
    int followers = 0;
    std::map<int, int> memberIds;  // member index -> gamer id
    std::vector<DB::Ckyn_mail_dataPtr> alerts;

    float GetMoney() override { return money; }
    int TeamFollowers() override { return followers; }
    void setTeamFollowers(int value) override { followers = value; }
    std::optional<int> teamMemberIdByIndex(int index) override {
        auto it = memberIds.find(index);
        // An index that is not in the map gives an empty result, not gamer 0.
        return it == memberIds.end() ? std::nullopt : std::optional<int>(it->second);
    }
    // Keeps every alert in order, including repeated ones for the same mail.
    void SetNewMail(const DB::Ckyn_mail_dataPtr& mail) override { alerts.push_back(mail); }
};

// Accepts every call and does nothing, so code that makes the captain react can run, but the
// reaction leaves no trace to check.
class QuietMember : public DB::ClubMember {
  public:
    void ManageEvent(const core::BaseEventPtr&) override {}
    void changeToSpecialMoodState(MoodState, float, bool, const std::string&, bool, bool) override {
    }
    void ShowWorldStatusInfo(house::GamerStatusInfo) override {}
    void RemoveStatusInfo(house::GamerStatusInfo) override {}
};

// The club's team as plain data. Members are gamer records only: each lookup of a single member
// returns null, and only the captain exists as an object.
class ClubTeamStandIn : public DB::ClubTeam {
  public:
    std::vector<DB::CGamer_Data_CeoPtr> members;
    DB::Ckyn_team_dataPtr kynTeam;
    QuietMember captain;
    bool hasCaptain = false;

    std::vector<DB::CGamer_Data_CeoPtr> getTeamMembersGamerData() override { return members; }
    DB::ClubMember* GetCaptain() override { return hasCaptain ? &captain : nullptr; }
    DB::ClubMember* GetTeamMemberById(int) override { return nullptr; }
    DB::ClubMember* GetTeamMemberByCurrentPosition(int) override { return nullptr; }
    std::shared_ptr<DB::CCeo_List_Fame_Levels> GetFameLevel() override { return nullptr; }
    // Reports 0 while no team row is set, which avoids reading through a null pointer.
    int TeamId() override { return kynTeam ? kynTeam->id.get() : 0; }
    DB::Ckyn_team_dataPtr KynTeam() override { return kynTeam; }
    DB::ClubStaff* GetStaffByType(club::CEOStaffType, bool) override { return nullptr; }
    void AddCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>&) override {}
};

// The club mode's finances keep their story-block check: money moves once SALARIES is open.
class ClubModeStandIn : public DB::ClubPort {
  public:
    // Keeps a bare pointer without owning it, so the team has to outlive this object.
    explicit ClubModeStandIn(ClubTeamStandIn* team) : team_(team) {}
    // Type and amount of each movement that got through, in order; the text and the other flag are
    // not kept.
    std::vector<std::pair<club::FinancesType, float>> movements;

    DB::ClubTeam* team() override { return team_; }
    void restoreTeamPressetTask() override {}
    void ProcesarMovimientoDeDinero(club::FinancesType type, float amount, const std::string&, bool,
                                    bool checkTutorialHistoryBlock) override {
        // Both conditions are needed to drop a movement. A caller that passes false is recorded
        // even while SALARIES is locked, so a test of salaries has to open that block first.
        if (checkTutorialHistoryBlock &&
            !DB::CCeo_HistoryBlocksDAO::isHistoryBlockUnlocked("SALARIES"))
            return;
        movements.emplace_back(type, amount);
    }

  private:
    ClubTeamStandIn* team_;
};

// A running game whose player is Alex, and nothing else.
class PlayerNamed : public DB::SessionPort {
  public:
    bool CompleteChallenge(const std::shared_ptr<DB::CList_Challenges_Marvek>&, bool) override {
        return false;
    }
    bool playerManageEvent(const core::BaseEventPtr&) override { return false; }
    std::string GetPlayerName() override { return "Alex"; }
    // Stays empty even though the fixture sets up club 1, so code that asks the session for the
    // team finds none.
    std::optional<int> getCEOTeamId() override { return std::nullopt; }
    std::string ActualSceneName() override { return {}; }
    void LogUpgradeSkill(int) override {}
};

// A club with id 1 named Club, with its clock at a fixed moment and its calls to the outside
// recorded.
class MailTest : public LeagueTest {
  protected:
    static constexpr double kNow = 100.25;  // day 100 at 06:00

    void SetUp() override {
        LeagueTest::SetUp();
        mail = std::make_shared<MailClubStandIn>();
        standIn<DB::LeagueMailPort>(mail);
        standIn<DB::MailAlertPort>(mail);
        // Takes the address of the fixture's own team, so later changes to its members or captain
        // need no new setup.
        clubMode = std::make_shared<ClubModeStandIn>(&team);
        standIn<DB::ClubPort>(clubMode);
        standIn<DB::SessionPort>(std::make_shared<PlayerNamed>());
        clock = startClockAt(kNow);
        // The helper names the row Team 1; the next line renames the stored object to Club.
        team.kynTeam = addTeam(1);
        team.kynTeam->name = DB::DbString("Club");
        // The club needs a row with the same id in this second table too, because the two tables
        // are filled separately.
        auto clubRow = std::make_shared<DB::CCeo_Team_Data>();
        clubRow->id = 1;
        DB::DAO::Ceo_Team_Data->save(clubRow, false);
    }

    // Match and mail dates are floats. 100.25 has an exact float value, so the conversion loses
    // nothing and dates can be compared for equality.
    float now() const { return static_cast<float>(kNow); }

    // A gamer record with a biography nick, under contract with `team` at `position`.
    static DB::CGamer_Data_CeoPtr addNamedGamer(int id, const std::string& nick, int teamId = 0,
                                                int position = 0) {
        // Skill is fixed at 50 and the natural position stays 0. This also stores the gamer
        // record, which the last line reads back by id.
        addGamer(id, teamId, 50, position);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Nick = DB::DbString(nick);
        DB::DAO::Character_Bio->save(bio, false);
        return DB::DAO::Gamer_Data_Ceo->getByid(id);
    }

    // Only the date is filled in; a test sets the other fields on the returned row.
    static DB::Ckyn_mail_dataPtr addMail(float date) {
        auto row = std::make_shared<DB::Ckyn_mail_data>();
        row->date = date;
        DB::DAO::kyn_mail_data->save(row, true);
        return row;
    }

    // The keys end in an underscore because the variant number follows: the default stem gives
    // _m_title_1 for the first title. A test that compares texts has to define those numbered
    // keys.
    static DB::CTemplate_KYN_MailsPtr addMailTemplate(int id, const std::string& condition,
                                                      int chance, int variants = 1,
                                                      const std::string& stem = "_m") {
        auto row = std::make_shared<DB::CTemplate_KYN_Mails>();
        row->id = id;
        row->name = DB::DbString(stem + "_title_");
        row->desc = DB::DbString(stem + "_desc_");
        row->literals_amount = variants;
        row->mail_type = DB::DbString("PLAYER");
        row->condition_type = DB::DbString(condition);
        row->chance = chance;
        DB::DAO::Template_KYN_Mails->save(row, false);
        return row;
    }

    // Values go in as written from left to right, so they must be listed in the order in which the
    // code draws them.
    void pushInts(std::initializer_list<int> values) {
        for (int v : values)
            random->pushInt(v);
    }

    std::shared_ptr<MailClubStandIn> mail;
    ClubTeamStandIn team;
    std::shared_ptr<ClubModeStandIn> clubMode;
    core::ScheduleManager* clock = nullptr;
};

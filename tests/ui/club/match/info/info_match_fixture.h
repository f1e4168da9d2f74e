#pragma once

// The match information screen built from its layout on the fixture club's next league match
// against team 2: both sides' starters at positions 1 to 5 (gamer team*10+position with his own
// hero), three more heroes per lane (ids 100+position*10+k), tactics 3 and 5, the club's house
// members found by line-up position.

#include <map>

#include "../match_view_fixture.h"
#include "data/catalogs/tactics.h"
#include "data/ports/club_port.h"
#include "support/stand_in.h"
#include "ui/club/match/info/info_match.h"
#include "ui/club/match/info/info_match_layouts.h"
#include "ui/club/match/info_match_tactic.h"
#include "ui/toolkit/layout_interpreter.h"

class InfoMatchMember : public DB::ClubMember {
  public:
    void ManageEvent(const core::BaseEventPtr&) override {}
    void changeToSpecialMoodState(MoodState, float, bool, const std::string&, bool, bool) override {
    }
    void ShowWorldStatusInfo(house::GamerStatusInfo) override {}
    void RemoveStatusInfo(house::GamerStatusInfo) override {}
};

// The club's house members by their gamer's current position.
class InfoMatchClubTeam : public DB::ClubTeam {
  public:
    std::map<int, InfoMatchMember> byPosition;

    std::vector<DB::CGamer_Data_CeoPtr> getTeamMembersGamerData() override { return {}; }
    DB::ClubMember* GetCaptain() override { return nullptr; }
    DB::ClubMember* GetTeamMemberById(int) override { return nullptr; }
    DB::ClubMember* GetTeamMemberByCurrentPosition(int lineup) override {
        auto it = byPosition.find(lineup);
        return it == byPosition.end() ? nullptr : &it->second;
    }
    std::shared_ptr<DB::CCeo_List_Fame_Levels> GetFameLevel() override { return nullptr; }
    int TeamId() override { return 1; }
    DB::Ckyn_team_dataPtr KynTeam() override { return DB::DAO::kyn_team_data->getByid(1); }
    DB::ClubStaff* GetStaffByType(club::CEOStaffType, bool) override { return nullptr; }
    void AddCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>&) override {}
};

class InfoMatchClubMode : public DB::ClubPort {
  public:
    InfoMatchClubTeam clubTeam;
    DB::ClubTeam* team() override { return &clubTeam; }
    void restoreTeamPressetTask() override {}
    void ProcesarMovimientoDeDinero(club::FinancesType, float, const std::string&, bool,
                                    bool) override {}
};

class InfoMatchTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        nextMatch(2);
        clubSide = side(1);
        rivalSide = side(2);
        nameSides();
        for (int position = 1; position <= 5; ++position)
            for (int k = 1; k <= 3; ++k)
                hero(100 + position * 10 + k, position);
        tactic(5, match::TacticSkillType(1), match::TacticSkillType(2));
        tactic(3, match::TacticSkillType(3), match::TacticSkillType(4));
        clubMode = standIn<DB::ClubPort>(std::make_shared<InfoMatchClubMode>());
        for (const auto& gamer : clubSide.gamers)
            clubMode->clubTeam.byPosition[gamer->current_position].GamerDataCEO = gamer;
        preparation->tacticId = 5;
    }

    // The screen built from its layout and filled with the club's next league match.
    ui::UICEOInfoMatch& opened() {
        auto* root = engine::GameObject::create("GUI_CEO_Info_Match");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<ui::UICEOInfoMatch>();
        toolkit::expandOnto(layout::infoMatchLayout(), *root);
        screen->SetMatchData(nullptr);
        return *screen;
    }

    static DB::CCeo_Team_DataPtr clubRow() { return DB::DAO::Ceo_Team_Data->getByid(1); }
    static DB::CGamer_Data_CeoPtr gamer(int id) { return DB::DAO::Gamer_Data_Ceo->getByid(id); }

    InfoMatchClubMode* clubMode = nullptr;
};

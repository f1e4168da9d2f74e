#pragma once

// Club members at the club's team tasks: a started clock of 5-minute ticks, the story missions
// a test sets, and a body that records the animations and props it is asked for.

#include <memory>
#include <string>
#include <vector>

#include "club/house/member_fixture.h"
#include "club/house/member_task_ports.h"
#include "club/house/tm_state_team_task.h"
#include "club/team_state_fixture.h"
#include "core/events/time_events.h"
#include "data/club/team_tasks.h"
#include "support/stand_in.h"

class RecordingTaskBody : public house::MemberTaskBodyPort {
  public:
    void PlayTaskAnimation(engine::Component&, const std::string& animation, int variant) override {
        animations.push_back(animation + " " + std::to_string(variant));
    }
    void Execute_InstanciateObject(engine::Component&, house::PawnPropAnchor anchor,
                                   const std::string& prefab) override {
        props.push_back("+" + prefab + "@" + enumName(anchor));
    }
    void Execute_DeleteInstanciatedObject(engine::Component&) override { props.push_back("-"); }
    std::vector<std::string> animations;
    std::vector<std::string> props;
};

class TeamTaskTest : public MemberTest {
  protected:
    void SetUp() override {
        MemberTest::SetUp();
        story = std::make_shared<StandInStory>();
        standIn<club::ClubStoryPort>(story);
        body = std::make_shared<RecordingTaskBody>();
        standIn<house::MemberTaskBodyPort>(body);
    }

    // The gamers 11.. at positions 1.. with the shipped analysis and rest rows; the clock first,
    // so that its scene event reaches no member.
    void startTeam(int members, float teamEnergy, const std::string& extra = {}) {
        clock = startClockAt(0);
        std::vector<Gamer> gamers;
        for (int i = 0; i < members; ++i)
            gamers.push_back({11 + i, kClub, 1 + i});
        loadClub(gamers, memberContent(gamers) + extra, teamEnergy);
        setTask("team_analisys", 10, -4);
        setTask("team_marketing", 10, -3);
        setTask("team_rest", 0, 6);
        startClub();
    }
    static void setTask(const char* id, float points, float energy) {
        auto row = DB::DAO::Ceo_List_Team_Tasks->getByid(id);
        row->bonus_points = points;
        row->energy = energy;
    }
    void orderAll(const char* id, int members) {
        for (int i = 0; i < members; ++i)
            memberOf(11 + i)->ManageEvent(task(id));
    }
    void tick() {
        core::GameMode_EventManager::TriggerEvent(core::TimeTickEvent(clock->CurrentDate()));
    }
    house::TMState_TeamTask* teamTask(int gamerId) {
        return dynamic_cast<house::TMState_TeamTask*>(memberOf(gamerId)->GetState("TeamTask"));
    }

    core::ScheduleManager* clock = nullptr;
    std::shared_ptr<StandInStory> story;
    std::shared_ptr<RecordingTaskBody> body;
};

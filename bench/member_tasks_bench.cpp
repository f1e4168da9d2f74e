/*
 * Times the frames of a club whose twenty members work at team tasks through game weeks. The
 * club's data is written as text tables, loaded by the headless club, and the members are
 * generated from the same ids. While the days run, a listener passes each task change on to the
 * members past the first five, and a hook after each frame raises the animation events that the
 * members' animators would send. The hook and the listener share a flag, so idle animations are
 * reported only after a frame in which the task changed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/club/flow/headless_club_days.h"
#include "app/game_content.h"
#include "characters/animation/animation_events.h"
#include "club/ceo_timer_events.h"
#include "club/house/ceo_team_member.h"
#include "club/house/house_scenes.h"
#include "club/house/team_task_events.h"
#include "engine/core/resets.h"
#include "engine/world/animator.h"

namespace {

// Sets both the rows written by clubTables and the members generated from them, so the two stay in
// step.
constexpr int kMembers = 20;
constexpr int kClub = 5;

// Builds one table of the club's data: a "###" line with the name, the header, one line per row,
// and an empty line that ends the table.
std::string section(const std::string& name, const std::string& header,
                    const std::vector<std::string>& rows) {
    std::string text = "###" + name + "\n" + header + "\n";
    for (const std::string& row : rows)
        text += row + "\n";
    return text + "\n";
}

// Ends each cell with a tab, the last one included, as the headers do: the cells "5" and "Club"
// become "5\tClub\t".
std::string tab(const std::vector<std::string>& cells) {
    std::string row;
    for (const std::string& cell : cells)
        row += cell + "\t";
    return row;
}

// The club with twenty gamers, the shipped team tasks and the analysis preset chosen.
std::string clubTables() {
    std::vector<std::string> gamers, contracts, bios;
    for (int i = 1; i <= kMembers; ++i) {
        // Member i is gamer 100 + i: member 1 has gamer 101 and member 20 has gamer 120. The
        // benchmark passes the same pairs to GenerateTeamMember.
        const std::string id = std::to_string(100 + i);
        gamers.push_back(tab({id, std::to_string(i), "3", "Normal"}));
        contracts.push_back(
            tab({std::to_string(i), id, std::to_string(kClub), "STARTER", "STARTER", "2"}));
        bios.push_back(tab({id, "Gamer" + id, "1"}));
    }
    // The club's id stands in several tables, its two team rows, the contracts and
    // mode_CEO_team_id, and has to be the same in each.
    return section("Ceo_GameBalance", "id\tvalue\t",
                   {tab({"gb_time_step", "5"}), tab({"gb_time_sleep_multiplier", "40"}),
                    tab({"gb_Daysleep_Time_punishment_End", "2"}),
                    tab({"gb_Daysleep_Time_Wakeup", "8"}), tab({"gb_Daysleep_Time_Windows", "23"}),
                    tab({"gb_avatar_speed", "1"}), tab({"gb_avatar_speed_1", "2"}),
                    tab({"gb_limit_energy_tired", "25"}), tab({"gb_Init_team_relation", "50"}),
                    tab({"gb_structure_break_penalty", "25"}),
                    tab({"gb_Gamer_Task_Sleep_Time", "480"})}) +
           section("Ceo_Team_Data", "id\tname\tTeamEnergy\t",
                   {tab({std::to_string(kClub), "Club", "80"})}) +
           section("kyn_team_data", "id\tname\t", {tab({std::to_string(kClub), "Club"})}) +
           section("Ceo_HistoryBlocks", "id\tid_block\t", {tab({"1", "SALARIES"})}) +
           section("Gamer_Data_Ceo", "id\tcurrent_position\tnatural_position\tMood_State\t",
                   gamers) +
           section("kyn_team_member", "id\tid_gamer\tid_team\trole\tcontract_role\tyears\t",
                   contracts) +
           section("Character_Bio", "id\tName\tsex\t", bios) +
           section("Ceo_List_Gamer_States", "id\tcheck_order\t",
                   {tab({"None", "0"}), tab({"OnFire", "2"}), tab({"Normal", "1"}),
                    tab({"Sad", "2"}), tab({"Depressed", "6"}), tab({"Stressed", "5"}),
                    tab({"Nervous", "5"}), tab({"Angry", "5"}), tab({"Bored", "2"}),
                    tab({"Tired", "3"}), tab({"Sick", "4"})}) +
           section("Ceo_List_Team_Tasks", "id\tbonus_points\tenergy\t",
                   {tab({"team_analisys", "10", "-4"}), tab({"team_marketing", "10", "-3"}),
                    tab({"team_eat", "0", "2"}), tab({"team_rest", "0", "6"}),
                    tab({"team_scouting", "8", "-3"}), tab({"team_communication", "10", "-4"}),
                    tab({"team_sleep", "0", "8"})}) +
           section(
               "player_history_sheet", "id\tValue\t",
               {tab({"mode_CEO_team_id", std::to_string(kClub)}), tab({"CURRENT_PRESSET", "2"})});
}

// The day timer hands the task to the five starters; the other members get it as they would in
// a larger line-up. After each switch every member's animator reports its idle animation, and
// one member a frame plays an idle break.
class MemberTraffic {
  public:
    // Registers this object's address as a listener, so the object must stay where it is until the
    // destructor removes it. The members are only pointed to, not owned.
    explicit MemberTraffic(std::vector<house::CEOTeamMember*> members)
        : members_(std::move(members)) {
        core::GameMode_EventManager::AddListener<club::CEOTimerChangedTaskEvent>(
            this, &MemberTraffic::onSwitch);
    }
    ~MemberTraffic() {
        core::GameMode_EventManager::RemoveListener<club::CEOTimerChangedTaskEvent>(
            this, &MemberTraffic::onSwitch);
    }

    void onSwitch(club::CEOTimerChangedTaskEvent& e) {
        // One event is built for the new task and shared by the members that receive it.
        core::BaseEventPtr task = club::GameMode_CEOTimer::CalculateComingStateEvent(e.newTask);
        // Starts at index 5, which leaves the first five to the day timer; with twenty members,
        // fifteen are handled here. Each is told to stop its task before it gets the next one.
        for (size_t i = 5; i < members_.size(); ++i) {
            members_[i]->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
            members_[i]->ManageEvent(task);
        }
        // Only noted here; the idle events wait for afterFrame, and several changes within one
        // frame raise them once.
        switched_ = true;
    }

    // Raises two events on an ordinary frame, the start and end of one break, and twenty more on
    // the first frame after a task change, so 22 in all.
    void afterFrame() {
        using Type = house::AnimatorEvent::AnimatorEventType;
        if (switched_) {
            switched_ = false;
            for (house::CEOTeamMember* member : members_)
                raise(Type::ENTER, *member, house::AnimationListenerType::AnimationListenerIdle);
        }
        // Takes the members in turn: with twenty, frames 0 and 20 both pick the first one. The
        // list must not be empty, which the benchmark ensures by checking the count beforehand.
        house::CEOTeamMember& breaking = *members_[next_++ % members_.size()];
        raise(Type::ENTER, breaking, house::AnimationListenerType::AnimationListenerMoodBreak);
        raise(Type::EXIT, breaking, house::AnimationListenerType::AnimationListenerMoodBreak);
    }

    // Counts the members whose current state is named "TeamTask", each true comparison adding one.
    int inTeamTask() const {
        int count = 0;
        for (house::CEOTeamMember* member : members_)
            count += member->GetCurrentStateName() == "TeamTask";
        return count;
    }
    int posted = 0;

  private:
    // Sends one event in the name of the member's own Animator, the component the prefab adds, and
    // counts it for the animator_events counter.
    void raise(house::AnimatorEvent::AnimatorEventType type, house::CEOTeamMember& member,
               house::AnimationListenerType listener) {
        house::AnimatorEvent e(type, member.gameObject().getComponent<engine::Animator>(),
                               listener);
        core::GameMode_EventManager::TriggerEvent(e);
        ++posted;
    }
    std::vector<house::CEOTeamMember*> members_;
    size_t next_ = 0;
    bool switched_ = false;
};

// Twenty members at the club's team tasks through a game week of the day timer, the hub and the
// night, with their animators' events: the time of one frame.
void BM_TwentyMembersAtTeamTasksForAWeek(benchmark::State& state) {
    constexpr int kDays = 7;
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    engine::Runtime::get().registerPrefab("NPC_CEO_TeamMember", [](engine::GameObject& o) {
        o.addComponent<engine::Animator>();
        o.addComponent<house::CEOTeamMember>();
    });
    headless::ClubDays club;
    club.start(clubTables());
    house::buildHouseContent("House_Team_Garage");
    auto* team = club::GameMode_CEOTeam::Get();
    std::vector<house::CEOTeamMember*> members;
    for (int i = 1; i <= kMembers; ++i)
        if (house::CEOTeamMember* member = team->GenerateTeamMember(i, 100 + i, true))
            members.push_back(member);
    // A member that could not be generated was left out of the list, so a short list ends the
    // benchmark here rather than timing a smaller team.
    if (members.size() != kMembers) {
        state.SkipWithError("the members were not made");
        return;
    }
    MemberTraffic traffic(members);
    club.afterFrame = [&traffic] { traffic.afterFrame(); };

    int weeks = 0;
    int working = 0;
    // The frame count before measuring is taken off later, so frames run during the setup don't
    // enter the averages.
    const int framesBefore = club.frames;
    for (auto _ : state) {
        if (!club.runDays(kDays, 20000)) {
            state.SkipWithError("the week did not pass");
            break;
        }
        // Read at the end of each week and overwritten, so the counter shows the last week, while
        // the animator events add up over all weeks.
        working = traffic.inTeamTask();
        ++weeks;
    }
    const int frames = club.frames - framesBefore;
    club.stop();
    // Zero weeks are possible when the first one fails, hence the guard against dividing by zero.
    state.counters["frames_per_week"] = weeks ? static_cast<double>(frames) / weeks : 0;
    // The inverted rate is time divided by frames: 4,000 frames in 2 seconds give 0.0005 seconds a
    // frame.
    state.counters["frame_time"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["animator_events"] = traffic.posted;
    state.counters["in_team_task"] = working;
    // The hook refers to traffic, which is destroyed before club because it was declared later, so
    // it is cleared while both still exist.
    club.afterFrame = nullptr;
    engine::Resets::resetAll();
}
BENCHMARK(BM_TwentyMembersAtTeamTasksForAWeek)->Unit(benchmark::kMillisecond);

}  // namespace

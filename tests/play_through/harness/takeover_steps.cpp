#include "play_through/harness/takeover_steps.h"

#include <memory>
#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_team_member.h"
#include "club/house/social_npc_controller.h"
#include "club/house/task_areas.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/sponsors.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "play_through/harness/career_steps.h"
#include "play_through/harness/house_steps.h"
#include "play_through/harness/match_steps.h"
#include "play_through/harness/screen_names.h"
#include "play_through/harness/season_steps.h"

namespace play_through {

namespace {

constexpr const char* kSelectTeam = "CEO_SELECT_TEAM";
constexpr const char* kSponsors = "CEO_SPONSORS";
constexpr const char* kCaption = "GUI_Cinematic_Caption(Clone)";
constexpr const char* kStartLeague = "CEO_START_LEAGUE";

constexpr const char* kCompetitionAlert = "CEO_ALERT_START_COMPETITION";
constexpr const char* kTaskInfo = "CEO_TEAMTASK";
constexpr const char* kTaskResult = "CEO_TEAMTASK_RESULT";
using club::CEOTimerTask;

// The club the player took over, as its choice screen named it.
std::string& chosenClub() {
    static std::string name;
    return name;
}

// The main sponsor the player picked, as its card named it.
std::string& pickedSponsor() {
    static std::string name;
    return name;
}

// Notes the name a text of a screen shows, as the player reads it.
Action noteTheText(const char* screen, const char* path, std::string& (*into)()) {
    return [screen, path, into](PlayDriver& driver) {
        engine::GameObject* shown = driver.find(screen, path);
        auto* text = shown ? shown->getComponent<engine::ui::Text>() : nullptr;
        if (!text || text->text().empty()) return driver.fail(std::string("no text at ") + path);
        into() = text->text();
        return true;
    };
}

// The game time when the task's information was shown, in days.
float& taskShownAt() {
    static float at = 0;
    return at;
}

// The text at `path` of the screen names the team task; the time it showed is noted.
Condition showsTheTask(const char* screen, const char* path, const char* taskKey) {
    return [screen, path, taskKey](const PlayDriver& driver) {
        engine::GameObject* shown = driver.find(screen, path);
        auto* text = shown ? shown->getComponent<engine::ui::Text>() : nullptr;
        if (!text || text->text() != core::LocaleManager::getLiteral(taskKey)) return false;
        taskShownAt() = core::ScheduleManager::CurrentTime();
        return true;
    };
}

// The screen shows the name of the club the player took over.
Condition namesTheClub(const char* screen) {
    return [screen](const PlayDriver& driver) {
        return !chosenClub().empty() &&
               driver.textsOf(screen).find(chosenClub()) != std::string::npos;
    };
}

// The clock is two hours (and the moments it ran meanwhile) past the task's information.
Condition twoHoursPassed() {
    return [](const PlayDriver&) {
        const float hours = (core::ScheduleManager::CurrentTime() - taskShownAt()) * 24;
        return hours > 1.95f && hours < 2.5f;
    };
}

// The house runs the chosen club: its league team, its five gamers, a manager and coach of
// its own staff, and a main sponsor signed.
Condition theHouseRunsTheChosenClub() {
    return [](const PlayDriver&) {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        auto league = team ? team->KynTeam() : nullptr;
        if (!league || league->name.str() != chosenClub()) return false;
        int gamers = 0;
        for (auto* member : engine::Runtime::get().findObjectsOfType<house::CEOTeamMember>())
            gamers += member ? 1 : 0;
        // Signed for the season the club plays, which pays its quarters and weekly shares.
        core::GameMode_DataManager* data = core::DM::Get();
        bool mainSponsor = false;
        for (const auto& contract : team->GetActiveSponsors()) {
            if (!contract || contract->is_main_sponsor != 1 || !data ||
                contract->season != data->getCurrentSeason())
                continue;
            auto sponsor = DB::DAO::Ceo_List_Sponsors->getByid(contract->id_sponsor);
            mainSponsor =
                sponsor && core::LocaleManager::getLiteral(sponsor->name.str()) == pickedSponsor();
        }
        return gamers >= 5 && mainSponsor &&
               !DB::DAO::Ceo_Staff_State->fillByid_team(team->TeamId()).empty();
    };
}

// A press on the special character waiting in the house, through the camera's ray.
// The visitor at the door pressed, talked to and answered until he leaves.
Action answerTheVisit() {
    return [](PlayDriver& driver) {
        for (int press = 0; press < 20 && someoneAtTheDoor(driver); ++press)
            if (!driver.waitUntil(
                    "something to press at the door",
                    [&] { return answerTheDoor(driver) || !someoneAtTheDoor(driver); }, 600))
                return false;
        return !driver.failed();
    };
}

// Secondary sponsors picked one by one, as many as Continue waits for.
Action pickSecondaries() {
    return [](PlayDriver& driver) {
        for (int box = 1; box <= 8 && !driver.pressable(kSponsors, "Continue"); ++box) {
            const std::string pick = "Secondary " + std::to_string(box) + "/Pick";
            if (!driver.pressable(kSponsors, pick)) continue;
            if (!driver.click(kSponsors, pick)) return false;
            driver.frames(2);
        }
        return !driver.failed();
    };
}

// A single team task the coach's menu offers: its option, the name its screens show, and
// what the steps call it.
struct CoachTask {
    const char* option;
    const char* taskKey;
    const char* name;
};

constexpr CoachTask kCoachTasks[] = {
    {"_ceo_contextual_coach_team_meeting", "_ceo_task_team_meeting", "the team meeting"},
    {"_ceo_contextual_coach_team_rival_analisis", "_ceo_task_team_analisys", "the rival analysis"},
};

// The flow is back at the hub, or a visitor whom the task's hours brought is at the door.
Condition backInTheHub() {
    return [](const PlayDriver&) {
        const std::string state = PlayDriver::flowState();
        return state == "CEO_Idle" || state == "CEO_PeopleWaitingOutside";
    };
}

// The coach pressed where he stands, the task chosen in his menu, its information shown and
// started, played fast to its result, and the result accepted two hours later.
std::vector<Step> coachTaskSteps(const CoachTask& task) {
    const std::string name = task.name;
    return {
        {"the coach is pressed where he stands and offers " + name,
         clickTheStaff(club::CEOStaffType::Coach), theMenuOffers(task.option), 300},
        {name + " is chosen and its information shown", chooseInTheMenu(task.option),
         allOf({flowStateIs("CEO_TeamTaskInfo"), canPress(kTaskInfo, "Start Task"),
                showsTheTask(kTaskInfo, "Names/Name", task.taskKey)}),
         300},
        {name + " is started and played fast to its result", clickOn(kTaskInfo, "Start Task"),
         allOf({flowStateIs("CEO_TeamTask"), screenClosed(kTaskInfo),
                canPress(kTaskResult, "Accept"), namesTheClub(kTaskResult)}),
         600},
        {"the result of " + name + " is accepted two hours later and the day goes on",
         clickOn(kTaskResult, "Accept"),
         allOf({backInTheHub(), screenClosed(kTaskResult), twoHoursPassed(),
                teamTaskIs(CEOTimerTask::TeamScouting)}),
         300},
    };
}

// The days lived from the first pre-match on, every match watched, until three were watched by
// hand (one at each speed) and the house is in its free time again.
Action watchThreeMatches(std::shared_ptr<MatchDays> matchDays) {
    DayLiving living{"three watched matches", [matchDays](const PlayDriver&) {
                         return matchDays->watched >= 3 && PlayDriver::flowState() == "CEO_Idle";
                     }};
    const Action freshMatchDays = [matchDays](PlayDriver&) {
        *matchDays = {};
        matchDays->watchEachUntil = 3;
        return true;
    };
    living.answer = [matchDays](PlayDriver& driver) {
        const Answer answerTheRest = [](PlayDriver& d) {
            return answerWhatShows(d) || answerTheLeague(d);
        };
        return watchTheMatchWhenItsTurn(driver, *matchDays, answerTheRest) ||
               answerTheLeague(driver);
    };
    living.frameBudget = 320000;
    return inOrder({freshMatchDays, liveTheDays(living)});
}

std::vector<Step> buildTakeoverSteps() {
    const auto matchDays = std::make_shared<MatchDays>();
    std::vector<Step> steps = {
        {"the first start asks for a favourite team", nothing(),
         canPress(kTeamChoice, "Accept Button"), 1800},
        {"the favourite team is accepted and the title menu opens",
         clickOn(kTeamChoice, "Accept Button"), canPress(kTitleMenu, "New Game Button"), 600},
        {"New game opens its panel", clickOn(kTitleMenu, "New Game Button"),
         canPress(kTitleMenu, "Take Over Button")},
        {"taking over a club starts the creator", clickOn(kTitleMenu, "Take Over Button"),
         sceneIs("CEO_Customize_Menu"), 1800},
        {"the creator shows its sections", nothing(), canPress(kCreator, "_ui_creator_head"), 3000},
        {"the creator's hair section", clickOn(kCreator, "_ui_creator_hair"),
         shown(kCreator, "Hair Panel"), 300},
        {"a hair is chosen", choose(kCreator, "Hair Panel", 2), always()},
        {"the look is complete", clickOn(kCreator, "Complete"), screenClosed(kCreator), 300},
        {"the name panel asks for a name", nothing(), canPress(kNamePanel, "Name Field"), 300},
        {"the name is typed", typeInto(kNamePanel, "Name Field", kTakeoverManagerName),
         canPress(kNamePanel, "Finish")},
        {"the name is kept and the clubs are offered", clickOn(kNamePanel, "Finish"),
         allOf({sceneIs("CEO_SelectTeam_Menu"), canPress(kSelectTeam, "Team 2")}), 1800},
        {"another club of the region is looked at", clickOn(kSelectTeam, "Team 2"),
         canPress(kSelectTeam, "Next")},
        {"the club is taken over and the manager presented",
         inOrder({noteTheText(kSelectTeam, "Team Info/Facts/Name", chosenClub),
                  clickOn(kSelectTeam, "Next")}),
         sceneIs("Ceo_CutScene_Present"), 1800},
        {"the manager's presentation names the manager", nothing(),
         allOf({says(kCaption, kTakeoverManagerName), screenClosed("Panel")}), 3000},
        {"the presentation leads to the manager's start", nothing(),
         allOf({sceneIs("CEO_ManagerStart"), flowStateIs("CEO_ManagerStart")}), 6000},
        {"the club's sponsors are offered", nothing(), canPress(kSponsors, "Main 2/Pick"), 1200},
        {"a main sponsor is picked",
         inOrder({noteTheText(kSponsors, "Main 2/Name", pickedSponsor),
                  clickOn(kSponsors, "Main 2/Pick")}),
         always()},
        {"the secondary sponsors the marketing staff can sign are picked", pickSecondaries(),
         canPress(kSponsors, "Continue")},
        {"the sponsors are signed and the team presented", clickOn(kSponsors, "Continue"),
         sceneIs("Ceo_CutScene_Present"), 1800},
        {"the presentation leads into the club's house", nothing(),
         allOf({[](const PlayDriver&) {
                    engine::Scene* active = engine::Runtime::get().activeScene();
                    return active && active->name().rfind("House_", 0) == 0;
                },
                [](const PlayDriver&) { return !PlayDriver::flowState().empty(); }}),
         12000},
        {"the league's start shows the club's division", nothing(), canPress(kStartLeague, "Next"),
         3000},
        {"the season is started", clickOn(kStartLeague, "Next"), screenClosed(kStartLeague), 600},
        {"the house shows its HUD", nothing(), canPress(kHud, "Fast"), 3000},
        {"the house holds the chosen club's gamers, staff and sponsor", nothing(),
         theHouseRunsTheChosenClub(), 1},
        {"the team is sent to scouting by a press on its room",
         clickTheRoom(&club::GameMode_CEO::GetScoutingArea), teamTaskIs(CEOTimerTask::TeamScouting),
         10},
    };
    // Two of the coach's single team tasks, each ordered from his menu where he stands; the
    // team goes back to its scouting when each is over.
    for (const CoachTask& task : kCoachTasks) {
        std::vector<Step> ordered = coachTaskSteps(task);
        steps.insert(steps.end(), ordered.begin(), ordered.end());
        steps.push_back({"a visitor the task's two hours brought is answered", answerTheVisit(),
                         [](const PlayDriver& driver) { return !someoneAtTheDoor(driver); }, 600});
    }
    const std::vector<Step> rest = {
        {"the first day runs fast until its night or a visitor", clickOn(kHud, "Fast"),
         [](const PlayDriver& driver) {
             return driver.screen(kDaySummary) || driver.screen(kVisitorBanner);
         },
         6000},
        {"the visitor at the door is answered", answerTheVisit(),
         [](const PlayDriver& driver) { return !someoneAtTheDoor(driver); }, 600, "", "",
         screenOpen(kVisitorBanner)},
        {"the day runs into its night", nothing(), screenOpen(kDaySummary), 6000},
        {"the day summary's Schedule closes it", clickOn(kDaySummary, "Schedule"),
         screenClosed(kDaySummary), 300},
        {"the second morning tells the league has started", nothing(),
         canPress(kCompetitionAlert, "Close"), 600},
        {"the alert is closed", clickOn(kCompetitionAlert, "Close"),
         screenClosed(kCompetitionAlert), 300},
        {"the day runs fast to the first league match", clickOn(kHud, "Fast"),
         canPress(kHud, "Play"), 9000},
        {"Play leads to the match's preparation", clickOn(kHud, "Play"), screenOpen("CEO_PREMATCH"),
         600},
        {"three matches are watched by hand, each at its own speed", watchThreeMatches(matchDays),
         [matchDays](const PlayDriver&) {
             return matchDays->watched >= 3 && matchDays->pacesSeen.size() >= 3;
         },
         1},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

}  // namespace

const std::vector<Step>& takeoverSteps() {
    static const std::vector<Step> steps = buildTakeoverSteps();
    return steps;
}

}  // namespace play_through

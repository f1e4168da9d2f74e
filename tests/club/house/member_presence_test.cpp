#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "club/flow/ceo_state_people_waiting_outside.h"
#include "club/flow/player_controller_ceo.h"
#include "club/house/member_club_house_port.h"
#include "club/house/member_events.h"
#include "club/house/member_presence_fixture.h"
#include "club/house/stand_in_house_view.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/club/member_state.h"
#include "data/club/staff_state.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "support/stand_in.h"

namespace {

using house::CEOTeamMember;
using house::GamerStatusInfo;
using Option = view::ContextOptionType;

// The club's answers about members, with a manager character who can be busy.
class BusyManagerHouse : public house::MemberClubHousePort {
  public:
    // The answer is the flag, whichever staff member is asked about.
    bool isStaffBusy(DB::ClubStaff&) override { return busy; }
    bool busy = false;
};

class MemberPresenceBehaviourTest : public MemberPresenceTest {
  protected:
    void SetUp() override {
        MemberPresenceTest::SetUp();
        // Needed by hireManager, which has the team build a staff character.
        engine::Runtime::get().registerPrefab("NPC_CEO_StaffMember", [](engine::GameObject& o) {
            o.addComponent<house::CEOStaffMember>();
        });
    }
    // The club's permanent manager character.
    void hireManager() {
        auto row = std::make_shared<DB::CCeo_Staff_State>();
        row->id_staff = 90;
        row->id_team = kClub;
        row->type = "CEO";
        // Saved before the call below, which is given just the id 90 and has to find the rest of
        // the data in this row.
        DB::DAO::Ceo_Staff_State->save(row, true);
        team->GenerateStaffMember(90, true);
    }
    // The scene of that name becomes the current one, before anything is built in it.
    static void enterScene(const std::string& name) {
        engine::Runtime& runtime = engine::Runtime::get();
        runtime.registerScene(name, [](engine::Scene&) {});
        runtime.loadScene(name);
        // One frame lets the requested scene change happen before the loader's state is reset and
        // the test goes on.
        runtime.frame();
        core::SceneLoader::resetForTesting();
    }
};

TEST_F(MemberPresenceBehaviourTest, TheSavedSituationQueuesItsBubblesInOrderOnOneWidget) {
    startTeam(1, 50);
    CEOTeamMember* member = memberOf(11);
    // Nothing to show yet: no widget, so nothing to remove or hide either.
    member->RemoveStatusInfo(GamerStatusInfo::Banned);
    member->setParentStatusInfoVisibility(false);
    EXPECT_TRUE(widgets->calls.empty());
    EXPECT_FALSE(member->worldGamerStatus);

    // Six fields are set here but five bubbles are expected, so fields and bubbles do not map one
    // to one. The expected order is that of InitStatusInfos, not of these assignments: the mood is
    // set second and shown fourth.
    gamer(11)->unspent_skill_points = 2;
    gamer(11)->Mood_State = "Stressed";
    auto state = member->MyState();
    state->ban_id = "Ban_Insult_Light";
    state->injury_id = "Tendinitis";
    state->waiting_for_gift = true;
    state->pending_office = true;
    member->InitStatusInfos();

    EXPECT_EQ(widgets->calls, (std::vector<std::string>{"+Level_Skills", "+Banned", "+Injuried",
                                                        "+Mood_Stressed", "+Waiting_ceo_talk"}));
    engine::GameObject* widget = member->worldGamerStatus.get();
    ASSERT_NE(widget, nullptr);
    // The five bubbles share a single widget instead of getting one each.
    for (engine::GameObject* used : widgets->statusWidgets)
        EXPECT_EQ(used, widget);
    // The widget hangs on the info anchor with no offset, and the anchor hangs on the member, so
    // the bubbles move along with him.
    EXPECT_EQ(widget->transform().parent(), member->AnchorNPCInfo());
    EXPECT_EQ(widget->transform().localPosition, engine::Vec3());
    EXPECT_EQ(member->AnchorNPCInfo()->parent(), &member->transform());
}

TEST_F(MemberPresenceBehaviourTest, TheTaskPanelComesFromThePoolAndGoesBackToIt) {
    startTeam(1, 50);
    CEOTeamMember* member = memberOf(11);
    // The activity in the order decides the panel's icon, so the member has to be in Relax with
    // Yoga before the panel is shown.
    auto relax = std::make_shared<house::TMRelaxEvent>();
    relax->substate = "Yoga";
    member->ManageEvent(relax);
    ASSERT_EQ(stateOf(11), "Relax");

    member->ShowWorldTaskInfo(1.5f, 1.75f);
    // Kept as a bare address to compare with the panel shown after the release.
    engine::GameObject* panel = member->worldTaskInfo.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform().parent(), member->AnchorNPCInfo());
    member->HideWorldTaskInfo();
    EXPECT_FALSE(member->worldTaskInfo);
    // A second hide does nothing: the calls below hold a single "cleared" between the two panels.
    member->HideWorldTaskInfo();
    member->ShowWorldTaskInfo(2, 3);

    // The same address shows that the released panel was taken again and filled with new times,
    // not that another was made.
    EXPECT_EQ(member->worldTaskInfo.get(), panel);
    EXPECT_EQ(widgets->calls,
              (std::vector<std::string>{
                  "panel sprite_ico_Gamer_Task_Relax_Yoga 1.500000 1.750000", "cleared",
                  "panel sprite_ico_Gamer_Task_Relax_Yoga 2.000000 3.000000"}));
}

TEST_F(MemberPresenceBehaviourTest, AStateShowsTheIconOfItsKind) {
    struct Case {
        const char* state;
        core::BaseEventPtr order;
        const char* icon;
        bool warned;
    };
    auto relax = std::make_shared<house::TMRelaxEvent>();
    relax->substate = "PuchSack";
    auto outing = std::make_shared<house::TMFreeDayEvent>();
    outing->substate = "Gym";
    using Staff = club::CEOStaffType;
    // Relax and FreeDay build the icon name from the activity, while a speech depends on the kind
    // of staff. Marketing has no icon of its own, so it falls back to the Cry icon with a warning;
    // Idle gets the same fallback silently.
    const Case cases[] = {
        {"Relax", relax, "sprite_ico_Gamer_Task_Relax_PuchSack", false},
        {"FreeDay", outing, "sprite_ico_Gamer_Task_OutHouse_Gym", false},
        {"StaffSpeech", std::make_shared<house::TMStaffSpeechEvent>(Staff::Shrink),
         "sprite_ico_Gamer_Task_SpeechPsycologist", false},
        {"StaffSpeech", std::make_shared<house::TMStaffSpeechEvent>(Staff::Marketing),
         "sprite_ico_Gamer_Task_Relax_Cry", true},
        {"Idle", nullptr, "sprite_ico_Gamer_Task_Relax_Cry", false},
    };
    startTeam(1, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        core::BaseState* state = memberOf(11)->GetState(c.state);
        // The order is put straight into the state object without entering it, since the icon is
        // read from the state's values.
        if (c.order) state->InjectValues(c.order);
        // A new capture for each case, so the warning of one case cannot satisfy the next.
        engine::LogCapture log;
        EXPECT_EQ(CEOTeamMember::getIndividualTaskIcon(state).Name(), c.icon);
        EXPECT_EQ(log.contains(engine::LogLevel::Warning, "No existe icono para: Marketing"),
                  c.warned);
    }
    // A null state is accepted and gives the fallback icon too.
    EXPECT_EQ(CEOTeamMember::getIndividualTaskIcon(nullptr).Name(),
              "sprite_ico_Gamer_Task_Relax_Cry");
}

TEST_F(MemberPresenceBehaviourTest, TheMemberOffersTheOptionsOfHisSituation) {
    struct Case {
        const char* name;
        const char* mood;
        bool pendingOffice;
        std::optional<bool> managerBusy;  // none: no manager character
        int contractYears;
        bool playerInfoUnlocked;
        std::vector<Option> options;
    };
    // A stressed member offers conflict solving until a talk is pending. From then on the one
    // option is the office, and just when a manager exists and is free; otherwise the list is
    // empty. The last case shows that the player information and the renewal in the final contract
    // year add up, in that order.
    const Case cases[] = {
        {"stressed, no pending talk",
         "Stressed",
         false,
         false,
         2,
         false,
         {Option::CEO_PLAYER_RESOLVE_CONFLICTS}},
        {"pending talk, manager free",
         "Stressed",
         true,
         false,
         2,
         false,
         {Option::CEO_SEND_TO_OFFICE}},
        {"pending talk, manager busy", "Stressed", true, true, 2, false, {}},
        {"pending talk, no manager", "Stressed", true, std::nullopt, 2, false, {}},
        {"normal mood", "Normal", false, false, 2, false, {}},
        {"last contract year, player info",
         "Normal",
         false,
         false,
         1,
         true,
         {Option::CEO_PLAYER_INFO, Option::CEO_RENEW_GAMER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        // Installed after freshCase and before the club starts; a new object also resets the busy
        // flag.
        auto clubHouse = std::make_shared<BusyManagerHouse>();
        standIn<club::ClubHousePort>(clubHouse);
        std::vector<Gamer> gamers{{11, kClub, 1, c.contractYears}};
        loadClub(gamers, memberContent(gamers));
        startClub();
        // Tests whether a value is present, not what it is: a free manager (false) is hired as
        // well, and no value means that nobody is.
        if (c.managerBusy) {
            hireManager();
            clubHouse->busy = *c.managerBusy;
        }
        if (c.playerInfoUnlocked) DB::CCeo_HistoryBlocksDAO::unlockHistoryBlock("PLAYER_INFO");
        setMood(11, c.mood);
        memberOf(11)->MyState()->pending_office = c.pendingOffice;

        EXPECT_EQ(memberOf(11)->getContextualOptions(), c.options);
    }
}

// The menu opens with the member's own options in the house; elsewhere the tournament shows
// none and other scenes keep what the builder holds; nobody is heard while people wait outside.
TEST_F(MemberPresenceBehaviourTest, TheClickMenuOpensInTheHouseUnlessPeopleWaitOutside) {
    struct Case {
        const char* scene;
        const char* mood;
        bool peopleWaiting;
        std::vector<Option> shown;  // empty: no menu
    };
    // The stadium case has a stressed member, who would have an option in the house, so the empty
    // menu comes from the scene. The Main case has a calm member without options of his own, so
    // the menu shown there can come just from the builder.
    const Case cases[] = {
        {"House_Team_Garage", "Stressed", false, {Option::CEO_PLAYER_RESOLVE_CONFLICTS}},
        {"House_Team_Garage", "Normal", false, {}},
        {"House_Team_Garage", "Stressed", true, {}},
        {"Ceo_Stadium_Pro", "Stressed", false, {}},
        {"Main", "Normal", false, {Option::CEO_NEGOTIATE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.mood);
        freshCase();
        // The scene goes first, so that the view, the team and the controller are built inside it.
        enterScene(c.scene);
        StandInHouseView* view = StandInHouseView::install();
        startTeam(1, 50);
        setMood(11, c.mood);
        if (c.peopleWaiting) {
            auto* controller =
                engine::GameObject::create("Manager")->addComponent<club::PlayerControllerCEO>();
            controller->InitPlayer(1);
            mode->setPlayer(controller);
            // Forced, so the player gets into the waiting state without the events that would
            // normally lead there.
            controller->stateMachine()->ChangeState(club::CEOState_PeopleWaitingOutside::Name,
                                                    core::StateChangeReason::ACTION, true);
        }
        CEOTeamMember* member = memberOf(11);
        view::ContextMenuBuilder* builder = member->GetContextMenuBuilder();
        ASSERT_NE(builder, nullptr);
        // Planted to tell the scenes apart: in the garage the member's own options replace it, in
        // Main it survives.
        builder->AddOption(Option::CEO_NEGOTIATE);

        member->ShowContextual();

        if (c.shown.empty()) {
            EXPECT_TRUE(view->menus.empty());
            // Without a menu no portrait is asked for either.
            EXPECT_TRUE(hands->portraitRequests.empty());
            continue;
        }
        EXPECT_EQ(view->menus, std::vector<std::string>{"Gamer11"});
        EXPECT_EQ(builder->optionTypeList, c.shown);
        EXPECT_EQ(builder->TeamMemberIndex, 1);
        ASSERT_EQ(hands->portraitRequests.size(), 1u);
        auto portrait = std::make_shared<engine::ui::Sprite>();
        // The portrait is delivered after the menu has opened, and the builder takes it at that
        // point.
        hands->portraitRequests[0](portrait);
        EXPECT_EQ(builder->menuSprite, portrait);
    }
}

TEST_F(MemberPresenceBehaviourTest, ThePunchBagIsHeardEvery246SecondsOfRealTimeUntilStopped) {
    engine::Runtime& runtime = engine::Runtime::get();
    // Frames of 10 ms make 246 frames equal to 2.46 seconds. Starting near frame 1, the sounds
    // fall near 1, 247 and 493; a fourth would come near 739, after the stop at 600 but within the
    // 800 frames, so a stop that failed would be noticed.
    runtime.setFixedDelta(0.01f);
    engine::Time::setTimeScale(0);  // real time, whatever the game speed
    startTeam(1, 50);
    engine::LogCapture log;
    std::vector<int> heardAt;
    auto clip = std::make_shared<engine::AudioClip>("Test/punch", 0.4f);

    memberOf(11)->PlayPuchSack(clip);
    for (int frame = 1; frame <= 800; ++frame) {
        if (frame == 600) memberOf(11)->StopPuchSack();
        runtime.frame();
        for (const auto& line : log.lines())
            if (line.text.rfind("Sound 2D Test/punch on WorldFx", 0) == 0) heardAt.push_back(frame);
        // Cleared after each frame, or a sound would be counted again in the frames that follow.
        log.clear();
    }

    // Heard at once, then every 246 frames of 10 ms, and not again after the stop at frame 600.
    ASSERT_EQ(heardAt.size(), 3u);
    // One frame of tolerance, because adding up steps of 0.01 in floating point can cross the
    // interval a frame early or late.
    EXPECT_NEAR(heardAt[1] - heardAt[0], 246, 1);
    EXPECT_NEAR(heardAt[2] - heardAt[1], 246, 1);
}

TEST_F(MemberPresenceBehaviourTest, HoverInformationOpensUnlessTheOutlineIsForced) {
    StandInHouseView* view = StandInHouseView::install();
    startTeam(1, 50);
    CEOTeamMember* member = memberOf(11);
    auto* outline = member->gameObject().addComponent<view::OutlineObject>();
    // Attached by hand, as the member prefab of the fixture has no outline component.
    member->outline = outline;

    member->OnSetOutline();
    outline->outlineForced = true;
    member->OnSetOutline();

    // OnSetOutline ran twice, so a single entry means that the forced outline suppressed the
    // second tooltip.
    EXPECT_EQ(view->tooltips, std::vector<engine::Component*>{member});
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "club/house/social_npc_events.h"
#include "core/camera/camera_holder.h"
#include "data/characters/character_aspect.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/story/npc_relation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resets.h"
#include "social_npc_fixture.h"
#include "stand_in_house_view.h"
#include "support/stand_in.h"

using engine::Vec3;
using house::NPCState;
using house::SocialNPCController;

namespace {

// Compares each axis on its own, so a failure names the coordinate that is off, and allows for
// rounding in computed positions.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Keeps the log's lines.
struct LogLines {
    LogLines() {
        engine::Log::addSink(
            [this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // Counts whole lines only, so an expected count of 1 fixes both the exact wording and that it
    // was logged a single time.
    int count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    std::vector<std::string> lines;
};

}  // namespace

// The decision loop: the first decision 0.5 to 10 seconds after creation, the next ones 10 to
// 30 seconds apart. A visitor walks at once, so every decision leaves it idle again.
TEST_F(SocialNPCTest, DecisionsComeFirstAfterHalfToTenSecondsThenTenToThirtyApart) {
    // A fixed seed repeats the same waiting times and choices on every run, while still spreading
    // them over the allowed ranges.
    engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(46));
    walks->instant = true;
    spawnPoint("Point_A", {6, 0, 0});
    spawnPoint("Point_B", {-6, 0, 0});
    std::vector<SocialNPCController*> visitors;
    for (int i = 1; i <= 8; ++i) {
        visitors.push_back(visitor("Visitor_" + std::to_string(i), {static_cast<float>(i), 0, 3}));
        // The spawner records walk requests by object name and partner requests by character id,
        // so each visitor needs both to be unique.
        visitors.back()->idNPC = i;
    }
    double created = engine::Time::time();

    // Long enough for the six decisions demanded below even at the slowest pace: the first after
    // 10 seconds and five more 30 seconds apart end at 160.
    runSeconds(200);

    // Each decision asks the spawner for a point (a walk) or for a partner (a chat; none is
    // found, so the visitor stays idle).
    for (SocialNPCController* npc : visitors) {
        SCOPED_TRACE(npc->gameObject().name());
        std::vector<double> times;
        for (const auto& [name, time] : spawner->pointAsks)
            if (name == npc->gameObject().name()) times.push_back(time);
        for (const auto& [id, time] : spawner->partnerAsks)
            if (id == npc->idNPC) times.push_back(time);
        // Walk and partner requests were gathered one list after the other; the gaps between
        // decisions mean something only in order of time.
        std::sort(times.begin(), times.end());
        ASSERT_GE(times.size(), 6u);
        // Decisions fall on whole frames of 0.25 seconds, so the limits are widened: the first may
        // come from 0.25 to 10.5 seconds after creation, and the gaps may last from 9.75 to 30.25.
        EXPECT_GE(times[0] - created, 0.5 - kFrame);
        EXPECT_LE(times[0] - created, 10 + 2 * kFrame);
        for (size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], 10 - kFrame);
            EXPECT_LE(times[i] - times[i - 1], 30 + kFrame);
        }
    }
}

TEST_F(SocialNPCTest, AChatStandsOneUnitShortOfTheSlavePartnerForFifteenSeconds) {
    SocialNPCController* a = visitor("A", {0, 0, 0});
    SocialNPCController* b = visitor("B", {4, 0, 0});
    spawnPoint("Point_A", {10, 0, 10});
    spawnPoint("Point_B", {-10, 0, 10});
    engine::Runtime::get().frame();

    // The partner becomes a slave within this call, before the leader has taken a step, so it is
    // already waiting when the leader comes.
    a->RandomSocialAction(b);
    ASSERT_EQ(stateOf(b), "NPCStateSlave");
    auto* slave = static_cast<house::NPCStateSlave*>(b->CurrentState())->slaveData();
    ASSERT_NE(slave, nullptr);
    EXPECT_EQ(slave->leader.get(), a);
    EXPECT_FALSE(walks->lastDestinationOf(b)) << "the partner stands still";
    ASSERT_EQ(stateOf(a), "NPCStateGoTo");
    // The walk carries the state to enter on arrival; arriveAll below is what turns it into the
    // chat.
    EXPECT_EQ(static_cast<house::NPCStateGoTo*>(a->CurrentState())->pendingState,
              NPCState::Type::Social);
    ASSERT_TRUE(walks->lastDestinationOf(a));
    // The partner stands at x = 4 and the leader comes from x = 0, so stopping one unit short
    // gives x = 3.
    expectNear(*walks->lastDestinationOf(a), {3, 0, 0});

    walks->arriveAll();
    ASSERT_EQ(stateOf(a), "NPCStateSocial");
    // The two sides gab in different styles, 1 for the leader and 2 for the partner; style 0 at
    // the end of the chat puts both back.
    EXPECT_EQ(body->count("A GabStyle 1"), 1);
    EXPECT_EQ(body->count("B GabStyle 2"), 1);

    // The end is pinned from both sides: after 58 frames, 14.5 seconds, the chat still runs, and
    // four frames later, at 15.5, it is over.
    runSeconds(14.5f);
    EXPECT_EQ(stateOf(a), "NPCStateSocial");
    EXPECT_EQ(stateOf(b), "NPCStateSlave");
    runSeconds(1);
    EXPECT_EQ(stateOf(a), "NPCStateGoTo");
    EXPECT_EQ(stateOf(b), "NPCStateGoTo");
    // arriveAll emptied the list earlier, so a destination found here belongs to a walk ordered
    // after the chat.
    EXPECT_TRUE(walks->lastDestinationOf(a));
    EXPECT_TRUE(walks->lastDestinationOf(b));
    EXPECT_EQ(body->count("A GabStyle 0"), 1);
    EXPECT_EQ(body->count("B GabStyle 0"), 1);
}

TEST_F(SocialNPCTest, APartnerTakenOverByAnotherVisitorEndsTheChat) {
    SocialNPCController* a = visitor("A", {0, 0, 0});
    SocialNPCController* b = visitor("B", {2, 0, 0});
    SocialNPCController* c = visitor("C", {4, 0, 0});
    spawnPoint("Point", {10, 0, 10});
    engine::Runtime::get().frame();
    a->RandomSocialAction(b);
    walks->arriveAll();
    ASSERT_EQ(stateOf(a), "NPCStateSocial");

    // Only the partner is told of its new leader. Within the next frame the old leader gives up
    // the chat and walks off, without releasing the partner, which now belongs to C.
    b->SetSlave(c);
    engine::Runtime::get().frame();
    EXPECT_EQ(stateOf(a), "NPCStateGoTo");
    EXPECT_EQ(stateOf(b), "NPCStateSlave") << "the partner stays with its new leader";
}

// While characters are blocked an order leaves the visitor idle in place and frees its spawn
// points; in a forbidden area it walks to a far point instead, unless it is a puppet.
TEST_F(SocialNPCTest, BlockedCharactersDropTheWalk) {
    // Either of two conditions blocks characters: a player in its talking state, or no player at
    // all.
    struct Case {
        const char* name;
        bool talking;  // else there is no player
        bool forbidden;
        bool puppet;
        bool walksAway;
    };
    const Case cases[] = {
        {"no player", false, false, false, false},
        {"the player talks to a character", true, false, false, false},
        {"standing in a forbidden area", false, true, false, true},
        {"a puppet in a forbidden area", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an untouched house, since states, released points and pending walks would
        // otherwise carry over into the next.
        engine::resetAll();
        SetUp();
        SocialNPCController* npc = visitor("V", {1, 0, 1});
        spawnPoint("Point", {8, 0, 0});
        engine::Runtime::get().frame();
        if (c.talking)
            player->talk();
        else
            mode->setPlayer(nullptr);
        spawner->forbidden = c.forbidden;
        if (c.puppet) npc->SetPuppet();

        npc->GoToRandom();

        // The spawn point is given back exactly once in every row, also when the visitor walks
        // away or is a puppet.
        EXPECT_EQ(std::count(spawner->released.begin(), spawner->released.end(), "V"), 1);
        auto destination = walks->lastDestinationOf(npc);
        if (c.walksAway) {
            EXPECT_EQ(stateOf(npc), "NPCStateGoTo");
            ASSERT_TRUE(destination);
            // The direction is left open; only the length of the walk, the visitor's full
            // MaxWalkRadius from where it stood, is fixed.
            EXPECT_NEAR(Vec3::distance(*destination, {1, 0, 1}), npc->MaxWalkRadius, 1e-3f);
        } else {
            EXPECT_EQ(stateOf(npc), "NPCStateIdle");
            EXPECT_FALSE(destination);
            expectNear(npc->transform().position(), {1, 0, 1});
        }
    }
}

// The manager's flow gets its visitor also while characters are blocked: it walks to the exact
// place, stands there, and the player hears when it stops standing during a talk.
TEST_F(SocialNPCTest, TheFlowsSlaveWalksUnsnappedWhileBlockedAndIsReleasedToThePlayer) {
    SocialNPCController* npc = visitor("V", {0, 0, 0});
    engine::Transform* desk = spawnPoint("Desk", {2, 1.5f, 3});
    engine::Runtime::get().frame();
    // The talk serves twice: it blocks ordinary walks, which this order has to get past, and the
    // player is in it when the release is announced.
    player->talk();

    npc->SetSlave(true, desk);
    ASSERT_EQ(stateOf(npc), "NPCStateGoTo");
    ASSERT_TRUE(walks->lastDestinationOf(npc));
    expectNear(*walks->lastDestinationOf(npc), {2, 1.5f, 3});
    walks->arriveAll();
    ASSERT_EQ(stateOf(npc), "NPCStateSlave");
    expectNear(npc->transform().position(), {2, 1.5f, 3});

    // Releasing leaves the visitor idle and hands the player exactly one event, which names the
    // visitor that was released.
    npc->UnSetSlave();
    EXPECT_EQ(stateOf(npc), "NPCStateIdle");
    ASSERT_EQ(player->events.size(), 1u);
    auto* exited = dynamic_cast<house::NPCExitedSlaveEvent*>(player->events[0].get());
    ASSERT_NE(exited, nullptr);
    EXPECT_EQ(exited->socialNPC, npc);
}

TEST_F(SocialNPCTest, AStateThePlainVisitorLacksIsLoggedAndChangesNothing) {
    LogLines log;
    SocialNPCController* npc = visitor("V");
    // Brings the visitor into the idle state right away, so there is a known state that the
    // refused change could have left.
    npc->UnSetSlave();
    ASSERT_EQ(stateOf(npc), "NPCStateIdle");
    // Leaving idle resets its trigger, so this count rises if the old state is left before the new
    // one is looked up. An unknown state has to be refused before that point.
    int idleExits = body->count("V ResetIdleTrigger");

    npc->ChangeNPCState(NPCState::Type::Game, std::make_shared<NPCState::Data>());

    EXPECT_EQ(log.count("The NPC state Game does NOT exist"), 1);
    EXPECT_EQ(stateOf(npc), "NPCStateIdle");
    EXPECT_EQ(body->count("V ResetIdleTrigger"), idleExits) << "the idle state was not left";
}

TEST_F(SocialNPCTest, AStoppedWalkIsStartedAgainAtTheNextDecision) {
    SocialNPCController* npc = visitor("V");
    engine::Runtime::get().frame();
    npc->StateGoTo({6, 0, 0}, engine::Quat::identity());
    ASSERT_EQ(walks->walks.size(), 1u);

    // Using up the remaining time makes the next frame a decision, instead of waiting 10 to 30
    // seconds for one.
    npc->RemainingChangeTime = 0;
    engine::Runtime::get().frame();
    EXPECT_EQ(walks->walks.size(), 1u) << "a walk under way is left alone";

    // The body now reports that it stands still although the visitor is in its walking state. The
    // decision then orders the same destination again rather than choosing a new action.
    body->stopped = true;
    npc->RemainingChangeTime = 0;
    engine::Runtime::get().frame();
    ASSERT_EQ(walks->walks.size(), 2u);
    expectNear(walks->walks[1].destination, {6, 0, 0});
    EXPECT_EQ(stateOf(npc), "NPCStateGoTo");
}

TEST_F(SocialNPCTest, WalkTargetsOffTheMeshOrAtInfinityKeepTheVisitorInPlace) {
    LogLines log;
    SocialNPCController* npc = visitor("V", {1, 0, 2});
    // The two bad targets end differently. A finite point without mesh is logged under the
    // visitor's name and becomes a walk to where it already stands; an infinite one is logged with
    // another line and starts no walk.
    npc->StateGoTo({5, 9, 5}, engine::Quat::identity());  // 9 above the floor: no mesh point
    EXPECT_EQ(log.count("V (npc state) => Trying to go to Infinity!!!!"), 1);
    ASSERT_TRUE(walks->lastDestinationOf(npc));
    expectNear(*walks->lastDestinationOf(npc), {1, 0, 2});

    float inf = std::numeric_limits<float>::infinity();
    size_t walksBefore = walks->walks.size();
    npc->StateGoTo({inf, 0, 0}, engine::Quat::identity());
    EXPECT_EQ(log.count("(0 NPC) Trying to go to infiniiiite and far beyond!!!!"), 1);
    EXPECT_EQ(walks->walks.size(), walksBefore);
}

TEST_F(SocialNPCTest, ExitSceneWalksToTheExitAndRemovesTheVisitor) {
    SocialNPCController* npc = visitor("V");
    engine::Transform* exit = spawnPoint("Scene_Exit_Pos", {0, 0, -15});
    spawner->exit = exit;
    // This reference turns empty once the object is gone, whereas the plain pointer must not be
    // used after the removal.
    engine::Ref<SocialNPCController> handle(npc);

    npc->ExitScene();
    ASSERT_TRUE(walks->lastDestinationOf(npc));
    expectNear(*walks->lastDestinationOf(npc), {0, 0, -15});
    walks->arriveAll();
    EXPECT_EQ(spawner->removed, std::vector<std::string>{"V"});
    // The removal is recorded on arrival, but the object is checked only after a further frame has
    // run.
    engine::Runtime::get().frame();
    EXPECT_FALSE(handle);
}

// ---------------------------------------------------------------- stored characters

class VisitorLooks : public house::SocialNPCLooksPort {
  public:
    // Switching this off stands for a visitor without a looks builder, for which nothing may be
    // stored. The bio, aspect and morph are handed out as the same shared objects on every
    // request.
    bool customizer = true;
    DB::CCharacter_BioPtr bio = std::make_shared<DB::CCharacter_Bio>();
    DB::CCharacter_AspectPtr aspect = std::make_shared<DB::CCharacter_Aspect>();
    DB::CCharacter_Aspect_MorphPtr morph = std::make_shared<DB::CCharacter_Aspect_Morph>();
    bool hasCustomizer(house::NPCController&) override { return customizer; }
    DB::CCharacter_BioPtr BioData(house::NPCController&) override { return bio; }
    DB::CCharacter_AspectPtr AspectData(house::NPCController&) override { return aspect; }
    DB::CCharacter_Aspect_MorphPtr AspectMorph(house::NPCController&) override { return morph; }
};

TEST_F(SocialNPCTest, GenerateDatabaseNPCStoresTheLooksUnderANewIdWithItsOwnRelation) {
    struct Case {
        const char* name;
        int id;
        bool customizer;
        bool stored;
    };
    const Case cases[] = {
        {"an id that has a bio", 12, true, false},
        {"no looks builder", 0, false, false},
        {"a template character", 0, true, true},
        // Its relation row was fetched for id 5 before; that id cannot be changed.
        {"a template id without bio", 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::resetAll();
        SetUp();
        // The single stored bio has id 12, so 13 is the new id expected in both rows that store
        // something.
        load(tableSection("Character_Bio", {"id", "Name", "sex"}, {{"12", "Ana", "2"}}));
        auto looks = std::make_shared<VisitorLooks>();
        looks->customizer = c.customizer;
        looks->bio->Name = DB::DbString("Leo");
        // The look arrives with an id of its own. It has to be saved under 13 with the bio, and
        // the checks below make sure that nothing was saved under 3.
        looks->aspect->id = 3;  // a copy of another look
        standIn<house::SocialNPCLooksPort>(looks);
        SocialNPCController* npc = visitor("V");
        npc->idNPC = c.id;
        // Fetching the relation first means one already exists for the old id when the character
        // is stored. Afterwards Relation() has to answer with the one for 13.
        ASSERT_TRUE(npc->Relation());

        EXPECT_EQ(npc->GenerateDatabaseNPC(), c.stored);

        if (!c.stored) {
            EXPECT_EQ(npc->idNPC, c.id);
            // The loaded bio of id 12 is still the only row, so a refused visitor leaves nothing
            // half stored.
            EXPECT_EQ(DB::DAO::Character_Bio->fill()->size(), 1u);
            continue;
        }
        EXPECT_EQ(npc->idNPC, 13);
        ASSERT_NE(DB::DAO::Character_Bio->getByid(13), nullptr);
        EXPECT_EQ(DB::DAO::Character_Bio->getByid(13)->Name.str(), "Leo");
        EXPECT_NE(DB::DAO::Character_Aspect->getByid(13), nullptr);
        EXPECT_EQ(DB::DAO::Character_Aspect->getByid(3), nullptr);
        EXPECT_NE(DB::DAO::Character_Aspect_Morph->getByid(13), nullptr);
        EXPECT_EQ(npc->Relation()->id.get(), 13);
    }
}

// ---------------------------------------------------------------- click menu

TEST_F(SocialNPCTest, TheClickMenuOffersTheVisitorsOwnOptionsUnderItsName) {
    StandInHouseView* view = StandInHouseView::install();
    // The rows must be loaded before withMenu runs, since it looks up each visitor's bio by id.
    load(tableSection("Character_Bio", {"id", "Name", "sex"},
                      {{"12", "Ana", "2"}, {"9", "X", "1"}}));
    auto withMenu = [&](const std::string& name, int id) {
        engine::GameObject* object = engine::GameObject::create(name);
        auto* builder = object->addComponent<view::ContextMenuBuilder>();
        // The builder starts with an option that is missing from the list expected below, which
        // shows that the visitor's own options replace the earlier ones instead of joining them.
        builder->AddOption(view::ContextOptionType::CEO_PLAY);
        auto* npc = object->addComponent<SocialNPCController>();
        npc->idNPC = id;
        npc->npcBio = DB::DAO::Character_Bio->getByid(id);
        return npc;
    };

    // Id 9 has a bio and a builder with an option, yet no menu opens and the builder is not even
    // prepared.
    SocialNPCController* never = withMenu("Nine", 9);
    never->ShowContextual();
    EXPECT_TRUE(view->menus.empty());
    EXPECT_EQ(never->GetContextMenuBuilder()->timesPrepared(), 0);

    SocialNPCController* gamer = withMenu("Gamer", 12);
    gamer->SetUniqueContextualOptions(
        {view::ContextOptionType::CEO_NEGOTIATE, view::ContextOptionType::CEO_NEGOTIATE_KICK});
    gamer->ShowContextual();
    // The title comes from the bio, "Ana", not from the object, which is named "Gamer".
    ASSERT_EQ(view->menus, std::vector<std::string>{"Ana"});
    view::ContextMenuBuilder* builder = gamer->GetContextMenuBuilder();
    EXPECT_EQ(builder->optionTypeList,
              (std::vector<view::ContextOptionType>{view::ContextOptionType::CEO_NEGOTIATE,
                                                    view::ContextOptionType::CEO_NEGOTIATE_KICK}));
    // This list runs parallel to the options, one flag for each, so two options need two entries.
    EXPECT_EQ(builder->optionTypeListDisabled, (std::vector<bool>{false, false}));
    EXPECT_EQ(builder->npcRelation, gamer->Relation());
}

TEST_F(SocialNPCTest, InteractionEventsSwitchTheVisitorsClicks) {
    SocialNPCController* npc = visitor("V");
    // The event names no visitor and no frame has run since this one was created, so it has to be
    // listening from its creation on.
    core::GameMode_EventManager::TriggerEvent(house::NPCChangeInteractionEvent(false));
    EXPECT_FALSE(npc->IsInteractable());
    core::GameMode_EventManager::TriggerEvent(house::NPCChangeInteractionEvent(true));
    EXPECT_TRUE(npc->IsInteractable());
}

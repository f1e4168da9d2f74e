/*
 * Checks how a gamer in the house decides what to do next, plays, offers its menu and gets its
 * animator controller. The ports it talks to are replaced by recorders, so the tests read what was
 * asked for as well as the resulting state. A test builds its gamers with gamer(), then either
 * forces one decision through decideWith, which scripts the random draws and runs a frame, or
 * calls the controller directly. The last test needs none of this and loads the registered
 * animator controllers themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/view/context_menu_builder.h"
#include "club/house/gamer_animator_controllers.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/gamer_npc_ports.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "engine/core/random.h"
#include "engine/world/animator_controller.h"
#include "social_npc_fixture.h"
#include "stand_in_house_view.h"
#include "support/stand_in.h"

using house::GamerNPCController;
using house::NPCState;

namespace {

// The spawner's gamers: a chosen partner, and every exclusion asked for.
class StandInGamers : public house::GamerNPCPort {
  public:
    // Not owned. Null means there is nobody to chat with; otherwise this one is returned whatever
    // id is excluded, so a test must not set the asking gamer itself.
    house::SocialNPCController* partner = nullptr;
    std::vector<int> asks;
    house::SocialNPCController* GetRandomGamerNPC(int exclude) override {
        asks.push_back(exclude);
        return partner;
    }
};

// Records the animator controllers set on the characters.
class ControllerBody : public RecordingVisitorBody {
  public:
    // Nothing is applied to the character; the call is only noted, with the controller path as
    // part of the text.
    void SetAnimatorController(house::NPCController& npc, const std::string& controller) override {
        note(npc, "SetAnimatorController " + controller);
    }
};

class GamerNPCTest : public SocialNPCTest {
  protected:
    void SetUp() override {
        SocialNPCTest::SetUp();
        // The inherited body member is pointed at the same object as the port, so tests can read
        // its recorded calls.
        body = std::make_shared<ControllerBody>();
        standIn<house::SocialNPCBodyPort>(body);
        gamers = std::make_shared<StandInGamers>();
        standIn<house::GamerNPCPort>(gamers);
    }

    // The menu gets one option, so a gamer that may show its menu has something to show. npcBio is
    // not filled in here; tests that need a bio set it themselves.
    GamerNPCController* gamer(const std::string& name, int id, engine::Vec3 position = {}) {
        engine::GameObject* object = engine::GameObject::create(name);
        object->transform().setPosition(position);
        object->addComponent<view::ContextMenuBuilder>()->AddOption(
            view::ContextOptionType::CEO_PLAY);
        auto* npc = object->addComponent<GamerNPCController>();
        npc->idNPC = id;
        return npc;
    }
    // The next decision falls on the coming frame with this draw; every later draw is 20.
    void decideWith(GamerNPCController* npc, float draw) {
        // The source is replaced as a whole, so draws left from an earlier decision can't leak
        // into this one. The eight spare values cover the new timer and whatever else the frame
        // draws.
        auto scripted = std::make_unique<engine::ScriptedRandomSource>();
        scripted->pushFloat(draw);
        for (int i = 0; i < 8; ++i)
            scripted->pushFloat(20);
        engine::Random::setSource(std::move(scripted));
        // A timer at zero makes the decision due in the very next frame, so one frame is enough.
        npc->RemainingChangeTime = 0;
        engine::Runtime::get().frame();
    }

    std::shared_ptr<StandInGamers> gamers;
};

}  // namespace

TEST_F(GamerNPCTest, AGamerHasTheVisitorsStatesThenGameAndDrink) {
    GamerNPCController* npc = gamer("Gamer", 4);
    std::vector<NPCState::Type> kinds;
    for (const auto& state : npc->npcStates)
        kinds.push_back(state->id);
    using T = NPCState::Type;
    // The comparison covers order as well as content: a state added, dropped or moved in the list
    // fails here.
    EXPECT_EQ(kinds, (std::vector<T>{T::Idle, T::GoTo, T::Slave, T::Animation, T::Exit, T::Social,
                                     T::Game, T::Drink}));
    npc->GoToDrink();
    EXPECT_EQ(npc->CurrentState()->id, T::Drink);
}

// An idle gamer walks at draws up to 0.3, above it chats with another gamer (never a plain
// visitor); alone it stays idle. Every decision sets the timer again.
TEST_F(GamerNPCTest, AnIdleGamerWalksOrChatsWithAnotherGamer) {
    struct Case {
        float draw;
        bool withPartner;
        const char* state;
    };
    // The first two cases expect the same state for different reasons: 0.3 is still a plain walk
    // to the spawn point, while 0.31 is a chat that begins by walking to the partner. The recorded
    // asks and the pending state below tell them apart.
    for (const Case& c : {Case{0.3f, true, "NPCStateGoTo"}, Case{0.31f, true, "NPCStateGoTo"},
                          Case{0.9f, false, nullptr}}) {
        SCOPED_TRACE(c.draw);
        engine::Transform* point = spawnPoint("Point", {6, 0, 0});
        GamerNPCController* npc = gamer("Gamer", 4);
        GamerNPCController* other = gamer("Other", 5, {3, 0, 0});
        gamers->partner = c.withPartner ? other : nullptr;
        gamers->asks.clear();
        const std::string before = stateOf(npc);
        decideWith(npc, c.draw);

        EXPECT_EQ(stateOf(npc), c.state ? std::string(c.state) : before);
        // The timer was set to the scripted 20 and the same frame already took its own length off.
        EXPECT_FLOAT_EQ(npc->RemainingChangeTime, 20 - kFrame);
        EXPECT_TRUE(spawner->partnerAsks.empty());
        if (c.draw <= 0.3f) {
            EXPECT_TRUE(gamers->asks.empty());
            EXPECT_EQ(walks->lastDestinationOf(npc), point->position());
        } else {
            // The gamer passes its own id, 4, as the exclusion, so that it is not given itself as
            // a partner.
            EXPECT_EQ(gamers->asks, std::vector<int>{4});
        }
        if (c.withPartner && c.draw > 0.3f) {
            // The chat begins with the walk up to the partner.
            auto* walk = dynamic_cast<house::NPCStateGoTo*>(npc->CurrentState());
            ASSERT_NE(walk, nullptr);
            EXPECT_EQ(walk->pendingState, NPCState::Type::Social);
            // The partner is taken over as soon as the chat is decided, before the walk has
            // reached it.
            EXPECT_EQ(stateOf(other), "NPCStateSlave");
        }
        // Each case removes its gamers and its point, then runs a frame, so the next case meets
        // only its own.
        engine::destroy(&npc->gameObject());
        engine::destroy(&other->gameObject());
        engine::destroy(&point->gameObject());
        spawner->points.clear();
        engine::Runtime::get().frame();
    }
}

// At the computer a gamer keeps playing through its decisions and offers no menu; idle again,
// its menu opens.
TEST_F(GamerNPCTest, APlayingGamerMakesNoDecisionAndOffersNoMenu) {
    StandInHouseView* view = StandInHouseView::install();
    load(tableSection("Character_Bio", {"id", "Name", "sex"}, {{"4", "Gus", "1"}}));
    spawnPoint("Point", {6, 0, 0});
    GamerNPCController* npc = gamer("Gamer", 4);
    npc->npcBio = DB::DAO::Character_Bio->getByid(4);
    // A partner and a spawn point are both on hand, so the empty ask lists below show that no
    // decision was made, not that there was nothing to choose.
    gamers->partner = gamer("Other", 5, {3, 0, 0});
    engine::GameObject* seat = engine::GameObject::create("Seat");
    seat->transform().setPosition({2, 0, 2});
    // With instant walks the gamer reaches the seat within StartGaming, so the Game state can be
    // checked without running a frame.
    walks->instant = true;
    npc->StartGaming(&seat->transform(), true, nullptr);
    ASSERT_EQ(npc->CurrentState()->id, NPCState::Type::Game);
    auto* data = dynamic_cast<house::NPCStateGame::GameData*>(
        static_cast<house::NPCStateGame*>(npc->CurrentState())->data.get());
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->win);
    EXPECT_EQ(data->destinyPosition, seat->transform().position());

    // No draw is taken while playing: the first value goes to the timer.
    decideWith(npc, 20);
    EXPECT_EQ(npc->CurrentState()->id, NPCState::Type::Game);
    // The timer still runs out and is set again while playing; only the choice of a new state is
    // left out.
    EXPECT_FLOAT_EQ(npc->RemainingChangeTime, 20 - kFrame);
    EXPECT_TRUE(gamers->asks.empty());
    EXPECT_TRUE(spawner->pointAsks.empty());
    npc->ShowContextual();
    EXPECT_TRUE(view->menus.empty());

    // The same gamer opens its menu once idle, which shows that the state held it back and not a
    // missing option or bio.
    npc->ChangeNPCState(NPCState::Type::Idle);
    npc->ShowContextual();
    EXPECT_EQ(view->menus.size(), 1u);

    // Walking, it offers none either.
    walks->instant = false;
    npc->StateGoTo({4, 0, 4}, engine::Quat::identity());
    ASSERT_EQ(npc->CurrentState()->id, NPCState::Type::GoTo);
    npc->ShowContextual();
    EXPECT_EQ(view->menus.size(), 1u);
}

TEST_F(GamerNPCTest, InitSetsTheGamerControllerBySexAndSkipsIdZero) {
    // The sex column picks the controller: 2 gives the female override, 1 the base controller.
    load(tableSection("Character_Bio", {"id", "Name", "sex"},
                      {{"12", "Ana", "2"}, {"13", "Bo", "1"}}));
    struct Case {
        int id;
        const char* expected;
    };
    // Id 0 must leave the gamer uninitialized and set no controller at all.
    for (const Case& c : {Case{12, "NPCs/AC_NPC_Gamer_f_Override"}, Case{13, "NPCs/AC_NPC_Gamer"},
                          Case{0, nullptr}}) {
        SCOPED_TRACE(c.id);
        // The recorder is shared by the cases, so it is emptied before each one.
        body->calls.clear();
        GamerNPCController* npc = gamer("Gamer", c.id);
        npc->npcBio = DB::DAO::Character_Bio->getByid(c.id);
        npc->Init();
        EXPECT_EQ(npc->initialized, c.expected != nullptr);
        std::vector<std::string> expected;
        if (c.expected)
            expected.push_back(std::string("Gamer SetAnimatorController ") + c.expected);
        // The whole list is compared, so a second or unexpected call on the body fails too.
        EXPECT_EQ(body->calls, expected);
    }
}

// The controllers are content: each override plays its base's states under its own name, and
// the door's gamer starts seated.
TEST(GamerAnimatorContentTest, TheFemaleOverridesResolveOnTheirBaseControllers) {
    // This test has no fixture, so it registers the controllers itself before loading them by
    // path.
    house::registerGamerAnimatorControllers();
    struct Case {
        const char* path;
        const char* firstState;
    };
    const Case cases[] = {
        {GamerNPCController::kController, "idle"},
        {GamerNPCController::kControllerFemale, "idle"},
        {GamerNPCController::kDoorbellController, "sit_waiting"},
        {GamerNPCController::kDoorbellControllerFemale, "sit_waiting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto controller = engine::AnimatorController::load(c.path);
        ASSERT_NE(controller, nullptr);
        // An override has to report its own path as its name, not that of the base it takes its
        // states from.
        EXPECT_EQ(controller->name, c.path);
        ASSERT_FALSE(controller->layers.empty());
        ASSERT_FALSE(controller->layers[0].states.empty());
        // Position matters: the state listed first is the one the controller starts in, so
        // reordering the states changes how a gamer appears.
        EXPECT_EQ(controller->layers[0].states[0].name, c.firstState);
        // An index of -1 means no such state. The doorbell controllers need play_pc and its break
        // parameter as well, even though they start seated.
        EXPECT_NE(controller->layers[0].stateIndex("play_pc"), -1);
        EXPECT_NE(controller->parameter("PlayPCBreak"), nullptr);
    }
}

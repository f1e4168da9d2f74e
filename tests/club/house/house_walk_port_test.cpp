#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/house/game_prop_base.h"
#include "club/house/house_walk_port.h"
#include "club/house/npc_controller.h"
#include "core/player/walk_ports.h"
#include "core/player/walking_event.h"
#include "data/club/club_state_fixture.h"
#include "data/ports/character_parts_port.h"
#include "engine/world/animator.h"
#include "support/stand_in.h"

using engine::GameObject;

namespace {

// A locomotion that keeps the walks it is asked for.
class RecordingWalks : public house::CharacterPartsPort {
  public:
    // Of the facing only its presence is kept, not the pointer, which may lead to a local of the
    // caller. The arrival callback is stored uncalled, so a walk stays under way until the test
    // ends it.
    struct Walk {
        house::NPCController* npc;
        engine::Vec3 destination;
        bool facing;
        std::function<void()> arrived;
    };
    void moveTo(house::NPCController& npc, engine::Vec3 destination, const engine::Quat* facing,
                std::function<void()> arrived) override {
        walks.push_back({&npc, destination, facing != nullptr, std::move(arrived)});
    }
    std::vector<Walk> walks;
};

}  // namespace

class HouseWalkPortTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        walks = std::make_shared<RecordingWalks>();
        standIn<house::CharacterPartsPort>(walks);
    }

    // A prop of that kind at (5, 0, 5), approached from (2, 0, 1).
    template <class Prop>
    static GameObject* propWithApproach(const char* name) {
        GameObject* object = GameObject::create(name);
        object->transform().setPosition({5, 0, 5});
        // A character gets its animator before its controller, the same order in which the test of
        // the player's walk builds a body.
        if constexpr (std::is_same_v<Prop, house::NPCController>)
            object->addComponent<engine::Animator>();
        auto* prop = object->addComponent<Prop>();
        GameObject* start = GameObject::create(std::string(name) + " start");
        start->transform().setPosition({2, 0, 1});
        prop->StartAction = engine::Ref<GameObject>(start);
        return object;
    }

    std::shared_ptr<RecordingWalks> walks;
};

TEST_F(HouseWalkPortTest, AWalkAimsAtTheApproachPointOfTheClickedProp) {
    struct Case {
        const char* name;
        GameObject* clicked;
        engine::Vec3 destination;
        float distance;
    };
    GameObject* plain = GameObject::create("Wall");
    plain->transform().setPosition({9, 0, 9});
    // The start point (2, 0, 1) lies 3 and 4 units from the prop at (5, 0, 5), a gap of 5, and
    // that is the distance expected for the character. The chair has the same gap but expects 0,
    // so the kind of prop makes the difference. The wall has no start point and falls back to its
    // own position.
    const Case cases[] = {
        {"a character: its approach point, at a distance",
         propWithApproach<house::NPCController>("Npc"),
         {2, 0, 1},
         5},
        {"a prop: its approach point",
         propWithApproach<house::GamePropBase>("Chair"),
         {2, 0, 1},
         0},
        {"no prop: the object itself", plain, {9, 0, 9}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::WalkingEvent walk(&c.clicked->transform());
        EXPECT_EQ(walk.DestinationPosition, c.destination);
        EXPECT_FLOAT_EQ(walk.Distance, c.distance);
    }
}

TEST_F(HouseWalkPortTest, ThePlayersCharacterWalksAndThePlayerHearsTheArrival) {
    auto* mode = makeMode<core::GameMode_Base>();
    engine::LogCapture log;
    // The capture has to exist before this call, or the warning would be missed. Without a player
    // the port must warn and return instead of failing.
    base::port<core::WalkPort>().MoveTo(nullptr, {1, 0, 1}, nullptr);
    EXPECT_TRUE(log.contains(house::HouseWalkPort::kNoWalkerWarning)) << "no player";

    auto* player = GameObject::create("Player")->addComponent<RecordingPlayer>();
    mode->setPlayer(player);
    base::port<core::WalkPort>().MoveTo(nullptr, {1, 0, 1}, nullptr);
    EXPECT_TRUE(walks->walks.empty()) << "a player without a character does not walk";

    GameObject* body = GameObject::create("Body");
    // The character is a child of the player's object. The order below names no walker, so the
    // port has to find this one through the player.
    body->transform().setParent(&player->transform(), false);
    body->addComponent<engine::Animator>();
    auto* pawn = body->addComponent<house::NPCController>();
    const engine::Quat facing = engine::Quat::euler(0, 90, 0);
    base::port<core::WalkPort>().MoveTo(nullptr, {3, 0, 4}, &facing);

    ASSERT_EQ(walks->walks.size(), 1u);
    EXPECT_EQ(walks->walks[0].npc, pawn);
    EXPECT_EQ(walks->walks[0].destination, engine::Vec3(3, 0, 4));
    EXPECT_TRUE(walks->walks[0].facing);
    // Giving the order must not count as arriving: the player hears nothing until the callback
    // runs, and then exactly one event.
    EXPECT_TRUE(player->events.empty());
    walks->walks[0].arrived();
    ASSERT_EQ(player->events.size(), 1u);
    // Compares the exact class of the event, so neither a derived event nor the house's own event
    // of the same name would pass.
    EXPECT_EQ(typeid(*player->events[0]), typeid(core::ReachedDestinationEvent));
}

/*
 * Plays the door with the house's own port, spawner and scene instead of the fixture's recorders,
 * and checks who waits on which seat and what the player can ask of them. The market rows are
 * loaded and the controller created first, then the house is built, and only then is the hub
 * entered, as that is when visitors are placed. The tests look the characters up through the
 * spawner and match their positions with the bench or visitor anchors. Simulated time passes by
 * running the engine's frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/view/context_option_type.h"
#include "characters/action_anchors.h"
#include "characters/looks_content.h"
#include "club/flow/house_visitors_port.h"
#include "club/flow/visitors_fixture.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/house_scenes.h"
#include "club/house/npc_bubble_holder.h"
#include "club/house/service_areas.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_prefabs.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "support/stand_in.h"

using namespace club;

namespace {

// The club's own gamer, one of team 8, one without a team and one due a day later. The biography
// rows in `startAtTheDoor` spell these ids out as text, so a changed id has to be changed there
// too.
constexpr int kOwnGamer = 1;
constexpr int kRivalGamer = 21;
constexpr int kFreeAgent = 31;
constexpr int kNextDayGamer = 41;

// The door in the garage house: its benches answer the visitors' port, and the scene's spawner
// seats the gamers due that day.
class WaitingBenchesTest : public VisitorsTest {
  protected:
    void SetUp() override {
        VisitorsTest::SetUp();
        // Has to follow the base set-up, which installs its recorders for the same two ports. From
        // here on the base's `visitors` and `world` are no longer the ones being asked.
        standIn<club::VisitorsPort>(std::make_shared<HouseVisitorsPort>());
        standIn<club::MarketWorldPort>(std::make_shared<club::MarketWorldPort>());
        engine::Runtime& runtime = engine::Runtime::get();
        // `freshCase` resets the engine and then comes through this override, so the content is
        // registered anew for each case.
        characters::registerLooksContent(runtime);
        house::registerSpawnerPrefabs(runtime);
        house::registerSpawnerContent(runtime);
    }

    // Three gamers due today (day 10) and one due tomorrow, in the garage house.
    void startAtTheDoor() {
        // The clock starts at 10.5, so the three rows at 10.25 are due and the one at 11.25 is
        // not.
        std::string market = tableSection(
            "Gamer_Market_Data", {"id", "id_gamer", "claim_team", "state", "negotiation_time"},
            {{"1", std::to_string(kRivalGamer), std::to_string(kClub), "Requested", "10.25"},
             {"2", std::to_string(kOwnGamer), std::to_string(kClub), "Requested", "10.25"},
             {"3", std::to_string(kFreeAgent), std::to_string(kClub), "Requested", "10.25"},
             {"4", std::to_string(kNextDayGamer), std::to_string(kClub), "Requested", "11.25"}});
        start(
            {{kOwnGamer, kClub, 1}, {kRivalGamer, 8, 1}, {kFreeAgent, 0, 0}, {kNextDayGamer, 0, 0}},
            market + tableSection("Character_Bio", {"id", "Nick", "sex"},
                                  {{"21", "Rival", "1"},
                                   {"1", "Own", "2"},
                                   {"31", "Free", "1"},
                                   {"41", "Next", "2"}}));
        // Placed between `start` and `enterHub` for a reason: the house needs the controller that
        // `start` creates, and the hub needs benches and a spawner to seat anyone.
        buildTheHouse();
        enterHub();
        ASSERT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
    }

    void buildTheHouse() {
        house::buildHouseContent(house::houseSceneNames().front());
        benches = mode->getWaitOutsideArea();
        ASSERT_NE(benches, nullptr);
        benches->Init();
        spawner = mode->gameObject().addComponent<house::GameMode_SpawnerManager>();
        spawner->InitSpawnPoints();
        mode->setPlayer(controller);
        // Reported as loaded last, when benches, spawn points and player are in place.
        mode->setGameLoaded(true);
    }

    // Null means nobody is at the door under that id; the tests use it to check that a gamer has
    // left or never came.
    house::GamerNPCController* gamerAtTheDoor(int id) {
        return dynamic_cast<house::GamerNPCController*>(
            house::GameMode_SpawnerManager::SocialNPCOn(spawner->GetNPCByID(id)));
    }
    // The bench seat the character stands on (on the floor beneath it), or -1.
    int seatOf(const house::SocialNPCController& npc) const {
        // Height is left out because the character stands on the floor below the anchor. The
        // squared limit 1e-4 means 0.01 units: offsets of 0.006 in x and z give 0.000072 and
        // match, 0.01 in both give 0.0002 and do not. The result is the anchor's own index, not
        // its place in the list.
        for (const auto& seat : benches->anchors) {
            engine::Vec3 d = seat->transform().position() - npc.transform().position();
            if (d.x * d.x + d.z * d.z < 1e-4f) return seat->index;
        }
        return -1;
    }
    void runSeconds(float seconds) {
        // Without a fixed delta a frame counts as 0.25 s, so 60 seconds take 240 frames. A
        // remainder is rounded up to a whole frame.
        const float frame = engine::Runtime::get().fixedDelta().value_or(0.25f);
        for (float t = 0; t < seconds; t += frame)
            engine::Runtime::get().frame();
    }

    house::GamePropWaitingOutsideArea_CEO* benches = nullptr;
    house::GameMode_SpawnerManager* spawner = nullptr;
};

TEST_F(WaitingBenchesTest, DueGamersWaitOnTheirOwnSeatsWithTheirOptions) {
    startAtTheDoor();
    struct Case {
        int gamer;
        view::ContextOptionType first;
    };
    // A set shows shared seats: if two gamers stood on seat 1, it would hold fewer than three
    // numbers, and a gamer off the benches would add -1.
    std::set<int> seats;
    for (const Case& c : std::vector<Case>{{kRivalGamer, view::ContextOptionType::CEO_NEGOTIATE},
                                           {kOwnGamer, view::ContextOptionType::CEO_RENEW_GAMER},
                                           {kFreeAgent, view::ContextOptionType::CEO_NEGOTIATE}}) {
        SCOPED_TRACE(c.gamer);
        house::GamerNPCController* gamer = gamerAtTheDoor(c.gamer);
        ASSERT_NE(gamer, nullptr);
        // The order counts as well: the negotiation, or the renewal for the club's own gamer,
        // comes before sending him away.
        EXPECT_EQ(gamer->_UniqueContextualOptions,
                  (std::vector<view::ContextOptionType>{
                      c.first, view::ContextOptionType::CEO_NEGOTIATE_KICK}));
        ASSERT_TRUE(gamer->bubbleRelation);
        EXPECT_TRUE(gamer->bubbleRelation->IsShown());
        seats.insert(seatOf(*gamer));
    }
    EXPECT_EQ(seats, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(gamerAtTheDoor(kNextDayGamer), nullptr);
}

// Waiting gamers stay on their seats and can be talked to while the player takes his time.
TEST_F(WaitingBenchesTest, WaitingGamersStayOnTheirSeats) {
    startAtTheDoor();
    // A minute gives the characters' own behaviour time to make them wander off, if it were going
    // to.
    runSeconds(60);
    for (int id : {kRivalGamer, kOwnGamer, kFreeAgent}) {
        SCOPED_TRACE(id);
        house::GamerNPCController* gamer = gamerAtTheDoor(id);
        ASSERT_NE(gamer, nullptr);
        // Any seat will do here; the test above pins down which seats are taken.
        EXPECT_GE(seatOf(*gamer), 0);
        ASSERT_NE(gamer->CurrentState(), nullptr);
        EXPECT_NE(gamer->CurrentState()->id, house::NPCState::Type::GoTo);
        EXPECT_NE(gamer->CurrentState()->id, house::NPCState::Type::Game);
    }
}

// Gamers sent away leave the door; the next day's gamer finds a free seat again.
TEST_F(WaitingBenchesTest, SeatsLeftByTheGamersSentAwayAreFreeTheNextDay) {
    startAtTheDoor();
    for (int id : {kRivalGamer, kOwnGamer, kFreeAgent})
        send(std::make_shared<CEONegotiationKickEvent>(id));
    // One frame lets the engine carry out what the three events started before the door is looked
    // at.
    engine::Runtime::get().frame();
    EXPECT_EQ(current(), CEOState_Idle::Name);
    for (int id : {kRivalGamer, kOwnGamer, kFreeAgent})
        EXPECT_EQ(gamerAtTheDoor(id), nullptr) << id;

    // Capturing starts here, so messages from the first day do not count.
    engine::LogCapture log;
    // 11.5 lies past the 11.25 of the fourth row, which makes that gamer due when the hub is
    // entered again.
    clock->setCurrentDate(core::GameDate::startDate().addDays(11.5));
    enterHub();
    ASSERT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
    house::GamerNPCController* gamer = gamerAtTheDoor(kNextDayGamer);
    ASSERT_NE(gamer, nullptr);
    EXPECT_GE(seatOf(*gamer), 0);
    // The message says that no seat was free and a random one was given. A gamer seated that way
    // would still pass the seat check, so the log has to be checked too.
    EXPECT_FALSE(log.contains("NO HAY ASIENTOS LIBRES, DAMOS UNO RANDOM"));
}

// The story's visitor stands at its place, where the camera is sent, and offers its talk.
TEST_F(WaitingBenchesTest, ASpecialVisitorStandsAtItsPlaceWithItsTalk) {
    for (const char* anchorType : {"door", "random"}) {
        SCOPED_TRACE(anchorType);
        freshCase();
        start({{kOwnGamer, kClub, 1}}, tableSection("Ceo_List_Special_Characters",
                                                    {"id", "name_locale", "sex", "body_template_id",
                                                     "anchor_type", "animator"},
                                                    {{"mum_1", "_ui_ceo_visitor_mum_1", "Female",
                                                      "body_mum_1", anchorType, "adult_idle"}}) +
                                           tableSection("Ceo_List_Special_Characters_Histories",
                                                        {"id", "owner_id"}, {{"5", "mum_1"}}));
        buildTheHouse();
        // History 5 belongs to mum_1 in the rows above, which ties the waiting visitor to that
        // character. It is set before the hub is entered, so the controller finds the visitor
        // waiting.
        data->setPeopleWaitingOutside(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, 5);
        enterHub();
        ASSERT_EQ(current(), CEOState_PeopleWaitingOutside::Name);
        runSeconds(60);

        // Found by its flag among all social characters in the scene, since the test does not know
        // its id.
        house::SocialNPCController* visitor = nullptr;
        for (auto* npc : engine::Runtime::get().findObjectsOfType<house::SocialNPCController>())
            if (npc->isSpecialCharacter) visitor = npc;
        ASSERT_NE(visitor, nullptr);
        EXPECT_EQ(visitor->_UniqueContextualOptions,
                  std::vector<view::ContextOptionType>{
                      view::ContextOptionType::CEO_SPECIAL_CHARACTER_TALK});
        // At one of the visitors' places: the door, or one of the random ones.
        auto* places = engine::Runtime::get().findObjectOfType<house::AnchorsSpecialCharacters>();
        ASSERT_NE(places, nullptr);
        // Which random place is taken is not fixed, so the door and all random places are gathered
        // and the nearest one is measured.
        std::vector<house::AnchorsSpecialCharacter*> spots{places->doorCameraAnchor.get()};
        for (const auto& spot : places->randomAnchorList)
            spots.push_back(spot.get());
        float nearest = 1e9f;
        for (house::AnchorsSpecialCharacter* spot : spots)
            nearest = std::min(nearest,
                               engine::Vec3::distance(spot->characterAnchor->transform().position(),
                                                      visitor->transform().position()));
        EXPECT_LT(nearest, 0.5f);
        // An offered talk is of use only if the visitor can be clicked, so the collider must both
        // exist and be enabled.
        ASSERT_NE(visitor->GetClickCollider(), nullptr);
        EXPECT_TRUE(visitor->GetClickCollider()->isActiveAndEnabled());
    }
}

}  // namespace

// Operations whose code exists answer through their real implementation once the game's ports are
// installed: each is reached without a "NOT BUILT" line, also with no club scene running.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ports/port_slot.h"
#include "club/ceo_startup_port.h"
#include "club/flow/flow_ports.h"
#include "club/flow/match_day_ports.h"
#include "club/flow/new_game_ports.h"
#include "club/flow/team_building_area_port.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/league_ports.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "input/input_ports.h"
#include "league/careers/career_ports.h"

namespace {

// One operation reached through a port. The label goes into the failure trace, and the call holds
// both the port lookup and the operation, so nothing is looked up until the loop invokes it.
struct Seam {
    const char* operation;
    // May carry expectations of its own, for operations whose result without a club scene is
    // fixed: false, null or an empty list.
    std::function<void()> call;
};

// Builds the whole table first, then runs it in order. The order matters for the pause button
// pair, where the owner is registered before it is removed. The lambdas capture gamer, owner,
// managerBody and member by reference, so these locals must be declared before the table and
// outlive the loop.
TEST(WiredSeams, EachOperationIsReachedWithoutANotBuiltLine) {
    DB::CGamer_Data_Ceo gamer;
    gamer.id = 7;
    // Only the address counts: it identifies the same owner to the register call and to the remove
    // call.
    int owner = 0;
    // Done before the first port call, so the operations run against an empty data layer.
    DB::DAO::createEmpty();
    // Bare objects with one component each are enough here, because the calls below need a
    // transform, a game object or a component reference but no furnished scene.
    auto* managerBody =
        engine::GameObject::create("Manager")->addComponent<house::CEOStaffMember>();
    auto* member = engine::GameObject::create("Member")->addComponent<house::CEOTeamMember>();
    const std::vector<Seam> seams = {
        {"CharacterCustomizerHelper.GenerateRandomBio",
         [] { base::port<DB::GamerBioPort>().generateBioForGamer(7); }},
        {"Customizer.ResetRandomGenerator",
         [] { base::port<club::CeoStartupPort>().resetCustomizerRandom(); }},
        {"InputManager.RegisterInputDown PauseGamePlayButton",
         [&] { base::port<club::CeoStartupPort>().registerPlayPause(&owner, [] {}); }},
        {"InputManager.UnregisterInputDown PauseGamePlayButton",
         [&] { base::port<club::CeoStartupPort>().removePlayPause(&owner); }},
        {"CEOState_PeopleWaitingOutside.Name",
         [] { EXPECT_FALSE(base::port<input::InputPlayerPort>().PlayerWaitingOutside()); }},
        {"GamePropTeamBuildingArea_CEO.ChangeteamBuildingType",
         [] { base::port<club::TeamBuildingAreaPort>().ChangeteamBuildingType(); }},
        {"GameMode_CEOMarket.PlayerEndNegotiation_Success",
         [&] {
             // Without a market the careers change the contract themselves.
             EXPECT_FALSE(base::port<league::CareerSigningPort>().signForClub(gamer, 1, 1, 2));
         }},
        {"GameMode_CEO.GetRoundOneMessagesToShow",
         [] { EXPECT_FALSE(club::flowPort().showRoundOneMessage()); }},
        {"GameMode_CEO.OnDayFinished", [] { club::flowPort().onDayFinished(); }},
        {"DefaultLocationManager", [] { club::flowPort().defaultLocation(); }},
        {"CEOStaffMember.WarpTo",
         [&] { club::flowPort().warpTo(*managerBody, &managerBody->transform()); }},
        {"GameMode_CameraManager.MainCamera",
         [] { EXPECT_FALSE(club::newGamePort().hasMainCamera()); }},
        {"GameMode_CameraManager.MoveManCameraTo",
         [&] { club::newGamePort().moveCameraTo(&managerBody->transform(), true); }},
        {"GameMode_CameraManager.DefaultLocation",
         [] { club::newGamePort().cameraDefaultLocation(true); }},
        {"GameMode_SpawnerManager.SpawnGenericCustomizer",
         [&] {
             // With no club scene running there is nothing to spawn from, so null is the expected
             // answer and not a sign that the port is absent.
             EXPECT_EQ(club::newGamePort().spawnGenericCustomizer(1, managerBody->transform()),
                       nullptr);
         }},
        {"GameMode_SpawnerManager.CalculatePlayerSpawnPoint",
         [] { EXPECT_EQ(club::newGamePort().playerSpawnPoint(), nullptr); }},
        {"Customizer", [&] { club::newGamePort().customizerOf(managerBody->transform()); }},
        {"MirrorEffect", [] { EXPECT_TRUE(club::newGamePort().findMirrors().empty()); }},
        {"MirrorEffect.Prepare",
         [&] { club::newGamePort().prepareMirror(managerBody->gameObject()); }},
        {"MirrorEffect.Release",
         [&] { club::newGamePort().releaseMirror(managerBody->gameObject()); }},
        {"GameMode_CameraManager.MoveManCameraTo (match day)",
         [&] { club::matchDayPort().moveCameraTo(managerBody->gameObject()); }},
        {"GameMode_SpawnerManager.ReleaseNPCSpawnPoint",
         [&] { club::clubHousePort().ReleaseNPCSpawnPoint(*member); }},
    };
    for (const Seam& seam : seams) {
        SCOPED_TRACE(seam.operation);
        // A new capture for each call keeps one operation's lines from counting against the next.
        // It has to exist before the call to see what the call logs.
        engine::LogCapture log;
        seam.call();
        // A result such as false or null would not show whether real code answered, so the log
        // decides.
        EXPECT_FALSE(log.containsPart("NOT BUILT"));
    }
}

}  // namespace

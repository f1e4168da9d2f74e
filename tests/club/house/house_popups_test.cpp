/*
 * Plays through the first house with a simulated mouse and checks three pop-ups: the hero's
 * information in the chooser, a gamer's mood in the HUD and the card of a member in the house.
 * Each test first calls enterAndSettle, which leaves the player idle at a known screen size. It
 * then moves or clicks the pointer, steps a few frames so that the screens can react, and reads
 * the result through the GUI manager. The hero pop-up hangs on the manager itself and outlives the
 * chooser, while the other two are looked up as screens by their GUI type.
 */
#include <memory>
#include <vector>

#include "base/ports/port_slot.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/gamer_data.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "first_house_fixture.h"
#include "input/input_ports.h"
#include "play_through/harness/play_driver.h"
#include "ui/club/hud/hud_gamer_info.h"
#include "ui/club/hud/hud_team_group.h"
#include "ui/club/match/select/heroes_select.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace {

// The first house with the story skipped: the pop-ups its screens show over the house.
class HousePopupsTest : public FirstHouseTest {
  protected:
    // The flag goes up after the base set-up and before a test enters the house.
    void SetUp() override {
        FirstHouseTest::SetUp();
        playsItsDays = true;
    }
    // The assertions in here return from this helper only, not from the test that calls it.
    // Callers therefore wrap it in ASSERT_NO_FATAL_FAILURE, or they would go on without a house.
    void enterAndSettle() {
        ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
        engine::ui::Screen::setSize(1280, 720);
        // The condition also does work: on each check it answers the screens that hold the player
        // up, without which he might not come to CEO_Idle. The player can still be null at this
        // point, so he is tested before his state is read.
        ASSERT_TRUE(runUntil([&] {
            first_house::answerHoldingScreens();
            auto* player = first_house::player();
            return player && player->CurrentStateName() == "CEO_Idle";
        }));
        driver.frames(10);
    }
    static ui::GameMode_GUIManager* gui() { return core::GM::Get()->GUIManager(); }
    template <class Screen>
    static Screen* screenOf(ui::GUIType type) {
        // Null stands for three cases alike: no loader for the type, a loader without a screen,
        // and a screen of another class. A test needs just one assertion on the result.
        ui::CanvasLoader* loader = gui()->GetGUI(type);
        return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
    }
    // The chooser's first hero box, as it shows.
    static ui::UICEOHeroesSelect_HeroBox* firstHeroBox() {
        auto* chooser = screenOf<ui::UICEOHeroesSelect>(ui::GUIType::CEO_HERO_SELECT);
        if (!chooser) return nullptr;
        // A box counts only if its parents are active too, so an empty entry or a box in a hidden
        // group is passed over.
        for (const auto& box : chooser->heroBoxes)
            if (box && box->gameObject().activeInHierarchy()) return box.get();
        return nullptr;
    }
    play_through::PlayDriver driver;
};

// The hero chooser shows the hero's pop-up beside the box under the pointer; a choice hides it
// and the next chooser shows it again.
TEST_F(HousePopupsTest, TheHeroChooserShowsTheHerosPopUpUnderThePointerEveryTime) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    ASSERT_TRUE(gui()->_existingCeoHeroInfo);
    house::CEOTeamMember* member = club::GameMode_CEOTeam::Get()->GetTeamMemberByIndex(1);
    ASSERT_TRUE(member && member->GamerDataCEO);
    // The second round is the real proof of reuse: it needs the pop-up to have survived the
    // closing of the first chooser.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Declared inside the loop, so each round counts its choices from zero. The callback holds
        // it by reference, which is sound because the click that calls it comes before the end of
        // the round.
        std::vector<DB::CCeo_List_HeroesPtr> chosen;
        core::screens().open(core::HeroSelectRequest{
            member->GamerDataCEO,
            static_cast<DB::CEOPosition>(member->GamerDataCEO->current_position),
            [&](const DB::CCeo_List_HeroesPtr& hero) { chosen.push_back(hero); }});
        driver.frames(3);
        ui::UICEOHeroesSelect_HeroBox* box = firstHeroBox();
        ASSERT_TRUE(box);
        auto at = play_through::PlayDriver::pressPointOf(box->selectButton->gameObject());
        ASSERT_TRUE(at);
        // In the second round the pointer may still rest where the first one clicked. A frame in
        // the corner makes the next move a fresh entry into the box.
        engine::inject::mouseMove({2, 2});
        driver.frame();
        engine::inject::mouseMove(*at);
        driver.frames(2);
        ui::UICEOCommonHeroInfo* popup = gui()->_existingCeoHeroInfo.get();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->gameObject().activeInHierarchy());
        // The pop-up belongs to the manager but must hang under the box while it shows; that is
        // how the test knows it stands at this box and not at another.
        EXPECT_TRUE(popup->transform().isChildOf(box->transform()));
        EXPECT_EQ(popup->hero, box->hero);

        ASSERT_TRUE(driver.click(box->selectButton->gameObject())) << driver.failure();
        driver.frames(2);
        // Exactly one choice: neither a lost click nor one reported twice passes.
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_TRUE(chosen.front());
        EXPECT_FALSE(gui()->IsScreenOpen(ui::GUIType::CEO_HERO_SELECT));
        // The pop-up was a child of a box in the chooser, so it has to leave that parent before
        // the chooser is destroyed. Its own active flag is read below, because a hidden parent
        // alone would not show that the pop-up itself was put away.
        ASSERT_TRUE(gui()->_existingCeoHeroInfo) << "the pop-up went with the chooser";
        EXPECT_FALSE(gui()->_existingCeoHeroInfo->gameObject().activeSelf());
    }
}

// A press on a troubled gamer's mood icon in the HUD opens the mood pop-up on its own layout
// at the gamer's slot, showing that gamer.
TEST_F(HousePopupsTest, TheMoodIconInTheHudOpensTheMoodPopUpAtTheGamersSlot) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    house::CEOTeamMember* member = club::GameMode_CEOTeam::Get()->GetTeamMemberByIndex(2);
    ASSERT_TRUE(member && member->GamerDataCEO);
    // The mood is written before the event goes out, since the event carries this same gamer data
    // and its listeners may read the mood from it.
    member->GamerDataCEO->Mood_State = DB::DbString("Stressed");
    core::GameMode_EventManager::TriggerEvent(
        house::CEOMemberChangedMoodEvent(member->GamerDataCEO));
    driver.frames(2);
    // The slot is found by the member it shows, not by its place in the list, so the order in
    // which objects are found does not matter.
    ui::UICEOHUD_TeamMember* slot = nullptr;
    for (auto* box : rt().findObjectsOfType<ui::UICEOHUD_TeamMember>())
        if (box->teamMember == member) slot = box;
    ASSERT_TRUE(slot && slot->moodButton);
    ASSERT_TRUE(driver.click(slot->moodButton->gameObject())) << driver.failure();
    driver.frames(3);
    auto* popup = screenOf<ui::UICEOHUD_GamerInfo>(ui::GUIType::CEO_HUD_GAMER_INFO);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(gui()->IsScreenOpen(ui::GUIType::CEO_HUD_GAMER_INFO));
    EXPECT_EQ(popup->member, member);
    // Members are counted from one and anchors from zero: member 2 belongs to anchors[1], which
    // needs at least two anchors.
    ASSERT_GE(popup->anchors.size(), 2u);
    EXPECT_TRUE(popup->panelGO->transform().isChildOf(popup->anchors[1]->transform()));
    ASSERT_TRUE(popup->avatarBox);
    EXPECT_EQ(popup->avatarBox->gamerDataCeo, member->GamerDataCEO);
}

// The pointer resting on a member in the house opens his card beside it; moving off him
// closes it.
TEST_F(HousePopupsTest, RestingThePointerOnAMemberShowsHisCard) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    house::CEOTeamMember* member = club::GameMode_CEOTeam::Get()->GetTeamMemberByIndex(1);
    ASSERT_TRUE(member && member->GamerDataCEO);
    engine::inject::mouseMove({2, 2});
    driver.frame();
    // Sets the camera off from the member by 15 units along z, so that he is in view and his place
    // on the screen can be worked out.
    core::GM::Get()->CameraManager()->MoveManCameraToOffset(&member->transform(), {0, 0, -15},
                                                            false);
    driver.frames(5);
    auto* body = member->gameObject().getComponentInChildren<engine::BoxCollider>(true);
    ASSERT_TRUE(body);
    engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
    ASSERT_TRUE(camera);
    // The collider's centre is given in its own space and has to become a world point before the
    // camera can project it.
    const engine::Vec3 point = body->transform().transformPoint(body->center);
    const engine::Vec3 viewport = camera->WorldToViewportPoint(point);
    // The viewport runs from 0 to 1 with y upwards, while the pointer counts pixels downwards,
    // hence the 1 - y. On a camera of 1280 by 720 a viewport point of (0.5, 0.75) becomes the
    // pixel (640, 180).
    const engine::ui::Vec2 at{viewport.x * camera->pixelWidth(),
                              (1 - viewport.y) * camera->pixelHeight()};
    // A widget at this point would take the pointer before the member does, and the test would
    // then fail for a reason that has nothing to do with the card.
    ASSERT_FALSE(play_through::PlayDriver::hitAt(at)) << "a widget covers the member";
    engine::inject::mouseMove(at);
    driver.frames(3);
    ASSERT_TRUE(gui()->IsScreenOpen(ui::GUIType::CEO_CONTEXTUAL_INFO));
    auto* card = screenOf<ui::UICEONPCTolltipInfo>(ui::GUIType::CEO_CONTEXTUAL_INFO);
    ASSERT_TRUE(card && card->avatarBox);
    EXPECT_EQ(card->teamMember, member);
    EXPECT_EQ(card->avatarBox->gamerDataCeo, member->GamerDataCEO);
    ASSERT_TRUE(card->menuBoxTransform);
    // An open card can still be parked far out at a huge x. The limit tells only that it was
    // brought in, not that it stands at an exact place.
    EXPECT_LT(card->menuBoxTransform->anchoredPosition.x, 1e8f) << "the card stays off screen";

    engine::inject::mouseMove({2, 2});
    driver.frames(3);
    EXPECT_FALSE(gui()->IsScreenOpen(ui::GUIType::CEO_CONTEXTUAL_INFO));
}

}  // namespace

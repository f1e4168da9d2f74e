#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/house/game_prop_base.h"
#include "base/ports/port_slot.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/visitor_ports.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/gamer_npc_controller.h"
#include "club/house/social_npc_controller.h"
#include "core/camera/game_mode_camera_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/market.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/special_characters.h"
#include "data/catalogs/special_stories.h"
#include "data/catalogs/tactics.h"
#include "data/club/member_state.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_types.h"
#include "engine/physics/collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "first_house_fixture.h"
#include "play_through/harness/play_driver.h"
#include "ui/club/context_menu/ui_context_menu.h"
#include "ui/club/negotiation/ui_ceo_negotiation.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/training/team_training_result.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/tactic_box.h"
#include "view/clickables/house_picker.h"

namespace {

using O = view::ContextOptionType;

// A founded club's first house, loaded as the flow loads it, with the story skipped; the
// player clicks its props and people where the house camera shows them.
class HouseMenusTest : public FirstHouseTest {
  protected:
    void SetUp() override {
        FirstHouseTest::SetUp();
        playsItsDays = true;
    }
    // What the player did logged no error and reached no stand-in.
    void TearDown() override {
        EXPECT_EQ(errors(log), std::vector<std::string>{});
        EXPECT_FALSE(log.containsPart("NOT BUILT"));
        FirstHouseTest::TearDown();
    }
    void enterAndSettle() {
        ASSERT_NO_FATAL_FAILURE(enterFirstHouse());
        engine::ui::Screen::setSize(1280, 720);
        ASSERT_TRUE(runUntil([&] {
            first_house::answerHoldingScreens();
            return state() == "CEO_Idle";
        }));
        driver.frames(30);
    }
    static std::string state() {
        auto* player = first_house::player();
        return player ? player->CurrentStateName() : std::string();
    }
    static ui::GameMode_GUIManager* gui() { return core::GM::Get()->GUIManager(); }
    static ui::UIContextMenu* openMenu() {
        if (!gui()->IsScreenOpen(ui::GUIType::CONTEXTUAL)) return nullptr;
        ui::CanvasLoader* loader = gui()->GetGUI(ui::GUIType::CONTEXTUAL);
        return dynamic_cast<ui::UIContextMenu*>(loader ? loader->screen.get() : nullptr);
    }
    // The options of the open menu, in the order of its buttons.
    static std::vector<O> shownOptions() {
        std::vector<O> options;
        if (ui::UIContextMenu* menu = openMenu())
            for (const auto& button : menu->optionButtonsList)
                if (button) options.push_back(button->contextOptionType);
        return options;
    }
    // The pointer leaves what it rested on, and the house camera comes over the object, as
    // a player who pans there.
    void lookAt(engine::GameObject& object) {
        engine::inject::mouseMove({2, 2});
        driver.frame();
        core::GM::Get()->CameraManager()->MoveManCameraToOffset(&object.transform(), {0, 0, -15},
                                                                false);
        driver.frames(5);
    }
    // A click on the top of the object's click box, where the camera sees it.
    bool clickTopOf(engine::GameObject& object) {
        engine::Vec3 top = object.transform().position();
        if (auto* box = object.getComponentInChildren<engine::BoxCollider>(true))
            top =
                box->transform().transformPoint(box->center + engine::Vec3(0, box->size.y / 2, 0));
        if (!driver.clickInWorld(object, top)) return false;
        driver.frames(3);
        return true;
    }
    engine::LogCapture log;
    // A free agent asked to negotiate, whose day has come; none when there is none.
    static int agentDueToday() {
        club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get();
        for (const auto& gamer : *DB::DAO::Gamer_Data_Ceo->fill()) {
            auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get());
            if ((contract && contract->id_team != 0) || gamer->is_retiring) continue;
            if (!market->CanNegotiateWith(gamer->id.get())) continue;
            market->RequestNewNegotiation(gamer->id.get());
            for (const auto& row : market->getPendingNegotiations())
                row->negotiation_time = 0;
            return gamer->id.get();
        }
        return 0;
    }
    // Back from a screen, the day hub finds who waits at the door.
    void backToTheHub() {
        ASSERT_TRUE(driver.click("HUD_CEO", "Team Button")) << driver.failure();
        driver.frames(10);
        driver.press(engine::KeyCode::Escape);
        ASSERT_TRUE(runUntil([] { return state() == "CEO_PeopleWaitingOutside"; }));
        driver.frames(30);
    }
    // Clicks the one visitor of that kind and expects his menu's options.
    template <class Visitor>
    Visitor* clickTheVisitor(const std::vector<O>& options) {
        auto visitors = rt().findObjectsOfType<Visitor>();
        EXPECT_EQ(visitors.size(), 1u);
        if (visitors.size() != 1) return nullptr;
        Visitor* visitor = visitors.front();
        engine::inject::mouseMove({2, 2});
        driver.frame();
        EXPECT_TRUE(clickTopOf(visitor->gameObject())) << driver.failure();
        EXPECT_EQ(shownOptions(), options);
        return visitor;
    }
    // Chooses the open menu's option at that place.
    bool choose(size_t index) {
        ui::UIContextMenu* menu = openMenu();
        if (!menu || index >= menu->optionButtonsList.size()) return false;
        return driver.click(menu->optionButtonsList[index]->optionButton->gameObject());
    }
    play_through::PlayDriver driver;
};

struct PropCase {
    const char* name;
    std::vector<O> options;
};

// Each kind of clickable furniture opens its own menu at a click, and Escape closes it.
TEST_F(HouseMenusTest, EachKindOfPropOpensItsMenuWhereThePlayerClicksIt) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    const PropCase cases[] = {
        {"Desk_Director",
         {O::CEO_STAFF_DIRECTOR_PLAYERS, O::CEO_STAFF_DIRECTOR_TEAM, O::CEO_STAFF_DIRECTOR_DIETS}},
        {"Table_Coach", {O::CEO_COACH_MEETING, O::CEO_COACH_RIVAL_ANALISIS}},
        {"Table_Psychologist", {O::CEO_PSICOLOGIST_TEAMBUILDING}},
        {"Area_Team_Building", {O::CEO_PSICOLOGIST_TEAMBUILDING}},
        {"PC_1", {O::CEO_PLAYER_INFO}},
        {"Prop_Bed_1", {O::CEO_SLEEP}},
    };
    for (const PropCase& row : cases) {
        SCOPED_TRACE(row.name);
        engine::GameObject* prop = engine::GameObject::find(row.name);
        ASSERT_TRUE(prop);
        lookAt(*prop);
        ASSERT_TRUE(clickTopOf(*prop)) << driver.failure();
        EXPECT_EQ(shownOptions(), row.options);
        driver.press(engine::KeyCode::Escape);
        EXPECT_FALSE(openMenu()) << "Escape leaves the menu open";
    }
}

// Every builder kind of the house against the options it offers in order, and whether each is
// disabled. Each opening starts from every flag set, as a stale opening leaves them: the owner
// prepares its builder, so none of them survives.
struct BuilderCase {
    const char* kind;
    // Whose menu: the prop or character the player clicks.
    std::function<house::GamePropBase*()> owner;
    // The house's state for the case, and its undoing.
    std::function<void()> set, undo;
    std::vector<O> options;
    std::vector<bool> disabled;
    // Why the flags are so.
    const char* why;
};

house::CEOTeamMember* firstMember() {
    return club::GameMode_CEOTeam::Get()->GetTeamMemberByIndex(1);
}
house::CEOStaffMember* managerCharacter() {
    return club::GameMode_CEOTeam::Get()->GetStaffByType(club::CEOStaffType::CEO, false);
}
void moodOfFirst(const char* mood) {
    firstMember()->GamerDataCEO->Mood_State = DB::DbString(mood);
}
void officeTalkOfFirst(bool pending) {
    firstMember()->MyState()->pending_office = pending;
}
void yearsOfFirst(int years) {
    firstMember()->TeamRelation()->years = years;
}

TEST_F(HouseMenusTest, EveryBuilderOffersItsOptionsInOrderAndNoneDisabled) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    auto prop = [](const char* name) {
        return [name]() -> house::GamePropBase* {
            engine::GameObject* object = engine::GameObject::find(name);
            return object ? object->getComponent<house::GamePropBase>() : nullptr;
        };
    };
    auto member = []() -> house::GamePropBase* { return firstMember(); };
    auto none = [] {};
    const char* added = "added enabled by the owner after Prepare";
    const char* fixed = "the scene's fixed list, reset by Prepare";
    const std::vector<O> director{O::CEO_STAFF_DIRECTOR_PLAYERS, O::CEO_STAFF_DIRECTOR_TEAM,
                                  O::CEO_STAFF_DIRECTOR_DIETS};
    const BuilderCase cases[] = {
        {"director's desk",
         prop("Desk_Director"),
         none,
         none,
         director,
         {false, false, false},
         fixed},
        {"coach's table",
         prop("Table_Coach"),
         none,
         none,
         {O::CEO_COACH_MEETING, O::CEO_COACH_RIVAL_ANALISIS},
         {false, false},
         fixed},
        {"psychologist's table",
         prop("Table_Psychologist"),
         none,
         none,
         {O::CEO_PSICOLOGIST_TEAMBUILDING},
         {false},
         fixed},
        {"team-building corner",
         prop("Area_Team_Building"),
         none,
         none,
         {O::CEO_PSICOLOGIST_TEAMBUILDING},
         {false},
         fixed},
        {"a member's computer", prop("PC_1"), none, none, {O::CEO_PLAYER_INFO}, {false}, fixed},
        {"a member's bed", prop("Prop_Bed_1"), none, none, {O::CEO_SLEEP}, {false}, fixed},
        {"a calm member", member, none, none, {O::CEO_PLAYER_INFO}, {false}, added},
        {"a stressed member without an office talk",
         member,
         [] { moodOfFirst("Stressed"); },
         [] { moodOfFirst("Normal"); },
         {O::CEO_PLAYER_INFO, O::CEO_PLAYER_RESOLVE_CONFLICTS},
         {false, false},
         added},
        {"a stressed member with an office talk and the manager free",
         member,
         [] {
             moodOfFirst("Stressed");
             officeTalkOfFirst(true);
         },
         [] {
             moodOfFirst("Normal");
             officeTalkOfFirst(false);
         },
         {O::CEO_PLAYER_INFO, O::CEO_SEND_TO_OFFICE},
         {false, false},
         added},
        {"a stressed member with an office talk and the manager busy",
         member,
         [] {
             moodOfFirst("Stressed");
             officeTalkOfFirst(true);
             managerCharacter()->setBusy();
         },
         [] {
             moodOfFirst("Normal");
             officeTalkOfFirst(false);
             managerCharacter()->removeBusy();
         },
         {O::CEO_PLAYER_INFO},
         {false},
         added},
        {"a member in his contract's last year",
         member,
         [] { yearsOfFirst(1); },
         [] { yearsOfFirst(2); },
         {O::CEO_PLAYER_INFO, O::CEO_RENEW_GAMER},
         {false, false},
         added},
        {"the manager's character",
         [] { return managerCharacter(); },
         none,
         none,
         director,
         {false, false, false},
         fixed},
    };
    for (const BuilderCase& row : cases) {
        SCOPED_TRACE(row.kind);
        house::GamePropBase* owner = row.owner();
        ASSERT_TRUE(owner);
        view::ContextMenuBuilder* builder = owner->GetContextMenuBuilder();
        ASSERT_TRUE(builder);
        for (O option : builder->optionTypeList)
            builder->DisableOption(option);
        row.set();
        owner->ShowContextual();
        // A staff member's menu opens once his portrait is taken.
        ASSERT_TRUE(runUntil([] { return openMenu() != nullptr; }));
        std::vector<bool> disabled;
        for (const auto& button : openMenu()->optionButtonsList)
            disabled.push_back(!button->optionButton->interactable());
        EXPECT_EQ(shownOptions(), row.options);
        EXPECT_EQ(builder->optionTypeListDisabled, row.disabled) << row.why;
        EXPECT_EQ(disabled, row.disabled) << row.why;
        row.undo();
        driver.press(engine::KeyCode::Escape);
        ASSERT_FALSE(openMenu());
    }
}

// The manager's hover card opens where the pointer rests on him; his menu, opened at the same
// point, closes the card and keeps it closed, so its options are there to press.
TEST_F(HouseMenusTest, AStaffMembersHoverCardGivesWayToHisMenu) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    house::CEOStaffMember* manager = managerCharacter();
    ASSERT_TRUE(manager);
    lookAt(manager->gameObject());
    core::screens().open(core::StaffMemberHoverRequest{manager, {640, 360, 0}});
    driver.frames(2);
    ASSERT_TRUE(gui()->IsScreenOpen(ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO));
    ASSERT_TRUE(clickTopOf(manager->gameObject())) << driver.failure();
    ASSERT_TRUE(runUntil([] { return openMenu() != nullptr; }));
    driver.frames(3);
    EXPECT_FALSE(gui()->IsScreenOpen(ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO));
    // The pointer coming over him again while the menu is open brings no card over it.
    core::screens().open(core::StaffMemberHoverRequest{manager, {640, 360, 0}});
    driver.frames(2);
    EXPECT_FALSE(gui()->IsScreenOpen(ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO));
    ui::UIContextMenu* menu = openMenu();
    ASSERT_TRUE(menu && !menu->optionButtonsList.empty());
    for (const auto& button : menu->optionButtonsList)
        EXPECT_TRUE(play_through::PlayDriver::pressPointOf(button->optionButton->gameObject()))
            << enumName(button->contextOptionType) << " is covered";
    driver.press(engine::KeyCode::Escape);
}

// The task menu held open with Q and let go, with no task picked: the house is the player's
// again, the clock runs on and the keys work.
TEST_F(HouseMenusTest, LettingGoOfTheTaskMenuGivesTheHouseBackWithItsClockRunning) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    engine::inject::key(engine::KeyCode::Q, true);
    driver.frames(3);
    ASSERT_TRUE(gui()->IsScreenOpen(ui::GUIType::COMMON_RADIAL_MENU));
    engine::inject::key(engine::KeyCode::Q, false);
    driver.frames(3);
    EXPECT_FALSE(gui()->IsScreenOpen(ui::GUIType::COMMON_RADIAL_MENU));
    EXPECT_EQ(state(), "CEO_Idle");
    const core::GameDate released = core::ScheduleManager::Instance->CurrentDate();
    driver.frames(300);
    EXPECT_GT(core::ScheduleManager::Instance->CurrentDate(), released) << "the clock runs";
    // A screen opened now closes with Escape.
    ASSERT_TRUE(driver.click("HUD_CEO", "Team Button")) << driver.failure();
    driver.frames(10);
    ASSERT_TRUE(gui()->IsScreenOpen(ui::GUIType::CEO_TEAM));
    driver.press(engine::KeyCode::Escape);
    driver.frames(10);
    EXPECT_FALSE(gui()->IsScreenOpen(ui::GUIType::CEO_TEAM));
    EXPECT_EQ(state(), "CEO_Idle");
}

// Whether the collider is the object's or one of its parts'.
bool partOf(const engine::Collider* collider, const engine::GameObject& object) {
    for (const engine::Transform* at = collider ? &collider->transform() : nullptr; at;
         at = at->parent())
        if (&at->gameObject() == &object) return true;
    return false;
}

// Keys and the pad reach what a click reaches: X (the pad's right shoulder) steps through the
// things on screen, Z back, and Return (the pad's A) opens the picked one's menu.
// The staff's empty places and the talk corners have no menu while no staff is hired: X steps
// over them, though a click reaches them, and each thing it picks opens something.
TEST_F(HouseMenusTest, TheKeysStepOverThingsWhoseClickDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    auto pickers = rt().findObjectsOfType<view::HousePicker>();
    ASSERT_EQ(pickers.size(), 1u);
    view::HousePicker* picker = pickers.front();
    engine::GameObject* staff = engine::GameObject::find("Area_Staff");
    ASSERT_TRUE(staff);
    lookAt(*staff);
    auto* area = staff->getComponentInChildren<engine::Collider>(true);
    engine::Vec3 point;
    ASSERT_TRUE(area && view::HousePicker::pressPointOf(*area, point)) << "not in view";
    std::set<engine::Collider*> seen;
    for (int i = 0; i < 60; ++i) {
        driver.press(engine::KeyCode::X);
        engine::Collider* picked = picker->picked();
        ASSERT_TRUE(picked);
        if (!seen.insert(picked).second) break;
        const std::string name = picked->gameObject().name();
        EXPECT_NE(name, "Area_Staff");
        EXPECT_NE(name.rfind("Area_Talk_", 0), 0u) << name;
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(HouseMenusTest, KeysAndThePadPickAThingOfTheHouseAndOpenItsMenu) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    auto pickers = rt().findObjectsOfType<view::HousePicker>();
    ASSERT_EQ(pickers.size(), 1u);
    view::HousePicker* picker = pickers.front();
    engine::GameObject* desk = engine::GameObject::find("Desk_Director");
    ASSERT_TRUE(desk);
    lookAt(*desk);
    EXPECT_FALSE(picker->picked());

    // Steps until the desk is picked; each press picks something else that a click reaches.
    auto stepTo = [&](const std::function<void()>& next) {
        std::set<engine::Collider*> seen;
        for (int i = 0; i < 60 && !partOf(picker->picked(), *desk); ++i) {
            next();
            engine::Collider* picked = picker->picked();
            EXPECT_TRUE(picked) << "a press picked nothing";
            if (!picked || !seen.insert(picked).second) break;
        }
        return partOf(picker->picked(), *desk);
    };
    ASSERT_TRUE(stepTo([&] { driver.press(engine::KeyCode::X); }));
    engine::Collider* onDesk = picker->picked();
    driver.press(engine::KeyCode::X);
    driver.press(engine::KeyCode::Z);
    EXPECT_EQ(picker->picked(), onDesk) << "Z goes back to the one before";
    driver.press(engine::KeyCode::Return);
    driver.frames(3);
    EXPECT_EQ(shownOptions(),
              (std::vector<O>{O::CEO_STAFF_DIRECTOR_PLAYERS, O::CEO_STAFF_DIRECTOR_TEAM,
                              O::CEO_STAFF_DIRECTOR_DIETS}));
    driver.press(engine::KeyCode::Escape);
    ASSERT_FALSE(openMenu());

    // Moving the mouse gives the house back to the pointer.
    engine::inject::mouseMove({40, 40});
    driver.frame();
    EXPECT_FALSE(picker->picked());

    ASSERT_TRUE(stepTo([&] { driver.pressPad(engine::PadButton::RightShoulder); }));
    driver.pressPad(engine::PadButton::A);
    driver.frames(3);
    EXPECT_EQ(shownOptions().size(), 3u) << "A opens the picked desk's menu";
    driver.press(engine::KeyCode::Escape);
    engine::inject::mouseMove({60, 60});
    driver.frame();

    // In a text field being typed in, X and Z are letters.
    engine::GameObject* name = engine::GameObject::create("Typed Name");
    auto* field = name->addComponent<engine::ui::InputField>();
    engine::ui::EventSystem::current()->setSelectedGameObject(name);
    field->activateInputField();
    ASSERT_TRUE(field->isFocused());
    driver.press(engine::KeyCode::X);
    driver.press(engine::KeyCode::Z);
    EXPECT_FALSE(picker->picked());
    EXPECT_TRUE(field->isFocused());
}

// A member's menu offers his information and Return opens it; the manager's own character
// offers the director's screens.
TEST_F(HouseMenusTest, AMemberAndTheManagersCharacterOpenTheirMenusWhereThePlayerClicksThem) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    ASSERT_TRUE(
        club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::PLAYER_INFO));
    house::CEOTeamMember* member = team->GetTeamMemberByIndex(1);
    ASSERT_TRUE(member);
    lookAt(member->gameObject());
    ASSERT_TRUE(clickTopOf(member->gameObject())) << driver.failure();
    ASSERT_EQ(shownOptions(), std::vector<O>{O::CEO_PLAYER_INFO});
    driver.press(engine::KeyCode::Return);
    driver.frames(5);
    EXPECT_FALSE(openMenu());
    EXPECT_TRUE(gui()->IsScreenOpen(ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN));
    driver.press(engine::KeyCode::Escape);
    ASSERT_TRUE(runUntil([] { return state() == "CEO_Idle"; }));

    house::CEOStaffMember* manager = team->GetStaffByType(club::CEOStaffType::CEO, false);
    ASSERT_TRUE(manager);
    lookAt(manager->gameObject());
    ASSERT_TRUE(clickTopOf(manager->gameObject())) << driver.failure();
    // The staff menu opens once the portrait is taken.
    ASSERT_TRUE(runUntil([] { return openMenu() != nullptr; }));
    EXPECT_EQ(shownOptions(),
              (std::vector<O>{O::CEO_STAFF_DIRECTOR_PLAYERS, O::CEO_STAFF_DIRECTOR_TEAM,
                              O::CEO_STAFF_DIRECTOR_DIETS}));
}

// A free agent asked to negotiate comes to the door; his menu there offers the negotiation,
// which signs him.
TEST_F(HouseMenusTest, AGamerAtTheDoorIsSignedThroughHisMenu) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    const int agent = agentDueToday();
    ASSERT_NE(agent, 0);
    ASSERT_TRUE(driver.click("CEO_ALERT", "Accept Button")) << driver.failure();
    ASSERT_NO_FATAL_FAILURE(backToTheHub());
    auto* gamer =
        clickTheVisitor<house::GamerNPCController>({O::CEO_NEGOTIATE, O::CEO_NEGOTIATE_KICK});
    ASSERT_TRUE(gamer);
    ASSERT_EQ(gamer->idNPC, agent);

    ASSERT_TRUE(choose(0)) << driver.failure();
    ASSERT_TRUE(runUntil([&] { return driver.pressable("CEO_SALARY_NEGOTIATION", "Accept"); }));
    ASSERT_TRUE(driver.click("CEO_SALARY_NEGOTIATION", "Accept")) << driver.failure();
    ASSERT_TRUE(driver.click("CEO_SALARY_NEGOTIATION", "Close")) << driver.failure();
    // The closing message, then the hub.
    ASSERT_TRUE(runUntil([&] { return driver.pressable("CEO_ALERT", "Accept Button"); }));
    ASSERT_TRUE(driver.click("CEO_ALERT", "Accept Button")) << driver.failure();
    // A news item on the signing may show first.
    ASSERT_TRUE(runUntil([&] {
        if (driver.pressable("CEO_NEWS_POPUP", "Close")) driver.click("CEO_NEWS_POPUP", "Close");
        return state() == "CEO_Idle";
    })) << driver.describe();
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(agent);
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->id_team, club::GameMode_CEOTeam::Get()->TeamId());
    EXPECT_TRUE(rt().findObjectsOfType<house::GamerNPCController>().empty());
}

// Out of the season, one of the club's gamers due to renew comes to the door; his menu's renew
// option opens his renewal, which keeps him in the club.
TEST_F(HouseMenusTest, AClubGamerAtTheDoorRenewsThroughHisMenu) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    core::DM::Get()->setSeasonActive(false);
    house::CEOTeamMember* member = club::GameMode_CEOTeam::Get()->GetTeamMemberByIndex(1);
    ASSERT_TRUE(member && member->GamerDataCEO);
    const int gamer = member->GamerDataCEO->id.get();
    club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get();
    market->SetRenewNegotiationPreseason(member->GamerDataCEO);
    for (const auto& row : market->getPendingNegotiations())
        row->negotiation_time = 0;
    ASSERT_NO_FATAL_FAILURE(backToTheHub());
    auto* visitor =
        clickTheVisitor<house::GamerNPCController>({O::CEO_RENEW_GAMER, O::CEO_NEGOTIATE_KICK});
    ASSERT_TRUE(visitor);
    ASSERT_EQ(visitor->idNPC, gamer);

    ASSERT_TRUE(choose(0)) << driver.failure();
    ASSERT_TRUE(runUntil([&] { return driver.pressable("CEO_SALARY_NEGOTIATION", "Accept"); }));
    EXPECT_EQ(state(), "CEO_Negotiation");
    ui::CanvasLoader* loader = gui()->GetGUI(ui::GUIType::CEO_SALARY_NEGOTIATION);
    auto* negotiation =
        dynamic_cast<ui::UICEONegotiation*>(loader ? loader->screen.get() : nullptr);
    ASSERT_TRUE(negotiation);
    EXPECT_TRUE(negotiation->isRenewing);
    ASSERT_TRUE(driver.click("CEO_SALARY_NEGOTIATION", "Accept")) << driver.failure();
    ASSERT_TRUE(driver.click("CEO_SALARY_NEGOTIATION", "Close")) << driver.failure();
    // Out of the season the hub is the inter-season one; the renewal's message waits for the
    // day hub.
    ASSERT_TRUE(runUntil([] { return state() == "CEO_IdleInterSeason"; }));
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer);
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->id_team, club::GameMode_CEOTeam::Get()->TeamId());
    EXPECT_EQ(market->GetGamerMarketData(gamer)->getState(), DB::MarketState::Accepted);
    EXPECT_TRUE(rt().findObjectsOfType<house::GamerNPCController>().empty());
}

// Sending the only waiting gamer away ends the visit: he leaves and the hub is back.
TEST_F(HouseMenusTest, AGamerSentAwayFromTheDoorLeavesAndTheHubIsBack) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    const int agent = agentDueToday();
    ASSERT_NE(agent, 0);
    ASSERT_TRUE(driver.click("CEO_ALERT", "Accept Button")) << driver.failure();
    ASSERT_NO_FATAL_FAILURE(backToTheHub());
    ASSERT_TRUE(
        clickTheVisitor<house::GamerNPCController>({O::CEO_NEGOTIATE, O::CEO_NEGOTIATE_KICK}));
    ASSERT_TRUE(choose(1)) << driver.failure();
    ASSERT_TRUE(runUntil([] { return state() == "CEO_Idle"; }));
    driver.frames(5);
    EXPECT_TRUE(rt().findObjectsOfType<house::GamerNPCController>().empty());
    EXPECT_TRUE(club::GameMode_CEOMarket::Get()->getPendingNegotiations().empty());
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(agent);
    EXPECT_TRUE(!contract || contract->id_team != club::GameMode_CEOTeam::Get()->TeamId());
}

// Wherever a special visitor waits, the camera sent to his place shows him clear of the HUD:
// his head and his feet are pressed there and open his menu.
TEST_F(HouseMenusTest, ASpecialVisitorIsPressedAtEachOfHisPlacesWhereTheCameraShowsHim) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    club::VisitorsPort& port = club::visitorsPort();
    ASSERT_TRUE(port.hasSpecialCharacterAnchors());
    auto story = DB::CCeo_List_Special_Characters_HistoriesDAO::GetRandomStory(true);
    ASSERT_TRUE(story);
    auto character = DB::DAO::Ceo_List_Special_Characters->getByid(story->owner_id);
    ASSERT_TRUE(character);
    std::vector<club::VisitorPlace> places{{}};
    for (int i = 0; i < port.randomAnchorCount(); ++i)
        places.push_back({false, i});
    ASSERT_GT(places.size(), 1u);
    for (const club::VisitorPlace& place : places) {
        SCOPED_TRACE(place.atDoor ? "door" : "random spot " + std::to_string(place.randomIndex));
        ASSERT_TRUE(port.moveCameraToPlace(place));
        const int id = port.spawnSpecialCharacter(*character, place, story->id);
        ASSERT_NE(id, 0);
        port.setUpVisitor(id, {club::VisitorOption::CEO_SPECIAL_CHARACTER_TALK}, 1.0f, "");
        auto visitors = rt().findObjectsOfType<house::SocialNPCController>();
        ASSERT_EQ(visitors.size(), 1u);
        engine::GameObject& visitor = visitors.front()->gameObject();
        auto* box = visitor.getComponentInChildren<engine::BoxCollider>(true);
        ASSERT_TRUE(box);
        engine::inject::mouseMove({2, 2});
        driver.frames(5);
        driver.letTheCameraSettle();
        for (float side : {0.45f, -0.45f}) {
            const engine::Vec3 point = box->transform().transformPoint(
                box->center + engine::Vec3(0, box->size.y * side, 0));
            EXPECT_TRUE(driver.clickInWorld(visitor, point)) << driver.failure();
            driver.frames(3);
            EXPECT_EQ(shownOptions(), std::vector<O>{O::CEO_SPECIAL_CHARACTER_TALK});
            driver.press(engine::KeyCode::Escape);
            driver.frames(3);
        }
        port.removeNPC(id);
        driver.frames(3);
    }
}

// A special visitor at the door offers his talk, which takes him to the office: the player's
// answer, then the closing message, and he is gone with the hub back.
TEST_F(HouseMenusTest, ASpecialVisitorAtTheDoorIsTalkedToThroughHisMenu) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    core::DM::Get()->setPeopleWaitingOutside(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, 0);
    ASSERT_NO_FATAL_FAILURE(backToTheHub());
    auto* visitor = clickTheVisitor<house::SocialNPCController>({O::CEO_SPECIAL_CHARACTER_TALK});
    ASSERT_TRUE(visitor);
    EXPECT_TRUE(visitor->isSpecialCharacter);
    ASSERT_TRUE(choose(0)) << driver.failure();
    ASSERT_TRUE(runUntil([] { return state() == "CEO_SpecialCharacterVisit"; }));
    ASSERT_TRUE(
        runUntil([&] { return driver.pressable("CEO_OFFICE_MEETING", "Answer 1/Answer"); }));
    EXPECT_EQ(core::DM::Get()->getPeopleWaitingType(), core::CEOPeopleWaitingType::NONE);
    ASSERT_TRUE(driver.click("CEO_OFFICE_MEETING", "Answer 1/Answer")) << driver.failure();
    ASSERT_TRUE(runUntil([&] { return driver.pressable("CEO_ALERT", "Accept Button"); }));
    ASSERT_TRUE(driver.click("CEO_ALERT", "Accept Button")) << driver.failure();
    ASSERT_TRUE(runUntil([] { return state() == "CEO_Idle"; }));
    driver.frames(5);
    EXPECT_FALSE(gui()->IsScreenOpen(ui::GUIType::CEO_OFFICE_MEETING));
    for (auto* npc : rt().findObjectsOfType<house::SocialNPCController>())
        EXPECT_FALSE(npc->isSpecialCharacter) << "the visitor stays after his talk";
}

// The house's tasks, ordered and played as the player does.
class HouseTasksTest : public HouseMenusTest {
  protected:
    template <class Screen>
    static Screen* screenOn(ui::GUIType type) {
        ui::CanvasLoader* loader = gui()->IsScreenOpen(type) ? gui()->GetGUI(type) : nullptr;
        return dynamic_cast<Screen*>(loader ? loader->screen.get() : nullptr);
    }
    // Accepts the result on `screen`, then the hub is back two hours (and the minutes the clock
    // ran meanwhile) after `before`.
    void acceptTheResult(const char* screen, float before) {
        ASSERT_TRUE(driver.click(screen, "Accept")) << driver.failure();
        ASSERT_TRUE(runUntil([] { return state() == "CEO_Idle"; }));
        const float hours = (core::ScheduleManager::Instance->GetTime() - before) * 24;
        EXPECT_NEAR(hours, 2.1f, 0.15f);
        EXPECT_TRUE(gui()->IsScreenOpen(ui::GUIType::HUD_CEO));
    }
};

struct TaskCase {
    const char* desk;
    size_t option;
    DB::CCeo_List_Team_TasksPtr (*task)();
};

// Each task desk orders its single team task: its information, the two hours played fast, and
// its result, each answered by the player.
TEST_F(HouseTasksTest, EachDeskOrdersItsTeamTaskWithItsInformationAndResult) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    const TaskCase cases[] = {
        {"Table_Coach", 0, [] { return DB::DAO::Ceo_List_Team_Tasks->team_meeting.row(); }},
        {"Table_Coach", 1, [] { return DB::DAO::Ceo_List_Team_Tasks->team_analisys.row(); }},
        {"Area_Team_Building", 0,
         [] { return DB::DAO::Ceo_List_Team_Tasks->team_team_building.row(); }},
    };
    for (const TaskCase& row : cases) {
        SCOPED_TRACE(std::string(row.desk) + " option " + std::to_string(row.option));
        engine::GameObject* desk = engine::GameObject::find(row.desk);
        ASSERT_TRUE(desk);
        lookAt(*desk);
        ASSERT_TRUE(clickTopOf(*desk)) << driver.failure();
        ASSERT_TRUE(choose(row.option)) << driver.failure();
        ASSERT_TRUE(runUntil([&] { return driver.pressable("CEO_TEAMTASK", "Start Task"); }));
        EXPECT_EQ(state(), "CEO_TeamTaskInfo");
        auto* info = screenOn<ui::UICEOTaskInfo>(ui::GUIType::CEO_TEAMTASK);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->teamTask, row.task());
        const float before = core::ScheduleManager::Instance->GetTime();
        ASSERT_TRUE(driver.click("CEO_TEAMTASK", "Start Task")) << driver.failure();
        ASSERT_TRUE(runUntil([&] { return driver.pressable("CEO_TEAMTASK_RESULT", "Accept"); }));
        EXPECT_EQ(state(), "CEO_TeamTask");
        auto* result = screenOn<ui::UICEOTaskResult>(ui::GUIType::CEO_TEAMTASK_RESULT);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->teamTask, row.task());
        ASSERT_NO_FATAL_FAILURE(acceptTheResult("CEO_TEAMTASK_RESULT", before));
        driver.frames(10);
    }
}

// A tactic training chosen for the line-up (no screen of the house asks for one yet): the five
// members train it with their heroes, and its result shows that tactic and what each learnt.
TEST_F(HouseTasksTest, ATacticTrainingEndsOnAResultShowingItsTactic) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    const auto tactics = DB::CCeo_Tactics_QorDAO::getMyTeamTrainingTactics();
    ASSERT_FALSE(tactics.empty());
    const DB::CCeo_Tactics_QorPtr tactic = tactics.back();
    const auto heroes = DB::DAO::Ceo_List_Heroes->fill();
    ASSERT_GE(heroes->size(), 5u);
    std::vector<DB::CCeo_List_HeroesPtr> picked;
    std::vector<house::CEOTeamMember*> members;
    for (int index = 1; index <= 5; ++index) {
        members.push_back(club::GameMode_CEOTeam::Get()->GetTeamMemberByIndex(index));
        ASSERT_TRUE(members.back());
        picked.push_back((*heroes)[static_cast<size_t>(index - 1)]);
    }
    const float before = core::ScheduleManager::Instance->GetTime();
    first_house::player()->ManageEvent(
        std::make_shared<club::CEOTrainTacticSelectedEvent>(tactic, picked, members));
    EXPECT_EQ(state(), "CEO_TeamTrain");
    ASSERT_TRUE(runUntil([&] { return driver.pressable("CEO_TEAM_TRAINING_RESULT", "Accept"); }));
    auto* result = screenOn<ui::UICEOTeamTrainingResult>(ui::GUIType::CEO_TEAM_TRAINING_RESULT);
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->tacticBox);
    EXPECT_EQ(result->tacticBox->tactic, tactic);
    EXPECT_EQ(result->tacticBox->nameText->text(),
              core::LocaleManager::getLiteral(tactic->tactic_type_locale.str()));
    ASSERT_EQ(result->changes.size(), 5u);
    for (const auto& change : result->changes)
        EXPECT_TRUE(change) << "a member did not train";
    ASSERT_NO_FATAL_FAILURE(acceptTheResult("CEO_TEAM_TRAINING_RESULT", before));
}

// The first house's staff market has a candidate of every kind, so each staff member's tasks can
// be ordered before the club moves house.
TEST_F(HouseMenusTest, TheFirstHousesStaffMarketOffersEveryKindOfStaff) {
    ASSERT_NO_FATAL_FAILURE(enterAndSettle());
    auto house = club::GameMode_CEO::GetHouseData();
    ASSERT_TRUE(house);
    for (club::CEOStaffType type :
         {club::CEOStaffType::Coach, club::CEOStaffType::Marketing, club::CEOStaffType::Shrink})
        EXPECT_FALSE(club::GameMode_CEOMarket::GetFreeStaff(type, house).empty()) << enumName(type);
}

}  // namespace

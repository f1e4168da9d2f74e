// The pre-season HUD: the salaries and house panels, the totals, the time toggle, the menu
// buttons and the flow's refresh.

#include "ui/club/preseason/ui_ceo_hud_preseason.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../new_club/creator_team_fixture.h"
#include "base/club/ceo_team_events.h"
#include "characters/photocall.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/house/ceo_staff_member.h"
#include "core/localization/locale_manager.h"
#include "core/screens/hud_requests.h"
#include "core/screens/screen_service.h"
#include "core/sound/sound_manager.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "match/ceo_game_info.h"
#include "support/ui_input.h"
#include "ui/club/preseason/preseason_calendar.h"
#include "ui/framework/resource_sprite.h"

namespace {

using Hud = ui::UICEOHUD_Pretemporada;

// Stores each event it is handed and does nothing else with it, so a menu click leaves a record
// that requested() can read back instead of being acted on here.
class RecordingManager : public club::PlayerControllerCEO {
  public:
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

// Expected amounts go through LocaleManager with 0 decimals, so the tests compare amounts and
// don't depend on how the active language writes money.
std::string money(float amount) {
    return core::LocaleManager::formatMoney(amount, 0);
}

// The club (team 7) keeps three starters, natural positions 3, 1 and 2, and one substitute;
// each contract pays 10,000, the starter of natural position 1 has two years left. The house
// rents for 2,500 a week; a coach earns 3,000 and a psychologist 2,000.
class HudPreseasonTest : public CreatorTeamTest {
  protected:
    void SetUp() override {
        CreatorTeamTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the rows below would be read from a club that was not loaded.
        if (HasFatalFailure()) return;
        // Gamers 700, 701 and 702 get positions 3, 1 and 2, so id order differs from position
        // order and the boxes must show 701, 702, 700.
        const int natural[] = {3, 1, 2};
        for (int i = 0; i < 3; ++i) {
            DB::DAO::Gamer_Data_Ceo->getByid(700 + i)->natural_position = natural[i];
            contractOf(700 + i)->salary = 10000;
        }
        contractOf(701)->years = 2;
        // Moves gamer 703's contract out of team 7, which leaves four contracts of 10,000 in the
        // club.
        DB::DAO::kyn_team_member->setTeam(contractOf(703), 0);
        // Position 6 makes gamer 704 the one substitute; the first test expects him in the first
        // substitute box and the other two boxes empty.
        DB::DAO::Gamer_Data_Ceo->getByid(704)->current_position = 6;
        contractOf(704)->salary = 10000;
        auto house = std::make_shared<DB::CCeo_List_HousesTeams>();
        house->id = 1;
        house->Rent_week = 2500;
        house->coach_max_level = 3;
        DB::DAO::Ceo_List_HousesTeams->save(house, false);
        addStaffRow(10, "Coach", 3000);
        addStaffRow(11, "Shrink", 2000);
        // Replaces the mode's player before any test opens the HUD, so the requests the HUD sends
        // land in this recorder. The member is a plain pointer to the component.
        manager = mode->gameObject().addComponent<RecordingManager>();
        mode->setPlayer(manager);
    }
    // The screens the HUD asked the flow for.
    std::vector<ui::GUIType> requested() const {
        // Keeps the order and any repeats, so comparing the whole list also proves that no extra
        // screen was asked for.
        std::vector<ui::GUIType> screens;
        for (const auto& e : manager->events)
            if (auto show = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(e))
                screens.push_back(show->guiType);
        return screens;
    }
    RecordingManager* manager = nullptr;
    // Staff ids are 600 plus the row id: row 10 is staff 610, the key the portrait test uses in
    // the photo cache. Quality 60 is expected to show as level 3.
    static void addStaffRow(int id, const char* type, float salary) {
        auto staff = std::make_shared<DB::CCeo_Staff_State>();
        staff->id = id;
        staff->id_staff = 600 + id;
        staff->id_team = 7;
        staff->type = DB::DbString(type);
        staff->salary = salary;
        staff->quality = 60;
        DB::DAO::Ceo_Staff_State->save(staff, false);
    }
    // Runs two frames before handing out the screen. It returns null when there is no loader or
    // the screen is of another type, so each caller asserts the pointer before reading through it.
    Hud* open() {
        gui->ShowGUI(ui::GUIType::HUD_CEO_INTERSEASON);
        frames(2);
        auto* loader = gui->GetGUI(ui::GUIType::HUD_CEO_INTERSEASON);
        return loader ? dynamic_cast<Hud*>(loader->screen.get()) : nullptr;
    }
    static bool shown(const engine::Component& c) { return c.gameObject().activeSelf(); }
    static bool shown(const engine::GameObject& o) { return o.activeSelf(); }
    // Invokes the click handlers directly, without pointer, focus or key; the keyboard and pad
    // test goes through real input instead.
    static void click(engine::ui::Button& button) { button.onClick.invoke(); }
};

TEST_F(HudPreseasonTest, SalaryBoxesSortByNaturalPositionWithPlaceholdersAndRenewalMarks) {
    Hud* hud = open();
    ASSERT_TRUE(hud && hud->salaryPlayersPanel);
    const auto& panel = *hud->salaryPlayersPanel;
    ASSERT_EQ(panel.mainGamers.size(), 5u);
    ASSERT_EQ(panel.substituteGamers.size(), 3u);
    // Natural positions 1, 2, 3: gamers 701, 702, 700; only 701 has two years left.
    const int levels[] = {45, 45, 45};
    // Box 0 is gamer 701, whose two remaining years keep the mark off. Gamers 702 and 700 keep the
    // years the base fixture gave them and are marked.
    const bool renew[] = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& box = *panel.mainGamers[i];
        EXPECT_TRUE(shown(box));
        EXPECT_FALSE(shown(*panel.emptyMainGamers[i]));
        EXPECT_EQ(box.levelText->text(), core::LocaleManager::formatNumber(levels[i]));
        EXPECT_EQ(box.salaryText->text(), money(10000));
        EXPECT_EQ(shown(*box.needRenewGO), renew[i]);
    }
    // The expected picture comes from the game's own position lookup, so the test checks which
    // position a box shows without naming a resource.
    auto spriteOf = [](int position) {
        return ui::namedSprite(match::CEOGameInfo::GetPositionSprite(position).path)->name;
    };
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(panel.mainGamers[i]->naturalPositionImage->sprite);
        EXPECT_EQ(panel.mainGamers[i]->naturalPositionImage->sprite->name, spriteOf(i + 1)) << i;
    }
    // Three starters fill boxes 0 to 2; boxes 3 and 4 give way to the placeholder of the same
    // index.
    for (int i = 3; i < 5; ++i) {
        EXPECT_FALSE(shown(*panel.mainGamers[i])) << i;
        EXPECT_TRUE(shown(*panel.emptyMainGamers[i])) << i;
    }
    EXPECT_TRUE(shown(*panel.substituteGamers[0]));
    for (int i = 1; i < 3; ++i) {
        EXPECT_FALSE(shown(*panel.substituteGamers[i])) << i;
        EXPECT_TRUE(shown(*panel.emptySubstituteGamers[i])) << i;
    }
    // Three starters and one substitute at 10,000 each make 40,000; the contract moved to team 0
    // must not count.
    EXPECT_EQ(panel.totalSalaryGamers->text(), money(40000));
}

TEST_F(HudPreseasonTest, HouseAndTotalsCountRentStaffAndContracts) {
    Hud* hud = open();
    ASSERT_TRUE(hud && hud->houseExpensesPanel);
    const auto& house = *hud->houseExpensesPanel;
    // The panel shows four weeks of rent: 4 x 2,500 = 10,000.
    EXPECT_EQ(house.rentText->text(), money(10000));
    // Rent 10,000 plus the staff rows' 3,000 and 2,000 gives 15,000. The rows count here although
    // no staff member object is set on the team, while the boxes for each role stay at 0.
    EXPECT_EQ(house.totalText->text(), money(15000));
    // Contracts 40,000 plus house 15,000.
    EXPECT_EQ(hud->totalExpensesText->text(), money(55000));
    // The bar runs to 5 and stands at the house's coach_max_level, which the fixture sets to 3.
    EXPECT_FLOAT_EQ(house.maxLevelCoach->maxValue(), 5);
    EXPECT_FLOAT_EQ(house.maxLevelCoach->value(), 3);
    // Nobody of the house is hired in this club: level and salary 0.
    EXPECT_FLOAT_EQ(house.currentLevelPsychologist->value(), 0);
    EXPECT_EQ(house.salaryPsychologist->text(), money(0));

    // A staff change fills the panel again.
    DB::DAO::Ceo_Staff_State->getByid(11)->salary = 4000;
    // The row's salary was just raised from 2,000 to 4,000, and this event makes the open panel
    // read it again: 10,000 + 3,000 + 4,000 = 17,000.
    club::CEOStaffHiredFiredEvent hired(club::CEOStaffType::Shrink, true);
    core::GameMode_EventManager::TriggerEvent(hired);
    EXPECT_EQ(house.totalText->text(), money(17000));
}

TEST_F(HudPreseasonTest, HiredStaffShowTheirPortraitLevelAndSalaryTheOthersNone) {
    // The coach (staff 610, quality 60) is hired; his portrait is ready.
    auto portrait = std::make_shared<engine::ui::Sprite>();
    portrait->name = "portrait of 610";
    // The photo cache lives in the Photocall instance, so that has to exist first. The portrait is
    // stored before the HUD opens, so it is found ready when the panel fills.
    characters::Photocall::Assure();
    ASSERT_NE(characters::Photocall::Instance(), nullptr);
    characters::Photocall::Instance()->photoIdleCache[610] = portrait;
    // A member counts as hired once he is set under his type in the team's _staffMembers. A bare
    // object with its staffData pointing at row 10 is enough, and it must be in place before
    // open().
    auto* coach = engine::GameObject::create("Coach")->addComponent<house::CEOStaffMember>();
    coach->staffData = DB::DAO::Ceo_Staff_State->getByid(10);
    team->_staffMembers.set(club::CEOStaffType::Coach, coach);

    Hud* hud = open();
    ASSERT_TRUE(hud && hud->houseExpensesPanel);
    const auto& house = *hud->houseExpensesPanel;
    // Compares the pointers, so it must be the very sprite put in the cache and not one that looks
    // like it.
    EXPECT_EQ(house.coachImage->sprite, portrait);
    EXPECT_FLOAT_EQ(house.currentLevelCoach->value(), 3);
    EXPECT_EQ(house.salaryCoach->text(), money(3000));
    // The others show the drawn not-hired picture, not an empty square.
    ASSERT_TRUE(house.notHiredIcon && house.notHiredIcon->texture);
    for (const auto* image : {house.psychologistImage.get(), house.publicRelationsImage.get()})
        EXPECT_EQ(image->sprite, house.notHiredIcon);
    // The psychologist has a paid row, number 11, but no member object on the team, so the box
    // still reads as not hired.
    EXPECT_FLOAT_EQ(house.currentLevelPsychologist->value(), 0);
    EXPECT_EQ(house.salaryPublicRelations->text(), money(0));
}

TEST_F(HudPreseasonTest, TheTimeToggleRaisesItsRequestAndTheFlowsRefreshStopsIt) {
    // Created before the HUD opens, so the count of 1 after the first click also shows that
    // opening raises no time event.
    EventRecorder<club::CEOInterSeasonTimeEvent> time;
    Hud* hud = open();
    ASSERT_TRUE(hud && hud->playTimeButton && hud->stopTimeButton);
    EXPECT_TRUE(shown(*hud->playTimeButton));
    EXPECT_FALSE(shown(*hud->stopTimeButton));

    click(*hud->playTimeButton);
    ASSERT_EQ(time.events.size(), 1u);
    EXPECT_TRUE(time.events[0].enableTime);
    EXPECT_TRUE(shown(*hud->stopTimeButton));
    EXPECT_FALSE(shown(*hud->playTimeButton));

    // A negotiation ends while time runs: the HUD fills again and keeps the stop button.
    club::CEORefreshGUIEvent refill(ui::GUIType::HUD_CEO_INTERSEASON);
    core::GameMode_EventManager::TriggerEvent(refill);
    EXPECT_TRUE(hud->countingTime);
    EXPECT_TRUE(shown(*hud->stopTimeButton));
    EXPECT_FALSE(shown(*hud->playTimeButton));
    // One training loop however often it fills: the flow stops one when the season starts.
    const char* loop = "Players/marvek_audio_fx_players_train";
    core::SoundManager* sound = core::SoundManager::Instance();
    ASSERT_TRUE(sound && sound->isLooping(loop));
    // A single stop must silence the loop even though the HUD has been filled twice by now.
    sound->StopLoopSound(loop);
    EXPECT_FALSE(sound->isLooping(loop));

    click(*hud->stopTimeButton);
    ASSERT_EQ(time.events.size(), 2u);
    EXPECT_FALSE(time.events[1].enableTime);
    EXPECT_TRUE(shown(*hud->playTimeButton));

    click(*hud->playTimeButton);
    // The flow's stop-task refresh.
    core::screens().open(core::PreseasonHudRefreshRequest{});
    // Unlike the refill above, this request ends the count and brings the play button back.
    EXPECT_FALSE(hud->countingTime);
    EXPECT_TRUE(shown(*hud->playTimeButton));
    EXPECT_FALSE(shown(*hud->stopTimeButton));
    // Still three events, from play, stop and play: the refresh resets the buttons without raising
    // a time request of its own.
    EXPECT_EQ(time.events.size(), 3u);
}

TEST_F(HudPreseasonTest, AMenuButtonStaysDisabledWhileItsScreenIsUp) {
    Hud* hud = open();
    ASSERT_TRUE(hud && hud->fichajesButton);
    // These six act as one group: the button of the screen that was asked for is disabled and the
    // other five stay usable.
    auto menu = {hud->teamButton,          hud->fichajesButton,    hud->competitionButton,
                 hud->currentLeagueButton, hud->changeHouseButton, hud->lineupButton};
    click(*hud->fichajesButton);
    for (const auto& button : menu)
        EXPECT_EQ(button->interactable(), button != hud->fichajesButton)
            << button->gameObject().name();
    EXPECT_EQ(requested(), std::vector<ui::GUIType>{ui::GUIType::CEO_MARKET});

    // Another button frees the first.
    click(*hud->currentLeagueButton);
    EXPECT_TRUE(hud->fichajesButton->interactable());
    EXPECT_FALSE(hud->currentLeagueButton->interactable());

    // The event is sent without naming a screen and frees the whole group, including the league
    // button that the last click disabled.
    club::CEOExitGenericGUIStateEvent left;
    core::GameMode_EventManager::TriggerEvent(left);
    for (const auto& button : menu)
        EXPECT_TRUE(button->interactable()) << button->gameObject().name();
}

TEST_F(HudPreseasonTest, KeyboardAndPadReachTheControlsAndTheStripIsInside) {
    Hud* hud = open();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->topCalendar);
    // Keyboard control has to be on before tabTo can be used to walk the focus.
    ASSERT_TRUE(ui_input::useKeyboard());
    for (const auto& button :
         {hud->playTimeButton, hud->teamButton, hud->fichajesButton, hud->competitionButton,
          hud->currentLeagueButton, hud->changeHouseButton, hud->lineupButton, hud->pauseButton})
        EXPECT_TRUE(ui_input::tabTo(button->gameObject())) << button->gameObject().name();
    ASSERT_TRUE(ui_input::tabTo(hud->lineupButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(requested(), std::vector<ui::GUIType>{ui::GUIType::CEO_PLAYERS});

    // Pad control is set by hand: the dispatcher is disabled first, then the gamepad flag is set,
    // then UpdateInputDeviceControlled runs with it.
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    ASSERT_NE(dispatcher, nullptr);
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(true);
    dispatcher->UpdateInputDeviceControlled(true);
    // The focus is placed on the team button and given one frame before the pad button is pressed.
    gui->SetFocus(&hud->teamButton->gameObject());
    frames(1);
    ui_input::pressPad(engine::PadButton::A);
    // The list still holds the keyboard's CEO_PLAYERS, so the pad press must have added exactly
    // one entry, CEO_TEAM.
    EXPECT_EQ(requested(),
              (std::vector<ui::GUIType>{ui::GUIType::CEO_PLAYERS, ui::GUIType::CEO_TEAM}));
}

}  // namespace

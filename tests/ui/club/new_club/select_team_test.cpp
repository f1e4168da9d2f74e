/*
 * Drives the screen on which a player takes over an existing team, using four teams, one house and
 * two managers written to the game's tables. The region and division toggles decide which teams
 * are listed, picking a box sends its team to the preview, and Next turns the previewed team into
 * the club. Next is judged by its traces: the club record, the history sheet, the saved house, the
 * staff, the scene being loaded and the cinematic asked for. The scene loader is shared static
 * state, so it is reset before and after each test.
 */
#include "ui/club/new_club/ui_ceo_select_team.h"

#include <filesystem>
#include <set>
#include <string>

#include "../../../support/canvas_reference.h"
#include "../../console/pad_fixture.h"
#include "base/club/ceo_types.h"
#include "club/flow/new_game_ports.h"
#include "club/game_mode_ceo_market.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "support/stand_in.h"
#include "support/ui_input.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/widgets/staff_card.h"

namespace {

using ui::UICEOSelectTeam;

// Keeps every type it is given, in order, so comparing the whole list also catches a cinematic
// that was set twice.
class RecordedCinematic : public club::CinematicPort {
  public:
    void setCinematicType(club::CEOCinematicType type) override { types.push_back(type); }
    std::vector<club::CEOCinematicType> types;
};

// West Europe: two Challenger teams and a Diamond one; America: one Challenger team. The
// level-0 house has room for a coach and a psychologist, none for marketing.
class SelectTeamTest : public PadTest {
  protected:
    static constexpr int kWest1 = 9101, kWest2 = 9102, kWestDiamond = 9103, kAmerica = 9104;
    static constexpr int kOldManager = 9500;

    void SetUp() override {
        PadTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here before anything uses the fixture.
        if (HasFatalFailure()) return;
        cinematic = standIn<club::CinematicPort>(std::make_shared<RecordedCinematic>());
        core::SceneLoader::resetForTesting();
        addTeam(kWest1, "west_europe", "LeagueChallenger");
        addTeam(kWest2, "west_europe", "LeagueChallenger");
        addTeam(kWestDiamond, "west_europe", "LeagueDiamond");
        addTeam(kAmerica, "america", "LeagueChallenger");
        // A level-0 house already in the table is reused and its limits overwritten; otherwise one
        // is made with id 1. The tests therefore take the id from the house and don't assume it.
        house = DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(0);
        if (!house) {
            house = std::make_shared<DB::CCeo_List_HousesTeams>();
            house->id = 1;
            DB::DAO::Ceo_List_HousesTeams->save(house, false);
        }
        house->coach_max_level = 1;
        house->shrink_max_level = 1;
        house->marketing_max_level = 0;
        oldManager = addStaff(kOldManager, kWest1, "CEO");
        player = DB::DAO::Ceo_Staff_State->getByid_staff(1);
        if (!player) player = addStaff(1, 77, "CEO");
        // Team 77 is none of the four, so finding the player in kWest1 later proves that Next
        // moved him.
        player->id_team = 77;
    }
    void TearDown() override {
        core::SceneLoader::resetForTesting();
        PadTest::TearDown();
    }

    void addTeam(int id, const char* conference, const char* division) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = id;
        team->name = DB::DbString("Team " + std::to_string(id));
        team->conference = DB::DbString(conference);
        team->current_division = DB::DbString(division);
        team->id_country = 7;
        DB::DAO::kyn_team_data->save(team, false);
    }
    // The row id is kept apart from the staff id: member 9500 gets row 809500. The saved pointer
    // is returned, and the tests read later changes of team through it.
    DB::CCeo_Staff_StatePtr addStaff(int idStaff, int team, const char* type) {
        auto staff = std::make_shared<DB::CCeo_Staff_State>();
        staff->id = 800000 + idStaff;
        staff->id_staff = idStaff;
        staff->id_team = team;
        staff->type = DB::DbString(type);
        DB::DAO::Ceo_Staff_State->save(staff, false);
        return staff;
    }
    UICEOSelectTeam* open() {
        manager->ShowGUI(ui::GUIType::CEO_SELECT_TEAM);
        frames(3);
        // The cast gives null when the GUI shown isn't this screen, so the callers assert the
        // result before using it.
        return dynamic_cast<UICEOSelectTeam*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_SELECT_TEAM, "")));
    }
    // Boxes that are hidden or have no team are skipped, because the list can hold more boxes than
    // the current filter fills.
    static std::vector<int> listed(UICEOSelectTeam& screen) {
        std::vector<int> ids;
        for (auto& box : screen.chooseTeam->teamsBox)
            if (box && box->team && box->gameObject().activeSelf()) ids.push_back(box->team->id);
        return ids;
    }
    // Gives 0 when nothing is previewed, an id that no team of the fixture has.
    static int previewed(UICEOSelectTeam& screen) {
        return screen.infoTeam->team ? screen.infoTeam->team->id.get() : 0;
    }

    // Owns nothing: the shared pointer handed to standIn holds the object.
    RecordedCinematic* cinematic = nullptr;
    DB::CCeo_List_HousesTeamsPtr house;
    DB::CCeo_Staff_StatePtr oldManager;
    DB::CCeo_Staff_StatePtr player;
};

TEST(SelectTeamRegions, TheTogglesStandForWestEastAsiaOceaniaAndAmerica) {
    using C = DB::KYNConferences;
    // The mapping goes by position. The tests below rely on it when they use toggle 0 for West
    // Europe and toggle 3 for America.
    EXPECT_EQ(ui::selectTeamRegion(0), C::west_europe);
    EXPECT_EQ(ui::selectTeamRegion(1), C::east_europe);
    EXPECT_EQ(ui::selectTeamRegion(2), C::asia_oceania);
    EXPECT_EQ(ui::selectTeamRegion(3), C::america);
}

TEST_F(SelectTeamTest, OpensOnWestEuropeDivisionOneWithItsFirstTeamPreviewed) {
    UICEOSelectTeam* screen = open();
    ASSERT_TRUE(screen && screen->chooseTeam && screen->infoTeam);
    // Both filters show here: kWestDiamond has the right region but another division, kAmerica the
    // right division but another region.
    EXPECT_EQ(listed(*screen), (std::vector<int>{kWest1, kWest2}));
    EXPECT_EQ(previewed(*screen), kWest1);
    EXPECT_EQ(screen->chooseTeam->nameTeamText->text(), "Team 9101");
    EXPECT_EQ(screen->infoTeam->teamNameText->text(), "Team 9101");
    EXPECT_EQ(screen->infoTeam->countryText->text(), "7");
    EXPECT_EQ(screen->regionName->text(), "West Europe");
}

TEST_F(SelectTeamTest, RegionAndDivisionRelistWithoutChangingThePreview) {
    UICEOSelectTeam* screen = open();
    ASSERT_TRUE(screen && screen->regionToggle.size() == 4);
    screen->regionToggle[3]->setIsOn(true);
    EXPECT_EQ(listed(*screen), std::vector<int>{kAmerica});
    // The preview keeps a team that the list no longer holds; only picking a box changes it.
    EXPECT_EQ(previewed(*screen), kWest1);
    EXPECT_EQ(screen->regionName->text(), "America");

    screen->regionToggle[0]->setIsOn(true);
    // Toggle 0 is the Challenger division and toggle 1 the Diamond one.
    screen->chooseTeam->divisionsToggle[1]->setIsOn(true);
    EXPECT_EQ(listed(*screen), std::vector<int>{kWestDiamond});
    EXPECT_EQ(previewed(*screen), kWest1);

    // Picking a box selects its team; the selected box is switched on again on re-listing.
    screen->chooseTeam->teamsBox[0]->selectToggle->setIsOn(true);
    EXPECT_EQ(previewed(*screen), kWestDiamond);
    // Box 0 holds a Challenger team in between and the Diamond team again afterwards, so its
    // toggle has to follow the selected team and not the box.
    screen->chooseTeam->divisionsToggle[0]->setIsOn(true);
    screen->chooseTeam->divisionsToggle[1]->setIsOn(true);
    EXPECT_TRUE(screen->chooseTeam->teamsBox[0]->selectToggle->isOn());
}

TEST_F(SelectTeamTest, HoveringABoxShowsItsNameAndLeavingRestoresTheSelection) {
    UICEOSelectTeam* screen = open();
    ASSERT_TRUE(screen);
    // The pointer handlers are called directly with an empty event, so no mouse position is
    // involved.
    engine::ui::PointerEventData data;
    ui::UICEOSelectTeamChooseTeamBox* second = screen->chooseTeam->teamsBox[1].get();
    second->onPointerEnter(data);
    EXPECT_EQ(screen->chooseTeam->nameTeamText->text(), "Team 9102");
    second->onPointerExit(data);
    EXPECT_EQ(screen->chooseTeam->nameTeamText->text(), "Team 9101");
}

TEST_F(SelectTeamTest, NextMakesThePreviewedTeamTheClubOnce) {
    UICEOSelectTeam* screen = open();
    ASSERT_TRUE(screen && screen->infoTeam->staffsBox.size() >= 3);
    // The cards show what Next hires; the house has no room for marketing.
    auto team = DB::DAO::kyn_team_data->getByid(kWest1);
    // Worked out before Next is pressed, since hiring changes the staff tables. Either result may
    // be null, and its card must then be empty too.
    auto coach = club::GameMode_CEOMarket::EmployeeForIATeam(team, club::CEOStaffType::Coach);
    auto shrink = club::GameMode_CEOMarket::EmployeeForIATeam(team, club::CEOStaffType::Shrink);
    EXPECT_EQ(screen->infoTeam->staffsBox[0]->staffState, coach);
    // Card 1 is the marketing place, which the house limit of 0 keeps empty; coach and
    // psychologist sit at 0 and 2.
    EXPECT_EQ(screen->infoTeam->staffsBox[1]->staffState, nullptr);
    EXPECT_EQ(screen->infoTeam->staffsBox[2]->staffState, shrink);

    screen->OnNextButton();
    // The repeat must be ignored: one club and a cinematic list with a single entry are expected
    // below.
    screen->OnNextButton();

    auto clubs = DB::DAO::Ceo_Team_Data->fill();
    ASSERT_EQ(clubs->size(), 1u);
    EXPECT_EQ((*clubs)[0]->id, kWest1);
    EXPECT_EQ((*clubs)[0]->name.str(), "Team 9101");
    EXPECT_EQ(DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value,
              static_cast<float>(kWest1));
    // The save counts houses from zero while the table ids start at one, so house 1 is stored as
    // 0.
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, house->id - 1);
    EXPECT_EQ(player->id_team, kWest1);
    // The former manager leaves for team 1, so the count below has only the player as manager.
    EXPECT_EQ(oldManager->id_team, 1);
    // The player always counts, the coach and the psychologist only if found, and one person
    // filling both places counts once: 3 with two different people, 2 with the same one, 1 with
    // neither.
    size_t hired = 1 + (coach ? 1 : 0) + (shrink && shrink != coach ? 1 : 0);
    EXPECT_EQ(DB::DAO::Ceo_Staff_State->fillByid_team(kWest1).size(), hired);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CINEMATICS);
    EXPECT_EQ(cinematic->types, std::vector{club::CEOCinematicType::PresentacionCEO_MANAGER_START});
}

TEST_F(SelectTeamTest, AnEmptyFirstListShowsNoTeamAndLeavesNextInert) {
    // Done before the screen opens, so its first list, West Europe in Challenger, is empty
    // although the region still has teams in other divisions.
    for (int id : {kWest1, kWest2})
        DB::DAO::kyn_team_data->getByid(id)->current_division = DB::DbString("LeagueGold");
    UICEOSelectTeam* screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(listed(*screen).empty());
    EXPECT_EQ(previewed(*screen), 0);
    // With no team previewed, Next must neither load a scene nor choose a cinematic.
    screen->OnNextButton();
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::NONE);
    EXPECT_TRUE(cinematic->types.empty());
}

TEST_F(SelectTeamTest, EveryControlIsReachedByKeyboardAndNextByThePad) {
    UICEOSelectTeam* screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(ui_input::useKeyboard());
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        ui_input::press(engine::KeyCode::Tab);
        seen.insert(ui_input::focused());
    }
    // Team 1 and Team 2 are the names of the box objects, not of the teams in them. Thirty presses
    // leave room to go round all ten controls.
    for (const char* name : {"west_europe", "east_europe", "asia_oceania", "america", "Division 1",
                             "Division 2", "Team 1", "Team 2", "Back", "Next"})
        EXPECT_TRUE(seen.count(name)) << name;
    gamepad(true);
    manager->SetFocus(&screen->nextButton->gameObject());
    frames(1);
    ASSERT_EQ(ui_input::focused(), "Next");
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CINEMATICS);
}

// VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='SelectTeamTest.TheScreen*'
TEST_F(SelectTeamTest, TheScreenLooksAsStored) {
    // The screen is compared as it opens, with the default filters and the first team previewed.
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "select_team.png", 640,
                         360, [this] { open(); });
}

}  // namespace

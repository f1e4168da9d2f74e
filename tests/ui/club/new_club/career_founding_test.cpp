// A new career in the game's own scenes, from the title through the name, the manager's
// presentation, the hiring news and the founding wizard to the players overview: the typed name
// reaches every text that names the manager, the club is founded with five gamers in positions
// 1 to 5, the overview shows those five, and nothing on the way logs an error.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "club/ceo_tutorial_manager.h"
#include "club/house/first_house_fixture.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/mission_types.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/world/countries.h"
#include "debug/cheats/cheat_access.h"
#include "engine/core/random.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/new_club/ui_ceo_ceo_hired.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_designers.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/club/new_club/ui_ceo_creator_team_players.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widgets/news_box.h"
#include "ui/frontend/creator/ui_character_creator_name.h"
#include "ui/frontend/creator/ui_character_creator_talents.h"
#include "view/cinematics/ceo_cinematic_presentations_controller.h"

namespace {

using Controller = view::CEOCinematicPresentationsController;

constexpr const char* kTypedName = "  Marta  ";
constexpr const char* kName = "Marta";

class CareerFoundingTest : public FirstHouseTest, public ::testing::WithParamInterface<uint32_t> {
  protected:
    // The open screen of that type; none while the game has not opened it.
    template <class Screen>
    static Screen* screenOf(ui::GUIType type) {
        ui::GameMode_GUIManager* manager = ui::UI::Get();
        if (!manager || !manager->IsScreenOpen(type)) return nullptr;
        ui::CanvasLoader* loader = manager->GetGUI(type);
        return loader ? dynamic_cast<Screen*>(loader->screen.get()) : nullptr;
    }
    template <class Screen>
    Screen* waitFor(ui::GUIType type, int maxFrames = 600) {
        Screen* screen = nullptr;
        runUntil([&] { return (screen = screenOf<Screen>(type)) != nullptr; }, maxFrames);
        return screen;
    }
    static bool shows(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }

    // From the start of the game: the splash, the title's new club game, on to the name screen,
    // where the name is typed and finished.
    void nameTheManager() {
        rt().loadScene("SplashScreen");
        ASSERT_TRUE(runUntil(
            [&] {
                engine::Scene* active = rt().activeScene();
                return active && active->name() == "Main" && gameLoaded();
            },
            2400));
        DB::SaveGame::CreateNewGame(core::GameType::PRO_MODE);
        ASSERT_NO_FATAL_FAILURE(arriveIn("CEO_Customize_Menu"));
        // The creator's completion opens the talents, which the club mode skips to the name.
        ui::UI::Get()->ShowGUI(ui::GUIType::CHARACTER_CREATOR_TALENTS);
        auto* name = waitFor<ui::UICharacterCreatorPanelName>(ui::GUIType::CHARACTER_CREATION_NAME);
        ASSERT_TRUE(name && name->nameInputField && name->finishButton);
        name->nameInputField->setText(kTypedName);
        ASSERT_TRUE(name->finishButton->interactable());
        name->finishButton->press();
    }

    // The manager's presentation, played to its end, which leads to the club creation.
    void watchThePresentation() {
        ASSERT_NO_FATAL_FAILURE(arriveIn("Ceo_CutScene_Present"));
        Controller* controller = nullptr;
        ASSERT_TRUE(runUntil([&] {
            auto found = rt().findObjectsOfType<Controller>();
            controller = found.empty() ? nullptr : found.front();
            return controller && controller->taCinem;
        }));
        ASSERT_TRUE(controller->cinematicText);
        captions.push_back(controller->cinematicText->text());
        // The presentation ends by loading the club creation.
        const int frames = static_cast<int>(controller->taCinem->GlobalDuration * 60) + 600;
        ASSERT_TRUE(runUntil(
            [&] {
                engine::Scene* active = rt().activeScene();
                return active && active->name() == "CEO_CreateTeam_Menu" && gameLoaded();
            },
            frames));
    }

    // The hiring news, read and passed; the wizard opens in founding mode.
    ui::UICEOCreatorTeam* readTheNews() {
        auto* news = waitFor<ui::UICEOCEOHired>(ui::GUIType::CEO_CEO_HIRED);
        if (!news || !news->newsBox || !news->nextButton) return nullptr;
        newsTitle = news->newsBox->titleText->text();
        runUntil([&] { return news->nextButton->gameObject().activeInHierarchy(); });
        news->nextButton->press();
        return waitFor<ui::UICEOCreatorTeam>(ui::GUIType::CEO_CREATE_TEAM_TUTORIAL);
    }

    // The first page done: a name, both designs, a region and its first country; then Next.
    static void foundTheClub(ui::UICEOCreatorTeam& wizard) {
        ui::UICEOCreatorTeamEditor& editor = *wizard.teamEditorPanel;
        editor.nameInput->setText("Harbour Club");
        editor.shieldPanel->shieldSelected = true;
        editor.shieldBox->SelectRaw();
        editor.shirtPanel->shirtSelected = true;
        editor.shirtBox->SelectRaw();
        editor.conferencePopup->conferenceSelected = true;
        auto countries = DB::DAO::Ceo_List_Countries->fill();
        ASSERT_FALSE(countries->empty());
        wizard.OnSelectedConference(DB::KYNConferences::west_europe, (*countries)[0]);
        wizard.CheckActiveNextStep();
        ASSERT_TRUE(wizard.nextButtonFirst->interactable());
        wizard.nextButtonFirst->press();
    }

    static int clubTeam() {
        return static_cast<int>(
            DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::mode_CEO_team_id)
                ->Value);
    }

    std::vector<std::string> captions;
    std::string newsTitle;
};

TEST_P(CareerFoundingTest, ANewCareerKeepsTheNameAndFoundsTheClubWithFiveGamersItShows) {
    engine::Random::seed(GetParam());
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(nameTheManager());

    // The typed name, trimmed, is the manager's biography and every text that names him.
    core::GameMode_DataManager* data = core::DM::Get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPlayerName(), kName);
    debug::CheatAccess::setNameForTesting(kName);
    EXPECT_TRUE(debug::CheatAccess::grants(data->GetPlayerName()));
    ASSERT_NO_FATAL_FAILURE(watchThePresentation());
    EXPECT_EQ(core::DM::Get()->GetPlayerName(), kName) << "kept across the scenes";
    ui::UICEOCreatorTeam* wizard = readTheNews();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isCreatingCeo);
    ASSERT_FALSE(captions.empty());
    const std::vector<std::string> texts{
        captions.front(), newsTitle,
        core::LocaleManager::getLiteral("_ceo_negotation_player_intro_npc",
                                        {{"player", core::DM::Get()->GetPlayerName()}}),
        club::CEOTutorialManager::getTutorialDescription(DB::CEOMissionTutorial::TUTORIAL_CAMERA)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(shows(text, kName));
        EXPECT_NE(text.front(), ' ');
        EXPECT_FALSE(shows(text, ", .")) << "no blank where the name goes";
    }

    // The founding: the club holds the five the wizard boxed, one in each position.
    std::set<int> chosen;
    for (const auto& [position, gamer] : wizard->gamerDataByPosition)
        if (gamer) chosen.insert(gamer->id.get());
    ASSERT_NO_FATAL_FAILURE(foundTheClub(*wizard));
    auto* players = waitFor<ui::UICEOCreatorTeamPlayers>(ui::GUIType::CEO_CREATE_TEAM_PLAYERS, 60);
    ASSERT_NE(players, nullptr) << "the founding finished";
    std::set<int> founded, positions;
    for (const auto& contract : DB::DAO::kyn_team_member->fillByid_team(clubTeam())) {
        auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        ASSERT_TRUE(gamer);
        EXPECT_EQ(gamer->current_position, gamer->natural_position);
        founded.insert(gamer->id.get());
        positions.insert(gamer->current_position);
    }
    EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(founded.size(), 5u);
    EXPECT_EQ(chosen, founded) << "the wizard's five are the club's";

    // The overview's cards show those five.
    runUntil([&] { return players->gamerDataList.has_value(); }, 10);
    ASSERT_TRUE(players->gamerDataList);
    std::set<int> shown;
    for (size_t i = 0; i < players->avatarBoxes.size() && i < players->gamerDataList->size(); ++i)
        shown.insert((*players->gamerDataList)[i]->id.get());
    EXPECT_EQ(shown, founded);

    std::string errorLines;
    for (const std::string& line : errors(log))
        errorLines += line + "\n";
    EXPECT_EQ(errorLines, "");
    for (const auto& line : log.lines())
        EXPECT_NE(line.text, "No such file or directory") << "a warning names its file";
    EXPECT_FALSE(log.containsPart("NOT BUILT:"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, CareerFoundingTest, ::testing::Values(1u, 2u, 3u));

}  // namespace

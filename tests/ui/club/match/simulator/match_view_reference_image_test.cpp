// The live match view's widgets in a fixture club's round, drawn headless against
// tests/ui/reference/match_view_round.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='MatchViewReferenceImage*'

#include <filesystem>

#include "../../../../support/canvas_reference.h"
#include "../../../../support/reference_image.h"
#include "../match_view_fixture.h"
#include "base/events/event_manager.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas_pass.h"
#include "match/match_records.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/club/match/simulator/match_score_layouts.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/layouts/screen_layouts.h"

namespace {

using match::LaneFight;
using match::TacticSkillType;
using Bus = core::GameMode_EventManager;

// Adds nothing to its base; the separate name lets the test filter pick the image tests alone.
class MatchViewReferenceImage : public MatchViewTest {};

TEST_F(MatchViewReferenceImage, ARoundWithARivalTowerDownAndACounteredLineLooksAsStored) {
    auto backend = engine::HeadlessBackend::create(1280, 720);
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->drawing()) << "no OpenGL context on the surfaceless platform";
    // The same size as the backend's surface, so that the canvases are laid out for the picture
    // that is captured.
    engine::ui::Screen::setSize(1280, 720);
    // The shipped English texts, with the fixture's heroes named on top.
    core::LocaleManager::locale.reset();
    core::LocaleManager::isInitialized = false;
    // The returned text is not used. With the flag cleared, this first lookup loads the shipped
    // texts, and it has to come before the round below puts its names on top of them.
    core::LocaleManager::getLiteral("_ui_match_dragon");
    setBalance({{"gb_Match_attack_lineup", "30"}});
    for (auto [type, key] : {std::pair{TacticSkillType::SPIKED_TURRETS, "spiked_turrets"},
                             std::pair{TacticSkillType::INITIATIVE_UP, "initiative_up"},
                             std::pair{TacticSkillType::COUNTER_SPIKES, "counter_spikes"},
                             std::pair{TacticSkillType::NEXUS_REVIVE, "nexus_revive"}}) {
        // Makes the skill's row, which the next statement fetches by the enum's value and writes
        // to without a check.
        tacticSkill(type, 1);
        // The text key is the prefix plus the short key, for example "_tactical_skill_" and
        // "nexus_revive".
        DB::DAO::Ceo_List_Tacticals_Skills->getByid(static_cast<int>(type))->locale =
            DB::DbString(std::string("_tactical_skill_") + key);
    }
    auto clubTactic = tactic(1, TacticSkillType::SPIKED_TURRETS, TacticSkillType::INITIATIVE_UP);
    auto rivalTactic = tactic(2, TacticSkillType::COUNTER_SPIKES, TacticSkillType::NEXUS_REVIVE);
    clubTactic->tactic_type_locale = DB::DbString("_tactic_type_aggressive");
    rivalTactic->tactic_type_locale = DB::DbString("_tactic_type_defensive");
    auto r = tacticRound(clubTactic, rivalTactic);

    engine::GameObject& view = layout::buildMatchRoundWidgets(*canvas);
    auto panels = view.getComponentsInChildren<ui::UICEOMatchSimulatorExtendedSetTeam>();
    // Both panels are indexed from here on, so any other count has to stop the test.
    ASSERT_EQ(panels.size(), 2u);
    // Each panel gets its own side's stats first, then the opponent's, its side number (0 club, 1
    // rival) and its own building maxima. The next call mirrors this for the rival.
    panels[0]->Init(r->myStats, r->rivalStats, 0, r->myTowersMaxHP, r->myNexusMaxHP);
    panels[1]->Init(r->rivalStats, r->myStats, 1, r->rivalTowersMaxHP, r->rivalNexusMaxHP);
    auto* buttons = view.getComponentInChildren<ui::UICEOMatchSimulatorGameButtons>();
    auto* rival = view.getComponentInChildren<ui::UICEOMatchSimulatorRivalCommands>();
    auto* log = view.getComponentInChildren<ui::UICEOMatchSimulatorGameLog>();
    auto* dragon = view.getComponentInChildren<ui::UICEOMatchSimulatorExtendedDragon>();
    auto* info = view.getComponentInChildren<ui::UICEOMatchSimulatorInfoPanelController>();
    auto* mission = view.getComponentInChildren<ui::UICEOMatchSimulatorSponsorMissionBox>();
    auto chances = view.getComponentsInChildren<ui::UICEOMatchSimulatorExtendedLaneChance>();
    buttons->Init(nullptr);
    rival->Init(nullptr);
    log->Init(clubSide.team, rivalSide.team);
    log->Clear();
    dragon->Init();
    // The widget's place among the children is taken as its lane number, so their order in the
    // layout must follow the order of LaneFight.
    for (size_t i = 0; i < chances.size(); ++i)
        chances[i]->Init(static_cast<LaneFight>(i));
    info->Init();
    mission->SetUpForRound();

    // The club took the rival's top tower, lost a gamer in the middle and moved two sliders.
    int tower = match::towerLife(r->rivalTowersHP, LaneFight::TOP_LANE);
    panels[1]->showBuildingDamage(LaneFight::TOP_LANE, tower, tower, r->rivalNexusHP);
    // showBuildingDamage() is handed its numbers, so the round's own record is brought in line by
    // hand.
    r->rivalTowersHP[LaneFight::TOP_LANE] = 0;
    r->myTeamResult[0].kills = 2;
    r->rivalTeamResult[0].deaths = 1;
    // The panels are given the results only after the records above have been changed, so they
    // show the new numbers.
    panels[0]->refreshGamersResults(r->myTeamResult);
    panels[1]->refreshGamersResults(r->rivalTeamResult);
    // A blow of the dragon's whole life, so the picture holds it defeated.
    dragon->receiveDamage(1, dragon->maxHP, true);
    buttons->laneSliders[0]->setValue(1);
    buttons->laneSliders[2]->setValue(-1);
    buttons->laneFocusButtons[0]->onClick.invoke();
    // Set before the refresh event that follows, which makes the rival's commands show the new
    // value.
    stats->setRivalLaneAggresivity(LaneFight::MID_LANE, 1.3f);
    Bus::TriggerEvent(match::CEOMatchRefreshIACommands());
    // The entry is raised first and then released by processing its phase, so the log line appears
    // only after both calls.
    Bus::TriggerEvent(match::CEOMatchLogBuildingDamageEvent(tower, {r->myStats->gamerTotalAtts[0]},
                                                            LaneFight::TOP_LANE));
    log->processLogsOfType(match::CEOMatchLogPhaseType::BUILDING_DAMAGE);
    // The hit on the tower left a damage number and an effect that would otherwise be in the
    // picture. The dragon's effect belongs to another widget and is switched off separately.
    panels[1]->clearAllDices();
    dragon->dragonDmgEffect->setActive(false);
    ui::MatchViewSpeed::setSelected(1);

    // A fixed number of frames lets the started animations move on to the same point in each run.
    for (int i = 0; i < 40; ++i)
        engine::Runtime::get().frame();
    backend->setClearColor(engine::Color{0.04f, 0.05f, 0.08f, 1});
    // Registered before the capture, as this pass is what draws the canvases over the clear
    // colour.
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    ASSERT_TRUE(backend->capture(frame));
    expectMatchesReference(
        frame, std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "match_view_round.png");
}

TEST_F(MatchViewReferenceImage, TheScoreAfterAWonDecidingRoundLooksAsStored) {
    core::LocaleManager::locale.reset();
    core::LocaleManager::isInitialized = false;
    core::LocaleManager::getLiteral("_ui_common_round");
    // The helper runs the lambda to build the screen and then lets the given frames pass, here 60
    // * 8 = 480, before comparing.
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "match_view_score.png", 1280, 720,
        [&] {
            auto& score = layout::buildMatchScore(*canvas);
            score.InitStart(nullptr, 2);
            auto result = std::make_shared<match::MatchCEOResult>();
            // One round lost and two won: it stands 1:1 before the third round, which decides the
            // match 2:1 for the club.
            for (bool won : {false, true, true}) {
                result->rounds.push_back(std::make_shared<match::MatchRoundResult>());
                result->rounds.back()->myTeamWin = won;
            }
            score.InitAfterRound(result, true);
        },
        60 * 8);
}

TEST_F(MatchViewReferenceImage, TheMatchScreenInTheSecondTurnOfItsFirstRoundLooksAsStored) {
    core::LocaleManager::locale.reset();
    core::LocaleManager::isInitialized = false;
    core::LocaleManager::getLiteral("_ui_match_dragon");
    matchClub->completedMissions.insert("GO_TO_TOURNAMENT");
    matchClub->chance = 60;
    expectCanvasesLookAs(
        std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "match_simulator_round.png", 1280, 720,
        [&] {
            auto fixture = nextMatch(2);
            // Both sides are filled before nameSides(), which has heroes and gamers to name only
            // then.
            clubSide = side(1);
            rivalSide = side(2);
            nameSides();
            DB::DAO::kyn_team_data->getByid(2)->name = DB::DbString("Red Rivals");
            for (auto [type, key] :
                 {std::pair{TacticSkillType::SPIKED_TURRETS, "_tactical_skill_spiked_turrets"},
                  std::pair{TacticSkillType::INITIATIVE_UP, "_tactical_skill_initiative_up"}}) {
                tacticSkill(type, 1);
                DB::DAO::Ceo_List_Tacticals_Skills->getByid(static_cast<int>(type))->locale =
                    DB::DbString(key);
            }
            auto clubTactic =
                tactic(1, TacticSkillType::SPIKED_TURRETS, TacticSkillType::INITIATIVE_UP);
            auto rivalTactic =
                tactic(2, TacticSkillType::INITIATIVE_UP, TacticSkillType::SPIKED_TURRETS);
            clubTactic->tactic_type_locale = DB::DbString("_tactic_type_aggressive");
            rivalTactic->tactic_type_locale = DB::DbString("_tactic_type_defensive");
            // The two tactics reach the screen by different ways: the club's id through its team
            // row, the rival's through the match preparation. The ids must match those given to
            // tactic() above.
            DB::DAO::Ceo_Team_Data->getByid(1)->tacticId = 1;
            preparation->tacticId = 2;
            // The match data is static and in place before the screen is created and initialised.
            match::KYNMatchSimulator::matchData =
                std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
            // The screen is instantiated by name below, so its layout has to be registered first.
            layout::registerScreenLayouts(engine::Runtime::get());
            engine::GameObject* root =
                engine::Runtime::get().instantiate("GUI_CEO_Match_Simulator", &canvas->transform());
            // The true also finds a screen that is still inactive; it is activated before Init.
            auto* screen = root->getComponentInChildren<ui::UICEOMatchSimulator>(true);
            screen->gameObject().setActive(true);
            screen->Init(clubSide.gamers, clubSide.picks, rivalSide.gamers, rivalSide.picks, 0, 0);
            auto& view = *screen->extendedRoundPanel;
            // Plays real frames up to the first one in which the second turn is at step 3 or
            // later. The cap of 3600 frames keeps a stalled match from looping forever, and the
            // picture then differs. Since the playing is done here, the helper needs only 1 more
            // frame.
            for (int i = 0; i < 60 * 60 && !(view.turnsPlayed == 2 && view.currentStep >= 3); ++i)
                engine::Runtime::get().frame();
        },
        1);
}

}  // namespace

// The team training screen built from its layout over a club of five: tactics 3 and 4 may be
// trained (tactic 9 may not), heroes 11 to 16 may be given.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../club/flow/recording_screens.h"
#include "../../../support/canvas_reference.h"
#include "../../framework/widgets/card_controls.h"
#include "club/club_team_fixture.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactics.h"
#include "data/club/stats_change_log.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "ui/club/training/team_training.h"
#include "ui/club/training/team_training_layouts.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/framework/widgets/tactic_box.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using Screen = ui::UICEOTeamTraining;

// A test calls start() to load the club and then opened() to build the screen over it; the helpers
// after that go through `training`, so they work only once opened() has run.
class TeamTrainingTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        screens = std::make_shared<RecordingScreens>();
        installScreens(screens);
    }
    void TearDown() override { uninstallScreens(); }

    // The club with that many gamers, at positions 1 and on.
    void start(int count = 5) {
        std::vector<std::vector<std::string>> heroes;
        for (int id = 11; id <= 16; ++id)
            heroes.push_back({std::to_string(id), "_hero_" + std::to_string(id), "1", "5", "12"});
        // Indexed by id - 1, so start() takes a count from 0 to 5; a sixth gamer would need a
        // sixth nick.
        const char* nicks[] = {"Nova", "Rook", "Vex", "Juno", "Kite"};
        std::vector<Gamer> gamers;
        std::vector<std::vector<std::string>> bios;
        for (int id = 1; id <= count; ++id) {
            // The gamer's id and position are the same number: start(4) fills positions 1 to 4 and
            // leaves the fifth empty.
            gamers.push_back({id, kClub, id});
            bios.push_back({std::to_string(id), nicks[id - 1]});
        }
        // The three tables are joined into one text. Tactic 9 differs from 3 and 4 in its visible
        // column, "0" instead of "1", which is what the count of two cards in the first test rests
        // on.
        loadClub(gamers,
                 tableSection("Ceo_Tactics_Qor",
                              {"id", "tactic_type", "tactic_type_locale", "tactic_1_id",
                               "tactic_2_id", "visible"},
                              {{"3", "balanced", "_tactic_balanced", "3", "4", "1"},
                               {"4", "push", "_tactic_push", "3", "4", "1"},
                               {"9", "hidden", "_tactic_hidden", "3", "4", "0"}}) +
                     tableSection("Ceo_List_Heroes",
                                  {"id", "loca_name", "type", "skill1Id", "skill2Id"}, heroes) +
                     tableSection("Character_Bio", {"id", "Nick"}, bios));
        startClub();
    }

    // Builds the screen by hand: the component goes onto the root, the layout is expanded onto
    // that same root, and then FillData() and ShowData() run in that order. `training` is set
    // last, so box(), give(), pick() and canTrain() must wait for this call.
    Screen& opened() {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
        auto* root = engine::GameObject::create("GUI_CEO_Team_Training");
        root->transform().setParent(&canvas->transform(), false);
        auto* screen = root->addComponent<Screen>();
        toolkit::expandOnto(layout::teamTrainingLayout(), *root);
        screen->FillData();
        screen->ShowData();
        training = screen;
        return *screen;
    }

    // Counts from 0 while gamers count from 1: box(0) belongs to the gamer at position 1.
    ui::UICEOTeamTrainingGamerBox& box(int index) { return *training->gamersBox[index]; }
    static DB::CCeo_List_HeroesPtr hero(int id) { return DB::DAO::Ceo_List_Heroes->getByid(id); }
    // The box's hero as the chooser hands it back.
    void give(int index, int heroId) { box(index).onHeroChosen(hero(heroId)); }
    // Heroes 11 to 15 go to boxes 0 to 4, which leaves hero 16 free for a test that needs one
    // nobody holds. The line-up must have five gamers.
    void giveAll() {
        for (int i = 0; i < 5; ++i)
            give(i, 11 + i);
    }
    // A click on the card of that tactic.
    void pick(int tacticId) {
        // Returning from inside the loop ends the walk over the cards as soon as the click has
        // run, so the failure below is reported only when no card has that tactic.
        for (const auto& card : training->listTacticBoxes)
            if (card->tactic->id == tacticId) return card->tacticButton->onClick.invoke();
        ADD_FAILURE() << "no card for tactic " << tacticId;
    }
    bool canTrain() const { return training->trainingButton->interactable(); }

    // Kept by the fixture as well as installed, so a test can mark a screen as open and check
    // afterwards that it was closed.
    std::shared_ptr<RecordingScreens> screens;
    // Not owned: it points at the component of the screen built last and is null until opened()
    // has run.
    Screen* training = nullptr;
};

// The button depends on two choices that can come in either order, so it has to be brought up to
// date after a tactic as well as after a hero.
TEST_F(TeamTrainingTest, TrainStaysOffUntilATacticAndEveryGamerHasAHero) {
    struct Case {
        const char* what;
        bool tacticFirst;
    };
    for (const Case c : {Case{"tactic first", true}, Case{"heroes first", false}}) {
        SCOPED_TRACE(c.what);
        // Both orders run in one test, so each pass builds its own club and screen; opened() then
        // moves `training` on to the new one.
        freshCase();
        start();
        opened();
        // Only the trainable tactics are listed, and nothing is chosen yet.
        ASSERT_EQ(training->listTacticBoxes.size(), 2u);
        EXPECT_FALSE(canTrain());
        EXPECT_TRUE(training->choseATacticGO->activeSelf());
        EXPECT_FALSE(training->selectedTacticBox->gameObject().activeSelf());
        if (c.tacticFirst) pick(4);
        // Stops one short of five. In the second pass the tactic comes after these heroes, so both
        // passes meet again at the check below.
        for (int i = 0; i < 4; ++i)
            give(i, 11 + i);
        if (!c.tacticFirst) pick(4);
        // Whatever the order, tactic 4 and heroes 11 to 14 are set here, so the missing fifth hero
        // is what holds the button off.
        EXPECT_FALSE(canTrain()) << "four heroes";
        give(4, 15);
        EXPECT_TRUE(canTrain());
        EXPECT_EQ(training->tactic->id, 4);
        EXPECT_TRUE(training->selectedTacticBox->gameObject().activeSelf());
        EXPECT_FALSE(training->choseATacticGO->activeSelf());
        // Choosing a tactic also closes the list, so it must be opened again before another card
        // can be focused.
        EXPECT_FALSE(training->tacticsGO->activeSelf());
        // The chosen card alone keeps its mark.
        for (const auto& card : training->listTacticBoxes)
            EXPECT_EQ(card->selectedImage->gameObject().activeSelf(), card->tactic->id == 4);
    }
}

// A hero can be held by one gamer at a time, and the latest choice wins: the earlier holder loses
// the hero instead of the new one being turned down.
TEST_F(TeamTrainingTest, AHeroGivenToASecondGamerLeavesTheFirst) {
    start();
    opened();
    pick(3);
    giveAll();
    ASSERT_TRUE(canTrain());
    // Gamer 1 takes the hero of gamer 2.
    give(0, 12);
    EXPECT_EQ(box(0).heroSelected->id, 12);
    EXPECT_EQ(box(1).heroSelected, nullptr);
    EXPECT_FALSE(box(1).heroBox->gameObject().activeSelf());
    EXPECT_TRUE(box(1).selectedHeroButton->gameObject().activeSelf());
    // The choice is kept twice, in the box and in heroesSelected. Both must change together, or
    // the box would show one line-up and the training hold another.
    EXPECT_EQ(training->heroesSelected[0]->id, 12);
    EXPECT_EQ(training->heroesSelected[1], nullptr);
    EXPECT_FALSE(canTrain());
    // A chooser left without a hero empties the box and its place in the training.
    give(1, 16);
    ASSERT_TRUE(canTrain());
    // A null hero is a valid answer from the chooser and means none. Box 1 was filled with 16
    // first, so there is something to clear.
    box(1).onHeroChosen(nullptr);
    EXPECT_EQ(training->heroesSelected[1], nullptr);
    EXPECT_FALSE(canTrain());
}

// The button needs five heroes, not just one for each box on show: with four gamers the fifth box
// is hidden, and a tactic plus four heroes is still too few.
TEST_F(TeamTrainingTest, ALineUpShortOfFiveGamersNeverTrains) {
    start(4);
    opened();
    EXPECT_FALSE(box(4).gameObject().activeSelf());
    pick(3);
    for (int i = 0; i < 4; ++i)
        give(i, 11 + i);
    EXPECT_FALSE(canTrain());
}

// The button can be clicked here, since a tactic and five heroes are set, yet the click ends in a
// logged warning and a closed screen, with no row added to either table.
TEST_F(TeamTrainingTest, TrainIsRefusedAndClosesTheScreenWithoutAChange) {
    start();
    opened();
    pick(3);
    giveAll();
    // opened() builds the screen without going through `screens`, so it is marked open by hand.
    // Without this the count of 0 below would hold even if nothing had been closed.
    screens->open.insert(ui::GUIType::CEO_TEAM_TRAINING);
    // Taken before the click, so the check compares with what the club started with and doesn't
    // assume an empty table.
    const size_t domains = DB::DAO::Ceo_Gamer_Tactic_Domain->count();
    // Must exist before the click to catch its warning.
    engine::LogCapture log;
    training->trainingButton->onClick.invoke();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "CAN NOT EXECUTE TASK, MATCH OR NIGHT COMMING SOON!"));
    EXPECT_EQ(screens->open.count(ui::GUIType::CEO_TEAM_TRAINING), 0u);
    EXPECT_EQ(DB::DAO::Ceo_Stats_Change_Log->count(), 0u);
    EXPECT_EQ(DB::DAO::Ceo_Gamer_Tactic_Domain->count(), domains);
}

TEST_F(TeamTrainingTest, TheKeyboardAndThePadReachEveryControl) {
    engine::ui::Screen::setSize(1920, 1080);
    // Made only when there is none yet, since one from an earlier test may still be current.
    if (!engine::ui::EventSystem::current())
        engine::GameObject::create("EventSystem")->addComponent<engine::ui::EventSystem>();
    start();
    opened();
    cards::useKeyboard();
    // Collected after opened(), because the tactic cards depend on the loaded tables. The train
    // button is left out: it is off until the heroes are given and gets its own check at the end.
    std::vector<engine::GameObject*> controls{&training->showTacticsButton->gameObject()};
    for (const auto& card : training->listTacticBoxes)
        controls.push_back(&card->tacticButton->gameObject());
    for (const auto& gamer : training->gamersBox)
        controls.push_back(&gamer->selectedHeroButton->gameObject());
    for (engine::GameObject* control : controls) {
        SCOPED_TRACE(control->name());
        EXPECT_TRUE(ui_input::tabTo(*control));
    }
    // Return on a tactic card chooses it.
    ASSERT_TRUE(ui_input::tabTo(training->listTacticBoxes[1]->tacticButton->gameObject()));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(training->tactic->id, 4);
    // With the pad, A on the focused card does the same.
    cards::useGamepad(true);
    // The choice of tactic 4 closed the list, so it is opened again before its first card is
    // selected.
    training->showTacticsButton->onClick.invoke();
    training->listTacticBoxes[0]->tacticButton->getComponent<engine::ui::Selectable>()->select();
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(training->tactic->id, 3);
    // Once every gamer has a hero, train is reachable too.
    giveAll();
    EXPECT_TRUE(ui_input::tabTo(training->trainingButton->gameObject()));
}

// Recorded with VANTARO_UPDATE_REFERENCES=1 ./game_tests
// --gtest_filter='TeamTrainingTest.TheScreen*'
TEST_F(TeamTrainingTest, TheScreenWithATacticAndTwoHeroesLooksAsStored) {
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "team_training.png",
                         1280, 720, [&] {
                             // The locale is dropped and asked for a literal before anything is
                             // built, so the texts in the picture don't depend on the state an
                             // earlier test left. The literal itself is not used.
                             core::LocaleManager::locale.reset();
                             core::LocaleManager::isInitialized = false;
                             core::LocaleManager::getLiteral("_ui_team_training_train");
                             start();
                             opened();
                             pick(3);
                             // Boxes 0 and 2 are filled and the others stay empty, so the picture
                             // holds both looks of a box, side by side.
                             give(0, 11);
                             give(2, 13);
                         });
}

}  // namespace

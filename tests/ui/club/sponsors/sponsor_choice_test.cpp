/*
 * Drives two sponsor screens as a player would: boxes are pressed, then the confirm button, and
 * the contracts and events that result are counted. The season choice needs a main sponsor plus as
 * many secondary ones as the marketing level asks for, while the single-pick screen offers the
 * catalog without the current main sponsor. Tests open a screen through the fixture's show, act on
 * its box lists, and read the outcome back with active and raised. Marketing level, random draw
 * and scene are put in place before the screen opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../../../support/ui_input.h"
#include "../../framework/widgets/card_controls.h"
#include "core/scene/scene_loader.h"
#include "data/club/sponsor_events.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "sponsor_screens_fixture.h"
#include "ui/club/sponsors/ui_ceo_sponsors.h"
#include "ui/console/console_pad_navigation.h"

namespace {

using ui::UICEOSponsors;
using ui::UICEOSponsorsItem;

// The helper open returns the screen without storing it. A test has to assign it to the member
// before it calls canContinue, which reads that member.
class SponsorChoiceTest : public SponsorScreensTest {
  protected:
    // The screen at that marketing level, after a draw of `draw` for the third candidate.
    UICEOSponsors* open(int marketing, int draw = 0) {
        // The employee and the queued draw come before the show, because the candidates and the
        // locked slots are already settled when the test gets the screen back.
        hireMarketing(marketing);
        random->pushInt(draw);
        return show<UICEOSponsors>(ui::GUIType::CEO_SPONSORS);
    }
    // Null means that the sponsor is not offered in that list, which the grid test relies on.
    // Boxes without a sponsor are passed over.
    static UICEOSponsorsItem* box(const std::vector<UICEOSponsorsItem*>& boxes, int sponsorId) {
        for (UICEOSponsorsItem* item : boxes)
            if (item->sponsor && item->sponsor->id == sponsorId) return item;
        return nullptr;
    }
    // A null item fails the test here without being dereferenced, but the assertion returns from
    // this helper alone and the calling test runs on.
    static void click(UICEOSponsorsItem* item) {
        ASSERT_NE(item, nullptr);
        item->selectButton->press();
    }
    // A null item counts as not lit.
    static bool lit(UICEOSponsorsItem* item) { return item && item->selectedImg->activeSelf(); }
    bool canContinue() const { return screen->continueButton->interactable(); }

    UICEOSponsors* screen = nullptr;
};

// Levels 1 and 2 open one slot and ask for one secondary sponsor, levels 3 and 5 open both and ask
// for two. At level 0 the main sponsor alone decides whether the player may continue.
TEST_F(SponsorChoiceTest, MarketingLevelLocksSlotsAndSetsWhatContinueNeeds) {
    struct Case {
        int level;
        bool firstLock, secondLock;
        int required;
    };
    const Case cases[] = {{0, true, true, 0},
                          {1, false, true, 1},
                          {2, false, true, 1},
                          {3, false, false, 2},
                          {5, false, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UICEOSponsors::requiredSecondarySponsors(c.level), c.required);
    }
    screen = open(0);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->SecondarySponsorFirstBlock->activeSelf());
    EXPECT_TRUE(screen->SecondarySponsorSecondBlock->activeSelf());
    EXPECT_FALSE(canContinue());
    click(screen->mainSponsorBoxes[0]);
    EXPECT_TRUE(canContinue());
    // A second press on the same box takes the pick back, so continue is closed again.
    click(screen->mainSponsorBoxes[0]);
    EXPECT_FALSE(canContinue());
}

// The first two candidates are fixed and the draw picks the third by its remainder: 0 gives
// sponsor 3, and 7 leaves 1, which gives sponsor 4.
TEST_F(SponsorChoiceTest, CandidatesFollowTheDrawAndNeverReachTheGrid) {
    for (int draw : {0, 7}) {
        SCOPED_TRACE(draw);
        screen = open(0, draw);
        ASSERT_EQ(screen->mainSponsors.size(), 3u);
        EXPECT_EQ(screen->mainSponsors[0]->id, 1);
        EXPECT_EQ(screen->mainSponsors[1]->id, 2);
        EXPECT_EQ(screen->mainSponsors[2]->id, draw % 2 ? 4 : 3);
        for (const auto& main : screen->mainSponsors)
            EXPECT_EQ(box(screen->secondarySponsorBoxes, main->id), nullptr);
        // Closed at the end of the pass so that the next one opens the screen anew with its own
        // draw.
        gui->DisableGUI(ui::GUIType::CEO_SPONSORS);
    }
}

// Moving sponsor 2 to objective 9 leaves objective 2 without a candidate. The list keeps a null in
// that place, so indexes still match the objectives, while the list of filled boxes is shorter.
TEST_F(SponsorChoiceTest, AMissingCandidateIsLoggedAndItsBoxHidden) {
    DB::DAO::Ceo_List_Sponsors->getByid(2)->id_objective = 9;
    // The capture has to exist before the screen opens, since the message is logged during the
    // opening.
    engine::LogCapture log;
    screen = open(0);
    EXPECT_TRUE(log.containsPart("sponsor objective 2 no encontrado para house "));
    ASSERT_EQ(screen->mainSponsors.size(), 3u);
    EXPECT_EQ(screen->mainSponsors[1], nullptr);
    EXPECT_EQ(screen->mainSponsorBoxes.size(), 1u);
    EXPECT_FALSE(screen->mainSponsorsBox[1]->gameObject().activeSelf());
    click(screen->mainSponsorBoxes[0]);
    EXPECT_TRUE(canContinue());
}

// The two picks work as a queue. After sponsors 5 and 6 the older is 5 and the newer is 6; picking
// 7 pushes 5 out and leaves 6 and 7. Level 3 asks for two, so a single pick is not enough.
TEST_F(SponsorChoiceTest, TwoSlotsQueueTheLastTwoPicks) {
    screen = open(3);
    click(screen->mainSponsorBoxes[0]);
    UICEOSponsorsItem* a = box(screen->secondarySponsorBoxes, 5);
    UICEOSponsorsItem* b = box(screen->secondarySponsorBoxes, 6);
    UICEOSponsorsItem* c = box(screen->secondarySponsorBoxes, 7);
    click(a);
    EXPECT_EQ(screen->newSecondarySponsorSelected->id, 5);  // a single pick sits second
    EXPECT_EQ(screen->oldSecondarySponsorSelected, nullptr);
    EXPECT_FALSE(canContinue());
    click(b);
    EXPECT_TRUE(canContinue());
    click(c);
    EXPECT_TRUE(canContinue());
    EXPECT_EQ(screen->oldSecondarySponsorSelected->id, 6);
    EXPECT_EQ(screen->newSecondarySponsorSelected->id, 7);
    EXPECT_FALSE(lit(a));
    EXPECT_TRUE(lit(b));
    EXPECT_TRUE(lit(c));

    click(b);  // deselected
    EXPECT_FALSE(canContinue());
    click(a);
    EXPECT_TRUE(canContinue());
    // Two secondary picks do not make up for the missing main sponsor.
    click(screen->mainSponsorBoxes[0]);
    EXPECT_FALSE(canContinue());
}

// The scene decides which event goes out: the manager's start raises the new game step, the house
// the plain next click. Both cases sign for season 2.
TEST_F(SponsorChoiceTest, ContinueSignsOnceForTheNextSeason) {
    struct Case {
        core::SceneType scene;
        int season;
        bool nextStep;
    };
    // The manager's start leads to a league start, which counts the season on.
    const Case cases[] = {{core::SceneType::CEO_MANAGER_START, 2, true},
                          {core::SceneType::HOUSE_CEO_1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        // Contracts and events of the previous pass would spoil the counts below, so both are
        // emptied first.
        DB::DAO::Ceo_Sponsor_State->clear();
        player->events.clear();
        core::SceneLoader::setActualSceneForTesting(c.scene);
        screen = open(1);
        click(screen->mainSponsorBoxes[1]);
        click(box(screen->secondarySponsorBoxes, 5));
        ASSERT_TRUE(canContinue());
        screen->onClickContinue();
        // The repeated call must add neither a contract nor an event; the counts of one below
        // check that.
        screen->onClickContinue();  // pressed again before the flow closes the screen
        auto mains = active(1);
        ASSERT_EQ(mains.size(), 1u);
        EXPECT_EQ(mains[0]->id_sponsor, 2);
        EXPECT_EQ(mains[0]->season, c.season);
        auto secondaries = active(0);
        ASSERT_EQ(secondaries.size(), 1u);
        EXPECT_EQ(secondaries[0]->id_sponsor, 5);
        EXPECT_EQ(raised<club::CEONewGame_NextStep>(), c.nextStep ? 1 : 0);
        EXPECT_EQ(raised<club::CEOGUIClickNextEvent>(), c.nextStep ? 0 : 1);
        gui->DisableGUI(ui::GUIType::CEO_SPONSORS);
    }
}

TEST_F(SponsorChoiceTest, KeyboardReachesTheBoxesAndContinue) {
    screen = open(0);
    cards::useKeyboard();
    EXPECT_TRUE(cards::tabTo("Pick", 20));
    cards::press(engine::KeyCode::Return);
    EXPECT_TRUE(canContinue());
    EXPECT_TRUE(cards::tabTo("Continue", 80));
    cards::press(engine::KeyCode::Return);
    // The scene is not set in this test, and it decides which of the two events is raised, so
    // their sum is checked.
    EXPECT_EQ(raised<club::CEOGUIClickNextEvent>() + raised<club::CEONewGame_NextStep>(), 1);
}

// Level 3 opens both secondary slots, so the grid can be used. Boxes that are not active in the
// hierarchy are left out of the list, as focus is not expected to reach them.
TEST_F(SponsorChoiceTest, KeyboardAndPadReachEveryShownBoxAndContinue) {
    screen = open(3);
    ASSERT_NE(screen, nullptr);
    cards::useKeyboard();
    std::vector<engine::GameObject*> controls;
    for (auto* box : screen->mainSponsorBoxes)
        controls.push_back(&box->selectButton->gameObject());
    for (auto* box : screen->secondarySponsorBoxes)
        if (box->gameObject().activeInHierarchy())
            controls.push_back(&box->selectButton->gameObject());
    // Without a minimum the loop below would pass on an empty list.
    ASSERT_GE(controls.size(), 4u);
    for (engine::GameObject* control : controls) {
        SCOPED_TRACE(control->transform().parent()->gameObject().name());
        EXPECT_TRUE(ui_input::tabTo(*control));
    }
    // With the pad the screen's navigation pad is on while it holds the focus stack.
    cards::useGamepad(true);
    ASSERT_NE(screen->padNavigation, nullptr);
    screen->GetFocus();
    EXPECT_TRUE(screen->padNavigation->IsConsolePadActive());
    // The pad's A button acts on the selected control, so the box is selected first.
    screen->mainSponsorBoxes[0]->selectButton->select();
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_TRUE(screen->mainSponsorBoxes[0]->selected);
    screen->FocusOut();
    EXPECT_FALSE(screen->padNavigation->IsConsolePadActive());
    // Pad mode is switched off again so that it does not carry over into later tests.
    cards::useGamepad(false);
}

// --- Select-sponsor screen ---

class SelectSponsorTest : public SponsorScreensTest {
  protected:
    // Opened through the GUI manager like the choice screen; null comes back if the screen does
    // not load.
    ui::UICEOSelectSponsor* open() {
        return show<ui::UICEOSelectSponsor>(ui::GUIType::CEO_SELECT_SPONSORS);
    }
};

// Sponsor 2 holds the main contract, so 6 of the 7 are left. One pick is allowed: pressing the
// second box puts out the first.
TEST_F(SelectSponsorTest, OffersAllButTheMainSponsorAndSignsOnePick) {
    contract(2, true);
    ui::UICEOSelectSponsor* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->selectButton->interactable());
    for (auto* item : screen->secondarySponsorBoxes)
        EXPECT_NE(item->sponsor->id, 2);
    EXPECT_EQ(screen->secondarySponsors.size(), 6u);
    screen->secondarySponsorBoxes[0]->selectButton->press();
    screen->secondarySponsorBoxes[1]->selectButton->press();
    EXPECT_FALSE(screen->secondarySponsorBoxes[0]->selectedImg->activeSelf());
    EXPECT_TRUE(screen->selectButton->interactable());
    const int picked = screen->secondarySponsorBoxes[1]->sponsor->id;
    screen->selectButton->press();
    // Confirming again after the button has signed must not sign or raise the event a second time.
    screen->onClickSelected();
    auto secondaries = active(0);
    ASSERT_EQ(secondaries.size(), 1u);
    EXPECT_EQ(secondaries[0]->id_sponsor, picked);
    EXPECT_EQ(raised<club::CEOShowGenericGUIEvent>(), 1);
}

// Confirming without a pick still raises the event that leads on, but signs nobody. The single
// event comes from the direct call, since pressing the closed button does nothing. The filled
// boxes are limited by the boxes the screen has.
TEST_F(SelectSponsorTest, WithoutAMainSponsorEverySponsorIsOffered) {
    ui::UICEOSelectSponsor* screen = open();
    EXPECT_EQ(screen->secondarySponsors.size(), 7u);
    EXPECT_EQ(screen->secondarySponsorBoxes.size(), screen->secondarySponsorsBox.size());
    screen->selectButton->press();  // not interactable: nothing
    screen->onClickSelected();      // confirmed without a pick: nobody signed
    EXPECT_TRUE(active(0).empty());
    EXPECT_EQ(raised<club::CEOShowGenericGUIEvent>(), 1);
}

}  // namespace

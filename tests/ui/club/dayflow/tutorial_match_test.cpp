/*
 * Drives the first-match tutorial from its opening step to the live match, once by invoking button
 * events, once by clicks on laid-out buttons and once by Return alone. Each press sends a step
 * number to the screen's animator, and animation events type the speeches, whose buttons appear a
 * second later. Time passes only as the tests run frames, so waits are counted in frames. Skip and
 * finish both close the tutorial and open the match simulator.
 */
#include <set>
#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "core/localization/locale_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/club/match/simulator/match_simulator.h"
#include "ui/framework/screen_fixture.h"

namespace {

class TutorialMatchTest : public ScreenTest {
  protected:
    // Two picks for the own side and one for the rival, so that a test on the simulator can tell
    // the sides apart by their counts.
    ui::UICEOTutorialMatch* open() {
        manager->ShowGUI(ui::GUIType::CEO_TUTORIAL_MATCH);
        auto* screen = dynamic_cast<ui::UICEOTutorialMatch*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL_MATCH)));
        if (screen)
            screen->Init({}, {match::HeroPick(1, nullptr), match::HeroPick(2, nullptr)}, {},
                         {match::HeroPick(6, nullptr)}, 61, 39);
        return screen;
    }
};

// Next sends 0 and 3, talk sends 2 and 5: a talk press passes over one number (1, then 4). The
// counter ends one past the last number sent, at 6.
TEST_F(TutorialMatchTest, NextAndTalkInTurnSendSteps0235) {
    ui::UICEOTutorialMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->anim);
    std::vector<int> sent;
    // The talking button shows when the animation types its speech.
    screen->talkingContinueButton->gameObject().setActive(true);
    for (engine::ui::Button* button :
         {screen->nextStepButton.get(), screen->talkingContinueButton.get(),
          screen->nextStepButton.get(), screen->talkingContinueButton.get()}) {
        // Invoking the event runs its listeners directly, with no layout, hit test or selection
        // involved.
        button->onClick.invoke();
        sent.push_back(screen->anim->getInteger("Step"));
    }
    EXPECT_EQ(sent, (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(screen->tutorialStep, 6);
}

TEST_F(TutorialMatchTest, SkipBeforeAnyStepStartsTheMatchWithTheGivenValues) {
    ui::UICEOTutorialMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    // No step has been played, so this also shows that the values given to Init are enough to
    // start the match.
    screen->skipButton->onClick.invoke();
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_MATCH));
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_SIMULATOR));
    auto* simulator = dynamic_cast<ui::UICEOMatchSimulator*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_SIMULATOR)));
    ASSERT_NE(simulator, nullptr);
    // The live match works its win powers out again for its first round; the picks stay.
    EXPECT_EQ(simulator->myHeroes.size(), 2u);
    // Two and one, as passed to Init: the picks reached the simulator and the sides were not
    // swapped.
    EXPECT_EQ(simulator->rivalHeroes.size(), 1u);
}

TEST_F(TutorialMatchTest, TheTypedSpeechShowsItsButtonASecondLater) {
    ui::UICEOTutorialMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    // The event is delivered by hand, so the test does not depend on the animation reaching that
    // point. A false result would mean that nothing handled this name.
    ASSERT_TRUE(screen->receiveAnimationEvent("AnimTypingStep11"));
    EXPECT_FALSE(screen->talkingText->text().empty());
    // Checked before any frame runs: the text is there at once, the button is not.
    EXPECT_FALSE(screen->finishButton->gameObject().activeSelf());
    // 90 frames at 60 a second are 1.5 s, which leaves half a second beyond the delay.
    for (int frame = 0; frame < 90; ++frame)
        engine::Runtime::get().frame();
    EXPECT_TRUE(screen->finishButton->gameObject().activeSelf());
}

TEST_F(TutorialMatchTest, PressingWhatEachStepShowsTypesBothSpeechesAndFinishStartsTheMatch) {
    ui::UICEOTutorialMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    auto* events = engine::ui::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // Takes a null reference as not shown, and looks at the whole hierarchy, so a button under a
    // hidden parent does not count as shown either.
    auto shown = [](const engine::Ref<engine::ui::Button>& button) {
        return button && button->gameObject().activeInHierarchy();
    };
    auto wait = [](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame)
            engine::Runtime::get().frame();
    };
    // The starting state for the last check on this canvas, which expects the flag to be off once
    // the steps have played.
    ASSERT_TRUE(screen->leftTopCanvas.front()->overrideSorting);
    // Nothing plays before the first press.
    wait(1);
    EXPECT_TRUE(screen->talkingText->text().empty());
    ASSERT_TRUE(shown(screen->nextStepButton));

    // The caption under the map tells what each step between the speeches shows.
    engine::ui::Text* caption = nullptr;
    // Found by its object name, so renaming the caption in the layout makes the assertion below
    // fail.
    for (auto* text : screen->anim->gameObject().getComponentsInChildren<engine::ui::Text>(true))
        if (text->gameObject().name() == "Step Caption") caption = text;
    ASSERT_NE(caption, nullptr);
    auto* core = screen->coreAnim ? screen->coreAnim->getComponent<engine::ui::Image>() : nullptr;
    ASSERT_NE(core, nullptr);
    // White is the untouched colour; the check after the loop relies on it to see that step 10
    // changed it.
    EXPECT_EQ(core->color, engine::Color::white());

    std::vector<std::string> speeches, captions;
    std::vector<int> steps;
    // A run through 0 and then 2 to 11 takes eleven presses, so the limit of 20 is reached only if
    // the tutorial never gets to its finish button.
    for (int press = 0; press < 20 && !shown(screen->finishButton); ++press) {
        // While a speech offers its own button that one is pressed; otherwise next is, and the
        // assertion fails if neither is shown.
        engine::ui::Button* next = shown(screen->talkingContinueButton)
                                       ? screen->talkingContinueButton.get()
                                       : screen->nextStepButton.get();
        ASSERT_TRUE(shown(next)) << "no button leads on after step " << screen->tutorialStep;
        // Laid out as a drawn frame lays it out, then clicked where it shows.
        engine::ui::layoutCanvases(1920, 1080);
        events->clickObject(next->gameObject());
        // Read straight after the click, before the wait lets the animation play on.
        steps.push_back(screen->anim->getInteger("Step"));
        // Two seconds cover the typed speech and the further second before its button shows, so
        // the next turn of the loop sees the right button.
        wait(2);
        // Texts are collected once per press, so a speech that stayed on into later steps would be
        // counted again and break the expected total of two.
        if (!screen->talkingText->text().empty()) speeches.push_back(screen->talkingText->text());
        if (!caption->text().empty()) captions.push_back(caption->text());
    }
    ASSERT_TRUE(shown(screen->finishButton));
    EXPECT_EQ(steps.front(), 0);
    EXPECT_EQ(steps.back(), 11);
    ASSERT_EQ(speeches.size(), 2u);
    EXPECT_EQ(speeches[0], core::LocaleManager::getLiteral("_ui_ceo_tip_tutorial_match_0"));
    EXPECT_EQ(speeches[1], core::LocaleManager::getLiteral("_ui_ceo_tip_tutorial_match_11"));
    // Steps 2 to 10, each with its own caption; none stays over the closing speech.
    ASSERT_EQ(captions.size(), 9u);
    // A set drops duplicates, so equal sizes mean that no caption came twice.
    EXPECT_EQ(std::set<std::string>(captions.begin(), captions.end()).size(), captions.size());
    EXPECT_EQ(captions.front(), core::LocaleManager::getLiteral("_ui_ceo_tutorial_match_step_2"));
    EXPECT_TRUE(caption->text().empty());
    EXPECT_NE(core->color, engine::Color::white()) << "the rival's core fell at step 10";
    // The top panels gave up their own sorting on the way.
    EXPECT_FALSE(screen->leftTopCanvas.front()->overrideSorting);

    // The finish button appeared after the last layout, so the canvases are laid out again before
    // it is clicked.
    engine::ui::layoutCanvases(1920, 1080);
    events->clickObject(screen->finishButton->gameObject());
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_MATCH));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_SIMULATOR));
}

TEST_F(TutorialMatchTest, ReturnAloneWalksThroughToTheLiveMatch) {
    ui::UICEOTutorialMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    ui_input::useKeyboard();
    // The one tab of this test. From here on, selection has to pass by itself to whichever button
    // each step shows, or Return would press nothing and the loop would run out.
    ASSERT_TRUE(ui_input::tabTo(screen->nextStepButton->gameObject()));
    for (int press = 0; press < 20 && manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_MATCH);
         ++press) {
        ui_input::press(engine::KeyCode::Return);
        // 120 frames are two seconds, long enough for a speech's button to appear before the next
        // Return.
        for (int frame = 0; frame < 120; ++frame)
            engine::Runtime::get().frame();
    }
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_MATCH));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_SIMULATOR));
}

}  // namespace

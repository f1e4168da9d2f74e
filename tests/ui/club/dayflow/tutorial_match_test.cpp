#include <vector>

#include "engine/ui/selectable.h"
#include "engine/world/animator.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/club/match/match_simulator.h"
#include "ui/framework/screen_fixture.h"

namespace {

class TutorialMatchTest : public ScreenTest {
  protected:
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
        button->onClick.invoke();
        sent.push_back(screen->anim->getInteger("Step"));
    }
    EXPECT_EQ(sent, (std::vector<int>{0, 2, 3, 5}));
    EXPECT_EQ(screen->tutorialStep, 6);
}

TEST_F(TutorialMatchTest, SkipBeforeAnyStepStartsTheMatchWithTheGivenValues) {
    ui::UICEOTutorialMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->skipButton->onClick.invoke();
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_MATCH));
    ASSERT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_SIMULATOR));
    auto* simulator = dynamic_cast<ui::UICEOMatchSimulator*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_SIMULATOR)));
    ASSERT_NE(simulator, nullptr);
    // The live match works its win powers out again for its first round; the picks stay.
    EXPECT_EQ(simulator->myHeroes.size(), 2u);
    EXPECT_EQ(simulator->rivalHeroes.size(), 1u);
}

TEST_F(TutorialMatchTest, TheTypedSpeechShowsItsButtonASecondLater) {
    ui::UICEOTutorialMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->receiveAnimationEvent("AnimTypingStep11"));
    EXPECT_FALSE(screen->talkingText->text().empty());
    EXPECT_FALSE(screen->finishButton->gameObject().activeSelf());
    for (int frame = 0; frame < 90; ++frame)
        engine::Runtime::get().frame();
    EXPECT_TRUE(screen->finishButton->gameObject().activeSelf());
}

}  // namespace

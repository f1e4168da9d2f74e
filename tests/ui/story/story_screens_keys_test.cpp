// The story screens' buttons by keyboard (Tab, Return) and, with gamepad control on, by pad:
// the dialogue's next button and answers, the challenge alert's accept and the game over's
// buttons.

#include <vector>

#include "../../support/ui_input.h"
#include "base/events/event_manager.h"
#include "core/screens/screen_service.h"
#include "core/screens/story_requests.h"
#include "story_screen_fixture.h"
#include "ui/story/ui_alert_challenge.h"
#include "ui/story/ui_dialogue.h"
#include "ui/story/ui_game_over.h"
#include "ui/toolkit/layout_interpreter.h"
#include "view/cinematics/cut_scene_director.h"

namespace {

using Events = core::GameMode_EventManager;
using engine::KeyCode;
using ui::GUIType;

// Each test runs twice, with GetParam() false for the keyboard and true for the pad. The fixture
// itself listens to the dialogue's two click events and records them in nexts and answers, so a
// press is judged by the event it raises and not by a call on the button.
class StoryScreensKeysTest : public StoryScreenTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        StoryScreenTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // set-up would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_NE(ui_input::useKeyboard(), nullptr);
        Events::AddListener<view::ClickedNextConversationEvent>(this, &StoryScreensKeysTest::next);
        Events::AddListener<view::ClickedAnswerConversationEvent>(this,
                                                                  &StoryScreensKeysTest::answer);
        frames(1);
    }
    void TearDown() override {
        // The listeners point at this fixture, which gtest destroys after each test, so they are
        // removed with the same object and method pairs before the base tears down.
        Events::RemoveListener<view::ClickedNextConversationEvent>(this,
                                                                   &StoryScreensKeysTest::next);
        Events::RemoveListener<view::ClickedAnswerConversationEvent>(this,
                                                                     &StoryScreensKeysTest::answer);
        StoryScreenTest::TearDown();
    }
    void next(view::ClickedNextConversationEvent&) { ++nexts; }
    void answer(view::ClickedAnswerConversationEvent& e) { answers.push_back(e.answerId); }

    // By keyboard: Tab to the control, then Return. By pad: the control takes the focus as the
    // screens give it, then A.
    void choose(engine::GameObject& control) {
        if (GetParam()) {
            // Focus that the screen has already given to the control is left as it is; it is moved
            // only when it lies elsewhere.
            if (ui_input::selectedObject() != &control) manager->SetFocus(&control);
            frames(1);
            // A failed assertion returns from choose() alone; the calling test carries on to its
            // own expectations.
            ASSERT_EQ(ui_input::selectedObject(), &control) << control.name();
            ui_input::pressPad(engine::PadButton::A);
        } else {
            ASSERT_TRUE(ui_input::tabTo(control)) << control.name();
            ui_input::press(KeyCode::Return);
        }
    }
    void padIfAsked() {
        if (GetParam()) gamepad(true);
    }

    int nexts = 0;
    std::vector<int> answers;
};

TEST_P(StoryScreensKeysTest, TheDialoguesNextButtonAndAnswersAreReached) {
    auto* screen = show<ui::UIDialogueNPC>(GUIType::TALK_NPC);
    ASSERT_NE(screen, nullptr);
    padIfAsked();
    manager->ShowGUI(GUIType::CONVERSATION_NEXT_BUTTON);
    choose(*screen->nextButton);
    EXPECT_EQ(nexts, 1);

    // The ids 4 and 7 differ from the positions 0 and 1, so getting 7 from the second child shows
    // that the event carries the answer's id and not its index.
    for (int id : {4, 7})
        toolkit::expand(layout::dialogueAnswerLayout(), *screen->answerButtonsHolder)
            .getComponent<ui::UIDialogueAnswer>()
            ->answerId = id;
    frames(1);
    auto& children = screen->answerButtonsHolder->transform().children();
    choose(children[1]->gameObject());
    EXPECT_EQ(answers, std::vector<int>{7});
}

TEST_P(StoryScreensKeysTest, TheChallengeAlertsAcceptIsReached) {
    auto* alert = load<ui::UIAlertChallenge>(GUIType::ALERT_CHALLENGE);
    ASSERT_NE(alert, nullptr);
    padIfAsked();
    // The alert was only loaded above; this request is what fills and opens it.
    core::screens().open(core::ChallengeMetRequest{"", 100});
    // The pad's focus must already be on the accept button here. choose() would move it there
    // itself and so hide a screen that opened without focus.
    if (GetParam()) {
        frames(1);
        EXPECT_EQ(ui_input::selectedObject(), &alert->acceptButton->gameObject());
    }
    choose(alert->acceptButton->gameObject());
    EXPECT_FALSE(manager->IsScreenOpen(GUIType::ALERT_CHALLENGE));
}

TEST_P(StoryScreensKeysTest, TheGameOversButtonsAreReached) {
    auto* screen = show<ui::UIGameOver>(GUIType::GAME_OVER);
    ASSERT_NE(screen, nullptr);
    padIfAsked();
    choose(screen->loadGameButton->gameObject());
    EXPECT_TRUE(manager->IsScreenOpen(GUIType::GAME_OVER)) << "loading a game does nothing";
    if (GetParam()) {
        // The last two buttons are only reached, by focus or by Tab, and never pressed.
        manager->SetFocus(&screen->mainMenuButton->gameObject());
        frames(1);
        EXPECT_EQ(ui_input::selectedObject(), &screen->mainMenuButton->gameObject());
        manager->SetFocus(&screen->loadCheckpointButton->gameObject());
        frames(1);
        EXPECT_EQ(ui_input::selectedObject(), &screen->loadCheckpointButton->gameObject());
    } else {
        EXPECT_TRUE(ui_input::tabTo(screen->mainMenuButton->gameObject()));
        EXPECT_TRUE(ui_input::tabTo(screen->loadCheckpointButton->gameObject()));
    }
}

// The parameter becomes the end of the test's name, false giving "Keyboard" and true "Pad".
INSTANTIATE_TEST_SUITE_P(StoryScreens, StoryScreensKeysTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Pad" : "Keyboard"; });

}  // namespace

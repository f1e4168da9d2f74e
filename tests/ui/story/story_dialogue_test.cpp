// The conversation screen built from its layout: it opens clean, its next button and answers
// raise their bus events, and the pad puts the focus on the first answer.

#include <vector>

#include "base/events/event_manager.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "story_screen_fixture.h"
#include "ui/story/ui_dialogue.h"
#include "ui/toolkit/layout_interpreter.h"
#include "view/cinematics/cut_scene_director.h"

namespace {

using Events = core::GameMode_EventManager;
using ui::GUIType;

// Listens on the event bus and records what the screen raises. GoogleTest builds a new fixture for
// each test, so the count and the list start empty.
class StoryDialogueTest : public StoryScreenTest {
  protected:
    void SetUp() override {
        StoryScreenTest::SetUp();
        // An ASSERT that fails in the base set-up leaves only that function, so the failure is
        // asked for here. TearDown still runs afterwards, and then removes listeners that were not
        // added.
        if (HasFatalFailure()) return;
        Events::AddListener<view::ClickedNextConversationEvent>(this, &StoryDialogueTest::next);
        Events::AddListener<view::ClickedAnswerConversationEvent>(this, &StoryDialogueTest::answer);
    }
    void TearDown() override {
        // The bus was given this fixture as the listener, so both entries must be gone before the
        // fixture is destroyed.
        Events::RemoveListener<view::ClickedNextConversationEvent>(this, &StoryDialogueTest::next);
        Events::RemoveListener<view::ClickedAnswerConversationEvent>(this,
                                                                     &StoryDialogueTest::answer);
        StoryScreenTest::TearDown();
    }
    void next(view::ClickedNextConversationEvent&) { ++nexts; }
    // Ids are kept in order and with repeats, so an answer raised twice shows up as two entries.
    void answer(view::ClickedAnswerConversationEvent& e) { answers.push_back(e.answerId); }

    ui::UIDialogueNPC* talk() { return show<ui::UIDialogueNPC>(GUIType::TALK_NPC); }
    static ui::UIDialogueAnswer* addAnswer(ui::UIDialogueNPC& screen, int id) {
        engine::GameObject& button =
            toolkit::expand(layout::dialogueAnswerLayout(), *screen.answerButtonsHolder);
        auto* answer = button.getComponent<ui::UIDialogueAnswer>();
        // The id is set once the button is already built, so the button has to read it when
        // pressed.
        answer->answerId = id;
        return answer;
    }
    // A bare object is enough to stand for a line, as the test looks only at whether the holder
    // has children.
    static void addLine(ui::UIDialogueNPC& screen) {
        engine::GameObject::create("Line")->transform().setParent(
            &screen.dialoguesHolder->transform(), false);
    }

    int nexts = 0;
    std::vector<int> answers;
};

TEST_F(StoryDialogueTest, ADialogueOpenedAgainKeepsNothingOfTheLastConversation) {
    ui::UIDialogueNPC* screen = talk();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(manager->m_DialogueNPC.get(), screen);
    EXPECT_FALSE(screen->nextButton->activeSelf()) << "the next button starts hidden";
    addLine(*screen);
    addLine(*screen);
    addAnswer(*screen, 1);
    // This type switches on the button of the dialogue already open, as the next check shows.
    manager->ShowGUI(GUIType::CONVERSATION_NEXT_BUTTON);
    EXPECT_TRUE(screen->nextButton->activeSelf());

    // The same screen opened again, and a new one after a close.
    screen->FillData();
    // A frame runs before the holders are looked at, so removals put off to the end of a frame are
    // done too.
    frames(1);
    EXPECT_TRUE(screen->dialoguesHolder->transform().children().empty());
    EXPECT_TRUE(screen->answerButtonsHolder->transform().children().empty());
    EXPECT_FALSE(screen->nextButton->activeSelf());
    screen->EnableNextButton();
    // FillData has now run on a screen that was already open; had it added a second listener, this
    // press would count 2.
    screen->nextButton->getComponent<engine::ui::Button>()->press();
    EXPECT_EQ(nexts, 1) << "one listener after two openings";

    manager->DisableGUI(GUIType::TALK_NPC);
    frames(1);
    // From here on the test uses the new pointer, since the closed screen may be gone after the
    // frame.
    ui::UIDialogueNPC* again = talk();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->dialoguesHolder->transform().children().empty());
    EXPECT_FALSE(again->nextButton->activeSelf());
}

TEST_F(StoryDialogueTest, AnAnswerRaisesItsIdOnce) {
    ui::UIDialogueNPC* screen = talk();
    ASSERT_NE(screen, nullptr);
    // The answer with id 3 is there to show that pressing one button does not raise its
    // neighbour's id.
    addAnswer(*screen, 3);
    ui::UIDialogueAnswer* seventh = addAnswer(*screen, 7);
    seventh->myButton->press();
    EXPECT_EQ(answers, std::vector<int>{7});
    EXPECT_EQ(nexts, 0);
}

TEST_F(StoryDialogueTest, WithThePadTheFirstAnswerTakesTheFocusOverTheNextButton) {
    ui::UIDialogueNPC* screen = talk();
    ASSERT_NE(screen, nullptr);
    screen->EnableNextButton();
    ui::UIDialogueAnswer* first = addAnswer(*screen, 1);
    addAnswer(*screen, 2);
    input::InputDeviceChangedEvent change;

    // Focus is cleared first, so that whatever the opening focused cannot be taken for the result
    // of the device event.
    manager->SetFocus(nullptr);
    Events::TriggerEvent(change);
    EXPECT_EQ(manager->GetFocus(), nullptr) << "nothing without the pad";

    gamepad(true);
    frames(1);
    EXPECT_EQ(manager->GetFocus(), &first->gameObject());
}

TEST_F(StoryDialogueTest, WithoutANextButtonTheScreenStillWorks) {
    ui::UIDialogueNPC* screen = talk();
    ASSERT_NE(screen, nullptr);
    // The button goes at once, without waiting for a frame, so the calls below already meet a
    // screen that has lost it. Getting through them is the point of the test.
    engine::destroyImmediate(screen->nextButton.get());
    screen->FillData();
    screen->EnableNextButton();
    screen->DisableNextButton();
    gamepad(true);
    EXPECT_EQ(nexts, 0);
}

}  // namespace

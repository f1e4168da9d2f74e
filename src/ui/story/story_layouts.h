#pragma once

// The story mode's screens: the conversation, the pop-ups and the news page. Their types have no
// asset in the screen registry; a story flow (and the tests and previews) loads them from the
// builders here.

#include <vector>

#include "base/ui/gui_type.h"
#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_tree.h"

namespace ui {
class CanvasLoader;
class UIScreenBase;
}  // namespace ui

namespace layout {

// The pictures the news page picks its background from.
inline constexpr const char* kStoryNewsBackgrounds[] = {
    "GUI/Story/News/news_background_0", "GUI/Story/News/news_background_1",
    "GUI/Story/News/news_background_2", "GUI/Story/News/news_background_3",
    "GUI/Story/News/news_background_4"};

toolkit::Node dialogueNpcLayout();
// An answer button, as a conversation puts it under the answers' holder: its click raises the
// answer's id.
toolkit::Node dialogueAnswerLayout();
// A line of the conversation, as a conversation puts it under the lines' holder: the town
// character's from the left, the player's from the right.
toolkit::Node dialogueLineLayout(bool fromPlayer);
toolkit::Node storyGameOverLayout();
toolkit::Node knowledgeChallengeLayout();
toolkit::Node knowledgeChallengeCompletedLayout();
toolkit::Node alertChallengeLayout();
toolkit::Node shopMoneyLayout();
toolkit::Node statsEmptyLayout();
toolkit::Node taskResultsLayout();
toolkit::Node timeLeftLayout();
toolkit::Node tutorialPopupLayout();
toolkit::Node storyNewsLayout();

// The story screen types with the builders of their screens, in type order.
const std::vector<ScreenType>& storyScreenTypes();
// None for a type that is not a story screen.
const ScreenType* storyScreenType(ui::GUIType type);
// The type's screen loaded into the current screen manager from its builder (the one loaded
// already when there is one); none without a manager or for a type not listed.
ui::CanvasLoader* loadStoryScreen(ui::GUIType type);
// Loaded as above and shown; the screen, or none.
ui::UIScreenBase* showStoryScreen(ui::GUIType type);

}  // namespace layout

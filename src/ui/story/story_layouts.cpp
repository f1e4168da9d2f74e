/*
 * Describes the story screens as trees of parts, whose binds name the component fields each part
 * fills, and ties them to their screen types in a static table. loadStoryScreen looks up a type's
 * entry and gives the GUI manager a builder that runs buildScreenOf on it; showStoryScreen then
 * has the manager show the result. The trees hold the fixed texts and the places for changing
 * ones, which start empty and are reached through the bound fields. Dialogue lines and answers
 * have layouts of their own, apart from the dialogue screen.
 */
#include "ui/story/story_layouts.h"

#include <algorithm>

#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/layouts/screen_layouts.h"
#include "ui/story/ui_alert_challenge.h"
#include "ui/story/ui_dialogue.h"
#include "ui/story/ui_game_over.h"
#include "ui/story/ui_knowledge_challenge_popups.h"
#include "ui/story/ui_kyn_news.h"
#include "ui/story/ui_shop_money.h"
#include "ui/story/ui_stats_empty.h"
#include "ui/story/ui_stop_task.h"
#include "ui/story/ui_task_results.h"
#include "ui/story/ui_time_left.h"
#include "ui/story/ui_tutorial_popup.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using ui::GUIType;
using L = ui::UIScreenBase::ESortingLayer;

namespace {

// Partly transparent, so the page's background picture shows through behind the news text.
constexpr engine::Color kSlotColor{0.05f, 0.06f, 0.09f, 0.82f};

// The row fixes the height at 64, so the buttons passed in set just a width. The three of the
// game-over screen take 240 + 280 + 240 plus two gaps of 24, 808 in all.
Node buttonRow(std::vector<Node> buttons) {
    return Row("Buttons", std::move(buttons)).spacing(24).align(Align::Center).height(64);
}

// Returns the label part and not a Node, so a caller can still chain flex and bind on it before
// wrapping it. The text starts empty; the bound field is the way to fill it.
LabelPart message(const char* name, float font) {
    return Label("").name(name).font(font).fit(TextFit::Wrap).textAlign(HorizontalAlign::Center);
}

// The index counts from 0 and the object's name from 1, so index 0 makes "News 1". The item
// component sits on the row itself, above the icon and texts that bind to it, while the row's own
// last bind goes to the page's newsItems. All slots bind to that same field.
Node newsSlot(int index) {
    using Item = ui::UIKYNNewsItem;
    // The icon fits exactly: a height of 100 less the padding of 10 above and below leaves 80. The
    // texts take the remaining width and are cut with an ellipsis, so long news cannot make a slot
    // grow.
    return Row("News " + std::to_string(index + 1),
               {Image("Icon").size(80, 80).bind(&Item::newsIcon),
                Column("Texts",
                       {Value("Title", 26).bold().fit(TextFit::Ellipsis).bind(&Item::newsTitle),
                        Value("Text", 20)
                            .fit(TextFit::Ellipsis)
                            .color(palette::muted)
                            .bind(&Item::newsText)})
                    .spacing(6)
                    .flex(1, 0)})
        .spacing(16)
        .padding(16, 10)
        .height(100)
        .align(Align::Center)
        .color(kSlotColor)
        .with<Item>()
        .bind(&ui::UIKYNNews::newsItems);
}

// Serves as the pattern that taskResultsLayout gives its rewards holder for copying. The title
// takes the free width and the amount keeps 160 with its text to the right, so the amounts line up
// from row to row.
Node rewardRow() {
    using Row_ = ui::UITaskResultsRewardItem;
    return Row("Reward", {Label("").name("Title").font(26).flex(1, 0).bind(&Row_::rewardTitleText),
                          Value("Amount", 28)
                              .bold()
                              .width(160)
                              .textAlign(HorizontalAlign::Right)
                              .bind(&Row_::rewardAmountText)})
        .height(52)
        .padding(16, 4)
        .color(palette::bar)
        .with<Row_>();
}

// The news page picks among the five pictures.
void loadNewsBackgrounds(engine::GameObject& root) {
    auto* news = root.getComponent<ui::UIKYNNews>();
    // On a root without the news component there is nothing to fill.
    if (!news) return;
    // Emptied first, so that running this again on the same page does not list the pictures twice.
    // The order of the list is that of the path table.
    news->backgroundImages.clear();
    for (const char* path : kStoryNewsBackgrounds)
        news->backgroundImages.push_back(ui::resourceSprite(path));
}

}  // namespace

// Lines and Answers are bare holders here; their contents come at run time. Lines takes what the
// fixed rows leave: 460 less 48 of padding, 72 for the answers, 64 for the footer and two gaps of
// 14 makes 248. The stretching space in the footer pushes the next button to the right end.
Node dialogueNpcLayout() {
    using S = ui::UIDialogueNPC;
    return Stack("Dialogue",
                 {Column("Conversation",
                         {Column("Lines", {}).spacing(10).flex(1, 1).bind(&S::dialoguesHolder),
                          Row("Answers", {}).spacing(16).height(72).bind(&S::answerButtonsHolder),
                          Row("Footer", {Space().flex(1, 0), Button("_ui_dialogue_next")
                                                                 .name("Next Button")
                                                                 .width(220)
                                                                 .height(64)
                                                                 .bind(&S::nextButton)})
                              .height(64)})
                      .anchor(Edge::Bottom, {120, 0, 120, 40})
                      .height(460)
                      .padding(32, 24)
                      .spacing(14)
                      .color(palette::panel)});
}

// One object carries both the button and the answer component, so the two binds fill the component
// with the button and the text of its own object.
Node dialogueAnswerLayout() {
    using Answer = ui::UIDialogueAnswer;
    Node answer = Button("")
                      .name("Answer")
                      .width(360)
                      .height(64)
                      .with<Answer>()
                      .bind(&Answer::myButton)
                      .bind(&Answer::text);
    // A click listener is no field that a plain bind could fill, so it is attached by a custom
    // binding. That works on the finished object, since the components do not exist yet while the
    // tree is being described. If either component is missing, it returns false and attaches
    // nothing.
    answer.bindings.push_back([](engine::GameObject& object) {
        auto* owner = object.getComponent<Answer>();
        auto* button = object.getComponent<engine::ui::Button>();
        if (!owner || !button) return false;
        button->onClick.addListener(owner, &Answer::OnAnswerClicked);
        return true;
    });
    return answer;
}

// The player's portrait stands to the right of his text and a character's to the left. The binds
// go by field and not by position, so UIDialogueBox is filled the same way on both sides. The text
// takes the width beside the 64-wide portrait and wraps.
Node dialogueLineLayout(bool fromPlayer) {
    Node portrait = Image("Portrait").size(64, 64).bind(&ui::UIDialogueBox::image);
    Node line = Value("Text", 22).flex(1, 0).fit(TextFit::Wrap).bind(&ui::UIDialogueBox::text);
    std::vector<Node> parts;
    if (fromPlayer)
        parts = {std::move(line), std::move(portrait)};
    else
        parts = {std::move(portrait), std::move(line)};
    return Row(fromPlayer ? "Player Line" : "Character Line", std::move(parts))
        .spacing(12)
        .padding(8, 6)
        .align(Align::Center)
        .with<ui::UIDialogueBox>();
}

// The message takes all the spare height and so keeps the buttons at the bottom. Each of the three
// buttons binds a field of UIGameOver; the close button is left unbound.
Node storyGameOverLayout() {
    using S = ui::UIGameOver;
    return Column("Game Over", {Label("_ui_story_game_over_message")
                                    .font(28)
                                    .fit(TextFit::Wrap)
                                    .textAlign(HorizontalAlign::Center)
                                    .flex(1, 1),
                                buttonRow({Button("_ui_story_game_over_load")
                                               .name("Load Game")
                                               .width(240)
                                               .bind(&S::loadGameButton),
                                           Button("_ui_story_game_over_checkpoint")
                                               .name("Load Checkpoint")
                                               .width(280)
                                               .bind(&S::loadCheckpointButton),
                                           Button("_ui_story_game_over_main_menu")
                                               .name("Main Menu")
                                               .width(240)
                                               .bind(&S::mainMenuButton)})})
        .spacing(20);
}

// No text here stretches in height, so the flexible space takes the slack and keeps the button at
// the bottom. Accept is bound as the close button: accepting this pop-up is simply closing it. The
// two bound values stand beside fixed captions, so the screen has to supply just the amount and
// the date.
Node knowledgeChallengeLayout() {
    using S = ui::UIKnowledgeChallengePopup;
    return Column(
               "Knowledge Challenge",
               {Label("_ui_knowledge_challenge_message")
                    .font(26)
                    .fit(TextFit::Wrap)
                    .textAlign(HorizontalAlign::Center),
                Row("Amount",
                    {Label("_ui_knowledge_challenge_points").font(26).flex(1, 0),
                     Value("Amount Value", 40).bold().width(160).bind(&S::knowledgeAmountText)})
                    .height(64),
                Row("Limit", {Label("_ui_knowledge_challenge_limit").font(26).flex(1, 0),
                              Value("Limit Value", 26).width(320).bind(&S::knowledgeLimitDateText)})
                    .height(56),
                Space().flex(0, 1),
                buttonRow({Button("_ui_accept").name("Accept").width(220).bind(&S::closeButton)})})
        .spacing(16);
}

// With no values to show, the message itself stretches and does the work of the space in
// knowledgeChallengeLayout.
Node knowledgeChallengeCompletedLayout() {
    using S = ui::UIKnowledgeChallengeCompletedPopup;
    return Column(
               "Knowledge Challenge Completed",
               {Label("_ui_knowledge_challenge_completed_message")
                    .font(28)
                    .fit(TextFit::Wrap)
                    .textAlign(HorizontalAlign::Center)
                    .flex(1, 1),
                buttonRow({Button("_ui_accept").name("Accept").width(220).bind(&S::closeButton)})})
        .spacing(16);
}

// Accept binds an acceptButton field of its own here, not the base's close button, so the click is
// for UIAlertChallenge to handle. The description starts empty and wraps in the free height.
Node alertChallengeLayout() {
    using S = ui::UIAlertChallenge;
    return Column(
               "Challenge",
               {Node(message("Description", 28).flex(1, 1).bind(&S::descriptionText)),
                Row("Points", {Label("_ui_alert_challenge_points").font(26).flex(1, 0),
                               Value("Points Value", 40)
                                   .bold()
                                   .width(200)
                                   .textAlign(HorizontalAlign::Right)
                                   .bind(&S::xpText)})
                    .height(64),
                buttonRow({Button("_ui_accept").name("Accept").width(220).bind(&S::acceptButton)})})
        .spacing(16);
}

// Takes the same top-left place and the same GUI_HUD layer as timeLeftLayout, so weigh both when
// moving one.
Node shopMoneyLayout() {
    using S = ui::UIShopMoney;
    return Row("Money", {Value("Money Value", 34).bold().width(300).bind(&S::moneyText)})
        .anchor(Edge::TopLeft, {64, 110, 0, 0})
        .height(56);
}

// The title starts from a key but is bound as well, so the screen can put another in its place;
// the message has no text until the screen sets one. The table entry passes no title, as the
// layout draws its own.
Node statsEmptyLayout() {
    using S = ui::UIStatsEmpty;
    return Column(
               "Stats Empty",
               {Label("_ui_stats_empty_title")
                    .name("Title")
                    .font(36)
                    .textAlign(HorizontalAlign::Center)
                    .height(56)
                    .bind(&S::titleText),
                Node(message("Message", 28).flex(1, 1).bind(&S::messageText)),
                buttonRow({Button("_ui_accept").name("Accept").width(220).bind(&S::acceptButton)})})
        .spacing(16);
}

// The rewards column starts without children. copies hands rewardRow to rewardsItemPrefab as the
// pattern, so a change of a reward's look belongs in rewardRow and the number of rows is decided
// at run time.
Node taskResultsLayout() {
    using S = ui::UITaskResults;
    return Column(
               "Task Results",
               {Meter("Loading").height(16).bind(&S::loadingSlider),
                Column("Rewards", {})
                    .spacing(8)
                    .flex(1, 1)
                    .bind(&S::rewardItemsHolder)
                    .copies(&S::rewardsItemPrefab, rewardRow()),
                buttonRow({Button("_ui_accept").name("Accept").width(220).bind(&S::closeButton)})})
        .spacing(16);
}

// The fixed width of 420 keeps the row the same size while the countdown text changes.
Node timeLeftLayout() {
    using S = ui::UITimeLeft;
    return Row("Time Left",
               {Label("").name("Countdown").font(30).width(420).bind(&S::gameTimeLeft)})
        .anchor(Edge::TopLeft, {64, 110, 0, 0})
        .height(52);
}

// What stopping the task means: the screen itself only closes.
Node stopTaskLayout() {
    // Binds the close button through the screen base, since this layout needs no field of
    // UIStopTask itself.
    return Column("Stop Task", {Label("_ui_stop_task_message")
                                    .name("Message")
                                    .font(28)
                                    .fit(TextFit::Wrap)
                                    .textAlign(HorizontalAlign::Center)
                                    .flex(1, 1),
                                buttonRow({Button("_ui_accept")
                                               .name("Close Button")
                                               .width(220)
                                               .bind(&ui::UIScreenBase::closeButton)})})
        .spacing(16);
}

// Tooltip is an empty strip, 8 high, that draws nothing: it exists to give tooltipTransform a
// place in the window. As on the empty-stats screen, the title is part of the layout and the table
// entry passes none.
Node tutorialPopupLayout() {
    using S = ui::UITutorialPopup;
    return Column(
               "Tutorial",
               {Label("")
                    .name("Title")
                    .font(36)
                    .textAlign(HorizontalAlign::Center)
                    .height(56)
                    .bind(&S::titleText),
                Node(message("Message", 26).flex(1, 1).bind(&S::messageText)),
                Space("Tooltip").height(8).bind(&S::tooltipTransform),
                buttonRow({Button("_ui_accept").name("Accept").width(220).bind(&S::closeButton)})})
        .spacing(16);
}

Node storyNewsLayout() {
    using S = ui::UIKYNNews;
    std::vector<Node> slots;
    // The slots come from the screen's own count, so layout and component cannot disagree on it.
    // With n slots the column needs 108n + 24 of height, padding included: five would need 564.
    for (int i = 0; i < ui::UIKYNNews::kNewsShown; ++i)
        slots.push_back(newsSlot(i));
    // The background comes first, so the slots lie over it. Its candidate pictures are loaded
    // afterwards by loadNewsBackgrounds.
    return Stack("News Page", {Image("Background").stretchesPicture().bind(&S::background),
                               Column("Slots", std::move(slots)).spacing(8).padding(24, 16)});
}

// The entries are filled by position, so their values must keep the order of ScreenType's fields.
// Of these screens the news page alone adds a finishing step after its layout. The table is built
// on the first call and never changed, which lets callers keep pointers to its entries.
const std::vector<ScreenType>& storyScreenTypes() {
    static const std::vector<ScreenType> types{
        {GUIType::STOP_TASK, "Story/GUI_Stop_Task", "_ui_title_stop_task", L::GUI_Popups,
         Frame::Popup, true, false, screenOf<ui::UIStopTask>(), stopTaskLayout},
        {GUIType::TALK_NPC, "Story/GUI_Dialogue_NPC", nullptr, L::GUI_Screens, Frame::Hud, false,
         false, screenOf<ui::UIDialogueNPC>(), dialogueNpcLayout},
        {GUIType::STATS_EMPTY, "Story/GUI_Stats_Empty", nullptr, L::GUI_Popups, Frame::Popup, false,
         false, screenOf<ui::UIStatsEmpty>(), statsEmptyLayout},
        {GUIType::TIME_LEFT, "Story/GUI_Time_Left", "_ui_title_time_left", L::GUI_HUD,
         Frame::Overlay, false, false, screenOf<ui::UITimeLeft>(), timeLeftLayout},
        {GUIType::ALERT_CHALLENGE, "Story/GUI_Alert_Challenge", "_ui_title_alert_challenge",
         L::GUI_Alerts, Frame::Popup, false, false, screenOf<ui::UIAlertChallenge>(),
         alertChallengeLayout},
        {GUIType::UI_TUTORIAL_POPUP, "Story/GUI_Tutorial_Popup", nullptr, L::GUI_Popups,
         Frame::Popup, true, false, screenOf<ui::UITutorialPopup>(), tutorialPopupLayout},
        {GUIType::WEB_NEWS, "Story/GUI_Story_News", "_ui_title_story_news", L::GUI_Screens,
         Frame::Full, true, false, screenOf<ui::UIKYNNews>(), storyNewsLayout, loadNewsBackgrounds},
        {GUIType::SHOP_MONEY, "Story/GUI_Shop_Money", "_ui_title_shop_money", L::GUI_HUD,
         Frame::Overlay, false, false, screenOf<ui::UIShopMoney>(), shopMoneyLayout},
        {GUIType::KNOWLEDGE_CHALLENGE_POPUP, "Story/GUI_Knowledge_Challenge",
         "_ui_title_knowledge_challenge", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UIKnowledgeChallengePopup>(), knowledgeChallengeLayout},
        {GUIType::KNOWLEDGE_CHALLENGE_COMPLETED_POPUP, "Story/GUI_Knowledge_Challenge_Completed",
         "_ui_title_knowledge_challenge_completed", L::GUI_Popups, Frame::Popup, true, false,
         screenOf<ui::UIKnowledgeChallengeCompletedPopup>(), knowledgeChallengeCompletedLayout},
        {GUIType::GAME_OVER, "Story/GUI_Game_Over", "_ui_title_story_game_over", L::GUI_Alerts,
         Frame::Popup, false, false, screenOf<ui::UIGameOver>(), storyGameOverLayout},
        {GUIType::TASK_RESULTS, "Story/GUI_Task_Results", "_ui_title_task_results", L::GUI_Popups,
         Frame::Popup, true, false, screenOf<ui::UITaskResults>(), taskResultsLayout},
    };
    return types;
}

// Gives null for a type that is no story screen. Otherwise the pointer leads into the static table
// and stays valid, with nothing for the caller to free. If a type were listed twice, the first
// entry would win.
const ScreenType* storyScreenType(ui::GUIType type) {
    const auto& types = storyScreenTypes();
    auto found = std::find_if(types.begin(), types.end(),
                              [type](const ScreenType& entry) { return entry.type == type; });
    return found == types.end() ? nullptr : &*found;
}

ui::CanvasLoader* loadStoryScreen(ui::GUIType type) {
    const ScreenType* spec = storyScreenType(type);
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    // Both an unknown type and a missing GUI manager end in null, before anything is loaded.
    if (!spec || !manager) return nullptr;
    // The lambda captures just the pointer, which is sound whenever the manager runs it because
    // the entry lives in the static table.
    return manager->LoadGUIFrom(type,
                                [spec](engine::GameObject& root) { buildScreenOf(root, *spec); });
}

// Loading comes before showing, so ShowGUI is not called for a type that failed to load. A null
// result means an unknown type, no manager or a failed load; otherwise it is the screen held by
// the loader, which the caller does not own.
ui::UIScreenBase* showStoryScreen(ui::GUIType type) {
    ui::CanvasLoader* loader = loadStoryScreen(type);
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!loader || !manager) return nullptr;
    manager->ShowGUI(type);
    return loader->screen.get();
}

}  // namespace layout

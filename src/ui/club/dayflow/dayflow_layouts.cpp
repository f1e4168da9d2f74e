/*
 * Builds the club's day-flow windows as trees of layout nodes: the time lapse, the day summary,
 * the match walk-through and the tutorial with its tips. The layout functions only describe a
 * window; a member pointer given to bind names the field that gets the widget once the tree is
 * expanded. buildDaySummary does that expansion itself, while finishTutorialMatch has to run on a
 * walk-through that is already expanded, since it looks up the screen and gives its animators
 * their states. The tips go by name instead: registerTutorialTipPrefabs registers a builder for
 * each, and tutorialTipTemplates lists the same tips. Both read besideTips and kRoomTips, so a tip
 * added to either source reaches both.
 */
#include "ui/club/dayflow/dayflow_layouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assets/ts_sorting_layers.h"
#include "core/localization/locale_manager.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/world/animator.h"
#include "ui/club/dayflow/ui_ceo_time_lapse.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/club/dayflow/ui_ceo_tutorial_follow.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/layouts/framework/resource_picture.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Lapse = ui::UICEOTimeLapse;
using Summary = ui::UICEODaySummary;
using TutorialMatch = ui::UICEOTutorialMatch;
using Tutorial = ui::UICEOTutorial;
using Member = ui::UICEODaySummaryMemberBox;
using Card = ui::UICEOCommonGamerAvatarBox;
using MatchBox = ui::UICEODaySummaryMatchBox;
using EventBox = ui::UICEODaySummaryEventBox;

namespace {

// The member pointers choose which fields of Member get the meter and the points, so one row shape
// serves both skill and hero. Caption, meter and points have fixed widths (130 + 120 + 90, with
// two gaps of 8, is 356), which keeps the columns lined up from one member row to the next
// whatever the texts are.
Node progressLine(const char* key, engine::Ref<engine::ui::Text> Member::*points,
                  engine::Ref<engine::ui::Slider> Member::*slider) {
    return Row("Line", {Label(key).font(18).width(130).fit(TextFit::Wrap),
                        Meter("Progress").size(120, 10).bind(slider),
                        Value("Points", 18).width(90).bind(points)})
        .spacing(8)
        .align(Align::Center);
}

// Whose row it is: the gamer's portrait and nick.
Node gamer() {
    // The row carries its own Card, so the portrait and nick are bound to that component while the
    // rest of the member's row is bound to Member.
    return Row("Gamer",
               {Image("Avatar").size(36, 36).bind(&Card::avatarImage),
                Value("Nick", 18).bold().width(140).fit(TextFit::Ellipsis).bind(&Card::nameText)})
        .spacing(6)
        .align(Align::Center)
        .with<Card>();
}

// The position counts from 1 because it is also the number shown; unlocalized() keeps that digit
// from being treated as a text key. The three mood pictures start hidden, so whatever fills the
// row has to show the ones that apply.
Node memberBox(int position) {
    return Row("Member " + std::to_string(position),
               {Label(std::to_string(position)).name("Position").unlocalized().font(20).width(30),
                gamer(),
                progressLine("_ui_day_summary_skill", &Member::skill_currentPoints,
                             &Member::skill_slider),
                Value("Skill Points", 18).width(60).bind(&Member::skill_avg),
                progressLine("_ui_day_summary_hero", &Member::hero_currentPoints,
                             &Member::hero_slider),
                StartsHidden(Image("Mood").size(28, 28).bind(&Member::mood_image)),
                StartsHidden(Image("Mood Up").size(20, 20).bind(&Member::mood_upImage)),
                StartsHidden(Image("Mood Down").size(20, 20).bind(&Member::mood_downImage)),
                Value("Mood", 18).width(140).fit(TextFit::Ellipsis).bind(&Member::mood_text)})
        .spacing(10)
        .padding(8, 4)
        .align(Align::Center)
        .color(palette::bar)
        .with<Member>();
}

// Box can be any component that has famePointsText, fameSlider, fameStatusText and fameBox; a
// missing one fails at compile time. The whole row is bound to fameBox, so the fame line can be
// shown or hidden as one piece.
template <class Box>
Node fameLine() {
    return Row("Fame",
               {Label("_ui_day_summary_fame"), Value("Fame Points", 18).bind(&Box::famePointsText),
                Meter("Fame Level").size(120, 8).bind(&Box::fameSlider),
                Value("Fame Status", 16).bind(&Box::fameStatusText)})
        .spacing(8)
        .bind(&Box::fameBox);
}

// Both teams share this column and differ only in the fields passed in. The name has a fixed width
// of 180 and is cut with an ellipsis, so a long team name does not push the result in the middle
// aside.
Node teamSide(const char* name, engine::Ref<engine::ui::Image> MatchBox::*icon,
              engine::Ref<engine::ui::Text> MatchBox::*team,
              engine::Ref<engine::ui::Text> MatchBox::*level,
              engine::Ref<engine::ui::Text> MatchBox::*position) {
    return Column(name, {Image("Icon").size(56, 56).bind(icon),
                         Value("Name", 20).width(180).fit(TextFit::Ellipsis).bind(team),
                         Value("Level", 16).bind(level), Value("Position", 16).bind(position)})
        .spacing(4)
        .align(Align::Center);
}

// Used as a template through copies(), not placed in the summary directly. MatchBox sits on the
// outermost column, so all the bindings below it, including those of fameLine, find their
// component there.
Node matchBox() {
    return Column("Match Box",
                  {Row("Event", {Image("Event Icon").size(36, 36).bind(&MatchBox::eventImage),
                                 Value("Event Name", 20).bind(&MatchBox::nameEventText),
                                 Value("Event Time", 20).bind(&MatchBox::timeEventText)})
                       .spacing(8),
                   Row("Teams",
                       {teamSide("Left", &MatchBox::leftTeamImage, &MatchBox::leftTeamNameText,
                                 &MatchBox::leftTeamLevelText, &MatchBox::leftTeamPositionText),
                        Value("Result", 30).bold().bind(&MatchBox::resultText),
                        teamSide("Right", &MatchBox::rightTeamImage, &MatchBox::rightTeamNameText,
                                 &MatchBox::rightTeamLevelText, &MatchBox::rightTeamPositionText)})
                       .spacing(16)
                       .align(Align::Center),
                   fameLine<MatchBox>()})
        .spacing(8)
        .padding(12)
        .color(palette::bar)
        .with<MatchBox>();
}

// The sponsor counterpart of matchBox and likewise only a template. The fame line is the shared
// one, instantiated for EventBox, so a change to fameLine shows in both kinds of box.
Node eventBox() {
    return Column("Event Box",
                  {Row("Event", {Image("Event Icon").size(36, 36).bind(&EventBox::eventImage),
                                 Value("Event Name", 20).bind(&EventBox::nameEventText),
                                 Value("Event Time", 20).bind(&EventBox::timeEventText)})
                       .spacing(8),
                   Row("Sponsor", {Image("Sponsor Icon").size(48, 48).bind(&EventBox::sponsorImage),
                                   Value("Sponsor Name", 20).bind(&EventBox::nameSponsorText)})
                       .spacing(8),
                   Row("Relation",
                       {Label("_ui_day_summary_relation"),
                        Meter("Relation").size(140, 8).bind(&EventBox::relationSponsorSlider),
                        Value("Relation Change", 18).bind(&EventBox::pointsRelationText)})
                       .spacing(8),
                   fameLine<EventBox>()})
        .spacing(8)
        .padding(12)
        .color(palette::bar)
        .with<EventBox>();
}

// The container is built empty and is the place for the day's boxes, with the hidden text beside
// it for a day that has none. The text sits outside the container, so clearing the container's
// children leaves it alone. Binding the whole column to root lets a day be switched off together
// with its title. The flex of 1 makes two sections in a row share the width evenly.
Node daySection(const char* name, const char* titleKey,
                engine::Ref<engine::GameObject> Summary::*root,
                engine::Ref<engine::ui::RectTransform> Summary::*container,
                engine::Ref<engine::GameObject> Summary::*empty) {
    return Column(name, {Label(titleKey).font(24).bold(), Column("Container", {}).bind(container),
                         StartsHidden(Label("_ui_day_summary_nothing").bind(empty))})
        .spacing(8)
        .flex(1, 0)
        .bind(root);
}

}  // namespace

Node timeLapseLayout() {
    return Column(
               "Time Lapse",
               {// Centred at its own size: the column would stretch it across.
                Row("Icon", {Space().flex(1, 0),
                             Image("Sponsor Icon").size(96, 96).bind(&Lapse::sponsorIcon),
                             Space().flex(1, 0)}),
                Value("Title", 30)
                    .bold()
                    .fit(TextFit::Ellipsis)
                    .min(420, 0)
                    .textAlign(HorizontalAlign::Center)
                    .bind(&Lapse::titleText),
                Value("Time", 64).bold().textAlign(HorizontalAlign::Center).bind(&Lapse::timeText)})
        .spacing(12)
        .padding(32, 24)
        .align(Align::Center)
        .color(palette::panel);
}

// The summary's parts; the title is the window's when it shows as a screen.
ContainerPart daySummaryParts(bool withTitle) {
    std::vector<Node> members;
    // Five rows are built whatever the size of the team, named "Member 1" to "Member 5".
    for (int position = 1; position <= 5; ++position)
        members.push_back(memberBox(position));
    std::vector<Node> parts;
    if (withTitle) parts.push_back(Label("_ui_title_day_summary").font(32).bold());
    parts.push_back(Column("Members", std::move(members)).spacing(6));
    parts.push_back(
        Row("Days", {daySection("Yesterday", "_ui_day_summary_yesterday", &Summary::yesterdayRoot,
                                &Summary::yesterdayContainer, &Summary::yesterday_emptyText),
                     daySection("Tomorrow", "_ui_day_summary_tomorrow", &Summary::tomorrowRoot,
                                &Summary::tomorrowContainer, &Summary::tomorrow_emptyText)})
            .spacing(16));
    parts.push_back(
        Button("_ui_day_summary_schedule").name("Schedule").bind(&Summary::schedulebutton));
    return Column("Day Summary", std::move(parts)).spacing(12).padding(24);
}

// The self-contained form: it adds Summary to its own root along with the panel colour and the
// title. buildDaySummary relies on that component being on the root.
Node daySummaryLayout() {
    return daySummaryParts(true)
        .color(palette::panel)
        .with<Summary>()
        .copies(&Summary::matchBoxTemplate, matchBox())
        .copies(&Summary::eventBoxTemplate, eventBox());
}

// The form for a summary shown inside a screen. It adds no Summary of its own, so the bindings and
// both templates need one on the object that hosts the layout. The templates are repeated here
// because daySummaryParts leaves them out; a new template has to be added to both forms.
Node daySummaryScreenLayout() {
    return daySummaryParts(false)
        .flex(1, 1)
        .copies(&Summary::matchBoxTemplate, matchBox())
        .copies(&Summary::eventBoxTemplate, eventBox());
}

// The component is dereferenced without a check, which holds because daySummaryLayout puts Summary
// on the root it expands. With daySummaryScreenLayout in its place the lookup would find nothing
// on that root. The returned reference belongs to the created object and is valid only as long as
// that object lives.
ui::UICEODaySummary& buildDaySummary(engine::GameObject& parent) {
    return *expand(daySummaryLayout(), parent).getComponent<Summary>();
}

namespace {

using TextRef = engine::Ref<engine::ui::Text>;

// A side's two top panels, as the live match shows them: the team with its win power, and its
// five gamers with their heroes.
Node topPanel(bool club) {
    // Called twice per side, and both calls bind to the same member, which therefore holds a list
    // of canvases; finishTutorialMatch walks that list to set the sorting. Each panel has its own
    // Canvas so that it can be sorted apart from the rest of the walk-through.
    auto canvas = [&](const char* part, std::vector<Node> children) {
        return Column(part, std::move(children))
            .spacing(2)
            .padding(8)
            .color(palette::bar)
            .with<engine::ui::Canvas>()
            .bind(club ? &TutorialMatch::leftTopCanvas : &TutorialMatch::rightTopCanvas);
    };
    Node team =
        Row("Team",
            {
                Value("Name", 20)
                    .bold()
                    .fit(TextFit::Ellipsis)
                    .flex(1, 0)
                    .bind(club ? &TutorialMatch::myTeamText : &TutorialMatch::rivalTeamText),
                Label("_ui_ceo_tutorial_match_power")
                    .name("Power Caption")
                    .font(16)
                    .color(palette::muted),
                Value("Power", 20)
                    .bold()
                    .color(palette::accent)
                    .textAlign(HorizontalAlign::Right)
                    .width(64)
                    .bind(club ? &TutorialMatch::myPowerText : &TutorialMatch::rivalPowerText),
            })
            .spacing(8)
            .align(Align::Center);
    // Five rows of 21 with four gaps of 2 and a padding of 8 above and below make the panel 105 +
    // 8 + 16 = 129 high. Nick and hero each take half of the spare width and are cut with an
    // ellipsis, so long names do not widen the panel.
    std::vector<Node> gamers;
    for (int index = 0; index < 5; ++index)
        gamers.push_back(
            Row("Gamer",
                {
                    Value("Nick", 16)
                        .bold()
                        .fit(TextFit::Ellipsis)
                        .flex(1, 0)
                        .bind(club ? &TutorialMatch::myNickTexts : &TutorialMatch::rivalNickTexts),
                    Value("Hero", 16)
                        .color(palette::muted)
                        .fit(TextFit::Ellipsis)
                        .textAlign(HorizontalAlign::Right)
                        .flex(1, 0)
                        .bind(club ? &TutorialMatch::myHeroTexts : &TutorialMatch::rivalHeroTexts),
                })
                .spacing(8)
                .height(21));
    return Column(club ? "Left Top" : "Right Top",
                  {canvas("Panel 1", {std::move(team)}), canvas("Panel 2", std::move(gamers))})
        .spacing(6)
        .flex(1, 0);
}

}  // namespace

namespace {

constexpr const char* kCorePicture = "Match/ui_match_nexus";
constexpr const char* kTowerPicture = "Match/ui_match_tower";
constexpr engine::Color kLane{0.3f, 0.34f, 0.42f, 1};
constexpr engine::Color kFallenCore{0.25f, 0.25f, 0.28f, 1};

// Marks the walk-through's caption of the step it shows, under the map.
class TutorialMatchCaption : public engine::Component {};

// A base's core: the club's on the left, the rival's (the one that falls) on the right.
Node core(bool rival) {
    // Only the rival's core gets an Animator and a binding, since it is the one that falls; the
    // club's is a plain picture. Both branches are wrapped in Node because the conditional needs a
    // single type.
    Node picture = rival ? Node(ResourcePicture("Rival Core", kCorePicture, 96)
                                    .with<engine::Animator>()
                                    .bind(&TutorialMatch::coreAnim))
                         : Node(ResourcePicture("Club Core", kCorePicture, 96));
    return Column(rival ? "Rival Base" : "Club Base",
                  {std::move(picture), Label("_ui_ceo_tutorial_match_core")
                                           .name("Core Caption")
                                           .font(18)
                                           .color(palette::muted)
                                           .textAlign(HorizontalAlign::Center)})
        .spacing(6)
        .width(120)
        .align(Align::Center);
}

// The three lanes between the bases, a tower of each side on each.
Node lanes() {
    // The path takes the width the towers leave, which keeps the towers at the two ends of the
    // lane. Its height of 48 matches theirs, so the thin road runs level with their middle. Three
    // lanes with two gaps of 18 come to 144 + 36 = 180.
    std::vector<Node> rows;
    for (const char* lane : {"Top Lane", "Middle Lane", "Bottom Lane"})
        rows.push_back(
            Row(lane,
                {ResourcePicture("Club Tower", kTowerPicture, 48),
                 AtItsOwnHeight("Path", Image("Road").height(8).color(kLane)).height(48).flex(1, 0),
                 ResourcePicture("Rival Tower", kTowerPicture, 48)})
                .spacing(8)
                .align(Align::Center));
    return Column("Lanes", std::move(rows)).spacing(18).flex(1, 0);
}

}  // namespace

// Only the starting look is set here: Next and Skip show, while Continue, Finish and the caption
// start hidden. The Animator on the root has no states yet, so the steps do not run until
// finishTutorialMatch has filled it. The two flexible spaces share the spare height and so hold
// the map between the team panels and the speech.
Node tutorialMatchLayout() {
    // The walk-through stands for the live match: both teams along the top, the map of the
    // three lanes between the two cores in the middle with the step's caption, the speech and
    // its buttons at the foot.
    return Column(
               "Tutorial Match",
               {Row("Top", {topPanel(true), Space("Gap").width(96), topPanel(false)}).spacing(24),
                Space().flex(1, 1),
                Row("Map", {core(false), lanes(), core(true)})
                    .spacing(24)
                    .padding(16)
                    .align(Align::Center)
                    .color(palette::bar),
                // Its room is kept while no step has a caption, so the map stays in place.
                Column("Caption Box", {StartsHidden(Value("Step Caption", 24)
                                                        .fit(TextFit::Wrap)
                                                        .textAlign(HorizontalAlign::Center)
                                                        .with<TutorialMatchCaption>())})
                    .height(72),
                Space().flex(1, 1),
                Column(
                    "Speech",
                    {Value("Talking", 24)
                         .fit(TextFit::Wrap)
                         .min(600, 80)
                         .bind(&TutorialMatch::talkingText),
                     Row("Buttons", {Button("_ui_ceo_tutorial_match_next")
                                         .name("Next")
                                         .bind(&TutorialMatch::nextStepButton),
                                     StartsHidden(Button("_ui_ceo_tutorial_match_continue")
                                                      .name("Continue")
                                                      .bind(&TutorialMatch::talkingContinueButton)),
                                     StartsHidden(Button("_ui_ceo_tutorial_match_finish")
                                                      .name("Finish")
                                                      .bind(&TutorialMatch::finishButton)),
                                     Button("_ui_ceo_tutorial_match_skip")
                                         .name("Skip")
                                         .bind(&TutorialMatch::skipButton)})
                         .spacing(16)})
                    .spacing(16)
                    .padding(24)
                    .color(palette::bar)})
        .spacing(16)
        .padding(24)
        .color(palette::panel)
        .with<engine::Animator>()
        .bind(&TutorialMatch::anim);
}

namespace {

// The tutorial's animator sits below the screen: its events go up to the screen, but for the
// step captions, which are the walk-through's own.
class TutorialMatchEvents : public engine::Component, public engine::AnimationEventReceiver {
  public:
    // Both references are tested before use: with no screen an event is reported as not handled,
    // and with no caption label a caption event is accepted without effect.
    engine::Ref<TutorialMatch> screen;
    engine::Ref<engine::ui::Text> caption;
    bool receiveAnimationEvent(const std::string& operation) override {
        return screen && screen->receiveAnimationEvent(operation);
    }
    // The caption event is answered here and does not reach the screen; any other operation is
    // passed up by the one-argument form, without its text. The text is a localization key. An
    // event without a key also hides the label, so a step that has no caption clears the one left
    // by the step before.
    bool receiveAnimationEvent(const std::string& operation, const std::string& text) override {
        if (operation != kShowCaption) return receiveAnimationEvent(operation);
        if (engine::ui::Text* label = caption.get()) {
            label->setText(text.empty() ? std::string() : core::LocaleManager::getLiteral(text));
            label->gameObject().setActive(!text.empty());
        }
        return true;
    }
    static constexpr const char* kShowCaption = "AnimShowCaption";
};

// The rival's core goes dark when it falls.
class TutorialCoreFall : public engine::Component, public engine::AnimationEventReceiver {
  public:
    // Recolours the Image on its own object, so this component has to sit beside the picture,
    // where finishTutorialMatch adds it. Nothing here sets the colour back: once fallen, the core
    // stays dark.
    bool receiveAnimationEvent(const std::string& operation) override {
        if (operation != kFall) return false;
        if (auto* picture = getComponent<engine::ui::Image>()) picture->color = kFallenCore;
        return true;
    }
    static constexpr const char* kFall = "AnimCoreFalls";
};

// The steps the walk-through shows between its two speeches, each with its caption: the
// continue button after the first speech leads to step 2.
constexpr int kFirstCaptionedStep = 2;
constexpr int kLastCaptionedStep = 10;

// The key's number is the step's own number, so step 2 reads "_ui_ceo_tutorial_match_step_2".
// Steps 0, 1 and 11 fall outside the range and get no caption.
std::string stepCaptionKey(int step) {
    if (step < kFirstCaptionedStep || step > kLastCaptionedStep) return "";
    return "_ui_ceo_tutorial_match_step_" + std::to_string(step);
}

// One state per step the buttons send; each waits a moment before handing the player the
// button that leads on. Step 0 and step 11 type the two speeches.
std::vector<engine::AnimationEvent> tutorialMatchStep(int step) {
    using Event = engine::AnimationEvent;
    // Both events happen at time 0 in every step: the button that led here goes away at once, so
    // it cannot be pressed twice during the wait, and the caption changes with it.
    std::vector<Event> events{{0, "AnimDisableTalkingButton", ""},
                              {0, TutorialMatchEvents::kShowCaption, stepCaptionKey(step)}};
    if (step == 0) {
        events.push_back({0.3f, "AnimTypingStep01", ""});
    } else if (step == 11) {
        events.push_back({0.3f, "AnimTypingStep11", ""});
    } else {
        // Step 3 shows its caption at 0, sends AnimDisableCanvas at 0.3 and brings the next button
        // at 0.5. Step 10 starts the core's explosion at 0.3 and holds the button back until 1.0,
        // which leaves time to see the fall. The two speech steps send no button event from here.
        if (step == 3) events.push_back({0.3f, "AnimDisableCanvas", ""});
        if (step == 10) events.push_back({0.3f, "AnimCoreExplosion", ""});
        events.push_back({step == 10 ? 1.0f : 0.5f, "AnimEnableNextStepButton", ""});
    }
    return events;
}

// Counts the steps from 0 to 11. The second speech is tied to number 11 in tutorialMatchStep and
// the captions end at 10, so adding or removing a step means changing all three together.
constexpr int kTutorialMatchSteps = 12;

}  // namespace

// Call it once, after the layout has been expanded under root: a second call would add the
// parameters, states and components again. The screen is searched for among inactive objects too,
// and without one nothing is done. A missing animator skips only its own part, so the panels are
// still sorted.
void finishTutorialMatch(engine::GameObject& root) {
    auto* screen = root.getComponentInChildren<TutorialMatch>(true);
    if (!screen) return;
    if (engine::Animator* anim = screen->anim.get()) {
        // Below every step, so nothing plays until the first press.
        engine::AnimatorParameter step{"Step", engine::AnimatorParameterType::Int};
        step.defaultInt = -1;
        anim->addParameter(step);
        anim->addState({"Intro", 0, false, {}});
        // Each number gets a state and a transition that enters it when the "Step" parameter
        // equals that number. Setting "Step" to 3 enters "Step3" and plays the events built by
        // tutorialMatchStep(3). The starting value of -1 matches none of the transitions.
        for (int index = 0; index < kTutorialMatchSteps; ++index) {
            std::string name = "Step" + std::to_string(index);
            anim->addState({name, 1.5f, false, tutorialMatchStep(index)});
            engine::AnimatorTransition enter;
            enter.to = name;
            enter.intParameter = "Step";
            enter.intValue = index;
            anim->addTransition(enter);
        }
        // The forwarder is needed only when the animator and the screen are on different objects.
        // The caption is looked up with inactive objects included because it starts hidden; a
        // search of active objects alone would miss it.
        if (&anim->gameObject() != &screen->gameObject()) {
            auto* events = anim->gameObject().addComponent<TutorialMatchEvents>();
            events->screen = engine::Ref<TutorialMatch>(screen);
            if (auto* caption = root.getComponentInChildren<TutorialMatchCaption>(true))
                events->caption =
                    engine::Ref<engine::ui::Text>(caption->getComponent<engine::ui::Text>());
        }
    }
    // The top panels sort on their own, just over the screen, until a step of the walk-through
    // lets them go.
    for (auto* canvases : {&screen->leftTopCanvas, &screen->rightTopCanvas})
        for (auto& canvas : *canvases)
            if (canvas) {
                canvas->overrideSorting = true;
                canvas->setSortingLayerName(assets::TSSortingLayers::GUI_Popups().Name());
                canvas->sortingOrder = 2;
            }
    // The core stays in "Standing" until something sets the "DEAD" trigger, which this function
    // only declares. Entering "Dead" sends the fall event at time 0, and the TutorialCoreFall
    // added to the same object darkens the picture.
    if (engine::Animator* core = screen->coreAnim.get()) {
        core->addParameter({"DEAD"});
        core->addState({"Standing", 0, false, {}});
        core->addState({"Dead", 0.5f, false, {{0, TutorialCoreFall::kFall, ""}}});
        engine::AnimatorTransition fall;
        fall.to = "Dead";
        fall.trigger = "DEAD";
        core->addTransition(fall);
        core->gameObject().addComponent<TutorialCoreFall>();
    }
}

Node tutorialLayout() {
    // There are two next buttons because the first belongs to the content panel and goes when that
    // panel is hidden. The second is outside it, so the player can still move on while only a tip
    // is showing.
    return Column("Tutorial",
                  {Column("Content",
                          {StartsHidden(
                               Image("Tutorial Image").size(96, 96).bind(&Tutorial::tutorialImage)),
                           Value("Title", 28)
                               .bold()
                               .fit(TextFit::Ellipsis)
                               .min(520, 0)
                               .bind(&Tutorial::titleText),
                           Value("Description", 20)
                               .fit(TextFit::Wrap)
                               .min(520, 60)
                               .bind(&Tutorial::descriptionText),
                           Button("_ui_ceo_tutorial_next")
                               .name("Next")
                               .width(260)
                               .bind(&Tutorial::nextButton)})
                       .spacing(10)
                       .padding(24)
                       .align(Align::Center)
                       .color(palette::panel)
                       .bind(&Tutorial::contentGO),
                   Button("_ui_ceo_tutorial_next")
                       .name("Next For Tips")
                       .width(260)
                       .bind(&Tutorial::nextButtonForTips)})
        .spacing(12)
        .anchor(Edge::Bottom, {0, 0, 0, 80})
        .align(Align::Center);
}

Node tutorialBlackLayout() {
    return Stack("Backdrop", {}).flex(1, 1).color(palette::backdrop);
}

namespace {

using TipObject = ui::UICEOTutorialObject;

// Keeps a tip beside the element it is placed on and within the screen: below an element in
// the upper half, above one in the lower half. On a house object (no rectangle of its own) it
// shows at the top of the screen.
class TutorialTipPlacement : public engine::Component {
  public:
    // The place is worked out afresh on each call, so the tip follows an element that moves and
    // adapts to a screen that changes size. Without a parent or a root canvas there is nothing to
    // measure against, and the tip is left where it is.
    void lateUpdate() override {
        engine::Transform* parent = transform().parent();
        auto* canvas = gameObject().getComponentInParent<engine::ui::Canvas>();
        engine::ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
        if (!parent || !root) return;
        engine::ui::RectTransform& tip = engine::ui::rectTransformOf(gameObject());
        // Not laid out yet (just made, or no frame drawn since): the rectangles are laid out
        // now, so the tip is placed by what shows.
        if (tip.size().x <= 0 && engine::ui::Screen::width() > 0)
            engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
        engine::ui::Rect screen = root->rootRect();
        engine::ui::Vec2 size = tip.size();
        engine::GameObject& anchor = parent->gameObject();
        // Vertical positions grow downwards, so a pivot of 0 is the tip's upper edge, which ends
        // up 140 below the top and centred. The return matters: the code below measures a
        // rectangle that this parent does not have.
        if (!anchor.getComponent<engine::ui::RectTransform>()) {
            tip.anchorMin = tip.anchorMax = tip.pivot = {0.5f, 0};
            tip.anchoredPosition = {0, kTopOfScreen};
            return;
        }
        engine::ui::Rect at = engine::ui::worldRectOf(anchor);
        // On a screen 1080 high, an element at y 100 with height 60 has its middle at 130, above
        // 540. The tip then hangs from the element's lower edge (anchor 1, pivot 0) and starts at
        // 160 + 8 = 168. For the same element at y 900 the tip goes above and ends at 892.
        bool below = at.y + at.height / 2 < screen.height / 2;
        tip.anchorMin = tip.anchorMax = {0.5f, below ? 1.0f : 0.0f};
        tip.pivot = {0.5f, below ? 0.0f : 1.0f};
        float centre = at.x + at.width / 2;
        // Keeps 16 free at both sides. On a screen 1920 wide, a tip 400 wide on an element centred
        // at 100 would start at -100 and is moved to 16; centred at 1900 it would start at 1700
        // and is moved to 1504. The inner max keeps the upper bound from dropping below the lower
        // one, which std::clamp does not allow; on a very narrow screen the left margin wins.
        float left = std::clamp(centre - size.x / 2, kMargin,
                                std::max(kMargin, screen.width - size.x - kMargin));
        // The offset is relative to the element's centre, because the anchor is there. In the
        // first case above it is 16 + 200 - 100 = 116.
        tip.anchoredPosition = {left + size.x / 2 - centre, below ? kGap : -kGap};
    }

  private:
    static constexpr float kMargin = 16;
    static constexpr float kGap = 8;
    static constexpr float kTopOfScreen = 140;
};

constexpr const char* kHouseTip = "Tip_WORLD";

// A tip about a room of the house: it swings the camera to the room and floats over the room's
// label on the task labels layer, above the label so that the label stays pressable.
struct RoomTip {
    const char* name;
    // The room is held twice because the tip and the point that follows it use separate enums.
    // Both values in a row of kRoomTips must name the same room, or the tip would float over a
    // different room from the one it is about.
    ui::UICEOTutorialObject::TaskType room;
    ui::UICEOTutorialFollow3DObject::TaskType follows;
};
using TipRoom = ui::UICEOTutorialObject::TaskType;
using FollowRoom = ui::UICEOTutorialFollow3DObject::TaskType;
constexpr RoomTip kRoomTips[] = {
    {"Tip_ROOM_RELAX", TipRoom::RELAX, FollowRoom::RELAX},
    {"Tip_ROOM_SCOUTING", TipRoom::SCOUTING, FollowRoom::SCOUTING},
    {"Tip_ROOM_TRAINING", TipRoom::TRAINING, FollowRoom::TRAINING},
    {"Tip_ROOM_HYPE", TipRoom::HYPE, FollowRoom::HYPE},
    {"Tip_ROOM_INITIATIVE", TipRoom::INITIATIVE, FollowRoom::INITIATIVE},
};
// How far above the room's label point the tip's lower edge sits: clear of the label.
constexpr float kRoomTipLift = 90;

// A tip's panel: its text, wrapped, on the panel colour.
auto tipPanel() {
    return Column("Tip", {Value("Text", 22)
                              .fit(TextFit::Wrap)
                              .width(360)
                              .textAlign(HorizontalAlign::Center)
                              .bind(&TipObject::description)})
        .padding(18, 12)
        .color(palette::panel)
        .with<TipObject>();
}

// It stands beside the element it is placed on, over the edge of that element's panel.
Node tutorialTipLayout() {
    // Only these tips get TutorialTipPlacement. A room tip uses tipPanel alone, since its place is
    // a fixed offset from a moving point.
    return Overhangs(tipPanel().anchor(Edge::Center).with<TutorialTipPlacement>());
}

// The tips that stand beside the element they are placed on.
const std::vector<std::string>& besideTips() {
    static const std::vector<std::string> names{kHouseTip, "Tip_HUD_TIME", "Tip_HUD_LEFT",
                                                "Tip_HUD_RIGHT"};
    return names;
}

}  // namespace

// The four tips placed beside elements come first, then the five room tips. The names lack the
// "GUI_CEO_Tutorial_" prefix under which the prefabs are registered. The list is built on the
// first call and lasts for the rest of the program, so the reference stays valid.
const std::vector<std::string>& tutorialTipTemplates() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = besideTips();
        for (const RoomTip& tip : kRoomTips)
            all.emplace_back(tip.name);
        return all;
    }();
    return names;
}

namespace {

// The point that follows the room, with the tip standing on it.
void buildRoomTip(engine::GameObject& root, const RoomTip& room) {
    // The root becomes a point without size, kept out of any layout group so that only
    // UICEOTutorialFollow3DObject has a say in where it goes. The panel is a child and moves along
    // with it.
    root.addComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
    engine::ui::RectTransform& point = engine::ui::rectTransformOf(root);
    point.anchorMin = point.anchorMax = {0, 0};
    point.pivot = {0.5f, 0.5f};
    point.sizeDelta = {0, 0};
    root.addComponent<ui::UICEOTutorialFollow3DObject>()->selectedType = room.follows;
    auto* panel = engine::GameObject::create("Room Tip", root.scene());
    panel->transform().setParent(&root.transform(), false);
    panel->addComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
    expandOnto(tipPanel(), *panel);
    engine::ui::RectTransform& tip = engine::ui::rectTransformOf(*panel);
    // The panel hangs from the point by its lower edge (pivot 1), and a negative y goes up. With
    // the point at y 500 that edge is at 410, and a longer text grows the panel upwards, away from
    // the label.
    tip.anchorMin = tip.anchorMax = {0.5f, 0.5f};
    tip.pivot = {0.5f, 1};
    tip.anchoredPosition = {0, -kRoomTipLift};
    if (auto* object = panel->getComponent<TipObject>()) {
        object->is3D = true;
        object->selectedType = room.room;
        // The label under it is pressed on the house itself.
        object->hasToDisableBlackTutorial = true;
    }
}

}  // namespace

void registerTutorialTipPrefabs(engine::Runtime& runtime) {
    // Each builder captures its room or name by value, so it does not depend on the loop variables
    // when the prefab is built later.
    for (const RoomTip& room : kRoomTips)
        toolkit::registerLayoutPrefab(
            runtime, std::string("GUI_CEO_Tutorial_") + room.name,
            [room](engine::GameObject& root) { buildRoomTip(root, room); });
    for (const std::string& name : besideTips())
        toolkit::registerLayoutPrefab(
            runtime, "GUI_CEO_Tutorial_" + name, [name](engine::GameObject& root) {
                // Placed on an element of a laid-out screen, it never takes a place in its layout.
                root.addComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
                // The layout has to be expanded before the lookup that follows, as the TipObject
                // comes with it. The tips on the HUD keep their default backdrop setting; only the
                // house tip changes it.
                expandOnto(tutorialTipLayout(), root);
                // A tip on the house itself teaches what is done on the house (drag, zoom, a
                // click on the door): the dark backdrop goes, so that it can be done.
                if (name == kHouseTip)
                    if (auto* tip = root.getComponentInChildren<TipObject>(true))
                        tip->hasToDisableBlackTutorial = true;
            });
}

}  // namespace layout

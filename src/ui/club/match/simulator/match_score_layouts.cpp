/*
 * Builds the widget trees of the score panel and of the round-start banner, and turns each tree
 * into live objects. The layout functions describe the nodes and tie them to fields of the panel
 * classes through pointers to members, so the panel code finds its texts, buttons and animators
 * already filled in. The build functions expand a layout under a parent, finish the score panel's
 * music and animators, and hand back the component with its root switched off. The panel classes
 * switch the root on themselves when there is something to show.
 */
#include "ui/club/match/simulator/match_score_layouts.h"

#include "engine/world/animator.h"
#include "ui/club/match/simulator/match_view_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Score = ui::UICEOMatchSimulatorScore;
using Banner = ui::UICEOMatchSimulatorStartMatchPanel;

namespace {

constexpr engine::Color kShade{0.02f, 0.03f, 0.06f, 0.82f};
constexpr engine::Color kBox{0.11f, 0.12f, 0.17f, 0.96f};
// Blue stands for the player's club and red for the rival, both in the large results and in the
// round rows; the defeat banner uses the red too.
constexpr engine::Color kBlue{0.36f, 0.58f, 0.95f, 1};
constexpr engine::Color kRed{0.92f, 0.36f, 0.33f, 1};
constexpr engine::Color kGold{0.98f, 0.78f, 0.24f, 1};
constexpr engine::Color kGlow{0.98f, 0.78f, 0.24f, 0.25f};
// The panel shows 2 * roundsToWin - 1 rounds, so two rounds to win fill these three rows. A longer
// match would need more rows here, because the panel gets null for a row that does not exist.
constexpr int kRows = 3;

LabelPart value(const std::string& name, float font) {
    return Value(name, font).textAlign(HorizontalAlign::Center);
}

// Text and animator sit on one node and are bound to two fields, so the panel can change the
// number and trigger its animation separately.
Node resultText(const std::string& name, engine::Color color,
                engine::Ref<engine::ui::Text> Score::*text,
                engine::Ref<engine::Animator> Score::*anim) {
    return value(name, 96).bold().color(color).width(160).with<engine::Animator>().bind(text).bind(
        anim);
}

// The bound fields are lists that the panel indexes by round, so rows have to be added in round
// order: index 0 is named "Round 1" and shows the first round.
Node roundRow(int index) {
    std::string name = "Round " + std::to_string(index + 1);
    return Row(name,
               {
                   value("Title", 22).flex(1, 0).bind(&Score::roundTitleText),
                   value("Club", 26).bold().color(kBlue).width(60).bind(&Score::roundMyScoreText),
                   value("Rival", 26)
                       .bold()
                       .color(kRed)
                       .width(60)
                       .bind(&Score::roundRivalScoreText),
               })
        .height(40)
        .padding(12, 4)
        .color(kBox)
        .bind(&Score::roundsGo);
}

// Both banners take the same place at the top edge, which works because the panel hides both when
// it is enabled and then shows at most one.
Node banner(const std::string& name, const char* key, engine::Color color,
            engine::Ref<engine::GameObject> Score::*field) {
    return Label(key)
        .name(name)
        .font(72)
        .bold()
        .color(color)
        .textAlign(HorizontalAlign::Center)
        .height(90)
        .anchor(Edge::Top, {0, 40, 0, 0})
        .bind(field);
}

}  // namespace

WidgetPart<Score> matchScoreLayout() {
    std::vector<Node> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back(roundRow(i));
    // The mission box comes from its own layout, which knows nothing of the score panel, so its
    // root node gets the panel's two bindings here: one for the object, one for the component on
    // it.
    Node mission = Node(matchMissionBoxLayout());
    mission.bindings.push_back(bindingTo(&Score::missionGo));
    mission.bindings.push_back(bindingTo(&Score::missionBox));
    // The Next button starts empty and unlocalized because the panel writes an already translated,
    // upper-case caption into it, which depends on whether the match is over.
    return WidgetPart<Score>(
        Stack("Match Score",
              {
                  Image("Center Effect")
                      .size(420, 420)
                      .anchor(Edge::Center)
                      .color(kGlow)
                      .bind(&Score::animPSCenterGo),
                  Column("Board",
                         {
                             value("Title", 40).bold().bind(&Score::rountTitleText),
                             Row("Results",
                                 {
                                     resultText("Blue Result", kBlue, &Score::blueResultText,
                                                &Score::blueResultAnim),
                                     value("Dash", 64).width(60).color(palette::muted),
                                     resultText("Red Result", kRed, &Score::redResultText,
                                                &Score::redResultAnim),
                                 })
                                 .height(120)
                                 .align(Align::Center),
                             Column("Rounds", std::move(rows)).spacing(6).width(520),
                             Button("")
                                 .name("Next Button")
                                 .unlocalized()
                                 .size(320, 56)
                                 .bind(&Score::nextButton)
                                 .bind(&Score::nextButtonText),
                         })
                      .size(640, 560)
                      .anchor(Edge::Center)
                      .align(Align::Center)
                      .spacing(18),
                  banner("Victory", "_ui_common_victory", kGold, &Score::victoryGo),
                  banner("Defeat", "_ui_common_defeat", kRed, &Score::defeatGo),
                  std::move(mission),
              })
            .color(kShade)
            .with<Score>()
            .node());
}

// The animator and the component sit on the outer node, while animatingGO is the inner strip. The
// banner can so hide the strip when it has finished and leave its own object active.
WidgetPart<Banner> matchStartBannerLayout() {
    return WidgetPart<Banner>(
        Stack("Round Start Banner",
              {
                  Stack("Banner",
                        {
                            value("Title", 64).bold().color(kGold).bind(&Banner::rountTitleText),
                        })
                      .height(140)
                      .anchor(Edge::Center)
                      .color(kShade)
                      .bind(&Banner::animatingGO),
              })
            .with<engine::Animator>()
            .bind(&Banner::anim)
            .with<Banner>()
            .node());
}

void finishMatchScore(Score& score) {
    score.screenMusic = "Match/marvek_audio_fx_presentation_match_box";
    // The check for "Idle" keeps a second call from adding the same states and transitions again.
    for (auto* anim : {score.blueResultAnim.get(), score.redResultAnim.get()})
        if (anim && !anim->hasState("Idle")) {
            anim->addState({"Idle", 0, false, {}});
            anim->addParameter({"Add"});
            // The panel fires "Add" and changes the number 0.27 s later, close to the end of this
            // 0.3 state. Change the two together.
            anim->addState({"Add", 0.3f, false, {}});
            anim->addTransition({"", "Add", "Add"});
            // This way back needs no trigger: it is taken when "Add" ends, so the next round's
            // trigger starts from "Idle" again.
            engine::Animator::Transition back;
            back.from = "Add";
            back.to = "Idle";
            back.atEnd = true;
            anim->addTransition(back);
        }
}

Score& buildMatchScore(engine::GameObject& parent) {
    engine::GameObject& root = expand(matchScoreLayout(), parent);
    finishMatchWidgets(root);
    auto& score = *root.getComponent<Score>();
    finishMatchScore(score);
    // Left inactive so that the panel's own activation runs onEnable, which resets the widgets and
    // starts the timed display.
    root.setActive(false);
    return score;
}

Banner& buildMatchStartBanner(engine::GameObject& parent) {
    engine::GameObject& root = expand(matchStartBannerLayout(), parent);
    root.setActive(false);
    return *root.getComponent<Banner>();
}

}  // namespace layout

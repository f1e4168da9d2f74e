/*
 * Lays out the tactics chooser, its stat bar and its priority box as widget trees, and binds the
 * widgets to the components' fields. The bindings are pointers to members, so the fields the
 * chooser's code fills are set when the tree is expanded. buildMatchTactics does that expansion
 * under a given parent and returns the chooser. Hero and chance boxes go into vectors that the
 * chooser reads by index, so their number and order here are part of its logic.
 */
#include "ui/club/match/match_tactics_layouts.h"

#include "ui/layouts/club/match_colors.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/layouts/framework/tactic_box_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Chooser = ui::UICEOTactics;
using StatsBar = ui::UICEOTactics_StatsBar;
using PriorityBox = ui::UICEOTactics_PriorityBox;
using namespace layout::match_colors;

// The key serves both as the row's name and as the caption's text. Caption and value have fixed
// widths, 170 and 56, so that the bars of stacked rows line up while the meter takes the space
// between. The range given here is only a start: StatsBar::Init sets each stat's own maximum, such
// as 20 for initiative.
WidgetPart<StatsBar> tacticStatsBarLayout(const char* key) {
    return Row(key,
               {
                   Label(key).name("Caption").font(18).width(170),
                   displayBar(Meter("Bar").height(12).flex(1, 0).bind(&StatsBar::valueSlider), 0,
                              50),
                   Value("Value", 18).bold().width(56).bind(&StatsBar::valueText),
               })
        .spacing(8)
        .with<StatsBar>();
}

// The number and the icon have fixed widths and the name takes the rest, so names start at the
// same place in each row. The three bound widgets are the ones PriorityBox::Init fills.
WidgetPart<PriorityBox> tacticPriorityBoxLayout() {
    return Row("Priority",
               {
                   Value("Number", 22)
                       .bold()
                       .color(kGold)
                       .width(28)
                       .bind(&PriorityBox::priorityNumberText),
                   Image("Icon").size(32, 32).bind(&PriorityBox::priorityImages),
                   Value("Name", 18).flex(1, 0).bind(&PriorityBox::priorityNamesText),
               })
        .spacing(8)
        .with<PriorityBox>();
}

WidgetPart<Chooser> matchTacticsLayout() {
    // One column serves both sides: the caller passes the Chooser members to bind, so the club's
    // and the rival's panels cannot drift apart in structure. The arguments of one type are told
    // apart by position alone, so a swapped pair would compile and show texts in the wrong place.
    auto side = [](const char* name, engine::Color color,
                   engine::Ref<engine::ui::Text> Chooser::*teamName,
                   engine::Ref<engine::ui::Text> Chooser::*tacticName,
                   engine::Ref<engine::ui::Text> Chooser::*typeText,
                   engine::Ref<engine::ui::Text> Chooser::*skill1,
                   engine::Ref<engine::ui::Text> Chooser::*skill2,
                   std::vector<engine::Ref<ui::UICEOCommonHeroBox>> Chooser::*heroes,
                   std::vector<engine::Ref<ui::UICEOCommonGamerHeroChance>> Chooser::*chances) {
        std::vector<Node> heroBoxes;
        // Five boxes, one for each position from 1 to 5; fillHeroes puts the club gamer at
        // position i + 1 into box i.
        for (int i = 0; i < 5; ++i)
            heroBoxes.push_back(heroBoxCompactLayout().bind(heroes));
        std::vector<Node> chanceBoxes;
        // Four boxes, one for each entry of the lanes table in fillHeroes: top, jungle, mid and
        // bottom. A new lane needs a change in both places.
        for (int i = 0; i < 4; ++i)
            chanceBoxes.push_back(gamerHeroChanceLayout().bind(chances));
        return Column(name,
                      {
                          Value("Team", 26).bold().bind(teamName),
                          Value("Tactic", 22).color(kGold).bind(tacticName),
                          Value("Type", 18).color(palette::muted).bind(typeText),
                          Value("Skill 1", 16).fit(TextFit::Wrap).bind(skill1),
                          Value("Skill 2", 16).fit(TextFit::Wrap).bind(skill2),
                          Row("Heroes", std::move(heroBoxes)).spacing(4),
                          Column("Chances", std::move(chanceBoxes)).spacing(2),
                      })
            .spacing(6)
            .padding(10)
            .color(color)
            .width(560);
    };
    // The two side columns are 560 wide each and the middle column flexes into what is left. The
    // tactics grid starts empty: it carries the card template, and fillTacticCards puts a copy in
    // it for each tactic. Accept is wrapped so that it also reports its mission objective, apart
    // from the listener FillData adds to close the chooser.
    return WidgetPart<Chooser>(
        Stack("Tactics Chooser",
              {
                  Row("Window",
                      {
                          side("Club", kBlue, &Chooser::myteamName, &Chooser::playerTacticNameText,
                               &Chooser::playerTacticTypeText, &Chooser::myTacticSkill1Text,
                               &Chooser::myTacticSkill2Text, &Chooser::myHeroBoxes,
                               &Chooser::myHeroChanceBoxes),
                          Column("Middle",
                                 {
                                     Grid("Tactics", {})
                                         .cells(280, 140, 2)
                                         .flex(1, 1)
                                         .bind(&Chooser::parentTacticsTrans)
                                         .copies(&Chooser::tacticCard, tacticBoxLayout()),
                                     tacticStatBars(&Chooser::statsBarBoxes),
                                     ReportsObjective(
                                         Button("_ui_accept")
                                             .name("Accept")
                                             .font(22)
                                             .size(220, 48)
                                             .bind(&Chooser::acceptButton),
                                         DB::CEOMissionObjective::EVENT_TACTIC_CHOOSE_TACTIC),
                                 })
                              .spacing(10)
                              .flex(1, 1),
                          Column(
                              "Rival Side",
                              {
                                  side("Rival", kRed, &Chooser::rivalteamName,
                                       &Chooser::rivalTacticNameText, &Chooser::rivalTacticTypeText,
                                       &Chooser::rivalTacticSkill1Text,
                                       &Chooser::rivalTacticSkill2Text, &Chooser::rivalHeroBoxes,
                                       &Chooser::rivalHeroChanceBoxes),
                                  Stack("Rival Tactic",
                                        {
                                            Node(tacticBoxLayout().bind(&Chooser::rivalTacticBox)),
                                            Label("_ui_match_rival_tactic_hidden")
                                                .name("Not Scouted")
                                                .font(20)
                                                .color(palette::muted)
                                                .bind(&Chooser::rivalTacticNotScouted),
                                        })
                                      .bind(&Chooser::rivalTacticVisible),
                              })
                              .spacing(8),
                      })
                      .spacing(12)
                      .padding(16)
                      .color(kBox),
              })
            .with<Chooser>()
            .node());
}

// The dereference relies on the layout's root carrying the Chooser component. The result belongs
// to the built object, so the reference lasts only as long as that object does. Nothing is filled
// yet: the caller still has to set a callback, call FillData and then Show.
ui::UICEOTactics& buildMatchTactics(engine::GameObject& parent) {
    return *expand(matchTacticsLayout(), parent).getComponent<Chooser>();
}

}  // namespace layout

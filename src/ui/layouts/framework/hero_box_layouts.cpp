/*
 * Describes hero widgets as trees of toolkit nodes and turns two of those trees into live objects
 * under a parent. A layout function returns its tree by value and creates no game object; the root
 * gets its widget through with, and bind ties a child to a widget member given as a pointer to
 * member. heroBoxLayout nests heroSkillBoxLayout twice, so the skill widgets sit inside the card's
 * own tree. The two build functions expand a tree and then fetch the widget from its root, so they
 * depend on that with call.
 */
#include "ui/layouts/framework/hero_box_layouts.h"

#include <string>

#include "engine/ui/canvas.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Box = ui::UICEOCommonHeroBox;
using Skill = ui::UICEOCommonHeroSkillBox;
using Info = ui::UICEOCommonHeroInfo;

namespace {

// Upper end of all three bars on the hero card, as a float for displayBar. The level, level-up and
// experience bars share it, so equal values fill equal fractions of each bar, and a change to
// kMaxLevel rescales them together.
constexpr float kLevels = Box::kMaxLevel;
// The catalog's stats stay below 20.
constexpr float kStatScale = 20;

// One caption over one number. The key serves as both the node's name and the caption's text to
// localize, while the "0" is marked unlocalized because it is a plain number and not a key. The
// pointer to member picks which text of the card receives the value, so one helper serves the four
// stats.
Node statColumn(const std::string& key, engine::Ref<engine::ui::Text> Box::*value) {
    return Column(key,
                  {
                      Label(key).name("Caption").font(18).textAlign(
                          engine::ui::HorizontalAlign::Center),
                      Label("0")
                          .name("Value")
                          .unlocalized()
                          .font(26)
                          .bold()
                          .textAlign(engine::ui::HorizontalAlign::Center)
                          .bind(value),
                  })
        .flex(1, 0)
        .spacing(2);
}

// The caption's fixed width of 130 makes the bars of stacked rows start at the same place,
// whatever the caption's length. With the gap of 8 a bar starts at 138 and takes the rest of the
// row. The range is 0 to kStatScale, so a stat of 5 fills a quarter of the bar.
Node infoRow(const std::string& key, engine::Ref<engine::ui::Slider> Info::*slider) {
    return Row(key,
               {
                   Label(key).name("Caption").font(20).width(130),
                   displayBar(Meter("Bar").height(16).flex(1, 0).bind(slider), 0, kStatScale),
               })
        .spacing(8);
}

}  // namespace

// The root is a stack so that the lock can lie over the content instead of taking a place in the
// row. Name and description wrap, because two of these boxes share the width of one card.
WidgetPart<Skill> heroSkillBoxLayout() {
    // The lock's 24 units plus its inset of 4 from the right edge make 28, exactly the content's
    // right padding, so the texts never run under it. Change the three numbers together. The
    // canvas group is added to the same object as the widget, and the final bind hands that group
    // to the widget.
    Node skill =
        Stack("Hero Skill",
              {
                  Row("Content",
                      {
                          Image("Icon").size(48, 48).bind(&Skill::icon),
                          Column("Texts",
                                 {
                                     Value("Name", 22).bold().fit(TextFit::Wrap).bind(&Skill::name),
                                     Value("Description", 18)
                                         .fit(TextFit::Wrap)
                                         .bind(&Skill::description),
                                 })
                              .flex(1, 0)
                              .spacing(2),
                      })
                      .spacing(8)
                      // Room on the right for the lock.
                      .padding(8, 8, 28, 8),
                  Image("Lock")
                      .size(24, 24)
                      .anchor(Edge::TopRight, {0, 4, 4, 0})
                      .color(palette::muted)
                      .bind(&Skill::block),
              })
            .flex(1, 0)
            .color(palette::bar)
            .with<engine::ui::CanvasGroup>()
            .with<Skill>()
            .bind(&Skill::canvasGroup);
    // Wrapping the plain node in the typed part lets heroBoxLayout bind the whole box to its
    // skill1 and skill2 members.
    return WidgetPart<Skill>(std::move(skill));
}

// The fixed width of 560 less 12 of padding on both sides leaves 536 for each row. In the level-up
// row the caption's 150 and two gaps of 6 leave 374 for the two bars to share; in the stats row
// three gaps of 8 leave 512 for four columns. A wider caption therefore shortens the bars and does
// not widen the card.
WidgetPart<Box> heroBoxLayout() {
    return Column(
               "Hero Box",
               {
                   Row("Header",
                       {
                           Image("Hero").size(96, 96).bind(&Box::heroImage),
                           Column("Identity",
                                  {
                                      Value("Name", 30).bold().bind(&Box::nameText),
                                      Row("Class",
                                          {
                                              Image("Class Icon").size(28, 28).bind(&Box::rolImage),
                                              Value("Class", 22).bind(&Box::rolNameText),
                                          })
                                          .spacing(6),
                                      Row("Level",
                                          {
                                              Label("_ui_hero_box_level").name("Caption").font(22),
                                              Label("0")
                                                  .name("Level")
                                                  .unlocalized()
                                                  .font(22)
                                                  .bold()
                                                  .width(40)
                                                  .bind(&Box::levelText),
                                              displayBar(Meter("Level Bar")
                                                             .height(14)
                                                             .flex(1, 0)
                                                             .bind(&Box::TotalLevelSlider),
                                                         0, kLevels),
                                          })
                                          .spacing(6),
                                  })
                               .flex(1, 0)
                               .spacing(4),
                       })
                       .spacing(12),
                   Row("Level Up",
                       {
                           Label("_ui_hero_box_level_up")
                               .name("Level Up")
                               .font(20)
                               .width(150)
                               .bind(&Box::lvlUpText),
                           displayBar(
                               Meter("Level Up Bar").height(10).flex(1, 0).bind(&Box::lvlUpSlider),
                               0, kLevels),
                           displayBar(Meter("Experience Bar")
                                          .height(10)
                                          .flex(1, 0)
                                          .bind(&Box::preLvlSlider),
                                      0, kLevels),
                       })
                       .spacing(6),
                   Row("Skills",
                       {
                           heroSkillBoxLayout().name("Skill 1").bind(&Box::skill1),
                           heroSkillBoxLayout().name("Skill 2").bind(&Box::skill2),
                       })
                       .spacing(8),
                   Row("Stats",
                       {
                           statColumn("_ui_hero_box_attack", &Box::attackText),
                           statColumn("_ui_hero_box_dodge", &Box::dodgeText),
                           statColumn("_ui_hero_box_damage", &Box::damageText),
                           statColumn("_ui_hero_box_defense", &Box::defenseText),
                       })
                       .spacing(8),
               })
        .width(560)
        .padding(12)
        .spacing(10)
        .color(palette::panel)
        .with<Box>();
}

// Uses the same widget type as the full card but binds fewer members: the skills go straight to
// icon and name members, without nested skill widgets. Level, bars, stats, skill1 and skill2 get
// no binding here, so code that handles both cards can't count on this layout to set them.
WidgetPart<Box> heroBoxCompactLayout(bool portrait) {
    auto skill = [](const std::string& name, engine::Ref<engine::ui::Image> Box::*icon,
                    engine::Ref<engine::ui::Text> Box::*text) -> Node {
        return Row(name,
                   {
                       Image("Icon").size(20, 20).bind(icon),
                       Value("Name", 16).flex(1, 0).bind(text),
                   })
            .spacing(4);
    };
    Node box = Row("Hero Card",
                   {
                       Image("Hero").size(64, 64).bind(&Box::heroImage),
                       Column("Texts",
                              {
                                  Value("Name", 22).bold().bind(&Box::nameText),
                                  Row("Class",
                                      {
                                          Image("Class Icon").size(20, 20).bind(&Box::rolImage),
                                          Value("Class", 16).bind(&Box::rolNameText),
                                      })
                                      .spacing(4),
                                  skill("Skill 1", &Box::heroSkill1Icon, &Box::heroSkill1Name),
                                  skill("Skill 2", &Box::heroSkill2Icon, &Box::heroSkill2Name),
                              })
                           .flex(1, 0)
                           .spacing(2),
                   })
                   .width(360)
                   .padding(8, 6)
                   .spacing(8)
                   .color(palette::bar)
                   .with<Box>();
    // The flag lives on the widget, which doesn't exist while the tree is being described, so
    // setting it is deferred to a binding that runs on the built object. Without portrait no
    // binding is added and the flag keeps the widget's own default.
    if (portrait)
        box.bindings.push_back([](engine::GameObject& object) {
            auto* card = object.getComponent<Box>();
            if (card) card->wantsHeroPortrait = true;
            // Reports whether the widget was found, which needs the with call on the root above.
            return card != nullptr;
        });
    return WidgetPart<Box>(std::move(box));
}

// The captions of the picture rows repeat the 130 of infoRow to keep the left column even; change
// them together. Both synergy pictures bind to one member, and both counter pictures to another.
WidgetPart<Info> heroInfoLayout() {
    return Column("Hero Info",
                  {
                      infoRow("_ui_hero_box_attack", &Info::ataSlider),
                      infoRow("_ui_hero_box_defense", &Info::defSlider),
                      infoRow("_ui_hero_info_speed", &Info::velSlider),
                      infoRow("_ui_hero_info_armour", &Info::ArmSlider),
                      Row("Synergies",
                          {
                              Label("_ui_hero_info_synergies").name("Caption").font(18).width(130),
                              Image("Synergy 1").size(32, 32).bind(&Info::sinergies),
                              Image("Synergy 2").size(32, 32).bind(&Info::sinergies),
                          })
                          .spacing(6),
                      Row("Counters",
                          {
                              Label("_ui_hero_info_counters").name("Caption").font(18).width(130),
                              Image("Counter 1").size(32, 32).bind(&Info::countered),
                              Image("Counter 2").size(32, 32).bind(&Info::countered),
                          })
                          .spacing(6),
                  })
        .width(380)
        .padding(12)
        .spacing(6)
        .color(palette::panel)
        .with<Info>();
}

// The result is dereferenced unchecked, which relies on heroBoxLayout ending in with for this
// widget. The caller gets a reference and not ownership, so it must not be used after the built
// object is gone.
ui::UICEOCommonHeroBox& buildHeroBox(engine::GameObject& parent) {
    return *expand(heroBoxLayout(), parent).getComponent<Box>();
}

// Same contract as buildHeroBox, resting on the with call in heroInfoLayout.
ui::UICEOCommonHeroInfo& buildHeroInfo(engine::GameObject& parent) {
    return *expand(heroInfoLayout(), parent).getComponent<Info>();
}

}  // namespace layout

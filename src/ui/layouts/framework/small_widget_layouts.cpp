/*
 * Describes small club widgets as trees of toolkit nodes, in which `bind` ties a node to a field
 * of a component and `with` puts that component on a node. The layout functions only return
 * descriptions; the build functions expand one under a parent object and hand back the widget's
 * component. Where tying a node to a field isn't enough, a lambda joins the node's `bindings` and
 * works on the built object, returning a bool that is false when something it requires is absent.
 */
#include "ui/layouts/framework/small_widget_layouts.h"

#include "ui/framework/selection_widgets.h"
#include "ui/layouts/framework/display_bars.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using News = ui::UICEOCommonNewsBox;
using Filter = ui::UICEOCommonFilterBox;
using Typing = ui::UICEOCommonAutoTypeText;
using Stats = ui::UICEOCommonStatsBar;
using Popup = ui::UICEOCommonPopupInfo;
using Match = ui::UICEOCommonMatchInfoShort;

// The text column takes what the fixed parts leave: 640 less 10 of padding on both sides, the 96
// picture and the 12 gap is 512.
WidgetPart<News> newsBoxLayout() {
    return Row("News Box",
               {
                   Image("Picture").size(96, 96).bind(&News::newsImage),
                   Column("Texts",
                          {
                              Value("Title", 26).bold().bind(&News::titleText),
                              Value("Text", 20).fit(TextFit::Wrap).bind(&News::descriptionText),
                          })
                       .flex(1, 0)
                       .spacing(4),
               })
        .width(640)
        .padding(10)
        .spacing(12)
        .color(palette::bar)
        .with<News>();
}

// Each key serves as both caption and node name, so a repeated key gives two toggles of the same
// name. All the toggles bind to the one `filters` member, and an empty list gives a row without
// toggles.
WidgetPart<Filter> filterBoxLayout(const std::vector<std::string>& keys) {
    std::vector<Node> toggles;
    for (const std::string& key : keys)
        toggles.push_back(Toggle(key)
                              .name(key)
                              .height(44)
                              .with<ui::UICEOCommonToggleExtension>()
                              .bind(&ui::UICEOCommonToggleExtension::thisToggle)
                              .bind(&ui::UICEOCommonToggleExtension::text)
                              .bind(&Filter::filters));
    return Row("Filter Box", std::move(toggles)).spacing(8).with<Filter>();
}

WidgetPart<Typing> autoTypeTextLayout(const std::string& key) {
    // The typing component sits on the text's own object, which is why the binding below finds it
    // with a plain `getComponent`.
    Node typing = Value("Typing Text", 24).fit(TextFit::Wrap).with<Typing>().bind(&Typing::text);
    // The key is captured by copy, because the binding runs when the tree is expanded and the
    // caller's string may be gone by then.
    typing.bindings.push_back([key](engine::GameObject& object) {
        auto* text = object.getComponent<Typing>();
        if (text) text->key = key;
        return text != nullptr;
    });
    return WidgetPart<Typing>(std::move(typing));
}

// Both bars share the scale from 0 to `maxValue`, so equal values end at the same point. With a
// maximum of 100, a base of 60 and a change of 75, the strip between 60% and 75% is the part of
// the change left uncovered.
WidgetPart<Stats> statsBarLayout(float maxValue) {
    Node change = displayBar(Meter("Change").bind(&Stats::prevSlider), 0, maxValue);
    // The change shows through the slider's fill.
    change.bindings.push_back([](engine::GameObject& object) {
        auto* bar = object.getComponent<engine::ui::Slider>();
        // `Stats` sits on the enclosing stack and not on the bar, hence the search through the
        // parents.
        auto* owner = object.getComponentInParent<Stats>();
        // The image wanted is the one on the slider's fill, reached through `fillRect`. A missing
        // slider, fill or image ends in false and leaves `prevImage` as it was.
        engine::ui::RectTransform* fill = bar ? bar->fillRect.get() : nullptr;
        auto* image = fill ? fill->gameObject().getComponent<engine::ui::Image>() : nullptr;
        if (!owner || !image) return false;
        owner->prevImage = engine::Ref<engine::ui::Image>(image);
        return true;
    });
    Node base = displayBar(Meter("Base").bind(&Stats::baseSlider), 0, maxValue);
    // The base bar shows only its fill, over the change.
    base.bindings.push_back([](engine::GameObject& object) {
        auto* own = object.getComponent<engine::ui::Image>();
        if (own) own->color = engine::Color::clear();
        auto* bar = object.getComponent<engine::ui::Slider>();
        // Unlike the binding of the change, this one returns true even when it finds no image or
        // handle, since both adjustments are optional.
        if (bar && bar->handleRect) bar->handleRect->gameObject().setActive(false);
        return true;
    });
    // The order matters: the change comes first and lies beneath, the base second and on top.
    return Stack("Stats Bar", {std::move(change), std::move(base)}).height(18).with<Stats>();
}

WidgetPart<Popup> popupInfoLayout() {
    return Column("Popup Info",
                  {
                      Row("Title",
                          {
                              Image("Icon").size(64, 64).bind(&Popup::iconImage),
                              Value("Name", 30).bold().flex(1, 0).bind(&Popup::nameText),
                          })
                          .spacing(12),
                      Value("Description", 22).fit(TextFit::Wrap).bind(&Popup::descriptionText),
                      Row("Buttons",
                          {
                              Space().flex(1, 0),
                              Button("_ui_popup_info_close")
                                  .name("Close")
                                  .width(200)
                                  .height(56)
                                  .bind(&Popup::closeButton),
                          }),
                  })
        .width(620)
        .padding(20)
        .spacing(14)
        .color(palette::panel)
        .with<Popup>();
}

WidgetPart<Match> matchInfoShortLayout() {
    // Taking the fields as member pointers lets one description serve both teams; only the names,
    // fields and text alignment differ.
    auto side = [](const std::string& name, engine::Ref<engine::ui::Image> Match::*emblem,
                   engine::Ref<engine::ui::Text> Match::*team,
                   engine::Ref<engine::ui::Text> Match::*level, HorizontalAlign align) -> Node {
        return Column(name,
                      {
                          Image("Emblem").size(56, 56).bind(emblem),
                          Value("Name", 20).textAlign(align).bind(team),
                          Value("Level", 18).textAlign(align).bind(level),
                      })
            .flex(1, 0)
            .align(Align::Center)
            .spacing(4);
    };
    // The glow is the first child, so it lies behind the teams. Of the 420 width, 400 remain
    // inside the padding; less 60 for the middle label and two gaps of 8, each side gets 162.
    return Stack("Match Info Short",
                 {
                     Image("Glow").color(palette::bar).bind(&Match::glowImage),
                     Row("Teams",
                         {
                             side("Left", &Match::leftTeamImage, &Match::leftTeamNameText,
                                  &Match::leftTeamLevelText, HorizontalAlign::Left),
                             Label("VS").name("Versus").unlocalized().font(28).bold().width(60),
                             side("Right", &Match::rightTeamImage, &Match::rightTeamNameText,
                                  &Match::rightTeamLevelText, HorizontalAlign::Right),
                         })
                         .padding(10)
                         .spacing(8),
                 })
        .width(420)
        .with<Match>();
}

ui::UICEOCommonNewsBox& buildNewsBox(engine::GameObject& parent) {
    // The component is dereferenced unchecked, here and in the builders below. That relies on the
    // layout's root keeping its `with` call for the same type.
    return *expand(newsBoxLayout(), parent).getComponent<News>();
}

ui::UICEOCommonFilterBox& buildFilterBox(engine::GameObject& parent,
                                         const std::vector<std::string>& keys) {
    return *expand(filterBoxLayout(keys), parent).getComponent<Filter>();
}

ui::UICEOCommonStatsBar& buildStatsBar(engine::GameObject& parent, float maxValue) {
    return *expand(statsBarLayout(maxValue), parent).getComponent<Stats>();
}

ui::UICEOCommonPopupInfo& buildPopupInfo(engine::GameObject& parent) {
    return *expand(popupInfoLayout(), parent).getComponent<Popup>();
}

}  // namespace layout

/*
 * Describes shared pieces that other layouts embed: tooltip panels, locked-reason panels and
 * dropdowns. Some nodes carry two kinds of hook: `additions` put further components on the built
 * object, and `bindings` look components up and connect them, so a binding may depend on what an
 * addition has put there. The `with...` functions take a node by value, hang a hidden panel inside
 * it and return the result, which the caller has to use in place of the node passed in.
 */
#include "ui/layouts/framework/widget_layouts.h"

#include <cctype>

#include "assets/ts_sorting_layers.h"
#include "base/util/enum_util.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Dropdown = ui::UICEODropdown;
using Item = ui::UICEODropdownItem;

TooltipPart tooltipLayout() {
    return Column(
               "Tooltip",
               {
                   Row("Title Row",
                       {
                           Image("Title Image").size(32, 32).bind(&ui::UITooltip::titleImage),
                           Label("").name("Title").font(26).bold().flex(1, 0).bind(
                               &ui::UITooltip::titleText),
                       })
                       .spacing(8),
                   Image("Description Image").size(32, 32).bind(&ui::UITooltip::descriptionImage),
                   // Straight in the column, which gives the wrapped text its width.
                   Label("")
                       .name("Description")
                       .font(22)
                       .fit(TextFit::Wrap)
                       .bind(&ui::UITooltip::descriptionText),
               })
        .anchor(Edge::TopLeft)
        .width(420)
        .padding(16)
        .spacing(8)
        .color(palette::bar)
        .with<ui::UITooltip>()
        .bind(&ui::UITooltip::rectTransform);
}

namespace {

// A panel that shows over every screen (the tooltips' layer) and lets presses through.
void overEverythingAndNotPressed(engine::GameObject& object) {
    // The panel gets a canvas of its own, and the override makes it sort by the layer set next
    // instead of along with the canvas it sits in.
    auto* canvas = object.addComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->setSortingLayerName(assets::TSSortingLayers::GUI_Tooltips().Name());
    // With both flags off, the pointer reaches whatever lies under the panel. Otherwise a panel
    // opening beside its widget could take the pointer away from it.
    auto* group = object.addComponent<engine::ui::CanvasGroup>();
    group->interactable = false;
    group->blocksRaycasts = false;
}

}  // namespace

toolkit::Node tooltipPanel() {
    // The gap between the widget and its panel.
    constexpr float kGap = 8;
    Node panel = tooltipLayout().name("Tooltip Panel");
    panel.additions.push_back(overEverythingAndNotPressed);
    // Only the direct parent is searched for the `UIAddTooltip`, so the panel has to be an
    // immediate child of the part that carries it, as `withTooltipPanel` makes it. With another
    // node in between, the binding returns false and the owner never learns of its panel.
    panel.bindings.push_back([](engine::GameObject& object) {
        engine::Transform* holder = object.transform().parent();
        auto* owner = holder ? holder->gameObject().getComponent<ui::UIAddTooltip>() : nullptr;
        if (!owner) return false;
        owner->tooltipObject = engine::Ref<engine::GameObject>(&object);
        owner->tooltipData.posX = kGap;
        owner->tooltipData.posY = 0;
        return true;
    });
    return StartsHidden(std::move(panel));
}

toolkit::Node withTooltipPanel(toolkit::Node part) {
    part.children.push_back(tooltipPanel());
    return part;
}

// There is no `with` here: `reasonText` and `panel` are fields of the `LockedReason` on the
// enclosing control, which `withLockedReason` provides.
toolkit::Node lockedReasonPanel() {
    Node panel = Column("Locked Reason", {Label("")
                                              .name("Reason")
                                              .font(20)
                                              .fit(TextFit::Wrap)
                                              .bind(&ui::LockedReason::reasonText)})
                     .anchor(Edge::TopLeft)
                     .width(360)
                     .padding(12)
                     .color(palette::bar)
                     .bind(&ui::LockedReason::panel);
    panel.additions.push_back(overEverythingAndNotPressed);
    return StartsHidden(std::move(panel));
}

toolkit::Node withLockedReason(toolkit::Node control) {
    control.additions.push_back([](engine::GameObject& object) {
        // A control that already has a `LockedReason` keeps it. A second one would leave it
        // unclear which of the two the panel and the control belong to.
        if (!object.getComponent<ui::LockedReason>()) object.addComponent<ui::LockedReason>();
    });
    control.bindings.push_back([](engine::GameObject& object) {
        auto* reason = object.getComponent<ui::LockedReason>();
        if (!reason) return false;
        // The control may be any `Selectable`, such as a button or a toggle. On an object without
        // one the reference stays empty and the binding returns false.
        reason->control =
            engine::Ref<engine::ui::Selectable>(object.getComponent<engine::ui::Selectable>());
        return static_cast<bool>(reason->control);
    });
    control.children.push_back(lockedReasonPanel());
    return control;
}

// The one button node is bound twice, to `mybutton` for the button itself and to `itemNameText`
// for its caption. The item component sits on that same object, where `clubDropdownItem` looks for
// it.
ClubDropdownItemPart clubDropdownItemLayout() {
    return Button("")
        .name("Item")
        .unlocalized()
        .height(48)
        .contains({
            Image("Selected Mark").width(8).color(palette::accent).bind(&Item::selectedBackground),
            Image("Icon").size(32, 32).bind(&Item::itemIcon),
        })
        .with<Item>()
        .bind(&Item::mybutton)
        .bind(&Item::itemNameText);
}

// The given items go straight into the bound container, while `itemTemplate` still gets the
// standard item layout. The selected image measures 1 by 1, which keeps its field filled though
// the button in effect shows just a caption. The list starts hidden here, which
// `clubDropdownLayout` doesn't arrange for its own.
ClubDropdownPart listedClubDropdown(const std::string& name, std::vector<toolkit::Node> items,
                                    float buttonHeight, float closeHeight,
                                    const std::string& buttonName) {
    return Column(
               name,
               {Button("")
                    .name(buttonName)
                    .unlocalized()
                    .height(buttonHeight)
                    .contains({Image("Selected Image").size(1, 1).bind(&Dropdown::selectedImage)})
                    .bind(&Dropdown::mybutton)
                    .bind(&Dropdown::selectedText),
                StartsHidden(Column("List", {Column("Items", std::move(items))
                                                 .spacing(2)
                                                 .bind(&Dropdown::listItemContainer),
                                             Button("X")
                                                 .name("Close")
                                                 .unlocalized()
                                                 .height(closeHeight)
                                                 .bind(&Dropdown::listCloseButton)})
                                 .padding(4)
                                 .color(palette::panel)
                                 .bind(&Dropdown::listObject))})
        .with<Dropdown>()
        .copies(&Dropdown::itemTemplate, clubDropdownItemLayout());
}

toolkit::Node conferenceDropdownItem(DB::KYNConferences conference) {
    const std::string name = enumName(conference);
    std::string key = "_ui_common_conference_";
    // `tolower` is undefined for negative values other than EOF, hence the cast to unsigned char.
    // A name `East` would give the key `_ui_common_conference_east`, while the item's name and
    // value stay `East`.
    for (char c : name)
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return clubDropdownItem(name, key, name);
}

toolkit::Node clubDropdownItem(const std::string& name, const std::string& key,
                               const std::string& value) {
    toolkit::Node item = clubDropdownItemLayout().name(name);
    // The item layout is an unlocalised button with an empty caption, so both the key and the flag
    // have to be set for the caption to be looked up.
    item.key = key;
    item.localized = true;
    // The value is copied into the lambda, which outlives this call and its reference parameters.
    item.bindings.push_back([value](engine::GameObject& object) {
        auto* entry = object.getComponent<Item>();
        if (entry) entry->itemValue = value;
        return entry != nullptr;
    });
    return item;
}

// The returned binding belongs on a toggle whose direct parent has the `ToggleGroup`; a group
// further up isn't found. If either is absent it returns false and leaves the toggle's group
// alone.
toolkit::Binding inParentToggleGroup() {
    return [](engine::GameObject& object) {
        auto* toggle = object.getComponent<engine::ui::Toggle>();
        auto* parent = object.transform().parent();
        auto* group =
            parent ? parent->gameObject().getComponent<engine::ui::ToggleGroup>() : nullptr;
        if (toggle && group) toggle->setGroup(group);
        return toggle && group;
    };
}

// The list holds one item from the start, made from the same layout as the template, so the two
// look alike.
ClubDropdownPart clubDropdownLayout() {
    return Column("Club Dropdown",
                  {
                      Button("")
                          .name("Selected")
                          .unlocalized()
                          .height(56)
                          .contains({
                              Image("Selected Image").size(40, 40).bind(&Dropdown::selectedImage),
                          })
                          .bind(&Dropdown::mybutton)
                          .bind(&Dropdown::selectedText),
                      Column("List",
                             {
                                 Column("Items", {clubDropdownItemLayout()})
                                     .spacing(2)
                                     .bind(&Dropdown::listItemContainer),
                                 Button("X").name("Close").unlocalized().height(40).bind(
                                     &Dropdown::listCloseButton),
                             })
                          .padding(4)
                          .color(palette::panel)
                          .bind(&Dropdown::listObject),
                  })
        .spacing(4)
        .with<Dropdown>()
        .copies(&Dropdown::itemTemplate, clubDropdownItemLayout());
}

}  // namespace layout

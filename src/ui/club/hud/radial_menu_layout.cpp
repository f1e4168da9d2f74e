/*
 * Builds the node tree of the radial menu and the template of its items. Each bind ties a node to
 * a field of the menu, item or repair component, so the components reach their widgets through
 * those fields and not by node name. The direction indicator and the repair control start hidden;
 * the tree has no item of its own, only the template handed over through copies().
 */
#include "ui/club/hud/radial_menu_layout.h"

#include "engine/ui/selectable.h"
#include "ui/club/hud/ui_common_radial_menu.h"
#include "ui/console/ui_console_pad_icon.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using Menu = ui::UICommonRadialMenu;
using Item = ui::UICommonRadialMenuItem;
using Repair = ui::UIRepair;
using engine::ui::HorizontalAlign;

namespace {

// Red tint of the mark in the corner of an item; the mark is bound to the item's _repairIcon.
constexpr engine::Color kBroken{0.93f, 0.33f, 0.29f, 1};

// One 150 by 110 panel that is a button as a whole: the Button and Item components sit on the same
// node, and the button is bound back to the item. The locked-reason wrapper goes around the
// finished panel, so it covers icon, title and mark together.
Node radialItemLayout() {
    return withLockedReason(
        Stack("Radial Item",
              {
                  Column(
                      "Content",
                      {
                          Image("Icon").size(56, 56).bind(&Item::_mainIcon),
                          Value("Title", 18).textAlign(HorizontalAlign::Center).bind(&Item::_title),
                      })
                      .spacing(6)
                      .align(Align::Center)
                      .anchor(Edge::Fill, {4, 8, 4, 8}),
                  Image("Repair Mark")
                      .size(24, 24)
                      .anchor(Edge::TopRight, {0, 4, 4, 0})
                      .color(kBroken)
                      .bind(&Item::_repairIcon),
              })
            .size(150, 110)
            .anchor(Edge::Center)
            .color(palette::panel)
            .with<engine::ui::Button>()
            .with<Item>()
            .bind(&Item::_button));
}

}  // namespace

// Anchor, title and indicator share the centre of the stack. The anchor is an empty area of 520 by
// 460, reaching 260 to each side and 230 up and down. Fields of Menu are bound here, but the tree
// adds no Menu component itself.
Node radialMenuLayout() {
    return Stack("Radial Menu",
                 {
                     Space("Anchor").size(520, 460).anchor(Edge::Center).bind(&Menu::anchorTrans),
                     Label("_ui_title_radial_menu")
                         .name("Title")
                         .font(22)
                         .bold()
                         .anchor(Edge::Center),
                     StartsHidden(Image("Direction")
                                      .size(12, 150)
                                      .anchor(Edge::Center)
                                      .color(palette::accent)
                                      .bind(&Menu::_directionalSignal)),
                     StartsHidden(Row("Repair",
                                      {
                                          Image("Pad Glyph")
                                              .size(32, 32)
                                              .with<ui::UIConsolePadIcon>()
                                              .bind(&Repair::_icon),
                                          Label("_ui_radial_repair").font(20),
                                      })
                                      .spacing(8)
                                      .padding(12, 8)
                                      .anchor(Edge::Bottom, {0, 0, 0, 40})
                                      .color(palette::panel)
                                      .with<engine::ui::Button>()
                                      .with<Repair>()
                                      .bind(&Menu::_repair)),
                 })
        .copies(&Menu::menuitem, radialItemLayout());
}

}  // namespace layout

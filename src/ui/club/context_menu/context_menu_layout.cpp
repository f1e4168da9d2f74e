/*
 * Builds the node tree of the menu's box and binds its nodes to the fields of UIContextMenu, whose
 * code fills them at run time. The options column starts empty. The option button isn't placed in
 * the tree: it is handed over as a template through copies, and UIContextMenu::fillButtons
 * instantiates it in the column for each option of the builder.
 */
#include "ui/club/context_menu/context_menu_layout.h"

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui/club/context_menu/ui_context_menu.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/resource_sprite.h"
#include "ui/layouts/framework/resource_picture.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using Menu = ui::UIContextMenu;
using Option = ui::UIContextOptionButton;
using engine::ui::TextFit;

namespace {

// Outer width of the box, which sets no width itself: the head row and the option buttons are 420
// - 28 = 392 wide, and the box's padding of 14 on both sides brings that to 420. If the padding
// changes, the 28 must change with it.
constexpr float kBoxWidth = 420;

// The text starts empty and unlocalized because UIContextOptionButton::ShowData writes the
// translated label, to which a price and info may be added. A text too long for the button ends in
// an ellipsis.
Node optionButtonLayout() {
    return Button("")
        .name("Option Button")
        .unlocalized()
        .font(22)
        .fit(TextFit::Ellipsis)
        .height(52)
        .width(kBoxWidth - 28)
        .with<Option>();
}

}  // namespace

// The title takes what the rest of the head row leaves: with everything shown, 392 - 72 - 32 - 32
// - 56 and four gaps of 10 make 160 units.
Node contextMenuLayout() {
    return Stack(
               "Context Menu",
               {
                   Column(
                       "Menu Box",
                       {
                           Row("Head",
                               {
                                   Stack("Portrait Frame",
                                         {
                                             Image("Portrait")
                                                 .size(64, 64)
                                                 .anchor(Edge::Center)
                                                 .bind(&Menu::avatarImage),
                                         })
                                       .size(72, 72)
                                       .color(palette::accent)
                                       .bind(&Menu::contextMenuImage),
                                   Value("Title", 26)
                                       .bold()
                                       .flex(1, 0)
                                       .fit(TextFit::Ellipsis)
                                       .bind(&Menu::contextObjectText),
                                   ResourcePicture("Relation Icon",
                                                   "ContextMenuIcons/context_relation_friend", 32)
                                       .bind(&Menu::contextNPCRelationImage),
                                   ResourcePicture("Romance Icon",
                                                   "ContextMenuIcons/context_relation_romance", 32)
                                       .bind(&Menu::contextNPCRomanceImage),
                                   Button("X")
                                       .name("Close Button")
                                       .unlocalized()
                                       .size(56, 40)
                                       .font(22)
                                       .color(palette::accent)
                                       .bind(&ui::UIScreenBase::closeButton),
                               })
                               .spacing(10)
                               .width(kBoxWidth - 28),
                           Column("Options", {}).spacing(6).bind(&Menu::parentObject),
                       })
                       .padding(14)
                       .spacing(12)
                       .anchor(Edge::Center)
                       .color(palette::panel)
                       .with<ui::ConsolePadNavigation>()
                       .bind(&Menu::menuBoxTransform)
                       .bind(&Menu::navigationPad),
               })
        .copies(&Menu::contextOptionButton, optionButtonLayout());
}

}  // namespace layout

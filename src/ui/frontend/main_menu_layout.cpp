/*
 * Builds the title menu's object tree and ties its parts to the menu's components. Small builders
 * supply the repeated parts and the panels, and buildPanelMainMenu puts canvas and UIMainMenu on
 * the root before it expands the whole tree there. In the tree, `with` names the component a part
 * carries and `bind` the member that is to refer to the part, so these member pointers and the
 * fields of the menu classes have to change together. Captions are given as localization keys.
 * Clicks and visibility are handled later, by the Init and Open methods of the bound components.
 */
#include "ui/frontend/main_menu_layout.h"

#include "engine/ui/canvas.h"
#include "ui/frontend/main_menu.h"
#include "ui/frontend/options/options_layouts.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using ui::UIMainMenu;
using Panel = ui::UIMainMenuPanel;
using Start = ui::UIMainMenuStart;
using NewGame = ui::UIMainMenuNewGame;
using SlotBox = ui::UIMainMenuSlotsBox;
using News = ui::UIMainMenuNewsButton;

// Common look of the large menu buttons; `name` is for the object and `key` for the caption. It
// returns the part itself, so a caller can go on with flex, color or bind.
ButtonPart button(const char* name, const char* key) {
    return Button(key).name(name).font(32).height(72);
}

// Binds to the base class's member, so one builder serves the new-game and the slots panel alike.
// UIMainMenuPanel::Init gives the button its action.
ButtonPart back() {
    return Button("_ui_mainmenu_back").name("Back Button").width(240).bind(&Panel::backButton);
}

// Describes one save row, and is used twice by the new-game panel: as the sample in the tree and
// as the source for the copies. The text takes the width that the two 160-wide buttons leave. The
// part is returned by its own type so that the sample can still be bound.
auto slotBox(const char* name) {
    return Row(name,
               {
                   Value("Slot", 26).flex(1, 0).bind(&SlotBox::slotText),
                   Button("_ui_mainmenu_load_button")
                       .name("Load")
                       .width(160)
                       .bind(&SlotBox::loadButton),
                   Button("_ui_mainmenu_delete_button")
                       .name("Delete")
                       .width(160)
                       .bind(&SlotBox::deleteButton),
               })
        .height(72)
        .padding(12, 6)
        .spacing(12)
        .color(palette::bar)
        .with<SlotBox>();
}

// The width is fixed at 560, and the panel stands beside the "Side" stack instead of inside it, so
// it can stay visible while another panel is open.
Node startPanel() {
    return Column("Start Panel",
                  {
                      button("Manager Button", "_ui_mainmenu_manager").bind(&Start::managerButton),
                      button("Pro Manager Button", "_ui_mainmenu_pro_manager")
                          .bind(&Start::proManagerButton),
                      button("CEO Match Button", "_ui_mainmenu_ceo_match")
                          .bind(&Start::ceoMatchButton),
                      button("Options Button", "_ui_mainmenu_options").bind(&Start::optionsButton),
                      button("Exit Button", "_ui_mainmenu_exit").bind(&Start::exitButton),
                      Value("Version", 22).bind(&Start::applicationVersion),
                  })
        .width(560)
        .padding(40)
        .spacing(16)
        .color(palette::panel)
        .with<Start>()
        .bind(&UIMainMenu::menuStart);
}

// Two objects have a double role here. The description label is the text that Open fills and also
// descriptionPanel, the object that showList hides. The load panel is the object that showList
// toggles and also the container for the slot boxes, so hiding it hides all its rows. Both lie in
// one Stack and take the same area, which is why one must be hidden when the other shows. The rows
// made at run time come from `copies`, not from the bound sample.
Node newGamePanel() {
    return Column(
               "New Game Panel",
               {
                   Row("Header",
                       {
                           Image("Game Type Image").size(96, 96).bind(&NewGame::gameType_image),
                           Label("")
                               .name("Game Type Name")
                               .font(40)
                               .flex(1, 0)
                               .bind(&NewGame::gametype_name),
                       })
                       .spacing(16)
                       .height(96),
                   Stack(
                       "Middle",
                       {
                           Label("")
                               .name("Description")
                               .font(28)
                               .fit(engine::ui::TextFit::Wrap)
                               .bind(&NewGame::gameType_description)
                               .bind(&NewGame::descriptionPanel),
                           Column("Load Game Panel",
                                  {
                                      slotBox("Slot Box Template").bind(&NewGame::continueBoxBase),
                                  })
                               .spacing(8)
                               .bind(&NewGame::loadGamePanel)
                               .bind(&NewGame::parentContainer)
                               .copies(&NewGame::continueBoxCopy, slotBox("UIMainMenuSlotsBox")),
                       })
                       .flex(0, 1),
                   Row("Buttons",
                       {
                           button("Continue Button", "_ui_mainmenu_continue")
                               .flex(1, 0)
                               .bind(&NewGame::continuebutton),
                           button("Auto Save Button", "_ui_mainmenu_autosave_button")
                               .flex(1, 0)
                               .bind(&NewGame::autoSaveButton),
                           button("Load Button", "_ui_mainmenu_load_game")
                               .flex(1, 0)
                               .bind(&NewGame::loadGameButton),
                           button("New Game Button", "_ui_mainmenu_new_game")
                               .flex(1, 0)
                               .color(palette::accent)
                               .bind(&NewGame::newGameButton),
                       })
                       .spacing(16),
                   Row("Footer", {back()}).height(64),
               })
        .padding(40)
        .spacing(16)
        .color(palette::panel)
        .flex(1, 0)
        .with<NewGame>()
        .bind(&UIMainMenu::menuNewGame);
}

// A title, a filler that pushes the footer to the bottom, and a back button. It returns the
// container and not a Node, because the caller still has to attach the panel's component and bind
// it to the menu.
ContainerPart simplePanel(const char* name, const char* titleKey) {
    return Column(name,
                  {
                      Label(titleKey).name("Title").font(40).height(64),
                      Space("Fill").flex(0, 1),
                      Row("Footer", {back()}).height(64),
                  })
        .padding(40)
        .color(palette::panel)
        .flex(1, 0);
}

// Anchored to the bottom edge, outside the row of panels. Its height of 64 and its last inset of
// 40 make 104, less than the 140 that ends the panels' padding, so the links do not overlap them.
// The buttons get their actions in UIMainMenuNewsButton::start.
Node linkRow() {
    return Row("Links",
               {
                   Button("_ui_mainmenu_link_news").name("News").width(200).bind(&News::newsButton),
                   Button("_ui_mainmenu_link_forums")
                       .name("Forums")
                       .width(200)
                       .bind(&News::forumsButton),
                   Button("_ui_mainmenu_link_web").name("Web").width(200).bind(&News::webButton),
                   Button("_ui_mainmenu_link_microblog")
                       .name("Microblog")
                       .width(200)
                       .bind(&News::twitterButton),
                   Button("_ui_mainmenu_link_social")
                       .name("Social")
                       .width(200)
                       .bind(&News::facebookButton),
               })
        .anchor(Edge::Bottom, {80, 0, 80, 40})
        .height(64)
        .spacing(16)
        .with<News>();
}

}  // namespace

void buildPanelMainMenu(engine::GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    // Set without a sorting layer, unlike the loading overlays, which name one of their own and
    // use 800 and 900 in it.
    canvas->sortingOrder = 10;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    // The same reference size and match value as the overlays, so sizes in both layouts are in the
    // same units.
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    // Added before the expansion, because parts of the tree bind to its members.
    root.addComponent<UIMainMenu>();
    // The start panel (560) and the banners (160) have fixed widths, and "Side" flexes into what
    // remains. The new-game, slots and options panels share that stack, so they take the same
    // place on the screen. The slots panel is wrapped in Node by hand to match its neighbours,
    // which are Nodes already.
    expandOnto(
        Stack("Main Menu",
              {
                  Row("Panels",
                      {
                          startPanel(),
                          Stack("Side",
                                {
                                    newGamePanel(),
                                    Node(simplePanel("Slots Panel", "_ui_mainmenu_slots_title")
                                             .with<ui::UIMainMenuSlots>()
                                             .bind(&UIMainMenu::menuSlots)),
                                    optionsPanel(false),
                                })
                              .flex(1, 1),
                          Column("Banners",
                                 {
                                     Image("Banner 1").size(160, 160).bind(&UIMainMenu::banner1),
                                     Image("Banner 2").size(160, 160).bind(&UIMainMenu::banner2),
                                 })
                              .spacing(24)
                              .width(160),
                      })
                      .padding(80, 60, 80, 140)
                      .spacing(40),
                  linkRow(),
              }),
        root);
}

}  // namespace layout

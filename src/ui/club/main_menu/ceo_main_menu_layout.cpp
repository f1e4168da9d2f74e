/*
 * Describes the club menu as a tree of toolkit nodes and, once that tree has become objects, gives
 * its animators their states. The helpers each return a piece of the tree, and ceoMainMenuLayout
 * joins them: a backdrop, a row with the main panel beside a stack of side panels, and the alert
 * on top. Widgets reach the menu's components through bind, which names the member that refers to
 * them. Work that needs a live object waits in a node's additions or in finishCeoMainMenu, which
 * has to run after the tree is made because it looks up components and reads their bound
 * animators.
 */
#include "ui/club/main_menu/ceo_main_menu_layout.h"

#include "engine/ui/animator.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "input/pad_buttons.h"
#include "ui/club/main_menu/ceo_main_menu.h"
#include "ui/club/main_menu/ceo_main_menu_panels.h"
#include "ui/club/main_menu/ceo_main_menu_settings.h"
#include "ui/console/console_pad_box_shortcuts.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/frontend/loading_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Menu = ui::UICEOMainMenu;
using Base = ui::UICEOMainMenuBase;
using Box = ui::UICEOMainMenuLoadingSaveGameBox;
using Settings = ui::UICEOMainMenuSettings;
using Sound = ui::UICEOMainMenuSettingsSound;

constexpr engine::Color kTitleBackdrop{0.05f, 0.06f, 0.09f, 1};
// The channels are written on the 0 to 255 scale and divided down, so 42 becomes about 0.165. The
// float divisor matters: 42 / 255 in integers would be 0 and the box would turn black.
constexpr engine::Color kBoxColor{42 / 255.0f, 63 / 255.0f, 90 / 255.0f, 1};

using PadButton = input::ButtonsShortcuts;

// A pad glyph inside a button: that pad button clicks it. A box's glyph starts hidden and
// shows while its box is selected.
ImagePart padGlyphPart(const char* name) {
    // Returns the image part, not a finished Node, so that a caller can still chain components and
    // binds onto it before handing it to padGlyph.
    return Image(name).size(32, 32);
}

// Works on a finished node by editing its list of additions, the callbacks that receive the made
// object. The glyph must already carry ConsolePadShortcuts, because the last callback uses that
// component directly.
Node padGlyph(Node glyph, PadButton which, bool inBox) {
    // Goes to the front of the list, ahead of what the node already holds, so that in list order
    // the object is inactive before the other additions touch it.
    if (inBox)
        glyph.additions.insert(glyph.additions.begin(),
                               [](engine::GameObject& o) { o.setActive(false); });
    // Goes to the end of the list, since it needs the component that an earlier addition puts on
    // the object. The button code is captured by value because the callback runs after this
    // function has returned.
    glyph.additions.push_back([which](engine::GameObject& o) {
        auto* pad = o.getComponent<ui::ConsolePadShortcuts>();
        pad->buttonShortcut = which;
        // Looks at the direct parent only, so the glyph has to sit immediately inside its button,
        // as contains() places it here. One level deeper it would find no button and the listener
        // would stay empty.
        pad->buttonListener = engine::Ref<engine::ui::Button>(
            o.transform().parent()
                ? o.transform().parent()->gameObject().getComponent<engine::ui::Button>()
                : nullptr);
    });
    return glyph;
}

// For the glyphs of a save box in the list: the load and the delete glyph both bind to the
// _shortcuts field of the box's ConsolePadBoxShortcuts, which ties them to that box's selection,
// and both start hidden.
Node boxGlyph(const char* name, PadButton which) {
    return padGlyph(padGlyphPart(name).with<ui::ConsolePadShortcuts>().bind(
                        &ui::ConsolePadBoxShortcuts::_shortcuts),
                    which, true);
}

// Gives the main panel's large buttons one look. It returns the part unbound, so each caller adds
// the menu field that the button belongs to.
ButtonPart menuButton(const char* name, const char* key) {
    return Button(key).name(name).font(34).minFont(20).height(76);
}

// A save: its name over its date and hour, then its load button and, in the list, delete.
ContainerPart saveBox(const char* name, bool withDelete, const char* loadKey) {
    // The load button goes into the box's own field in both uses. On the main panel it gets a
    // second bind below, so the same button is reachable from the box and from the menu.
    auto load = Button(loadKey)
                    .name("Load Button")
                    .font(26)
                    .width(180)
                    .color(palette::accent)
                    .bind(&Box::loadGameButton);
    // The glyph needs a ConsolePadBoxShortcuts on the box to collect it. The list's boxes have one
    // and the Continue box does not, so only the list's load button gets a glyph.
    if (withDelete)
        load = std::move(load).contains({boxGlyph("Load Glyph", PadButton::Gui_Aceptar)});
    // On the main panel the box's load button is the menu's Continue.
    std::vector<Node> buttons{withDelete ? Node(std::move(load))
                                         : Node(std::move(load).bind(&Menu::continueButton))};
    // Added after the load button, so it comes second in the row. Together they take 180 + 12 +
    // 190 = 382 units of width, against 180 for the load button alone on the main panel.
    if (withDelete)
        buttons.push_back(Button("_ui_mainmenu_delete_button")
                              .name("Delete Button")
                              .font(26)
                              .width(190)
                              .contains({boxGlyph("Delete Glyph", PadButton::Gui_Action_02)})
                              .bind(&Box::deleteSaveGameButton));
    // The buttons keep fixed widths and the text column flexes into what remains, so a long save
    // name competes with the buttons for room. In the second text line the date and hour take 150
    // + 12 + 90 + 12 = 264 units before the type text gets any.
    return Row(name,
               {
                   Column("Texts",
                          {
                              Value("Name", 28).bind(&Box::nameText),
                              Row("When",
                                  {
                                      Value("Date", 22).width(150).bind(&Box::dateText),
                                      Value("Hour", 22).width(90).bind(&Box::hourText),
                                      Value("Type", 22).flex(1, 0).bind(&Box::typeText),
                                  })
                                  .spacing(12),
                          })
                       .spacing(4)
                       .flex(1, 0),
                   Row("Buttons", std::move(buttons)).spacing(12),
               })
        .height(92)
        .padding(16, 8)
        .spacing(16)
        .color(kBoxColor);
}

// The studio name is marked unlocalized because it is literal text, while the subtitle is a
// localization key. The logo image has only a size here; its picture is set by setStudioLogo once
// the object exists.
Node logoRow() {
    return Row("Logo Row",
               {
                   Image("Logo").size(112, 112),
                   Column("Names",
                          {
                              Label("VANTARO").name("Studio").unlocalized().font(60).bold(),
                              Label("_ui_mainmenu_subtitle")
                                  .name("Subtitle")
                                  .font(26)
                                  .color(palette::muted),
                          })
                       .flex(1, 0),
               })
        .spacing(24)
        .height(120);
}

// The children are laid out from top to bottom in list order. The "Fill" space takes the spare
// height, which keeps the patch notes button at the foot of the panel however tall the screen is.
Node mainPanel() {
    // The two binds at the end serve different owners: the first puts the panel component into the
    // menu, the second puts the animator of this same object into the panel component.
    // finishCeoMainMenu depends on the second, since it skips the reveal when the animator is not
    // bound.
    return Column(
               "Main Panel",
               {
                   logoRow(),
                   Value("Version", 22)
                       .color(palette::muted)
                       .height(32)
                       .bind(&ui::UICEOMainMenuMain::applicationVersion),
                   Space("Gap").height(16),
                   saveBox("Continue Box", false, "_ui_mainmenu_continue")
                       .with<Box>()
                       .bind(&Menu::continueBox),
                   menuButton("New Game Button", "_ui_mainmenu_new_game")
                       .bind(&Menu::newGameButton),
                   menuButton("Load Button", "_ui_mainmenu_load_game").bind(&Menu::loadGameButton),
                   menuButton("Options Button", "_ui_mainmenu_options").bind(&Menu::optionsButton),
                   menuButton("Exit Button", "_ui_mainmenu_exit").bind(&Menu::exitGameButton),
                   Space("Fill").flex(0, 1),
                   Button("_ui_mainmenu_patch_notes")
                       .name("Patch Notes Button")
                       .font(24)
                       .height(56)
                       .bind(&Menu::openPatchNotesButton),
               })
        .width(640)
        .padding(48, 48)
        .spacing(16)
        .color(palette::panel)
        .with<engine::ui::Animator>()
        .with<ui::ConsolePadNavigation>()
        .with<ui::UICEOMainMenuMain>()
        .bind(&Menu::mainPanel)
        .bind(&ui::UICEOMainMenuMain::animatorController);
}

// A side panel's frame: its title, its parts and a back button.
template <class Panel>
Node sidePanel(const char* name, const char* titleKey, std::vector<Node> parts,
               engine::Ref<Panel> Menu::*field) {
    // The parts arrive by value, so this function owns them and can move them between the title
    // and the footer. The template argument is both the component placed on the panel and the type
    // of the menu field it is bound to, so a mismatched pair does not compile.
    std::vector<Node> children{
        Label(titleKey).name("Title").font(40).bold().height(64),
    };
    for (Node& part : parts)
        children.push_back(std::move(part));
    // Pushes the footer to the bottom when the parts are short. A part that also flexes in height,
    // such as the save list or the settings tabs, shares the spare height with this space.
    children.push_back(Space("Fill").flex(0, 1));
    // The glyph is made with inBox false, so it is visible from the start and depends on no
    // selected box. As a direct child of the back button it makes Gui_Back on the pad click that
    // button. The field bound is the one in the base class, so all the side panels can be closed
    // by the same code.
    children.push_back(
        Row("Footer",
            {
                Button("_ui_mainmenu_back")
                    .name("Back Button")
                    .width(240)
                    .contains({padGlyph(padGlyphPart("Back Glyph").with<ui::ConsolePadShortcuts>(),
                                        PadButton::Gui_Back, false)})
                    .bind(&Base::backButton),
            })
            .height(64));
    // Each side panel has its own animator and its own navigation pad. The animator is bound
    // through the base class field, and that is where finishCeoMainMenu looks for it when it adds
    // the hide state.
    return Column(name, std::move(children))
        .padding(48, 48)
        .spacing(20)
        .color(palette::panel)
        .with<engine::ui::Animator>()
        .with<ui::ConsolePadNavigation>()
        .with<Panel>()
        .bind(field)
        .bind(&Base::animatorController);
}

// Only places the mode buttons and binds them. Their clicks are attached by
// UICEOMainMenuNewGame::Init, so a button added here also needs a field and a handler there.
Node newGamePanel() {
    using P = ui::UICEOMainMenuNewGame;
    return sidePanel<P>("New Game Panel", "_ui_mainmenu_new_game_title",
                        {
                            Label("_ui_mainmenu_new_game_description")
                                .name("Description")
                                .font(28)
                                .fit(engine::ui::TextFit::Wrap)
                                .height(120),
                            Button("_ui_mainmenu_mode_normal")
                                .name("Normal Mode Button")
                                .font(32)
                                .height(84)
                                .color(palette::accent)
                                .bind(&P::gameModeNormal),
                            Button("_ui_mainmenu_mode_take_over")
                                .name("Take Over Button")
                                .font(32)
                                .height(84)
                                .color(palette::accent)
                                .bind(&P::gameModeTakeOver),
                            Button("_ui_mainmenu_mode_licensed")
                                .name("Licensed Mode Button")
                                .font(32)
                                .height(84)
                                .bind(&P::gameModeLicensed),
                        },
                        &Menu::newGamePanel);
}

// The save box given to the list is a pattern for its rows, not a visible save:
// UICEOMainMenuLoading::Init makes one copy for each slot. That method also searches this panel's
// children for the shortcuts group placed on the list, and joins the boxes to it.
Node loadPanel() {
    using P = ui::UICEOMainMenuLoading;
    return sidePanel<P>("Load Panel", "_ui_mainmenu_load_title",
                        {
                            // One box per save; many scroll.
                            ScrollList("Saves", saveBox("UICEOMainMenuSaveGameBox", true,
                                                        "_ui_mainmenu_load_button")
                                                    .with<Box>()
                                                    .with<ui::ConsolePadBoxShortcuts>())
                                .spacing(8)
                                .flex(0, 1)
                                .min(-1, 100)
                                .with<ui::ConsolePadBoxShortcutsGroup>()
                                .bind(&P::anchor),
                        },
                        &Menu::loadingPanel);
}

// A tab of the settings panel: hidden by "Hide" on its animator.
template <class Tab>
Node settingsTab(const char* name, std::vector<Node> parts, engine::Ref<Tab> Settings::*field) {
    // A tab carries an animator of its own, apart from that of the settings panel around it, so
    // hiding one tab leaves the other tab and the panel as they are.
    return Column(name, std::move(parts))
        .spacing(16)
        .flex(1, 0)
        .with<engine::ui::Animator>()
        .with<Tab>()
        .bind(field)
        .bind(&Base::animatorController);
}

// The fixed label width of 220 makes the sliders of the three rows start at the same place, and
// each slider takes the rest of its row. The name is used twice, for the row and for the slider
// inside it.
Node soundSlider(const char* name, const char* key, engine::Ref<engine::ui::Slider> Sound::*field) {
    return Row(name,
               {
                   Label(key).name("Label").font(28).width(220),
                   Slider(name).height(32).flex(1, 0).bind(field),
               })
        .spacing(16)
        .height(48);
}

// Both tabs are built first as local nodes and then moved into the stack at the end, so they must
// not be used again after that.
Node settingsPanel() {
    using General = ui::UICEOMainMenuSettingsGeneral;
    // The language and team controls share one reset and apply pair, bound to the fields of this
    // tab's component.
    auto general = settingsTab<General>(
        "General Tab",
        {
            Label("_ui_settings_language").name("Language Label").font(28).height(40),
            Dropdown("Language Dropdown").font(28).height(56).bind(&General::languageDropdown),
            Label("_ui_settings_favourite_team").name("Team Label").font(28).height(40),
            Row("Team",
                {
                    Image("Team Logo").size(96, 96).bind(&General::teamLogo),
                    Button("_ui_settings_change_team")
                        .name("Team Button")
                        .font(26)
                        .width(300)
                        .bind(&General::teamButton),
                })
                .spacing(24)
                .height(96),
            Row("Buttons",
                {
                    Button("_ui_settings_reset")
                        .name("Reset Button")
                        .font(26)
                        .width(200)
                        .bind(&General::resetButton),
                    Button("_ui_settings_apply")
                        .name("Apply Button")
                        .font(26)
                        .width(200)
                        .color(palette::accent)
                        .bind(&General::applyButton),
                })
                .spacing(24)
                .height(64),
        },
        &Settings::generalPanel);
    // Its buttons have the same object names as those of the general tab. The bound fields tell
    // them apart, so a search by name over the whole panel would be ambiguous.
    auto sound = settingsTab<Sound>(
        "Sound Tab",
        {
            soundSlider("Master", "_ui_settings_sound_master", &Sound::masterSlider),
            soundSlider("Music", "_ui_settings_sound_music", &Sound::musicSlider),
            soundSlider("Effects", "_ui_settings_sound_effects", &Sound::effectsSlider),
            Row("Buttons",
                {
                    Button("_ui_settings_reset")
                        .name("Reset Button")
                        .font(26)
                        .width(200)
                        .bind(&Sound::resetButton),
                    Button("_ui_settings_apply")
                        .name("Apply Button")
                        .font(26)
                        .width(200)
                        .color(palette::accent)
                        .bind(&Sound::applyButton),
                })
                .spacing(24)
                .height(64),
        },
        &Settings::soundPanel);
    // The toggles sit under one ToggleGroup, the usual way to keep a single one on. The stack lays
    // both tabs over the same area, so the tab that is not chosen has to be hidden or the two
    // would overlap.
    return sidePanel<Settings>(
        "Settings Panel", "_ui_mainmenu_options_title",
        {
            Row("Tab Toggles",
                {
                    Toggle("_ui_settings_general")
                        .name("General Toggle")
                        .font(28)
                        .width(240)
                        .bind(&Settings::generalToggle),
                    Toggle("_ui_settings_sound")
                        .name("Sound Toggle")
                        .font(28)
                        .width(240)
                        .bind(&Settings::soundToggle),
                })
                .spacing(24)
                .height(56)
                .with<engine::ui::ToggleGroup>()
                .bind(&Settings::toggleGroup),
            Stack("Tabs", {std::move(general), std::move(sound)}).flex(0, 1).min(-1, 360),
        },
        &Menu::optionsPanel);
}

// Anchored to the centre with a fixed size, so it does not depend on the row of panels behind it.
// Its two buttons need 240 + 40 + 240 = 520 units, which fits the 800 - 2 * 32 = 736 inside the
// padding.
Node alertPopup() {
    using A = ui::UICEOMainMenuAlertPopup;
    return Column("Alert Popup",
                  {
                      Label("").name("Title").font(34).bind(&A::titleText),
                      Label("").name("Description").font(28).bind(&A::descriptionText),
                      Row("Buttons",
                          {
                              Button("_ui_cancel")
                                  .name("Cancel Button")
                                  .width(240)
                                  .bind(&A::cancelButton),
                              Button("_ui_accept")
                                  .name("Success Button")
                                  .width(240)
                                  .bind(&A::successButton),
                          })
                          .spacing(40)
                          .height(64),
                  })
        .anchor(Edge::Center)
        .size(800, 320)
        .padding(32)
        .spacing(16)
        .color(palette::panel)
        .with<A>()
        .bind(&Menu::alertPopup);
}

}  // namespace

// Later children of a stack lie over earlier ones, so the backdrop has to come first and the alert
// last. In the row the panels and gaps take 640 + 48 + 900 + 48 = 1636 units, and "Rest" absorbs
// what is left so that the panels stay on the left. On a narrower screen the side stack can give
// way down to its minimum of 480.
Node ceoMainMenuLayout() {
    return Stack("Body", {
                             Image("Backdrop").color(kTitleBackdrop),
                             Row("Panels",
                                 {
                                     mainPanel(),
                                     Stack("Side Panels",
                                           {
                                               newGamePanel(),
                                               loadPanel(),
                                               settingsPanel(),
                                           })
                                         .width(900)
                                         .min(480, -1),
                                     Space("Rest").flex(1, 0),
                                 })
                                 .padding(80, 60)
                                 .spacing(48),
                             alertPopup(),
                         });
}

// Adds to the animators without checking what they already hold, so it should run once for each
// tree. The searches pass true to include inactive objects, which matters because a panel may be
// switched off at this point.
void finishCeoMainMenu(engine::GameObject& root) {
    using engine::ui::Animator;
    setStudioLogo(root);
    if (auto* main = root.getComponentInChildren<ui::UICEOMainMenuMain>(true))
        if (Animator* animator = main->AnimatorController()) {
            // This state has no length and its transition fires at its end, so the reveal starts
            // by itself as soon as the animator runs, with no trigger. The sequence is closed at 0
            // s, reveal until 0.6 s, then shown.
            animator->addState({"closed", 0, false, {}});
            // The two events fall at 0.05 s and 0.3 s, inside the 0.6 s of the state. They are
            // plain strings that reach the panel through receiveAnimationEvent, so renaming the
            // methods does not update them here.
            animator->addState(
                {"reveal",
                 0.6f,
                 false,
                 {{0.05f, "AnimatorPlaySoundLogo", ""}, {0.3f, "AnimatorPlaySoundButton", ""}}});
            animator->addState({"shown", 0, false, {}});
            Animator::Transition start;
            start.from = "closed";
            start.to = "reveal";
            start.atEnd = true;
            animator->addTransition(start);
            // Leaves the panel resting in a state without events, so the sounds are not played
            // again.
            Animator::Transition done;
            done.from = "reveal";
            done.to = "shown";
            done.atEnd = true;
            animator->addTransition(done);
        }
    // The search by base class finds the settings tabs as well as the side panels, since both keep
    // their animator in the base field. One loop therefore gives them all the same pair of states.
    for (auto* panel : root.getComponentsInChildren<ui::UICEOMainMenuBase>(true)) {
        Animator* animator = panel->AnimatorController();
        // The main panel already has its reveal chain from above and must not get the hide states
        // on top of it.
        if (!animator || dynamic_cast<ui::UICEOMainMenuMain*>(panel)) continue;
        // No transition leads into this state, so it serves as the resting state before the panel
        // is told to hide.
        animator->addState({"shown", 0, false, {}});
        // The length comes from the menu's own constant, 0.3 s, so the animation and the menu's
        // wait between panels change together.
        animator->addState({"hide", ui::UICEOMainMenu::kPanelSwitchWait, false, {}});
        // The last name is the trigger and the middle one the state. They differ only in the
        // capital letter, so code that hides a panel has to use "Hide".
        animator->addTransition({"", "hide", "Hide"});
    }
}

}  // namespace layout

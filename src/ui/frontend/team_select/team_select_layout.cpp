/*
 * Describes the team choice screen as a tree of layout nodes and registers the builder that turns
 * it into a prefab. Nodes name their targets as pointers to members of the choice component, so
 * the tree itself holds no objects and can be written before any exist. When the prefab is built,
 * the root first gets its canvas and the choice component, and then the tree is expanded onto it.
 * The line-up's render is registered along with it, because the choice screen shows that render's
 * picture.
 */
#include "ui/frontend/team_select/team_select_layout.h"

#include "engine/ui/canvas.h"
#include "input/pad_buttons.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/frontend/team_select/team_select_render.h"
#include "ui/frontend/team_select/ui_main_select_team.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::GameObject;
using engine::ui::HorizontalAlign;
using Choice = ui::UIMainSelectTeam;

constexpr engine::Color kBackdrop{0.05f, 0.06f, 0.09f, 1};

// An arrow with the bumper glyph beside it (shown under gamepad control only).
Node arrow(const char* name, const char* key, engine::Ref<engine::ui::Button> Choice::*button,
           const char* glyph, engine::Ref<engine::GameObject> Choice::*icon) {
    // The button and icon come in as pointers to members, so one function serves both sides and
    // each call picks the fields to fill. `key` is the button's text, while `name` names the
    // objects: "Next Button" gives the column "Next Button Side". The glyph starts hidden until
    // ShowGamepadIcons turns it on.
    return Column(std::string(name) + " Side",
                  {
                      Button(key).name(name).font(48).size(96, 96).bind(button),
                      StartsHidden(Image(glyph).size(48, 48).bind(icon)),
                  })
        .spacing(8)
        .align(Align::Center);
}

}  // namespace

Node teamSelectLayout() {
    // Built ahead of the tree because it needs an extra set-up step that does not fit into the
    // chained calls; it is moved into the Accept button at the end.
    Node acceptGlyph = Image("Accept Glyph")
                           .size(40, 40)
                           .with<ui::ConsolePadShortcuts>()
                           .bind(&Choice::acceptGlyph);
    // Links the pad shortcut to the button that holds the glyph. The component is used without a
    // test because `with` above puts it on the node. The button is looked up on the direct parent,
    // so the glyph has to stay an immediate child of Accept: under a parent without a Button, or
    // with no parent, the listener stays empty.
    acceptGlyph.additions.push_back([](GameObject& o) {
        auto* pad = o.getComponent<ui::ConsolePadShortcuts>();
        pad->buttonShortcut = input::ButtonsShortcuts::Gui_Aceptar;
        pad->buttonListener = engine::Ref<engine::ui::Button>(
            o.transform().parent()
                ? o.transform().parent()->gameObject().getComponent<engine::ui::Button>()
                : nullptr);
    });
    // Title and Accept have fixed heights and the team row takes what is left. On a canvas 1080
    // units high, padding of 48 at both ends and two gaps of 24 leave 936; less 64 for the title
    // and 80 for Accept, the row gets 792.
    return Stack(
        "Team Choice",
        {
            Image("Backdrop").color(kBackdrop),
            Column(
                "Body",
                {
                    Label("_ui_select_fav_team_title")
                        .name("Title")
                        .font(44)
                        .bold()
                        .fit(engine::ui::TextFit::BestFit)
                        .textAlign(HorizontalAlign::Center)
                        .height(64),
                    Row("Team",
                        {
                            arrow("Previous Button", "_ui_select_fav_team_prev",
                                  &Choice::prevButton, "Left Glyph", &Choice::_iconLeft),
                            Column(
                                "Shown Team",
                                {
                                    Row("Name Row",
                                        {
                                            Image("Team Logo").size(96, 96).bind(&Choice::teamLogo),
                                            Label("")
                                                .name("Team Name")
                                                .unlocalized()
                                                .font(40)
                                                .fit(engine::ui::TextFit::Ellipsis)
                                                .flex(1, 0)
                                                .height(96)
                                                .bind(&Choice::teamName),
                                        })
                                        .spacing(16),
                                    RawImage("Team Members")
                                        .min(640, 320)
                                        .flex(1, 1)
                                        .bind(&Choice::teamMembers),
                                })
                                .spacing(12)
                                .flex(1, 1),
                            arrow("Next Button", "_ui_select_fav_team_next", &Choice::nextButton,
                                  "Right Glyph", &Choice::_iconRight),
                        })
                        .spacing(24)
                        .align(Align::Center)
                        .flex(1, 1),
                    Button("_ui_select_fav_team_accept")
                        .name("Accept Button")
                        .font(34)
                        .height(80)
                        .color(palette::accent)
                        .bind(&Choice::acceptButton)
                        .contains({StartsHidden(std::move(acceptGlyph))}),
                })
                .padding(48)
                .spacing(24),
        });
}

namespace {

void buildChoice(GameObject& root) {
    root.setName(Choice::kAssetName);
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 10;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    // Scaling follows the screen's height alone, so the canvas stays 1080 units high and only its
    // width varies with the aspect ratio. A 1280 by 720 screen gives a scale of 720 / 1080, about
    // 0.67.
    scaler->matchWidthOrHeight = 1;
    // Added before the tree is expanded, since the bound members of the nodes belong to this
    // component.
    auto* choice = root.addComponent<Choice>();
    expandOnto(teamSelectLayout(), root);
    // The choice's own view of the title scene, switched with it.
    GameObject* camera = GameObject::create("Team Camera");
    camera->transform().setParent(&root.transform(), false);
    camera->setActive(false);
    choice->TeamCamera = engine::Ref<GameObject>(camera);
}

}  // namespace

// The choice reaches its line-up through TeamSelectRender::Get, which spawns by asset name, so
// both names have to be registered for the screen to show its gamers.
void registerTeamSelectPrefabs(engine::Runtime& runtime) {
    toolkit::registerLayoutPrefab(runtime, Choice::kAssetName, buildChoice);
    ui::TeamSelectRender::registerAsset(runtime);
}

}  // namespace layout

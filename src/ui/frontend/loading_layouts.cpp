/*
 * Builds the loading screens and the splash logo as trees of layout parts and registers them, with
 * the main menu, as prefabs under their names. A loading builder first adds the component whose
 * members the tree binds to, then expands the tree onto the root, and last sets what the tree
 * leaves open: the overlay canvas, the logo's sprite and the slider's range. These last steps find
 * their parts by name or type, so "Panel" and "Logo" must read the same in the trees and in the
 * lookups. The logo is one shared sprite, made on first use.
 */
#include "ui/frontend/loading_layouts.h"

#include "assets/ts_sorting_layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/image_codec.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "ui/frontend/loading.h"
#include "ui/frontend/main_menu_layout.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::GameObject;
using engine::ui::HorizontalAlign;
using Base = ui::LoadingScreenBase;

// Opaque, and used by both the splash and the loading panel, so going from one to the other keeps
// the same background.
constexpr engine::Color kLoadingBackdrop{0.05f, 0.06f, 0.09f, 1};

// A canvas over every screen, below the curtain.
void addOverlayCanvas(GameObject& root, int order) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    // The overlays share this sorting layer, so `order` decides between them: a loading panel at
    // 900 draws over the splash at 800.
    canvas->setSortingLayerID(assets::TSSortingLayers::GUI_Loading().Id());
    canvas->sortingOrder = order;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
}

// The image has no sprite yet; setStudioLogo finds it later by the name "Logo". The studio's name
// is marked unlocalized because it is plain text, while the title below is a key.
Node logoRow() {
    return Row("Logo Row",
               {
                   Image("Logo").size(96, 96),
                   Label("VANTARO").name("Studio").unlocalized().font(48).bold().width(320),
               })
        .spacing(24)
        .align(Align::Center)
        .height(96);
}

// The panel and its backdrop: the logo, the tip, the bar with its count (`countWidth` wide:
// a percentage, or the portraits' "ready: n of m") and the description of the step.
Node loadingTree(const char* titleKey, float countWidth) {
    // The fixed rows take 360 units of height (96 + 56 + 120 + 48 + 40). Top and Middle have equal
    // flex and split what is left evenly. In the progress row the count has a fixed width and the
    // bar takes the rest, so the bar does not change length as the text changes.
    return Stack(
        "Loading",
        {
            Column(
                "Panel",
                {
                    Space("Top").flex(0, 1),
                    logoRow(),
                    Label(titleKey)
                        .name("Title")
                        .font(34)
                        .textAlign(HorizontalAlign::Center)
                        .height(56),
                    Space("Middle").flex(0, 1),
                    Label("")
                        .name("Tip")
                        .font(30)
                        .fit(engine::ui::TextFit::Wrap)
                        .textAlign(HorizontalAlign::Center)
                        .height(120)
                        .bind(&Base::tipsText),
                    Row("Progress",
                        {
                            Meter("Progress Bar").height(24).flex(1, 0).bind(&Base::progressSlider),
                            Value("Percent", 30)
                                .width(countWidth)
                                .textAlign(HorizontalAlign::Right)
                                .bind(&Base::progressText),
                        })
                        .spacing(24)
                        .height(48),
                    Label("")
                        .name("Description")
                        .font(24)
                        .textAlign(HorizontalAlign::Center)
                        .height(40)
                        .bind(&Base::descriptionText),
                })
                .padding(240, 80)
                .spacing(24)
                .color(kLoadingBackdrop)
                .bind(&Base::loadingPanel),
        });
}

}  // namespace

// The sprite is made once, in the initializer of a function-local static, which C++ runs a single
// time even with several threads calling. Later calls return the same pointer, also after a failed
// load, so the file is not tried again.
std::shared_ptr<const engine::ui::Sprite> studioLogo() {
    static std::shared_ptr<const engine::ui::Sprite> logo = [] {
        auto sprite = std::make_shared<engine::ui::Sprite>();
        sprite->name = kStudioLogoSprite;
        std::optional<std::string> bytes =
            engine::Resources::loadText(std::string(kStudioLogoSprite) + ".png");
        // Decoded when first drawn: a start that draws nothing does not load the codecs.
        if (bytes && engine::detectImageFormat(*bytes) != engine::ImageFormat::Unknown) {
            // The format is checked before this point because the bytes are moved into the texture
            // here.
            auto texture = std::make_shared<engine::Texture>();
            texture->assignEncoded(std::move(*bytes), kStudioLogoSprite);
            sprite->texture = texture;
        } else {
            // Reached both for a missing file and for bytes of an unknown format. The sprite is
            // still returned, with its name but no texture, so callers need no null check.
            engine::Log::warning(std::string("No studio logo at ") + kStudioLogoSprite);
        }
        return std::shared_ptr<const engine::ui::Sprite>(sprite);
    }();
    return logo;
}

void setStudioLogo(GameObject& root) {
    // The name test matters: the splash's backdrop is an Image too and must keep its plain colour.
    for (engine::ui::Image* image : root.getComponentsInChildren<engine::ui::Image>(true))
        if (image->gameObject().name() == "Logo") image->sprite = studioLogo();
}

namespace {

// The canvas sits on the panel: a closed screen draws nothing and is no canvas at all.
template <class Screen>
void buildLoading(GameObject& root, const char* titleKey, float sliderMax, float countWidth) {
    // Comes before the expansion, since the tree binds its parts to members of the
    // LoadingScreenBase part of this component.
    root.addComponent<Screen>();
    expandOnto(loadingTree(titleKey, countWidth), root);
    if (engine::Transform* panel = root.transform().find("Panel"))
        addOverlayCanvas(panel->gameObject(), 900);
    setStudioLogo(root);
    // The range has to fit the progress values of the screen: 0 to 100 for Loading, 0 to 1 for the
    // photocall.
    if (auto* slider = root.getComponentInChildren<engine::ui::Slider>(true))
        slider->setRange(0, sliderMax);
}

// The studio's logo in the middle of a dark screen.
void buildSplashLogo(GameObject& root) {
    addOverlayCanvas(root, 800);
    expandOnto(Stack("Splash",
                     {
                         Image("Backdrop").color(kLoadingBackdrop),
                         Column("Badge",
                                {
                                    Image("Logo").size(256, 256),
                                    Label("VANTARO")
                                        .name("Studio")
                                        .unlocalized()
                                        .font(64)
                                        .bold()
                                        .textAlign(HorizontalAlign::Center)
                                        .size(256, 88),
                                })
                             .spacing(24)
                             .align(Align::Center)
                             .anchor(Edge::Center),
                     }),
               root);
    // Needs the expanded tree, as it searches the objects below the root.
    setStudioLogo(root);
}

}  // namespace

void registerFrontendPrefabs(engine::Runtime& runtime) {
    toolkit::registerLayoutPrefab(runtime, "GUI_Loading", [](GameObject& root) {
        buildLoading<ui::Loading>(root, "_ui_loading_title", 100, 120);
    });
    // The count here is a phrase and not a percentage, hence 480 of width in place of 120.
    toolkit::registerLayoutPrefab(runtime, "GUI_Loading_Photocall", [](GameObject& root) {
        buildLoading<ui::LoadingPhotocall>(root, "_ui_ceo_loading_photocall_title", 1, 480);
    });
    toolkit::registerLayoutPrefab(runtime, kSplashLogoPrefab, buildSplashLogo);
    toolkit::registerLayoutPrefab(runtime, kPanelMainMenuPrefab, buildPanelMainMenu);
}

}  // namespace layout

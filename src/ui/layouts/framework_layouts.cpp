/*
 * Creates interface objects directly instead of describing them as node trees. The alert functions
 * fill the body of a frame that already stands under its alert and hand the new texts and buttons
 * to that alert. The curtain and the value-change effect are builders registered with the runtime
 * by name, so `registerCurtain` has to run before either is asked for.
 */
#include "ui/layouts/framework_layouts.h"

#include "assets/ts_sorting_layers.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/framework/ui_curtain.h"
#include "ui/framework/ui_value_change.h"
#include "ui/layouts/widget_builders.h"

namespace layout {

namespace {

using engine::ui::HorizontalAlign;

// Works for any alert type that has these field names. The alert is searched for from the body
// upwards, so the body has to be in place under it first; if none is found, nothing is created.
template <class Alert>
void wireAlert(GameObject& body) {
    auto* alert = body.getComponentInParent<Alert>();
    if (!alert) return;
    // The alert answers through its own buttons; the frame's close button goes.
    if (alert->closeButton) {
        alert->closeButton->gameObject().setActive(false);
        // Cleared after the object is switched off, since the line above still needs the
        // reference. From here on the alert sees no close button at all.
        alert->closeButton = {};
    }
    auto& title = label(body, "Title Text", {0, 0, 896, 64}, "", 34, HorizontalAlign::Center);
    auto& message = label(body, "Message Text", {0, 80, 896, 240}, "", 28, HorizontalAlign::Center);
    // In the 896 wide body the cancel button spans 88 to 408 and the accept button 488 to 808,
    // which leaves 88 at both edges and 80 between them.
    auto& accept =
        button(body, "Accept Button", {488, 328, 320, 64}, "_ui_accept", palette::accent);
    auto& cancel = button(body, "Cancel Button", {88, 328, 320, 64}, "_ui_cancel");
    alert->titleText = engine::Ref<engine::ui::Text>(&title);
    alert->messageText = engine::Ref<engine::ui::Text>(&message);
    alert->acceptButton = engine::Ref<engine::ui::Button>(&accept);
    alert->cancelButton = engine::Ref<engine::ui::Button>(&cancel);
    // The captions were created along with the buttons, so they are fetched from the buttons'
    // children; `true` includes inactive ones.
    alert->acceptButtonText = engine::Ref<engine::ui::Text>(
        accept.gameObject().getComponentInChildren<engine::ui::Text>(true));
    alert->cancelButtonText = engine::Ref<engine::ui::Text>(
        cancel.gameObject().getComponentInChildren<engine::ui::Text>(true));
}

// A full-screen black cover on the loading layer, faded by an animator with the states the
// curtain expects.
void buildCurtain(GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->setSortingLayerID(assets::TSSortingLayers::GUI_Loading().Id());
    canvas->sortingOrder = 1000;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    // The cover starts fully transparent, so a newly built curtain hides nothing.
    auto& cover = fill(root, "Cover", {0, 0, 0, 0});
    auto* animator = cover.gameObject().addComponent<engine::ui::Animator>();
    animator->addState({ui::UICurtain::kOpenState, 0, false, {}});
    animator->addState({ui::UICurtain::kClosingState, 0.4f, false, {}});
    animator->addState({ui::UICurtain::kClosedState, 0, false, {}});
    animator->addState({ui::UICurtain::kOpeningState, 0.4f, false, {}});
    // `Show` starts the closing state and `Hide` the opening one. The two `atEnd` transitions
    // below need no trigger: closing runs on into closed, and opening into open.
    animator->addTransition({"", ui::UICurtain::kClosingState, "Show"});
    animator->addTransition({"", ui::UICurtain::kOpeningState, "Hide"});
    engine::ui::Animator::Transition closed;
    closed.from = ui::UICurtain::kClosingState;
    closed.to = ui::UICurtain::kClosedState;
    closed.atEnd = true;
    animator->addTransition(closed);
    engine::ui::Animator::Transition open;
    open.from = ui::UICurtain::kOpeningState;
    open.to = ui::UICurtain::kOpenState;
    open.atEnd = true;
    animator->addTransition(open);
    auto* curtain = root.addComponent<ui::UICurtain>();
    curtain->cover = engine::Ref<engine::ui::Image>(&cover);
    curtain->myAnimator = engine::Ref<engine::ui::Animator>(animator);
}

// A bold number that floats over the widget it is placed under.
void buildValueChange(GameObject& root) {
    engine::ui::rectTransformOf(root).setAnchored({0.5f, 0.5f}, {0, -48}, {240, 48});
    auto* effect = root.addComponent<ui::UIValueChangeEffect>();
    auto& number = label(root, "Number", {0, 0, 240, 48}, "", 32, HorizontalAlign::Center);
    // The text is a number and not a catalog key, so it must not go through localisation.
    number.localizeText = false;
    number.bold = true;
    effect->numberText = engine::Ref<engine::ui::Text>(&number);
}

}  // namespace

void alertContent(GameObject& body) {
    wireAlert<ui::UIAlertText>(body);
}

void clubAlertContent(GameObject& body) {
    wireAlert<ui::UICEOAlertText>(body);
}

void registerCurtain(engine::Runtime& runtime) {
    runtime.registerPrefab("GUI_Curtain", buildCurtain);
    runtime.registerPrefab(ui::UIValueChangeEffect::kAsset, buildValueChange);
}

}  // namespace layout

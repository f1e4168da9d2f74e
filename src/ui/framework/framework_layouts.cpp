/*
 * Describes the widget trees of the two alerts, the curtain and the floating value change in code.
 * Each bind ties a built widget to a member of the component that owns the tree, which is why the
 * builders add that component to the root before expanding the tree onto it. The alert trees are
 * only returned, for the caller to expand, while the other two are registered as prefabs under
 * their asset names.
 */
#include "ui/framework/framework_layouts.h"

#include "assets/ts_sorting_layers.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "ui/framework/ui_alert_text.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/framework/ui_curtain.h"
#include "ui/framework/ui_value_change.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using engine::GameObject;
using engine::ui::HorizontalAlign;

// The alert's one title is its own; its frame has none.
template <class Alert>
Node alertTree() {
    // Alert can be a class that has the members named in the binds. Each button is bound twice,
    // once as the button and once for its text. The title and the button row are fixed at 64 high,
    // and the message wraps in the flexible space between them.
    return Column("Body",
                  {
                      Label("")
                          .name("Title Text")
                          .font(34)
                          .textAlign(HorizontalAlign::Center)
                          .height(64)
                          .bind(&Alert::titleText),
                      Label("")
                          .name("Message Text")
                          .font(28)
                          .fit(engine::ui::TextFit::Wrap)
                          .textAlign(HorizontalAlign::Center)
                          .flex(0, 1)
                          .min(0, 0)
                          .bind(&Alert::messageText),
                      Row("Buttons",
                          {
                              Button("_ui_cancel")
                                  .name("Cancel Button")
                                  .width(320)
                                  .bind(&Alert::cancelButton)
                                  .bind(&Alert::cancelButtonText),
                              Button("_ui_accept")
                                  .name("Accept Button")
                                  .width(320)
                                  .color(palette::accent)
                                  .bind(&Alert::acceptButton)
                                  .bind(&Alert::acceptButtonText),
                          })
                          .spacing(80)
                          .align(Align::Center)
                          .height(64),
                  })
        .spacing(16);
}

// Show leads through the closing state, 0.4 long, to closed; Hide leads through the opening state,
// equally long, to open. The state names come from UICurtain's constants, so curtain and animator
// cannot drift apart in spelling.
void addCurtainAnimator(engine::ui::Animator& animator) {
    animator.addState({ui::UICurtain::kOpenState, 0, false, {}});
    animator.addState({ui::UICurtain::kClosingState, 0.4f, false, {}});
    animator.addState({ui::UICurtain::kClosedState, 0, false, {}});
    animator.addState({ui::UICurtain::kOpeningState, 0.4f, false, {}});
    animator.addTransition({"", ui::UICurtain::kClosingState, "Show"});
    animator.addTransition({"", ui::UICurtain::kOpeningState, "Hide"});
    // The two timed states move on by themselves: atEnd carries closing to closed, and below it
    // opening to open, with no trigger set.
    engine::ui::Animator::Transition closed;
    closed.from = ui::UICurtain::kClosingState;
    closed.to = ui::UICurtain::kClosedState;
    closed.atEnd = true;
    animator.addTransition(closed);
    engine::ui::Animator::Transition open;
    open.from = ui::UICurtain::kOpeningState;
    open.to = ui::UICurtain::kOpenState;
    open.atEnd = true;
    animator.addTransition(open);
}

// A full-screen black cover on the loading layer, faded by an animator with the states the
// curtain expects.
void buildCurtain(GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->setSortingLayerID(assets::TSSortingLayers::GUI_Loading().Id());
    canvas->sortingOrder = 1000;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    auto* curtain = root.addComponent<ui::UICurtain>();
    // The cover starts with alpha 0, so a newly built curtain hides nothing until it is faded in.
    expandOnto(Stack("Curtain",
                     {
                         Image("Cover")
                             .color({0, 0, 0, 0})
                             .with<engine::ui::Animator>()
                             .bind(&ui::UICurtain::cover),
                     }),
               root);
    // cover can be read only after the expansion, which fills it through its bind. The animator
    // sits on the cover's object and not on the root, so it is reached from there.
    auto* animator = curtain->cover->gameObject().getComponent<engine::ui::Animator>();
    addCurtainAnimator(*animator);
    curtain->myAnimator = engine::Ref<engine::ui::Animator>(animator);
}

// A bold number that floats over the widget it is placed under.
void buildValueChange(GameObject& root) {
    // The label below binds to numberText, so this component has to be on the root first. The
    // label is marked unlocalized because it shows a number and not a text key like those on the
    // alert buttons.
    root.addComponent<ui::UIValueChangeEffect>();
    expandOnto(Stack("Value Change",
                     {
                         Label("")
                             .name("Number")
                             .unlocalized()
                             .bold()
                             .font(32)
                             .textAlign(HorizontalAlign::Center)
                             .size(240, 48)
                             .bind(&ui::UIValueChangeEffect::numberText),
                     })
                   .anchor(Edge::Center, {0, 0, 0, 48}),
               root);
}

}  // namespace

Node alertLayout() {
    return alertTree<ui::UIAlertText>();
}

// Differs from the plain alert only in the class its widgets bind to, so a change to alertTree
// shows in both.
Node clubAlertLayout() {
    return alertTree<ui::UICEOAlertText>();
}

// Has to run before either prefab is requested. The curtain's name is a literal here, so code that
// asks for it must use the same spelling; the value change shares its component's constant.
void registerFrameworkPrefabs(engine::Runtime& runtime) {
    toolkit::registerLayoutPrefab(runtime, "GUI_Curtain", buildCurtain);
    toolkit::registerLayoutPrefab(runtime, ui::UIValueChangeEffect::kAsset, buildValueChange);
}

}  // namespace layout

/*
 * Builds the report form from a layout tree and registers it as a prefab. The builder puts a
 * canvas, a scaler and the UIReportLog component on the root and expands the tree onto it, while
 * the bind calls in the tree name the UIReportLog fields that belong to each node. That component
 * then decides what is visible: the panel, the small show button or neither.
 */
#include "ui/frontend/report/report_layouts.h"

#include "assets/ts_resources_catalog.h"
#include "assets/ts_sorting_layers.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "ui/frontend/report/ui_report_log.h"
#include "ui/toolkit/layout_interpreter.h"
#include "ui/toolkit/layout_prefabs.h"
#include "ui/toolkit/palette.h"

namespace layout {

namespace {

using namespace toolkit;
using ui::UIReportLog;

void buildReportForm(engine::GameObject& root) {
    auto* canvas = root.addComponent<engine::ui::Canvas>();
    canvas->setSortingLayerID(assets::TSSortingLayers::GUI_Alerts().Id());
    // Counts within the GUI_Alerts layer set above, so it places the form against other canvases
    // of that layer.
    canvas->sortingOrder = 500;
    auto* scaler = root.addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {1920, 1080};
    scaler->matchWidthOrHeight = 1;
    // Added before the tree is expanded, because the bind calls in the tree refer to fields of
    // this component.
    root.addComponent<UIReportLog>();
    expandOnto(reportFormLayout(), root);
}

}  // namespace

// The panel's rows take 48 + 56 + 64 + 160 + 64 = 392; four gaps of 16 and the padding of 24 at
// top and bottom bring that to 504, which leaves 56 of the panel's 560. A further row also costs
// another gap. The notice starts with the ordinary text, and UIReportLog::ShowScreen swaps its key
// if nothing can be sent.
Node reportFormLayout() {
    return Stack("Report Form",
                 {
                     Column("Panel",
                            {
                                Label("_ui_report_title").name("Title").font(30).height(48),
                                Label("_ui_report_notice")
                                    .name("Notice")
                                    .font(20)
                                    .height(56)
                                    .bind(&UIReportLog::noticeText),
                                InputField("_ui_report_email_placeholder")
                                    .name("Email Input Field")
                                    .height(64)
                                    .bind(&UIReportLog::emailInputField),
                                InputField("_ui_report_description_placeholder")
                                    .name("Description Input Field")
                                    .height(160)
                                    .bind(&UIReportLog::descriptionInputField),
                                Row("Buttons",
                                    {
                                        Button("_ui_report_close")
                                            .name("Close Button")
                                            .font(28)
                                            .height(64)
                                            .flex(1, 0)
                                            .bind(&UIReportLog::closeButton),
                                        Button("_ui_report_send")
                                            .name("Send Button")
                                            .font(28)
                                            .height(64)
                                            .flex(1, 0)
                                            .color(palette::accent)
                                            .bind(&UIReportLog::sendButton),
                                    })
                                    .spacing(16),
                            })
                         .padding(24)
                         .spacing(16)
                         .color(palette::panel)
                         .anchor(Edge::Center)
                         .size(880, 560)
                         .bind(&UIReportLog::panel),
                     Button("_ui_report_show")
                         .name("Show Button")
                         .font(24)
                         .anchor(Edge::Bottom)
                         .height(56)
                         .bind(&UIReportLog::showButton),
                 });
}

// Hands over the builder function, not a finished form. The name comes from the same catalog entry
// that UIReportLog::GetOrCreate instantiates, so both sides share one key.
void registerReportPrefabs(engine::Runtime& runtime) {
    toolkit::registerLayoutPrefab(
        runtime, assets::TSResources::ReportLog::Canvas_ReportBug().Name(), buildReportForm);
}

}  // namespace layout

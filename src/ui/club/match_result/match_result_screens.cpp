/*
 * Builds the entry that ties the match result screen's type to its asset path, title, factory,
 * layout, finishing step and request handlers. The entry also marks the screen as not closable.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/match_result/match_result_layouts.h"
#include "ui/club/match_result/match_result_requests.h"
#include "ui/club/match_result/ui_ceo_match_result.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::matchResult() {
    return {.type = GUIType::CEO_MATCH_RESULT,
            .assetPath = "CEOMode/UICEOMatchResult/GUI_CEO_Match_Result",
            .titleKey = "_ui_title_match_result",
            .closable = false,
            .factory = screenOf<ui::UICEOMatchResult>(),
            .layout = matchResultLayout,
            .finish = finishMatchResult,
            .requests = ui::addMatchResultRequests};
}

}  // namespace layout

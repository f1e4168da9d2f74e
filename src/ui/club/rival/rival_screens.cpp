/*
 * Describes the rival team screen to the screen framework in one entry, which joins its type,
 * asset path and title key to the factory, layout and request functions that serve it.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/rival/rival_team_layouts.h"
#include "ui/club/rival/rival_team_requests.h"
#include "ui/club/rival/ui_ceo_rival_team.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

ScreenType screens::rivalTeam() {
    return {.type = GUIType::CEO_NPC_TEAM,
            .assetPath = "CEOMode/UICEORivalTeam/GUI_CEO_Rival_Team",
            .titleKey = "_ui_title_rival_team",
            .factory = screenOf<ui::UICEORivalTeam>(),
            .layout = rivalTeamLayout,
            .requests = ui::addRivalTeamRequests};
}

}  // namespace layout

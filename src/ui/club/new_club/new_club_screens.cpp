/*
 * Describes the screens of the career's start as ScreenType records, each joining a GUI type, an
 * asset path and a title key to a factory and a layout. Factories are made while the record is
 * built, whereas layouts, finish steps and request hooks are handed over as functions to be called
 * later. The designated initializers have to follow the declaration order of ScreenType's members.
 */
#include "ui/layouts/screen_entries.h"

#include "ui/club/new_club/new_club_layouts.h"
#include "ui/club/new_club/new_club_players_layouts.h"
#include "ui/club/new_club/new_club_requests.h"
#include "ui/club/new_club/select_team_layouts.h"
#include "ui/club/new_club/ui_ceo_creator_team_players.h"
#include "ui/club/new_club/ui_ceo_select_team.h"
#include "ui/club/new_club/ui_ceo_team_offers.h"

namespace layout {

namespace {

using ui::GUIType;

}  // namespace

// The hook given as requests registers the handlers of both the normal and the tutorial creation,
// so the tutorial's record does not name it again.
ScreenType screens::creatorTeam() {
    return {.type = GUIType::CEO_CREATE_TEAM,
            .assetPath = "CEOMode/UICEOCreatorTeam/GUI_CEO_Creator_Team",
            .titleKey = "_ui_title_create_team",
            .closable = false,
            .factory = creatorTeamScreen(),
            .layout = creatorTeamLayout,
            .finish = finishCreatorTeam,
            .requests = ui::addNewClubRequests};
}

// Next is the way on from here: its routine deletes the photo and sends the flow's next step, and
// closing the screen in another way would miss both.
ScreenType screens::ceoHired() {
    return {.type = GUIType::CEO_CEO_HIRED,
            .assetPath = "CEOMode/UICEOCreatorTeam/GUI_CEO_CreatorTeam_CEO_Hired",
            .titleKey = "_ui_title_manager_hired",
            .closable = false,
            .factory = ceoHiredScreen(),
            .layout = ceoHiredLayout};
}

// Shares factory, layout and finish with creatorTeam, so a change to the wizard's tree reaches
// both screens. The type, asset path and title differ.
ScreenType screens::creatorTeamTutorial() {
    return {.type = GUIType::CEO_CREATE_TEAM_TUTORIAL,
            .assetPath = "CEOMode/UICEOCreatorTeam/GUI_CEO_Creator_Team_Tutorial",
            .titleKey = "_ui_title_create_team_tutorial",
            .closable = false,
            .factory = creatorTeamScreen(),
            .layout = creatorTeamLayout,
            .finish = finishCreatorTeam};
}

ScreenType screens::creatorTeamPlayers() {
    return {.type = GUIType::CEO_CREATE_TEAM_PLAYERS,
            .assetPath = "CEOMode/UICEOCreatorTeam/GUI_CEO_Creator_Team_Players",
            .titleKey = "_ui_title_create_team_players",
            // A step of the creation, left by its Next as the others are.
            .closable = false,
            .factory = screenOf<ui::UICEOCreatorTeamPlayers>(),
            .layout = creatorTeamPlayersLayout};
}

// Leaves closable out, so the default of ScreenType applies, as it does for the gamer editor and
// the team offers.
ScreenType screens::selectTeam() {
    return {.type = GUIType::CEO_SELECT_TEAM,
            .assetPath = "CEOMode/UICEOSelectTeam/GUI_CEO_Select_Team",
            .titleKey = "_ui_title_select_team",
            .factory = screenOf<ui::UICEOSelectTeam>(),
            .layout = selectTeamLayout};
}

ScreenType screens::gamerEditBasic() {
    return {.type = GUIType::CEO_CREATE_TEAM_PLAYERS_EDIT_BASIC,
            .assetPath = "CharacterCreator/GUI_GamerCreatorBio",
            .titleKey = "_ui_title_gamer_bio",
            .factory = screenOf<ui::UICEOCreatorTeamGamerEditBasic>(),
            .layout = gamerEditBasicLayout};
}

ScreenType screens::teamOffers() {
    return {.type = GUIType::CEO_TEAM_OFFER,
            .assetPath = "CEOMode/UICEOTeamOffers/GUI_CEO_Team_Offers",
            .titleKey = "_ui_title_team_offers",
            .factory = screenOf<ui::UICEOTeamOffers>(),
            .layout = teamOffersLayout};
}

}  // namespace layout

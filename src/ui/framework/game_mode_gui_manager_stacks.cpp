// The screen manager's stacked gamer and rival-team information screens, and the other screens
// that open with their data.

#include "base/view/context_menu_builder.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/world_info_game_mode.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "ui/club/context_menu/ui_context_menu.h"
#include "ui/club/gamer_card/ui_ceo_player_info.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/club/match/heroes_select.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/club/team/ui_ceo_hire_staff.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"
#include "ui/framework/widgets/hero_boxes.h"
#include "ui/frontend/creator/ui_color_picker.h"
#include "ui/story/ui_alert_challenge.h"
#include "ui/story/ui_stats_empty.h"

namespace ui {

using club::CEOStaffType;

// Follows the pattern of the openers below: fetch the screen, check its class, hand it the data,
// then open it, so that it already has its data when it opens.
void GameMode_GUIManager::ShowColorPicker(engine::Color startcolor,
                                          std::function<void(bool)> acceptCallback,
                                          std::function<void(engine::Color)> changeCallback) {
    // The cast gives null for a screen of another class as well as for none. The call then ends
    // quietly, and neither callback is ever run.
    auto* picker = dynamic_cast<UIColorPicker*>(screenOf(GetGUI(GUIType::COLOR_PICKER, "")));
    if (!picker) return;
    picker->Show(startcolor, std::move(acceptCallback), std::move(changeCallback));
    picker->Open();
}

void GameMode_GUIManager::HideColorPicker() {
    // Closing needs only what UIScreenBase offers, so there is no cast to the picker's class here.
    if (UIScreenBase* screen = screenOf(GetGUI(GUIType::COLOR_PICKER, ""))) screen->CloseScreen();
}

void GameMode_GUIManager::ShowAlertChallenge(const std::string& message, int xpPoints) {
    auto* alert = dynamic_cast<UIAlertChallenge*>(screenOf(GetGUI(GUIType::ALERT_CHALLENGE, "")));
    if (!alert) return;
    alert->Show(message, xpPoints);
    alert->Open();
}

// The callback is moved into the notice, which decides when it runs. If the notice can't be
// fetched, the callback is dropped without a call.
void GameMode_GUIManager::ShowEmptyStatsScreen(core::PawnStats emptyState,
                                               OnStatsButtonPressed callback) {
    auto* notice = dynamic_cast<UIStatsEmpty*>(screenOf(GetGUI(GUIType::STATS_EMPTY, "")));
    if (!notice) return;
    notice->SetData(emptyState, std::move(callback));
    notice->Open();
}

void GameMode_GUIManager::ShowCEOHeroSelect(const DB::CGamer_Data_CeoPtr& gamer,
                                            DB::CEOPosition onlyPosition, OnHeroSelected callback) {
    auto* screen = dynamic_cast<UICEOHeroesSelect*>(screenOf(GetGUI(GUIType::CEO_HERO_SELECT, "")));
    if (!screen) return;
    screen->SetData(gamer, onlyPosition, std::move(callback));
    screen->Open();
}

void GameMode_GUIManager::ShowCEOHeroInfo(const DB::CCeo_List_HeroesPtr& hero,
                                          engine::Transform* anchor) {
    if (!_existingCeoHeroInfo) {
        _existingCeoHeroInfo = {};
        return;
    }
    engine::Transform& popup = _existingCeoHeroInfo->gameObject().transform();
    // The popup takes the anchor as its parent, and the two resets below then place it at that
    // parent's origin without rotation. With a null anchor it stays under its current parent and
    // is still reset.
    if (anchor) popup.setParent(anchor, false);
    popup.localPosition = engine::Vec3{};
    popup.localRotation = engine::Quat{};
    _existingCeoHeroInfo->Show(hero);
}

void GameMode_GUIManager::HideCEOHeroInfo() {
    if (!_existingCeoHeroInfo) return;
    _existingCeoHeroInfo->Hide();
    // Back home, so that closing the screen it was shown over keeps it for the next one.
    _existingCeoHeroInfo->gameObject().transform().setParent(&transform(), false);
}

// Changes the caller's builder: blocked options are removed and idNpc may be overwritten. Both
// happen before the menu is fetched, so the builder is altered even when no menu opens.
void GameMode_GUIManager::ShowContextualMenu(view::ContextMenuBuilder& contextualMenubuilder,
                                             engine::Transform* objTransform,
                                             engine::Vec3 pointerPosition, int idNPC) {
    core::GameMode_Base* mode = core::GM::Get();
    core::World_Info_GameMode* world = mode ? mode->worldInfoParent : nullptr;
    // Without a game mode or a world there is no list of blocked options, and null is passed in
    // its place.
    contextualMenubuilder.RemoveBlockedOptionTypes(world ? world->GetContextualMenuBlockedOptions()
                                                         : nullptr);
    // Only a positive id replaces the builder's own. If the builder holds 7 and the call passes 0,
    // the builder keeps 7, while SetData below still receives 0.
    if (idNPC > 0) contextualMenubuilder.idNpc = idNPC;
    auto* menu = dynamic_cast<UIContextMenu*>(screenOf(GetGUI(GUIType::CONTEXTUAL, "")));
    if (!menu) return;
    menu->SetData(contextualMenubuilder, objTransform, pointerPosition, idNPC);
    menu->Open();
}

void GameMode_GUIManager::ShowCEOPlayerInfo(int idGamer) {
    // The gamer is looked up before the screen is fetched, so an unknown id returns without
    // touching any screen.
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(idGamer);
    if (!gamer) return;
    auto* card = dynamic_cast<UICEOPlayerInfo*>(screenOf(GetGUI(GUIType::CEO_PLAYER_INFO, "")));
    if (!card) return;
    card->SetData(gamer);
    card->Open();
}

// Works like ShowCEOPlayerInfo but on a screen type of its own, so the card and the full-screen
// sheet are separate screens.
void GameMode_GUIManager::ShowCEOPlayerInfoFullScreen(int idGamer) {
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(idGamer);
    if (!gamer) return;
    auto* sheet = dynamic_cast<UICEOPlayerInfoFullScreen*>(
        screenOf(GetGUI(GUIType::CEO_PLAYER_INFO_FULLSCREEN, "")));
    if (!sheet) return;
    sheet->SetData(gamer);
    sheet->Open();
}

void GameMode_GUIManager::ShowCEOHireStaffGUI(CEOStaffType staffType) {
    auto* screen = dynamic_cast<UICEOHireStaff*>(screenOf(GetGUI(GUIType::CEO_STAFF_MARKET, "")));
    if (!screen) return;
    screen->SetData(staffType);
    screen->Open();
}

// For callers that have no market row; the card's SetData then receives null for it.
void GameMode_GUIManager::ShowPlayerInfoStackable(int GamerID) {
    ShowPlayerInfoStackable(GamerID, nullptr);
}

// Gives each gamer a separate copy of the card, where ShowCEOPlayerInfo uses the single one
// fetched with an empty id. For gamer 42 the stack id is made from CEO_PLAYER_INFO and "42".
void GameMode_GUIManager::ShowPlayerInfoStackable(int GamerID, engine::Component* marketRow) {
    DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(GamerID);
    if (!gamer) return;
    std::string stackId =
        GetStackableScreenId(GUIType::CEO_PLAYER_INFO, std::to_string(gamer->id.get()));
    CanvasLoader* copy = GetGUI(GUIType::CEO_PLAYER_INFO, stackId);
    auto* card = dynamic_cast<UICEOPlayerInfo*>(screenOf(copy));
    if (!card) return;
    // The card has to carry the same id its canvas was fetched with; otherwise the card and the
    // manager would name this copy differently.
    card->SetStackableID(stackId);
    card->SetData(gamer, marketRow);
    // Stacked copies are opened by the manager from their canvas, not by calling Open on the card,
    // and only after the id and data are set.
    ShowStackableGUI(copy);
}

// Takes the same steps as the stacked gamer card, with the id made from the screen type and the
// team's id, so different teams get different ids.
void GameMode_GUIManager::ShowTeamInfoStackable(int teamId) {
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(teamId);
    if (!team) return;
    std::string stackId =
        GetStackableScreenId(GUIType::CEO_NPC_TEAM, std::to_string(team->id.get()));
    CanvasLoader* loader = GetGUI(GUIType::CEO_NPC_TEAM, stackId);
    auto* screen = dynamic_cast<UICEORivalTeam*>(screenOf(loader));
    if (!screen) return;
    screen->SetStackableID(stackId);
    screen->Init(team, false);
    ShowStackableGUI(loader);
}

}  // namespace ui

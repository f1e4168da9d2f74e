/*
 * Turns the player's acceptance of the league invitation into lasting changes. ShowData wires the
 * button, and a click closes the invitation, clears the history matches, unlocks two story blocks,
 * moves the club one house up if there is one, and loads the team creation scene. The save's house
 * level is shared state, so the next house is looked up, paid for and only then stored.
 */
#include "ui/club/missions/ui_ceo_history_invitation.h"

#include <string>

#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_finances.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/club/houses.h"
#include "data/club/structures.h"
#include "data/store/save_game_data.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void UICEOHistoryInvitation::ShowData() {
    if (!goButton) return;
    // ShowData can run more than once, so the listener is taken off before it is added; otherwise
    // one click would move the club twice.
    goButton->onClick.removeListener(this, &UICEOHistoryInvitation::onClickGo);
    goButton->onClick.addListener(this, &UICEOHistoryInvitation::onClickGo);
}

void UICEOHistoryInvitation::onClickGo() {
    if (GameMode_GUIManager* manager = UI::Get())
        manager->DisableGUI(GUIType::CEO_HISTORY_INVITATION_LEAGUE);
    club::GameMode_CEOHistory::cleanAllHistoryMatches();
    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::TEAM_CREATION);
    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::LEAGUES);

    // In the last house there is no next one: nothing moves.
    auto save = DB::SaveGame::GetSaveGameData();
    auto nextHouse =
        save ? DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(save->House + 1) : nullptr;
    // A house found here also proves that save is set, since the lookup runs only with a save.
    // With House at 2, level 3 is looked up, its relocation money is booked as a negative
    // movement, and House becomes 3.
    if (nextHouse) {
        if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
            finances->ProcesarMovimientoDeDinero(club::FinancesType::Alquiler,
                                                 -static_cast<float>(nextHouse->Relocation_money),
                                                 std::to_string(nextHouse->id), false, true);
        core::GameMode_Base* mode = core::GM::Get();
        if (mode && mode->DataManager())
            mode->DataManager()->setPeopleWaitingOutside(core::CEOPeopleWaitingType::NONE, 0);
        save->House += 1;
        DB::CCeo_StructuresDAO::ResetUpgrades();
        if (mode && mode->Challenges()) mode->Challenges()->checkHouseChallenges(nextHouse);
        club::PlayerControllerCEO::m_showIntroHouse = true;
    }
    // Loaded last and in every case, also when there was no further house to move to.
    core::SceneLoader::LoadScene(core::SceneType::CEO_CREATE_TEAM);
}

}  // namespace ui

/*
 * Steps through the character bios and dresses one Customizer as each. setUp fills AllBios and
 * connects the two buttons; a button moves ID_NPC to a neighbouring bio, then ChangeCloths
 * rebuilds the figure and reads the shown bio back from it. onDestroy takes off the listeners that
 * setUp added, so the two must stay paired.
 */
#include "characters/customize_npc_menu.h"

#include <string>

#include "characters/customizer.h"
#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace characters {

using DB::DAO;

engine::Routine CustomizeNPCMenu::Init() {
    setUp();
    co_return;
}

void CustomizeNPCMenu::setUp() {
    AllBios.clear();
    // Null rows are left out here because the other methods dereference the entries unchecked.
    for (const auto& bio : *DAO::Character_Bio->fill())
        if (bio) AllBios.push_back(bio);
    if (LeftButton) LeftButton->onClick.addListener(this, &CustomizeNPCMenu::OnButtonLeft);
    if (rightButton) rightButton->onClick.addListener(this, &CustomizeNPCMenu::OnbuttonRight);
    ChangeCloths();
}

void CustomizeNPCMenu::onDestroy() {
    if (LeftButton) LeftButton->onClick.removeListener(this, &CustomizeNPCMenu::OnButtonLeft);
    if (rightButton) rightButton->onClick.removeListener(this, &CustomizeNPCMenu::OnbuttonRight);
}

Customizer* CustomizeNPCMenu::figure() const {
    if (playerFigure) return playerFigure;
    core::GameMode_Base* mode = core::GameMode_Base::Get();
    core::PlayerControllerBase* player = mode ? mode->Player() : nullptr;
    return player ? player->gameObject().getComponentInChildren<Customizer>() : nullptr;
}

int CustomizeNPCMenu::positionOf(int id) const {
    for (size_t i = 0; i < AllBios.size(); ++i)
        if (AllBios[i]->id.get() == id) return static_cast<int>(i);
    return -1;
}

void CustomizeNPCMenu::ChangeCloths() {
    Customizer* customizer = figure();
    if (!customizer) {
        engine::Log::warning("CustomizeNPCMenu: no player figure to dress");
        return;
    }
    // With 0 nothing is rebuilt: the bio the figure already has is shown, and its id is written to
    // ID_NPC.
    if (ID_NPC > 0) {
        customizer->initialized = false;
        customizer->Init(ID_NPC, nullptr, nullptr, nullptr);
    }
    currentBio = customizer->BioData();
    if (!currentBio) return;
    ID_NPC = currentBio->id.get();
    if (npcNameText)
        npcNameText->setPlainText(std::to_string(ID_NPC) + " " + currentBio->Name.str());
}

void CustomizeNPCMenu::OnButtonLeft() {
    if (ID_NPC == 1) {
        ID_NPC = 0;
    } else if (ID_NPC == 0) {
        ID_NPC = AllBios.empty() ? 0 : AllBios.back()->id.get();
    } else {
        // Ids may have gaps, so the neighbour is found by position: with ids 1, 2 and 5, left from
        // 5 gives 2.
        const int at = positionOf(ID_NPC);
        ID_NPC = at > 0 ? AllBios[static_cast<size_t>(at) - 1]->id.get() : 0;
    }
    ChangeCloths();
}

void CustomizeNPCMenu::OnbuttonRight() {
    if (ID_NPC == 0) {
        ID_NPC = 1;
    } else {
        const int at = positionOf(ID_NPC);
        // An id that is not in the list has position -1 and gives 0, as does the last position.
        ID_NPC = at >= 0 && static_cast<size_t>(at) + 1 < AllBios.size()
                     ? AllBios[static_cast<size_t>(at) + 1]->id.get()
                     : 0;
    }
    ChangeCloths();
}

}  // namespace characters

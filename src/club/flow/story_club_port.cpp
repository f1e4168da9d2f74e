/*
 * Passes two story requests on to the club. A structure break looks up the task row by its id and
 * hands it to the house structures manager; a screen request travels as an event to the current
 * manager's controller. When the row or the controller is absent, a warning is logged and the
 * request is dropped.
 */
#include "club/flow/story_club_port.h"

#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/house/ceo_house_structures_manager.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace club {

void StoryClubFlow::breakStructure(const std::string& teamTask) {
    auto task = DB::DAO::Ceo_List_Team_Tasks->getByid(teamTask);
    if (!task) {
        engine::Log::warning("No team task " + teamTask + " for a structure break");
        return;
    }
    house::CEOHouseStructuresManager::Instance()->breakStructure(task);
}

void StoryClubFlow::showGenericGUI(ui::GUIType guiType, ui::GUIType returnGuiType) {
    PlayerControllerCEO* controller = PlayerControllerCEO::Current();
    if (!controller) {
        engine::Log::warning("No manager's controller to show " + std::string(enumName(guiType)));
        return;
    }
    controller->ManageEvent(std::make_shared<CEOShowGenericGUIEvent>(guiType, returnGuiType));
}

}  // namespace club

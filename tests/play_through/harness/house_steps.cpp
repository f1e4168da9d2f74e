#include "play_through/harness/house_steps.h"

#include <string>

#include "club/game_mode_ceo_timer.h"
#include "engine/core/runtime.h"
#include "house/social_npc_controller.h"
#include "play_through/harness/screen_names.h"

namespace play_through {

namespace {

// A visitor waiting to be pressed: one with a menu of his own, in view and not covered.
bool pressAVisitor(PlayDriver& driver) {
    for (auto* npc : engine::Runtime::get().findObjectsOfType<house::SocialNPCController>()) {
        if (npc->_UniqueContextualOptions.empty()) continue;
        engine::BoxCollider* box = npc->GetClickCollider();
        if (!box) continue;
        const engine::Vec3 middle = box->transform().transformPoint(box->center);
        driver.letTheCameraSettle();
        if (driver.reachableInWorld(box->gameObject(), middle))
            return driver.clickInWorld(box->gameObject(), middle);
    }
    return false;
}

}  // namespace

bool someoneAtTheDoor(const PlayDriver& driver) {
    const std::string state = PlayDriver::flowState();
    return driver.screen(kVisitorBanner) || driver.screen(kMeeting) ||
           state == "CEO_PeopleWaitingOutside" || state == "CEO_SpecialCharacterVisit";
}

bool answerTheDoor(PlayDriver& driver) {
    if (driver.pressable(kCeoAlert, "Accept Button")) {
        driver.click(kCeoAlert, "Accept Button");
    } else if (driver.screen(kMeeting)) {
        if (!driver.pressable(kMeeting, "Answer 1/Answer")) return false;
        driver.click(kMeeting, "Answer 1/Answer");
    } else if (driver.screen(kContextMenu)) {
        driver.clickChoice(kContextMenu, "Menu Box/Options", -1);
    } else if (driver.screen(kVisitorBanner) &&
               PlayDriver::flowState() == "CEO_PeopleWaitingOutside") {
        if (!pressAVisitor(driver)) return false;
    } else {
        return false;
    }
    driver.frames(3);
    return !driver.failed();
}

Condition teamTaskIs(club::CEOTimerTask task) {
    return [task](const PlayDriver&) {
        club::GameMode_CEOTimer* timer = club::GameMode_CEOTimer::Get();
        return timer && timer->getCurrentTimerTask() == task;
    };
}

}  // namespace play_through

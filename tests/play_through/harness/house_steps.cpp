#include "play_through/harness/house_steps.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/ports/port_slot.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/social_npc_controller.h"
#include "core/localization/locale_manager.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "input/input_manager.h"
#include "input/input_ports.h"
#include "play_through/harness/screen_names.h"
#include "view/clickables/house_picker.h"

namespace play_through {

bool pressAVisitor(PlayDriver& driver, std::optional<view::ContextOptionType> option) {
    for (auto* npc : engine::Runtime::get().findObjectsOfType<house::SocialNPCController>()) {
        const auto& options = npc->_UniqueContextualOptions;
        if (options.empty() ||
            (option && std::find(options.begin(), options.end(), *option) == options.end()))
            continue;
        engine::BoxCollider* box = npc->GetClickCollider();
        if (!box) continue;
        const engine::Vec3 middle = box->transform().transformPoint(box->center);
        driver.letTheCameraSettle();
        if (driver.reachableInWorld(box->gameObject(), middle))
            return driver.clickInWorld(box->gameObject(), middle);
    }
    return false;
}

namespace {

// The first point of a fine grid over the box that a press would reach; none when all are
// covered.
std::optional<engine::Vec3> reachablePointIn(const PlayDriver& driver, engine::BoxCollider& box) {
    const engine::Vec3 c = box.center;
    for (float x : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f})
        for (float z : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
            const engine::Vec3 point =
                box.transform().transformPoint({c.x + x * box.size.x, c.y, c.z + z * box.size.z});
            if (driver.reachableInWorld(box.gameObject(), point)) return point;
        }
    return std::nullopt;
}

}  // namespace

bool clickTheBox(PlayDriver& driver, engine::BoxCollider* box) {
    if (!box) return driver.fail("nothing to press has a click box");
    // A player waits for a gliding view to stop before aiming.
    driver.letTheCameraSettle();
    const engine::Vec3 c = box->center, h = box->size * 0.35f;
    const engine::Vec3 spots[] = {c,
                                  {c.x - h.x, c.y, c.z - h.z},
                                  {c.x + h.x, c.y, c.z - h.z},
                                  {c.x - h.x, c.y, c.z + h.z},
                                  {c.x + h.x, c.y, c.z + h.z}};
    for (int zoom = 0; zoom < 4; ++zoom) {
        for (const engine::Vec3& spot : spots) {
            const engine::Vec3 point = box->transform().transformPoint(spot);
            if (driver.reachableInWorld(box->gameObject(), point))
                return driver.clickInWorld(box->gameObject(), point);
        }
        if (!driver.scrollOverTheHouse({640, 520}, -1)) return false;
        driver.frames(30);
    }
    // Middle and corners covered (someone standing in the room, a widget over it): a finer
    // grid over the box; else the view is dragged down, then up, to bring it out from under
    // the widget, and someone walking is given a few moments to come out.
    const engine::ui::Vec2 grab{640, 360};
    float pulled = 0;
    for (float offset : {0.f, 150.f, -150.f, 300.f, -300.f, -300.f}) {
        while (pulled != offset) {
            const float step = std::clamp(offset - pulled, -150.f, 150.f);
            // A window come over the house (one opening meanwhile) is seen to first.
            if (!driver.houseShownNear(grab)) return false;
            if (!driver.dragAcrossTheHouse(grab, {grab.x, grab.y + step})) return false;
            pulled += step;
        }
        driver.letTheCameraSettle();
        if (const auto point = reachablePointIn(driver, *box))
            return driver.clickInWorld(box->gameObject(), *point);
        driver.frames(60);
    }
    // Still under a panel at the side: the view is dragged sideways, one way then the other.
    float slid = 0;
    for (float offset : {250.f, -250.f}) {
        if (!driver.houseShownNear(grab)) return false;
        if (!driver.dragAcrossTheHouse(grab, {grab.x + offset - slid, grab.y})) return false;
        slid = offset;
        driver.letTheCameraSettle();
        if (const auto point = reachablePointIn(driver, *box))
            return driver.clickInWorld(box->gameObject(), *point);
    }
    return driver.clickInWorld(box->gameObject(), box->transform().transformPoint(c));
}

Action clickTheStaff(club::CEOStaffType type) {
    return [type](PlayDriver& driver) {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        house::CEOStaffMember* staff = team ? team->GetStaffByType(type, false) : nullptr;
        if (!staff) return driver.fail("the club has no staff member of kind " + enumName(type));
        return clickTheBox(driver, staff->GetClickCollider());
    };
}

namespace {

// The pressable option of the open context menu whose label reads the text of the key.
engine::GameObject* menuOption(const PlayDriver& driver, const std::string& labelKey) {
    engine::GameObject* options = driver.find(kContextMenu, "Menu Box/Options");
    if (!options) return nullptr;
    const std::string label = core::LocaleManager::getLiteral(labelKey);
    for (engine::GameObject* option : PlayDriver::pressableControlsIn(*options)) {
        auto* text = option->getComponentInChildren<engine::ui::Text>();
        if (text && text->text().rfind(label, 0) == 0) return option;
    }
    return nullptr;
}

}  // namespace

Condition theMenuOffers(std::string labelKey) {
    return [labelKey = std::move(labelKey)](const PlayDriver& driver) {
        return menuOption(driver, labelKey) != nullptr;
    };
}

Action chooseInTheMenu(std::string labelKey) {
    return [labelKey = std::move(labelKey)](PlayDriver& driver) {
        engine::GameObject* option = menuOption(driver, labelKey);
        if (!option) return driver.fail("the menu offers no " + labelKey);
        return driver.click(*option);
    };
}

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
        // A screen opened over the menu (a match's) is answered first.
        engine::GameObject* options = driver.find(kContextMenu, "Menu Box/Options");
        if (!options || PlayDriver::pressableControlsIn(*options).empty()) return false;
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

namespace {

// The screens a press opened: those open now that were not in `before`, but for the hover
// cards, which pointing opens and leaving closes.
std::vector<std::string> openedSince(const std::vector<std::string>& before) {
    std::vector<std::string> added;
    for (const std::string& name : PlayDriver::openScreens())
        if (std::find(before.begin(), before.end(), name) == before.end() &&
            name.rfind("CEO_CONTEXTUAL_", 0) != 0)
            added.push_back(name);
    return added;
}

// Escape pressed until what opened since `before` is closed; false when it stays.
bool escapeBackTo(PlayDriver& driver, const std::vector<std::string>& before) {
    for (int escape = 0; escape < 3 && !openedSince(before).empty(); ++escape) {
        driver.press(engine::KeyCode::Escape);
        driver.frames(5);
    }
    return openedSince(before).empty();
}

}  // namespace

Action openWhatTheKeysPick(int atLeast) {
    return [atLeast](PlayDriver& driver) {
        auto pickers = engine::Runtime::get().findObjectsOfType<view::HousePicker>();
        if (pickers.size() != 1) return driver.fail("the house camera has no key picker");
        view::HousePicker* picker = pickers.front();
        driver.letTheCameraSettle();
        std::set<engine::Collider*> seen, opened;
        std::string what;
        // One round of X through what is in view, Return on each pick and Escape after.
        auto round = [&] {
            std::set<engine::Collider*> thisRound;
            for (int press = 0; press < 40; ++press) {
                driver.press(engine::KeyCode::X);
                driver.frames(2);
                engine::Collider* picked = picker->picked();
                if (!picked) return driver.fail("X picked nothing in the house");
                // Round once: a room's menu can move the view, so the round ends at a pick met
                // before.
                if (!thisRound.insert(picked).second) break;
                seen.insert(picked);
                const std::string name = picked->gameObject().name();
                const std::vector<std::string> before = PlayDriver::openScreens();
                driver.press(engine::KeyCode::Return);
                driver.frames(5);
                const std::vector<std::string> shown = openedSince(before);
                if (!escapeBackTo(driver, before))
                    return driver.fail("Escape left " + openedSince(before).front() +
                                       " open over " + name);
                what += " [" + name + " -> " + (shown.empty() ? "nothing" : shown.front()) + "]";
                if (shown.empty()) continue;
                opened.insert(picked);
                driver.letTheCameraSettle();
            }
            return true;
        };
        // The pressed zoom key held a moment, then the view left to settle.
        auto zoom = [&](engine::KeyCode key) {
            engine::inject::key(key, true);
            driver.frames(15);
            engine::inject::key(key, false);
            driver.letTheCameraSettle();
        };
        if (!round()) return false;
        // Too little in view: zoomed out a little, as a player who wants to see more of the
        // house, another round, and back.
        if (static_cast<int>(opened.size()) < atLeast) {
            zoom(engine::KeyCode::Minus);
            if (!round()) return false;
            zoom(engine::KeyCode::Plus);
        }
        std::cout << "picked by the keys:" << what << "\n";
        if (static_cast<int>(opened.size()) < atLeast)
            return driver.fail("the keys opened " + std::to_string(opened.size()) + " of " +
                               std::to_string(seen.size()) + " things picked in the house");
        return !driver.failed();
    };
}

Action lookAroundTheHouseByKeys() {
    return [](PlayDriver& driver) {
        engine::Camera* camera = base::port<input::InputCameraPort>().ActiveCamera();
        if (!camera) return driver.fail("no active camera to look around with");
        // Each key there and back again, so the rooms stay where the next steps press them.
        for (engine::KeyCode key : {engine::KeyCode::W, engine::KeyCode::S, engine::KeyCode::Plus,
                                    engine::KeyCode::Minus}) {
            const engine::Vec3 before = camera->transform().position();
            engine::inject::key(key, true);
            driver.frames(20);
            engine::inject::key(key, false);
            driver.frames(20);
            if (engine::Vec3::distance(camera->transform().position(), before) < 0.1f)
                return driver.fail("the house's view did not move under a key of W, S, + and -");
        }
        return !driver.failed();
    };
}

}  // namespace play_through

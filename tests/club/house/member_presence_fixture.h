/*
 * Replaces the widget, hand and exit ports with objects that write down their calls as short
 * strings or pointers, so a test can compare a whole sequence at once. SetUp installs them and
 * registers the member prefab, and must have run before a test builds its team. The fixture keeps
 * shared pointers to the same objects the members talk to, which is how the tests read the
 * records. Portraits are the exception to plain recording: their callbacks are held until a test
 * runs them.
 */
#pragma once

// Club members with a presence in the house: the HUD's widgets, the locomotion's hands and the
// scene exit stand in and record what they are asked; each member carries a menu builder.

#include <memory>
#include <string>
#include <vector>

#include "assets/resource_handle.h"
#include "base/view/context_menu_builder.h"
#include "club/house/member_presence_ports.h"
#include "club/house/team_task_state_fixture.h"
#include "support/stand_in.h"

// The methods share one list, so the order between different kinds of call can be checked as well.
// A leading + marks a bubble added and a - one removed.
class RecordingWidgets : public house::MemberWidgetsPort {
  public:
    void AddStatusInfo(engine::GameObject& widget, house::GamerStatusInfo info) override {
        // The address is kept so that a test can tell whether several bubbles went to the same
        // widget.
        statusWidgets.push_back(&widget);
        calls.push_back("+" + enumName(info));
    }
    void RemoveStatusInfo(engine::GameObject&, house::GamerStatusInfo info) override {
        calls.push_back("-" + enumName(info));
    }
    void setParentStatusInfoVisibility(engine::GameObject&, bool active) override {
        calls.push_back(active ? "shown" : "hidden");
    }
    void SetData(engine::GameObject& panel, assets::ResourceHandle& icon, float startTime,
                 float endTime) override {
        panels.push_back(&panel);
        // std::to_string writes a float with six decimals, so a start time of 1.5 is recorded as
        // 1.500000 and expected strings must be spelled that way.
        calls.push_back("panel " + icon.Name() + " " + std::to_string(startTime) + " " +
                        std::to_string(endTime));
    }
    void ClearInside(engine::GameObject&) override { calls.push_back("cleared"); }
    std::vector<std::string> calls;
    // Plain pointers that own nothing: compare them, but follow them only while the widget exists.
    std::vector<engine::GameObject*> statusWidgets;
    std::vector<engine::GameObject*> panels;
};

class RecordingHands : public house::MemberHandsPort {
  public:
    void AttachPCPartsPre(engine::Component&, house::GamePropComputer_Base&) override {
        calls.push_back("attach pc pre");
    }
    void AttachPCPartsPost(engine::Component&) override { calls.push_back("attach pc post"); }
    void DetachPCPartsPre(engine::Component&) override { calls.push_back("detach pc pre"); }
    void DetachPCPartsPost(engine::Component&) override { calls.push_back("detach pc post"); }
    void AttachMobile(engine::Component&) override { calls.push_back("attach mobile"); }
    void DetachMobile(engine::Component&) override { calls.push_back("detach mobile"); }
    void ForcePlayState(engine::Component&, const std::string& state) override {
        calls.push_back("play " + state);
    }
    void GetPhoto(engine::Component&, house::PortraitCallback callback) override {
        // The callback is stored, not run, so no portrait arrives until the test calls it. That
        // lets a test look at the menu both before and after the picture comes.
        portraitRequests.push_back(std::move(callback));
    }
    std::vector<std::string> calls;
    std::vector<house::PortraitCallback> portraitRequests;
};

class StandInExit : public house::SceneExitPort {
  public:
    engine::Transform* GetExitAnchor() override { return exit; }
    // Null until a test sets it, in which case the member is told that there is no exit anchor.
    engine::Transform* exit = nullptr;
};

class MemberPresenceTest : public TeamTaskTest {
  protected:
    void SetUp() override {
        TeamTaskTest::SetUp();
        widgets = std::make_shared<RecordingWidgets>();
        standIn<house::MemberWidgetsPort>(widgets);
        hands = std::make_shared<RecordingHands>();
        standIn<house::MemberHandsPort>(hands);
        exit = std::make_shared<StandInExit>();
        standIn<house::SceneExitPort>(exit);
        engine::Runtime& runtime = engine::Runtime::get();
        // The same prefab name as in MemberTest, with a ContextMenuBuilder added; the menu tests
        // need it, since they fetch the builder from the member.
        runtime.registerPrefab("NPC_CEO_TeamMember", [](engine::GameObject& o) {
            o.addComponent<view::ContextMenuBuilder>();
            o.addComponent<engine::Animator>();
            o.addComponent<house::CEOTeamMember>();
        });
        house::registerMemberWidgetTemplates(runtime);
    }

    // The idle animation of that member's animator starts.
    static void idleStarts(engine::Component& animator) {
        // Sent through the event manager, so it takes the same way as a real animation event; the
        // component passed in tells listeners whose animator it was.
        house::AnimatorEvent e(house::AnimatorEvent::AnimatorEventType::ENTER, &animator,
                               house::AnimationListenerType::AnimationListenerIdle);
        core::GameMode_EventManager::TriggerEvent(e);
    }

    std::shared_ptr<RecordingWidgets> widgets;
    std::shared_ptr<RecordingHands> hands;
    std::shared_ptr<StandInExit> exit;
};

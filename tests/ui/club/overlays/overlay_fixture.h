/*
 * Gives the overlay tests a running club and a record of what the screens send out. A test
 * normally calls startWith, builds a screen and then fires events or clicks; the controller's list
 * and the captured log lines show what happened. SetUp fixes the screen size and TearDown clears
 * it before the base class tears down the rest.
 */
#pragma once

// The club (team 7, five gamers) with its timer, a sound manager, a recording manager
// controller and the task labels screen built from its layout on a 1920 x 1080 canvas.

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "club/ceo_timer_events.h"
#include "club/club_team_fixture.h"
#include "club/flow/player_controller_ceo.h"
#include "core/sound/sound_manager.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/overlays/overlay_layouts.h"
#include "ui/club/overlays/room_task_widgets.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/toolkit/layout_interpreter.h"

class OverlayManager : public club::PlayerControllerCEO {
  public:
    // Stores the event and does not call the base class, so this controller carries nothing out
    // and a test can count exactly what was sent.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};

class OverlayTest : public ClubTeamTest {
  protected:
    void SetUp() override {
        ClubTeamTest::SetUp();
        engine::ui::Screen::setSize(1920, 1080);
        clock = startClockAt(0);
    }
    void TearDown() override {
        engine::ui::Screen::clearSize();
        ClubTeamTest::TearDown();
    }

    // Call this before reading controller, which is null until then. The energy is 50 unless a
    // test needs another value, such as 24.9 for the low energy marker.
    void startWith(float energy = 50, const std::string& extra = {}) {
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}}, extra,
                 energy);
        startClub();
        engine::GameObject::create("Sound")->addComponent<core::SoundManager>();
        controller = mode->gameObject().addComponent<OverlayManager>();
        mode->setPlayer(controller);
    }

    // The labels screen on its own canvas, unfilled.
    ui::UICEO3DTasks* buildLabels() {
        auto* canvasObject = engine::GameObject::create("Labels Canvas");
        canvasObject->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvasObject).stretch();
        auto* screenObject = engine::GameObject::create("GUI_CEO_3DTasks");
        screenObject->transform().setParent(&canvasObject->transform(), false);
        engine::ui::rectTransformOf(*screenObject).stretch();
        auto* labels = screenObject->addComponent<ui::UICEO3DTasks>();
        toolkit::expand(layout::tasks3DLayout(), *screenObject);
        return labels;
    }

    // Counts lines, not matches: a line that holds the part twice still adds one.
    static int linesWith(const engine::LogCapture& log, const std::string& part) {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.text.find(part) != std::string::npos) ++n;
        return n;
    }

    // The new task comes first and the old one second. It raises the event directly and sets no
    // task on the timer itself.
    static void changeTask(club::CEOTimerTask to, club::CEOTimerTask from) {
        core::GameMode_EventManager::TriggerEvent(club::CEOTimerChangedTaskEvent(to, from));
    }

    core::ScheduleManager* clock = nullptr;
    OverlayManager* controller = nullptr;
};

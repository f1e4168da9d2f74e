/*
 * Brings a whole club screen up in memory so that a test can open a context menu and see what a
 * choice leads to. openClub has to run before show, menu or menuOpen, because it creates the
 * builder, the prop and the GUI manager they use. A choice can leave traces in two places:
 * clicked, filled by the event listener, and the events kept by the player controller.
 */
#pragma once

// The club (team 7) with gamers 1 to 3 at positions 1 to 3, a screen manager and an event
// system on a 1920 x 1080 display, a manager's controller that keeps what it is handed, and a
// builder on a prop for the menu to show.

#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "base/view/context_menu_builder.h"
#include "base/view/context_option_clicked_event.h"
#include "club/club_team_fixture.h"
#include "club/flow/player_controller_ceo.h"
#include "core/events/time_events.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/context_menu/ui_context_menu.h"
#include "ui/club/screen_club_mode.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_layouts.h"

// The manager's controller, keeping the events it is handed.
class KeptMenuEvents : public club::PlayerControllerCEO {
  public:
    // The base method is not called, so an event is only recorded and the flow behind it never
    // runs.
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    // Keeps the order of arrival and also accepts types derived from E. The pointers are borrowed
    // from events, so read them before clearing that list.
    template <class E>
    std::vector<const E*> all() const {
        std::vector<const E*> found;
        for (const auto& e : events)
            if (auto* typed = dynamic_cast<const E*>(e.get())) found.push_back(typed);
        return found;
    }
    std::vector<core::BaseEventPtr> events;
};

class ContextMenuTest : public ClubTeamTest {
  protected:
    using O = view::ContextOptionType;

    void SetUp() override {
        ClubTeamTest::SetUp();
        // Pointer positions given to show are pixels on this size: {960, 540} is its centre.
        engine::ui::Screen::setSize(1920, 1080);
        layout::registerScreenLayouts(engine::Runtime::get());
        core::GameMode_EventManager::AddListener<view::ContextOptionClickedEvent>(
            this, &ContextMenuTest::onClicked);
    }
    void TearDown() override {
        // The listener is tied to this test object, so it has to go before the object does, with
        // the same pair of object and method that SetUp registered.
        core::GameMode_EventManager::RemoveListener<view::ContextOptionClickedEvent>(
            this, &ContextMenuTest::onClicked);
        engine::ui::Screen::clearSize();
        ClubTeamTest::TearDown();
    }

    // The extra text is appended to the Character_Bio section before loading, so it must have the
    // form that tableSection returns.
    void openClub(const std::string& extra = {}) {
        loadClub(
            {{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}},
            tableSection("Character_Bio", {"id", "Nick", "Name"},
                         {{"1", "Vex", "Dani"}, {"2", "Mirra", "Ana"}, {"3", "Quill", "Iker"}}) +
                extra);
        clock = startClockAt(0);
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        object->addComponent<ui::GameMode_GUIManager>();
        object->addComponent<engine::ui::EventSystem>();
        team = object->addComponent<club::GameMode_CEOTeam>();
        object->addComponent<club::GameMode_CEOHistory>();
        object->addComponent<club::GameMode_Finances>();
        object->addComponent<club::GameMode_CEOMarket>();
        timer = object->addComponent<club::GameMode_CEOTimer>();
        clubMode = object->addComponent<ScreenClubMode>();
        player = object->addComponent<KeptMenuEvents>();
        clubMode->setPlayer(player);
        clubMode->startRoutine(clubMode->Init(nullptr));
        engine::Runtime& rt = engine::Runtime::get();
        // Init is a routine that advances with the frames. The limit of 600 turns a load that
        // never finishes into a failed assertion instead of an endless loop.
        for (int i = 0; i < 600 && !clubMode->GameLoaded(); ++i)
            rt.frame();
        ASSERT_TRUE(clubMode->GameLoaded());
        data->LoadDBReferences();
        // Id and position are the same number for these three gamers, which is why tests can use
        // one number for both.
        for (const auto& gamer : team->getTitularGamersDataCeo())
            team->GenerateTeamMember(gamer->current_position, gamer->id.get(), true);
        gui = ui::UI::Get();
        ASSERT_NE(gui, nullptr);
        prop = engine::GameObject::create("Prop");
        builder = prop->addComponent<view::ContextMenuBuilder>();
    }

    // The builder's menu, opened by the screen manager at the pointer (pixels, from the top).
    ui::UIContextMenu* show(std::vector<O> options, engine::Vec3 pointer = {960, 540, 0},
                            int idNpc = -1) {
        // The request carries only a pointer to the builder, so its options have to be in place
        // before the menu opens.
        builder->OverrideOptions(std::move(options));
        core::screens().open(core::ContextMenuRequest{builder, &prop->transform(), pointer, idNpc});
        return menu();
    }
    // Null when the contextual loader is absent or holds no screen of this type.
    ui::UIContextMenu* menu() {
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CONTEXTUAL);
        return dynamic_cast<ui::UIContextMenu*>(loader ? loader->screen.get() : nullptr);
    }
    bool menuOpen() const { return gui->IsScreenOpen(ui::GUIType::CONTEXTUAL); }
    static std::string labelOf(const ui::UIContextOptionButton& button) {
        return button.optionText ? button.optionText->text() : std::string();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::get().frame();
    }
    // Choices pile up over a whole test; one that counts them per case clears the list itself.
    void onClicked(view::ContextOptionClickedEvent& e) { clicked.push_back(e.contextOptionType); }

    // These pointers are null until openClub has run.
    core::ScheduleManager* clock = nullptr;
    ScreenClubMode* clubMode = nullptr;
    KeptMenuEvents* player = nullptr;
    ui::GameMode_GUIManager* gui = nullptr;
    engine::GameObject* prop = nullptr;
    view::ContextMenuBuilder* builder = nullptr;
    std::vector<O> clicked;
};

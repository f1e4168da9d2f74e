#pragma once

// The screens of a flow test: the screen service's calls reach one hook per kind (plain screens,
// alerts, the hiring screen and the stacked gamer cards), which a test's screens override. The
// typed requests reach the fill hook, also those that fill an open screen.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "base/ui/gui_type.h"
#include "club/flow/flow_ports.h"
#include "core/screens/alert_requests.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/gamer_requests.h"
#include "core/screens/house_requests.h"
#include "core/screens/hud_requests.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "core/screens/sponsor_requests.h"
#include "core/screens/team_requests.h"
#include "support/stand_in.h"

class ScreensUnderTest : public core::ScreenService {
  public:
    bool isOpen(ui::GUIType screen) final { return isScreenOpen(screen); }
    void open(ui::GUIType screen) final { showScreen(screen); }
    void submit(const core::ScreenRequest& request) final {
        // The menus, hover cards and break alert open nothing here.
        if (request.is<core::StructureBreakRequest>() || request.is<core::ContextMenuRequest>() ||
            request.is<core::TeamMemberHoverRequest>() ||
            request.is<core::StaffMemberHoverRequest>())
            return;
        // As on the screen manager: these fill a screen already open and open nothing.
        const bool fillsOnly = request.is<core::TaskTimeLapseRequest>() ||
                               request.is<core::SeasonTimeLapseRequest>() ||
                               request.is<core::WebLeagueRequest>() ||
                               request.is<core::SponsorEventStartRequest>() ||
                               request.is<core::PortraitLoadingRequest>() ||
                               request.is<core::SponsorChallengeCompletedRequest>() ||
                               request.is<core::HudRefreshRequest>() ||
                               request.is<core::PreseasonHudRefreshRequest>() ||
                               request.is<core::LooksEditorRefreshRequest>();
        if (fillsOnly) {
            fill(request);
        } else if (auto* alert = request.as<core::AlertRequest>()) {
            showCEOAlert(alert->title, alert->description, alert->hasCancel, alert->answer);
        } else if (auto* hire = request.as<core::HireStaffRequest>()) {
            showHireStaff(hire->staffType);
        } else if (auto* card = request.as<core::StackedGamerCardRequest>()) {
            showPlayerInfoStackable(card->gamerId);
        } else {
            showScreen(request.screen);
            fill(request);
        }
    }
    void close(ui::GUIType screen) final { closeScreen(screen); }

    virtual bool isScreenOpen(ui::GUIType) { return false; }
    virtual void showScreen(ui::GUIType) {}
    virtual void closeScreen(ui::GUIType) {}
    virtual void showCEOAlert(const std::string&, const std::string&, bool,
                              std::function<void(bool ok)>) {}
    virtual void showHireStaff(club::CEOStaffType) {}
    virtual void showPlayerInfoStackable(int) {}
    // A typed request, with the screen it names.
    virtual void fill(const core::ScreenRequest&) {}
};

// A flow port that does nothing and has no round-one message; a test's screens override what
// they watch.
class QuietFlowPort : public club::FlowPort {
  public:
    bool showRoundOneMessage() override { return false; }
    void onDayFinished() override {}
    void defaultLocation() override {}
    void warpTo(house::CEOStaffMember&, engine::Transform*) override {}
};

// Installs the test's screens; screens that are also the flow port answer for it too.
template <class Screens>
void installScreens(const std::shared_ptr<Screens>& screens) {
    standIn<core::ScreenService>(screens);
    if constexpr (std::is_base_of_v<club::FlowPort, Screens>) standIn<club::FlowPort>(screens);
}

inline void uninstallScreens() {
    useNotBuilt<core::ScreenService>();
    standIn<club::FlowPort>(std::make_shared<club::GameModeFlowPort>());
}

#pragma once

// The screens of a flow test: the screen service's calls reach one hook per kind (plain screens,
// alerts, the hiring screen and the stacked gamer cards), which a test's screens override. The
// values a screen is opened with reach the fill hook, also those that fill an open screen.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "base/ui/gui_type.h"
#include "club/flow/flow_ports.h"
#include "core/screens/screen_service.h"
#include "support/stand_in.h"

class ScreensUnderTest : public core::ScreenService {
  public:
    bool isOpen(ui::GUIType screen) final { return isScreenOpen(screen); }
    void open(ui::GUIType screen, const core::ScreenValues& values) final {
        // As on the screen manager: the fills and menus that are not built open nothing.
        const bool tooltip = screen == ui::GUIType::CEO_CONTEXTUAL_INFO ||
                             screen == ui::GUIType::CEO_CONTEXTUAL_STAFF_INFO;
        if (values.structureId || values.menu || (values.member && tooltip)) return;
        // As on the screen manager: these fill a screen already open and open nothing.
        const bool fillsOnly = values.timeLapse || values.leagueId || values.sponsorEventStart ||
                               values.portraitLoading ||
                               (values.amount && screen == ui::GUIType::CEO_SPONSOR_CHALLENGE) ||
                               values.refresh;
        if (fillsOnly) {
            fill(screen, values);
        } else if (values.alert) {
            showCEOAlert(values.alert->title, values.alert->description, values.alert->hasCancel,
                         values.alert->answer);
        } else if (values.staffType) {
            showHireStaff(*values.staffType);
        } else if (values.stackable && values.gamerId) {
            showPlayerInfoStackable(*values.gamerId);
        } else {
            showScreen(screen);
            fill(screen, values);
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
    virtual void fill(ui::GUIType, const core::ScreenValues&) {}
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

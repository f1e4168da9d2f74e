#pragma once

// Requests of the club's alerts and loading screens.

#include <functional>
#include <string>

#include "base/assets/ts_resources.h"
#include "base/localization/locale_labels.h"
#include "base/ui/gui_type.h"

namespace core {

// The club alert: its texts (localisation keys) and the answer it gives back (true for accept).
struct AlertRequest {
    std::string title;
    std::string description;
    bool hasCancel = false;
    std::function<void(bool ok)> answer;
    // Fill the description's placeholders.
    LocaleLabels labels;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_ALERT;
};

// The board's advice on the club's money, with the rescue amount; `shown` is told once the
// alert shows it.
struct BoardAdviceRequest {
    float amount = 0.0f;
    std::function<void()> shown;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_FINANCES_ADVISE;
};

// A competition that starts today: its league icon, trophy and name.
struct CompetitionStartRequest {
    base::TSResourceEntry leagueIcon;
    base::TSResourceEntry trophy;
    std::string competitionName;
    static constexpr ui::GUIType screen = ui::GUIType::CEO_ALERT_START_COMPETITION;
};

// The portraits' loading screen, which has no screen type, shows (true) or hides (false).
struct PortraitLoadingRequest {
    bool shown = false;
    static constexpr ui::GUIType screen = ui::GUIType::NONE;
};

}  // namespace core

#pragma once

// Helpers shared by the season-end screens: the count-up of a figure, the reward sounds, the
// division's icon and the next step sent to the flow.

#include <memory>
#include <optional>
#include <string>

#include "base/ui/gui_type.h"
#include "data/league/kyn_league_type.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace DB {
class Ckyn_team_data;
}

namespace ui::season_end {

constexpr const char* kRewardSound = "marvek_audio_fx_final_season_reward_money";
constexpr const char* kPromotionSound = "marvek_audio_fx_final_season_promotion";
constexpr const char* kRelegationSound = "marvek_audio_fx_final_season_relegation";

enum class FigureFormat { Grouped, Money };

std::string formatFigure(int value, FigureFormat format);
void playGuiSound(const std::string& clip);

// Counts from `from` to `to` over `duration` seconds of scaled time: the reward sound once at the
// start, linear and truncated steps, then exactly the end value.
engine::Routine countUp(int from, int to, engine::Ref<engine::ui::Text> label, float duration,
                        FigureFormat format);

void showDivisionIcon(engine::ui::Image* image, DB::KYNLeagueType division);
// The club's league team, by the saved club id (also without a running club mode).
std::shared_ptr<DB::Ckyn_team_data> clubTeam();
std::optional<DB::KYNLeagueType> clubDivision();
void sendNextToFlow(GUIType screen);

}  // namespace ui::season_end

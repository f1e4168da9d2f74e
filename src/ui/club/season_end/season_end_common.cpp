/*
 * Gives the season-end screens their common steps: formatting and counting up a figure, playing a
 * sound, finding the club's team and division, and telling the flow that a screen's next step was
 * chosen. The helpers keep no state between calls. Without a sound manager, an image, a game mode
 * or a player, the call that needs it does nothing.
 */
#include "ui/club/season_end/season_end_common.h"

#include <memory>

#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/sound/sound_manager.h"
#include "data/catalogs/catalog_util.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/core/time.h"
#include "ui/framework/resource_sprite.h"

namespace ui::season_end {

std::string formatFigure(int value, FigureFormat format) {
    if (format == FigureFormat::Money)
        return core::LocaleManager::formatMoney(static_cast<float>(value), 0);
    return core::LocaleManager::formatNumber(value);
}

void playGuiSound(const std::string& clip) {
    if (core::SoundManager* sound = core::SoundManager::Instance())
        sound->PlaySound2D(clip, core::SoundManager_SoundLayer::GuiFx);
}

engine::Routine countUp(int from, int to, engine::Ref<engine::ui::Text> label, float duration,
                        FigureFormat format) {
    // The captures by reference stay valid across the waits, because label and format are by-value
    // parameters kept in the coroutine's frame.
    auto show = [&](int value) {
        if (label) label->setText(formatFigure(value, format));
    };
    playGuiSound(kRewardSound);
    show(from);
    float elapsed = 0;
    co_await engine::nextFrame();
    elapsed += engine::Time::deltaTime();
    while (elapsed < duration) {
        // From 100 to 200 over 2 seconds, an elapsed 0.5 gives a fraction of 0.25 and shows 125.
        const float fraction = elapsed / duration;
        show(static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * fraction));
        co_await engine::nextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop stops before the end value, so it is written here. A duration of zero or less
    // arrives here after one frame.
    show(to);
}

void showDivisionIcon(engine::ui::Image* image, DB::KYNLeagueType division) {
    if (!image) return;
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    auto found = icons.find(division);
    // A division without an icon entry leaves the current picture in place.
    if (found != icons.end()) image->sprite = namedSprite(found->second.path);
}

std::shared_ptr<DB::Ckyn_team_data> clubTeam() {
    const float id = DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value;
    return DB::DAO::kyn_team_data->getByid(DB::truncToInt(id));
}

std::optional<DB::KYNLeagueType> clubDivision() {
    auto kynTeam = clubTeam();
    // An empty result means no team here, or a division name that does not parse below.
    if (!kynTeam) return std::nullopt;
    return parseEnum<DB::KYNLeagueType>(kynTeam->current_division.str(), true);
}

void sendNextToFlow(GUIType screen) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(std::make_shared<club::CEOGUIClickNextEvent>(screen));
}

}  // namespace ui::season_end

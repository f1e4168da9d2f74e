/*
 * Fills the HUD's team box and competitions box from league data, and keeps the team box current
 * through game events. Init binds a team, writes its name and level, requests the logo and starts
 * listening. From then on mood, ban or injury and skill point events rewrite the level of the
 * club's own box, while a scouting unlock redoes the values that can be masked. Permission to see
 * a value is asked of the club's game mode at each masked refresh, not stored. The competitions
 * box follows no game events: it shows the state at its last Init.
 */
#include "ui/club/hud/hud_team_info.h"

#include <string>

#include "base/club/ceo_gamer_events.h"
#include "base/events/event_manager.h"
#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/member_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/mission_types.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state_events.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/teams.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"
#include "view/emblems/set_logo_team.h"

namespace ui {

using Events = core::GameMode_EventManager;

namespace {

constexpr const char* kUnknown = "???";

}  // namespace

bool UICEOHUD_TeamInfo::showsMyTeam() const {
    return team && DB::Ckyn_team_dataDAO::isMyTeam(*team);
}

void UICEOHUD_TeamInfo::Init(const std::shared_ptr<DB::Ckyn_team_data>& shownTeam) {
    team = shownTeam;
    // Without a team nothing is written and no listener is added, so the box keeps what it showed
    // before.
    if (!team) return;
    // The name is typed by the player for the club: shown as plain text.
    setPlainText(nameText.get(), DB::Ckyn_team_dataDAO::getTeamName(*team));
    writeLevel();
    if (teamImage) {
        const bool mine = showsMyTeam();
        // The icon comes through a callback that may run after the box is gone, so it holds a
        // reference it can test rather than a bare this.
        engine::Ref<UICEOHUD_TeamInfo> self(this);
        DB::Ckyn_team_dataDAO::getTeamIcon(*team, [self, mine](int, DB::LeagueSpritePtr logo) {
            auto sprite = widgets::toSprite(logo);
            if (self && self->teamImage) self->teamImage->sprite = sprite;
            // The house's emblem props show the club's own emblem, once it has an image.
            if (mine && sprite && sprite->texture) view::SetLogoTeam::SetLogoOnAll(sprite);
        });
    }
    // Registered last, when the box already shows the team that the handlers will rewrite.
    listen();
}

// Writes the real number with no decimals and asks for no permission; callers decide whether it
// may be shown.
void UICEOHUD_TeamInfo::writeLevel() {
    if (!team || !levelText) return;
    float level = DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, true);
    levelText->setPlainText(core::LocaleManager::formatNumber(level, 0));
}

// Init writes the level unmasked, so a box that must hide it needs this call after Init. A missing
// game mode counts as not allowed and gives the mask.
void UICEOHUD_TeamInfo::refreshTeamLevelText() {
    club::GameMode_CEOTeam* clubTeam = club::GameMode_CEOTeam::Get();
    if (clubTeam && clubTeam->canSeeStatSkills())
        writeLevel();
    else
        setPlainText(levelText.get(), kUnknown);
}

void UICEOHUD_TeamInfo::refreshRivalIniciative() {
    // The slider marks the rival's box; the club's own box has none and leaves here.
    if (!iniciativeSlider) return;
    club::GameMode_CEOTeam* clubTeam = club::GameMode_CEOTeam::Get();
    if (clubTeam && clubTeam->canSeeRivalIniciative()) {
        float value = 0;
        // The rival is looked up again from the next match rather than taken from the bound team.
        // If none is found, a plain 0 is shown, which differs from the masked text.
        if (auto rival =
                DB::DAO::kyn_team_data->getByid(DB::Ckyn_league_dataDAO::getMyNextMatchRivalId()))
            value = DB::Ckyn_team_dataDAO::getIniciative(*rival);
        iniciativeSlider->setValue(value);
        // The cast drops the fraction from the text only: 47.9 sets the slider to 47.9 and prints
        // 47.
        setPlainText(iniciativeValue.get(),
                     core::LocaleManager::formatNumber(static_cast<int64_t>(value)));
    } else {
        iniciativeSlider->setValue(0);
        setPlainText(iniciativeValue.get(), kUnknown);
    }
}

// Limited to the club's own box because writeLevel does not check permission: a rival's masked
// level would otherwise turn into the real number at the next mood change.
void UICEOHUD_TeamInfo::refreshOwnLevel() {
    if (showsMyTeam()) writeLevel();
}

void UICEOHUD_TeamInfo::OnChangedMood(house::CEOMemberChangedMoodEvent&) {
    refreshOwnLevel();
}

void UICEOHUD_TeamInfo::OnBanInjuryState(DB::CEOBanInjuryStateEvent&) {
    refreshOwnLevel();
}

void UICEOHUD_TeamInfo::OnSkillPointUsed(club::CEOSkillPointUsedEvent&) {
    refreshOwnLevel();
}

void UICEOHUD_TeamInfo::OnHistoryBlockUnlocked(club::CEOHistoryBlockUnlockedEvent& e) {
    // Other blocks change nothing shown here. For this one both values ask for permission again,
    // so the masks give way once the game mode allows it.
    if (e.block != DB::CEOHistoryBlock::HUD_PRESSET_SCOUTING) return;
    refreshTeamLevelText();
    refreshRivalIniciative();
}

void UICEOHUD_TeamInfo::listen() {
    // Removed first, so repeated Init calls keep one registration each.
    stopListening();
    using B = UICEOHUD_TeamInfo;
    Events::AddListener<house::CEOMemberChangedMoodEvent>(this, &B::OnChangedMood);
    Events::AddListener<DB::CEOBanInjuryStateEvent>(this, &B::OnBanInjuryState);
    Events::AddListener<club::CEOSkillPointUsedEvent>(this, &B::OnSkillPointUsed);
    Events::AddListener<club::CEOHistoryBlockUnlockedEvent>(this, &B::OnHistoryBlockUnlocked);
}

// Must mirror listen pair by pair, or a handler would stay registered for a destroyed box. It also
// runs with nothing registered, before the first listen and when destruction follows a disable.
void UICEOHUD_TeamInfo::stopListening() {
    using B = UICEOHUD_TeamInfo;
    Events::RemoveListener<house::CEOMemberChangedMoodEvent>(this, &B::OnChangedMood);
    Events::RemoveListener<DB::CEOBanInjuryStateEvent>(this, &B::OnBanInjuryState);
    Events::RemoveListener<club::CEOSkillPointUsedEvent>(this, &B::OnSkillPointUsed);
    Events::RemoveListener<club::CEOHistoryBlockUnlockedEvent>(this, &B::OnHistoryBlockUnlocked);
}

// Enabling the box again does not restore the listeners; only the next Init does.
void UICEOHUD_TeamInfo::onDisable() {
    stopListening();
}

void UICEOHUD_TeamInfo::onDestroy() {
    stopListening();
}

// --- Competitions ---

void UICEOHUD_TeamCompetitionsBox::Init(const std::shared_ptr<DB::Ckyn_team_data>& shownTeam) {
    team = shownTeam;
    // Cleared first so that a null team leaves an empty list, and with it every slot hidden.
    currentLeagues.clear();
    if (team) currentLeagues = DB::Ckyn_league_dataDAO::getTeamCurrentLeagues(team->id.get());
    // All slots are hidden before any is filled, so a team with fewer competitions than the last
    // one leaves no old rows behind.
    for (LeagueIngoPack& slot : leaguesInfo)
        if (slot.leagueGO) slot.leagueGO->setActive(false);
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    // Stops at the shorter list: with five leagues and three slots, the last two leagues are not
    // shown. League i belongs to slot i, so a null entry leaves its slot hidden instead of moving
    // the next one up.
    for (size_t i = 0; i < currentLeagues.size() && i < leaguesInfo.size(); ++i) {
        const auto& league = currentLeagues[i];
        LeagueIngoPack& slot = leaguesInfo[i];
        if (!league) continue;
        if (slot.leagueGO) slot.leagueGO->setActive(true);
        auto type = parseEnum<DB::KYNLeagueType>(league->type.str(), true);
        if (slot.icon) {
            // A type that does not parse and a type without a catalog entry both end as end(),
            // which clears the icon.
            auto found = type ? icons.find(*type) : icons.end();
            slot.icon->sprite = found != icons.end() ? namedSprite(found->second.path) : nullptr;
        }
        if (type)
            setPlainText(slot.nameText.get(), league::KYNTournamentInfo::getLeagueName(*type));
        // The team can be dereferenced here because the list is empty without one.
        int place = DB::Ckyn_league_dataDAO::getPositionInLeague(*league, *team);
        setPlainText(slot.rankText.get(), std::to_string(place));
        if (engine::ui::Button* button = slot.buttons.get()) {
            // Slots are reused between Init calls; without this a click would also open the
            // leagues bound earlier.
            button->onClick.removeAllListeners();
            const int leagueId = league->id;
            engine::Ref<UICEOHUD_TeamCompetitionsBox> self(this);
            button->onClick.addListener([self, leagueId] {
                if (self) self->onClickLeague(leagueId);
            });
        }
    }
}

void UICEOHUD_TeamCompetitionsBox::onClickLeague(int leagueId) {
    core::GameMode_Base* mode = core::GM::Get();
    // The event asks the controller for the web screen before the league page is requested. With
    // no game mode or controller the event is skipped and the request is still opened.
    if (club::PlayerControllerCEO* controller = mode ? mode->PlayerCEO() : nullptr)
        controller->ManageEvent(std::make_shared<club::CEOShowGenericGUIEvent>(GUIType::CEO_WEB));
    core::screens().open(core::WebLeagueRequest{leagueId});
}

}  // namespace ui

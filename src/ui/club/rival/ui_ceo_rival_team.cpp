/*
 * Fills and runs the screen of one team. Init only stores the team and the way of closing;
 * FillData then reads the data and writes header, relation, gamer cards and league boxes, so Init
 * has to come first. The meeting button opens a panel with price and length, and accepting
 * performs the meeting and closes the screen. Console focus moves from the screen to the panel and
 * back, and closing or disabling the screen releases both. Two flags, cleared by FillData, keep
 * the meeting and accept buttons from being bound again within one filling.
 */
#include "ui/club/rival/ui_ceo_rival_team.h"

#include <algorithm>
#include <string>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_staff_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/mission_types.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "league/kyn_tournament_info.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using core::LocaleManager;

namespace {

// Gives 0 when there is no club object. InitTeamInfo compares the result with the shown team's id
// to recognise the player's own club.
int clubTeamId() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    return club ? club->TeamId() : 0;
}

// The club's CEO is at home once his return time is not later than now; without one nobody
// can go to a meeting.
bool ceoAtHome() {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    house::CEOStaffMember* ceo =
        club ? club->GetStaffByType(club::CEOStaffType::CEO, false) : nullptr;
    return ceo && ceo->getDurationOutFromHome() <= core::ScheduleManager::CurrentTime();
}

// Replaces the listeners the button has, so calling it on each refresh leaves a single action
// instead of adding one more. An unbound button is skipped.
void rebind(engine::ui::Button* button, void (UICEORivalTeam::*action)(), UICEORivalTeam* screen) {
    if (!button) return;
    button->onClick.removeAllListeners();
    button->onClick.addListener(screen, action);
}

// Gives null unless the HUD is open and its loaded screen really is a UICEOHUD, so callers need
// only one test.
UICEOHUD* openHud() {
    GameMode_GUIManager* manager = UI::Get();
    if (!manager || !manager->IsScreenOpen(GUIType::HUD_CEO)) return nullptr;
    CanvasLoader* loader = manager->GetGUI(GUIType::HUD_CEO);
    return dynamic_cast<UICEOHUD*>(loader ? loader->screen.get() : nullptr);
}

}  // namespace

// --- Competition box ---

void UICEORivalTeamLeagueBox::Init(const DB::Ckyn_league_dataPtr& _league,
                                   const DB::Ckyn_team_dataPtr& _team) {
    league = _league;
    team = _team;
    if (!league || !team) return;
    const auto type = parseEnum<DB::KYNLeagueType>(league->type.str(), true);
    const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
    if (leagueIcon) {
        // A type that did not parse is mapped to end(), so the single test below covers both an
        // unknown type and a type without an icon. Either one clears the picture.
        auto icon = type ? icons.find(*type) : icons.end();
        leagueIcon->sprite = icon != icons.end() ? resourceSprite(icon->second.path) : nullptr;
    }
    setText(leagueName, type ? league::KYNTournamentInfo::getLeagueName(*type) : std::string());
    setText(leaguePosition, DB::Ckyn_league_teamDAO::GetPositionLiteral(*league, *team));
    setText(leagueObjective,
            std::to_string(DB::Ckyn_league_dataDAO::getTeamScoreInLeague(team->id.get())));
}

// --- Screen ---

void UICEORivalTeam::Init(const DB::Ckyn_team_dataPtr& _team, bool forceStopTask) {
    team = _team;
    forceEndTask = forceStopTask;
}

void UICEORivalTeam::FillData() {
    setShown(meetingPanel, false);
    // The stackable opening dropped every click action: they are bound again here.
    meetingBound_ = acceptBound_ = false;
    // Without a team the three fills are skipped; they use team without testing it, so this check
    // has to stay in front of them.
    if (!team) return;
    InitTeamInfo();
    InitGamers();
    InitLeagues();
}

void UICEORivalTeam::InitTeamInfo() {
    relation = DB::DAO::Ceo_Team_Relation->getByidTeam(team->id.get());
    // A stored emblem comes at once, before the screen is enabled; a rendered one later.
    widgets::requestTeamEmblem(*team, teamIcon.get());
    // Club names may be typed by the player: plain text.
    setPlainText(teamName, DB::Ckyn_team_dataDAO::getTeamName(*team));
    setText(teamLevel,
            LocaleManager::formatNumber(DB::Ckyn_team_dataDAO::getTeamLevel(*team, true)));
    if (countryIcon)
        countryIcon->sprite =
            widgets::toSprite(DB::Ckyn_team_dataDAO::getTeamCountryIcon(team.get()));
    auto country = DB::DAO::Ceo_List_Countries->getByid(team->id_country);
    setText(countryText, country ? LocaleManager::getLiteral(country->name.str()) : std::string());

    // The player's own club has no relation to show, so the box is hidden and both buttons are
    // switched off. The return also skips the binding below, so neither button gets an action
    // here.
    if (team->id.get() == clubTeamId()) {
        setShown(relationBoxGO, false);
        if (friendlyMatchButton) friendlyMatchButton->setInteractable(false);
        if (meetingButton) meetingButton->setInteractable(false);
        return;
    }
    setShown(relationBoxGO, true);
    // A team without a stored relation counts as 0.
    const int amount = relation ? relation->amount : 0;
    setSliderMaximum(relationSlider.get(), 100, static_cast<float>(amount));
    setText(relationText, DB::CCeo_Team_RelationDAO::getRelationTypeText(amount));
    if (engine::ui::Button* friendly = friendlyMatchButton.get()) {
        // An amount of 50 leaves the button off and 51 turns it on; the slider above has a maximum
        // of 100.
        friendly->setInteractable(amount >= 51);
        rebind(friendly, &UICEORivalTeam::onFriendlyMatch, this);
    }
    if (engine::ui::Button* meeting = meetingButton.get()) {
        // The CEO must be at home and the history block unlocked. The season only decides, further
        // down, whether the button is shown, so a hidden button can still be interactable.
        meeting->setInteractable(ceoAtHome() && club::GameMode_CEOHistory::isHistoryBlockUnlocked(
                                                    DB::CEOHistoryBlock::RELATIONS_TEAMS));
        if (!meetingBound_) {
            rebind(meeting, &UICEORivalTeam::onCeoMeeting, this);
            meetingBound_ = true;
        }
        core::GameMode_DataManager* data = core::DM::Get();
        setShown(meeting, data && data->isSeasonActive());
    }
}

void UICEORivalTeam::InitGamers() {
    auto roster = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, false);
    // Lowest current_position first. The sort is stable, so gamers with equal positions keep the
    // order the data gave them.
    std::stable_sort(roster.begin(), roster.end(), [](const auto& a, const auto& b) {
        return a && b && a->current_position < b->current_position;
    });
    for (size_t i = 0; i < gamers.size(); ++i) {
        UICEOCommonGamerAvatarBox* card = gamers[i].get();
        if (!card) continue;
        // With 5 gamers and 8 cards, cards 0 to 4 are filled and 5 to 7 hidden. Gamers beyond the
        // last card are left out.
        const bool used = i < roster.size();
        card->gameObject().setActive(used);
        if (used) card->Init(roster[i], 0);
    }
}

void UICEORivalTeam::InitLeagues() {
    auto leagues = DB::Ckyn_league_dataDAO::getTeamCurrentLeagues(team->id.get());
    for (size_t i = 0; i < leagueBoxes.size(); ++i) {
        UICEORivalTeamLeagueBox* box = leagueBoxes[i].get();
        if (!box) continue;
        // Boxes without a league are hidden rather than left with an earlier team's data: with 2
        // leagues, box 2 goes.
        const bool used = i < leagues.size();
        box->gameObject().setActive(used);
        if (used) box->Init(leagues[i], team);
    }
}

void UICEORivalTeam::Open() {
    UIStackableScreenBase::Open();
    // onEnable asks for the focus as well. takeFocus returns at once when the screen is already
    // current, so asking from both places does not activate it twice.
    takeFocus();
}

void UICEORivalTeam::CloseScreen(bool raiseCloseEvent) {
    releasePanelFocus();
    releaseFocus();
    // The plain way leaves closing to the base class and passes raiseCloseEvent on. The forced way
    // disables the screen by its type and sends StopTaskEvent to the player, which ends the flow
    // state.
    if (!forceEndTask) {
        UIStackableScreenBase::CloseScreen(raiseCloseEvent);
        return;
    }
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(guiType);
    if (core::GameMode_Base* mode = core::GM::Get(); mode && mode->Player())
        mode->Player()->ManageEvent(std::make_shared<core::StopTaskEvent>());
}

void UICEORivalTeam::onEnable() {
    isActive = true;
    takeFocus();
    // The HUD gives up its pad listeners while this screen is enabled and gets them back in
    // onDisable, so the two calls must stay paired.
    if (UICEOHUD* hud = openHud()) hud->RemoveConsolePadListeners();
}

void UICEORivalTeam::onDisable() {
    isActive = false;
    releasePanelFocus();
    releaseFocus();
    if (UICEOHUD* hud = openHud()) hud->AddConsolePadListeners(false);
}

void UICEORivalTeam::takeFocus() {
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    if (!console || console->IsCurrentConsoleUI(&gameObject())) return;
    // The callback keeps a Ref instead of a bare this and tests it, so it does nothing once that
    // reference is empty.
    engine::Ref<UICEORivalTeam> self(this);
    console->ActivateConsoleUI(&gameObject(), [self] {
        if (self) self->DefaultFocusSelection();
    });
}

void UICEORivalTeam::releaseFocus() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(&gameObject());
}

void UICEORivalTeam::takePanelFocus() {
    if (!meetingPanel) return;
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(meetingPanel.get());
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
}

// CloseScreen and onDisable call this even when the panel was never opened.
void UICEORivalTeam::releasePanelFocus() {
    if (!meetingPanel) return;
    if (ConsoleUIManager* console = ConsoleUIManager::existing())
        console->DeactivateConsoleUI(meetingPanel.get());
}

void UICEORivalTeam::onCeoMeeting() {
    if (!team) return;
    setShown(meetingPanel, true);
    const float price = DB::CCeo_Team_RelationDAO::getMeetingPrice(team->id.get());
    const float days = DB::CCeo_Team_RelationDAO::getMeetingDuration(team->id.get());
    // The length comes in days and is shown in whole hours with the fraction dropped: 1.5 days
    // gives 36, and 0.3 days gives 7.
    setText(meetingDescText,
            LocaleManager::getLiteral("_ui_relation_team_npc_meeting_confer_desc",
                                      {{"money", LocaleManager::formatMoney(price, 0)},
                                       {"hour", std::to_string(static_cast<int>(days * 24))}}));
    club::GameMode_Finances* finances = club::GameMode_Finances::Get();
    if (engine::ui::Button* accept = acceptMeetingButton.get()) {
        // Without a finances object the meeting counts as not affordable. Accept then stays
        // disabled and unbound, and a later opening of the panel with enough money binds it.
        const bool affordable = finances && finances->CanPay(price);
        accept->setInteractable(affordable);
        if (affordable && !acceptBound_) {
            rebind(accept, &UICEORivalTeam::onAcceptMeeting, this);
            acceptBound_ = true;
        }
    }
    rebind(cancelMeetingButton.get(), &UICEORivalTeam::onCancelMeeting, this);
    takePanelFocus();
}

void UICEORivalTeam::onCancelMeeting() {
    releasePanelFocus();
    setShown(meetingPanel, false);
    // The default button is selected only if releasing the panel made this screen the current
    // console UI again; otherwise the selection would be taken from whichever one is.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        DefaultFocusSelection();
}

void UICEORivalTeam::onAcceptMeeting() {
    // A second press while the screen closes must not pay again.
    if (!team || !meetingPanel || !meetingPanel->activeSelf()) return;
    releasePanelFocus();
    releaseFocus();
    // The panel is hidden only after the meeting is performed, and the hidden panel is what makes
    // the test at the top turn down a second press.
    DB::CCeo_Team_RelationDAO::performMeeting(team->id.get());
    setShown(meetingPanel, false);
    if (meetingButton) meetingButton->setInteractable(false);
    CloseScreen();
    // An open CEO_WEB screen is closed after this one, so a single accepted meeting closes both.
    if (GameMode_GUIManager* manager = UI::Get();
        manager && manager->IsScreenOpen(GUIType::CEO_WEB))
        if (CanvasLoader* web = manager->GetGUI(GUIType::CEO_WEB))
            if (web->screen) web->screen->CloseScreen();
}

}  // namespace ui

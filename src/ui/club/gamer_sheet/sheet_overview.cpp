/*
 * Fills the overview and contract tabs of the gamer sheet and turns their buttons into requests.
 * The overview looks up the gamer's house member and state record once, then shows ban, mood,
 * injury, position and penalised skills from them; Open afterwards reads what those fills left
 * behind to choose the pad focus. Its buttons cure nothing themselves: they send events to the
 * player controller, or switch to the status tab. The contract tab asks the card rules for a
 * refusal before it dismisses or renews a gamer, and closes the sheet once it goes ahead.
 */
#include "ui/club/gamer_sheet/sheet_overview.h"

#include <cmath>
#include <memory>
#include <string>

#include "assets/ts_resources_catalog.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_team.h"
#include "club/gamer_card_rules.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/tm_state_discussion.h"
#include "club/house/tm_state_out_from_home.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_states.h"
#include "data/catalogs/injuries_bans.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "match/ceo_game_info.h"
#include "ui/club/gamer_card/card_alerts.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/club/gamer_sheet/sheet_pads.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_contract_box.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using club::GamerCardRefusal;
using club::GamerCardRules;
using core::LocaleManager;
using Overview = UICEOPlayerInfo_Overview;
using Contract = UICEOPlayerInfo_PanelContract;
using State = DB::CCeo_My_TeamMembers_StateDAO;

// Without a schedule manager the clock reads 0, so a ban or injury with a positive end date counts
// as still running.
float now() {
    core::ScheduleManager* schedule = core::ScheduleManager::Instance.get();
    return schedule ? schedule->GetTime() : 0.0f;
}

// The event is dropped without notice when there is no game mode or no player.
void toController(const core::BaseEventPtr& event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(event);
}

void askForScreen(GUIType screen) {
    toController(std::make_shared<club::CEOShowGenericGUIEvent>(screen));
}

// Leaves the button with exactly one action. Init runs for each gamer shown, and without the
// clearing one press would run the action once for each of them. The owner is tested at the press,
// not only here.
template <class Owner>
void bind(engine::ui::Button* button, Owner* owner, void (Owner::*action)()) {
    if (!button) return;
    button->onClick.removeAllListeners();
    engine::Ref<Owner> self(owner);
    button->onClick.addListener([self, action] {
        if (self) (self.get()->*action)();
    });
}

std::string upper(std::string text) {
    // Only plain a to z change, so the bytes of accented UTF-8 letters stay whole: "señal" becomes
    // "SEñAL".
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string iconOf(const std::map<std::string, base::TSResourceEntry>& icons,
                   const std::string& id) {
    auto icon = icons.find(id);
    // An unknown id gives an empty path.
    return icon == icons.end() ? std::string() : icon->second.path;
}

void moodIcon(engine::ui::Image* image, const std::string& mood) {
    if (!image) return;
    assets::ResourceHandle* icon = house::CEOTeamMember::GetMoodStateSprite(mood);
    // A mood without a sprite hides the image, so it cannot keep the icon of the gamer shown
    // before.
    setShown(image, icon != nullptr);
    if (icon) widgets::setIcon(image, icon->Path());
}

engine::Color negativeColor() {
    GameMode_GUIManager* manager = UI::Get();
    return manager ? manager->GetNegativeColor() : engine::Color{0.85f, 0.25f, 0.2f, 1};
}

engine::Color baseColor() {
    GameMode_GUIManager* manager = UI::Get();
    return manager ? manager->GetGUIColor("StatsBase") : engine::Color::white();
}

}  // namespace

// The shown value is rounded, while the amount lost is cut towards zero and negated. A skill of 62
// at 0.75 gives 46.5, shown as 47, and a loss of 15.5, shown as -15. A multiplier above 1 turns
// the amount positive: 40 at 1.25 gives 50 and 10.
PenalisedSkill Overview::penalise(float skill, float multiplier) {
    return {static_cast<int>(std::lround(skill * multiplier)),
            -static_cast<int>(std::trunc((1.0f - multiplier) * skill))};
}

void Overview::Init(DB::CGamer_Data_CeoPtr gamer) {
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    if (!gamerDataCeo) return;
    if (gamerAvatarBox) gamerAvatarBox->Init(gamerDataCeo, 0);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberById(gamerDataCeo->id.get()) : nullptr;
    teamMember = engine::Ref<house::CEOTeamMember>(member);
    // A member in the house supplies his own state; for any other gamer it is looked up by id. It
    // can be null, which the fills read as no ban, no injury and no pending meeting. It must be
    // set before they run.
    state = member ? member->MyState() : State::getMemberState(gamerDataCeo->id.get());
    fillBan();
    fillStatus();
    fillInjury();
    fillPosition();
    fillSkills();
    // When the gamer is changed while the tab is visible, Open runs again, so the problem marks
    // and the pad focus follow the new gamer. A hidden tab waits for its own Open.
    if (gameObject().activeInHierarchy()) Open();
}

void Overview::Open() {
    UICEOPlayerInfo_PanelBase::Open();
    const bool pad = sheet_pads::gamepad();
    if (pad && navigationPad) navigationPad->SetConsolePadActive(true);
    // Read from the box that fillStatus switched on or off, so the fills must have run before
    // this.
    const bool moodProblem = statusBadGO && statusBadGO->activeSelf();
    const bool atHome = !isHealingInjury;
    struct Problem {
        engine::GameObject* box;
        bool present;
        engine::ui::Button* button;
    };
    // The order of the rows is the order of preference for focus. With a bad mood and a wrong
    // position the mood button is taken first; if it is hidden, as for a bored gamer, the focus
    // falls to the position button.
    const Problem problems[] = {
        {_panelBan.get(), GetBanLeftTime() > 0, healBanButton.get()},
        {_panelStatus.get(), moodProblem, healMoodButton.get()},
        {_panelInjuries.get(), GetInjuriesLeftTime() > 0 && atHome, healInjuryButton.get()},
        {_panelPosition.get(),
         gamerDataCeo && gamerDataCeo->current_position != gamerDataCeo->natural_position,
         healPositionButton.get()}};
    engine::GameObject* first = nullptr;
    for (const Problem& problem : problems) {
        // These marks belong to the gamepad view; without a pad all four are hidden.
        setShown(problem.box, pad && problem.present);
        if (pad && problem.present && !first && problem.button &&
            problem.button->gameObject().activeInHierarchy() && problem.button->interactable())
            first = &problem.button->gameObject();
    }
    if (!pad) return;
    if (first)
        sheet_pads::focusLater(*this, first);
    else
        sheet_pads::clearFocusLater(*this);
}

// Gives 0 without a ban and a negative number once it has run out: an end at 1200 leaves 300 at
// time 900 and -100 at time 1300. Callers therefore test for more than 0.
float Overview::GetBanLeftTime() const {
    return state && !state->ban_id.str().empty() ? state->ban_end_date - now() : 0.0f;
}

float Overview::GetInjuriesLeftTime() const {
    return state && !state->injury_id.str().empty() ? state->injury_end_date - now() : 0.0f;
}

void Overview::fillBan() {
    const bool banned = state && !state->ban_id.str().empty();
    // Taken before healBan, so the rest of the method judges by the ban as it was found.
    const float left = GetBanLeftTime();
    // Showing the gamer is enough to lift a ban that has run out, so this fill can change data as
    // well as widgets.
    if (banned && left <= 0) State::healBan(state);
    const bool shown = banned && left > 0;
    setShown(noBansGO, !shown);
    setShown(bannedGO, shown);
    if (!shown) return;
    auto row = DB::DAO::Ceo_List_Bans->getByid(state->ban_id.str());
    const std::string locale = row ? row->locale.str() : std::string();
    setText(banDurationText, LocaleManager::formatTimeLeft(left, true));
    setText(banNameText, LocaleManager::getLiteral(locale + "_title"));
    setText(banDescriptionText,
            LocaleManager::getLiteral(locale + "_desc",
                                      {{"days", LocaleManager::formatTimeLeft(left, false)}}));
    if (banIconImage)
        widgets::setIcon(banIconImage.get(), iconOf(State::BanIcons(), state->ban_id.str()));
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // The same test as in onHealBan, so that the label names the screen the button will ask for.
    const bool lineup = team && team->canPlayMatch();
    setText(healBanButtonText,
            upper(LocaleManager::getLiteral(lineup ? "_ui_problems_button_lineup"
                                                   : "_ui_problems_button_market")));
    bind(healBanButton.get(), this, &Overview::onHealBan);
}

// The description is shown as given, so callers pass finished text. Icon, name and debuff come
// from the gamer's stored mood; a caller that wants others must replace them after this call.
void Overview::showBadMood(const std::string& description) {
    setShown(statusOKGO, false);
    setShown(statusBadGO, true);
    const std::string mood = gamerDataCeo->Mood_State.str();
    moodIcon(moodImage.get(), mood);
    setText(moodStatusName, LocaleManager::getLiteral(house::CEOTeamMember::GetMoodName(mood)));
    setText(moodDescriptionText, description);
    auto row = DB::DAO::Ceo_List_Gamer_States->getByid(mood);
    setText(statusDebuffValue, row ? LocaleManager::formatNumberFromMultiplierToPercentageBonus(
                                         row->attencion_multiply)
                                   : std::string());
}

void Overview::showMoodButton(const std::string& key, void (Overview::*action)()) {
    // Shown explicitly, because an earlier gamer without a remedy may have left the button hidden.
    setShown(healMoodButton.get(), true);
    setText(healMoodButtonText, upper(LocaleManager::getLiteral(key)));
    bind(healMoodButton.get(), this, action);
}

// The first case that applies wins: a pending meeting, then a special mood, then the stored mood.
// A sad gamer with a meeting pending is thus offered the meeting and not the diets.
void Overview::fillStatus() {
    const std::string mood = gamerDataCeo->Mood_State.str();
    // A mood text that matches no known state counts as Normal.
    const auto moodState =
        parseEnum<DB::ClubMember::MoodState>(mood).value_or(DB::ClubMember::MoodState::Normal);
    if (state && state->pending_office) {
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        house::CEOStaffMember* ceo =
            team ? team->GetStaffByType(club::CEOStaffType::CEO, false) : nullptr;
        // The meeting needs a free CEO. Without one the reason is shown and the button hidden, so
        // no meeting can be asked for from here.
        if (!ceo || ceo->IsBusy()) {
            showBadMood(LocaleManager::getLiteral(
                "_ceo_individual_task_staff_busy",
                {{"staff_name", LocaleManager::getLiteral("_ui_common_ceo")}}));
            setShown(healMoodButton.get(), false);
        } else {
            showBadMood(LocaleManager::getLiteral("_mood_state_meeting"));
            showMoodButton("_ui_problems_button_meet", &Overview::onMeeting);
        }
        // A normal mood can still have a meeting pending, so the balloon and an empty name replace
        // what showBadMood filled in. The image is shown again because a mood without a sprite
        // hides it.
        if (moodState == DB::ClubMember::MoodState::Normal) {
            if (moodImage)
                widgets::setIcon(moodImage.get(),
                                 assets::TSResources::MoodIcons::sprite_mood_balloon().Path());
            setShown(moodImage.get(), true);
            setText(moodStatusName, "");
        }
        return;
    }
    const std::string special = state ? state->special_mood_locale.str() : std::string();
    // Tested before the stored mood, so its button leads to the status tab even when the gamer is
    // also sad or sick.
    if (teamMember && teamMember->isInSpecialMoodState()) {
        showBadMood(special);
        showMoodButton("_ui_problems_button_mood", &Overview::onMoodTab);
        return;
    }
    switch (moodState) {
        case DB::ClubMember::MoodState::Sad:
        case DB::ClubMember::MoodState::Sick:
            showBadMood(special);
            showMoodButton("_ui_team_diets", &Overview::onDietMood);
            return;
        // These moods are shown as a problem but have no button, so Open passes over them when it
        // looks for a focus.
        case DB::ClubMember::MoodState::Bored:
        case DB::ClubMember::MoodState::Tired:
            showBadMood(special);
            setShown(healMoodButton.get(), false);
            return;
        // Every remaining mood, Normal included, shows the OK box.
        default:
            setShown(statusOKGO, true);
            setShown(statusBadGO, false);
    }
}

void Overview::fillInjury() {
    // Cleared before the early return, or a healthy gamer would keep the flag of the injured one
    // shown before him.
    isHealingInjury = false;
    const bool injured = state && !state->injury_id.str().empty();
    const float left = GetInjuriesLeftTime();
    // As with bans, an injury that has run out is healed when it is shown, and the time read above
    // decides what is displayed.
    if (injured && left <= 0) State::healInjury(state);
    const bool shown = injured && left > 0;
    setShown(noInjuriesGO, !shown);
    setShown(injuredGO, shown);
    if (!shown) return;
    auto row = DB::DAO::Ceo_List_Injurys->getByid(state->injury_id.str());
    const std::string locale = row ? row->locale.str() : std::string();
    setText(injuryDurationText, LocaleManager::formatTimeLeft(left, true));
    setText(injuryNameText, LocaleManager::getLiteral(locale + "_title"));
    setText(injuryDescriptionText,
            LocaleManager::getLiteral(locale + "_desc",
                                      {{"days", LocaleManager::formatTimeLeft(left, false)}}));
    setText(injuryDebuffText, row ? LocaleManager::formatNumberFromMultiplierToPercentageBonus(
                                        row->player_media_debuff)
                                  : std::string());
    if (injuryIconImage)
        widgets::setIcon(injuryIconImage.get(),
                         iconOf(State::InjuryIcons(), state->injury_id.str()));
    // A gamer who is out of the house counts as already being treated. Open reads this flag too
    // and then leaves the injury out of the pad's problems.
    isHealingInjury =
        teamMember && teamMember->GetCurrentStateName() == house::TMState_OutFromHome::Name;
    if (engine::ui::Button* button = healInjuryButton.get()) {
        // Set both ways, because the same button serves the next gamer.
        button->setInteractable(!isHealingInjury);
        // Cleared here as well as in bind, because bind is skipped during treatment and the
        // previous gamer's action would otherwise remain.
        button->onClick.removeAllListeners();
        if (!isHealingInjury) bind(button, this, &Overview::OnClickHealInjury);
    }
}

void Overview::fillPosition() {
    const bool onPosition = gamerDataCeo->current_position == gamerDataCeo->natural_position;
    setShown(positionOKGO, onPosition);
    setShown(positionBadGO, !onPosition);
    if (onPosition) return;
    if (currentPositionImage)
        widgets::setIcon(
            currentPositionImage.get(),
            match::CEOGameInfo::GetPositionSprite(gamerDataCeo->current_position).path);
    // The debuff is the one value from the game balance, the same for every gamer and every wrong
    // position.
    setText(positionDebuffText,
            LocaleManager::formatNumberFromMultiplierToPercentageBonus(
                DB::DAO::Ceo_GameBalance->gb_Gamer_Bad_position_Debuff.value()));
    bind(healPositionButton.get(), this, &Overview::onHealPosition);
}

void Overview::fillSkills() {
    const float m = DB::CGamer_Data_CeoDAO::getPenaltiesMultiplier(*gamerDataCeo);
    const float skills[] = {gamerDataCeo->Skill1, gamerDataCeo->Skill2, gamerDataCeo->Skill3,
                            gamerDataCeo->Skill4};
    engine::ui::Text* values[] = {skill1Text.get(), skill2Text.get(), skill3Text.get(),
                                  skill4Text.get()};
    engine::ui::Text* amounts[] = {skillAmount1Text.get(), skillAmount2Text.get(),
                                   skillAmount3Text.get(), skillAmount4Text.get()};
    // Only a multiplier of exactly 1 counts as no penalty; any other value switches all four
    // skills to the negative colour and shows their amounts.
    const bool penalised = m != 1.0f;
    for (int i = 0; i < 4; ++i) {
        const PenalisedSkill skill = penalise(skills[i], m);
        if (values[i]) {
            values[i]->setText(LocaleManager::formatNumber(
                penalised ? skill.shown : static_cast<int>(std::lround(skills[i]))));
            values[i]->color = penalised ? negativeColor() : baseColor();
        }
        if (!amounts[i]) continue;
        amounts[i]->setText(penalised ? LocaleManager::formatNumberBonus(skill.amount) : "");
        amounts[i]->color = negativeColor();
        setShown(amounts[i], penalised);
    }
}

// --- Requests to the flow ---

void Overview::onHealBan() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Decided at the press and not when the label was written, so the current squad counts.
    askForScreen(team && team->canPlayMatch() ? GUIType::CEO_PLAYERS : GUIType::CEO_MARKET);
}

void Overview::onHealPosition() {
    askForScreen(GUIType::CEO_PLAYERS);
}

void Overview::onDietMood() {
    askForScreen(GUIType::CEO_DIETS);
}

void Overview::OnClickHealInjury() {
    if (!gamerDataCeo) return;
    toController(std::make_shared<club::CEOShowTMGUIEvent>(
        GUIType::CEO_FISIO, gamerDataCeo->id.get(), GUIType::NONE, true));
}

void Overview::onMoodTab() {
    onHealMood(false);
}

void Overview::onMeeting() {
    onHealMood(true);
}

// False switches to the status tab by its toggle, as a click there would; true starts the meeting
// that fits the member's present state.
void Overview::onHealMood(bool goToMeeting) {
    if (!goToMeeting) {
        if (uiParent && uiParent->statusToggle) uiParent->statusToggle->setIsOn(true);
        return;
    }
    // Sent ahead of the start event, so the running task is asked to stop before a meeting begins.
    // It goes out even when no member is found below.
    toController(std::make_shared<core::StopTaskEvent>());
    house::CEOTeamMember* member = teamMember.get();
    if (!member) return;
    using club::CEOMeetingType;
    // A waiting gift comes before a discussion, and a discussion before a special mood; only the
    // first match starts a meeting.
    if (member->IsWaitingForGift()) {
        toController(
            std::make_shared<club::CEOStartMettingEvent>(member, CEOMeetingType::WAITING_GIFT));
    } else if (member->GetCurrentStateName() == house::TMState_Discussion::Name) {
        house::CEOTeamMember* angry = nullptr;
        house::CEOTeamMember* other = nullptr;
        club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
        for (house::CEOTeamMember* each : team ? team->GetTeamMembersOrderedByPosition()
                                               : std::vector<house::CEOTeamMember*>{}) {
            // Searches all members in discussion, so the pair found need not include the gamer
            // shown. The first angry one takes the angry place and the next one the other, even if
            // he is angry too: two angry gamers fill both places.
            if (!each || each->GetCurrentStateName() != house::TMState_Discussion::Name) continue;
            if (each->Mood_State() == DB::ClubMember::MoodState::Angry && !angry)
                angry = each;
            else if (!other)
                other = each;
            if (angry && other) break;
        }
        // A discussion meeting needs its angry gamer, as from the member's menu.
        if (!angry) {
            engine::Log::error("No hemos encontrado el Angry Gamer Discutiendo");
            return;
        }
        // A missing second gamer is only logged; the event still goes out, with null in his place.
        if (!other) engine::Log::error("No hemos encontrado el Other Gamer Discutiendo");
        toController(
            std::make_shared<club::CEOStartMettingEvent>(angry, other, CEOMeetingType::DISCUSSION));
    } else if (member->isInSpecialMoodState()) {
        toController(
            std::make_shared<club::CEOStartMettingEvent>(member, CEOMeetingType::SPECIAL_MOOD));
    } else {
        engine::Log::error(
            "state meeting desconocido. Ni waiting gift ni discussion ni special mood");
    }
}

// --- Contract ---

void Contract::Open() {
    UICEOPlayerInfo_PanelBase::Open();
    // Everything after this is pad focus; with other input the tab needs only the base Open.
    if (!sheet_pads::gamepad()) return;
    if (navigationPad) navigationPad->SetConsolePadActive(true);
    if (sellButton) sheet_pads::focusLater(*this, &sellButton->gameObject());
}

void Contract::Init(DB::CGamer_Data_CeoPtr gamer) {
    UICEOPlayerInfo_PanelBase::Init(std::move(gamer));
    if (!gamerDataCeo) return;
    if (contractInfo) contractInfo->Init(gamerDataCeo);
    bind(sellButton.get(), this, &Contract::OnSellButton);
    bind(fireButton.get(), this, &Contract::OnFireButton);
    bind(renewButton.get(), this, &Contract::OnRenewButton);
    // The buttons are bound for every gamer, and this choice of panel decides whether the club's
    // own or the outside view is seen.
    const bool own = GamerCardRules::isOwn(*gamerDataCeo);
    setShown(myPlayerPanel, own);
    setShown(externalPlayerPanel, !own);
}

namespace {

// A dismissal or renewal of the gamer shown closes the sheet: it must not act on him again.
void closeSheet() {
    if (GameMode_GUIManager* manager = UI::Get())
        manager->DisableGUI(GUIType::CEO_PLAYER_INFO_FULLSCREEN);
}

}  // namespace

void Contract::OnSellButton() {
    // At the smallest squad size or below the sell panel never opens, whether or not the rules
    // return a refusal to show.
    if (GamerCardRules::squadSize() <= GamerCardRules::kSmallestSquad) {
        if (auto refusal = GamerCardRules::sellRefusal(gamerDataCeo)) showCardRefusal(*refusal);
        return;
    }
    if (!sellPanel) return;
    sellPanel->Init(gamerDataCeo, [] {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->DisableGUI(GUIType::CEO_HUD_GAMER_INFO);
    });
}

void Contract::OnFireButton() {
    // The refusal is settled before the question, so a gamer who cannot be dismissed never raises
    // the alert.
    if (auto refusal = GamerCardRules::dismissRefusal(gamerDataCeo)) {
        showCardRefusal(*refusal);
        return;
    }
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    const std::string message = dismissalQuestion(*gamerDataCeo);
    // The alert is answered later, so the listener holds the gamer it asked about and not the tab,
    // which may show another by then.
    DB::CGamer_Data_CeoPtr gamer = gamerDataCeo;
    manager->ShowCEOAlert(
        "ceo_alert_fire_player_title", message, true,
        [gamer](bool) {
            if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get())
                team->FirePlayer(gamer);
            toController(std::make_shared<core::StopTaskEvent>());
            closeSheet();
        },
        nullptr);
}

void Contract::OnRenewButton() {
    if (auto refusal = GamerCardRules::renewRefusal(gamerDataCeo)) {
        showCardRefusal(*refusal);
        return;
    }
    // Copied before the sheet closes, so the renewal does not depend on what this tab holds
    // afterwards. Here the sheet closes first and the renewal follows, the reverse of a dismissal.
    DB::CGamer_Data_CeoPtr gamer = gamerDataCeo;
    closeSheet();
    if (club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get()) team->RenewPlayer(gamer);
}

}  // namespace ui

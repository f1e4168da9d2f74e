/*
 * Fills the day summary: a box for each team member, plus the last and the next match or sponsor
 * event. FillData drives it, placing match and event boxes from templates under the yesterday and
 * tomorrow containers, and each box's Init then reads its record and writes the widgets. Matches
 * and events are compared with ScheduleManager's current time, which decides both whether they
 * appear and whether they show a result. Widgets are checked before use, so a layout may leave
 * some out. Leaving the screen or asking for the schedule goes to the club flow as an event on the
 * player controller.
 */
#include "ui/club/dayflow/ui_ceo_day_summary.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/util/enum_util.h"
#include "club/ceo_tutorial_manager.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/fame_levels.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/teams.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/resource_sprite.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/league_sprites.h"
#include "ui/framework/widgets/widget_icons.h"

namespace ui {

namespace {

using core::LocaleManager;

// "+" and the positive colour above 0, the negative colour below; a minus sign stays.
void showChange(engine::ui::Text* text, float change) {
    // A change of exactly 0 gets no plus sign and leaves the text in whatever colour it had.
    if (!text) return;
    std::string shown = LocaleManager::formatNumber(change, 0);
    if (change > 0) {
        shown = "+" + shown;
        text->color = guiColor("positive_result");
    } else if (change < 0) {
        text->color = guiColor("negative_result");
    }
    text->setText(shown);
}

// The club's fame level on the slider (0..1) and its name; slider 0 and no name without one.
void showFame(engine::ui::Slider* slider, engine::ui::Text* status) {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    auto level = team ? team->GetFameLevel() : nullptr;
    float value = 0.0f;
    std::string name;
    if (level) {
        // The slider shows how far the followers are through the current level: with bounds 1000
        // and 5000, 2000 followers give 1000 / 4000 = 0.25. Followers above the upper bound are
        // capped to it, so the bar stops at 1, and a level whose bounds are equal gives 0 instead
        // of dividing by zero.
        float span = static_cast<float>(level->Followers_Max - level->Followers_Min);
        int followers = std::min(team->TeamFollowers(), level->Followers_Max);
        value = span > 0 ? static_cast<float>(followers - level->Followers_Min) / span : 0.0f;
        name = DB::CCeo_List_Fame_LevelsDAO::getFameLevelName(*level);
    }
    if (slider) {
        // The range is set before the value so the value is read against 0..1. Setting it without
        // notifying keeps the slider's change listeners from taking a refresh for player input.
        slider->setRange(0, 1);
        slider->setValueWithoutNotify(value);
    }
    if (status) status->setText(name);
}

void setSlider(engine::ui::Slider* slider, float maximum, float value) {
    if (!slider) return;
    slider->setRange(0, maximum);
    slider->setValueWithoutNotify(value);
}

}  // namespace

// --- Member box ---

void UICEODaySummaryMemberBox::Init(const DB::CGamer_Data_CeoPtr& _gamerDataCEO) {
    gamerDataCEO = _gamerDataCEO;
    // With no gamer the box keeps the widget contents it had; only the stored pointer is cleared.
    if (!gamerDataCEO) return;
    const DB::CGamer_Data_Ceo& gamer = *gamerDataCEO;
    if (auto* avatar = gameObject().getComponentInChildren<UICEOCommonGamerAvatarBox>(true))
        avatar->Init(gamerDataCEO, 0);

    // The DAO gives a percentage, the slider wants a fraction. The points text is worked back from
    // the same fraction, so both agree: 40 percent of 2000 required gives 0.4 and 800 out of 2000.
    float bar = DB::CGamer_Data_CeoDAO::getSkillExpBarPercentage(gamer) / 100.0f;
    float required = static_cast<float>(DB::CGamer_Data_CeoDAO::getReqExpForLvl(gamer));
    if (skill_currentPoints)
        skill_currentPoints->setText(LocaleManager::formatNumberShort(bar * required, 0) + "/" +
                                     LocaleManager::formatNumberShort(required, 0));
    if (skill_avg)
        skill_avg->setText(
            LocaleManager::formatNumber(static_cast<float>(gamer.unspent_skill_points), 0));
    setSlider(skill_slider.get(), 1, bar);

    // The hero line: the unspent mastery exp of the last hero against the next level's need. A
    // gamer who has played no hero yet has none, and no mastery row is made for hero 0.
    int hero = gamer.last_selected_hero;
    float heroDone = hero > 0
                         ? static_cast<float>(
                               DB::CCeo_Gamer_DomainDAO::GetUnspentDomainExpPoints(gamer.id, hero))
                         : 0.0f;
    // Without a hero the level counts as 0, so the line shows 0 points against the need of level
    // 1.
    int heroLevel = hero > 0 ? DB::CCeo_Gamer_DomainDAO::GetDomainLevel(gamer.id, hero) : 0;
    float heroNeed =
        static_cast<float>(DB::CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(heroLevel + 1));
    if (hero_currentPoints)
        hero_currentPoints->setText(LocaleManager::formatNumberShort(heroDone, 0) + "/" +
                                    LocaleManager::formatNumberShort(heroNeed, 0));
    // Unspent points can exceed the need, so the bar is clamped: 1500 against 1000 fills it at 1
    // while the text above still shows both numbers. A need of 0 leaves the bar empty and avoids
    // the division.
    setSlider(hero_slider.get(), 1, heroNeed > 0 ? std::clamp(heroDone / heroNeed, 0.0f, 1.0f) : 0);

    if (mood_text) mood_text->setText(LocaleManager::getLiteral(gamer.Mood_State.str()));
    if (mood_image) {
        // A mood without a sprite hides the image, so an icon from an earlier filling cannot stay
        // beside the new mood text.
        assets::ResourceHandle* icon =
            house::CEOTeamMember::GetMoodStateSprite(gamer.Mood_State.str());
        ui::setShown(mood_image.get(), icon != nullptr);
        if (icon) widgets::setIcon(mood_image.get(), icon->Path());
    }
    // Both arrows are hidden first so that a refilled box drops its old state. Only the down arrow
    // can come back, and only if the gamer is found in the team and is in a special mood.
    ui::setShown(mood_upImage.get(), false);
    ui::setShown(mood_downImage.get(), false);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    house::CEOTeamMember* member = team ? team->GetTeamMemberById(gamer.id) : nullptr;
    if (member && member->isInSpecialMoodState_OLD()) ui::setShown(mood_downImage.get(), true);
}

// --- Match box ---

void UICEODaySummaryMatchBox::Init(const DB::Ckyn_league_match_dataPtr& _match) {
    match = _match;
    if (!match) return;
    auto league = DB::DAO::kyn_league_data->getByid(match->idLeague);
    if (league) {
        // The league's type is stored as text. If it does not parse to a known value, the event
        // image and name keep what the layout gave them.
        auto type = parseEnum<DB::KYNLeagueType>(league->type.str(), true);
        if (type) {
            const auto& icons = DB::Ckyn_league_dataDAO::LeagueIcons();
            auto icon = icons.find(*type);
            if (eventImage && icon != icons.end())
                eventImage->sprite = resourceSprite(icon->second.path);
            if (nameEventText)
                nameEventText->setText(LocaleManager::getLiteral(std::string(enumNameView(*type))));
        }
    }
    if (timeEventText)
        timeEventText->setText(
            LocaleManager::formatHour(core::ScheduleManager::GetTimeToDate(match->date)));

    // The logo callback may run after this Init has returned, so it captures only copies: the
    // reference to the box, tested before use, and which side it serves. The outer lambda can
    // capture by reference because it is called only within Init.
    engine::Ref<UICEODaySummaryMatchBox> self(this);
    auto side = [&](int teamId, engine::ui::Text* name, engine::ui::Text* level,
                    engine::ui::Text* position, bool left) {
        auto team = DB::DAO::kyn_team_data->getByid(teamId);
        if (!team) return;
        // Team names may be the player's: plain text.
        if (name) name->setPlainText(DB::Ckyn_team_dataDAO::getTeamName(*team));
        if (level)
            level->setText(LocaleManager::formatNumber(
                static_cast<int64_t>(DB::Ckyn_team_dataDAO::getTeamLevel(*team, true))));
        // A position needs the league row; without one the text is left as it was, while name,
        // level and logo are still filled.
        if (position && league)
            position->setText(
                std::to_string(DB::Ckyn_league_dataDAO::getPositionInLeague(*league, teamId)));
        DB::Ckyn_team_dataDAO::getTeamIcon(*team, [self, left](int, DB::LeagueSpritePtr logo) {
            if (!self) return;
            engine::ui::Image* image =
                left ? self->leftTeamImage.get() : self->rightTeamImage.get();
            if (image) image->sprite = widgets::toSprite(logo);
        });
    };
    side(match->idTeam1, leftTeamNameText.get(), leftTeamLevelText.get(),
         leftTeamPositionText.get(), true);
    side(match->idTeam2, rightTeamNameText.get(), rightTeamLevelText.get(),
         rightTeamPositionText.get(), false);

    // The comparison is strict, so a match dated exactly now still counts as unplayed: it shows a
    // bare dash and no fame box.
    if (match->date < core::ScheduleManager::CurrentTime()) {
        if (resultText)
            resultText->setText(std::to_string(match->scoreTeam1) + " - " +
                                std::to_string(match->scoreTeam2));
        setShown(fameBox.get(), true);
        showChange(famePointsText.get(), static_cast<float>(match->team_followers_change));
        // The change is the one stored with this match, but the slider and status show the club's
        // fame at the moment of filling, not at the time of the match.
        showFame(fameSlider.get(), fameStatusText.get());
    } else {
        if (resultText) resultText->setText(" - ");
        setShown(fameBox.get(), false);
    }
}

// --- Event box ---

void UICEODaySummaryEventBox::Init(const DB::CCeo_Sponsor_EventPtr& _sponsorEventState) {
    sponsorEventState = _sponsorEventState;
    if (!sponsorEventState) return;
    const DB::CCeo_Sponsor_Event& state = *sponsorEventState;
    // The state row holds what happened at this event, while the catalogue row gives its name and
    // picture. If the catalogue row is missing, the time, sponsor and results are still shown.
    sponsorEvent = DB::DAO::Ceo_List_Sponsors_Events->getByid(state.id_event);
    if (sponsorEvent) {
        if (nameEventText)
            nameEventText->setText(LocaleManager::getLiteral(sponsorEvent->locale.str()));
        if (eventImage)
            eventImage->sprite = resourceSprite(
                DB::CCeo_List_Sponsors_EventsDAO::GetEventSprite(*sponsorEvent).path);
    }
    if (timeEventText)
        timeEventText->setText(
            LocaleManager::formatHour(core::ScheduleManager::GetTimeToDate(state.time)));

    sponsor = DB::DAO::Ceo_List_Sponsors->getByid(state.id_sponsor);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    // Stays null when the sponsor or the team is missing, and the relation slider then shows 0.
    mysponsor = sponsor && team ? team->GetSponsorStateByID(sponsor->id) : nullptr;
    if (sponsor) {
        if (nameSponsorText)
            nameSponsorText->setText(LocaleManager::getLiteral(sponsor->name.str()));
        if (sponsorImage)
            sponsorImage->sprite =
                resourceSprite(DB::CCeo_List_SponsorsDAO::GetSprite(sponsor->id).path);
    }
    showChange(pointsRelationText.get(), state.team_relation_change);
    // The relation runs on a 0 to 100 scale, unlike the fame, skill and hero sliders, which take
    // fractions.
    setSlider(relationSponsorSlider.get(), 100, mysponsor ? mysponsor->team_relation : 0.0f);

    if (state.time < core::ScheduleManager::CurrentTime()) {
        setShown(fameBox.get(), true);
        showChange(famePointsText.get(), state.followers);
        showFame(fameSlider.get(), fameStatusText.get());
    } else {
        setShown(fameBox.get(), false);
        // The relation change was written above for past and coming events alike; for one still to
        // come it is blanked again here, as there is no outcome to show.
        if (pointsRelationText) pointsRelationText->setText("");
    }
}

// --- Finance box ---

void UICEODaySummaryFinanceBox::Init(club::FinancesType financeType, float amount) {
    // None stands for the total line. Other types build their text key from the enum's name, so
    // renaming a value or adding one also needs a matching literal.
    if (conceptText)
        conceptText->setText(LocaleManager::getLiteral(
            financeType == club::FinancesType::None
                ? std::string("_ui_finances_total")
                : "_ui_finances_" + std::string(enumNameView(financeType))));
    if (amountText) {
        amountText->setText(LocaleManager::formatMoney(amount, 0));
        // An amount of 0 takes the negative colour here, whereas showChange leaves the colour
        // alone at 0.
        amountText->color = guiColor(amount > 0 ? "positive_result" : "negative_result");
    }
}

// --- Screen ---

void UICEODaySummary::FillData() {
    InitializePlayers();
    // While the leagues block is locked both day sections are hidden and no match or event box is
    // created, so sponsor events do not show either.
    bool leagues = club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES);
    setShown(yesterdayRoot.get(), leagues);
    setShown(tomorrowRoot.get(), leagues);
    if (leagues) {
        InitializeYesterday();
        InitializeTomorrow();
    }
    // Added without removal: each filling adds one more handler.
    if (schedulebutton) {
        engine::Ref<UICEODaySummary> self(this);
        schedulebutton->onClick.addListener([self] {
            if (self) self->OnSchedulebutton();
        });
    }
    // Through the driver, which opens the popup over the night and walks its tips.
    constexpr auto endOfDay = DB::CEOMissionTutorial::TUTORIAL_END_DAY;
    if (club::CEOTutorialManager::hasToShowTutorial(endOfDay)) {
        auto mission = DB::DAO::Ceo_List_Missions->getBytrigger_tutorial(enumNameView(endOfDay));
        // A missing mission row counts as a tutorial without a panel; the tutorial is started
        // either way.
        club::CEOTutorialManager::Init(endOfDay, mission && mission->has_tutorial_panel);
    }
}

void UICEODaySummary::InitializePlayers() {
    playerBoxes = gameObject().getComponentsInChildren<UICEODaySummaryMemberBox>(true);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    for (size_t k = 0; k < playerBoxes.size(); ++k) {
        // Team positions count from 1 and the boxes from 0, so the first box found shows position
        // 1. The order of the boxes in the layout therefore decides who appears where. A box whose
        // position has no member is not touched.
        house::CEOTeamMember* member =
            team ? team->GetTeamMemberByCurrentPosition(static_cast<int>(k) + 1) : nullptr;
        if (member && member->GamerDataCEO) playerBoxes[k]->Init(member->GamerDataCEO);
    }
}

engine::GameObject* UICEODaySummary::placeBox(
    const engine::ui::WidgetTemplate& box,
    const engine::Ref<engine::ui::RectTransform>& container) {
    // Returns null when the template or container is missing, which callers test before looking
    // for the box's component.
    if (!box || !container) return nullptr;
    return box.instantiate(container->transform());
}

void UICEODaySummary::InitializeYesterday() {
    float today = core::ScheduleManager::CurrentTime();
    auto match = DB::Ckyn_league_dataDAO::getMyLastPlayedMatch();
    auto event = DB::CCeo_Sponsor_EventDAO::GetLastEvent();
    // Yesterday means the last full day back from now, not the calendar day. At time 10.25 the
    // limit is 9.25: a match at 9.5 is shown, one at 9.0 is not. A match takes precedence, so a
    // sponsor event appears only if no match falls within the span.
    if (match && match->date > today - 1) {
        setShown(yesterday_emptyText.get(), false);
        if (auto* box = placeBox(matchBoxTemplate, yesterdayContainer))
            if (auto* filled = box->getComponent<UICEODaySummaryMatchBox>()) filled->Init(match);
    } else if (event && event->time > today - 1) {
        setShown(yesterday_emptyText.get(), false);
        if (auto* box = placeBox(eventBoxTemplate, yesterdayContainer))
            if (auto* filled = box->getComponent<UICEODaySummaryEventBox>()) filled->Init(event);
    } else {
        setShown(yesterday_emptyText.get(), true);
    }
}

void UICEODaySummary::InitializeTomorrow() {
    float today = core::ScheduleManager::CurrentTime();
    auto match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    auto event = DB::CCeo_Sponsor_EventDAO::GetNextEvent();
    // Mirrors the rule for yesterday: at time 10.25 a match or event before 11.25 qualifies, and
    // the match again goes first. There is no lower limit here, so this relies on the two getters
    // returning only what is still to come.
    if (match && match->date < today + 1) {
        setShown(tomorrow_emptyText.get(), false);
        if (auto* box = placeBox(matchBoxTemplate, tomorrowContainer))
            if (auto* filled = box->getComponent<UICEODaySummaryMatchBox>()) filled->Init(match);
    } else if (event && event->time < today + 1) {
        setShown(tomorrow_emptyText.get(), false);
        if (auto* box = placeBox(eventBoxTemplate, tomorrowContainer))
            if (auto* filled = box->getComponent<UICEODaySummaryEventBox>()) filled->Init(event);
    } else {
        setShown(tomorrow_emptyText.get(), true);
    }
}

void UICEODaySummary::CloseScreen() {
    // Without a game mode or a CEO controller no event is sent, but the screen still closes.
    if (core::GameMode_Base* mode = core::GM::Get())
        if (club::PlayerControllerCEO* controller = mode->PlayerCEO())
            controller->ManageEvent(std::make_shared<club::CEOAlertStartCompetitionEvent>());
    // The alert event is the flow's answer to the close: a close event as well would end the
    // night before the alert or the morning's match check.
    UIScreenBase::CloseScreen(false);
}

void UICEODaySummary::OnSchedulebutton() {
    // The flag is set before the event goes out, so whatever handles the schedule event already
    // sees it. It is static and outlives this screen, and nothing here resets it. This method does
    // not close the summary itself.
    if (club::GameMode_CEO::GetRoundOneMessagesToShow())
        club::CEOState_TeamSleep::hasStartCompetition = true;
    if (core::GameMode_Base* mode = core::GM::Get())
        if (club::PlayerControllerCEO* controller = mode->PlayerCEO())
            controller->ManageEvent(std::make_shared<club::CEODaySummaryShowSchedule>());
}

}  // namespace ui

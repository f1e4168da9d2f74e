/*
 * Fills the pre-season's day boxes and the bar showing how much of today has passed, both from the
 * game clock. The strip gives consecutive dates to its boxes, and each box looks up its own
 * milestone and pending negotiations. The progress bar works apart from them, following time ticks
 * while it is enabled. Ticks do not touch the boxes, which keep what their last Init wrote, so a
 * new day needs another Init of the strip.
 */
#include "ui/club/preseason/preseason_calendar.h"

#include <algorithm>
#include <cmath>

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "core/events/time_events.h"
#include "core/localization/locale_manager.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/market.h"
#include "data/hub/dao.h"
#include "data/league/seasons.h"
#include "match/ceo_game_info.h"
#include "ui/framework/resource_sprite.h"

namespace ui {

namespace {

using Events = core::GameMode_EventManager;
using DB::KYNLeagueType;

// The milestone's enum name completes the key, so renaming an enumerator also changes the text
// looked up.
constexpr const char* kDescriptionPrefix = "_ui_preseason_day_";
// With the layout's seven boxes the strip runs from today - 3 to today + 3, and today is the
// fourth box.
constexpr int kDaysBack = 3;

struct DayLook {
    bool marked = false;
    // Alpha 0 leaves an ordinary day untinted.
    engine::Color tint{1, 1, 1, 0};
    std::string sprite;
};

// Start and end of a period share an icon and are told apart by tint alone.
DayLook lookOf(KYNLeagueType milestone, const UICEOHUD_PreSeasonCalendar& strip) {
    const ColorDefinitions& c = strip.colors;
    const SpriteDefinitions& s = strip.sprites;
    switch (milestone) {
        case KYNLeagueType::SeasonEnd:
            return {true, c.periodEndColor, s.periodSprite};
        case KYNLeagueType::SeasonStart:
            return {true, c.periodStartColor, s.periodSprite};
        case KYNLeagueType::FichajesStart:
            return {true, c.fichajesStartColor, s.fichajesSprite};
        case KYNLeagueType::FichajesEnd:
            return {true, c.fichajesEndColor, s.fichajesSprite};
        case KYNLeagueType::ChangeHomeStart:
            return {true, c.changeHomeColor, s.changeHomeSprite};
        default:
            return {};
    }
}

// Without a schedule manager the calendar falls back to the game's start date.
core::GameDate now() {
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    return clock ? clock->CurrentDate() : core::GameDate::startDate();
}

}  // namespace

// --- Day box ---

void UICEOHUD_PreSeasonCalendarBox::Init(UICEOHUD_PreSeasonCalendar* owner,
                                         const core::GameDate& date) {
    parent = engine::Ref<UICEOHUD_PreSeasonCalendar>(owner);
    mydate = date;
    const float time = core::ScheduleManager::GetDateToTime(date);
    // Times count in days: 12.75 is three quarters through day 12, and the floor identifies the
    // day.
    const float day = std::floor(time);
    const KYNLeagueType milestone = DB::Ckyn_pre_season_dataDAO::GetDayType(time);
    // With no owner there are no colours or icons to take, so even a milestone day is drawn as an
    // ordinary one.
    const DayLook look = owner ? lookOf(milestone, *owner) : DayLook{};

    if (dayNameText)
        dayNameText->setText(core::LocaleManager::getLiteral(enumName(date.dayOfWeek())));
    if (dayNumberText) dayNumberText->setPlainText(std::to_string(date.day()));
    // A day without a milestone shows no line for it.
    if (descriptionText) {
        descriptionText->setText(
            look.marked ? core::LocaleManager::getLiteral(kDescriptionPrefix + enumName(milestone))
                        : std::string());
        descriptionText->gameObject().setActive(look.marked);
    }
    if (dayBoxColor) dayBoxColor->color = look.tint;
    if (dayIcon) {
        dayIcon->sprite = look.marked ? namedSprite(look.sprite) : nullptr;
        dayIcon->gameObject().setActive(look.marked);
    }

    // The day's pending negotiations, earliest first.
    std::vector<DB::CGamer_Market_DataPtr> negotiations;
    // Both sides are floored, so a negotiation at 12.2 and one at 12.9 both match day 12.
    for (const auto& row : DB::DAO::Gamer_Market_Data->fillBystate(DB::MarketState::Requested))
        if (row && std::floor(row->negotiation_time) == day) negotiations.push_back(row);
    std::stable_sort(negotiations.begin(), negotiations.end(), [](const auto& a, const auto& b) {
        return a->negotiation_time < b->negotiation_time;
    });
    // The icons set the limit: with two icons and three negotiations, the latest is not shown.
    for (size_t i = 0; i < gamerRoleIcons.size(); ++i) {
        DB::CGamer_Data_CeoPtr gamer =
            i < negotiations.size() ? DB::DAO::Gamer_Data_Ceo->getByid(negotiations[i]->id_gamer)
                                    : nullptr;
        engine::ui::Image* icon = gamerRoleIcons[i].get();
        engine::ui::Text* level = i < gamerLevelTexts.size() ? gamerLevelTexts[i].get() : nullptr;
        // Set both ways, so a box filled again hides slots left over from its previous date. A
        // gamer that can't be found counts as an empty slot.
        if (icon) icon->gameObject().setActive(gamer != nullptr);
        if (level) level->gameObject().setActive(gamer != nullptr);
        if (!gamer) continue;
        if (icon)
            icon->sprite =
                namedSprite(match::CEOGameInfo::GetPositionSprite(gamer->natural_position).path);
        // Truncated before formatting, so an average of 67.9 reads 67 and not 68.
        if (level)
            level->setPlainText(core::LocaleManager::formatNumber(
                std::trunc(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(gamer, false)), 0));
    }
}

// --- Strip ---

void UICEOHUD_PreSeasonCalendar::Init() {
    core::GameDate date = now().addDays(-kDaysBack);
    for (auto& box : dayboxes) {
        if (box) box->Init(this, date);
        // Advances past an empty reference too, so the later boxes keep their dates.
        date = date.addDays(1);
    }
}

// --- Today ---

void UICEOHUD_PreSeasonCurrentCalendarBox::onEnable() {
    Events::AddListener<core::TimeTickEvent>(this,
                                             &UICEOHUD_PreSeasonCurrentCalendarBox::OnTimeTick);
    // Draws at once instead of waiting for the next tick.
    showProgress(core::ScheduleManager::GetDateToTime(now()));
}

// Repeats the drawing because showProgress does nothing while the bar is unbound.
void UICEOHUD_PreSeasonCurrentCalendarBox::start() {
    showProgress(core::ScheduleManager::GetDateToTime(now()));
}

void UICEOHUD_PreSeasonCurrentCalendarBox::onDisable() {
    // Must mirror the registration in onEnable, or a disabled box would go on receiving ticks.
    Events::RemoveListener<core::TimeTickEvent>(this,
                                                &UICEOHUD_PreSeasonCurrentCalendarBox::OnTimeTick);
}

void UICEOHUD_PreSeasonCurrentCalendarBox::OnTimeTick(core::TimeTickEvent& e) {
    showProgress(core::ScheduleManager::GetDateToTime(e.dateTime));
}

void UICEOHUD_PreSeasonCurrentCalendarBox::showProgress(float time) {
    if (!dayProgressBar) return;
    dayProgressBar->setRange(0, 1);
    // The fraction of the day: 12.75 gives 0.75, and a new day starts again at 0.
    dayProgressBar->setValue(time - std::floor(time));
}

}  // namespace ui

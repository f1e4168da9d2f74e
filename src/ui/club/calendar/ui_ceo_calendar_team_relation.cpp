/*
 * Fills one team row and reports clicks on it to whichever panel owns the row. An Init overload
 * stores the team and its owner, Setup copies the team's data into the widgets and attaches the
 * click listener, and onSelect passes the team on.
 */
#include "ui/club/calendar/ui_ceo_calendar_team_relation.h"

#include "core/localization/locale_manager.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "data/world/countries.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/club/calendar/ui_ceo_calendar.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/league_sprites.h"

namespace ui {

using Row = UICEOCalendarTeamRelation;

// Only stores its arguments: the row shows nothing new until the caller runs Setup. Clearing the
// other parent keeps a reused row from reporting to two panels.
void Row::Init(const std::shared_ptr<DB::Ckyn_team_data>& _team,
               UICEOCalendarFriendlyPanel* parent) {
    team = _team;
    uiParentCalendar = engine::Ref<UICEOCalendarFriendlyPanel>(parent);
    uiParentSell = {};
    sellingChance = -1;
}

void Row::Init(const std::shared_ptr<DB::Ckyn_team_data>& _team, UICEOPlayerInfo_PanelSell* parent,
               float chance) {
    team = _team;
    uiParentSell = engine::Ref<UICEOPlayerInfo_PanelSell>(parent);
    uiParentCalendar = {};
    sellingChance = chance;
    // Has to come last, since Setup reads both the team and the chance stored above.
    Setup();
}

void Row::Setup() {
    // Without a team the widgets and the button's listeners stay as they were.
    if (!team) return;
    // The icon arrives through a callback, so the lambda tests a Ref to the row instead of relying
    // on a bare this.
    engine::Ref<Row> self(this);
    DB::Ckyn_team_dataDAO::getTeamIcon(*team, [self](int, DB::LeagueSpritePtr logo) {
        if (self && self->teamIcon) self->teamIcon->sprite = widgets::toSprite(logo);
    });
    if (countryIcon)
        countryIcon->sprite =
            widgets::toSprite(DB::CCeo_List_CountriesDAO::GetCountrySprite(team->id_country));
    // Club names may be typed by the player: plain text.
    setPlainText(teamName, DB::Ckyn_team_dataDAO::getTeamName(*team));
    setText(levelText, std::to_string(DB::Ckyn_team_dataDAO::getTeamLevel(*team, true)));
    auto relation = DB::DAO::Ceo_Team_Relation->getByidTeam(team->id.get());
    // A team with no relation record counts as 0, which puts the slider at 0 of 100.
    const int amount = relation ? relation->amount : 0;
    setSliderMaximum(relationSlider.get(), 100, static_cast<float>(amount));
    setText(relationText, DB::CCeo_Team_RelationDAO::getRelationTypeText(amount));
    if (highInterestImage || midInterestImage || lowInterestImage) {
        setShown(highInterestImage, false);
        setShown(midInterestImage, false);
        setShown(lowInterestImage, false);
        // Both limits are exclusive: 67 shows high, 66 and 34 show mid, 33 shows low. The unset
        // value -1 would also end up as low.
        if (sellingChance > 66)
            setShown(highInterestImage, true);
        else if (sellingChance > 33)
            setShown(midInterestImage, true);
        else
            setShown(lowInterestImage, true);
    }
    setShown(selectedGO, false);
    if (engine::ui::Button* button = selectButton.get()) {
        // Setup can run again on the same row; without this, one click would call onSelect once
        // per run.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &Row::onSelect);
    }
}

void Row::onSelect() {
    if (UICEOPlayerInfo_PanelSell* sell = uiParentSell.get()) sell->onTeamSelected(team);
    if (UICEOCalendarFriendlyPanel* calendar = uiParentCalendar.get())
        calendar->onTeamSelected(team);
}

}  // namespace ui

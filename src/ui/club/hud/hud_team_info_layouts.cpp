/*
 * Builds the widget trees for the team box and the competitions box and ties their parts to the
 * components that fill them. The team box binds its fixed parts straight to component fields.
 * Competition slots vary in number, so each carries a binding that looks up its own parts by name
 * and appends them to the component's slot list. The component's Init later fills those slots by
 * index.
 */
#include "ui/club/hud/hud_team_info_layouts.h"

#include <string>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

#include "ui/layouts/framework/display_bars.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Info = ui::UICEOHUD_TeamInfo;

// Both variants share the logo, name and level. Only the rival's gets the initiative row, and the
// component takes the presence of that slider as the sign that it has an initiative to show.
WidgetPart<Info> teamInfoLayout(bool rival) {
    std::vector<Node> texts = {
        Value("Name", 22).bold().fit(TextFit::BestFit).minFont(16).bind(&Info::nameText),
        Row("Level", {Label("_ui_hud_team_info_level").font(16).color(palette::muted),
                      Value("Level Value", 18).bind(&Info::levelText)})
            .spacing(6),
    };
    if (rival)
        texts.push_back(
            Row("Initiative",
                {Label("_ui_hud_team_info_initiative").font(16).color(palette::muted),
                 displayBar(
                     Meter("Initiative Bar").size(40, 10).flex(1, 0).bind(&Info::iniciativeSlider),
                     0, 100),
                 Value("Initiative Value", 16).width(40).bind(&Info::iniciativeValue)})
                .spacing(6));
    return Row(rival ? "Rival Team" : "My Team",
               {
                   Image("Logo").size(56, 56).bind(&Info::teamImage),
                   Column("Texts", std::move(texts)).spacing(2).flex(1, 0),
               })
        // The club's and the rival's boxes side by side leave the missions room on their right.
        .width(296)
        .padding(10, 8)
        .spacing(8)
        .color(palette::panel)
        .tag(rival ? "TUTORIAL_RIVAL_INICIATIVE" : "TUTORIAL_HUD_TEAM_INFO")
        .with<Info>();
}

namespace {

using Competitions = ui::UICEOHUD_TeamCompetitionsBox;

template <class Widget>
engine::Ref<Widget> partNamed(engine::GameObject& slot, const std::string& path) {
    // The path is relative to the slot. A missing child or a child without the wanted component
    // both give an empty reference.
    engine::Transform* part = slot.transform().find(path);
    return engine::Ref<Widget>(part ? part->gameObject().getComponent<Widget>() : nullptr);
}

// Adds the slot's parts to the box's list of slots.
Binding competitionSlot() {
    return [](engine::GameObject& slot) {
        // The component sits on the outer column, so the slot has to be attached below it when
        // this runs; otherwise the binding reports failure and adds nothing.
        auto* box = slot.getComponentInParent<Competitions>();
        if (!box) return false;
        ui::LeagueIngoPack pack;
        pack.leagueGO = engine::Ref<engine::GameObject>(&slot);
        pack.buttons = engine::Ref<engine::ui::Button>(slot.getComponent<engine::ui::Button>());
        // These paths repeat the names given to the row and its children in
        // teamCompetitionsLayout; renaming one there without the other leaves the part empty.
        pack.icon = partNamed<engine::ui::Image>(slot, "Texts/Icon");
        pack.nameText = partNamed<engine::ui::Text>(slot, "Texts/Name");
        pack.rankText = partNamed<engine::ui::Text>(slot, "Texts/Place");
        // Added even when a part is missing, so slot indexes keep matching the rows; the result
        // then reports the gap. The order in which bindings run decides which league a row shows.
        box->leaguesInfo.push_back(pack);
        return pack.icon && pack.nameText && pack.rankText && pack.buttons;
    };
}

}  // namespace

// Builds a fixed number of rows, named from 1 while the component's list counts from 0:
// Competition 1 is slot 0. Leagues beyond this number find no row.
WidgetPart<Competitions> teamCompetitionsLayout(int slots) {
    std::vector<Node> rows;
    for (int i = 1; i <= slots; ++i) {
        Node row =
            StartsHidden(Button("")
                             .name("Competition " + std::to_string(i))
                             .unlocalized()
                             .height(36)
                             .padding(6, 2)
                             .contains({Row("Texts",
                                            {
                                                Image("Icon").size(24, 24),
                                                Value("Name", 16).fit(TextFit::Ellipsis).flex(1, 0),
                                                Value("Place", 16).width(60),
                                            })
                                            .spacing(6)}));
        // Listed before the start-hidden step so the slot is found while it is still shown.
        row.bindings.insert(row.bindings.begin(), competitionSlot());
        rows.push_back(std::move(row));
    }
    return Column("Competitions",
                  {Label("_ui_hud_team_competitions").font(16).color(palette::muted),
                   Column("Slots", std::move(rows)).spacing(4)})
        .width(320)
        .padding(10, 8)
        .spacing(4)
        .color(palette::panel)
        .tag("TUTORIAL_HUD_COMPETITIONS")
        .with<Competitions>();
}

}  // namespace layout

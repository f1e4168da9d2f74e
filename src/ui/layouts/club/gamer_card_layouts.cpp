/*
 * Describes two popups of the gamer card as node trees: the progression alert and the panel for
 * selling a player. Widgets are tied to component fields by member pointer, so a changed field
 * type or a removed field shows up when compiling. The sell panel holds an empty list and a
 * separate team row as a template, and the row carries its own component, so its bindings belong
 * to the row and not to the panel.
 */
#include "ui/layouts/club/gamer_card_layouts.h"

#include "engine/ui/selectable.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/club/gamer_card/ui_ceo_progression_alert_popup.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::TextFit;
using Popup = ui::UICEOProgressionAlertPopup;
using Sell = ui::UICEOPlayerInfo_PanelSell;
using TeamRow = ui::UICEOCalendarTeamRelation;

// The text column is fixed at 420, so with the 96 icon and the gap of 16 the middle row is 532
// wide whatever the text. Long titles are cut, and long descriptions wrap downwards. The row and
// the value inside it are both named Level, which does not disturb the bindings, as they go by
// field and not by node name.
Node progressionAlertLayout() {
    return Column("Progression Alert",
                  {Label("_ui_ceo_progression_alert_title").font(26).bold().fit(TextFit::Ellipsis),
                   Row("Progression", {Image("Icon").size(96, 96).bind(&Popup::progressionIcon),
                                       Column("Texts", {Value("Title", 24)
                                                            .bold()
                                                            .width(420)
                                                            .fit(TextFit::Ellipsis)
                                                            .bind(&Popup::progressionTitle),
                                                        Value("Description", 18)
                                                            .width(420)
                                                            .fit(TextFit::Wrap)
                                                            .bind(&Popup::progressionDesc)})
                                           .spacing(8)})
                       .spacing(16)
                       .align(Align::Center),
                   Row("Level", {Label("_ui_ceo_progression_alert_level")
                                     .font(20)
                                     .color(palette::muted)
                                     .width(320)
                                     .fit(TextFit::Ellipsis),
                                 Value("Level", 28).bold().bind(&Popup::levelText)})
                       .spacing(12)
                       .align(Align::Center),
                   Button("_ui_ceo_progression_alert_continue")
                       .name("Continue")
                       .height(52)
                       .width(260)
                       .bind(&Popup::continueButton)})
        .spacing(16)
        .padding(24)
        .align(Align::Center);
}

namespace {

// Makes a plain coloured square of 16 by 16. The field is passed as a member pointer, so one
// helper serves the three interest levels; the field given has to match the level of the colour,
// as nothing here checks the pair.
Node interestMark(const char* name, engine::Color color,
                  engine::Ref<engine::GameObject> TeamRow::*field) {
    return Node(Space(name).size(16, 16).color(color).bind(field));
}

// The row is a stack so that the selection highlight can lie over the same area as the content.
// The highlight comes first to stay behind the texts and the button. The content's fixed widths
// add up to 738, the seven gaps of 12 to 84 and the side padding to 16, so a row needs 838; a new
// column widens the whole panel.
Node sellTeamRow() {
    return Stack("Team",
                 {Space("Selected").color(palette::accent).bind(&TeamRow::selectedGO),
                  Row("Content",
                      {Value("Name", 20).width(260).fit(TextFit::Ellipsis).bind(&TeamRow::teamName),
                       Value("Level", 20).width(60).bind(&TeamRow::levelText),
                       Slider("Relation").size(160, 10).bind(&TeamRow::relationSlider),
                       Value("Relation Value", 18).width(50).bind(&TeamRow::relationText),
                       interestMark("High Interest", engine::Color{0.3f, 0.75f, 0.35f, 1},
                                    &TeamRow::highInterestImage),
                       interestMark("Mid Interest", engine::Color{0.9f, 0.7f, 0.2f, 1},
                                    &TeamRow::midInterestImage),
                       interestMark("Low Interest", engine::Color{0.8f, 0.25f, 0.2f, 1},
                                    &TeamRow::lowInterestImage),
                       Button("_ceo_player_info_sell_select")
                           .name("Select")
                           .height(40)
                           .width(160)
                           .bind(&TeamRow::selectButton)})
                      .spacing(12)
                      .padding(8, 4)
                      .align(Align::Center)})
        .with<TeamRow>();
}

}  // namespace

// The component sits on the outer column while panelGO is the inner one, so the visible part can
// be switched without deactivating the object that carries the component. The list is left empty
// here, and the team row is handed over through teamBox as the pattern for its entries. Keep the
// row out of the list's children, or it would stand there as an entry of its own.
Node sellPanelLayout() {
    return Column(
               "Sell Panel",
               {Column("Panel",
                       {Label("_ceo_player_info_sell_title").font(26).bold().fit(TextFit::Ellipsis),
                        Label("_ceo_player_info_sell_desc")
                            .font(18)
                            .color(palette::muted)
                            .fit(TextFit::Wrap),
                        Column("List", {}).spacing(6).bind(&Sell::listContent),
                        Row("Buttons", {Button("_ceo_player_info_sell_send")
                                            .name("Send Proposal")
                                            .height(52)
                                            .width(260)
                                            .bind(&Sell::sendProposalButton),
                                        Button("_ceo_player_info_sell_close")
                                            .name("Close")
                                            .height(52)
                                            .width(200)
                                            .bind(&Sell::closeButton)})
                            .spacing(16)})
                    .spacing(14)
                    .bind(&Sell::panelGO)})
        .padding(24)
        .color(palette::panel)
        .with<Sell>()
        .copies(&Sell::teamBox, sellTeamRow());
}

}  // namespace layout

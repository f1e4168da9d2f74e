/*
 * Describes two screens as trees of nodes, with no game data in them. Controls that the screens
 * work with are bound through pointers to members of the screen classes, so the same tree serves
 * whichever instance it is built for. Small local helpers build the repeated pieces and take the
 * target fields as arguments. The nodes that depend on the situation start hidden, and their
 * bindings give the screen class the handle to reveal them.
 */
#include "ui/club/physio/physio_layouts.h"

#include "engine/ui/selectable.h"
#include "ui/club/physio/ui_ceo_fisio.h"
#include "ui/club/physio/ui_ceo_gamer_ban_injury.h"
#include "ui/layouts/framework/gamer_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Fisio = ui::UICEOFisio;
using BanInjury = ui::UICEOGamerBanInjury;

namespace {

using TextField = engine::Ref<engine::ui::Text> Fisio::*;

// A figure of the treatment: its caption over its value.
Node figure(const char* name, const char* captionKey, TextField value) {
    // The caption is fixed by its text key, while the value is left for the screen to fill through
    // the bound field. As the width is fixed, a long caption wraps instead of stretching the box.
    // TextField points into Fisio, so this helper cannot serve the other screen.
    return Column(name, {Label(captionKey).font(16).color(palette::muted).fit(TextFit::Wrap),
                         Value("Value", 26).bold().bind(value)})
        .spacing(4)
        .padding(12, 8)
        .width(176)
        .color(palette::bar);
}

using BanText = engine::Ref<engine::ui::Text> BanInjury::*;
using BanImage = engine::Ref<engine::ui::Image> BanInjury::*;
using BanObject = engine::Ref<engine::GameObject> BanInjury::*;

// One condition's panel: icon, title and duration over the description.
Node conditionPanel(const char* name, const char* captionKey, BanObject panel, BanImage icon,
                    BanText title, BanText duration, BanText description) {
    // The outer column is what gets bound to the panel field, so showing it reveals the heading
    // and description together. Icon, gap and title take 64 + 12 + 360 = 436, which stays within
    // the description's 460. A longer title is cut with an ellipsis and a longer description
    // wraps, so neither widens the panel.
    return StartsHidden(
        Column(
            name,
            {Label(captionKey).font(16).bold().color(palette::accent),
             Row("Heading",
                 {Image("Icon").size(64, 64).bind(icon),
                  Column("Texts",
                         {Value("Title", 26).bold().width(360).fit(TextFit::Ellipsis).bind(title),
                          Value("Duration", 20).color(palette::muted).bind(duration)})
                      .spacing(4)})
                 .spacing(12)
                 .align(Align::Center),
             Value("Description", 20).width(460).fit(TextFit::Wrap).bind(description)})
            .spacing(10)
            .padding(16, 12)
            .color(palette::bar)
            .bind(panel));
}

}  // namespace

// The gamer's card beside what the treatment costs and gives.
Node fisioLayout() {
    // The treatment column flexes both ways to take the room left beside the card. Its empty Space
    // grows in height alone and so pushes the buttons to the bottom; without it they would follow
    // directly under the warning. The alertImage field is bound to the whole warning row, not just
    // the picture, so icon and text appear together. The two buttons and their gap need 220 + 16 +
    // 260 = 496 of the column's base width of 540.
    return Row("Physio",
               {Node(gamerAvatarBoxLayout().bind(&Fisio::avatarBox)),
                Column("Treatment",
                       {Label("_ui_ceo_fisio_desc").font(20).fit(TextFit::Wrap),
                        Row("Figures",
                            {figure("Price", "_ui_ceo_fisio_price", &Fisio::priceText),
                             figure("Duration", "_ui_ceo_fisio_duration", &Fisio::durationText),
                             figure("Reduction", "_ui_ceo_fisio_reduction", &Fisio::reductionText)})
                            .spacing(12),
                        StartsHidden(
                            Row("Warning", {Image("Alert").size(28, 28).color(palette::accent),
                                            Label("_ui_ceo_fisio_warning")
                                                .font(18)
                                                .color(palette::accent)
                                                .flex(1, 0)
                                                .fit(TextFit::Wrap)})
                                .spacing(10)
                                .align(Align::Center)
                                .bind(&Fisio::alertImage)),
                        Space().flex(0, 1),
                        Row("Buttons", {Button("_ui_cancel")
                                            .name("Cancel")
                                            .height(52)
                                            .width(220)
                                            .bind(&Fisio::cancelButton),
                                        Button("_ui_ceo_fisio_accept")
                                            .name("Accept")
                                            .height(52)
                                            .width(260)
                                            .bind(&Fisio::acceptButton)})
                            .spacing(16)})
                    .spacing(16)
                    .width(540)
                    .flex(1, 1)})
        .spacing(24)
        .padding(24, 0);
}

// Ban and injury have separate panels that both start hidden, so the screen can show either one or
// both. They share conditionPanel and differ only in name, caption and bound fields, which have to
// be passed in the helper's order: panel, icon, title, duration, description. Titles, durations
// and descriptions have the same type, so the compiler would not notice two of them swapped.
Node gamerBanInjuryLayout() {
    // The portrait, gap and name add up to 96 + 16 + 380 = 492, and a longer name ends in an
    // ellipsis instead of widening the column.
    return Column("Ban Injury",
                  {Row("Gamer", {Image("Portrait").size(96, 96).bind(&BanInjury::gamerImage),
                                 Value("Name", 30)
                                     .bold()
                                     .width(380)
                                     .fit(TextFit::Ellipsis)
                                     .bind(&BanInjury::gamerName)})
                       .spacing(16)
                       .align(Align::Center),
                   conditionPanel("Ban", "_ui_ceo_baninjury_ban", &BanInjury::banPanel,
                                  &BanInjury::banIcon, &BanInjury::banTitle,
                                  &BanInjury::banDuration, &BanInjury::banDescription),
                   conditionPanel("Injury", "_ui_ceo_baninjury_injury", &BanInjury::injuryPanel,
                                  &BanInjury::injuryIcon, &BanInjury::injuryTitle,
                                  &BanInjury::injuryDuration, &BanInjury::injuryDescription),
                   Button("_ui_ceo_baninjury_continue")
                       .name("Continue")
                       .height(52)
                       .width(260)
                       .bind(&BanInjury::continueButton)})
        .spacing(16)
        .padding(24);
}

}  // namespace layout

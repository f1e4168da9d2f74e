/*
 * Describes the profile's widgets as node trees and ties them, through member pointers, to the
 * fields that the screen and box components write to. The trees hold structure, sizes and style,
 * while names, figures and pictures are put in by those components at run time. The season box has
 * a tree of its own that the screen's tree uses twice, as the content given to the list and as the
 * template to copy.
 */
#include "ui/club/profile/profile_layouts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "ui/club/profile/ui_ceo_info_ceo.h"
#include "ui/club/profile/ui_ceo_info_ceo_talents.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOInfoCEO;
using Box = ui::UICEOInfoCEOHistoryBox;
using Talent = ui::UICEOInfoCEOTalentsPanelTalentBox;

namespace {

// Puts a muted caption above a bold value. The member pointer picks the text of the season box
// that shows the value, so one helper serves all six figures of a row. The shared default width of
// 100 lines the columns up from box to box, and the score column asks for 110. A caption wider
// than its column ends in an ellipsis.
Node stat(const char* key, engine::Ref<engine::ui::Text> Box::*value, float width = 100) {
    return Column(key, {Label(key).font(14).color(palette::muted).fit(TextFit::Ellipsis),
                        Value("Value", 22).bold().bind(value)})
        .spacing(2)
        .width(width)
        .align(Align::Center);
}

}  // namespace

// The box component sits on the root together with a Button, because the screen gives the gamepad
// focus to the object that holds the component. The club column is planned around 340 units: flag,
// emblem and name take 28 + 8 + 40 + 8 + 260 = 344, division icon and name 28 + 8 + 300 = 336.
// Long names are cut with an ellipsis, while the objective wraps onto further lines.
Node infoCeoSeasonBoxLayout() {
    return Row("UICEOInfoCEOHistoryBox",
               {Column("Season", {Label("_ui_manager_info_season").font(14).color(palette::muted),
                                  Value("Season", 30).bold().bind(&Box::seasonText)})
                    .width(110)
                    .align(Align::Center),
                Column("Club",
                       {Row("Team", {Image("Country").size(28, 20).bind(&Box::countryImage),
                                     Image("Emblem").size(40, 40).bind(&Box::teamImage),
                                     Value("Name", 22)
                                         .bold()
                                         .width(260)
                                         .fit(TextFit::Ellipsis)
                                         .bind(&Box::teamNameText)})
                            .spacing(8)
                            .align(Align::Center),
                        Row("Division", {Image("League").size(28, 28).bind(&Box::leagueImage),
                                         Value("League", 18)
                                             .width(300)
                                             .fit(TextFit::Ellipsis)
                                             .bind(&Box::leagueText)})
                            .spacing(8)
                            .align(Align::Center),
                        Value("Objective", 16)
                            .width(340)
                            .fit(TextFit::Wrap)
                            .color(palette::muted)
                            .bind(&Box::objectiveText)})
                    .spacing(4),
                stat("_ui_manager_info_matches", &Box::matchWonText),
                stat("_ui_manager_info_wins", &Box::winsText),
                stat("_ui_manager_info_defeats", &Box::defeatsText),
                stat("_ui_manager_info_win_rate", &Box::winRateText),
                stat("_ui_manager_info_rank", &Box::rankText),
                stat("_ui_manager_info_score", &Box::scoreText, 110)})
        .spacing(16)
        .padding(14, 10)
        .align(Align::Center)
        .color(palette::bar)
        .with<engine::ui::Button>()
        .with<Box>();
}

// The fields bound here belong to the screen component, which this tree doesn't add itself: the
// screen entry supplies it through its factory. The season list alone has a flex, so it takes the
// spare room below the header. It is bound as the parent of the season boxes and also carries
// their template, and LoadHistory needs both to make any box.
Node infoCeoLayout() {
    return Column("Manager",
                  {Row("Header",
                       {Image("Portrait").size(128, 128).bind(&Screen::ceoImage),
                        Column("Identity",
                               {Value("Name", 34)
                                    .bold()
                                    .width(600)
                                    .fit(TextFit::Ellipsis)
                                    .bind(&Screen::ceoNameText),
                                Row("Level", {Label("_ui_manager_info_level").font(20),
                                              Value("Level", 26).bold().bind(&Screen::levelText)})
                                    .spacing(8)
                                    .align(Align::Center),
                                Meter("Experience").size(420, 12).bind(&Screen::expSlider)})
                            .spacing(8)})
                       .spacing(20)
                       .align(Align::Center),
                   Label("_ui_manager_info_history").font(24).bold(),
                   ScrollList("Seasons", infoCeoSeasonBoxLayout())
                       .flex(1, 1)
                       .min(1100, 200)
                       .bind(&Screen::parentTrans)
                       .copies(&Screen::historyBox, infoCeoSeasonBoxLayout())})
        .spacing(14)
        .padding(24);
}

// The stack lays the two corner badges over the icon and its meters; both badges start hidden, so
// neither shows until something turns it on. The canvas group sits on the stack and the add button
// is the stack's sibling, so fading the content leaves the button at full strength. Highest and
// current stars are two separate meters of the same size, one under the other, and each needs its
// own value.
Node infoCeoTalentBoxLayout() {
    return Column("Talent",
                  {Stack("Content",
                         {Column("Body",
                                 {Image("Icon").size(48, 48).bind(&Talent::icon),
                                  Value("Points", 16).bind(&Talent::pointsText),
                                  Meter("Max Stars").size(80, 8).bind(&Talent::maxStarsSlider),
                                  Meter("Stars").size(80, 8).bind(&Talent::currentStarsSlider)})
                              .spacing(4)
                              .align(Align::Center),
                          StartsHidden(Image("Owned")
                                           .size(20, 20)
                                           .anchor(Edge::TopRight)
                                           .bind(&Talent::ownedBox)),
                          StartsHidden(Image("Available")
                                           .size(20, 20)
                                           .anchor(Edge::TopLeft)
                                           .color(palette::accent)
                                           .bind(&Talent::availableBox))})
                       .with<engine::ui::CanvasGroup>()
                       .bind(&Talent::contentAlpha),
                   Button("_ui_manager_info_add_point").name("Add").bind(&Talent::addPointButton)})
        .spacing(6)
        .padding(8)
        .color(palette::bar)
        .with<Talent>();
}

}  // namespace layout

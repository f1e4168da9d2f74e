/*
 * Describes the end-of-league screen and supplies the factory that puts two components on its
 * root: EndLeague, the screen itself, and Reveal, which it reaches through effects. The layout
 * adds neither of them, so it relies on the factory's add for both. Final place, league name and
 * league icon are bound to EndLeague, while the panels, the figures and the promotion and
 * relegation parts are bound to Reveal.
 */
#include "ui/layouts/club/season_end_layouts.h"

#include <string>
#include <vector>

#include "ui/club/season_end/ui_ceo_end_league.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using EndLeague = ui::UICEOEndLeague;
using Reveal = ui::UICEOEndLeagueAnimTest;

namespace {

// Makes one statistics line. The label takes the free width and is cut with an ellipsis, while the
// value keeps a fixed 180 and is aligned right, so the numbers of all lines end at the same edge.
// The name serves twice: "Wins" gives the row "Wins" and the text "Wins Value".
Node figure(const std::string& key, const std::string& name,
            engine::Ref<engine::ui::Text> Reveal::*field) {
    return Row(name, {Label(key).font(22).fit(TextFit::Ellipsis).flex(1, 0),
                      Value(name + " Value", 26)
                          .bold()
                          .textAlign(HorizontalAlign::Right)
                          .width(180)
                          .bind(field)})
        .spacing(8)
        .padding(8)
        .color(palette::bar);
}

// Used for both promotion and relegation, which differ only in their texts and the Reveal fields
// passed in. The panel field is bound to the whole column, so Reveal can switch title, icon and
// league name together.
Node divisionChange(const std::string& name, const std::string& titleKey,
                    engine::Ref<engine::ui::Image> Reveal::*icon,
                    engine::Ref<engine::ui::Text> Reveal::*leagueName,
                    engine::Ref<engine::GameObject> Reveal::*panel) {
    return Column(name, {Label(titleKey).font(26).bold().textAlign(HorizontalAlign::Center),
                         Row(name + " League",
                             {Image("Icon").size(64, 64).bind(icon),
                              Value("League Name", 28).bold().flex(1, 0).bind(leagueName)})
                             .spacing(12)})
        .spacing(8)
        .padding(12)
        .align(Align::Center)
        .color(palette::bar)
        .bind(panel);
}

}  // namespace

// Starts from the standard factory for EndLeague and replaces only its add step, because this
// screen needs a second component beside it.
ScreenFactory endLeagueScreen() {
    ScreenFactory factory = screenOf<EndLeague>();
    factory.add = [](engine::GameObject& root) -> ui::UIScreenBase* {
        // Reveal is added first, so that it exists when the screen's effects reference is set. The
        // function returns the EndLeague, since that is the component the factory's caller treats
        // as the screen.
        auto* reveal = root.addComponent<Reveal>();
        auto* screen = root.addComponent<EndLeague>();
        screen->effects = engine::Ref(reveal);
        return screen;
    };
    return factory;
}

// The two division changes share one stack and so lie on top of each other; neither starts hidden
// here, which leaves it to Reveal to choose between them. The Next button is bound twice, giving
// EndLeague and Reveal a reference to the same button. The space before it takes the free width
// and pushes it to the right.
Node endLeagueLayout() {
    return Column(
               "End League",
               {Row("Division",
                    {Image("League Icon").size(72, 72).bind(&EndLeague::leagueIconImage),
                     Value("League Name", 40).bold().flex(1, 0).bind(&EndLeague::leagueNameText)})
                    .spacing(16),
                Row("Body",
                    {Column("Medal", {Label("_ui_ceo_end_league_final_place").font(24).bold(),
                                      Value("Position", 48)
                                          .bold()
                                          .textAlign(HorizontalAlign::Center)
                                          .bind(&EndLeague::positionText)})
                         .spacing(12)
                         .padding(16)
                         .align(Align::Center)
                         .min(320, 0)
                         .color(palette::bar)
                         .bind(&Reveal::medalPanel),
                     Column("Statistics",
                            {figure("_ui_ceo_end_league_wins", "Wins", &Reveal::winText),
                             figure("_ui_ceo_end_league_defeats", "Defeats", &Reveal::loseText),
                             figure("_ui_ceo_end_league_points", "Points", &Reveal::pointsText),
                             figure("_ui_ceo_end_league_prize", "Prize", &Reveal::rewardText)})
                         .spacing(6)
                         .min(420, 0)
                         .flex(1, 0)
                         .bind(&Reveal::statisticsPanels),
                     Stack(
                         "Division Change",
                         {divisionChange("Promotion", "_ui_ceo_end_league_promotion",
                                         &Reveal::promoteleagueIconImage,
                                         &Reveal::promoteLeagueNameText, &Reveal::promotionPanels),
                          divisionChange("Relegation", "_ui_ceo_end_league_relegation",
                                         &Reveal::demoteleagueIconImage,
                                         &Reveal::demoteLeagueNameText, &Reveal::demotePanels)})
                         .min(320, 0)})
                    .spacing(24)
                    .flex(0, 1),
                Row("Next Area", {Space().flex(1, 0), Button("_ui_ceo_end_league_next")
                                                          .name("Next")
                                                          .bind(&EndLeague::nextButton)
                                                          .bind(&Reveal::nextButton)})
                    .height(64)})
        .spacing(16)
        .padding(24)
        .color(palette::panel);
}

}  // namespace layout

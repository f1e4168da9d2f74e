/*
 * Describes the look of the in-game web as trees of layout nodes, from the tabs and pages down to
 * single rows, the tooltip and the news popup. Member pointers tie nodes to component fields, so
 * the ui components get their widgets without searching by name. A row layout serves both as the
 * placeholder in a list and as the template for copies made at run time, which keeps the two
 * alike. Headers and rows share width constants and have to change together. finishWeb links the
 * hover areas to the tooltip afterwards and needs the built objects.
 */
#include "ui/club/web/web_layouts.h"

#include <cctype>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "data/league/kyn_league_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/club/web/web_competitions.h"
#include "ui/club/web/web_news.h"
#include "ui/club/web/web_rankings.h"
#include "ui/club/web/web_tooltip.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/layouts/framework/small_widget_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/layouts/league/league_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using DB::KYNConferences;
using DB::KYNLeagueType;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Web = ui::UICEOWeb;
using Competitions = ui::UICEOWebCompetitions;
using Menu = ui::UICEOWebCompetitionsMenu;
using MenuLeague = ui::UICEOWEBCompetitionsMenuLeague;
using Page = ui::UICEOWebCompetitionsPanels;
using Info = ui::UICEOWebCompetitionsTeamInfo;
using Standing = ui::UICEOWebCompetitionsStanding;
using StandingRow = ui::UICEOWebCompetitionsStandingTeam;
using Ranking = ui::UICEOWebRankingTeams;
using RankingRow = ui::UICEOWebRankingTeamsBox;
using News = ui::UICEOWebNews;
using Popup = ui::UICEONewsPopup;
using Tooltip = ui::UICEOWebCompetitionTooltip;
using HoverArea = ui::UICEOWebInfoTooltip;
using Dropdown = ui::UICEODropdown;

namespace {

// Transparent until the row is filled, when its Init colours the marker by zone.
constexpr engine::Color kZoneMarker{0, 0, 0, 0};
// The legends take the look of the zones' place markers.
constexpr engine::Color kPromotionMarker{0.25f, 0.75f, 0.4f, 1};
// The legend colours are fixed here, while the rows ask the GUI manager for "positive_result" and
// "negative_result" when they are filled. A change here therefore alters the legends only.
constexpr engine::Color kRelegationMarker{0.85f, 0.3f, 0.25f, 1};
// Sets how many labels the information block has; rewards beyond that number are not shown, and
// unused labels get its no-prize text.
constexpr int kPrizeRows = 5;
constexpr int kTooltipPrizes = 4;

// Works on its own copy of the text. The cast is needed because tolower is undefined for negative
// char values.
std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Makes an object's own background the graphic its Button acts on. Both components have to be on
// the same object; if one is missing, the binding returns false and changes nothing.
Binding tintedByItsButton() {
    return [](engine::GameObject& object) {
        auto* button = object.getComponent<engine::ui::Button>();
        auto* backdrop = object.getComponent<engine::ui::Image>();
        if (!button || !backdrop) return false;
        button->targetGraphic = engine::Ref<engine::ui::Graphic>(backdrop);
        return true;
    };
}

// The toggle group comes from the parent, so a tab belongs in a row that carries a ToggleGroup, as
// the Tabs row does. panelToggle follows the same rule for the league page.
Node tab(const char* key, engine::Ref<engine::ui::Toggle> Web::*field) {
    Node toggle = Toggle(key).height(48).width(260).font(22).bind(field);
    toggle.bindings.push_back(inParentToggleGroup());
    return toggle;
}

Node panelToggle(const char* key, engine::Ref<engine::ui::Toggle> Page::*field) {
    Node toggle = Toggle(key).height(40).width(200).font(20).bind(field);
    toggle.bindings.push_back(inParentToggleGroup());
    return toggle;
}

// The fixed width and the ellipsis keep a long translation from pushing the columns after it out
// of line with the rows.
Node caption(const char* key, float width) {
    return Label(key).font(16).color(palette::muted).width(width).fit(TextFit::Ellipsis);
}

// --- Division menu ---

Node divisionButton(KYNLeagueType type, engine::Ref<MenuLeague> Menu::*field) {
    // The enum name serves as node name and, in lower case, as the end of the text key, so
    // renaming an enumerator also needs a matching text entry.
    const std::string name = enumName(type);
    // The text key doubles as the row's name. The member pointer selects the label that the
    // button's Init fills with the prize of that place.
    auto prize = [](const char* place, engine::Ref<engine::ui::Text> MenuLeague::*label) {
        return Row(place,
                   {Label(place).font(18).color(palette::muted).flex(1, 0),
                    Value("Amount", 20).textAlign(HorizontalAlign::Right).width(150).bind(label)})
            .spacing(6);
    };
    // The object carries the button, the division component and the hover area together. The two
    // bindings at the end have different owners: leagueButton belongs to the division component on
    // this object, field to the menu above it.
    Node box =
        Column(name, {Row("Title", {Image("League Icon").size(64, 64).bind(&MenuLeague::leagueIcon),
                                    Label("_ui_common_league_" + lower(name))
                                        .font(26)
                                        .bold()
                                        .fit(TextFit::Ellipsis)
                                        .flex(1, 0),
                                    StartsHidden(Image("Inscribed")
                                                     .size(28, 28)
                                                     .color(palette::accent)
                                                     .bind(&MenuLeague::inscribedImage))})
                          .spacing(10)
                          .align(Align::Center),
                      prize("_ui_ceo_league_prize_place_1", &MenuLeague::goldReward),
                      prize("_ui_ceo_league_prize_place_2", &MenuLeague::silverReward),
                      prize("_ui_ceo_league_prize_place_3", &MenuLeague::bronzeReward)})
            .spacing(6)
            .padding(14)
            .color(palette::bar)
            .with<engine::ui::Button>()
            .with<MenuLeague>()
            .with<HoverArea>()
            .bind(&MenuLeague::leagueButton)
            .bind(field);
    box.bindings.push_back(tintedByItsButton());
    // The type is captured by value because the binding runs on the built object, after this
    // function has returned. The hover area gets its division here and its tooltip later, in
    // finishWeb.
    box.bindings.push_back([type](engine::GameObject& object) {
        auto* area = object.getComponent<HoverArea>();
        if (area) area->Init(type);
        return area != nullptr;
    });
    return box;
}

// Each button has to be paired with the menu field of the same division. The menu's Init assigns
// types by the order of those fields, while the title and the hover area are fixed here, so a
// swapped pair would name one league and open another.
Node divisionMenu() {
    return Grid("Divisions",
                {divisionButton(KYNLeagueType::LeagueBronze, &Menu::BronzeLeague),
                 divisionButton(KYNLeagueType::LeagueSilver, &Menu::SilverLeague),
                 divisionButton(KYNLeagueType::LeagueGold, &Menu::GoldLeague),
                 divisionButton(KYNLeagueType::LeaguePlatinum, &Menu::PlatinumLeague),
                 divisionButton(KYNLeagueType::LeagueDiamond, &Menu::DiamondLeague),
                 divisionButton(KYNLeagueType::LeagueChallenger, &Menu::ChallengerLeague)})
        .cells(520, 220, 3)
        .spacing(16)
        .with<Menu>()
        .bind(&Competitions::menuPanel);
}

// --- League page ---

Node infoPrize(int place) {
    // Places count from 1, as the text keys do: place 2 uses "_ui_ceo_league_prize_place_2". The
    // amount is bound to a list of labels shared by the prize rows, not to a field of its own.
    return Row("Prize " + std::to_string(place),
               {Label("_ui_ceo_league_prize_place_" + std::to_string(place)).font(18).flex(1, 0),
                Value("Amount", 18)
                    .textAlign(HorizontalAlign::Right)
                    .width(130)
                    .bind(&Info::rewardsText)})
        .spacing(6)
        .padding(6, 2)
        .color(palette::bar);
}

Node competitionInfo() {
    std::vector<Node> prizes;
    // The rows have to be made in rising order, because the block gives the rewards, sorted by
    // min_pos, to the labels by index.
    for (int i = 1; i <= kPrizeRows; ++i)
        prizes.push_back(infoPrize(i));
    return Column(
               "Competition Info",
               {Row("Name", {Image("Icon").size(72, 72).bind(&Info::competitionimage),
                             Value("Competition Name", 28)
                                 .bold()
                                 .fit(TextFit::Ellipsis)
                                 .flex(1, 0)
                                 .bind(&Info::competitionNameText)})
                    .spacing(10)
                    .align(Align::Center),
                Row("Hour", {Label("_ui_web_match_hour").font(18).color(palette::muted).flex(1, 0),
                             Value("Hour", 20).width(80).bind(&Info::hourText)}),
                Label("_ui_web_match_days").font(18).color(palette::muted),
                Value("Days", 16).fit(TextFit::Wrap).bind(&Info::daysText),
                Label("_ui_web_prizes").font(20).bold(),
                Column("Prizes", std::move(prizes)).spacing(4)})
        .spacing(8)
        .padding(12)
        .width(380)
        .color(palette::panel)
        .with<Info>()
        .bind(&Page::competitionInfo);
}

// The club dropdown over the regions; the page fills its items for the older formats.
auto regionDropdown() {
    // Left unbound; leaguePage attaches the result to the page's countryDropdown.
    return listedClubDropdown("Region", {conferenceDropdownItem(KYNConferences::west_europe)}, 40,
                              36)
        .width(260);
}

// Widths of the standings columns.
constexpr float kPlace = 56, kTeam = 300, kNumber = 70, kRate = 100;

// Captions follow the order, widths and spacing of webStandingRowLayout, so each stands over its
// column. The ten widths add up to 56 + 300 + 7 * 70 + 100 = 946 and the nine gaps of 8 to 72,
// which makes 1018 before padding.
Node standingsHeader() {
    return Row("Header",
               {caption("_ui_web_col_place", kPlace), caption("_ui_web_col_team", kTeam),
                caption("_ui_web_col_points", kNumber), caption("_ui_web_col_games", kNumber),
                caption("_ui_web_col_wins", kNumber), caption("_ui_web_col_defeats", kNumber),
                caption("_ui_web_col_winrate", kRate), caption("_ui_web_col_rounds_won", kNumber),
                caption("_ui_web_col_rounds_lost", kNumber),
                caption("_ui_web_col_rounds_difference", kNumber)})
        .spacing(8)
        .padding(8, 0);
}

// The binding is on the whole row, so hiding the field takes marker and text away together, as the
// table does for promotion in Challenger and relegation in Bronze.
Node legend(const char* key, const char* name, engine::Color marker,
            engine::Ref<engine::GameObject> Standing::*field) {
    return Row(name, {Image("Marker").size(18, 18).color(marker), Label(key).font(16)})
        .spacing(6)
        .align(Align::Center)
        .bind(field);
}

Node standings() {
    // The row inside Rows is a placeholder that the table removes on its first fill; the rows
    // shown later are copied from rowTemplate. Rows is a plain column, not a scroll list, so the
    // copies go directly into it.
    return Column("Standings",
                  {standingsHeader(),
                   Column("Rows", {webStandingRowLayout()}).spacing(2).bind(&Standing::parent),
                   Row("Legends", {legend("_ui_web_promotion_zone", "Promotion", kPromotionMarker,
                                          &Standing::promotionBox),
                                   legend("_ui_web_relegation_zone", "Relegation",
                                          kRelegationMarker, &Standing::demotionBox)})
                       .spacing(24)})
        .spacing(6)
        .flex(1, 0)
        .with<Standing>()
        .copies(&Standing::rowTemplate, webStandingRowLayout())
        .bind(&Page::standingPanel);
}

Node leaguePage() {
    // The three panels share one stack and so the same area, which works because the page closes
    // them all before it opens one. Only the standings start visible, matching the toggle that
    // fillLeagueInfo switches on.
    return Row("League Page",
               {competitionInfo(),
                Column(
                    "Tables",
                    {Row("Controls", {regionDropdown().bind(&Page::countryDropdown),
                                      Row("Panel Toggles",
                                          {panelToggle("_ui_web_standings", &Page::standingToggle),
                                           panelToggle("_ui_web_results", &Page::resultsToggle),
                                           panelToggle("_ui_web_playoff", &Page::playoffToggle)})
                                          .spacing(8)
                                          .with<engine::ui::ToggleGroup>()
                                          .bind(&Page::toggleGroup),
                                      Value("Current Round", 20)
                                          .fit(TextFit::Ellipsis)
                                          .flex(1, 0)
                                          .textAlign(HorizontalAlign::Right)
                                          .bind(&Page::currentRoundText)})
                         .spacing(12)
                         .align(Align::Center),
                     Stack("Panels", {standings(),
                                      StartsHidden(resultsPanelLayout().bind(&Page::resultsPanel)),
                                      StartsHidden(playoffLayout().bind(&Page::playoffPanel))})
                         .flex(1, 1)})
                    .spacing(10)
                    .flex(1, 1)})
        .spacing(16)
        .flex(1, 1)
        .with<Page>()
        .bind(&Competitions::competitionsPanels);
}

Node competitionsPage() {
    // Menu and league page lie in the same stack with the page hidden at first, so the tab begins
    // with the menu.
    return Stack("Competitions", {divisionMenu(), StartsHidden(leaguePage())})
        .flex(1, 1)
        .with<Competitions>()
        .bind(&Web::competitionsPanel);
}

// --- Rankings ---

constexpr float kRankName = 300, kRankLeague = 220;

Node rankingHeader(bool gamers) {
    // Serves both rankings; only the name caption differs. It has to match webRankingRowLayout
    // column by column: the name column is kRankName + 48 = 348 wide in both, and the twelve
    // widths total 1324 before gaps.
    return Row("Header",
               {caption("_ui_web_col_change", 60), caption("_ui_web_col_place", kPlace),
                caption(gamers ? "_ui_web_col_gamer" : "_ui_web_col_team", kRankName + 48),
                caption("_ui_web_col_league", kRankLeague), caption("_ui_web_col_points", kNumber),
                caption("_ui_web_col_level", kNumber), caption("_ui_web_col_ceo_level", 120),
                caption("_ui_web_col_games", kNumber), caption("_ui_web_col_wins", kNumber),
                caption("_ui_web_col_draws", kNumber), caption("_ui_web_col_defeats", kNumber),
                caption("_ui_web_col_winrate", kRate)})
        .spacing(8)
        .padding(12, 0);
}

Node rankingFilter() {
    std::vector<Node> items;
    // These regions are listed at build time, unlike those of the league page, whose entries
    // depend on the division.
    for (KYNConferences conference : {KYNConferences::west_europe, KYNConferences::east_europe,
                                      KYNConferences::america, KYNConferences::asia_oceania})
        items.push_back(conferenceDropdownItem(conference));
    return listedClubDropdown("Region Filter", std::move(items), 40, 36)
        .width(280)
        .bind(&Ranking::conferenceFilterDropdown);
}

}  // namespace

// Builds either ranking from the same component and row. The gamer version starts with a region
// filter, while the team version has a pinned row under the header instead, so the parts are
// collected in a vector in the order they appear.
Node webRankingPageLayout(bool gamers) {
    std::vector<Node> parts;
    if (gamers)
        parts.push_back(
            Row("Filter", {Label("_ui_web_region").font(20), rankingFilter()}).spacing(12));
    parts.push_back(rankingHeader(gamers));
    if (!gamers) {
        // The pinned row is an ordinary ranking row with another name and a binding of its own; it
        // stays outside the scroll list and so does not move with it.
        Node pinned = webRankingRowLayout();
        pinned.name = "Club Box";
        pinned.bindings.push_back(bindingTo(&Ranking::playerTeamBox));
        parts.push_back(std::move(pinned));
    }
    parts.push_back(
        ScrollList("Rows", webRankingRowLayout()).spacing(2).flex(1, 1).bind(&Ranking::parent));
    return Column(gamers ? "Gamer Ranking" : "Team Ranking", std::move(parts))
        .spacing(6)
        .flex(1, 1)
        .with<Ranking>()
        .copies(&Ranking::rowTemplate, webRankingRowLayout());
}

namespace {

Node rankingPage(bool gamers) {
    Node page = webRankingPageLayout(gamers);
    // Both pages carry the same component type, so this binding is what tells them apart for Web.
    // The conditional needs the two fields to have the same type.
    page.bindings.push_back(bindingTo(gamers ? &Web::rankingGamersPanel : &Web::rankingPanel));
    return page;
}

// --- News ---

Node newsPage() {
    // One box layout is used three times: for the newest item, as the placeholder in the grid and
    // as the template for further boxes.
    return Column("News", {newsBoxLayout().name("Newest").bind(&News::mainNews),
                           Grid("Other News", {newsBoxLayout().name("Placeholder")})
                               .cells(860, 130, 2)
                               .spacing(10)
                               .bind(&News::parentNews)})
        .spacing(12)
        .flex(1, 1)
        .with<News>()
        .copies(&News::newsBoxTemplate, newsBoxLayout())
        .bind(&Web::newsPanel);
}

// --- Tooltip ---

Node tooltipLine(const char* key, engine::Ref<engine::ui::Text> Tooltip::*field) {
    return Row(key, {Label(key).font(16).color(palette::muted).flex(1, 0),
                     Value("Value", 16).width(150).textAlign(HorizontalAlign::Right).bind(field)})
        .spacing(8);
}

Node competitionTooltip() {
    std::vector<Node> prizes;
    // Each pass binds one label to leagueRewards and its row to rewardsGo, so the same index
    // stands for the same prize in both lists.
    for (int i = 1; i <= kTooltipPrizes; ++i)
        prizes.push_back(
            Row("Prize " + std::to_string(i),
                {Label("_ui_ceo_league_prize_place_" + std::to_string(i)).font(16).flex(1, 0),
                 Value("Amount", 16)
                     .width(130)
                     .textAlign(HorizontalAlign::Right)
                     .bind(&Tooltip::leagueRewards)})
                .spacing(6)
                .bind(&Tooltip::rewardsGo));
    // No field is bound to the tooltip itself, which is why finishWeb has to search for it.
    return StartsHidden(
        Column("Competition Tooltip",
               {tooltipLine("_ui_web_tooltip_start", &Tooltip::startDate),
                tooltipLine("_ui_web_tooltip_duration", &Tooltip::duration),
                tooltipLine("_ui_web_tooltip_classified", &Tooltip::classifiedTeams),
                tooltipLine("_ui_web_tooltip_format", &Tooltip::format),
                Column("Qualified Teams", {}).bind(&Tooltip::teamsContent),
                Label("_ui_web_prizes").font(18).bold(),
                Column("Prizes", std::move(prizes)).spacing(2)})
            .spacing(6)
            .padding(12)
            .width(360)
            .color(palette::panel)
            .anchor(Edge::BottomRight, {0, 0, 24, 24})
            .with<Tooltip>());
}

}  // namespace

// Serves as placeholder and as template of the standings rows. Columns have to stay in step with
// standingsHeader, and the root object has to keep its Button and background image, because the
// row's Init looks for both on its own object.
Node webStandingRowLayout() {
    auto number = [](const char* name, engine::Ref<engine::ui::Text> StandingRow::*field) {
        return Value(name, 20).width(kNumber).bind(field);
    };
    // Marker and number share one stack, so the zone colour appears in the place cell itself. The
    // own-team mark starts hidden and is shown by the row's Init when the team is the player's
    // club.
    Node row =
        Row("Standing Row",
            {Stack("Place", {Image("Zone").color(kZoneMarker).bind(&StandingRow::posImage),
                             Value("Place", 20)
                                 .bold()
                                 .textAlign(HorizontalAlign::Center)
                                 .bind(&StandingRow::posText)})
                 .width(kPlace),
             Row("Team",
                 {Image("Logo").size(36, 36).bind(&StandingRow::teamImage),
                  Image("Flag").size(30, 20).bind(&StandingRow::countryImage),
                  Value("Name", 20).fit(TextFit::Ellipsis).flex(1, 0).bind(&StandingRow::nameText),
                  StartsHidden(Image("Own Team")
                                   .size(12, 28)
                                   .color(palette::accent)
                                   .bind(&StandingRow::playerTeamImage))})
                 .spacing(8)
                 .width(kTeam)
                 .align(Align::Center),
             number("Points", &StandingRow::pointsText), number("Games", &StandingRow::gamesText),
             number("Wins", &StandingRow::winsText), number("Defeats", &StandingRow::defeatsText),
             Value("Win Rate", 20).width(kRate).bind(&StandingRow::winrateText),
             number("Rounds Won", &StandingRow::roundsWinText),
             number("Rounds Lost", &StandingRow::roundsLoseText),
             number("Rounds Difference", &StandingRow::roundsDiferenceText)})
            .spacing(8)
            .height(44)
            .padding(8, 4)
            .color(palette::bar)
            .with<engine::ui::Button>()
            .with<StandingRow>()
            .bind(&StandingRow::rowbutton);
    row.bindings.push_back(tintedByItsButton());
    return row;
}

// Used for the pinned row, the list's first row and the template, so a change shows in both
// rankings. Column order and widths belong together with rankingHeader.
Node webRankingRowLayout() {
    auto number = [](const char* name, engine::Ref<engine::ui::Text> RankingRow::*field) {
        return Value(name, 18).width(kNumber).bind(field);
    };
    // The three change marks share one cell and start hidden, so the cell is empty until one of
    // them is switched on. The equals sign is marked unlocalized because it is literal text and
    // not a key.
    Node row =
        Row("Ranking Row",
            {Stack("Change",
                   {StartsHidden(Row("Up", {Value("Rise", 16)
                                                .color(engine::Color{0.35f, 0.8f, 0.4f, 1})
                                                .bind(&RankingRow::statusUpText)})
                                     .bind(&RankingRow::statusUpGo)),
                    StartsHidden(Row("Down", {Value("Fall", 16)
                                                  .color(engine::Color{0.9f, 0.35f, 0.3f, 1})
                                                  .bind(&RankingRow::statusDownText)})
                                     .bind(&RankingRow::statusDownGo)),
                    StartsHidden(
                        Row("Stay", {Label("=").unlocalized().font(16).color(palette::muted)})
                            .bind(&RankingRow::statusStayGo))})
                 .width(60),
             Value("Place", 18).bold().width(kPlace).bind(&RankingRow::posText),
             Row("Name",
                 {Image("Picture").size(36, 36).bind(&RankingRow::teamImage),
                  Image("Flag").size(30, 20).bind(&RankingRow::countryImage),
                  Value("Name", 18).fit(TextFit::Ellipsis).flex(1, 0).bind(&RankingRow::nameText),
                  StartsHidden(Image("Own")
                                   .size(12, 28)
                                   .color(palette::accent)
                                   .bind(&RankingRow::playerTeamImage))})
                 .spacing(8)
                 .width(kRankName + 48)
                 .align(Align::Center),
             Column("League",
                    {Row("Division",
                         {Image("League Icon").size(20, 20).bind(&RankingRow::leagueIconImage),
                          Value("League Name", 14)
                              .fit(TextFit::Ellipsis)
                              .flex(1, 0)
                              .bind(&RankingRow::leagueNameText)})
                         .spacing(4),
                     Row("Club",
                         {Image("Team Flag").size(20, 14).bind(&RankingRow::teamCountryFlagImage),
                          Value("Team Name", 14)
                              .fit(TextFit::Ellipsis)
                              .flex(1, 0)
                              .bind(&RankingRow::teamNameText)})
                         .spacing(4)})
                 .width(kRankLeague),
             number("Points", &RankingRow::pointsText), number("Level", &RankingRow::levelText),
             Meter("CEO Level").size(120, 12).bind(&RankingRow::ceoLevelSlider),
             number("Games", &RankingRow::gamesText), number("Wins", &RankingRow::winsText),
             number("Draws", &RankingRow::drawsText), number("Defeats", &RankingRow::defeatsText),
             Value("Win Rate", 18).width(kRate).bind(&RankingRow::winrateText)})
            .spacing(8)
            .height(44)
            .padding(8, 4)
            .color(palette::bar)
            .with<engine::ui::Button>()
            .with<RankingRow>()
            .bind(&RankingRow::rowbutton);
    row.bindings.push_back(tintedByItsButton());
    return row;
}

Node webLayout() {
    // The tooltip sits beside the body and not inside a page, so one tooltip serves the hover
    // areas of all six divisions. Of the pages only the competitions start visible. No Web
    // component is added here; the object that uses this layout has to supply it.
    return Stack(
        "Web",
        {Column("Body",
                {Row("Tabs", {tab("_ui_web_tab_news", &Web::newsToggle),
                              tab("_ui_web_tab_competitions", &Web::competitionsToggle),
                              tab("_ui_web_tab_ranking_teams", &Web::rankingTeamsToggle),
                              tab("_ui_web_tab_ranking_gamers", &Web::rankingGamersToggle)})
                     .spacing(8)
                     .with<engine::ui::ToggleGroup>()
                     .with<ui::ConsolePadNavTop>()
                     .bind(&Web::menuToggleGroup),
                 Stack("Pages", {StartsHidden(newsPage()), competitionsPage(),
                                 StartsHidden(rankingPage(false)), StartsHidden(rankingPage(true))})
                     .flex(1, 1)})
             .spacing(12),
         competitionTooltip()});
}

// Has to run on the built objects, since both ends of the link exist only then. The hover areas
// lie deep in the division menu and the tooltip at the outer level, so the root has to be above
// both. Without a tooltip each area is given an empty reference.
void finishWeb(engine::GameObject& root) {
    auto* tooltip = root.getComponentInChildren<Tooltip>(true);
    for (HoverArea* area : root.getComponentsInChildren<HoverArea>(true))
        area->tooltip = engine::Ref<Tooltip>(tooltip);
}

Node newsPopupLayout() {
    // Uses the same news box as the news page, so an item looks alike in both. The component that
    // owns the two bound fields is not added here and has to come from the object using the
    // layout.
    return Column("News Popup",
                  {newsBoxLayout().name("News").bind(&Popup::newsBox),
                   Button("_ui_accept").name("Close").height(56).bind(&Popup::showWebButton)})
        .spacing(16)
        .padding(24)
        .align(Align::Center);
}

}  // namespace layout

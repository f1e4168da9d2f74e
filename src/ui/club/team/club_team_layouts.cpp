/*
 * Builds the club screen as a tree of Node descriptions: a row of tabs over five pages stacked in
 * one place. Each bound widget names the member it fills with bind(), and that member's owner is a
 * component on the same node or on one above it; Screen itself is not added here, so whoever
 * places teamLayout must supply it. A binding written here is a function that runs on the built
 * object and returns false when something it needs is absent. The pages share builders such as
 * figure and memberCard, and take the full staff and sponsor cards from common layouts.
 */
#include "ui/club/team/club_team_layouts.h"

#include <cctype>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "data/league/kyn_league_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui/club/players/players_member.h"
#include "ui/club/team/team_relations.h"
#include "ui/club/team/ui_ceo_team.h"
#include "ui/console/console_pad_box.h"
#include "ui/console/console_pad_nav_top.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_contract_box.h"
#include "ui/framework/widgets/gamer_info_boxes.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"
#include "ui/layouts/club/mission_triggers.h"
#include "ui/layouts/framework/club_card_layouts.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Screen = ui::UICEOTeam;
using Overview = ui::UICEOTeam_Overview;
using Players = ui::UICEOTeam_Players;
using StaffPanel = ui::UICEOTeam_Staff;
using Sponsors = ui::UICEOTeam_Sponsors;
using House = ui::UICEOTeam_House;
using Relations = ui::UICEOWebTeamRelations;
using RelationRow = ui::UICEOWebTeamRelationsBox;
using Member = ui::UICEOPlayersMember;
using Card = ui::UICEOCommonGamerAvatarBox;
using Staff = ui::UICEOCommonStaff;
using Sponsor = ui::UICEOCommonSponsor;

namespace {

// Both gamer grids use two columns, so eight cards make four rows. On the overview that is 4 * 76
// + 3 * 10 = 334 high and 2 * 340 + 10 = 690 wide.
constexpr int kGamerCards = 8;

// The toggle joins the group found above it, which is the one on the Tabs row of teamLayout, so
// that picking one tab releases the others. The field argument is the Screen member that receives
// the toggle.
Node tab(const char* key, engine::Ref<engine::ui::Toggle> Screen::*field) {
    Node toggle = Toggle(key).height(48).width(240).font(22).bind(field);
    toggle.bindings.push_back(inParentToggleGroup());
    return toggle;
}

Node heading(const char* key) {
    return Label(key).font(24).bold().fit(TextFit::Ellipsis);
}

// A caption beside its value.
Node figure(const char* key, Node value) {
    // The caption flexes and is cut with an ellipsis, so the value keeps its own width at the end
    // of the row. The value comes in with its binding already made, because this builder does not
    // know the owner.
    return Row(key, {Label(key).font(20).color(palette::muted).flex(1, 0).fit(TextFit::Ellipsis),
                     std::move(value)})
        .spacing(10)
        .align(Align::Center);
}

// A caption over its value, for the gamer cards' views.
template <class Owner>
Node captioned(const char* key, engine::Ref<engine::ui::Text> Owner::*field, float width) {
    // Owner is deduced from the member pointer, so one builder serves the contract, stats and data
    // boxes. The width is fixed because these figures stand side by side, where a long text would
    // push its neighbours.
    return Column(key, {Label(key).font(14).color(palette::muted).fit(TextFit::Ellipsis),
                        Value("Value", 18).bold().fit(TextFit::Ellipsis).bind(field)})
        .width(width)
        .spacing(2);
}

// --- Gamer cards ---

Node portrait(float side) {
    // The captain mark lies over the top left corner of the avatar and keeps its size of 24
    // whatever the portrait's side.
    return Stack("Portrait",
                 {Image("Avatar").size(side, side).bind(&Card::avatarImage),
                  Image("Captain").size(24, 24).anchor(Edge::TopLeft).bind(&Card::capitainImage)})
        .size(side, side);
}

// The card's gamer: portrait, nick, position and rating.
Node gamerSummary(float side, float width) {
    // The nick gets what the fixed parts leave. With side 64 and width 250 that is 250 - 64 - 48 -
    // 2 * 8 = 122, and the position text gets 92 after its icon and gap; with 52 and 300 the nick
    // has 184. Longer texts end in an ellipsis.
    return Row("Gamer",
               {portrait(side),
                Column("Texts",
                       {Value("Nick", 22).bold().fit(TextFit::Ellipsis).bind(&Card::nameText),
                        Row("Position", {Image("Position Icon").size(24, 24).bind(&Card::rolImage),
                                         Value("Position", 16)
                                             .flex(1, 0)
                                             .fit(TextFit::Ellipsis)
                                             .color(palette::muted)
                                             .bind(&Card::rolText)})
                            .spacing(6)})
                    .spacing(2)
                    .flex(1, 0),
                Value("Rating", 28).bold().width(48).bind(&Card::ratingText)})
        .spacing(8)
        .width(width)
        .align(Align::Center);
}

// The row's own backdrop shows its button's states.
Binding tintedByItsButton() {
    // A button tints its target graphic; this points it at the Image on the same object. It
    // returns false when either component is missing, so it belongs on nodes that have both a
    // button and a backdrop.
    return [](engine::GameObject& object) {
        auto* button = object.getComponent<engine::ui::Button>();
        auto* backdrop = object.getComponent<engine::ui::Image>();
        if (!button || !backdrop) return false;
        button->targetGraphic = engine::Ref<engine::ui::Graphic>(backdrop);
        return true;
    };
}

// A gamer card as a button that opens the gamer's sheet; `views` are the card's boxes.
Node memberCard(const std::string& name, Node summary, std::vector<Node> views) {
    // Button, Card and Member sit on the card's own node, so ButtonBox and avatarBox both refer to
    // that one object. With no views the card is the summary alone, and nothing here binds the
    // Member's contract, stats and data boxes.
    std::vector<Node> parts{std::move(summary)};
    for (Node& view : views)
        parts.push_back(std::move(view));
    Node card = Row(name, std::move(parts))
                    .spacing(10)
                    .padding(8, 6)
                    .color(palette::bar)
                    .with<engine::ui::Button>()
                    .with<Card>()
                    .with<Member>()
                    .bind(&Member::ButtonBox)
                    .bind(&Member::avatarBox);
    // Appended by hand because it joins two components of the node to each other and fills no
    // member of an owner.
    card.bindings.push_back(tintedByItsButton());
    return card;
}

// The box component sits on the row and its texts bind to it; the row itself binds to the Member
// of the card around it, so the view has to be placed inside a memberCard.
Node contractView() {
    using B = ui::UICEOCommonGamerContractBox;
    return Row("Contract", {captioned("_ui_gamer_card_age", &B::age, 70),
                            captioned("_ui_gamer_card_salary", &B::salary, 120),
                            captioned("_ui_gamer_card_clause", &B::clausule, 120),
                            captioned("_ui_gamer_card_years", &B::contractyears, 80),
                            captioned("_ui_gamer_card_role", &B::contractRoleText, 120)})
        .spacing(8)
        .with<B>()
        .bind(&Member::contractBox);
}

Node statsView() {
    using B = ui::UICEOCommonGamerStatsBox;
    // Eight figures in four columns make two rows: 4 * 124 + 3 * 4 = 508 wide and 2 * 44 + 4 = 92
    // high. A players card of 816 by 116 leaves 540 by 104 for the views, after the padding, the
    // summary of 250 and a gap of 10.
    return Grid("Stats", {captioned("_ui_gamer_card_games_won", &B::gamesWonText, 120),
                          captioned("_ui_gamer_card_mvp", &B::mvpText, 120),
                          captioned("_ui_gamer_card_kills", &B::killsText, 120),
                          captioned("_ui_gamer_card_deaths", &B::deathsText, 120),
                          captioned("_ui_gamer_card_wins", &B::winsText, 120),
                          captioned("_ui_gamer_card_draws", &B::drawText, 120),
                          captioned("_ui_gamer_card_loses", &B::losesText, 120),
                          captioned("_ui_gamer_card_average", &B::avarageText, 120)})
        .cells(124, 44, 4)
        .spacing(4)
        .with<B>()
        .bind(&Member::statsBox);
}

Node dataView() {
    using B = ui::UICEOCommonGamerDataBox;
    return Row("Data", {captioned("_ui_gamer_skill_01", &B::skill1Text, 110),
                        captioned("_ui_gamer_skill_02", &B::skill2Text, 110),
                        captioned("_ui_gamer_skill_03", &B::skill3Text, 110),
                        captioned("_ui_gamer_skill_04", &B::skill4Text, 110)})
        .spacing(8)
        .with<B>()
        .bind(&Member::dataBox);
}

// Panel is the page that owns the cards. It must be named at the call, since no argument reveals
// it, and it needs a memberBox member for the cards to bind to.
template <class Panel>
std::vector<Node> gamerCards(bool withViews) {
    std::vector<Node> cards;
    for (int i = 0; i < kGamerCards; ++i) {
        const std::string name = "Gamer Card " + std::to_string(i + 1);
        // On the players page the three views lie over one another in a stack and take the width
        // that the summary leaves; the overview's cards carry a wider summary and no views.
        if (withViews)
            cards.push_back(
                memberCard(name, gamerSummary(64, 250),
                           {Stack("Views", {contractView(), statsView(), dataView()}).flex(1, 0)}));
        else
            cards.push_back(memberCard(name, gamerSummary(52, 300), {}));
        // The cards are built in order 1 to 8 and bind to the same field, with only their object
        // names to tell them apart.
        cards.back().bindings.push_back(bindingTo(&Panel::memberBox));
    }
    return cards;
}

// --- Staff and sponsor cards ---

// A post of the overview: portrait, name, salary and quality; the buttons of the full card.
Node overviewStaffCard(const char* titleKey) {
    auto smallButton = [](const char* key, const char* name) {
        return Button(key).name(name).height(36).font(18);
    };
    // Stacked in the same place as the unavailable form below, so only one of the two should be
    // visible at a time; Staff holds a reference to each for that.
    Node available =
        Row("Available",
            {Image("Portrait").size(56, 56).bind(&Staff::avatarImage),
             Column("Names",
                    {Value("Name", 22).bold().fit(TextFit::Ellipsis).bind(&Staff::nameText),
                     Value("Salary", 18).bind(&Staff::salaryText),
                     Meter("Quality").height(10).bind(&Staff::qualitySlider)})
                 .spacing(2)
                 .flex(1, 0),
             smallButton("_ui_staff_replace", "Replace").bind(&Staff::hireWithStaffButton),
             smallButton("_ui_staff_fire", "Fire").bind(&Staff::fireButton)})
            .spacing(8)
            .align(Align::Center)
            .bind(&Staff::availableBox);
    // Hire is a separate button from Replace, bound to another field, and of the two it alone
    // reports the hiring objective.
    Node unavailable =
        Row("Unavailable",
            {Label("_ui_staff_empty_post").font(20).color(palette::muted).flex(1, 0),
             ReportsObjective(
                 smallButton("_ui_staff_hire", "Hire").bind(&Staff::hireWithoutStaffButton),
                 DB::CEOMissionObjective::EVENT_BUTTON_HIRE_SELECTED)})
            .spacing(8)
            .align(Align::Center)
            .bind(&Staff::unavailableBox);
    // Staff sits on the inner stack, so the title stays outside the component. Nothing but the
    // title key sets one post's card apart from another, so keep the order coach, marketing,
    // psychologist that the staff page and the house panel use too.
    return Column(titleKey, {Label(titleKey).font(18).color(palette::muted),
                             Stack("Staff Card", {std::move(available), std::move(unavailable)})
                                 .with<Staff>()
                                 .bind(&Overview::staffBox)})
        .spacing(4)
        .padding(10, 8)
        .color(palette::bar);
}

// A sponsor of the overview, reduced to its logo, name and season money; the empty place's text
// and its button to hire marketing staff.
Node overviewSponsorCard(int place) {
    Node active =
        Row("Active",
            {Image("Logo").size(56, 56).bind(&Sponsor::sponsorImage),
             Column(
                 "Names",
                 {Value("Name", 22).bold().fit(TextFit::Ellipsis).bind(&Sponsor::nameText),
                  Value("Season Prize", 18).fit(TextFit::Ellipsis).bind(&Sponsor::seasonPrizeText)})
                 .spacing(2)
                 .flex(1, 0)})
            .spacing(8)
            .align(Align::Center)
            .bind(&Sponsor::activePanel);
    // The text wraps instead of ending in an ellipsis, so the reason for the empty place can be
    // read in full beside the button.
    Node disabled = Row("Disabled", {Label("_ui_sponsor_empty_slot")
                                         .name("Blocked Text")
                                         .font(18)
                                         .fit(TextFit::Wrap)
                                         .flex(1, 0)
                                         .bind(&Sponsor::blockedByStaffText),
                                     Button("_ui_sponsor_hire_marketing")
                                         .name("Hire")
                                         .height(36)
                                         .font(18)
                                         .bind(&Sponsor::hireButton)})
                        .spacing(8)
                        .align(Align::Center)
                        .bind(&Sponsor::disabledPanel);
    // The place counts from 1 and serves only the object's name. The height of 76 less two
    // paddings of 8 leaves 60, enough for the logo's 56.
    return Stack("Overview Sponsor " + std::to_string(place),
                 {std::move(active), std::move(disabled)})
        .height(76)
        .padding(10, 8)
        .color(palette::bar)
        .with<Sponsor>();
}

// --- Pages ---

Node overviewPage() {
    // Money and staff share a fixed column of 470, and the sponsors have one of 420. With two gaps
    // of 28 that takes 946; the gamers get the rest, of which their cards need 690.
    Node money = Column("Money", {heading("_ui_team_overview_week"),
                                  figure("_ui_team_overview_income",
                                         Value("Income", 24).bold().bind(&Overview::incomeText)),
                                  figure("_ui_team_overview_outlay",
                                         Value("Outlay", 24).bold().bind(&Overview::outlayText)),
                                  figure("_ui_team_overview_money",
                                         Value("Money", 24).bold().bind(&Overview::balanceText)),
                                  heading("_ui_team_overview_staff"),
                                  overviewStaffCard("_ui_ceo_infohouse_coach"),
                                  overviewStaffCard("_ui_ceo_infohouse_marketing"),
                                  overviewStaffCard("_ui_ceo_infohouse_psychologist")})
                     .spacing(10)
                     .width(470);
    Node sponsors =
        Column("Sponsors", {heading("_ui_team_overview_sponsors"), overviewSponsorCard(1),
                            overviewSponsorCard(2), overviewSponsorCard(3)})
            .spacing(10)
            .width(420);
    Node gamers =
        Column("Gamers", {heading("_ui_team_overview_gamers"),
                          Grid("Cards", gamerCards<Overview>(false)).cells(340, 76, 2).spacing(10)})
            .spacing(10)
            .flex(1, 0);
    return Row("Overview", {std::move(money), std::move(sponsors), std::move(gamers)})
        .spacing(28)
        .flex(1, 1)
        .with<ui::ConsolePadNavigation>()
        .with<Overview>()
        .bind(&Overview::padNavigation)
        .bind(&Screen::overviewPanel);
}

Node playersPage() {
    auto view = [](const char* key, const char* name, engine::Ref<engine::ui::Button> Players::*f) {
        return Button(key).name(name).height(44).width(220).font(20).bind(f);
    };
    // The view buttons belong to the page and not to a card, so one press can serve all the cards
    // held in Players::memberBox.
    return Column("Gamers",
                  {Row("Views",
                       {view("_ui_team_players_contract", "Contract", &Players::contractButton),
                        view("_ui_team_players_stats", "Stats", &Players::statsButton),
                        view("_ui_team_players_data", "Data", &Players::dataButton)})
                       .spacing(10),
                   Grid("Cards", gamerCards<Players>(true)).cells(816, 116, 2).spacing(12)})
        .spacing(14)
        .flex(1, 1)
        .with<ui::ConsolePadNavigation>()
        .with<Players>()
        .bind(&Players::padNavigation)
        .bind(&Screen::playersPanel);
}

// The line carries a CanvasGroup, so its look can be changed as a whole without touching the
// label. The lines bind to one staff_texts field and must stay in the order of the posts.
Node staffLine(const char* key) {
    return Row(key, {Label(key).font(18).fit(TextFit::Ellipsis)})
        .with<engine::ui::CanvasGroup>()
        .bind(&House::staff_texts);
}

Node housePanel() {
    // Padding of 14 leaves 360 - 2 * 14 = 332 inside, enough for the photo's 300. The internet
    // value alone has a fixed width: its 200 and the gap of 10 leave 122 for the caption, and a
    // longer text is cut instead of widening the row.
    return Column("House",
                  {heading("_ui_team_house_title"),
                   Value("Name", 24).bold().fit(TextFit::Ellipsis).bind(&House::houseName),
                   Image("Photo").size(300, 120).bind(&House::casaPhoto),
                   figure("_ui_changehouse_rent", Value("Rent", 18).bind(&House::alquilerText)),
                   figure("_ui_changehouse_internet", Value("Internet", 18)
                                                          .width(200)
                                                          .fit(TextFit::Ellipsis)
                                                          .bind(&House::internetText)),
                   figure("_ui_changehouse_pc_level",
                          Value("PC", 18).bind(&House::levelComponentsText)),
                   figure("_ui_changehouse_initiative",
                          Value("Initiative", 18).bind(&House::initiativeIncreaseText)),
                   figure("_ui_changehouse_followers",
                          Value("Followers", 18).bind(&House::maxfollowersText)),
                   figure("_ui_changehouse_moving_cost",
                          Value("Moving", 18).bind(&House::costeMudanzaText)),
                   Label("_ui_team_house_staff").font(18).color(palette::muted),
                   staffLine("_ui_ceo_infohouse_coach"), staffLine("_ui_ceo_infohouse_marketing"),
                   staffLine("_ui_ceo_infohouse_psychologist"),
                   Button("_ui_team_house_all_houses")
                       .name("All Houses")
                       .height(44)
                       .font(20)
                       .bind(&House::allHousesButton)})
        .spacing(6)
        .padding(14, 12)
        .width(360)
        .color(palette::bar)
        .with<House>();
}

Node staffPage() {
    // Wraps the shared full staff card for this page: the button makes the card itself a click
    // target, and ConsolePadBox goes with the ConsolePadBoxGroup on the page's row.
    auto post = [](const char* key) {
        return Column(
                   key,
                   {heading(key),
                    Node(
                        staffCardLayout().with<engine::ui::Button>().with<ui::ConsolePadBox>().bind(
                            &StaffPanel::staffBoxes))})
            .spacing(8);
    };
    // The house panel ends the row but carries no ConsolePadBox of its own, unlike the three staff
    // cards before it.
    return Row("Staff", {post("_ui_ceo_infohouse_coach"), post("_ui_ceo_infohouse_marketing"),
                         post("_ui_ceo_infohouse_psychologist"), housePanel()})
        .spacing(16)
        .flex(1, 1)
        .with<ui::ConsolePadBoxGroup>()
        .with<StaffPanel>()
        .bind(&StaffPanel::boxShortcutGroup)
        .bind(&Screen::staffPanel);
}

// The second and third places' hire buttons, for the pad.
Binding hireButtonOf(engine::Ref<engine::GameObject> Sponsors::*field) {
    // Works from outside the card: it looks down for the Sponsor component and up for the page,
    // then stores the button's object in the page. The button reference is itself filled by a
    // binding inside the card, so this returns false while that one has not run. The field is
    // captured by value because the function runs after this call has returned.
    return [field](engine::GameObject& object) {
        auto* card = object.getComponentInChildren<Sponsor>(true);
        auto* owner = object.getComponentInParent<Sponsors>();
        if (!card || !owner || !card->hireButton) return false;
        owner->*field = engine::Ref<engine::GameObject>(&card->hireButton->gameObject());
        return true;
    };
}

Node sponsorsPage() {
    std::vector<Node> places;
    const char* titles[] = {"_ui_team_sponsor_place_1", "_ui_team_sponsor_place_2",
                            "_ui_team_sponsor_place_3"};
    for (int i = 0; i < 3; ++i) {
        Node place = Column(titles[i], {heading(titles[i]),
                                        Node(sponsorCardLayout().bind(&Sponsors::sponsorBox))})
                         .spacing(8);
        // Goes on the column around the card, from where the card is found among the children. The
        // first place hands no hire button to the page.
        if (i == 1) place.bindings.push_back(hireButtonOf(&Sponsors::HireSecondSponsorButton));
        if (i == 2) place.bindings.push_back(hireButtonOf(&Sponsors::HireThirdSponsortButton));
        places.push_back(std::move(place));
    }
    return Row("Sponsors", std::move(places))
        .spacing(24)
        .flex(1, 1)
        .with<Sponsors>()
        .bind(&Screen::sponsorsPanel);
}

Node conferenceSelector() {
    using DB::KYNConferences;
    // The entries are listed in this order, with Global first, and each item is built from its
    // conference value.
    std::vector<Node> items;
    for (KYNConferences conference :
         {KYNConferences::Global, KYNConferences::west_europe, KYNConferences::east_europe,
          KYNConferences::america, KYNConferences::asia_oceania, KYNConferences::Cont_Europe,
          KYNConferences::Cont_America})
        items.push_back(conferenceDropdownItem(conference));
    return listedClubDropdown("Conference", std::move(items), 48, 40)
        .width(300)
        .bind(&Relations::conferenceFilterDropdown);
}

// The relations list's columns: team, level, league, relation, friendlies.
constexpr float kTeamColumn = 420, kLevelColumn = 90, kLeagueColumn = 300, kRelationColumn = 420,
                kFriendlyColumn = 120;

Node relationsHeader() {
    auto caption = [](const char* key, float width) {
        return Label(key).font(18).color(palette::muted).width(width).fit(TextFit::Ellipsis);
    };
    // Uses the same column widths, spacing of 12 and side padding of 16 as teamRelationRowLayout,
    // so the captions stand over their columns; change one and the other must follow. The columns
    // take 1350, the four gaps 48 and the padding 32, together 1430.
    return Row("Header", {caption("_ui_team_relations_team", kTeamColumn),
                          caption("_ui_team_relations_level", kLevelColumn),
                          caption("_ui_team_relations_league", kLeagueColumn),
                          caption("_ui_team_relations_relation", kRelationColumn),
                          caption("_ui_team_relations_friendlies", kFriendlyColumn)})
        .spacing(12)
        .padding(16, 0);
}

Node relationsPage() {
    // The row layout is built twice, once for the list and once for the copies that go with
    // teamBox; both calls use the same function, so the two cannot drift apart.
    return Column("Relations", {Row("Filter", {Label("_ui_team_relations_conference").font(20),
                                               conferenceSelector()})
                                    .spacing(12),
                                relationsHeader(),
                                ScrollList("Teams", teamRelationRowLayout())
                                    .spacing(4)
                                    .flex(1, 1)
                                    .bind(&Relations::parent)
                                    .copies(&Relations::teamBox, teamRelationRowLayout())})
        .spacing(10)
        .flex(1, 1)
        .with<ui::ConsolePadNavigation>()
        .with<Relations>()
        .bind(&Relations::padNavigation)
        .bind(&Screen::relationsPanel);
}

}  // namespace

Node teamRelationRowLayout() {
    // Inner widths follow from the columns: the team name gets 420 - 40 - 36 - 2 * 10 = 324, the
    // league name 300 - 32 - 8 = 260 and the relation name 420 - 220 - 10 = 190. The logo of 40
    // fits the height of 56 - 2 * 6 = 44.
    Node row =
        Row("Team Row",
            {Row("Team",
                 {Image("Logo").size(40, 40).bind(&RelationRow::teamIcon),
                  Image("Flag").size(36, 24).bind(&RelationRow::countryIcon),
                  Value("Name", 22).flex(1, 0).fit(TextFit::Ellipsis).bind(&RelationRow::teamName)})
                 .spacing(10)
                 .width(kTeamColumn)
                 .align(Align::Center),
             Value("Level", 22).bold().width(kLevelColumn).bind(&RelationRow::levelText),
             Row("League", {Image("League Icon").size(32, 32).bind(&RelationRow::leagueIconImage),
                            Value("League Name", 20)
                                .flex(1, 0)
                                .fit(TextFit::Ellipsis)
                                .bind(&RelationRow::leagueNameText)})
                 .spacing(8)
                 .width(kLeagueColumn)
                 .align(Align::Center),
             Row("Relation",
                 {Meter("Relation Bar").size(220, 14).bind(&RelationRow::relationSlider),
                  Value("Relation Name", 20)
                      .flex(1, 0)
                      .fit(TextFit::Ellipsis)
                      .bind(&RelationRow::relationText)})
                 .spacing(10)
                 .width(kRelationColumn)
                 .align(Align::Center),
             Value("Friendlies", 22).width(kFriendlyColumn).bind(&RelationRow::friendlyText)})
            .spacing(12)
            .height(56)
            .padding(16, 6)
            .color(palette::bar)
            .with<engine::ui::Button>()
            .with<RelationRow>()
            .bind(&RelationRow::rowbutton);
    // Has to come before the row is moved into the wrappers below, because the moved node is the
    // one that gets built.
    row.bindings.push_back(tintedByItsButton());
    // A club's profile holds the meeting the story asks for.
    return StartsMission(
        ReportsObjective(std::move(row),
                         DB::CEOMissionObjective::EVENT_BUTTON_PROFILE_TEAM_SELECTED),
        DB::CEOMissions::TASK_TEAM_MEETING);
}

Node teamLayout() {
    // The five pages start hidden, so the stack shows nothing until the screen picks one through
    // its bound panels. The ToggleGroup must stay on the Tabs row, since the tabs look for it
    // among their parents. The relations tab alone carries a tutorial tag and reports an
    // objective, which the relations step of the missions depends on.
    return Column("Club",
                  {Row("Tabs", {tab("_ui_team_tab_overview", &Screen::resumenButton),
                                tab("_ui_team_tab_players", &Screen::playersButton),
                                tab("_ui_team_tab_staff", &Screen::staffButton),
                                tab("_ui_team_tab_sponsors", &Screen::sponsorsButton),
                                ReportsObjective(
                                    tagged(tab("_ui_team_tab_relations", &Screen::relationsButton),
                                           "TUTORIAL_RELATIONS_TAB"),
                                    DB::CEOMissionObjective::EVENT_BUTTON_TAB_RELATION_SELECTED)})
                       .spacing(8)
                       .with<engine::ui::ToggleGroup>()
                       .with<ui::ConsolePadNavTop>(),
                   Stack("Pages", {StartsHidden(overviewPage()), StartsHidden(playersPage()),
                                   StartsHidden(staffPage()), StartsHidden(sponsorsPage()),
                                   StartsHidden(relationsPage())})
                       .flex(1, 1)})
        .spacing(12);
}

}  // namespace layout

/*
 * Builds the gamer's card and the smaller boxes with a gamer's contract, skills, condition,
 * statistics and heroes. The full card is the base: the narrow, match day and two-row variants
 * call its builder and then edit the returned tree in place, so bindings made once in the full
 * card hold in the variants too. Those edits find their parts by node name, child position and
 * child count. Renaming or reordering parts of the full card therefore makes an edit skip silently
 * or take the wrong node, and the helpers near the top have to change along with it.
 */
#include "ui/layouts/framework/gamer_layouts.h"

#include <string>
#include <vector>

#include "ui/framework/ui_tooltip.h"
#include "ui/layouts/framework/hero_box_layouts.h"
#include "ui/layouts/framework/resource_picture.h"
#include "ui/layouts/framework/widget_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using engine::ui::TextFit;
using Card = ui::UICEOCommonGamerAvatarBox;

namespace {

// Fully transparent, so that a bar painted with it lets the bar underneath show through.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kDebuff{0.86f, 0.3f, 0.24f, 1};
// A resource name handed to ResourcePicture, not the name of a node.
constexpr const char* kCaptainPicture = "TeamRoles/sprite_role_captain";

// The portrait's corner mark of a gamer playing below his skills (banned, injured, penalised).
ImagePart debuffMark() {
    // Sits in the corner opposite the captain's mark, so a gamer can show both at once. The sign
    // is a literal, hence unlocalized.
    return Image("Debuff")
        .size(32, 32)
        .color(kDebuff)
        .anchor(Edge::TopRight)
        .contains({Label("!").unlocalized().font(24).bold().textAlign(HorizontalAlign::Center)})
        .bind(&Card::debuffImage);
}

// A caption over its value.
Node captioned(const char* captionKey, Node value) {
    // The caption is the first child and the value the second. skillCaptioned and oneFigureALine
    // take the front child to be the caption, so this order has to stay. The key also becomes the
    // column's name.
    return Column(std::string(captionKey),
                  {Label(captionKey).font(20).color(palette::muted), std::move(value)})
        .spacing(2);
}

// A skill's caption over its figure: a caption too long for its share of the card goes on
// over a second line.
Node skillCaptioned(const char* captionKey, Node value) {
    Node figure = captioned(captionKey, std::move(value));
    // Works because captioned puts the caption first; the value keeps its own fit.
    figure.children.front().fit = engine::ui::TextFit::Wrap;
    return figure;
}

// The narrow card's sizes. The least caption size that stays 11 pixels high on a 720-line screen.
constexpr float kCaptionFont = 17;
// The header's full name and country, which wrap over the card's width.
constexpr float kHeaderTextFont = 18;
// Down from 34 in the full card's header.
constexpr float kNickFont = 30;
// The card's parts close up to leave the wrapped header its lines.
constexpr float kHeaderSpacing = 2;
// Replaces the full card's spacing of 10 between its parts.
constexpr float kCardSpacing = 3;
// Half the full card's padding of 16, which gives a narrow card 16 more of width for its content.
constexpr float kCardPadding = 8;
// The rating beside the position's name: two figures whole, the name the rest.
constexpr float kRatingFont = 24;
// Used as a minimum width, in place of the fixed 72 that the rating has in the full card.
constexpr float kRatingWidth = 32;

// A row of captions over their figures, laid one caption and its figure to a line: ten cards
// across the screen leave each caption too little width beside the others. A caption that
// still does not fit beside its figure goes on over a second line, whole.
void oneFigureALine(Node& row) {
    // Changes the direction of the existing nodes instead of building new ones, so the values keep
    // their bindings. Both levels turn round: the row of figures becomes a column, and each
    // figure, a column of caption and value, becomes a row.
    row.kind = Kind::Column;
    row.spacing = 2;
    for (Node& figure : row.children) {
        figure.kind = Kind::Row;
        figure.spacing = 4;
        figure.align = Align::Center;
        // front() on an empty vector is undefined, so a figure without children is passed over.
        if (figure.children.empty()) continue;
        Node& caption = figure.children.front();
        // The caption takes the width that the value leaves. With a zero minimum it may become
        // narrower than its text, so it wraps instead of pushing the value off the card.
        caption.flexWidth = 1;
        caption.minWidth = 0;
        caption.fontSize = kCaptionFont;
        caption.fit = TextFit::Wrap;
    }
}

// The position's name goes under its icon and the tier, over a second line when it has two
// words, with the rating beside it: beside them all, a narrow card leaves it no width.
void positionOnItsOwnLine(Node& row) {
    // Counts on the order that gamerCardHeader gives: icon, name, tier, an optional contract role,
    // and the rating last. The caller has checked that there are at least four children. Moving
    // the name out leaves an emptied node at index 1, so the other positions do not shift.
    Node name = std::move(row.children[1]);
    name.fit = TextFit::Wrap;
    name.fontSize = kCaptionFont;
    name.flexWidth = 1;
    name.minWidth = 0;
    Node rating = std::move(row.children.back());
    // Takes away the fixed width of 72 set by the header, so that the minimum below governs
    // instead.
    rating.width = -1;
    rating.minWidth = kRatingWidth;
    rating.fontSize = kRatingFont;
    std::vector<Node> marks;
    // Gathers what is neither the name nor the rating. With five children, i takes 0, 2 and 3:
    // icon, tier and contract role. With four it takes 0 and 2. The bound is written as i + 1 <
    // size so that an empty row could not wrap the unsigned count round.
    for (size_t i = 0; i + 1 < row.children.size(); ++i)
        if (i != 1) marks.push_back(std::move(row.children[i]));
    std::vector<Node> nameAndRating;
    nameAndRating.push_back(std::move(name));
    nameAndRating.push_back(std::move(rating));
    // Comes after the last move out of the row; what is cleared here are emptied nodes.
    row.children.clear();
    row.children.push_back(Row("Marks", std::move(marks)).spacing(4));
    row.children.push_back(
        Row("Name And Rating", std::move(nameAndRating)).spacing(4).align(Align::Center));
    // The row node itself stays and only changes direction, so its name and its place in the
    // header are kept.
    row.kind = Kind::Column;
    row.spacing = 0;
}

// The header's long texts read whole in a tenth of the screen: the full name goes on over a
// second line, and the country takes a line of its own under the flag and the age.
// A narrow card has no room for the face beside the names: a small face goes over them.
void faceOverTheHeader(Node& top) {
    constexpr float kNarrowFace = 56;
    // Goes ahead only when the row holds exactly the portrait and then the header. Any other shape
    // is left as it is, so a second call does nothing: by then the header is the single child.
    if (top.children.size() != 2 || top.children[0].name != "Portrait" ||
        top.children[1].name != "Header")
        return;
    Node face = std::move(top.children[0]);
    // The face goes from 160 square to 56. The minimum is set to the same figure so that a tight
    // column cannot squeeze it.
    face.width = face.height = kNarrowFace;
    face.minWidth = face.minHeight = kNarrowFace;
    Node header = std::move(top.children[1]);
    // The face becomes the header's first line, above the nick. The header has to be complete
    // before it is moved back into the row below.
    header.children.insert(header.children.begin(), std::move(face));
    top.children.clear();
    top.children.push_back(std::move(header));
}

// A narrow card's lines are few: the nick stands over the name and the surname, so the long
// name, which repeats the nick between them, goes.
void withoutLongName(Node& top) {
    // Both callers run this after wholeHeaderTexts, whose styling of the long name is then dropped
    // together with the node. The field bound to that text gets no binding from these variants, so
    // code that fills the card must allow for its absence.
    for (Node& header : top.children) {
        if (header.name != "Header") continue;
        std::erase_if(header.children, [](const Node& part) { return part.name == "Long Name"; });
    }
}

// Restyles the parts of the header by name. The two rows that it rebuilds, Position and Origin,
// are guarded by their child counts, and since each ends up with two children, a second pass
// leaves their structure alone.
void wholeHeaderTexts(Node& top) {
    for (Node& header : top.children) {
        if (header.name != "Header") continue;
        header.spacing = kHeaderSpacing;
        for (Node& part : header.children) {
            if (part.name == "Nick") part.fontSize = kNickFont;
            if (part.name == "Long Name" || part.name == "Name Surname") {
                part.fit = TextFit::Wrap;
                part.fontSize = kHeaderTextFont;
            }
            // Four is the least that the helper needs: icon, name, tier and rating. The contract
            // role makes it five.
            if (part.name == "Position" && part.children.size() >= 4) positionOnItsOwnLine(part);
            // From here on only the origin row is handled, and it must hold flag, country and age
            // in that order, as they are taken by index.
            if (part.name != "Origin" || part.children.size() != 3) continue;
            // The country is moved out first but added last, which puts it on a line of its own
            // below the flag and the age.
            Node country = std::move(part.children[1]);
            country.fit = TextFit::Wrap;
            country.fontSize = kHeaderTextFont;
            std::vector<Node> flagAndAge;
            flagAndAge.push_back(std::move(part.children[0]));
            flagAndAge.push_back(std::move(part.children[2]));
            part.kind = Kind::Column;
            part.spacing = 2;
            // The three nodes are held in locals by now, so the emptied ones can go before the new
            // lines are added.
            part.children.clear();
            part.children.push_back(Row("Flag And Age", std::move(flagAndAge)).spacing(8));
            part.children.push_back(std::move(country));
        }
    }
}

// The relation's caption stands over its bar: beside it, it leaves the bar no width.
void captionOverRelation(Node& condition) {
    // Looks for the relation row alone; the mood, injury and ban rows of the condition keep their
    // single lines.
    for (Node& row : condition.children) {
        if (row.name != "Relation" || row.children.empty()) continue;
        row.kind = Kind::Column;
        row.spacing = 2;
        Node& caption = row.children.front();
        // Lifts the fixed 140 that the caption has in the full card, so that it can use the
        // column's whole width.
        caption.width = -1;
        caption.fontSize = kCaptionFont;
        caption.fit = TextFit::Wrap;
        // The bar and its figure side by side under the caption.
        if (row.children.size() == 3) {
            // Taken by position: the bar is the second child and its figure the third. A row with
            // another number of children keeps them stacked under the caption.
            std::vector<Node> bar;
            bar.push_back(std::move(row.children[1]));
            bar.push_back(std::move(row.children[2]));
            // Keeps the caption and drops the two emptied nodes. The caption reference above
            // points into this vector and must not be used after the push_back that follows, which
            // may move the storage.
            row.children.resize(1);
            row.children.push_back(
                Row("Bar And Value", std::move(bar)).spacing(4).align(Align::Center));
        }
    }
}

}  // namespace

// Builds the names, origin and position lines, for the avatar card and for callers that want a
// header without the contract role. The names given to the nodes here are what the narrow variants
// search for.
Node gamerCardHeader(bool withContractRole, float spacing) {
    // The order matters to positionOnItsOwnLine, which takes the second child to be the position's
    // name.
    std::vector<Node> position{
        Image("Position Icon").size(32, 32).bind(&Card::rolImage),
        Label("").name("Position").font(22).flex(1, 0).bind(&Card::rolText),
        Image("Tier").size(32, 32).bind(&Card::tierIcon),
    };
    // One node has two bindings, its image and its tooltip component, so the picture and its
    // explanation stay together. It goes between the tier and the rating.
    if (withContractRole)
        position.push_back(withTooltipPanel(Image("Contract Role")
                                                .size(32, 32)
                                                .with<ui::UIAddTooltip>()
                                                .bind(&Card::contractRoleImage)
                                                .bind(&Card::contractTooltip)));
    // Added after the optional role so that the rating is last in either case, which is how
    // positionOnItsOwnLine finds it.
    position.push_back(Value("Rating", 40)
                           .bold()
                           .width(72)
                           .textAlign(HorizontalAlign::Right)
                           .bind(&Card::ratingText));
    return Column("Header",
                  {
                      Value("Nick", 34).bold().bind(&Card::nameText),
                      Value("Long Name", 22).bind(&Card::nameLongText),
                      Value("Name Surname", 22).bind(&Card::nameSurnameText),
                      Row("Origin",
                          {
                              Image("Flag").size(36, 24).bind(&Card::countryImage),
                              Label("").name("Country").font(22).flex(1, 0).bind(
                                  &Card::countryNameText),
                              Value("Age", 22).width(48).bind(&Card::ageText),
                          })
                          .spacing(8),
                      Row("Position", std::move(position)).spacing(8),
                  })
        .spacing(spacing)
        .flex(1, 0);
}

// The full card, and the source tree of the three avatar card variants further down. Its marks,
// panels and texts are bound here once.
GamerPart<Card> gamerAvatarBoxLayout() {
    // The raw image and the avatar button fill the same square, and the two corner marks come last
    // so that they lie over both. The whole stack is named for faceOverTheHeader, which shrinks it
    // as one piece.
    Node portrait = Stack("Portrait",
                          {
                              RawImage("Animated Portrait").bind(&Card::avatarImageRaw),
                              Button("").name("Avatar").unlocalized().bind(&Card::avatarImage),
                              // The card shows its marks for the gamer it is given.
                              StartsHidden(ResourcePicture("Captain", kCaptainPicture, 32)
                                               .anchor(Edge::TopLeft)
                                               .bind(&Card::capitainImage)),
                              StartsHidden(debuffMark()),
                          })
                        .size(160, 160);
    Node header = gamerCardHeader(true, 4);
    // The injury, ban and relation lines are bound as whole rows besides their texts, so each can
    // be shown or hidden as a unit, caption and icon included. The relation row holds caption, bar
    // and figure in the order that captionOverRelation expects.
    Node condition =
        Column(
            "Condition",
            {
                Row("Mood",
                    {
                        withTooltipPanel(Image("Mood Icon")
                                             .size(32, 32)
                                             .with<ui::UIAddTooltip>()
                                             .bind(&Card::relationshipImage)
                                             .bind(&Card::moodStateTooltip)),
                        Label("")
                            .name("Diet Hint")
                            .font(20)
                            .flex(1, 0)
                            .bind(&Card::relationshipText),
                    })
                    .spacing(8),
                Row("Injury",
                    {
                        Image("Injury Icon").size(32, 32).bind(&Card::injuriesImage),
                        Label("_ui_gamer_card_injured").font(20),
                        Value("Injury Left", 20).flex(1, 0).bind(&Card::injuryRemainingText),
                    })
                    .spacing(8)
                    .bind(&Card::injuryBox),
                Row("Ban",
                    {
                        Image("Ban Icon").size(32, 32).bind(&Card::bannedImage),
                        Label("_ui_gamer_card_banned").font(20),
                        Value("Ban Left", 20).flex(1, 0).bind(&Card::bannedRemainingText),
                    })
                    .spacing(8)
                    .bind(&Card::BanBox),
                Row("Relation",
                    {
                        Label("_ui_gamer_card_relation").font(20).width(140),
                        Meter("Relation Bar").height(16).flex(1, 0).bind(&Card::teamRelationSlider),
                        Value("Relation Value", 20).width(56).bind(&Card::teamRelationText),
                    })
                    .spacing(8)
                    .bind(&Card::relationBox),
            })
            .spacing(6);
    Node personality =
        Row("Personality",
            {
                captioned("_ui_gamer_card_conflict", Value("Conflict", 22).bind(&Card::Conflict)),
                captioned("_ui_gamer_card_ambition", Value("Ambition", 22).bind(&Card::Ambition)),
            })
            .spacing(16);
    // Both texts wrap, as talents and their descriptions vary in length. The narrow card removes
    // the second text by its name.
    Node captain = Column("Captain Talent",
                          {
                              Value("Talent", 22)
                                  .bold()
                                  .fit(engine::ui::TextFit::Wrap)
                                  .bind(&Card::captainSkillTittle),
                              Value("Talent Description", 18)
                                  .fit(engine::ui::TextFit::Wrap)
                                  .bind(&Card::captainSkillDesc),
                          })
                       .spacing(2);
    // The order is significant: the two-row variant puts the first two figures on one line and the
    // last two on the other, and it does so only when there are exactly four.
    Node skills =
        Row("Skills",
            {
                skillCaptioned("_ui_gamer_skill_01", Value("Attack", 26).bind(&Card::attackText)),
                skillCaptioned("_ui_gamer_skill_02", Value("Dodge", 26).bind(&Card::dodgeText)),
                skillCaptioned("_ui_gamer_skill_03", Value("Damage", 26).bind(&Card::damageText)),
                skillCaptioned("_ui_gamer_skill_04", Value("Defense", 26).bind(&Card::defenseText)),
            })
            .spacing(12);
    // The available panel has to stay the first child of the stack, because the variants reach the
    // card's content through children.front(). The empty slot's panel is left untouched by them
    // and looks the same in each variant.
    return Stack("Gamer Card",
                 {
                     Column("Available",
                            {
                                Row("Top", {std::move(portrait), std::move(header)}).spacing(12),
                                std::move(condition),
                                std::move(personality),
                                std::move(captain),
                                std::move(skills),
                            })
                         .padding(16)
                         .spacing(10)
                         .bind(&Card::availableBox),
                     Column("Unavailable", {Label("_ui_gamer_card_empty_slot")
                                                .font(28)
                                                .textAlign(HorizontalAlign::Center)
                                                .color(palette::muted)})
                         .align(Align::Center)
                         .bind(&Card::unavailableBox),
                 })
        .width(520)
        .color(palette::panel)
        .with<Card>();
}

GamerPart<ui::UICEOCommonGamerContractBox> gamerContractBoxLayout() {
    using B = ui::UICEOCommonGamerContractBox;
    // Five figures in cells of 180, three to a line, make a line of three and a line of two. Three
    // cells, two gaps of 8 and 12 of padding on either side come to 580 in width.
    return Grid("Contract Box",
                {
                    captioned("_ui_gamer_card_age", Value("Age", 26).bind(&B::age)),
                    captioned("_ui_gamer_card_salary", Value("Salary", 26).bind(&B::salary)),
                    captioned("_ui_gamer_card_clause", Value("Clause", 26).bind(&B::clausule)),
                    captioned("_ui_gamer_card_years", Value("Years", 26).bind(&B::contractyears)),
                    captioned("_ui_gamer_card_role", Value("Role", 26).bind(&B::contractRoleText)),
                })
        .cells(180, 64, 3)
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerDataBox> gamerDataBoxLayout() {
    using B = ui::UICEOCommonGamerDataBox;
    // Shows the same four skill captions as the full card, bound to a component of its own, so the
    // figures can stand without the rest of the card.
    return Row("Data Box",
               {
                   skillCaptioned("_ui_gamer_skill_01", Value("Skill 1", 26).bind(&B::skill1Text)),
                   skillCaptioned("_ui_gamer_skill_02", Value("Skill 2", 26).bind(&B::skill2Text)),
                   skillCaptioned("_ui_gamer_skill_03", Value("Skill 3", 26).bind(&B::skill3Text)),
                   skillCaptioned("_ui_gamer_skill_04", Value("Skill 4", 26).bind(&B::skill4Text)),
               })
        .padding(12)
        .spacing(16)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerSkillsSlidersBox> gamerSkillsSlidersBoxLayout() {
    using B = ui::UICEOCommonGamerSkillsSlidersBox;
    using SliderField = engine::Ref<engine::ui::Slider> B::*;
    // One line of the table below: the caption's key, and the two sliders of the same skill as
    // pointers to members, so that a single loop can build the rows.
    struct Skill {
        const char* key;
        SliderField base;
        SliderField bonus;
    };
    // Base and bonus sliders are paired by number. A mismatch here would compile, as the fields
    // share one type, and would show one skill's preview under another's bar.
    const Skill skills[] = {{"_ui_gamer_skill_01", &B::skill1Slider, &B::bonus1Slider},
                            {"_ui_gamer_skill_02", &B::skill2Slider, &B::bonus2Slider},
                            {"_ui_gamer_skill_03", &B::skill3Slider, &B::bonus3Slider},
                            {"_ui_gamer_skill_04", &B::skill4Slider, &B::bonus4Slider}};
    std::vector<Node> rows;
    // The preview comes first and lies under the base, whose clear colour lets it through. A
    // preview reaching 75 under a base at 60 is seen past the base's end, and one no longer than
    // the base stays covered. The caption's fixed 140 starts the bars at the same place in each
    // row.
    for (const Skill& skill : skills)
        rows.push_back(Row(skill.key,
                           {
                               Label(skill.key).font(20).width(140),
                               Stack("Bars",
                                     {
                                         Meter("Preview").bind(skill.bonus),
                                         Meter("Base").color(kClear).bind(skill.base),
                                     })
                                   .height(16)
                                   .flex(1, 0),
                           })
                           .spacing(8));
    return Column("Skills Sliders Box", std::move(rows))
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerGeneralBox> gamerGeneralBoxLayout() {
    using B = ui::UICEOCommonGamerGeneralBox;
    // Taking the member pointer as a parameter lets one helper bind four different sliders. The
    // declared Node return turns the typed row into the common node type that the column's list
    // holds.
    auto bar = [](const char* key, engine::Ref<engine::ui::Slider> B::*field) -> Node {
        return Row(key,
                   {Label(key).font(20).width(140), Meter("Bar").height(16).flex(1, 0).bind(field)})
            .spacing(8);
    };
    return Column("General Box",
                  {
                      bar("_ui_gamer_card_energy", &B::energySlider),
                      bar("_ui_gamer_card_mood", &B::moodSlider),
                      bar("_ui_gamer_card_focus", &B::focoSlider),
                      bar("_ui_gamer_card_teamwork", &B::teamworkSlider),
                  })
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerStatsBox> gamerStatsBoxLayout() {
    using B = ui::UICEOCommonGamerStatsBox;
    // Eight figures, four to a line, fill two lines. The width comes to four cells of 140, three
    // gaps of 8 and 24 of padding, 608 in all. The order here is the reading order on the screen.
    return Grid("Stats Box",
                {
                    captioned("_ui_gamer_card_games_won",
                              Value("Games Won", 26).bind(&B::gamesWonText)),
                    captioned("_ui_gamer_card_mvp", Value("MVP", 26).bind(&B::mvpText)),
                    captioned("_ui_gamer_card_kills", Value("Kills", 26).bind(&B::killsText)),
                    captioned("_ui_gamer_card_deaths", Value("Deaths", 26).bind(&B::deathsText)),
                    captioned("_ui_gamer_card_wins", Value("Wins", 26).bind(&B::winsText)),
                    captioned("_ui_gamer_card_draws", Value("Draws", 26).bind(&B::drawText)),
                    captioned("_ui_gamer_card_loses", Value("Loses", 26).bind(&B::losesText)),
                    captioned("_ui_gamer_card_average", Value("Average", 26).bind(&B::avarageText)),
                })
        .cells(140, 64, 4)
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerHeroChance> gamerHeroChanceLayout() {
    using B = ui::UICEOCommonGamerHeroChance;
    // These captions come from captioned rather than skillCaptioned, so they are not set to wrap.
    return Row("Hero Chance",
               {
                   captioned("_ui_gamer_card_hit_chance", Value("Hit", 26).bind(&B::hitChanceText)),
                   captioned("_ui_gamer_card_dodge_chance",
                             Value("Dodge", 26).bind(&B::dodgeChanceText)),
                   captioned("_ui_gamer_card_my_tower",
                             Value("My Tower", 26).bind(&B::myTowerHPText)),
                   captioned("_ui_gamer_card_rival_tower",
                             Value("Rival Tower", 26).bind(&B::rivalTowerHPText)),
               })
        .padding(12)
        .spacing(16)
        .color(palette::bar)
        .with<B>();
}

// The caller chooses how many hero cards there are and how many go on a line: 5 cards in 2 columns
// make three lines, the last with one card. A count of zero gives an empty grid.
GamerPart<ui::UICEOCommonGamerHeroesBox> gamerHeroesBoxLayout(int cards, int columns) {
    std::vector<Node> boxes;
    // Names count from 1 while the index counts from 0, so the first card is "Hero 1". No box is
    // bound to a field here; name and order tell them apart.
    for (int i = 0; i < cards; ++i)
        boxes.push_back(heroBoxCompactLayout().name("Hero " + std::to_string(i + 1)));
    // With two columns the box is 532 wide: two cells of 250, a gap of 8 and 24 of padding.
    return Grid("Heroes Box", std::move(boxes))
        .cells(250, 112, columns)
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<ui::UICEOCommonGamerHeroesBox>();
}

GamerPart<Card> narrowGamerAvatarBoxLayout() {
    // Held as a plain Node while it is edited, and wrapped in its typed part again on return. The
    // edits do not touch the component at the root, so callers can bind the result just like the
    // full card.
    Node card = gamerAvatarBoxLayout();
    // front() is used below, so a card without children is returned unchanged.
    if (card.children.empty()) return GamerPart<Card>(std::move(card));
    // The front child is the available panel; its spacing goes from 10 to 3 and its padding from
    // 16 to 8.
    card.children.front().spacing = kCardSpacing;
    card.children.front().padding = {kCardPadding, kCardPadding, kCardPadding, kCardPadding};
    // Each part is matched by the name that the full card gives it. A part with an unknown name
    // passes through as it was.
    for (Node& part : card.children.front().children) {
        if (part.name == "Top") {
            // The texts are rearranged while the header still stands beside the portrait;
            // faceOverTheHeader then moves the finished header as a whole.
            wholeHeaderTexts(part);
            withoutLongName(part);
            faceOverTheHeader(part);
        } else if (part.name == "Captain Talent") {
            // The talent's name only: its description is on the gamer's full card.
            std::erase_if(part.children,
                          [](const Node& text) { return text.name == "Talent Description"; });
        } else if (part.name == "Condition") {
            captionOverRelation(part);
        } else if (part.name == "Skills") {
            oneFigureALine(part);
        } else if (part.name == "Personality") {
            // Its values are words: each stays under its caption, the two one above the other.
            part.kind = Kind::Column;
            part.spacing = 2;
        }
    }
    return GamerPart<Card>(std::move(card));
}

GamerPart<Card> matchDayGamerAvatarBoxLayout() {
    // Starts from the narrow card, so whatever changes there shows here too. The one difference is
    // that the conflict and ambition figures are gone, and with them the binding of their two
    // fields.
    Node card = narrowGamerAvatarBoxLayout();
    if (!card.children.empty())
        std::erase_if(card.children.front().children,
                      [](const Node& part) { return part.name == "Personality"; });
    return GamerPart<Card>(std::move(card));
}

GamerPart<Card> gamerAvatarBoxSkillsInTwoRowsLayout() {
    // Starts from the full card, not the narrow one, so the portrait stays beside the header and
    // the spacing, padding and relation line are unchanged.
    Node card = gamerAvatarBoxLayout();
    if (card.children.empty()) return GamerPart<Card>(std::move(card));
    for (Node& part : card.children.front().children) {
        // The full name goes on over a second line rather than be cut; the nick stands once.
        if (part.name == "Top") {
            // The header gets the narrow card's font sizes and its split position and origin lines
            // too, since the same helper does them all.
            wholeHeaderTexts(part);
            withoutLongName(part);
        }
        // The split below is meant for exactly four figures; with another number the row stays in
        // one line.
        if (part.name != "Skills" || part.children.size() != 4) continue;
        std::vector<Node> hero, core;
        for (size_t i = 0; i < part.children.size(); ++i) {
            Node figure = std::move(part.children[i]);
            // Equal shares in both lines put the third figure under the first and the fourth under
            // the second. Indices 0 and 1 go to the upper line, 2 and 3 to the lower.
            figure.flexWidth = 1;
            (i < 2 ? hero : core).push_back(std::move(figure));
        }
        part.kind = Kind::Column;
        part.spacing = 6;
        // The figures now live in the two vectors, so the emptied nodes go before the new lines
        // take their place.
        part.children.clear();
        part.children.push_back(Row("Hero Skills", std::move(hero)).spacing(12));
        part.children.push_back(Row("Core Skills", std::move(core)).spacing(12));
    }
    return GamerPart<Card>(std::move(card));
}

}  // namespace layout

#include "ui/layouts/framework/gamer_layouts.h"

#include <string>

#include "ui/framework/ui_tooltip.h"
#include "ui/layouts/framework/hero_box_layouts.h"
#include "ui/toolkit/palette.h"

namespace layout {

using namespace toolkit;
using engine::ui::HorizontalAlign;
using Card = ui::UICEOCommonGamerAvatarBox;

namespace {

constexpr engine::Color kClear{0, 0, 0, 0};

// A caption over its value.
Node captioned(const char* captionKey, Node value) {
    return Column(std::string(captionKey),
                  {Label(captionKey).font(20).color(palette::muted), std::move(value)})
        .spacing(2);
}

LabelPart value(const char* name, float font = 26) {
    return Label("").name(name).unlocalized().font(font);
}

}  // namespace

GamerPart<Card> gamerAvatarBoxLayout() {
    Node portrait =
        Stack("Portrait",
              {
                  RawImage("Animated Portrait").bind(&Card::avatarImageRaw),
                  Button("").name("Avatar").unlocalized().bind(&Card::avatarImage),
                  Image("Captain").size(32, 32).anchor(Edge::TopLeft).bind(&Card::capitainImage),
                  Image("Debuff").size(32, 32).anchor(Edge::TopRight).bind(&Card::debuffImage),
              })
            .size(160, 160);
    Node header =
        Column(
            "Header",
            {
                value("Nick", 34).bold().bind(&Card::nameText),
                value("Long Name", 22).bind(&Card::nameLongText),
                value("Name Surname", 22).bind(&Card::nameSurnameText),
                Row("Origin",
                    {
                        Image("Flag").size(36, 24).bind(&Card::countryImage),
                        Label("").name("Country").font(22).flex(1, 0).bind(&Card::countryNameText),
                        value("Age", 22).width(48).bind(&Card::ageText),
                    })
                    .spacing(8),
                Row("Position",
                    {
                        Image("Position Icon").size(32, 32).bind(&Card::rolImage),
                        Label("").name("Position").font(22).flex(1, 0).bind(&Card::rolText),
                        Image("Tier").size(32, 32).bind(&Card::tierIcon),
                        Image("Contract Role")
                            .size(32, 32)
                            .with<ui::UIAddTooltip>()
                            .bind(&Card::contractRoleImage)
                            .bind(&Card::contractTooltip),
                        value("Rating", 40)
                            .bold()
                            .width(72)
                            .textAlign(HorizontalAlign::Right)
                            .bind(&Card::ratingText),
                    })
                    .spacing(8),
            })
            .spacing(4)
            .flex(1, 0);
    Node condition =
        Column("Condition",
               {
                   Row("Mood",
                       {
                           Image("Mood Icon")
                               .size(32, 32)
                               .with<ui::UIAddTooltip>()
                               .bind(&Card::relationshipImage)
                               .bind(&Card::moodStateTooltip),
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
                           value("Injury Left", 20).flex(1, 0).bind(&Card::injuryRemainingText),
                       })
                       .spacing(8)
                       .bind(&Card::injuryBox),
                   Row("Ban",
                       {
                           Image("Ban Icon").size(32, 32).bind(&Card::bannedImage),
                           Label("_ui_gamer_card_banned").font(20),
                           value("Ban Left", 20).flex(1, 0).bind(&Card::bannedRemainingText),
                       })
                       .spacing(8)
                       .bind(&Card::BanBox),
                   Row("Relation",
                       {
                           Label("_ui_gamer_card_relation").font(20).width(140),
                           Slider("Relation Bar")
                               .height(16)
                               .flex(1, 0)
                               .bind(&Card::teamRelationSlider),
                           value("Relation Value", 20).width(56).bind(&Card::teamRelationText),
                       })
                       .spacing(8),
               })
            .spacing(6);
    Node personality =
        Row("Personality",
            {
                captioned("_ui_gamer_card_conflict", value("Conflict", 22).bind(&Card::Conflict)),
                captioned("_ui_gamer_card_ambition", value("Ambition", 22).bind(&Card::Ambition)),
            })
            .spacing(16);
    Node captain = Column("Captain Talent",
                          {
                              value("Talent", 22).bold().bind(&Card::captainSkillTittle),
                              Label("")
                                  .name("Talent Description")
                                  .unlocalized()
                                  .font(18)
                                  .fit(engine::ui::TextFit::Wrap)
                                  .bind(&Card::captainSkillDesc),
                          })
                       .spacing(2);
    Node skills =
        Row("Skills",
            {
                captioned("_ui_gamer_skill_01", value("Attack").bind(&Card::attackText)),
                captioned("_ui_gamer_skill_02", value("Dodge").bind(&Card::dodgeText)),
                captioned("_ui_gamer_skill_03", value("Damage").bind(&Card::damageText)),
                captioned("_ui_gamer_skill_04", value("Defense").bind(&Card::defenseText)),
            })
            .spacing(12);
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
    return Grid("Contract Box",
                {
                    captioned("_ui_gamer_card_age", value("Age").bind(&B::age)),
                    captioned("_ui_gamer_card_salary", value("Salary").bind(&B::salary)),
                    captioned("_ui_gamer_card_clause", value("Clause").bind(&B::clausule)),
                    captioned("_ui_gamer_card_years", value("Years").bind(&B::contractyears)),
                    captioned("_ui_gamer_card_role", value("Role").bind(&B::contractRoleText)),
                })
        .cells(180, 64, 3)
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerDataBox> gamerDataBoxLayout() {
    using B = ui::UICEOCommonGamerDataBox;
    return Row("Data Box",
               {
                   captioned("_ui_gamer_skill_01", value("Skill 1").bind(&B::skill1Text)),
                   captioned("_ui_gamer_skill_02", value("Skill 2").bind(&B::skill2Text)),
                   captioned("_ui_gamer_skill_03", value("Skill 3").bind(&B::skill3Text)),
                   captioned("_ui_gamer_skill_04", value("Skill 4").bind(&B::skill4Text)),
               })
        .padding(12)
        .spacing(16)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerSkillsSlidersBox> gamerSkillsSlidersBoxLayout() {
    using B = ui::UICEOCommonGamerSkillsSlidersBox;
    using SliderField = engine::Ref<engine::ui::Slider> B::*;
    struct Skill {
        const char* key;
        SliderField base;
        SliderField bonus;
    };
    const Skill skills[] = {{"_ui_gamer_skill_01", &B::skill1Slider, &B::bonus1Slider},
                            {"_ui_gamer_skill_02", &B::skill2Slider, &B::bonus2Slider},
                            {"_ui_gamer_skill_03", &B::skill3Slider, &B::bonus3Slider},
                            {"_ui_gamer_skill_04", &B::skill4Slider, &B::bonus4Slider}};
    std::vector<Node> rows;
    for (const Skill& skill : skills)
        rows.push_back(Row(skill.key,
                           {
                               Label(skill.key).font(20).width(140),
                               Stack("Bars",
                                     {
                                         Slider("Preview").bind(skill.bonus),
                                         Slider("Base").color(kClear).bind(skill.base),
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
    auto bar = [](const char* key, engine::Ref<engine::ui::Slider> B::*field) -> Node {
        return Row(key, {Label(key).font(20).width(140),
                         Slider("Bar").height(16).flex(1, 0).bind(field)})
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
    return Grid(
               "Stats Box",
               {
                   captioned("_ui_gamer_card_games_won", value("Games Won").bind(&B::gamesWonText)),
                   captioned("_ui_gamer_card_mvp", value("MVP").bind(&B::mvpText)),
                   captioned("_ui_gamer_card_kills", value("Kills").bind(&B::killsText)),
                   captioned("_ui_gamer_card_deaths", value("Deaths").bind(&B::deathsText)),
                   captioned("_ui_gamer_card_wins", value("Wins").bind(&B::winsText)),
                   captioned("_ui_gamer_card_draws", value("Draws").bind(&B::drawText)),
                   captioned("_ui_gamer_card_loses", value("Loses").bind(&B::losesText)),
                   captioned("_ui_gamer_card_average", value("Average").bind(&B::avarageText)),
               })
        .cells(140, 64, 4)
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerHeroChance> gamerHeroChanceLayout() {
    using B = ui::UICEOCommonGamerHeroChance;
    return Row("Hero Chance",
               {
                   captioned("_ui_gamer_card_hit_chance", value("Hit").bind(&B::hitChanceText)),
                   captioned("_ui_gamer_card_dodge_chance",
                             value("Dodge").bind(&B::dodgeChanceText)),
                   captioned("_ui_gamer_card_my_tower", value("My Tower").bind(&B::myTowerHPText)),
                   captioned("_ui_gamer_card_rival_tower",
                             value("Rival Tower").bind(&B::rivalTowerHPText)),
               })
        .padding(12)
        .spacing(16)
        .color(palette::bar)
        .with<B>();
}

GamerPart<ui::UICEOCommonGamerHeroesBox> gamerHeroesBoxLayout(int cards, int columns) {
    std::vector<Node> boxes;
    for (int i = 0; i < cards; ++i)
        boxes.push_back(heroBoxCompactLayout().name("Hero " + std::to_string(i + 1)));
    return Grid("Heroes Box", std::move(boxes))
        .cells(250, 112, columns)
        .padding(12)
        .spacing(8)
        .color(palette::bar)
        .with<ui::UICEOCommonGamerHeroesBox>();
}

Node gamerCardScreenLayout() {
    return Row("Body",
               {
                   Column("Gamer", {gamerAvatarBoxLayout(), gamerHeroesBoxLayout(2, 1)})
                       .spacing(12),
                   Column("Details",
                          {
                              gamerContractBoxLayout(),
                              gamerDataBoxLayout(),
                              gamerSkillsSlidersBoxLayout(),
                              gamerGeneralBoxLayout(),
                              gamerStatsBoxLayout(),
                          })
                       .spacing(12)
                       .flex(1, 0),
               })
        .padding(24)
        .spacing(24);
}

}  // namespace layout

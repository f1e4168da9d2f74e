/*
 * Checks the boxes that show a gamer's details: skills as texts and bars, contract, general data,
 * stats, lane chances and heroes. Tests make a box from its layout with build, fill it with Init,
 * and compare texts, slider values and colours. Several fill the same box again, at times with
 * null, since what a refill leaves alone matters as much as what it writes. The contract test also
 * starts a club mode, because the warning colour depends on which team the club owns.
 */
#include <string>
#include <vector>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "data/catalogs/heroes.h"
#include "data/club/team_data.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gamer_card_fixture.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace {

// Looks the colour up in the shared interface colours, so the expected values follow the palette
// instead of repeating its numbers.
engine::Color colorOf(const char* key) {
    return ui::ColorHolderAsset::interfaceColors()->GetColor(key);
}

// The colour sits on the Image of the slider's fill object, not on the slider itself.
engine::Color fillOf(const engine::ui::Slider& slider) {
    return slider.fillRect->gameObject().getComponent<engine::ui::Image>()->color;
}

// Takes the layout as a callable without arguments and calls it here, so a layout that needs an
// argument is wrapped in a lambda. The box is looked up on the expanded root itself, so it has to
// sit there and not on a child.
template <class Box, class Layout>
Box* build(Layout layout) {
    engine::GameObject& root = toolkit::expand(layout(), *engine::GameObject::create("Boxes"));
    return root.getComponent<Box>();
}

// The club mode with its managers found and nothing else started.
class ClubOnlyMode : public club::GameMode_CEO {
  public:
    // Waits for nothing, so the mode can be used right after startRoutine, without running a
    // frame.
    engine::Routine InitializeAll() override {
        findManagers();
        findClubManagers();
        co_return;
    }
};

class GamerDetailBoxesTest : public GamerCardTest {
  protected:
    // A hero whose stats are +8 attack, +8 defence, 0 core attack and -5 core defence.
    static DB::CCeo_List_Heroes hero() {
        DB::CCeo_List_Heroes h;
        h.id = 9901;
        h.attack = 8;
        h.defense = 8;
        h.nexus_attack = 0;
        h.nexus_defense = -5;
        return h;
    }
};

// The base skills are 60 except the second, set to 245. Adding 8 would give 253, so the preview
// stops at 250 and shows only the 5 points really gained, while the first skill shows 60 + 8 = 68
// with the full bonus.
TEST_F(GamerDetailBoxesTest, TheHeroPreviewAddsTheStatsUpTo250) {
    auto gamer = addGamer(8601);
    gamer->Skill2 = 245;
    auto* data = build<ui::UICEOCommonGamerDataBox>(layout::gamerDataBoxLayout);
    data->Init(gamer);
    // A marker text tells a field that was left alone from one that was written again with its old
    // value.
    data->skill3Text->setText("kept");
    data->showHoverStats(hero());
    EXPECT_EQ(data->skill1Text->text(), "68(+8)");
    EXPECT_EQ(data->skill2Text->text(), "250(+5)");
    EXPECT_EQ(data->skill3Text->text(), "kept") << "a stat of 0 leaves the text";
    EXPECT_EQ(data->skill4Text->text(), "55(-5)");
    EXPECT_EQ(data->skill1Text->color, colorOf("positive_result"));
    EXPECT_EQ(data->skill3Text->color, engine::Color::white());
    EXPECT_EQ(data->skill4Text->color, colorOf("negative_result"));
    // Works from the gamer's own 245 and not from the previewed 250: 245 + 8 = 253.
    data->setHeroStats(hero());
    EXPECT_EQ(data->skill2Text->text(), "253") << "unclamped, without brackets";
    data->clearHoverStats();
    EXPECT_EQ(data->skill1Text->text(), "60");
    EXPECT_EQ(data->skill1Text->color, engine::Color::white());

    auto* bars = build<ui::UICEOCommonGamerSkillsSlidersBox>(layout::gamerSkillsSlidersBoxLayout);
    bars->Init(gamer);
    bars->showHoverStats(hero());
    // For a gain the base bar keeps the gamer's own value and the bonus bar carries the sum. With
    // a maximum of 250, a sum of 253 reads as a full bar.
    EXPECT_FLOAT_EQ(bars->skill2Slider->value(), 245);
    EXPECT_FLOAT_EQ(bars->bonus2Slider->maxValue(), 250);
    EXPECT_FLOAT_EQ(bars->bonus2Slider->normalizedValue(), 1) << "253 fills the bar";
    EXPECT_EQ(fillOf(*bars->bonus2Slider), colorOf("positive_result"));
    // A loss shortens the base bar and shows the lost part behind it.
    EXPECT_FLOAT_EQ(bars->skill4Slider->value(), 55);
    // The bonus bar holds the old 60 while the base bar drops to 60 - 5 = 55, so the stretch
    // between them is the loss.
    EXPECT_FLOAT_EQ(bars->bonus4Slider->value(), 60);
    EXPECT_EQ(fillOf(*bars->bonus4Slider), colorOf("negative_result"));
    EXPECT_FLOAT_EQ(bars->bonus3Slider->value(), 0);
    EXPECT_EQ(fillOf(*bars->skill1Slider), ui::UICEOCommonGamerSkillsSlidersBox::kBaseColor);
    bars->clearHoverStats();
    EXPECT_FLOAT_EQ(bars->bonus1Slider->value(), 0);
}

TEST_F(GamerDetailBoxesTest, ContractYearsWarnOnlyForTheClubsOwnEndingContracts) {
    auto* contract = build<ui::UICEOCommonGamerContractBox>(layout::gamerContractBoxLayout);
    auto own = addGamer(8701);
    addContract(8701, kClubTeam, 1);
    // The club's game mode, owning the club team kClubTeam.
    auto club = std::make_shared<DB::CCeo_Team_Data>();
    club->id = kClubTeam;
    DB::DAO::Ceo_Team_Data->save(club, false);
    // The mode learns its team from this history value, so it is written before Init runs. The
    // assertions below stop the test if the mode did not pick the team up.
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value = kClubTeam;
    auto* object = engine::GameObject::create("Club Mode");
    auto* mode = object->addComponent<ClubOnlyMode>();
    object->addComponent<club::GameMode_CEOTeam>();
    mode->startRoutine(mode->Init(nullptr));
    ASSERT_NE(club::GameMode_CEOTeam::Get(), nullptr);
    ASSERT_EQ(club::GameMode_CEOTeam::Get()->TeamId(), kClubTeam);
    const int clubTeam = kClubTeam;
    struct Case {
        int team;
        int years;
        const char* color;
    };
    // One year left warns only in the club's own team. The second case changes just the team and
    // the third just the years, so each condition is tested alone.
    for (const Case& c : {Case{clubTeam, 1, "negative_result"}, Case{kRivalTeam, 1, "text_blue"},
                          Case{clubTeam, 2, "text_blue"}}) {
        // The row is changed in place with no save, so the test counts on the DAO handing out the
        // row that the box reads in Init.
        auto row = DB::DAO::kyn_team_member->getByid_gamer(8701);
        row->id_team = c.team;
        row->years = c.years;
        contract->Init(own);
        EXPECT_EQ(contract->contractyears->text(), std::to_string(c.years));
        EXPECT_EQ(contract->contractyears->color, colorOf(c.color)) << c.team << " " << c.years;
        EXPECT_EQ(contract->salary->text(), core::LocaleManager::formatMoney(1500, 0));
    }
}

TEST_F(GamerDetailBoxesTest, AFreeAgentShowsDashesAndAnEmptyFillChangesNothing) {
    auto* contract = build<ui::UICEOCommonGamerContractBox>(layout::gamerContractBoxLayout);
    auto agent = addGamer(8702);
    // Team 0 makes the gamer a free agent: the row exists, but the contract fields show dashes,
    // while the age does not depend on a contract and stays.
    addContract(8702, 0);
    contract->Init(agent);
    for (engine::ui::Text* text : {contract->salary.get(), contract->clausule.get(),
                                   contract->contractyears.get(), contract->contractRoleText.get()})
        EXPECT_EQ(text->text(), "-");
    EXPECT_EQ(contract->age->text(), "21");
    // This box ignores null and keeps its last contents, unlike the stats and general boxes, which
    // hide themselves.
    contract->Init(nullptr);
    EXPECT_TRUE(contract->gameObject().activeSelf());
    EXPECT_EQ(contract->age->text(), "21");
}

TEST_F(GamerDetailBoxesTest, GeneralAndStatsBoxes) {
    auto gamer = addGamer(8801);
    auto* general = build<ui::UICEOCommonGamerGeneralBox>(layout::gamerGeneralBoxLayout);
    general->Init(gamer);
    EXPECT_FLOAT_EQ(general->moodSlider->value(), 70);
    auto* stats = build<ui::UICEOCommonGamerStatsBox>(layout::gamerStatsBoxLayout);
    stats->Init(gamer);
    for (engine::ui::Text* count : {stats->gamesWonText.get(), stats->mvpText.get(),
                                    stats->killsText.get(), stats->losesText.get()})
        EXPECT_EQ(count->text(), "99");
    EXPECT_EQ(stats->avarageText->text(), "9.9");
    stats->Init(nullptr);
    general->Init(nullptr);
    EXPECT_FALSE(stats->gameObject().activeSelf());
    EXPECT_FALSE(general->gameObject().activeSelf());
}

TEST_F(GamerDetailBoxesTest, LaneChancesHideWhileScoutingHasNotRevealedTheTactics) {
    auto* chance = build<ui::UICEOCommonGamerHeroChance>(layout::gamerHeroChanceLayout);
    chance->Init({}, {}, {}, {}, true, true, false, false);
    for (engine::ui::Text* text : {chance->hitChanceText.get(), chance->dodgeChanceText.get(),
                                   chance->myTowerHPText.get(), chance->rivalTowerHPText.get()})
        EXPECT_EQ(text->text(), "?");
    // The switch only takes effect on the next Refresh. No second Init is needed, so the box keeps
    // what it was first given.
    chance->useScoutingLevel = false;
    chance->Refresh(true, false);
    EXPECT_NE(chance->hitChanceText->text(), "?");
    EXPECT_EQ(chance->hitChanceText->text().back(), '%');
    EXPECT_TRUE(chance->attackerHasDragon);
}

}  // namespace

// The gamer's natural position is 2 throughout. Position 1 lists Top heroes, so the current lane
// wins over the natural one; position 6 is the bench and falls back to 2, which lists Mid heroes.
TEST_F(GamerDetailBoxesTest, TheHeroesBoxListsTheLaneHePlaysAndHisNaturalOneOnTheBench) {
    auto gamer = addGamer(8802);
    gamer->natural_position = 2;
    auto* box =
        build<ui::UICEOCommonGamerHeroesBox>([] { return layout::gamerHeroesBoxLayout(2); });
    // The lane is a pointer to a member, so one loop can check a different column of the hero row
    // in each case; a 1 there marks a hero for that lane.
    struct Case {
        int currentPosition;
        int DB::CCeo_List_Heroes::*lane;
    };
    for (const Case& c : {Case{1, &DB::CCeo_List_Heroes::Top}, Case{2, &DB::CCeo_List_Heroes::Mid},
                          Case{6, &DB::CCeo_List_Heroes::Mid}}) {
        SCOPED_TRACE(c.currentPosition);
        gamer->current_position = c.currentPosition;
        box->Init(gamer);
        // The count stays at two on every refill, so Init must not pile up cards from the earlier
        // cases.
        ASSERT_EQ(box->boxes.size(), 2u);
        for (const auto& card : box->boxes) {
            ASSERT_TRUE(card->hero);
            EXPECT_EQ((*card->hero).*c.lane, 1) << card->hero->id;
        }
    }
}

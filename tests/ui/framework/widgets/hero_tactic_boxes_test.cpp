/*
 * Checks the hero box, hero info and tactic box against a small club loaded from in-memory tables.
 * The fixture loads the tables, starts the club and fetches one hero and one tactic; tests then
 * set experience on the domain rows and fill a widget to see which level, bars, locks and pictures
 * it shows. Levels are derived from stored experience, so the rows are changed before the widget
 * is filled. A noted training port stands in for the training screen, so a test can see what a
 * click passes on. The last test checks that the layouts bind their fields.
 */
#include <memory>
#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/hub/dao.h"
#include "engine/ui/canvas.h"
#include "match/kyn_match_simulator.h"
#include "support/stand_in.h"
#include "ui/framework/interface_colors.h"
#include "ui/framework/widgets/team_training_port.h"
#include "ui/layouts/framework/hero_box_layouts.h"
#include "ui/layouts/framework/tactic_box_layouts.h"
#include "ui/toolkit/bind_check.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using engine::GameObject;

engine::Color colorOf(const char* key) {
    return ui::ColorHolderAsset::interfaceColors()->GetColor(key);
}
// Gives an empty string for a missing image or sprite, so a comparison fails with a readable
// message instead of reading through null.
std::string spriteName(const engine::ui::Image* image) {
    return image && image->sprite ? image->sprite->name : std::string();
}

// The training screen's side of a tactic choice, noted.
class NotedTraining : public ui::TeamTrainingScreenPort {
  public:
    // Keeps the address of the screen next to the tactic's id, so a test can check that the very
    // same screen was passed on.
    void selectTactic(engine::Component& screen, const DB::CCeo_Tactics_Qor& tactic) override {
        chosen.push_back({&screen, tactic.id});
    }
    std::vector<std::pair<engine::Component*, int>> chosen;
};

// A club of five gamers (ids 1 to 5), hero 7 with skills 5 and 12, tactic 3 with tactical
// skills 3 and 4, and a tactic level curve of 1000 experience per level.
class ClubWidgetsTest : public ClubTeamTest {
  protected:
    static constexpr int kHero = 7;
    static constexpr int kTactic = 3;

    void SetUp() override {
        ClubTeamTest::SetUp();
        loadClub({{1, kClub, 1}, {2, kClub, 2}, {3, kClub, 3}, {4, kClub, 4}, {5, kClub, 5}},
                 tableSection("Ceo_GameBalance", {"id", "value"},
                              {{"gb_Team_Training_Tactica_exp_multiplier", "1"},
                               {"gb_hero_exp_req_base", "100"},
                               {"gb_hero_exp_req_multiplier", "100"},
                               {"gb_Starts_Bonus_Heroe", "10"}}) +
                     tableSection("Ceo_List_Heroes",
                                  {"id", "loca_name", "type", "attack", "defense", "nexus_attack",
                                   "nexus_defense", "skill1Id", "skill2Id"},
                                  {{"7", "_hero_quill", "2", "16", "5", "7", "3", "5", "12"}}) +
                     tableSection("Ceo_List_Hero_Skills", {"id", "locale"},
                                  {{"5", "_skill_five"}, {"12", "_skill_twelve"}}) +
                     tableSection(
                         "Ceo_Tactics_Qor",
                         {"id", "tactic_type", "tactic_type_locale", "tactic_1_id", "tactic_2_id"},
                         {{"3", "balanced", "_tactic_balanced", "3", "4"}}) +
                     tableSection("Ceo_List_Tacticals_Skills", {"id", "locale"},
                                  {{"3", "_tactical_three"}, {"4", "_tactical_four"}}));
        // The experience multiplier is cached outside the fixture, so a value from an earlier test
        // could outlive the tables just loaded. It is dropped before the club starts.
        DB::CCeo_Gamer_Tactic_DomainDAO::dropMultiplierCache();
        startClub();
        // Fetched only after the tables are loaded. The assertion stops a test from running with a
        // null tactic or hero.
        tactic = DB::DAO::Ceo_Tactics_Qor->getByid(kTactic);
        hero = DB::DAO::Ceo_List_Heroes->getByid(kHero);
        ASSERT_TRUE(tactic && hero);
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
    }

    // The gamer's total hero experience that reaches exactly that level.
    static void setHeroLevel(int gamerId, int level) {
        auto row = DB::CCeo_Gamer_DomainDAO::getDomain(gamerId, kHero);
        row->domain_exp_points = DB::CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(level);
    }
    // The place in the list gives the gamer: index 0 is gamer 1, so five values cover the whole
    // club. Missing rows are made on the way.
    static void setTacticDomains(const std::vector<float>& domains) {
        for (size_t i = 0; i < domains.size(); ++i)
            DB::CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(kTactic, int(i) + 1)->domain =
                domains[i];
    }

    DB::CCeo_Tactics_QorPtr tactic;
    DB::CCeo_List_HeroesPtr hero;
    GameObject* canvas = nullptr;
};

// Level 2 opens the first skill only, level 4 opens both and level 1 neither. A locked skill is
// faded to 0.2 and has its block object switched on.
TEST_F(ClubWidgetsTest, TheGamersHeroLevelUnlocksTheSkillsAboveOneAndAboveThree) {
    struct Case {
        int level;
        float firstAlpha, secondAlpha;
        bool firstLocked, secondLocked;
    };
    for (const Case& c : {Case{2, 1, 0.2f, false, true}, Case{4, 1, 1, false, false},
                          Case{1, 0.2f, 0.2f, true, true}}) {
        SCOPED_TRACE(c.level);
        setHeroLevel(1, c.level);
        // Each case builds a new box, since a box remembers the gamer and state of its last fill.
        ui::UICEOCommonHeroBox& box = layout::buildHeroBox(*canvas);
        box.Init(hero, gamer(1));
        EXPECT_EQ(box.levelText->text(), std::to_string(c.level));
        EXPECT_EQ(box.levelText->color, colorOf("text_orange"));
        EXPECT_EQ(box.TotalLevelSlider->maxValue(), 5);
        EXPECT_EQ(box.TotalLevelSlider->value(), c.level);
        EXPECT_FLOAT_EQ(box.skill1->canvasGroup->alpha, c.firstAlpha);
        EXPECT_FLOAT_EQ(box.skill2->canvasGroup->alpha, c.secondAlpha);
        EXPECT_EQ(box.skill1->block->activeSelf(), c.firstLocked);
        EXPECT_EQ(box.skill2->block->activeSelf(), c.secondLocked);
    }
}

TEST_F(ClubWidgetsTest, AHeroCardNamesItsPicturesByTwoDigitIdsAndRatesTheHeroForTheGamer) {
    setHeroLevel(2, 3);
    ui::UICEOCommonHeroBox& box = layout::buildHeroBox(*canvas);
    box.Init(hero, gamer(2));
    // Hero 7 is padded to 07 and skill 5 to 05, while skill 12 already has two digits. Without the
    // padding the picture name would not match.
    EXPECT_EQ(spriteName(box.heroImage.get()), "HeroIcons/_ui_sprite_hero_07");
    EXPECT_EQ(box.heroImage->sprite->uv.x, 0);  // the icon, not the portrait
    EXPECT_EQ(spriteName(box.skill1->icon.get()), "Skills_Heroes/ico_heroes_skill_05");
    EXPECT_EQ(spriteName(box.skill2->icon.get()), "Skills_Heroes/ico_heroes_skill_12");
    // The expected numbers come from the match simulator, so the card has to show what the hero is
    // worth in this gamer's hands, not his bare table values. The second text is compared with
    // CoreDefense.
    match::TeamGlobalStats stats =
        match::KYNMatchSimulator::calculeStatsForGamerHero(*hero, *gamer(2));
    EXPECT_EQ(box.attackText->text(), std::to_string(stats.HeroAttack));
    EXPECT_EQ(box.defenseText->text(), std::to_string(stats.CoreDefense));

    ui::UICEOCommonHeroBox& card = *toolkit::expand(layout::heroBoxCompactLayout(true), *canvas)
                                        .getComponent<ui::UICEOCommonHeroBox>();
    // Pictures and skill icons depend on the hero alone, so this card is filled without a gamer.
    card.Init(hero, nullptr);
    EXPECT_EQ(card.heroImage->sprite->uv.x, 0.5f);  // the portrait
    EXPECT_EQ(spriteName(card.heroSkill2Icon.get()), "Skills_Heroes/ico_heroes_skill_12");
}

// At level 4 the second skill is open, and it is still open after a fill with a null gamer. That
// can only come from the gamer kept from the first fill. The same fill takes the level-up slider
// from 3 back to 0 and restores the normal text colour.
TEST_F(ClubWidgetsTest, ACardKeepsItsGamerAndALaterFillHidesTheLevelUp) {
    setHeroLevel(1, 4);
    ui::UICEOCommonHeroBox& box = layout::buildHeroBox(*canvas);
    box.Init(hero, gamer(1));
    box.setLvlUp(3);
    EXPECT_TRUE(box.lvlUpText->gameObject().activeSelf());
    EXPECT_EQ(box.lvlUpSlider->value(), 3);
    EXPECT_EQ(box.levelText->color, colorOf("positive_result"));

    box.setBarExp(1, 2);
    box.Init(hero, nullptr);  // the gamer of the last fill still counts
    EXPECT_FALSE(box.lvlUpText->gameObject().activeSelf());
    EXPECT_EQ(box.lvlUpSlider->value(), 0);
    EXPECT_EQ(box.preLvlSlider->value(), 0);
    EXPECT_EQ(box.levelText->color, colorOf("text_orange"));
    EXPECT_FLOAT_EQ(box.skill2->canvasGroup->alpha, 1);

    // Never given a gamer: no level, and the level-up colour stays.
    ui::UICEOCommonHeroBox& bare = layout::buildHeroBox(*canvas);
    // Sets the level-up colour first, so the test can see that a fill without any gamer does not
    // reset it.
    bare.setLvlUp(2);
    bare.Init(hero, nullptr);
    EXPECT_EQ(bare.levelText->color, colorOf("positive_result"));
    EXPECT_EQ(bare.levelText->text(), "0");
    EXPECT_TRUE(bare.skill2->block->activeSelf());  // as the layout has it
}

// The sliders follow the hero row in this order: ataSlider takes attack 16, defSlider defense 5,
// velSlider nexus_attack 7 and ArmSlider nexus_defense 3. The four values differ, so a swapped
// pair would show.
TEST_F(ClubWidgetsTest, HeroInfoShowsTheFourBaseStatsAndIgnoresNoHero) {
    ui::UICEOCommonHeroInfo& info = layout::buildHeroInfo(*canvas);
    // Hidden first, so that a Show with no hero that still opened the panel would be noticed.
    info.Hide();
    info.Show(nullptr);
    EXPECT_FALSE(info.gameObject().activeSelf());
    info.Show(hero);
    EXPECT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(info.ataSlider->value(), 16);
    EXPECT_EQ(info.defSlider->value(), 5);
    EXPECT_EQ(info.velSlider->value(), 7);
    EXPECT_EQ(info.ArmSlider->value(), 3);
}

// The team's level is the average of the five domains divided by 1000, and the rest is the
// progress. For 2000, 2000, 2000, 3000 and 3000 the average is 12000 / 5 = 2400, which gives level
// 2 and progress 0.4, the same as five times 2400.
TEST_F(ClubWidgetsTest, ATrainingResultShowsTheNewLevelOverTheOldOneOnALevelUp) {
    struct Case {
        std::vector<float> domains;
        bool levelUp;
        float teamWork, levelUpBar, progress;
    };
    const Case cases[] = {
        {{3000, 3000, 3000, 3000, 3000}, true, 2, 3, 0},
        {{3000, 3000, 3000, 3000, 3000}, false, 3, 0, 0},
        {{2400, 2400, 2400, 2400, 2400}, false, 2, 0, 0.4f},
        {{2000, 2000, 2000, 3000, 3000}, false, 2, 0, 0.4f},
    };
    for (const Case& c : cases) {
        // The sum serves only as a label that differs for each case: 6001, 6000, 4800 and 5000,
        // with the flag counting as 1 or 0.
        SCOPED_TRACE(c.domains[0] + c.domains[4] + c.levelUp);
        setTacticDomains(c.domains);
        ui::UICEOCommonTacticBox& box = layout::buildTacticBox(*canvas);
        box.InitAsResult(tactic, c.levelUp);
        EXPECT_EQ(box.levelUpText->gameObject().activeSelf(), c.levelUp);
        EXPECT_EQ(box.teamWorkSlider->maxValue(), 5);
        EXPECT_EQ(box.teamWorkSlider->value(), c.teamWork);
        EXPECT_EQ(box.levelUpSlider->value(), c.levelUpBar);
        EXPECT_NEAR(box.progressSlider->value(), c.progress, 1e-4);
        // A result is only for looking at: it takes no clicks and carries no selection mark.
        EXPECT_FALSE(box.tacticButton->interactable());
        EXPECT_FALSE(box.selectedImage->gameObject().activeSelf());
    }
}

// Each InitAsPreview replaces the handler of the one before. If handlers piled up, the second
// press would call back twice and picked would hold three entries instead of two.
TEST_F(ClubWidgetsTest, APreviewCallsItsCallbackAndWithoutOneTheButtonDoesNothing) {
    ui::UICEOCommonTacticBox& box = layout::buildTacticBox(*canvas);
    std::vector<ui::UICEOCommonTacticBox*> picked;
    // The handler holds a reference to the local picked, so it must not be called after the test
    // ends. The fill with a null callback at the end takes it off the button.
    box.InitAsPreview(tactic, [&picked](ui::UICEOCommonTacticBox& b) { picked.push_back(&b); });
    EXPECT_EQ(box.nameText->text(), "_tactic_balanced");
    EXPECT_EQ(spriteName(box.priorityImages[0].get()), "Skills_Tactical/ico_tactical_skill_03");
    EXPECT_EQ(spriteName(box.priorityImages[1].get()), "Skills_Tactical/ico_tactical_skill_04");
    EXPECT_EQ(spriteName(box.tacticSkillBoxes[1]->iconImage.get()),
              "Skills_Tactical/ico_tactical_skill_04");
    // A preview stands for no trained level, so the level bar, the progress and the level-up text
    // are hidden.
    EXPECT_FALSE(box.teamWorkSlider->gameObject().activeSelf());
    EXPECT_FALSE(box.progressSlider->gameObject().activeSelf());
    EXPECT_FALSE(box.levelUpText->gameObject().activeSelf());
    box.tacticButton->press();
    box.InitAsPreview(tactic, [&picked](ui::UICEOCommonTacticBox& b) { picked.push_back(&b); });
    box.tacticButton->press();
    EXPECT_EQ(picked, (std::vector<ui::UICEOCommonTacticBox*>{&box, &box}));  // one handler

    box.InitAsPreview(tactic, nullptr);
    EXPECT_EQ(box.tacticButton->onClick.listenerCount(), 0u);
}

TEST_F(ClubWidgetsTest, ATrainingChoiceHandsTheTacticToTheTrainingScreenAndMarksTheBox) {
    auto* training = standIn<ui::TeamTrainingScreenPort>(std::make_shared<NotedTraining>());
    // Any component can act as the screen here, since the box just passes it on to the port.
    auto* screen = GameObject::create("Training")->addComponent<engine::ui::Canvas>();
    ui::UICEOCommonTacticBox& box = layout::buildTacticBox(*canvas);
    box.Init(tactic, screen);
    EXPECT_FALSE(box.selectedImage->gameObject().activeSelf());
    EXPECT_FALSE(box.teamWorkSlider->interactable());
    box.tacticButton->press();
    // Has to stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(training->chosen.size(), 1u);
    EXPECT_EQ(training->chosen[0], (std::pair<engine::Component*, int>{screen, kTactic}));
    EXPECT_TRUE(box.selectedImage->gameObject().activeSelf());
    box.setNotSelected();
    EXPECT_FALSE(box.selectedImage->gameObject().activeSelf());

    // Levels 0 to 0: no level up next time, so no future level.
    box.SetFutureLevel();
    EXPECT_EQ(box.levelUpSlider->value(), 0);
    EXPECT_EQ(box.levelUpSlider->maxValue(), 5);

    // Without a training screen a click changes nothing.
    box.Init(tactic, nullptr);
    box.tacticButton->press();
    EXPECT_EQ(training->chosen.size(), 1u);
    EXPECT_FALSE(box.selectedImage->gameObject().activeSelf());
}

// Gamer 9 is not one of the club's five and starts without a row. Filling the box creates one at
// level 0, so a preview writes to the data as well as reading it.
TEST_F(ClubWidgetsTest, AnIndividualPreviewShowsTheGamersLevelAndMakesHisMissingRow) {
    ASSERT_EQ(DB::DAO::Ceo_Gamer_Tactic_Domain->fillByid_gamer(9).size(), 0u);
    ui::UICEOCommonTacticBox& box = layout::buildTacticBox(*canvas);
    box.InitAsIndividualPreview(tactic, 9);
    EXPECT_EQ(DB::DAO::Ceo_Gamer_Tactic_Domain->fillByid_gamer(9).size(), 1u);
    EXPECT_EQ(box.teamWorkSlider->value(), 0);

    // 2250 points make level 2 with 250 left over. That is a quarter of the next 1000, shown as 25
    // out of 100 on one slider and as 0.25 on the other.
    DB::CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(kTactic, 9)->domain = 2250;
    box.InitAsIndividualPreview(tactic, 9);
    EXPECT_EQ(box.teamWorkSlider->value(), 2);
    EXPECT_NEAR(box.expSlider->value(), 25, 1e-3);
    EXPECT_EQ(box.expSlider->maxValue(), 100);
    EXPECT_NEAR(box.progressSlider->value(), 0.25f, 1e-4);
}

TEST_F(ClubWidgetsTest, TheWidgetLayoutsLandEveryBind) {
    // Made before the layouts are built, so that it is there while their fields are bound.
    toolkit::BindCheck check;
    layout::buildHeroBox(*canvas);
    layout::buildHeroInfo(*canvas);
    layout::buildTacticBox(*canvas);
    toolkit::expand(layout::heroBoxCompactLayout(), *canvas);
    // An empty list of unlanded binds would also come from a check that saw no binds at all, so
    // the count must not be zero.
    EXPECT_NE(check.size(), 0u);
    EXPECT_EQ(check.unlanded(), std::vector<std::string>{});
}

}  // namespace

// The tactic panels of the match information screen and on their own: what the rival's panel
// hides until scouted, the tactic change, the map lanes' line-up, and the point rows.

#include <gtest/gtest.h>

#include "core/localization/locale_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "info/info_match_fixture.h"
#include "ui/club/match/ban_heroes_map_lane.h"
#include "ui/club/match/info/info_match_points.h"
#include "ui/club/match/match_tactics.h"
#include "ui/framework/widgets/gamer_hero_chance.h"

namespace {

using Panel = ui::UICEOInfoMatchTactic;

// Adds two ways of reading a tactic panel to the information screen's fixture, so that the club's
// and the rival's panels are checked by the same rules.
class InfoMatchTacticTest : public InfoMatchTest {
  protected:
    // The order is name, type, first skill, second skill; a hidden panel can then be compared with
    // four question marks in one go.
    static std::vector<std::string> texts(const Panel& panel) {
        return {shown(panel.tacticName), shown(panel.tacticTypeText), shown(panel.tacticSkill1Text),
                shown(panel.tacticSkill2Text)};
    }
    // Both the picture's colour and its border's tint have to be the grey one; a skill with only
    // one of them greyed does not count as greyed.
    static bool greyed(const Panel& panel, size_t index) {
        return panel.tacticSkillImages[index]->color == panel.greyScaleMaterial &&
               panel.tacticSkillBorderImages[index]->stateTint == panel.greyScaleMaterial;
    }
};

// The same checks run unscouted and then scouted, each time on a new screen opened after the flag
// is set. The club's panel is read in both runs, to show that the flag never touches it.
TEST_F(InfoMatchTacticTest, AnUnscoutedRivalsTacticIsHiddenTheClubsNever) {
    for (bool scouted : {false, true}) {
        SCOPED_TRACE(scouted);
        matchClub->seesRivalTactic = scouted;
        ui::UICEOInfoMatch& screen = opened();
        const Panel& rival = *screen.rightTactic;
        const Panel& club = *screen.leftTactic;
        // Scouted, the four texts only have to differ from this list somewhere; which texts they
        // are is not checked here.
        std::vector<std::string> hidden(4, "?");
        if (scouted)
            EXPECT_NE(texts(rival), hidden);
        else
            EXPECT_EQ(texts(rival), hidden);
        EXPECT_EQ(greyed(rival, 0), !scouted);
        EXPECT_EQ(greyed(rival, 1), !scouted);
        // Hidden or not, each skill shows a picture, never an empty square.
        for (const Panel* panel : {&rival, &club})
            for (const auto& image : panel->tacticSkillImages)
                EXPECT_TRUE(image->sprite && image->sprite->texture);
        EXPECT_NE(texts(club), hidden);
        EXPECT_FALSE(greyed(club, 0));
        EXPECT_FALSE(greyed(club, 1));
        // The rival's gamers show their heroes and skills only with the tactic scouted.
        const std::string unknownLevel =
            core::LocaleManager::getLiteral("_ui_info_match_level") + " ?";
        // The comparison is itself compared with the flag: the level must read as unknown when
        // unscouted and must not when scouted.
        EXPECT_EQ(shown(screen.rightGamersBox[0]->levelText) == unknownLevel, !scouted);
        EXPECT_NE(shown(screen.leftGamersBox[0]->levelText), unknownLevel);
    }
}

// The number is open as long as the scouting block is locked: 57 reads "57%" with its bars. Once
// the block is unlocked, the same chance turns into a question mark and the bars go.
TEST_F(InfoMatchTacticTest, TheRivalsInitiativeIsHiddenOnceScoutingIsUnlockedAndNotRevealed) {
    matchClub->chance = 57;
    struct Case {
        bool scoutingUnlocked;
        std::string text;
        bool bars;
    } cases[] = {{false, "57%", true}, {true, "?", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scoutingUnlocked);
        // Emptied for every case, so that only the block under test decides what is shown.
        matchClub->unlockedBlocks.clear();
        if (c.scoutingUnlocked) matchClub->unlockedBlocks.insert("HUD_PRESSET_SCOUTING");
        const Panel& rival = *opened().rightTactic;
        EXPECT_EQ(shown(rival.initiativeText), c.text);
        EXPECT_EQ(active(rival.initiativeBarsHolder), c.bars);
    }
}

// The two toggles swap the chooser and the analysis panel, one being hidden while the other shows.
// The choice is made by calling the chooser's callback directly, which leaves its cards and its
// accept button out of this test.
TEST_F(InfoMatchTacticTest, ChoosingATacticRedrawsTheClubsPanelWithItInPhaseNone) {
    Panel& club = *opened().leftTactic;
    // Starting from Pick makes the return to None visible after the choice.
    club.phase = ui::MapPhase::Pick;
    ASSERT_TRUE(club.uiTactics);
    club.changeTacticToggle->setIsOn(true);
    EXPECT_TRUE(club.uiTactics->gameObject().activeSelf());
    EXPECT_FALSE(active(club.analysisPanelGO));
    club.uiTactics->callback(DB::DAO::Ceo_Tactics_Qor->getByid(3));
    EXPECT_EQ(club.myTactic->id, 3);
    // Only the club's tactic is replaced; the rival's, 5, has to be carried over into the redraw.
    EXPECT_EQ(club.rivalTactic->id, 5);
    EXPECT_EQ(club.phase, ui::MapPhase::None);
    club.analysisTabToggle->setIsOn(true);
    EXPECT_FALSE(club.uiTactics->gameObject().activeSelf());
    EXPECT_TRUE(active(club.analysisPanelGO));
}

// The panel is put together by hand, without a layout, from four lanes and one hero chance. Its
// other widgets stay unset, so Init has to cope with a panel that has only these.
TEST_F(InfoMatchTacticTest, APanelWithMapLanesFillsThemByLaneAndNoHeroChances) {
    auto* object = engine::GameObject::create("Tactic Panel");
    auto* panel = object->addComponent<Panel>();
    for (int k = 0; k < 4; ++k) {
        auto* lane = engine::GameObject::create("Lane");
        lane->transform().setParent(&object->transform(), false);
        panel->mapLanes.emplace_back(lane->addComponent<ui::UICEOBanHeroesMapLane>());
    }
    auto* chance =
        engine::GameObject::create("Chance")->addComponent<ui::UICEOCommonGamerHeroChance>();
    panel->heroChances.emplace_back(chance);

    panel->Init(DB::DAO::Ceo_Tactics_Qor->getByid(3), DB::DAO::Ceo_Tactics_Qor->getByid(5),
                DB::DAO::kyn_team_data->getByid(1), DB::DAO::kyn_team_data->getByid(2),
                ui::MapPhase::Ban);
    // A missing gamer becomes 0, so it shows up as a wrong id in the comparison and is not
    // dereferenced.
    auto positions = [](const std::vector<DB::CGamer_Data_CeoPtr>& gamers) {
        std::vector<int> ids;
        for (const auto& gamer : gamers)
            ids.push_back(gamer ? gamer->id.get() : 0);
        return ids;
    };
    // Lanes 0, 1 and 3 hold positions 1, 2 and 4, and lane 2 holds positions 3 and 5 together.
    // With ids of team*10+position this gives 13 and 15 against 23 and 25 in lane 2.
    const std::vector<std::vector<int>> attackers{{11}, {12}, {13, 15}, {14}};
    const std::vector<std::vector<int>> defenders{{21}, {22}, {23, 25}, {24}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(positions(panel->mapLanes[k]->attackingGamers), attackers[k]);
        EXPECT_EQ(positions(panel->mapLanes[k]->defendingGamers), defenders[k]);
        EXPECT_TRUE(panel->mapLanes[k]->myTeamAttacks);
        EXPECT_EQ(panel->mapLanes[k]->phase, ui::MapPhase::Ban);
    }
    // The widget was registered before Init, so an empty list means that Init gave it no gamers.
    EXPECT_TRUE(chance->attackingGamers.empty());

    // The new phase must reach the lanes without a second Init.
    panel->changePhase(ui::MapPhase::Pick);
    EXPECT_EQ(panel->mapLanes[2]->phase, ui::MapPhase::Pick);
}

// Add and Less are switched by the row's level: at 0 Less is off, at the maximum Add is off, and
// one step down from 2/2 to 1/2 gives Add back.
TEST_F(InfoMatchTacticTest, APointRowAtTheMaximumTakesAddAgainAfterLess) {
    // The maximum is lowered before the rows are set up, so that two clicks are enough to reach
    // it.
    setBalance({{"gb_Max_bonus_points_per_attribute", "2"}});
    auto* root = engine::GameObject::create("Points");
    auto* points = root->addComponent<ui::UICEOInfoMatchAssignPoints>();
    toolkit::expandOnto(layout::infoMatchAssignPointsLayout(), *root);
    // Four points are more than the two that one row can take, so it is the row's maximum that
    // stops Add, not a lack of points.
    points->remainingPoints = 4;
    points->Init();
    ASSERT_EQ(points->categories.size(), 5u);
    EXPECT_EQ(points->categories[4]->category, ui::MatchBonusPointCategory::Iniciative);
    auto& row = *points->categories[0];
    EXPECT_EQ(shown(row.levelText), "0/2");
    EXPECT_FALSE(row.lessButton->interactable());
    row.addButton->onClick.invoke();
    row.addButton->onClick.invoke();
    EXPECT_EQ(shown(row.levelText), "2/2");
    EXPECT_EQ(shown(row.bonusText), "+2%");
    EXPECT_FALSE(row.addButton->interactable());
    EXPECT_TRUE(row.lessButton->interactable());
    row.lessButton->onClick.invoke();
    EXPECT_TRUE(row.addButton->interactable());
    EXPECT_EQ(shown(row.levelText), "1/2");

    // Without points to give no row can add.
    points->remainingPoints = 0;
    // Init has to run again for the rows to take in the new number of points.
    points->Init();
    for (const auto& category : points->categories)
        EXPECT_FALSE(category->addButton->interactable());
}

}  // namespace

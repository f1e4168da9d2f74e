// The favourite-team choice on a small world: the licensed teams in turn with wrap-around, one
// pose per gamer in the line-up, the choice stored so that a restart opens the menu, and no
// licensed team at all.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/ui/gui_type.h"
#include "club/house/spawner_fixture.h"
#include "core/game_mode/game_mode_main_menu.h"
#include "core/options/game_options.h"
#include "core/screens/screen_service.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "ui/frontend/team_select/team_select_layout.h"
#include "ui/frontend/team_select/team_select_render.h"
#include "ui/frontend/team_select/ui_main_select_team.h"

namespace {

using ui::TeamSelectRender;
using ui::UIMainSelectTeam;

// The full set of poses looked for in the line-up; a trigger missing here would make its slot look
// empty.
const char* const kPoseTriggers[] = {"AGGRESSIVE", "BALANCED", "DEFENSIVE", "WINNER", "SOCIAL"};

// Records the screens asked for, in order, whether they come through open or submit. It reports no
// screen as open and ignores close, so the tests read requests and not the state of a real screen.
class OpenedScreens : public core::ScreenService {
  public:
    bool isOpen(ui::GUIType) override { return false; }
    void open(ui::GUIType screen) override { opened.push_back(screen); }
    void submit(const core::ScreenRequest& request) override { opened.push_back(request.screen); }
    void close(ui::GUIType) override {}
    std::vector<ui::GUIType> opened;
};

// Licensed teams 10 (five gamers), 12 (two) and 13 (none); team 11 is not licensed.
class TeamSelectTest : public ClubStateTest {
  protected:
    // The order matters: prefabs are registered before anything is instantiated from them, stored
    // options are cleared before the options in memory, and the world is loaded before the mode
    // and the choice that work on it. The spawner manager sits on the mode's own object.
    void SetUp() override {
        ClubStateTest::SetUp();
        engine::Runtime& rt = engine::Runtime::get();
        house::registerSpawnerPrefabs(rt);
        // The characters carry an animator, so that their poses show.
        rt.registerPrefab(house::GameMode_SpawnerManager::kTemplatePrefab,
                          [](engine::GameObject& o) {
                              o.addComponent<house::SocialNPCController>();
                              o.addComponent<engine::Animator>();
                          });
        layout::registerTeamSelectPrefabs(rt);
        standIn<house::CharacterPartsPort>(std::make_shared<PlacingParts>());
        screens = standIn<core::ScreenService>(std::make_shared<OpenedScreens>());
        engine::PlayerPrefs::DeleteAll();
        core::GameOptions::resetForTesting();
        loadWorld(true);
        mode = makeMode<core::GameMode_MainMenu>();
        mode->setGameLoaded(true);
        mode->gameObject().addComponent<house::GameMode_SpawnerManager>();
        choiceObject = rt.instantiate(UIMainSelectTeam::kAssetName);
        ASSERT_NE(choiceObject, nullptr);
        choice = choiceObject->getComponent<UIMainSelectTeam>();
        ASSERT_NE(choice, nullptr);
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteAll();
        core::GameOptions::resetForTesting();
    }

    // Team 11 stays unlicensed whatever is passed, so true offers three of the four teams and
    // false offers none. Gamers 3 and 4 belong to both team 10 and team 12, and team 13 has no
    // member rows. The two bio tables hold the same five people.
    static void loadWorld(bool licensed) {
        const char* on = licensed ? "true" : "false";
        load(tableSection("Ceo_List_Init_Teams_Data",
                          {"id", "team_level", "name", "invented_name", "real_licence"},
                          {{"10", "90", "Alpha", "Invented A", on},
                           {"11", "80", "Beta", "Invented B", "false"},
                           {"12", "70", "Gamma", "Invented G", on},
                           {"13", "60", "Delta", "Invented D", on}}) +
             tableSection("Ceo_List_Init_team_members", {"id", "id_gamer", "id_team"},
                          {{"1", "1", "10"},
                           {"2", "2", "10"},
                           {"3", "3", "10"},
                           {"4", "4", "10"},
                           {"5", "5", "10"},
                           {"6", "3", "12"},
                           {"7", "4", "12"}}) +
             tableSection("Ceo_List_Init_Character_Bio", {"id", "Name", "sex"},
                          {{"1", "Ana", "2"},
                           {"2", "Bo", "1"},
                           {"3", "Cy", "1"},
                           {"4", "Di", "2"},
                           {"5", "Ed", "1"}}) +
             tableSection("Character_Bio", {"id", "Name", "sex"},
                          {{"1", "Ana", "2"},
                           {"2", "Bo", "1"},
                           {"3", "Cy", "1"},
                           {"4", "Di", "2"},
                           {"5", "Ed", "1"}}));
    }

    // The pose trigger fired on the character in each slot; "" for an empty slot.
    static std::vector<std::string> posesInSlots() {
        // The result has one entry per slot, in slot order. Without a live render it is empty,
        // which a caller notices by its size. Should several triggers be set on one animator, the
        // last in kPoseTriggers is the one reported.
        std::vector<std::string> poses;
        TeamSelectRender* render = TeamSelectRender::Get();
        if (!render) return poses;
        for (const auto& slot : render->gamerParentTransforms) {
            std::string pose;
            auto* animator = slot ? slot->getComponentInChildren<engine::Animator>(true) : nullptr;
            for (const char* trigger : kPoseTriggers)
                if (animator && animator->isTriggerSet(trigger)) pose = trigger;
            poses.push_back(pose);
        }
        return poses;
    }

    std::string shownName() const { return choice->teamName ? choice->teamName->text() : ""; }

    core::GameMode_MainMenu* mode = nullptr;
    OpenedScreens* screens = nullptr;
    engine::GameObject* choiceObject = nullptr;
    UIMainSelectTeam* choice = nullptr;
};

// Teams 10, 12 and 13 take the indices 0 to 2. The steps build on one another: back from 0 wraps
// to 2, forward from 2 wraps to 0, then on to 1 and back to 0.
TEST_F(TeamSelectTest, OnlyLicensedTeamsAreOfferedAndTheArrowsWrapAround) {
    choice->Init();
    ASSERT_EQ(choice->teams.size(), 3u);
    EXPECT_EQ(shownName(), "Alpha");
    const struct {
        const char* press;
        int step;
        int index;
        const char* name;
    } steps[] = {
        {"previous on the first", -1, 2, "Delta"},
        {"next on the last", 1, 0, "Alpha"},
        {"next", 1, 1, "Gamma"},
        {"previous", -1, 0, "Alpha"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.press);
        engine::ui::Button* arrow =
            s.step < 0 ? choice->prevButton.get() : choice->nextButton.get();
        ASSERT_NE(arrow, nullptr);
        arrow->onClick.invoke();
        EXPECT_EQ(choice->teamIndex, s.index);
        EXPECT_EQ(shownName(), s.name);
    }
}

TEST_F(TeamSelectTest, FiveGamersGetFiveDifferentPosesAndAShortTeamKeepsTheOtherSlots) {
    choice->Init();
    std::vector<std::string> poses = posesInSlots();
    ASSERT_EQ(poses.size(), 5u);
    // A set drops duplicates, so five entries mean five different poses. An empty slot would add
    // one "" and still be counted, which is why each pose is also checked for text.
    EXPECT_EQ(std::set<std::string>(poses.begin(), poses.end()).size(), 5u);
    for (const std::string& pose : poses)
        EXPECT_NE(pose, "");

    // Gamma has two gamers: the first two slots are refilled, the three others keep theirs.
    TeamSelectRender* render = TeamSelectRender::Get();
    ASSERT_NE(render, nullptr);
    // Index 4 lies beyond Gamma's two gamers, so this slot must not be touched by the switch.
    engine::GameObject* kept = render->gamerParentTransforms[4].get();
    ASSERT_NE(kept, nullptr);
    ASSERT_EQ(kept->transform().childCount(), 1u);
    engine::GameObject* keptGamer = &kept->transform().child(0)->gameObject();
    choice->OnRightTeam();
    // The object's identity is compared, not its pose, so a fresh character with the same pose
    // would fail.
    EXPECT_EQ(&kept->transform().child(0)->gameObject(), keptGamer);
}

TEST_F(TeamSelectTest, AcceptingStoresTheTeamAtOnceAndARestartOpensTheMenu) {
    // 0 stands for no favourite chosen, the same value the test without licensed teams ends on.
    core::GameOptions::SetFavouriteTeam(0);
    mode->OpenTeamSelection();
    EXPECT_TRUE(choiceObject->activeSelf());
    // One step right from Alpha shows Gamma, team 12, which is the id expected after the restart.
    choice->OnRightTeam();
    choice->acceptButton->onClick.invoke();
    EXPECT_FALSE(choiceObject->activeSelf());
    ASSERT_FALSE(screens->opened.empty());
    EXPECT_EQ(screens->opened.back(), ui::GUIType::CEO_MAIN_MENU);
    // Switching the choice off empties the line-up.
    for (const auto& slot : TeamSelectRender::Get()->gamerParentTransforms)
        for (size_t i = 0; i < slot->transform().childCount(); ++i)
            EXPECT_TRUE(slot->transform().child(i)->gameObject().destroyRequested());

    // A restart reads the stored options again.
    core::GameOptions::resetForTesting();
    // The options in memory were just dropped, so 12 can only come from what accepting stored.
    EXPECT_EQ(core::GameOptions::GetFavouriteTeam(), 12);
    // Cleared so that the count of one below covers the restart alone.
    screens->opened.clear();
    // FillPanels runs as a routine, so frames have to pass before the mode has its team selection
    // and CheckShowFirstTeam can be asked.
    mode->startRoutine(mode->FillPanels());
    engine::Runtime::get().runFrames(2);
    ASSERT_TRUE(mode->HasTeamSelection());
    mode->CheckShowFirstTeam();
    EXPECT_FALSE(choiceObject->activeSelf());
    ASSERT_EQ(screens->opened.size(), 1u);
    EXPECT_EQ(screens->opened.front(), ui::GUIType::CEO_MAIN_MENU);
}

TEST_F(TeamSelectTest, WithoutALicensedTeamAWarningAndThenTheMenu) {
    // Replaces the licensed world that SetUp loaded. The choice must therefore look at the teams
    // when it is opened, not when it was created.
    loadWorld(false);
    engine::LogCapture log;
    mode->OpenTeamSelection();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "No licensed team to choose as the favourite team"));
    EXPECT_FALSE(choiceObject->activeSelf());
    ASSERT_FALSE(screens->opened.empty());
    EXPECT_EQ(screens->opened.back(), ui::GUIType::CEO_MAIN_MENU);
    // Going on to the menu without a choice must leave the favourite at 0 and not store some
    // unlicensed team.
    EXPECT_EQ(core::GameOptions::GetFavouriteTeam(), 0);
}

}  // namespace

/*
 * Checks how short names become asset paths for tutorial popups and team logos, and what comes
 * back when the asset is not there. The fixture registers three templates; the tests then ask
 * TutorialTips or TeamLogos by name and inspect both the result and the log. The outcomes differ:
 * a missing tip gives the time popup, an unlisted 3D logo an empty asset, and a listed 3D logo
 * without its asset gives null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_fixture.h"
#include "assets/team_logos.h"
#include "assets/tutorial_tips.h"
#include "engine/core/object.h"

namespace {

using assets::TeamLogos;
using assets::TutorialTips;

class TipsAndLogosTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        // The tests of missing assets depend on what is left out here, such as Tip_HUD_MONEY and
        // the Red_hawks logo.
        registerTemplate("GUI_CEO_Tutorial_Tip_HUD_TIME");
        registerTemplate("GUI_CEO_Tutorial_TIP_TRAIN_TASK");
        registerTemplate("kyn_team_icon_3d_eagle");
    }
};

TEST_F(TipsAndLogosTest, ATipLoadsItsOwnPopupByPath) {
    engine::LogCapture log;
    // The caller passes only the tail; the folder and "GUI_CEO_Tutorial_" are put in front of it.
    auto popup = TutorialTips::PopupFor("TIP_TRAIN_TASK");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->path(), "CEOMode/UICEOTutorial/GUI_CEO_Tutorial_TIP_TRAIN_TASK");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(TutorialTips::PopupFor("Tip_HUD_TIME")->prefab(), "GUI_CEO_Tutorial_Tip_HUD_TIME");
}

TEST_F(TipsAndLogosTest, AMissingTipFallsBackToTheTimePopup) {
    // A name that is not in the folder, one that is in the catalog but not in this build, and
    // one that tries to leave the folder.
    for (std::string name : {"Tip_WORLD", "Tip_HUD_MONEY", "../Tip_HUD_TIME"}) {
        engine::LogCapture log;
        auto popup = TutorialTips::PopupFor(name);
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_EQ(popup->prefab(), "GUI_CEO_Tutorial_Tip_HUD_TIME");
        // The message quotes the name as it was asked for, so the last case logs
        // "GUI_CEO_Tutorial_../Tip_HUD_TIME".
        EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                                 "No existe ningun tip que se yame: GUI_CEO_Tutorial_" + name));
    }
}

TEST(TeamLogoNames, ThreeDNamesAndTwoDPathsFollowTheIconName) {
    struct Case {
        const char* icon;
        const char* logo3D;
    };
    // "kyn_team_icon_" is cut out wherever it stands and the rest goes behind "kyn_team_icon_3d_".
    // So "my_kyn_team_icon_x" leaves "my_x", the doubled prefix leaves nothing, and a name without
    // it is kept whole.
    const std::vector<Case> cases{{"kyn_team_icon_eagle", "kyn_team_icon_3d_eagle"},
                                  {"Storm_bears", "kyn_team_icon_3d_Storm_bears"},
                                  {"my_kyn_team_icon_x", "kyn_team_icon_3d_my_x"},
                                  {"kyn_team_icon_kyn_team_icon_", "kyn_team_icon_3d_"}};
    for (const Case& c : cases)
        EXPECT_EQ(TeamLogos::Logo3DName(c.icon), c.logo3D) << c.icon;
    EXPECT_EQ(TeamLogos::LogoPath("kyn_team_icon_eagle"), "kyn_Team_Icons/kyn_team_icon_eagle");
}

TEST_F(TipsAndLogosTest, TheEagleGetsItsThreeDLogo) {
    engine::LogCapture log;
    auto logo = TeamLogos::Logo3D("kyn_team_icon_eagle", "Eagles");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->prefab(), "kyn_team_icon_3d_eagle");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(TipsAndLogosTest, ATeamWithoutThreeDLogoGetsTheWarningAndAnEmptyObject) {
    engine::LogCapture log;
    auto logo = TeamLogos::Logo3D("kyn_team_icon_nobody", "Nobody FC");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "el equipo Nobody FC no tiene logo 3D"));
    ASSERT_NE(logo, nullptr);
    // Not null but empty: it can be instantiated like a real logo and gives an object without
    // components.
    EXPECT_TRUE(logo->isEmpty());
    engine::GameObject* object = logo->instantiate();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getComponents<engine::Component>().size(), 0u);
}

TEST_F(TipsAndLogosTest, AListedThreeDLogoWithoutAssetGivesNone) {
    engine::LogCapture log;
    // Red_hawks is a listed name, so the warning for teams without a 3D logo does not apply; its
    // template is simply not registered. Callers have to expect null here, unlike for an unlisted
    // team.
    EXPECT_EQ(TeamLogos::Logo3D("kyn_team_icon_Red_hawks", "Red Hawks"), nullptr);
    EXPECT_FALSE(log.containsPart("no tiene logo 3D"));
}

TEST_F(TipsAndLogosTest, TwoDLogosLoadByPathWithoutMessage) {
    writeFile("kyn_Team_Icons/kyn_team_icon_eagle.png", "eagle");
    engine::LogCapture log;
    auto eagle = TeamLogos::Logo2D("kyn_team_icon_eagle");
    ASSERT_NE(eagle, nullptr);
    EXPECT_EQ(eagle->bytes(), "eagle");
    EXPECT_EQ(TeamLogos::Logo2D("kyn_team_icon_Red_hawks"), nullptr);
    // From inside the logo folder this path would lead back to the file written above, so null
    // shows that the name itself is refused.
    EXPECT_EQ(TeamLogos::Logo2D("../kyn_Team_Icons/kyn_team_icon_eagle"), nullptr);
    EXPECT_EQ(log.lines().size(), 0u);
}

}  // namespace

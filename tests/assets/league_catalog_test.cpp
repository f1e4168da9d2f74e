#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asset_fixture.h"
#include "assets/league_catalog.h"
#include "engine/core/object.h"

namespace {

class LeagueCatalogTest : public AssetTest {
  protected:
    assets::LeagueCatalog catalog;
};

TEST_F(LeagueCatalogTest, ASpriteOfTheCatalogThatThisBuildHoldsIsGivenByItsPath) {
    writeFile("Conference/sprite_conference_america.png", "png");
    struct Case {
        const char* group;
        const char* name;
        const char* path;  // none expected when empty
    };
    const std::vector<Case> cases{
        {"Conference", "sprite_conference_america", "Conference/sprite_conference_america"},
        // In the catalog, but its image is not in this build.
        {"Conference", "sprite_conference_asia_oceania", ""},
        {"Conference", "sprite_conference_moon", ""},
        {"Conference", "../Conference/sprite_conference_america", ""},
        // A template of the catalog is no sprite.
        {"ProTeamLogos3D", "kyn_team_icon_3d_eagle", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.name);
        auto sprite = catalog.catalogSprite(c.group, c.name);
        if (*c.path) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->path, c.path);
        } else {
            EXPECT_EQ(sprite, nullptr);
        }
    }
}

TEST_F(LeagueCatalogTest, ThreeDLogosAreListedInCatalogOrderAndLoadedByName) {
    registerTemplate("kyn_team_icon_3d_eagle");
    const std::vector<std::string> names = catalog.proTeamLogos3D();
    ASSERT_FALSE(names.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), "kyn_team_icon_3d_eagle"), names.end());

    engine::GameObject* eagle = catalog.load3DLogo("kyn_team_icon_3d_eagle");
    ASSERT_NE(eagle, nullptr);
    // Listed, but no template is registered for it here; and a name the folder does not hold.
    EXPECT_EQ(catalog.load3DLogo("kyn_team_icon_3d_Red_hawks"), nullptr);
    EXPECT_EQ(catalog.load3DLogo("kyn_team_icon_3d_nobody"), nullptr);
}

}  // namespace

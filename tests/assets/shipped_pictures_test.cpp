#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/resource_catalog.h"
#include "assets/team_logos.h"
#include "data/hub/dao.h"
#include "data/world/init_teams.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

// The shipped resources hold a picture for every sprite entry the screens can show.
namespace {

class ShippedPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Resources::setRoot({});
    }
};

// Sprites loose at the resource root belong to no screen; every sprite of a folder does.
TEST_F(ShippedPictures, EverySpriteOfAFolderHasItsFile) {
    engine::AssetListing listing;
    std::map<std::string, std::vector<std::string>> missing;
    for (const assets::CatalogFolder& folder : assets::catalogFolders()) {
        if (std::string(folder.path).empty()) continue;
        for (assets::ResourceHandle* handle : folder.list())
            if (handle->Kind() == engine::AssetKind::Sprite &&
                !listing.exists(handle->Kind(), handle->Path()))
                missing[folder.path].push_back(handle->Name());
    }
    EXPECT_EQ(missing, (std::map<std::string, std::vector<std::string>>{}));
}

// A team row names its flat logo by entry name; a name outside the catalog draws a hole.
TEST_F(ShippedPictures, EveryInitialTeamShowsItsOwnCatalogLogo) {
    DB::DAO::loadDefaultEst();
    std::vector<std::string> wrong;
    std::map<std::string, int> owner;
    int teams = 0;
    for (int licence : {0, 1})
        for (const auto& team : DB::DAO::Ceo_List_Init_Teams_Data->fillByreal_licence(licence)) {
            ++teams;
            const std::string icon = team->icon.str();
            const std::string path = assets::TeamLogos::LogoPath(icon);
            assets::ResourceHandle* entry = assets::findByPath(path);
            if (!entry || entry->Kind() != engine::AssetKind::Sprite ||
                !engine::AssetStore::exists(engine::AssetKind::Sprite, path))
                wrong.push_back(std::to_string(team->id) + " " + icon);
            auto [at, fresh] = owner.emplace(icon, team->id);
            if (!fresh)
                wrong.push_back(std::to_string(team->id) + " shares " + icon + " with " +
                                std::to_string(at->second));
        }
    EXPECT_GT(teams, 0);
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

}  // namespace

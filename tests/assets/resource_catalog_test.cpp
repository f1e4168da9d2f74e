/*
 * Checks the resource catalog compiled into the game against fixed totals, its manifest and its
 * own lookup functions. The folder lists are the common source: flattened in order, they give the
 * handles that the other checks count, look up by path and compare with the manifest's lines.
 * Accessors and path lookups must lead to the same handle objects as those lists, which is why
 * many checks compare addresses. A change to the catalog has to be matched by the manifest and by
 * the numbers here.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/legal_spelling.h"
#include "assets/resource_catalog.h"
#include "assets/ts_resources_catalog.h"
#include "base/assets/ts_resources.h"

namespace {

using assets::CatalogFolder;
using assets::ResourceHandle;
using assets::TSResources;
using engine::AssetKind;

// Keeps the order of the folders and of the entries within them; the manifest check pairs handles
// with lines by position and depends on it.
std::vector<ResourceHandle*> everyHandle() {
    std::vector<ResourceHandle*> all;
    for (const CatalogFolder& folder : assets::catalogFolders())
        for (ResourceHandle* handle : folder.list())
            all.push_back(handle);
    return all;
}

TEST(ResourceCatalog, HasTheTotalsOfTheFolders) {
    EXPECT_EQ(assets::catalogFolders().size(), 113u);
    EXPECT_EQ(everyHandle().size(), 779u);
    EXPECT_EQ(assets::catalogAccessors().size(), 307u);

    struct KindTotal {
        AssetKind kind;
        int entries;
        int accessors;
    };
    // The entries add up to 779 and the accessors to 307, the totals checked above, so a handle of
    // a kind not listed here would break a sum.
    const std::vector<KindTotal> totals{
        {AssetKind::Template, 337, 120},       {AssetKind::Sprite, 308, 127},
        {AssetKind::AudioClip, 109, 60},       {AssetKind::TextFile, 8, 0},
        {AssetKind::Material, 5, 0},           {AssetKind::Shader, 5, 0},
        {AssetKind::PostProcessProfile, 5, 0}, {AssetKind::RenderTexture, 2, 0}};
    for (const KindTotal& total : totals) {
        int entries = 0;
        int accessors = 0;
        // The comparison counts as 1 or 0, so this adds up the handles of one kind.
        for (ResourceHandle* handle : everyHandle())
            entries += handle->Kind() == total.kind;
        for (const auto& accessor : assets::catalogAccessors())
            accessors += accessor.get().Kind() == total.kind;
        EXPECT_EQ(entries, total.entries) << engine::assetKindName(total.kind);
        EXPECT_EQ(accessors, total.accessors) << engine::assetKindName(total.kind);
    }
}

TEST(ResourceCatalog, NamesAndPathsAreUniqueAndFollowTheFolders) {
    std::set<std::string> names;
    std::set<std::string> paths;
    for (const CatalogFolder& folder : assets::catalogFolders())
        for (ResourceHandle* handle : folder.list()) {
            // One set serves all folders, so a name may not recur even in another folder. The
            // manifest check relies on that when it looks up accessors by name alone.
            EXPECT_TRUE(names.insert(handle->Name()).second) << handle->Name();
            EXPECT_TRUE(paths.insert(handle->Path()).second) << handle->Path();
            // Entries of the root folder have a bare name as their path, without a leading slash.
            std::string expected = std::string(folder.path).empty()
                                       ? handle->Name()
                                       : std::string(folder.path) + "/" + handle->Name();
            EXPECT_EQ(handle->Path(), expected);
            EXPECT_EQ(assets::findByPath(handle->Path()), handle);
        }
    // The first path has a known folder with an unknown name, the second a known name in an
    // unknown folder; both must miss.
    EXPECT_EQ(assets::findByPath("CEOMode/UICEOHUD/no_such_entry"), nullptr);
    EXPECT_EQ(assets::findByPath("no_such_folder/GUI_CEO_HUD"), nullptr);
}

// The lists compiled into the game are the manifest, line for line.
TEST(ResourceCatalog, MatchesItsManifest) {
    std::ifstream in(std::string(VANTARO_RESOURCE_DIR) + "/catalog/resources.tsv");
    ASSERT_TRUE(in);
    const std::map<std::string, AssetKind> kinds{{"template", AssetKind::Template},
                                                 {"sprite", AssetKind::Sprite},
                                                 {"audio", AssetKind::AudioClip},
                                                 {"text", AssetKind::TextFile},
                                                 {"material", AssetKind::Material},
                                                 {"shader", AssetKind::Shader},
                                                 {"postprocess", AssetKind::PostProcessProfile},
                                                 {"rendertexture", AssetKind::RenderTexture}};
    std::set<std::string> withAccessor;
    for (const auto& accessor : assets::catalogAccessors())
        withAccessor.insert(accessor.name);
    std::vector<ResourceHandle*> handles = everyHandle();
    size_t next = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines, comments and folder lines describe no entry and must not use up a handle.
        if (line.empty() || line[0] == '#' || line.rfind("folder\t", 0) == 0) continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');)
            cells.push_back(cell);
        // getline() yields no last cell when a line ends in a tab: "a, b, c" followed by a tab
        // splits into three cells. The added empty cell restores the fourth, which means no
        // accessor.
        if (line.back() == '\t') cells.push_back("");
        ASSERT_EQ(cells.size(), 4u) << line;
        // Stops before the index below runs past the list when the manifest has more entries than
        // the game.
        ASSERT_LT(next, handles.size());
        ResourceHandle* handle = handles[next++];
        EXPECT_EQ(handle->Name(), cells[1]);
        // An empty first cell stands for the root folder.
        EXPECT_EQ(handle->Path(), cells[0].empty() ? cells[1] : cells[0] + "/" + cells[1]);
        EXPECT_EQ(handle->Kind(), kinds.at(cells[2])) << line;
        // Works in both directions: an accessor without a "yes" fails just as a "yes" without an
        // accessor does.
        EXPECT_EQ(withAccessor.count(cells[1]) == 1, cells[3] == "yes") << line;
    }
    // Handles left over here are entries that the manifest lacks.
    EXPECT_EQ(next, handles.size());
}

TEST(ResourceCatalog, EveryAccessorGivesTheSameHandleOfItsOwnEntry) {
    for (const auto& accessor : assets::catalogAccessors()) {
        ResourceHandle& first = accessor.get();
        // Two calls must give one object, since callers may compare handles by address or keep a
        // reference.
        EXPECT_EQ(&first, &accessor.get()) << accessor.name;
        EXPECT_EQ(first.Name(), accessor.name);
        // The name used in code is not free to choose: it has to be what legalSpelling() makes of
        // the resource's name.
        EXPECT_EQ(std::string(accessor.codeName), assets::legalSpelling(accessor.name));
        EXPECT_EQ(assets::findByPath(first.Path()), &first);
    }
    EXPECT_EQ(&TSResources::CEOMode::UICEOHUD::GUI_CEO_HUD(),
              &TSResources::CEOMode::UICEOHUD::GUI_CEO_HUD());
    EXPECT_EQ(TSResources::CEOMode::UICEOHUD::GUI_CEO_HUD().Path(), "CEOMode/UICEOHUD/GUI_CEO_HUD");
    EXPECT_EQ(TSResources::Audio::World::Audio_Click_Floor().Path(),
              "Audio/World/Audio_Click_Floor");
    EXPECT_EQ(TSResources::BanIcons::_ui_sprite_cheats_heavy().Kind(), AssetKind::Sprite);
}

TEST(ResourceCatalog, KeepsOddNamesLetterForLetter) {
    // Spaces, hyphens and unusual spellings belong to the path, so tidying a name here or in the
    // catalog would break the lookup. Entries without a slash lie in the root folder.
    const std::vector<std::string> paths{"eyes_blue old",
                                         "dialogue-CEO_Finances_Give_Money",
                                         "LineBreaking Leading Characters",
                                         "BanIcons/_ui_sprite_insult_light",
                                         "CEOMode/UICEOStaffTolltipInfo/GUI_CEO_Staff_Tolltip_Info",
                                         "CEOMode/UICEOTutorial/GUI_CEO_Tutorial_TIP_TRAIN_TASK",
                                         "TeamIniciativa_Icons/con_iniciative_Low",
                                         "InjuryIcons/_ui_sprite_injury_cervical_sponndylosis",
                                         "Spawns/GP_Fake_tropy_Statue",
                                         "kyn_Team_Icons/kyn_team_icon_eagle"};
    for (const auto& path : paths)
        EXPECT_NE(assets::findByPath(path), nullptr) << path;
    EXPECT_EQ(assets::findByPath("eyes_blue old")->Kind(), AssetKind::Material);
}

TEST(ResourceCatalog, FoldersOfSubfoldersOnlyHaveEmptyLists) {
    // A list holds only the folder's direct entries: Audio is empty although Audio/World has some,
    // and the root's 43 leave out everything in subfolders.
    EXPECT_TRUE(TSResources::Audio::ts_internal_resources().empty());
    EXPECT_TRUE(TSResources::CEOMode::ts_internal_resources().empty());
    EXPECT_EQ(TSResources::CEOMode::UICEOTutorial::ts_internal_resources().size(), 142u);
    EXPECT_EQ(TSResources::kyn_Team_Icons::ts_internal_resources().size(), 140u);
    EXPECT_EQ(TSResources::ts_internal_resources().size(), 43u);
}

TEST(ResourceCatalog, ListsKeepFolderOrder) {
    std::vector<std::string> names;
    for (ResourceHandle* handle : TSResources::Positions::ts_internal_resources())
        names.push_back(handle->Name());
    // The order is neither ascending nor descending, so sorting the list by name would fail here.
    EXPECT_EQ(names, (std::vector<std::string>{"sprite_position_05", "sprite_position_04",
                                               "sprite_position_02", "sprite_position_03",
                                               "sprite_position_01"}));
}

TEST(ResourceCatalog, ProTeamLogos3DHasNineWithTheEagleFifth) {
    const auto& logos = TSResources::ProTeamLogos3D::GetContents();
    ASSERT_EQ(logos.size(), 9u);
    // Both functions must return the same list object, not two equal lists.
    EXPECT_EQ(&logos, &TSResources::ProTeamLogos3D::ts_internal_resources());
    // The index counts from zero, so five logos come before this one. Indexing gives the handle
    // itself, while the loop below walks over pointers.
    EXPECT_EQ(&logos[5], &TSResources::ProTeamLogos3D::kyn_team_icon_3d_eagle());
    EXPECT_EQ(logos[5].Name(), "kyn_team_icon_3d_eagle");
    for (ResourceHandle* logo : logos)
        EXPECT_EQ(logo->Kind(), AssetKind::Template);
}

// The paths the tables hand out for ban and injury icons are entries of the catalog.
TEST(ResourceCatalog, TablePathsResolveToCatalogHandles) {
    // The entries come from a separate table in another namespace; handleFor() is the bridge, and
    // each entry has to find its sprite in the catalog.
    for (const auto* list : {&base::TSResources::BanIcons(), &base::TSResources::InjuryIcons()})
        for (const base::TSResourceEntry& entry : *list) {
            ResourceHandle* handle = assets::handleFor(entry);
            ASSERT_NE(handle, nullptr) << entry.path;
            EXPECT_EQ(handle->Kind(), AssetKind::Sprite);
        }
    // An entry that was never filled in gives null, not some first handle.
    EXPECT_EQ(assets::handleFor(base::TSResourceEntry{}), nullptr);
}

TEST(LegalSpelling, ReservedNamesGetALegalSpellingAndOthersStay) {
    struct Case {
        const char* name;
        const char* code;
    };
    // Leading double underscores go, inner ones shrink to one, and an underscore before a capital
    // is dropped, since C++ reserves such names; before a small letter it stays. Keywords get an
    // underscore at the end, as in delete_. K and HandleList are no keywords but get one too,
    // while Kind stays as it is.
    const std::vector<Case> cases{{"__ts_internal_resources", "ts_internal_resources"},
                                  {"__all", "all"},
                                  {"GUI__Double", "GUI_Double"},
                                  {"_Capital", "Capital"},
                                  {"_ui_sprite_insult_light", "_ui_sprite_insult_light"},
                                  {"GUI_CEO_HUD", "GUI_CEO_HUD"},
                                  {"delete", "delete_"},
                                  {"decltype", "decltype_"},
                                  {"static_assert", "static_assert_"},
                                  {"co_await", "co_await_"},
                                  {"thread_local", "thread_local_"},
                                  {"K", "K_"},
                                  {"HandleList", "HandleList_"},
                                  {"Kind", "Kind"}};
    for (const Case& c : cases)
        EXPECT_EQ(assets::legalSpelling(c.name), c.code) << c.name;
    // A space or a hyphen rules a name out as an identifier, even though it is a valid resource
    // name.
    EXPECT_FALSE(assets::isIdentifier("eyes_blue old"));
    EXPECT_FALSE(assets::isIdentifier("dialogue-CEO_Finances_Give_Money"));
}

}  // namespace

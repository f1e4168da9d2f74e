#include "asset_fixture.h"

namespace {

using engine::AssetKind;

// One listing per folder answers as one file-system check per path does.
TEST_F(AssetTest, AFolderListingAnswersAsTheStoreDoes) {
    writeFile("Icons/shield.png", "x");
    writeFile("Icons/photo.jpg", "x");
    writeFile("Icons/Deep/crest.png", "x");
    writeFile("Audio/horn.ogg", "x");
    writeFile("Top.json", "x");
    std::filesystem::create_directories(root_ / "Icons/folder.png");
    registerTemplate("GUI_Curtain");

    struct Case {
        AssetKind kind;
        const char* path;
        bool found;
    };
    const Case cases[] = {
        {AssetKind::Sprite, "Icons/shield", true},
        {AssetKind::Sprite, "Icons/photo", true},       // the second extension
        {AssetKind::Sprite, "Icons/Deep/crest", true},  // a folder inside a folder
        {AssetKind::Sprite, "Icons/Shield", false},     // names keep their case
        {AssetKind::Sprite, "Icons/folder", false},     // a folder is no file
        {AssetKind::AudioClip, "Icons/shield", false},  // another kind's extensions
        {AssetKind::AudioClip, "Audio/horn", true},
        {AssetKind::TextFile, "Top", true},            // at the root
        {AssetKind::Sprite, "Missing/shield", false},  // no such folder
        {AssetKind::Template, "Curtain/GUI_Curtain", true},
        {AssetKind::Template, "Curtain/GUI_Nothing", false},
    };
    engine::AssetListing listing;
    for (const Case& c : cases) {
        EXPECT_EQ(listing.exists(c.kind, c.path), c.found) << c.path;
        EXPECT_EQ(engine::AssetStore::exists(c.kind, c.path), c.found) << c.path;
    }
}

}  // namespace

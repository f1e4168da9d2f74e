/*
 * Checks that a decoded texture outlives its last user: a PNG written to the fixture's folder is
 * loaded, let go and loaded again, and both loads must give the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "asset_fixture.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"
#include "engine/render/texture_files.h"

namespace {

using DecodedPictures = AssetTest;

// A screen that closes and opens again finds its pictures still decoded.
TEST_F(DecodedPictures, APictureNobodyShowsStaysDecodedAWhile) {
    engine::Texture picture(4, 2);
    std::string png;
    ASSERT_TRUE(engine::encodePng(picture, png).ok);
    writeFile("Icons/kept_after_its_screen.png", png);

    // A weak pointer, so that the test itself does not keep the texture alive.
    std::weak_ptr<const engine::Texture> first =
        engine::loadTextureAsset("Icons/kept_after_its_screen");
    ASSERT_FALSE(first.expired()) << "held though nothing shows it";
    auto again = engine::loadTextureAsset("Icons/kept_after_its_screen");
    EXPECT_EQ(again, first.lock());
    EXPECT_EQ(again->width(), 4);
}

}  // namespace

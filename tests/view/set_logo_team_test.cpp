/*
 * A team emblem's texture is put on a material both as its main picture and as its emission map.
 * The static SetLogoOnAll reaches the components without being handed them, while SetLogo serves a
 * single one. The tests look at the shared materials, where the change shows.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "view/emblems/set_logo_team.h"

namespace {

// The texture's pixels do not matter, as the tests compare texture pointers.
std::shared_ptr<engine::ui::Sprite> emblem() {
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(2, 2);
    return sprite;
}

TEST(SetLogoTeam, TheEmblemGoesOnEveryPropAndGlows) {
    auto first = std::make_shared<engine::Material>("Banner");
    auto second = std::make_shared<engine::Material>("Screen");
    engine::GameObject::create("Banner")->addComponent<view::SetLogoTeam>()->materialTeam = first;
    engine::GameObject::create("Screen")->addComponent<view::SetLogoTeam>()->materialTeam = second;
    auto sprite = emblem();
    view::SetLogoTeam::SetLogoOnAll(sprite);
    for (const auto& material : {first, second}) {
        EXPECT_EQ(material->mainTexture, sprite->texture);
        EXPECT_EQ(material->getTexture("_EmissionMap"), sprite->texture);
    }
}

TEST(SetLogoTeam, WithoutMaterialOrImageItSaysSoAndChangesNothing) {
    engine::LogCapture log;
    auto material = std::make_shared<engine::Material>("Banner");
    auto* logo = engine::GameObject::create("Banner")->addComponent<view::SetLogoTeam>();
    // The three calls fail for one reason each: no material, then no sprite, then a sprite without
    // texture. The material is assigned after the first, so the other two fail on the image alone.
    logo->SetLogo(emblem());
    logo->materialTeam = material;
    logo->SetLogo(nullptr);
    logo->SetLogo(std::make_shared<engine::ui::Sprite>());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3u);
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Error, "materialTeam or sprite texture NULL SetLogoTeam"));
    EXPECT_EQ(material->mainTexture, nullptr);
    EXPECT_EQ(material->getTexture("_EmissionMap"), nullptr);
}

}  // namespace

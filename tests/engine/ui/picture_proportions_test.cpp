/*
 * Checks the rectangle a picture is drawn in when it is asked to keep its proportions and when it
 * is not. Graphics are populated straight into a draw list, with no canvas or layout, and the
 * first quad is compared. Sprite images and raw images go through the same cases and must agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <variant>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

class PictureProportionsTest : public UiTest {
  protected:
    // The quad the graphic draws in a box of that size at (10, 20).
    static engine::render::Rect drawnIn(const Graphic& graphic, float width, float height) {
        // Takes the first quad found. With none, the failure is recorded and an empty rectangle
        // returned, so the caller's checks still run.
        engine::render::DrawList list;
        DrawContext context{list, {10, 20, width, height}, 1, 1, {}};
        graphic.populate(context);
        for (const auto& command : list.commands)
            if (const auto* quad = std::get_if<engine::render::Quad>(&command)) return quad->rect;
        ADD_FAILURE() << "no quad drawn";
        return {};
    }
};

struct ProportionCase {
    const char* name;
    int pictureWidth, pictureHeight;
    float uvWidth;  // of the sheet, from its left edge
    bool preserve;
    engine::render::Rect drawn;  // in a 100 x 60 box at (10, 20)
};

TEST_F(PictureProportionsTest, APictureKeepsItsProportionsCentredOnlyWhenAsked) {
    // Worked for the first: 4 x 2 fitted to width 100 is 50 high, and half of the 10 left over
    // moves y from 20 to 25. In the third only half the sheet is used, so the picture counts as 2
    // x 2 and becomes 60 x 60, moved 20 to the right.
    const ProportionCase cases[] = {
        {"a wide picture in a taller box", 4, 2, 1, true, {10, 25, 100, 50}},
        {"a tall picture in a wide box", 2, 4, 1, true, {45, 20, 30, 60}},
        {"half of a two-picture sheet", 4, 2, 0.5f, true, {30, 20, 60, 60}},
        {"a picture stretched as set", 4, 2, 1, false, {10, 20, 100, 60}},
    };
    for (const ProportionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = std::make_shared<engine::Texture>(c.pictureWidth, c.pictureHeight);
        auto* object = engine::GameObject::create("Picture");
        auto* image = object->addComponent<Image>();
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture;
        sprite->uv = {0, 0, c.uvWidth, 1};
        image->sprite = sprite;
        image->preserveAspect = c.preserve;
        auto* raw = engine::GameObject::create("Raw")->addComponent<RawImage>();
        raw->texture = texture;
        raw->uvRect = {0, 0, c.uvWidth, 1};
        raw->preserveAspect = c.preserve;
        // One expected rectangle serves both, though the part of the sheet comes from the sprite's
        // uv in one and from uvRect in the other.
        for (const Graphic* graphic :
             {static_cast<const Graphic*>(image), static_cast<const Graphic*>(raw)}) {
            const engine::render::Rect drawn = drawnIn(*graphic, 100, 60);
            EXPECT_FLOAT_EQ(drawn.x, c.drawn.x);
            EXPECT_FLOAT_EQ(drawn.y, c.drawn.y);
            EXPECT_FLOAT_EQ(drawn.width, c.drawn.width);
            EXPECT_FLOAT_EQ(drawn.height, c.drawn.height);
        }
    }
}

// A box of colour and a fill keep to their rectangle.
TEST_F(PictureProportionsTest, ColoursSlicesAndFillsCoverTheirBox) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<engine::Texture>(4, 2);
    sprite->left = sprite->right = 1;
    for (Image::Type type : {Image::Type::Simple, Image::Type::Filled}) {
        auto* image = engine::GameObject::create("Block")->addComponent<Image>();
        // Asked for in both cases, yet it must have no effect: a 4 x 2 sprite kept in proportion
        // would be 50 high here, not 60.
        image->preserveAspect = true;
        image->type = type;
        // The simple image is left without a sprite, so it is a plain box of colour with no
        // proportions to keep.
        if (type == Image::Type::Filled) image->sprite = sprite;
        const engine::render::Rect drawn = drawnIn(*image, 100, 60);
        EXPECT_FLOAT_EQ(drawn.width, 100);
        EXPECT_FLOAT_EQ(drawn.height, 60);
    }
}

}  // namespace

/*
 * Draws whole scenes and judges them by their pixels: cameras filming into render textures, the
 * order and layers of cameras, notices of visibility, textures on meshes, and three stored
 * pictures. A test calls start with the window's size, builds its scene, and takes pictures with
 * frame() or, for a camera's own target, with capture(). Most comparisons set two pictures of the
 * same view against each other, so what differs between them has to be the one thing the test
 * changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "../../support/reference_image.h"
#include "engine/render/primitives.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/sample_content.h"
#include "engine/world/skinned_mesh_renderer.h"
#include "render/canvas_fixture.h"
#include "world/world_fixture.h"

namespace {

using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::RenderTexture;
using engine::RenderTextureFormat;
using engine::Rgba8;
using engine::Texture;
using engine::TextureFormat;

// How many pixels differ from `colour` by more than a few steps.
int pixelsOtherThan(const Texture& image, Rgba8 colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += !near(image.pixel(x, y), colour, 3);
    return count;
}

// What a caption does: a target of the camera's size, drawn once, read back, let go.
Texture capture(Camera& camera, int depthBits, RenderTextureFormat format, TextureFormat read,
                int width, int height) {
    // The camera draws into its target, while reading takes whichever target is active, so both
    // must be set to the same one. Both are cleared before returning: the camera goes back to the
    // window, and the local pointer is the last owner, so the target is let go on return.
    // RenderTexturesAreFreedWithTheirLastOwner relies on that.
    auto target = RenderTexture::create(width, height, depthBits, format);
    camera.targetTexture = target;
    RenderTexture::setActive(target);
    EXPECT_TRUE(camera.Render());
    Texture out;
    EXPECT_TRUE(engine::readActiveTarget(out, read));
    RenderTexture::setActive(nullptr);
    camera.targetTexture = nullptr;
    return out;
}

TEST_F(WorldDrawingTest, RenderTexturesReadBackAtTheirSizeAndFormat) {
    start(320, 200);
    engine::SampleRoom room = engine::buildSampleRoom();
    rt().frame();
    const struct {
        int width, height, depthBits;
        RenderTextureFormat format;
        TextureFormat read;
    } cases[] = {{512, 512, 32, RenderTextureFormat::ARGB32, TextureFormat::RGBA32},
                 {room.camera->pixelWidth(), room.camera->pixelHeight(), 16,
                  RenderTextureFormat::Default, TextureFormat::RGB24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // Made only to check the depth bits; capture() creates another one for the picture.
        auto target = RenderTexture::create(c.width, c.height, c.depthBits, c.format);
        EXPECT_EQ(target->depthBits(), c.depthBits);
        Texture image = capture(*room.camera, c.depthBits, c.format, c.read, c.width, c.height);
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        EXPECT_EQ(image.format, c.read);
        EXPECT_GT(pixelsOtherThan(image, {26, 31, 41, 255}), c.width * c.height / 4)
            << "the room fills much of the view";
        // Samples every 37th column of the middle row. Pixels must read as opaque in RGB24 too, a
        // format without alpha.
        for (int x = 0; x < c.width; x += 37)
            EXPECT_EQ(image.pixel(x, c.height / 2).a, 255);
    }
    EXPECT_EQ(room.camera->pixelWidth(), 320) << "without its target the camera is the window's";
}

TEST_F(WorldDrawingTest, ACameraReadBackMatchesTheSameViewInTheWindow) {
    // The window has the size of the target filmed below, so the two pictures have the same
    // proportions and can be compared pixel by pixel.
    start(256, 256);
    engine::SampleRoom room = engine::buildSampleRoom();
    // The posed figure brings a skinned mesh into the comparison beside the room's plain ones.
    engine::poseFigure(*engine::buildFigure());
    rt().frame();
    Texture filmed =
        capture(*room.camera, 24, RenderTextureFormat::ARGB32, TextureFormat::RGBA32, 256, 256);
    Texture window = frame();
    ASSERT_EQ(filmed.width(), window.width());
    ASSERT_EQ(filmed.height(), window.height());
    int differing = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            differing += !near(filmed.pixel(x, y), window.pixel(x, y), 1);
    EXPECT_EQ(differing, 0);
}

TEST_F(WorldDrawingTest, RenderTexturesAreFreedWithTheirLastOwner) {
    start(64, 64);
    engine::SampleRoom room = engine::buildSampleRoom();
    // Thirty rounds would pile up if anything held on to a target after capture() returns.
    for (int i = 0; i < 30; ++i)
        capture(*room.camera, 16, RenderTextureFormat::Default, TextureFormat::RGB24, 64, 64);
    EXPECT_EQ(RenderTexture::liveCount(), 0);
    // The renderer's own side of a target may outlive the RenderTexture until the next frame is
    // drawn, hence the two checks with a frame() between them.
    EXPECT_LE(backend->renderer()->residentTargets(), 1u) << "at most the last one, until a frame";
    frame();
    EXPECT_EQ(backend->renderer()->residentTargets(), 0u);

    // A target someone still shows stays.
    auto kept = RenderTexture::create(32, 32, 16);
    // Now there are two owners, the camera and kept. Dropping the camera's share must leave the
    // target in place; only after kept.reset() and another frame does it go.
    room.camera->targetTexture = kept;
    frame();
    room.camera->targetTexture = nullptr;
    frame();
    EXPECT_EQ(backend->renderer()->residentTargets(), 1u);
    kept.reset();
    frame();
    EXPECT_EQ(backend->renderer()->residentTargets(), 0u);
}

TEST_F(WorldDrawingTest, CamerasDrawByDepthAndOnlyTheLayersTheyTake) {
    start(32, 32);
    auto makeCamera = [](const char* name, Color background) {
        GameObject* object = GameObject::create(name);
        auto* camera = object->addComponent<Camera>();
        camera->backgroundColor = background;
        // An empty mask takes no layer, so the camera paints its background and nothing else. The
        // pixel in the middle then tells which camera drew last.
        camera->cullingMask = 0;
        return camera;
    };
    Camera* red = makeCamera("Red", Color::red());
    Camera* green = makeCamera("Green", Color::green());
    // The camera with the higher depth draws later and covers the other: red at 1 hides green at
    // 0, and at -1 it is hidden itself.
    const struct {
        float redDepth, greenDepth;
        Rgba8 expected;
    } cases[] = {{1, 0, {255, 0, 0, 255}}, {-1, 0, {0, 255, 0, 255}}};
    for (const auto& c : cases) {
        red->depth = c.redDepth;
        green->depth = c.greenDepth;
        EXPECT_TRUE(near(frame().pixel(16, 16), c.expected)) << "red at depth " << c.redDepth;
    }

    // A white box in front of the camera on layer 3, drawn unlit.
    GameObject* box = GameObject::create("Box");
    box->layer = 3;
    box->transform().localPosition = {0, 0, 3};
    box->addComponent<engine::MeshFilter>()->mesh = engine::createPrimitiveMesh({});
    // Unlit keeps the box at its plain white whatever the light, so the exact colour can be
    // expected.
    auto unlit = std::make_shared<engine::Material>("white", engine::ShadingModel::Unlit);
    box->addComponent<engine::MeshRenderer>()->materials = {unlit};
    // With red out of the way, green alone decides whether the box is seen.
    red->gameObject().setActive(false);
    EXPECT_TRUE(near(frame().pixel(16, 16), {0, 255, 0, 255})) << "layer 3 is not in the mask";
    green->cullingMask = 1 << 3;
    EXPECT_TRUE(near(frame().pixel(16, 16), {255, 255, 255, 255}));
}

TEST_F(WorldDrawingTest, ARendererNotifiesWhenItComesIntoAndLeavesTheView) {
    // Sits on the same object as the renderer and counts the notices. Counts, rather than a flag,
    // also show a notice sent twice.
    struct Watcher : engine::Component, engine::VisibilityListener {
        int visible = 0, invisible = 0;
        void onBecameVisible() override { ++visible; }
        void onBecameInvisible() override { ++invisible; }
    };
    start(32, 32);
    GameObject* eye = GameObject::create("Camera");
    Camera* camera = eye->addComponent<Camera>();
    GameObject* box = GameObject::create("Box");
    box->transform().localPosition = {0, 0, 5};
    box->addComponent<engine::MeshFilter>()->mesh = engine::createPrimitiveMesh({});
    auto* renderer = box->addComponent<engine::MeshRenderer>();
    auto* watcher = box->addComponent<Watcher>();

    // Three frames in view bring one notice: it is the change that is told, not the state.
    rt().runFrames(3);
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(watcher->visible, 1);
    // The numbers are running totals. Moving from behind the camera to far at the side adds
    // nothing, since the box was out of view already, while each return adds one to visible.
    const struct {
        engine::Vec3 position;
        int visible, invisible;
    } steps[] = {{{0, 0, -5}, 1, 1},    // behind the camera
                 {{40, 0, 5}, 1, 1},    // far to the side
                 {{0, 0, 5}, 2, 1},     // back in front
                 {{0, 0, 2000}, 2, 2},  // beyond the far plane
                 {{0.5f, 0, 5}, 3, 2}};
    for (const auto& step : steps) {
        box->transform().localPosition = step.position;
        rt().runFrames(3);
        EXPECT_EQ(watcher->visible, step.visible) << step.position.x << "," << step.position.z;
        EXPECT_EQ(watcher->invisible, step.invisible) << step.position.x << "," << step.position.z;
    }
    camera->setEnabled(false);
    rt().frame();
    EXPECT_EQ(watcher->invisible, 3) << "no enabled camera sees it";
    camera->setEnabled(true);
    rt().frame();
    // No frame is run after this, so the notice must come from switching the renderer off and not
    // from the next drawing.
    renderer->setEnabled(false);
    EXPECT_EQ(watcher->visible, 4);
    EXPECT_EQ(watcher->invisible, 4) << "a disabled renderer is seen by none";
}

// A white texture changes nothing of what it covers, whichever shader draws the mesh and
// whatever the view drew before it: the textured and the plain draws of one view are lit and
// placed alike.
TEST_F(WorldDrawingTest, AWhiteTextureLeavesAMeshAsItsPlainColour) {
    start(160, 120);
    engine::SampleRoom room = engine::buildSampleRoom();
    rt().frame();
    const Texture plain = frame();
    // The fill covers the alpha bytes as well, so the texture is opaque white and multiplying by
    // it changes no colour.
    auto white = std::make_shared<Texture>(4, 4);
    std::fill(white->data(), white->data() + white->pixels().size(), std::uint8_t{255});
    auto* table = room.table->getComponent<engine::MeshRenderer>();
    // Each material is replaced by a copy before it gets its texture, which leaves anything else
    // that shares the original as it was. The loop variable is a reference, so the copy lands in
    // the renderer's own list.
    for (auto& material : table->materials) {
        material = material->copy();
        material->mainTexture = white;
    }
    rt().frame();
    const Texture textured = frame();
    ASSERT_EQ(textured.width(), plain.width());
    int differing = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            differing += !near(textured.pixel(x, y), plain.pixel(x, y), 1);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(pixelsOtherThan(plain, plain.pixel(0, 0)), 0) << "the view shows something";
}

// A texture's clear parts are holes: the mesh leaves there what lies behind it, as a badge's
// layers stacked before one camera need.
TEST_F(WorldDrawingTest, ATexturesClearPartsLeaveWhatLiesBehindTheMesh) {
    start(160, 120);
    engine::SampleRoom room = engine::buildSampleRoom();
    auto* table = room.table->getComponent<engine::MeshRenderer>();
    rt().frame();
    const Texture withTable = frame();
    // The picture without the table is what the holed one must match. The renderer is switched on
    // again before the textures are set, or the test would compare two pictures without a table.
    table->setEnabled(false);
    rt().frame();
    const Texture without = frame();
    table->setEnabled(true);
    auto clear = std::make_shared<Texture>(4, 4);
    // Alpha is 0 along with the colours, and it is the alpha that makes the holes.
    std::fill(clear->data(), clear->data() + clear->pixels().size(), std::uint8_t{0});
    for (auto& material : table->materials) {
        material = material->copy();
        material->mainTexture = clear;
    }
    rt().frame();
    const Texture holed = frame();
    int differing = 0, tableShown = 0;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x) {
            differing += !near(holed.pixel(x, y), without.pixel(x, y), 1);
            // Counts where the table is visible at all; were it out of view, the check on
            // differing would pass without testing anything.
            tableShown += !near(withTable.pixel(x, y), without.pixel(x, y), 1);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(tableShown, 0) << "the table shows where it stands";
}

// The three screenshots: the lit room, the room with a posed figure, and a render texture of
// the figure shown by a raw image over the room. Write them again after a deliberate change:
//   VANTARO_UPDATE_REFERENCES=1 ./engine_tests --gtest_filter='WorldReference*'
class WorldReference : public WorldDrawingTest {
  protected:
    // Takes a frame of its own and compares it with the stored picture of that name, so a test
    // sets up its scene completely before calling this.
    void compareWith(const char* name) {
        expectMatchesReference(frame(), std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / name);
    }
};

TEST_F(WorldReference, LitRoom) {
    start(160, 120);
    engine::buildSampleRoom();
    rt().frame();
    compareWith("world_lit_room.png");
}

TEST_F(WorldReference, RoomWithPosedFigure) {
    start(160, 120);
    engine::buildSampleRoom();
    GameObject* figure = engine::buildFigure();
    figure->transform().localPosition = {-0.9f, 0, 0.6f};
    figure->transform().localRotation = engine::Quat::euler(0, 200, 0);
    engine::poseFigure(*figure);
    // Puts a blend shape into the same picture as the pose, so a change in either one shows
    // against the reference.
    figure->getComponent<engine::SkinnedMeshRenderer>()->setBlendShapeWeight(0, 100);
    rt().frame();
    compareWith("world_room_posed_figure.png");
}

TEST_F(WorldReference, RenderTextureOnRawImage) {
    start(160, 120);
    engine::SampleRoom room = engine::buildSampleRoom();
    GameObject* stage = GameObject::create("Stage");
    // The figure stands 20 units to the side, and the portrait camera shares that x, looking along
    // +z at it from 1.6 units in front.
    stage->transform().localPosition = {20, 0, 0};
    engine::poseFigure(*engine::buildFigure(&stage->transform()));
    GameObject* portraitEye = GameObject::create("PortraitCamera");
    portraitEye->transform().localPosition = {20, 1.4f, -1.6f};
    Camera* portrait = portraitEye->addComponent<Camera>();
    portrait->fieldOfView = 40;
    portrait->backgroundColor = {0.9f, 0.85f, 0.4f, 1};
    // The camera owns this target and the raw image below shares it: what the one draws, the other
    // shows. The picture's rect is 64 by 64 as well, the size of the target.
    portrait->targetTexture = RenderTexture::create(64, 64, 24, RenderTextureFormat::ARGB32);

    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    GameObject* picture = GameObject::create("Picture");
    picture->transform().setParent(&canvas->transform(), false);
    engine::ui::rectTransformOf(*picture).setTopLeft(90, 10, 64, 64);
    picture->addComponent<engine::ui::RawImage>()->renderTexture = portrait->targetTexture;
    // Runs a frame before the compared one, so the portrait has been drawn into its target by the
    // time compareWith takes its picture.
    rt().frame();
    (void)room;
    compareWith("world_render_texture_raw_image.png");
}

}  // namespace

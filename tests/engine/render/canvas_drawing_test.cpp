/*
 * Draws small command lists through a headless back end and compares single pixels of the frame
 * with worked-out colours. Tests on the shared fixture fill its list, call draw() and look at
 * pixels, mostly away from seams where linear filtering mixes texels. One hands the list straight
 * to the renderer instead. The last two make their own back ends, to check that two can live side
 * by side and that preparing one early changes no pixel. The list survives a draw, so it has to be
 * cleared or reassigned between cases.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "render/canvas_fixture.h"

namespace {

using engine::Color;
using engine::Rgba8;
using namespace engine::render;

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

struct Probe {
    int x, y;
    Rgba8 expected;
};

// 4x4 in quarters of 2x2 texels: red, green / blue, white.
std::shared_ptr<engine::Texture> quarters() {
    auto t = std::make_shared<engine::Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t->setPixel(x, y, y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite));
    return t;
}

TEST_F(CanvasDrawingTest, QuadsAreTintedTexturedAndBlendedPremultiplied) {
    struct Case {
        const char* name;
        Quad quad;
        std::vector<Probe> probes;
    };
    auto image = quarters();
    // 3x3: the right column green, the bottom row blue below red.
    auto oddSized = std::make_shared<engine::Texture>(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            oddSized->setPixel(x, y, x == 2 ? kGreen : y == 2 ? kBlue : kRed);
    // A rectangle of 16 from 8 covers pixels 8 to 23, hence red at 23 and black at 24. Stretched
    // over 32 pixels, a texel of the 4x4 image is 8 wide and the quarters meet at 16. The uv case
    // starts halfway across and takes half of each direction, which is the green quarter. Alpha
    // 0.5 of red over black gives 127.5, which near() accepts as 128, and the result stays opaque
    // because the background is.
    const Case cases[] = {
        {"solid",
         Quad{{8, 8, 16, 16}, Color::red()},
         {{9, 9, kRed}, {23, 23, kRed}, {24, 24, kBlack}}},
        {"textured, each quarter where it belongs",
         Quad{{0, 0, 32, 32}, Color::white(), image},
         {{2, 2, kRed}, {29, 2, kGreen}, {2, 29, kBlue}, {29, 29, kWhite}, {40, 2, kBlack}}},
        {"texture part chosen by uv",
         Quad{{0, 0, 32, 32}, Color::white(), image, {0.5f, 0, 0.5f, 0.5f}},
         {{16, 16, kGreen}}},
        {"tint multiplies the texture",
         Quad{{0, 0, 32, 32}, Color::blue(), texture(4, 4, kWhite)},
         {{16, 16, kBlue}}},
        {"half-transparent tint over black",
         Quad{{0, 0, 32, 32}, Color{1, 0, 0, 0.5f}},
         {{16, 16, {128, 0, 0, 255}}}},
        {"half-transparent texel over black",
         Quad{{0, 0, 32, 32}, Color::white(), texture(4, 4, {255, 0, 0, 128})},
         {{16, 16, {128, 0, 0, 255}}}},
        // Textures of any size sit in larger allocations; the edges still read the image's own
        // last row and column, as clamping to its edge would.
        {"an image of odd size reaches its quad's edges",
         Quad{{0, 0, 30, 30}, Color::white(), oddSized},
         {{1, 1, kRed},
          {29, 1, kGreen},
          {29, 15, kGreen},
          {1, 29, kBlue},
          {12, 29, kBlue},
          {29, 29, kGreen}}},
        // Straight alpha would add the white of a fully transparent texel.
        {"a transparent texel adds nothing",
         Quad{{0, 0, 32, 32}, Color::white(), texture(4, 4, {255, 255, 255, 0})},
         {{16, 16, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        list.commands.emplace_back(c.quad);
        engine::Texture frame = draw();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
    }
}

// A solid quad over the whole target leaves the pixels a shaded one would: it hides what came
// before it (given to the renderer as it is, not cut by the hidden-command pass), blends
// nothing, and a clip before it still cuts after it.
TEST_F(CanvasDrawingTest, ASolidQuadOverTheWholeTargetHidesWhatCameBefore) {
    Renderer& renderer = *backend->renderer();
    auto drawDirectly = [&] {
        renderer.beginFrame();
        renderer.drawCanvas(list, kWidth, kHeight);
        engine::Texture frame;
        EXPECT_TRUE(renderer.readPixels(kWidth, kHeight, frame));
        return frame;
    };
    const Rect whole{0, 0, kWidth, kHeight};
    // The checks below use exact equality, so channels that fall between two byte values matter:
    // 0.5 gives 127.5 and 0.05 gives 12.75, and the cover must round them as the shorter quad
    // does.
    const Color colours[] = {
        {0.05f, 0.06f, 0.09f, 1}, {0.5f, 0.25f, 0.75f, 1}, {1.0f / 3, 0, 1, 1}};
    for (const Color& colour : colours) {
        SCOPED_TRACE(colour.r);
        // The same colour one row short of the whole target is shaded as any quad.
        list.clear();
        list.commands.emplace_back(Quad{{0, 0, kWidth, kHeight - 1}, colour});
        ASSERT_TRUE(backend->drawing());
        // Pixel 5,5 lies inside the quad, which ends at row 46, and becomes the reference for the
        // covers.
        const Rgba8 shaded = drawDirectly().pixel(5, 5);
        // Visible where quad and clip overlap: columns 40 to 49 of rows 0 to 19. So 45,10 is
        // inside, and 35,10, though within the quad, is cut off.
        Quad clipped{{30, 0, 20, 20}, Color::blue()};
        clipped.clip = {true, {40, 0, 24, 48}};
        const Quad cover{{-4, -4, kWidth + 8, kHeight + 8}, colour};
        // The red waits in the batch when the cover comes; the clip is still set for the
        // second clipped quad.
        const std::vector<std::vector<DrawCommand>> orders = {
            {clipped, Quad{{2, 2, 8, 8}, Color::red()}, cover,
             Quad{{20, 20, 8, 8}, Color::green()}},
            {Quad{{2, 2, 8, 8}, Color::red()}, clipped, cover, clipped,
             Quad{{20, 20, 8, 8}, Color::green()}},
        };
        for (const auto& order : orders) {
            list.commands = order;
            engine::Texture frame = drawDirectly();
            EXPECT_EQ(frame.pixel(5, 5), shaded);
            EXPECT_EQ(frame.pixel(5, kHeight - 1), shaded);
            EXPECT_EQ(frame.pixel(24, 24), kGreen);
            EXPECT_EQ(frame.pixel(35, 10), shaded) << "outside the clip";
            // The five-command order draws the clipped quad once more after the cover, so blue
            // shows here; in the other order the cover has hidden it. The green quad lies outside
            // that clip, so it would vanish if the clip stayed on for it.
            EXPECT_EQ(frame.pixel(45, 10), order.size() == 5 ? kBlue : shaded);
        }
    }
    // A translucent one is blended over what came before.
    list.clear();
    list.commands.emplace_back(Quad{whole, Color::red()});
    list.commands.emplace_back(Quad{whole, Color{0, 0, 1, 0.5f}});
    EXPECT_TRUE(near(drawDirectly().pixel(5, 5), {127, 0, 128, 255}));
}

TEST_F(CanvasDrawingTest, PolygonsFillFromTheCentreOrDrawTheirBand) {
    struct Case {
        const char* name;
        Polygon polygon;
        std::vector<Probe> probes;
    };
    const std::vector<Point> square{{8, 8}, {40, 8}, {40, 40}, {8, 40}};
    // A four-pointed star: concave, but seen whole from its centre.
    const std::vector<Point> star{{24, 0},  {28, 20}, {48, 24}, {28, 28},
                                  {24, 48}, {20, 28}, {0, 24},  {20, 20}};
    // A width of 0 fills the outline. Width 4 on the square from 8 to 40 leaves a frame from 8 to
    // 12 and 36 to 40, so 9 and 38 are green while 16 and 24 stay black. The star's probes at 8,8
    // and 40,40 lie between two arms. For the two-point and the NaN outline, the probes at 24,9
    // and 30,10 sit inside the triangle that the centre forms with the two finite points, so even
    // a partly drawn fan would show.
    const Case cases[] = {
        {"filled square",
         Polygon{square, {24, 24}, 0, Color::red()},
         {{9, 9, kRed}, {24, 24, kRed}, {39, 39, kRed}, {42, 24, kBlack}}},
        {"band only",
         Polygon{square, {24, 24}, 4, Color::green()},
         {{9, 24, kGreen}, {24, 38, kGreen}, {24, 24, kBlack}, {16, 24, kBlack}}},
        {"band wider than the polygon fills it",
         Polygon{square, {24, 24}, 100, Color::blue()},
         {{24, 24, kBlue}, {9, 9, kBlue}}},
        {"concave star, the notches stay empty",
         Polygon{star, {24, 24}, 0, Color::white()},
         {{24, 6, kWhite}, {40, 24, kWhite}, {24, 24, kWhite}, {8, 8, kBlack}, {40, 40, kBlack}}},
        {"clipped",
         Polygon{square, {24, 24}, 0, Color::red(), Clip{true, {0, 0, 24, 48}}},
         {{20, 20, kRed}, {30, 20, kBlack}}},
        {"too few points draw nothing",
         Polygon{{{8, 8}, {40, 8}}, {24, 24}, 0, Color::red()},
         {{24, 9, kBlack}, {24, 24, kBlack}}},
        {"a point that is not finite draws nothing",
         Polygon{{{8, 8}, {40, 8}, {40, std::numeric_limits<float>::quiet_NaN()}},
                 {24, 24},
                 0,
                 Color::red()},
         {{30, 10, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        list.commands.emplace_back(c.polygon);
        engine::Texture frame = draw();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
    }
}

TEST_F(CanvasDrawingTest, NineSliceBordersKeepTheirPixelWidth) {
    // 8x8: a red border two texels wide around green.
    auto image = std::make_shared<engine::Texture>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image->setPixel(x, y, (x < 2 || x >= 6 || y < 2 || y >= 6) ? kRed : kGreen);
    struct Case {
        const char* name;
        Rect rect;
        float scale;
        int border;
    };
    // A plain stretch would make the 2-texel border of the 8-texel image 12.5 pixels wide on a
    // 50-pixel rectangle. The slices keep it at 2, or at 4 with a border scale of 2.
    const Case cases[] = {
        {"wide", {4, 4, 50, 30}, 1, 2},
        {"small", {4, 4, 16, 12}, 1, 2},
        {"border scale 2", {4, 4, 50, 30}, 2, 4},
    };
    // Linear filtering blends a texel into the next slice; a pixel counts as border when it is
    // mostly border.
    auto isRed = [](Rgba8 p) { return p.r > 128 && p.g < 128; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        NineSlice slice{c.rect, Color::white(), image, 2, 2, 2, 2, c.scale};
        list.commands.emplace_back(slice);
        engine::Texture frame = draw();
        // The middle row and column each cross two opposite borders and miss the other two, so the
        // count is twice the border width: columns 4, 5, 52 and 53 give 4 in the wide case. Black
        // outside the rectangle has no red, so the scan can span the whole target.
        int row = static_cast<int>(c.rect.y + c.rect.height / 2);
        int column = static_cast<int>(c.rect.x + c.rect.width / 2);
        int redInRow = 0, redInColumn = 0;
        for (int x = 0; x < kWidth; ++x)
            redInRow += isRed(frame.pixel(x, row));
        for (int y = 0; y < kHeight; ++y)
            redInColumn += isRed(frame.pixel(column, y));
        EXPECT_EQ(redInRow, 2 * c.border);
        EXPECT_EQ(redInColumn, 2 * c.border);
        EXPECT_TRUE(near(frame.pixel(column, row), kGreen));
        EXPECT_TRUE(
            near(frame.pixel(static_cast<int>(c.rect.x), static_cast<int>(c.rect.y)), kRed));
    }
}

TEST_F(CanvasDrawingTest, FillAmountOfHalfDrawsTheRightHalf) {
    struct Case {
        const char* name;
        Fill fill;
        std::vector<Probe> probes;
    };
    // A 32x32 white square at the top left; probes in its left, right, top and bottom halves.
    const Probe left{8, 16, kWhite}, right{24, 16, kWhite}, top{16, 8, kWhite},
        bottom{16, 24, kWhite};
    auto empty = [](Probe p) { return Probe{p.x, p.y, kBlack}; };
    // The numbers after the method are the origin and the amount drawn. Origin 0 is left for
    // horizontal and bottom for vertical and radial; origin 1 is right, top and right; radial 2 is
    // top. Clockwise from the bottom sweeps the left side first, so an amount of half fills the
    // left. A quarter clockwise from the right fills the lower right, which needs its own probes
    // at 24,24 and 8,24.
    const Case cases[] = {
        {"horizontal from the left", {FillMethod::Horizontal, 0, 0.5f}, {left, empty(right)}},
        {"horizontal from the right", {FillMethod::Horizontal, 1, 0.5f}, {empty(left), right}},
        {"vertical from the bottom", {FillMethod::Vertical, 0, 0.5f}, {empty(top), bottom}},
        {"vertical from the top", {FillMethod::Vertical, 1, 0.5f}, {top, empty(bottom)}},
        {"radial from the bottom, clockwise",
         {FillMethod::Radial360, 0, 0.5f, true},
         {left, empty(right)}},
        {"radial from the bottom, anticlockwise",
         {FillMethod::Radial360, 0, 0.5f, false},
         {empty(left), right}},
        {"radial from the top, clockwise",
         {FillMethod::Radial360, 2, 0.5f, true},
         {empty(left), right}},
        {"radial quarter from the right, clockwise",
         {FillMethod::Radial360, 1, 0.25f, true},
         {{24, 24, kWhite}, empty(top), empty(left), {8, 24, kBlack}}},
        {"nothing at zero", {FillMethod::Horizontal, 0, 0}, {empty(left), empty(right)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        Quad quad{{0, 0, 32, 32}, Color::white()};
        quad.fill = c.fill;
        list.commands.emplace_back(quad);
        engine::Texture frame = draw();
        for (const Probe& p : c.probes)
            EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
    }
}

TEST_F(CanvasDrawingTest, ClipRectangleCutsEveryKindOfCommand) {
    // Covers columns 10 to 29 and rows 10 to 19; the probes take two opposite corners inside and
    // the first pixel outside on each side.
    const Clip clip{true, {10, 10, 20, 10}};
    Quad quad{{0, 0, kWidth, kHeight}, Color::red()};
    quad.clip = clip;
    NineSlice slice{{0, 0, kWidth, kHeight}, Color::green(), texture(4, 4, kWhite), 1, 1, 1, 1};
    slice.clip = {true, {40, 30, 10, 10}};
    // Drawn last over the whole target: if an empty clip counted as no clip, blue would cover the
    // other two commands.
    Quad outside{{0, 0, kWidth, kHeight}, Color::blue()};
    outside.clip = {true, {0, 0, 0, 0}};  // an empty clip shows nothing
    list.commands = {quad, slice, outside};
    engine::Texture frame = draw();
    const Probe probes[] = {{10, 10, kRed},   {29, 19, kRed},   {9, 15, kBlack},  {30, 15, kBlack},
                            {15, 9, kBlack},  {15, 20, kBlack}, {40, 30, kGreen}, {49, 39, kGreen},
                            {50, 39, kBlack}, {2, 2, kBlack}};
    for (const Probe& p : probes)
        EXPECT_TRUE(near(frame.pixel(p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
}

TEST_F(CanvasDrawingTest, TextRunPutsInkInsideItsBoxAndLayoutMeasuresIt) {
    const TextMetrics& metrics = textMetrics();
    FontStyle style{20};
    // Real metrics are installed: a proportional font, not the fixed-width estimate.
    EXPECT_LT(metrics.advance(style, "iiii"), metrics.advance(style, "WWWW"));
    EXPECT_GT(metrics.advance(FontStyle{20, true}, "Hello"), metrics.advance(style, "Hello"));

    TextRun run{6, 30, "Hello", style, Color::white()};
    list.commands.emplace_back(run);
    engine::Texture frame = draw();
    // The expected box comes from the metrics alone: from the start of the run across its advance,
    // and from the ascent above the baseline down one line height.
    float right = run.x + metrics.advance(style, run.text);
    float top = run.baseline - metrics.ascent(style);
    float bottom = top + metrics.lineHeight(style);
    int inside = 0, outside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            bool ink = frame.pixel(x, y).r > 40;
            // One pixel of slack on each side allows for soft glyph edges and for the fractions in
            // the box.
            bool inBox = x >= run.x - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1;
            (inBox ? inside : outside) += ink;
        }
    // A floor on the ink, so a run that draws nothing cannot pass by having no ink outside.
    EXPECT_GT(inside, 60);
    EXPECT_EQ(outside, 0);

    // A strike-through crosses the whole advance; a clip hides the run.
    list.clear();
    run.strikethrough = true;
    // Spaces leave no ink, so a bright pixel can come from the line alone. It is sought in the
    // last column of the advance, where a line that stopped at the last visible glyph would be
    // missing.
    run.text = "   ";
    list.commands.emplace_back(run);
    frame = draw();
    int struck = 0;
    int lastColumn = static_cast<int>(run.x + metrics.advance(style, run.text)) - 1;
    for (int y = static_cast<int>(top); y < 30; ++y)
        struck += frame.pixel(lastColumn, y).r > 200;
    EXPECT_GE(struck, 1);
    list.clear();
    run.text = "Hello";
    // The clip ends at row 4, far above the baseline at 30, so a run of size 20 has nothing to
    // show there.
    run.clip = {true, {40, 0, 20, 5}};
    list.commands.emplace_back(run);
    frame = draw();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(frame.pixel(x, y).r, 0) << "at " << x << "," << y;
}

TEST_F(CanvasDrawingTest, TextureGoesUpOncePerChange) {
    auto image = texture(4, 4, kRed);
    list.commands.emplace_back(Quad{{0, 0, 16, 16}, Color::white(), image});
    const Renderer& renderer = *backend->renderer();

    EXPECT_TRUE(near(draw().pixel(8, 8), kRed));
    // Counted after the first draw, so that upload is already in the number and what follows is
    // measured against it.
    auto uploads = renderer.textureUploads();
    draw();
    EXPECT_EQ(renderer.textureUploads(), uploads) << "unchanged: not uploaded again";

    image->fill(kBlue);
    EXPECT_TRUE(near(draw().pixel(8, 8), kBlue));
    EXPECT_EQ(renderer.textureUploads(), uploads + 1);

    // Rows changed alone go up alone; the rows around them keep what they had. Eight rows,
    // red over blue, four pixels a texel; the probes stand away from the seams.
    auto rows = texture(4, 8, kRed);
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            rows->setPixel(x, y, kBlue);
    list.clear();
    list.commands.emplace_back(Quad{{0, 0, 16, 32}, Color::white(), rows});
    draw();
    // Changes texel rows 6 and 7, which are pixels 24 to 31. The probe at 20 falls in row 5 and
    // the one at 6 in row 1, so an update that disturbed the other rows would show.
    for (int y = 6; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            rows->setPixel(x, y, kBlack);
    engine::Texture drawn = draw();
    for (const Probe& p : {Probe{8, 6, kRed}, Probe{8, 20, kBlue}, Probe{8, 30, kBlack}})
        EXPECT_TRUE(near(drawn.pixel(p.x, p.y), p.expected)) << p.x << "," << p.y;

    // Both textures are resident here. rows stays alive in its variable, while nothing holds image
    // after the reset, since the list no longer names it; so the number falls by exactly one after
    // another draw.
    std::size_t resident = renderer.residentTextures();
    list.clear();
    image.reset();
    draw();
    EXPECT_EQ(renderer.residentTextures(), resident - 1) << "a released texture leaves the GPU";
}

}  // namespace

namespace {

TEST(HeadlessBackend, TwoBackEndsDrawApartAndTheFontMetricsLeaveWithThem) {
    engine::Log::setConsoleEnabled(false);
    const FontStyle style{20};
    // Read while this test has no back end alive, so it is the fixed-width estimate that the last
    // check expects back.
    const float estimate = textMetrics().advance(style, "WWWW");
    {
        auto first = engine::HeadlessBackend::create(8, 8);
        auto second = engine::HeadlessBackend::create(4, 4);
        ASSERT_TRUE(first && first->drawing() && second && second->drawing());
        first->setClearColor(Color::red());
        second->setClearColor(Color::blue());
        engine::Texture a, b;
        // The second round shows that a back end still draws to its own target after the other has
        // drawn in between.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(first->capture(a));
            ASSERT_TRUE(second->capture(b));
            EXPECT_EQ(a.width(), 8);
            EXPECT_TRUE(near(a.pixel(7, 7), kRed));
            EXPECT_EQ(b.width(), 4);
            EXPECT_TRUE(near(b.pixel(3, 3), kBlue));
        }
        // Real font metrics are installed while the back ends live; leaving the block destroys
        // both.
        EXPECT_NE(textMetrics().advance(style, "WWWW"), estimate);
    }
    EXPECT_EQ(textMetrics().advance(style, "WWWW"), estimate) << "the estimate is back";
}

// Preparing (the drawing and the world's states) makes the context a headless back end
// otherwise makes at its first drawing, and leaves nothing of its own drawing behind: the target
// holds the clear colour, and the first frame drawn after it is the frame an unprepared back
// end draws.
TEST(HeadlessBackend, PreparedDrawingLeavesTheTargetClearAndTheFirstFrameAsItWas) {
    engine::Log::setConsoleEnabled(false);
    auto image = std::make_shared<engine::Texture>(4, 4);
    image->fill(kGreen);
    // The pass holds its own reference to the image, and both back ends run the same pass, so
    // their frames can be compared.
    auto pass = [image](DrawList& out, int, int) {
        out.commands.emplace_back(Quad{{2, 2, 4, 4}, Color::white(), image});
        out.commands.emplace_back(Quad{{0, 6, 8, 2}, Color::blue()});
    };
    auto unprepared = engine::HeadlessBackend::create(8, 8);
    auto prepared = engine::HeadlessBackend::create(8, 8);
    ASSERT_TRUE(unprepared && prepared);
    EXPECT_FALSE(prepared->hasContext()) << "no context before anything asks to draw";
    for (auto* backend : {unprepared.get(), prepared.get()}) {
        backend->setClearColor(Color::red());
        backend->addCanvasPass(pass);
    }
    ASSERT_TRUE(prepared->prepareDrawing()) << "no OpenGL context on the surfaceless platform";
    EXPECT_TRUE(prepared->hasContext());
    EXPECT_TRUE(prepared->prepareWorldStates());

    engine::Texture target;
    ASSERT_TRUE(prepared->readTarget(nullptr, target));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_TRUE(near(target.pixel(x, y), kRed)) << x << "," << y;

    engine::Texture expected, drawn;
    ASSERT_TRUE(unprepared->capture(expected));
    ASSERT_TRUE(prepared->capture(drawn));
    // Compared exactly, without a tolerance, as both frames come from the same commands. The green
    // check after it rules out two frames that are equal because nothing was drawn.
    EXPECT_EQ(drawn.pixels(), expected.pixels());
    EXPECT_TRUE(near(drawn.pixel(3, 3), kGreen));
}

}  // namespace

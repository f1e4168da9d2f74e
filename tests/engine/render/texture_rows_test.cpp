/*
 * Checks how a Texture tells its readers which rows have changed. A change raises the revision; a
 * reader keeps the revision it last saw and passes it to rowsChangedSince, which answers with one
 * span covering what came after. Apart from that the texture remembers the colour of its last fill
 * and the rows written since, which filledColor reports. Spans leave out their end: {2, 4} means
 * rows 2 and 3.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace {

using engine::RowSpan;
using engine::Texture;

TEST(TextureRows, AChangeKnownByItsRowsIsReportedToEachReaderFromItsOwnRevision) {
    Texture image(4, 8);
    EXPECT_EQ(image.rowsChangedSince(0), (RowSpan{0, 8})) << "never read: the whole image";
    const auto start = image.revision();
    EXPECT_TRUE(image.rowsChangedSince(start).empty());

    image.markRowsChanged(2, 4);
    const auto middle = image.revision();
    image.setPixel(1, 6, {1, 2, 3, 4});
    EXPECT_GT(image.revision(), middle);
    // Rows 2 to 3 and row 6 are joined into one span, which takes in the untouched rows 4 and 5.
    // The reader that starts from middle gets row 6 alone.
    EXPECT_EQ(image.rowsChangedSince(start), (RowSpan{2, 7}));
    EXPECT_EQ(image.rowsChangedSince(middle), (RowSpan{6, 7}));
    EXPECT_TRUE(image.rowsChangedSince(image.revision()).empty());

    image.fill({9, 9, 9, 9});
    EXPECT_EQ(image.rowsChangedSince(middle), (RowSpan{0, 8})) << "a fill is a whole change";
}

TEST(TextureRows, RowsOutsideTheImageAreCutAndTooManyChangesCountAsWhole) {
    struct Case {
        int top, bottom;
        RowSpan expected;
    };
    // The first two are cut to the 8 rows of the image. The others hold no row: 10 to 20 lies
    // below it, 5 to 5 is empty and 6 to 2 is reversed.
    for (const Case& c : {Case{-3, 1, {0, 1}}, Case{7, 20, {7, 8}}, Case{10, 20, {}},
                          Case{5, 5, {}}, Case{6, 2, {}}}) {
        Texture image(2, 8);
        const auto before = image.revision();
        image.markRowsChanged(c.top, c.bottom);
        EXPECT_EQ(image.rowsChangedSince(before), c.expected) << c.top << ".." << c.bottom;
        EXPECT_EQ(image.revision() == before, c.expected.empty()) << "nothing changed, no bump";
    }

    Texture image(2, 100);
    const auto before = image.revision();
    for (int row = 10; row < 90; ++row)
        image.markRowsChanged(row, row + 1);
    // The 80 changes cover rows 10 to 89, yet the answer is the whole image: with too many changes
    // to keep, it reports too much rather than miss one.
    EXPECT_EQ(image.rowsChangedSince(before), (RowSpan{0, 100}));
}

TEST(TextureRows, AFilledImageKnowsItsColourAndTheRowsWrittenSinceUntilAnotherWholeChange) {
    const engine::Rgba8 white{255, 255, 255, 0};
    Texture image;
    image.assignFilled(4, 16, white);
    EXPECT_EQ(image.pixel(3, 15), white);
    // It starts out non-empty to show that filledColor overwrites it.
    RowSpan written{1, 2};
    ASSERT_EQ(image.filledColor(written), white);
    EXPECT_TRUE(written.empty());

    image.markRowsChanged(3, 5);
    image.setPixel(0, 9, {1, 2, 3, 4});
    EXPECT_EQ(image.filledColor(written), white);
    EXPECT_EQ(written, (RowSpan{3, 10}));
    // Past the kept row changes the revision counts as whole, but the written rows stay known.
    for (int i = 0; i < 100; ++i)
        image.markRowsChanged(12, 13);
    EXPECT_EQ(image.filledColor(written), white);
    // The 100 marks of row 12 stretch the span from {3, 10} to {3, 13}.
    EXPECT_EQ(written, (RowSpan{3, 13}));

    image.fill({9, 9, 9, 9});
    EXPECT_EQ(image.filledColor(written), (engine::Rgba8{9, 9, 9, 9}));
    EXPECT_TRUE(written.empty());

    // Any other whole change forgets the colour: the pixels may be anything.
    Texture throughData;
    throughData.assignFilled(2, 2, white);
    // A write through data() goes past the bookkeeping, so markChanged has to announce it.
    throughData.data()[0] = 7;
    throughData.markChanged();
    EXPECT_FALSE(throughData.filledColor(written));
    Texture assigned;
    assigned.assignFilled(2, 2, white);
    assigned.assign(2, 2, std::vector<std::uint8_t>(16, 1));
    EXPECT_FALSE(assigned.filledColor(written));
    Texture resized;
    resized.assignFilled(2, 2, white);
    resized.reset(3, 3);
    EXPECT_FALSE(resized.filledColor(written));
    Texture none;
    // An image of zero width has no pixels, and so no colour to report.
    none.assignFilled(0, 5, white);
    EXPECT_FALSE(none.filledColor(written));
}

}  // namespace

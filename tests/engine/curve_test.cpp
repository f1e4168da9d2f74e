#include <gtest/gtest.h>

#include "engine/core/curve.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys) {
    EXPECT_FLOAT_EQ(AnimationCurve().evaluate(3), 0.0f);
    // Keys out of order; slopes of 10 make the segment a straight line.
    AnimationCurve line({{1, 10, 10, 10}, {0, 0, 10, 10}});
    ASSERT_EQ(line.keys().size(), 2u);
    EXPECT_FLOAT_EQ(line.keys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(line.evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(line.evaluate(-1), 0.0f);
    EXPECT_FLOAT_EQ(line.evaluate(5), 10.0f);
    // Flat slopes ease in and out: the middle is still halfway.
    AnimationCurve ease({{0, 0, 0, 0}, {2, 4, 0, 0}});
    EXPECT_FLOAT_EQ(ease.evaluate(1), 2.0f);
    EXPECT_LT(ease.evaluate(0.5f), 1.0f);
    ease.addKey({2, 6, 0, 0});
    EXPECT_EQ(ease.keys().size(), 2u);
    EXPECT_FLOAT_EQ(ease.evaluate(2), 6.0f);
}

}  // namespace
}  // namespace engine

// Plane geometry helpers and vector extensions.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/VectorHelper.h"
#include "platform/engine/Random.h"

using namespace PFramework;
using Platform::Vector2;
using Platform::Vector3;

// Checks plane geometry helpers against values worked out by hand: angles, rotation, snapping,
// crossings of segments and circles, and random picks from a range. Results that may carry
// rounding errors are compared with a tolerance. The crossing helpers return a verdict and write
// points through reference parameters, so the tests also check what those hold when nothing
// crosses.
TEST(VectorHelperTest, WrapAngleKeepsTheRemaindersSign) {
    struct Case {
        float in, out;
    };
    // A remainder by 360 comes first, then 360 is taken off anything above 180: 530 gives 170 and
    // 270 gives -90, while -270 stays as it is.
    for (Case c : {Case{270, -90}, Case{-270, -270}, Case{180, 180}, Case{181, -179}, Case{720, 0},
                   Case{-30, -30}, Case{530, 170}})
        EXPECT_FLOAT_EQ(VectorHelper::WrapAngle(c.in), c.out) << c.in;
}

TEST(VectorHelperTest, AnglesAndRotations) {
    // This is the direction from the first point to the second, here (-1, 0), and not the angle
    // between two vectors, which would be 45.
    EXPECT_FLOAT_EQ(VectorHelper::AngleBetween({1, 1, 0}, {0, 1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(VectorHelper::AngleBetween({0, 0, 0}, {0, -1, 0}), -90.0f);
    Vector3 r = VectorHelper::RotateVectorByDegree({1, 0, 5}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
    // The input's z of 5 is dropped.
    EXPECT_EQ(r.z, 0);
    Vector3 d = VectorHelper::DegreeToVector(180);
    EXPECT_NEAR(d.x, -1, 1e-6);
    EXPECT_FLOAT_EQ(VectorHelper::SignedAngle({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(VectorHelper::SignedAngle({1, 0, 0}, {0, -1, 0}, {0, 0, 1}), -90.0f);
    // A zero vector has no direction; the result is 0, not NaN.
    EXPECT_EQ(VectorHelper::SignedAngle({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 0.0f);
    // ToAngle runs from 0 up towards 360, where AngleBetween gives -90 for this direction.
    EXPECT_FLOAT_EQ(VectorExtensions::ToAngle({0, -1}), 270.0f);
    EXPECT_FLOAT_EQ(VectorExtensions::ToAngle({1, 0}), 0.0f);
    Vector2 v = VectorExtensions::Rotate({0, 2}, -90);
    EXPECT_NEAR(v.x, 2, 1e-6);
    EXPECT_NEAR(v.y, 0, 1e-6);
    // Snapping cuts towards zero: 1.26 loses its remainder 0.26 and becomes 1.0, although 1.5 is
    // nearer.
    Vector3 s = VectorHelper::Snap({1.26f, -0.7f, 3}, 0.5f);
    EXPECT_NEAR(s.x, 1.0f, 1e-6);
    EXPECT_NEAR(s.y, -0.5f, 1e-6);  // the float remainder keeps the sign
    EXPECT_EQ(VectorExtensions::ToXZ({2, 3}), (Vector3{2, 0, 3}));
}

TEST(VectorHelperTest, SegmentCrossingWritesThePointOnlyWhenTheyCross) {
    Vector2 point{-9, -9};
    EXPECT_TRUE(VectorHelper::IsTwoLinesIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, point));
    EXPECT_FLOAT_EQ(point.x, 1);
    EXPECT_FLOAT_EQ(point.y, 1);
    point = {-9, -9};
    // The endless lines would meet at (1.5, 1.5), past the end of both segments; the next pair is
    // parallel.
    EXPECT_FALSE(VectorHelper::IsTwoLinesIntersection({0, 0}, {1, 1}, {3, 0}, {2, 1}, point));
    EXPECT_FALSE(VectorHelper::IsTwoLinesIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, point));
    EXPECT_EQ(point, (Vector2{-9, -9}));
    // Touching at an end counts (both parameters in [0, 1]).
    EXPECT_TRUE(VectorHelper::IsTwoLinesIntersection({0, 0}, {1, 0}, {1, 0}, {1, 1}, point));
}

TEST(VectorHelperTest, CircleCrossings) {
    struct Case {
        Vector2 c0;
        float r0;
        Vector2 c1;
        float r1;
        int count;
    };
    // The distance decides: 5 exceeds 1 + 1, 0.5 is below 3 - 1, 2 equals 1 + 1, and 1 lies
    // between 0 and 2. Identical circles share endless points and count as 0.
    for (Case c : {Case{{0, 0}, 1, {0, 0}, 1, 0},     // the same circle
                   Case{{0, 0}, 1, {5, 0}, 1, 0},     // apart
                   Case{{0, 0}, 3, {0.5f, 0}, 1, 0},  // one inside the other
                   Case{{0, 0}, 1, {2, 0}, 1, 1},     // touching outside
                   Case{{0, 0}, 1, {1, 0}, 1, 2}}) {
        Vector2 a, b;
        int n = VectorHelper::FindCircleCircleIntersections(c.c0, c.r0, c.c1, c.r1, a, b);
        EXPECT_EQ(n, c.count);
        if (n == 0) {
            EXPECT_TRUE(std::isnan(a.x) && std::isnan(a.y) && std::isnan(b.x) && std::isnan(b.y));
        }
    }
    Vector2 a, b;
    VectorHelper::FindCircleCircleIntersections({0, 0}, 1, {1, 0}, 1, a, b);
    EXPECT_NEAR(a.x, 0.5f, 1e-6);
    // The height is sqrt(1 - 0.25); fabs leaves open which of the two points comes first.
    EXPECT_NEAR(std::fabs(a.y), std::sqrt(3.0f) / 2, 1e-6);
    EXPECT_NEAR(a.y, -b.y, 1e-6);
}

TEST(VectorHelperTest, RandomWithinCoversTheRangeInclusively) {
    // A fixed seed makes the 500 draws repeatable.
    Platform::Random::Seed(3);
    bool lo = false, hi = false;
    for (int i = 0; i < 500; ++i) {
        int k = VectorExtensions::RandomWithin(VectorExtensions::Vector2Int{2, 4});
        ASSERT_TRUE(k >= 2 && k <= 4);
        lo |= k == 2, hi |= k == 4;
        float f = VectorExtensions::RandomWithin(Vector2{-1, 1});
        ASSERT_TRUE(f >= -1 && f <= 1);
    }
    EXPECT_TRUE(lo && hi);
}

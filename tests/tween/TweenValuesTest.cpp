// Value kinds and how start and end values are formed: int, vectors, colours, rotations the
// short or the long way, From and relative tweens, virtual values and paths.
#include <vector>

#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class ValuesTest : public TweenTest {};

TEST_F(ValuesTest, IntVectorAndColourTweensInterpolateEveryComponent) {
    int count = 0;
    Vector2 v2{0, 10};
    Vector3 v3{1, 2, 3};
    Color c = Color::White();
    DOTween::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f)->SetEase(EEase::Linear);
    DOTween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, 20}, 1.0f)
        ->SetEase(EEase::Linear);
    DOTween::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 2, 1}, 1.0f)
        ->SetEase(EEase::Linear);
    DOTween::To([&] { return c; }, [&](Color v) { c = v; }, Color::Clear(), 1.0f)
        ->SetEase(EEase::Linear);
    Steps(7, 0.05f);  // 0.35 s
    // 0.35 of the way from 0 to 10 is 3.5, which becomes 4; cutting off the fraction would give 3.
    EXPECT_EQ(count, 4) << "rounded to the nearest";
    // Components move independently, by 0.35 of their own distance: y goes from 10 to 20 and
    // stands at 13.5, while z falls from 3 to 1 and stands at 2.3.
    EXPECT_NEAR(v2.x, 1.4f, 1e-5f);
    EXPECT_NEAR(v2.y, 13.5f, 1e-4f);
    EXPECT_NEAR(v3.x, 1.7f, 1e-5f);
    EXPECT_NEAR(v3.z, 2.3f, 1e-5f);
    EXPECT_NEAR(c.g, 0.65f, 1e-5f);
    EXPECT_NEAR(c.a, 0.65f, 1e-5f);
    Steps(13, 0.05f);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(v2, (Vector2{4, 20}));
    EXPECT_EQ(v3, (Vector3{3, 2, 1}));
    EXPECT_EQ(c, Color::Clear());
}

TEST_F(ValuesTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    // `halfway` and `end` are the angles as written by the tween, not wrapped into 0 to 360.
    struct Case {
        float from, to;
        ERotateMode mode;
        float halfway;
        float end;
    };
    // Fast brings the difference within half a turn: 350 to 10 is -340, taken as +20, so the angle
    // passes 360 and ends at 370. A full turn becomes no turn at all. FastBeyond360 keeps the
    // difference as given: 10 to 350 is +340, with 180 halfway.
    const Case cases[] = {
        {350, 10, ERotateMode::Fast, 360, 370},
        {10, 350, ERotateMode::Fast, 0, -10},
        {0, 270, ERotateMode::Fast, -45, -90},
        {0, 360, ERotateMode::Fast, 0, 0},
        {0, 360, ERotateMode::FastBeyond360, 180, 360},
        {0, 720, ERotateMode::FastBeyond360, 360, 720},
        {10, 350, ERotateMode::FastBeyond360, 180, 350},
    };
    for (const Case& c : cases) {
        // Drops what the previous case left, since its lambdas refer to an `euler` that no longer
        // exists.
        DOTween::Clear();
        Vector3 euler{0, 0, c.from};
        DOTween::ToRotation([&] { return euler; }, [&](Vector3 v) { euler = v; },
                            Vector3{0, 0, c.to}, 1.0f, c.mode)
            ->SetEase(EEase::Linear);
        Steps(5, 0.1f);
        EXPECT_NEAR(euler.z, c.halfway, 1e-3f) << c.from << " -> " << c.to;
        Steps(5, 0.1f);
        EXPECT_NEAR(euler.z, c.end, 1e-3f) << c.from << " -> " << c.to;
    }
}

TEST_F(ValuesTest, FromVariantsSetTheStartAtOnce) {
    float a = 5, b = 5, c = 5, d = 5;
    // From() without a value swaps the roles: the 1 given to To becomes the start, and the current
    // 5 becomes the end.
    DOTween::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->From();
    EXPECT_EQ(a, 1.0f) << "sent to the from value immediately";
    DOTween::To([&] { return b; }, [&](float v) { b = v; }, 2.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->From(true);
    EXPECT_EQ(b, 7.0f) << "relative: current + 2";
    // With a start value given, the 9 stays the end and the current 5 is not used.
    DOTween::To([&] { return c; }, [&](float v) { c = v; }, 9.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->From(3.0f);
    EXPECT_EQ(c, 3.0f);
    // `false` holds the first write back until the tween is updated; the motion itself is the same
    // as for `c`.
    DOTween::To([&] { return d; }, [&](float v) { d = v; }, 9.0f, 1.0f)
        ->SetEase(EEase::Linear)
        ->From(3.0f, false);
    EXPECT_EQ(d, 5.0f) << "not set immediately";
    Steps(5, 0.1f);
    // Halfway points: 1 to 5 gives 3, 7 back to 5 gives 6, and 3 to 9 gives 6 for both `c` and
    // `d`.
    EXPECT_NEAR(a, 3.0f, 1e-5f);
    EXPECT_NEAR(b, 6.0f, 1e-5f);
    EXPECT_NEAR(c, 6.0f, 1e-5f);
    EXPECT_NEAR(d, 6.0f, 1e-5f);
    Steps(5, 0.1f);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(b, 5.0f);
    EXPECT_EQ(c, 9.0f);
}

TEST_F(ValuesTest, FromTakesPlainNumbersForFloatAndIntTweens) {
    float f = 5;
    int i = 5;
    // An int for the float tween and a double for the int tween: both are converted to the tween's
    // own type, not rejected as the Vector3 is in the next test.
    DOTween::To([&] { return f; }, [&](float v) { f = v; }, 9.0f, 1.0f)->From(1);
    DOTween::To([&] { return i; }, [&](int v) { i = v; }, 9, 1.0f)->From(1.0);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(i, 1);
}

TEST_F(ValuesTest, FromWithTheWrongTypeOrAfterStartIsIgnored) {
    float x = 5;
    Tweener* t = DOTween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    t->From(Vector3{1, 2, 3});
    EXPECT_EQ(x, 5.0f);
    Step(0.1f);
    // The tween has started, so this call comes too late. Had it swapped the ends, x would finish
    // at its old value and not at 1.
    t->From();
    Steps(9, 0.1f);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(ValuesTest, RelativeEndIsAddedToTheStartValueTakenAfterTheDelay) {
    Vector3 p{1, 1, 0};
    DOTween::To([&] { return p; }, [&](Vector3 v) { p = v; }, Vector3{0, 2, 0}, 0.5f)
        ->SetRelative()
        ->SetDelay(0.2f);
    Step(0.1f);
    p = {4, 4, 0};
    // 0.8 s in all against 0.2 s of delay and 0.5 s of tween, so rounding cannot leave it short of
    // the end. The start is the moved {4, 4, 0}; the position at creation would have led to {1, 3,
    // 0}.
    Steps(7, 0.1f);
    EXPECT_EQ(p, (Vector3{4, 6, 0}));
}

TEST_F(ValuesTest, VirtualValueGoesToTheCallback) {
    std::vector<float> seen;
    DOVirtual::Float(10, 20, 0.5f, [&](float v) { seen.push_back(v); })->SetEase(EEase::Linear);
    // Feeds the same list with the sign turned, so that the two tweens can be told apart and their
    // order within a frame is checked too.
    DOTween::To([&](float v) { seen.push_back(-v); }, 0, 1, 0.2f)->SetEase(EEase::Linear);
    Steps(5, 0.1f);
    // The first tween adds 2 per frame. The second lasts two frames, giving -0.5 and -1, and then
    // drops out of the sequence.
    const std::vector<float> expected{12, -0.5f, 14, -1, 16, 18, 20};
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the same
    // `i`.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << i;
}

TEST_F(ValuesTest, LinearPathMovesAtEvenSpeedFromTheCurrentPosition) {
    Vector3 pos{0, 0, 0};
    DOTween::ToPath([&] { return pos; }, [&](Vector3 v) { pos = v; },
                    {Vector3{3, 0, 0}, Vector3{3, 1, 0}}, 1.0f)
        ->SetEase(EEase::Linear);
    pos = {-1, 0, 0};  // moved before the tween started: the path begins here
    Steps(5, 0.1f);    // half of the 5 units of path
    // From x = -1 the first leg is 4 units and the second 1. Half of 5 is 2.5, so x = 1.5; equal
    // time per leg would already have reached the corner.
    EXPECT_NEAR(pos.x, 1.5f, 1e-5f);
    EXPECT_NEAR(pos.y, 0.0f, 1e-5f);
    Steps(4, 0.1f);
    // 4.5 units along: the 4 of the first leg, then 0.5 up the second.
    EXPECT_NEAR(pos.x, 3.0f, 1e-5f);
    EXPECT_NEAR(pos.y, 0.5f, 1e-5f);
    Step(0.1f);
    EXPECT_EQ(pos, (Vector3{3, 1, 0}));
}

TEST_F(ValuesTest, CurvedPathPassesThroughItsWaypoints) {
    Vector3 pos{0, 0, 0};
    DOTween::ToPath([&] { return pos; }, [&](Vector3 v) { pos = v; },
                    {Vector3{1, 1, 0}, Vector3{2, 0, 0}}, 1.0f, EPathType::CatmullRom, 20)
        ->SetEase(EEase::Linear)
        ->SetLoops(2, ELoopType::Yoyo);
    float highest = 0;
    for (int i = 0; i < 10; ++i) {
        Step(0.1f);
        highest = std::max(highest, pos.y);
    }
    EXPECT_NEAR(pos.x, 2.0f, 1e-5f);
    // The height is sampled ten times and may miss the very top, hence the wider tolerance.
    EXPECT_NEAR(highest, 1.0f, 2e-2f);
    // The second Yoyo loop runs the curve back to the position where it began.
    Steps(10, 0.1f);
    EXPECT_EQ(pos, (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace Platform::TweenTests

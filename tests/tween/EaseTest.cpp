// Easing curves: every curve starts at 0 and ends at 1 exactly, known midpoints of each family,
// the settable Back overshoot and Elastic shape, and custom curves.
#include <cmath>

#include "tests/tween/TweenTestSupport.h"

namespace Platform::TweenTests {
namespace {

// Checks the easing functions as pure maths and then inside running tweens. The first tests call
// EaseFunctions::Evaluate with a curve, a progress from 0 to 1 and, for Back and Elastic, optional
// shape arguments. EaseCurve is checked the same way from its keys. The last test passes both a
// plain function and a keyed curve to SetEase and steps the simulated clock to see the eased value
// reach the tween's setter.
TEST(EaseFunctions, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop walks the enum by number, so a curve is covered only if its value lies between
    // Linear and InOutBounce.
    for (int e = static_cast<int>(EEase::Linear); e <= static_cast<int>(EEase::InOutBounce); ++e) {
        EEase ease = static_cast<EEase>(e);
        EXPECT_EQ(EaseFunctions::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(EaseFunctions::Evaluate(ease, 1.0f), 1.0f) << e;
        // Close to the ends the curve is continuous (no jump onto the exact end values).
        EXPECT_NEAR(EaseFunctions::Evaluate(ease, 1e-4f), 0.0f, 2e-2f) << e;
        // The tolerance has to admit the steepest ends: InCirc is 1 - sqrt(1 - t * t), which at
        // 0.9999 is still about 0.014 below 1.
        EXPECT_NEAR(EaseFunctions::Evaluate(ease, 1 - 1e-4f), 1.0f, 2e-2f) << e;
    }
}

struct Midpoint {
    EEase ease;
    float t;
    float expected;
};

class EaseMidpoints : public ::testing::TestWithParam<Midpoint> {};

TEST_P(EaseMidpoints, MatchTheClassicFormulas) {
    const Midpoint m = GetParam();
    EXPECT_NEAR(EaseFunctions::Evaluate(m.ease, m.t), m.expected, 1e-5f)
        << "ease " << static_cast<int>(m.ease) << " at " << m.t;
}

// Most InOut rows sample 0.25 or 0.75, because at 0.5 a symmetric curve gives 0.5 whatever its
// family. In the first half InOut(t) is In(2t) / 2, so InOutQuad at 0.25 is 0.25 / 2 = 0.125.
// InOutBack differs: its overshoot is enlarged by 1.525, giving -0.0996818 rather than half of
// InBack's -0.0876975.
INSTANTIATE_TEST_SUITE_P(
    Table, EaseMidpoints,
    ::testing::Values(
        Midpoint{EEase::Linear, 0.3f, 0.3f}, Midpoint{EEase::InSine, 0.5f, 0.2928932f},
        Midpoint{EEase::OutSine, 0.5f, 0.7071068f}, Midpoint{EEase::InOutSine, 0.25f, 0.1464466f},
        Midpoint{EEase::InQuad, 0.5f, 0.25f}, Midpoint{EEase::OutQuad, 0.5f, 0.75f},
        Midpoint{EEase::InOutQuad, 0.25f, 0.125f}, Midpoint{EEase::InOutQuad, 0.75f, 0.875f},
        Midpoint{EEase::InCubic, 0.5f, 0.125f}, Midpoint{EEase::OutCubic, 0.5f, 0.875f},
        Midpoint{EEase::InOutCubic, 0.25f, 0.0625f}, Midpoint{EEase::InQuart, 0.5f, 0.0625f},
        Midpoint{EEase::OutQuart, 0.5f, 0.9375f}, Midpoint{EEase::InOutQuart, 0.75f, 0.96875f},
        Midpoint{EEase::InQuint, 0.5f, 0.03125f}, Midpoint{EEase::OutQuint, 0.5f, 0.96875f},
        Midpoint{EEase::InOutQuint, 0.25f, 0.015625f}, Midpoint{EEase::InExpo, 0.5f, 0.03125f},
        Midpoint{EEase::OutExpo, 0.5f, 0.96875f}, Midpoint{EEase::InOutExpo, 0.25f, 0.015625f},
        Midpoint{EEase::InCirc, 0.5f, 0.1339746f}, Midpoint{EEase::OutCirc, 0.5f, 0.8660254f},
        Midpoint{EEase::InOutCirc, 0.25f, 0.0669873f}, Midpoint{EEase::InBack, 0.5f, -0.0876975f},
        Midpoint{EEase::OutBack, 0.5f, 1.0876975f}, Midpoint{EEase::InOutBack, 0.25f, -0.0996818f},
        Midpoint{EEase::OutBounce, 0.5f, 0.765625f}, Midpoint{EEase::InBounce, 0.5f, 0.234375f},
        Midpoint{EEase::InOutBounce, 0.25f, 0.1171875f}, Midpoint{EEase::InOutSine, 0.5f, 0.5f},
        Midpoint{EEase::InOutElastic, 0.5f, 0.5f}));

TEST(EaseFunctions, BackOvershootAndElasticShapeAreSettable) {
    // OutBack peaks above 1 by more when the overshoot is larger.
    EXPECT_GT(EaseFunctions::Evaluate(EEase::OutBack, 0.7f, 3.0f),
              EaseFunctions::Evaluate(EEase::OutBack, 0.7f));
    // With overshoot 0 the formula shrinks to 1 + (t - 1)^3, so 0.5 gives 1 - 0.125 = 0.875.
    EXPECT_NEAR(EaseFunctions::Evaluate(EEase::OutBack, 0.5f, 0.0f), 0.875f, 1e-6f)
        << "no overshoot is OutCubic";
    // A larger amplitude swings further past the end value.
    float small = EaseFunctions::Evaluate(EEase::OutElastic, 0.1f, 1.0f, 0.3f);
    float big = EaseFunctions::Evaluate(EEase::OutElastic, 0.1f, 2.0f, 0.3f);
    // By the classic formula amplitude 1 gives 1.25 here and amplitude 2 gives 2.
    EXPECT_GT(big, small);
    // Amplitude 1: the first crossing of the end value is a quarter period in.
    EXPECT_NEAR(EaseFunctions::Evaluate(EEase::OutElastic, 0.075f, 1.0f, 0.3f), 1.0f, 1e-5f);
    // Only the period differs: 0.6 puts t = 0.3 on a crest (1.125), 0.3 puts it in a trough
    // (0.875).
    EXPECT_NE(EaseFunctions::Evaluate(EEase::OutElastic, 0.3f, 1.0f, 0.6f),
              EaseFunctions::Evaluate(EEase::OutElastic, 0.3f, 1.0f, 0.3f));
}

TEST(EaseCurves, KeyframesInterpolateAndClamp) {
    EaseCurve ramp = EaseCurve::Linear({{0, 0}, {0.5f, 1}, {1, 0}});
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ramp.Evaluate(0.75f), 0.5f);
    // Past the last key the curve holds that key's value instead of extrapolating.
    EXPECT_FLOAT_EQ(ramp.Evaluate(2.0f), 0.0f);
    EaseCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});  // flat tangents: smoothstep
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3t^2 - 2t^3, here 0.1875 - 0.03125.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_FLOAT_EQ(EaseCurve().Evaluate(0.3f), 0.3f) << "an empty curve is the identity";
}

class CustomEase : public TweenTest {};

TEST_F(CustomEase, TweensFollowAFunctionOrAKeyframedCurve) {
    float a = 0, b = 0;
    DOTween::To([&] { return a; }, [&](float v) { a = v; }, 10.0f, 1.0f)->SetEase([](float t) {
        return t * t * t;
    });
    DOTween::To([&] { return b; }, [&](float v) { b = v; }, 10.0f, 1.0f)
        ->SetEase(EaseCurve::Linear({{0, 0}, {0.5f, 1}, {1, 1}}));
    Steps(5, 0.1f);
    // Halfway through, the cube gives 0.125 of 10, while the keyed curve has already reached 1 and
    // holds there.
    EXPECT_NEAR(a, 1.25f, 1e-4f);
    EXPECT_NEAR(b, 10.0f, 1e-4f);
    Steps(5, 0.1f);
    // Exact comparison: a finished tween must land on its end value with no rounding left over.
    EXPECT_EQ(a, 10.0f);
    EXPECT_EQ(b, 10.0f);
}

}  // namespace
}  // namespace Platform::TweenTests

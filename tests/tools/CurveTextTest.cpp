// The curved text on a small stage with the real font: the bend of a known string against values
// worked out here from the curve's own formula (the analytic slope, not the component's finite
// step), and when the bend is redone.
#include <gtest/gtest.h>
#include <memory>

#include <cmath>
#include <string>

#include "platform/Fonts.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Text.h"
#include "platform/sdl/SdlFonts.h"
#include "tests/support/TestGame.h"
#include "tools/text/CurveTextMesh.h"

namespace Testing {
namespace {

using Game::CurveTextMesh;
using Platform::CharacterQuad;
using Platform::Text;

// The default profile's keys (time, value, in-slope, out-slope).
struct Key {
    double t, v, in, out;
};
const Key kKeys[] = {{0, 0, 2, 0}, {0.5, 2, 0.5, 0.5}, {1, 0, 2, 0}};

// Value and slope (per unit of time) of the default profile at `t`, clamped outside [0, 1].
void Profile(double t, double& value, double& slope) {
    if (t <= 0 || t >= 1) {
        value = 0;
        slope = 0;
        return;
    }
    const Key& a = t < 0.5 ? kKeys[0] : kKeys[1];
    const Key& b = t < 0.5 ? kKeys[1] : kKeys[2];
    double d = b.t - a.t, s = (t - a.t) / d;
    value = (2 * s * s * s - 3 * s * s + 1) * a.v + (s * s * s - 2 * s * s + s) * a.out * d +
            (-2 * s * s * s + 3 * s * s) * b.v + (s * s * s - s * s) * b.in * d;
    slope = ((6 * s * s - 6 * s) * a.v + (-6 * s * s + 6 * s) * b.v) / d +
            (3 * s * s - 4 * s + 1) * a.out + (3 * s * s - 2 * s) * b.in;
}

class CurveTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Fonts::Install(std::make_unique<Platform::Sdl::SdlFonts>());
        Platform::SceneManager::Register(0, "Stage", [] {});
        game.LoadScene(0);
    }
    void TearDown() override { Platform::Fonts::Install(nullptr); }

    // A world text of font size 1 with its bending component, after the first pass.
    CurveTextMesh& MakeCurved(const std::string& s, float scale, bool changeCurve = true) {
        Platform::SceneObject& o = Platform::SceneObject::Create("Curved");
        text = &o.AddComponent<Text>();
        text->SetFont("fonts/Quicksand-Bold.ttf");
        text->SetFontSize(1);
        text->SetString(s);
        auto& curve = o.AddComponent<CurveTextMesh>();
        curve.changeCurve = changeCurve;
        curve.CurveScale = scale;
        curve.ApplyText();
        game.Step();
        return curve;
    }
    TestGame game;
    Text* text = nullptr;
};

TEST_F(CurveTextTest, EachCharacterIsLiftedToTheCurveAndTurnedToItsSlope) {
    const float scale = -0.5f;
    MakeCurved("Cake Day!", scale);
    const auto& chars = text->Characters();
    Platform::Rect bounds = text->Bounds();
    float baseline = text->Baseline();
    auto bent = CurveTextMesh::Bend(chars, baseline, bounds, CurveTextMesh::DefaultCurve(), scale);
    ASSERT_EQ(bent.size(), chars.size());
    int checked = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& straight = chars[i].corners;
        if (!chars[i].visible) {
            EXPECT_EQ(bent[i], straight) << "a blank is left where it is";
            continue;
        }
        double midX = (straight[0].x + straight[2].x) / 2.0;
        double t = (midX - bounds.x) / bounds.width;
        double value, slope;
        Profile(t, value, slope);
        double lift = value * scale;
        double angle = std::atan(slope * scale / bounds.width);
        for (size_t k = 0; k < 4; ++k) {
            double px = straight[k].x - midX, py = straight[k].y - baseline;
            double ex = px * std::cos(angle) - py * std::sin(angle) + midX;
            double ey = px * std::sin(angle) + py * std::cos(angle) + lift + baseline;
            EXPECT_NEAR(bent[i][k].x, ex, 2e-3) << "corner " << k;
            EXPECT_NEAR(bent[i][k].y, ey, 2e-3) << "corner " << k;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 8);
    // The middle of the text sits lower than its ends (a negative scale on a hump).
    EXPECT_LT(bent[4][0].y, bent[0][0].y);
    // What the component handed to the text is that bend.
    EXPECT_TRUE(text->HasModifiedVertices());
}

TEST_F(CurveTextTest, OneCharacterIsLiftedByTheMiddleOfTheCurve) {
    MakeCurved("O", 0.25f);
    const auto& c = text->Characters()[0];
    auto bent = CurveTextMesh::Bend(text->Characters(), text->Baseline(), text->Bounds(),
                                    CurveTextMesh::DefaultCurve(), 0.25f);
    // x0 is 0.5: the glyph's middle on the baseline is lifted by curve(0.5) x 0.25 = 0.5. The
    // bend is rigid, so that point is found from a corner and the bottom edge's turn.
    float midX = (c.corners[0].x + c.corners[2].x) / 2, baseline = text->Baseline();
    float angle = std::atan2(bent[0][3].y - bent[0][0].y, bent[0][3].x - bent[0][0].x);
    float px = c.corners[0].x - midX, py = c.corners[0].y - baseline;
    float liftedMidY = bent[0][0].y - (px * std::sin(angle) + py * std::cos(angle));
    EXPECT_NEAR(liftedMidY - baseline, 0.5f, 1e-3f);
    float liftedMidX = bent[0][0].x - (px * std::cos(angle) - py * std::sin(angle));
    EXPECT_NEAR(liftedMidX, midX, 1e-3f);
}

TEST_F(CurveTextTest, AFlatCurveTurnsNothingAndAFallingStretchTurnsClockwise) {
    MakeCurved("abc", 1);
    Platform::EaseCurve flat({{0, 0.3f, 0, 0}, {1, 0.3f, 0, 0}});
    auto bent = CurveTextMesh::Bend(text->Characters(), text->Baseline(), text->Bounds(), flat, 1);
    for (size_t i = 0; i < bent.size(); ++i)
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(bent[i][k].x, text->Characters()[i].corners[k].x, 1e-4f);
            EXPECT_NEAR(bent[i][k].y, text->Characters()[i].corners[k].y + 0.3f, 1e-4f);
        }
    Platform::EaseCurve falling = Platform::EaseCurve::Linear({{0, 1}, {1, 0}});
    bent = CurveTextMesh::Bend(text->Characters(), text->Baseline(), text->Bounds(), falling, 1);
    // Clockwise: the bottom edge runs downwards from left to right.
    EXPECT_LT(bent[1][3].y, bent[1][0].y);
}

TEST_F(CurveTextTest, AnEmptyTextBendsNothingAndKeepsWatching) {
    CurveTextMesh& curve = MakeCurved("", -0.5f);
    game.Step(5);
    EXPECT_EQ(curve.BendCount(), 0);
    EXPECT_FALSE(text->HasModifiedVertices());
    text->SetString("Zoé");
    game.Step(2);
    EXPECT_EQ(curve.BendCount(), 1);
    EXPECT_TRUE(text->HasModifiedVertices());
}

TEST_F(CurveTextTest, TheBendIsRedoneOnlyWhenTheTextTheScaleOrTheMiddleKeyChanges) {
    CurveTextMesh& curve = MakeCurved("Happy Birthday Mia!", -0.2f);
    // Bent when enabled and again by ApplyText.
    const int base = curve.BendCount();
    EXPECT_GE(base, 1);
    game.Step(20);
    EXPECT_EQ(curve.BendCount(), base) << "nothing changed: no bend";

    // Only the first key: not watched.
    auto keys = curve.VertexCurve.Keys();
    keys[0].value = 1;
    curve.VertexCurve = Platform::EaseCurve(keys);
    game.Step(5);
    EXPECT_EQ(curve.BendCount(), base);
    // The middle key is.
    keys[1].value = 3;
    curve.VertexCurve = Platform::EaseCurve(keys);
    game.Step(5);
    EXPECT_EQ(curve.BendCount(), base + 1);

    curve.SetCurveScale(-0.3f);
    game.Step(5);
    EXPECT_EQ(curve.BendCount(), base + 2);
    text->SetString("Happy Birthday Mia");
    game.Step(5);
    EXPECT_EQ(curve.BendCount(), base + 3);
}

TEST_F(CurveTextTest, AFixedScaleIgnoresSetCurveScaleAndApplyTextBendsWithTheOldOne) {
    CurveTextMesh& curve = MakeCurved("Joyeux", -0.4f, false);
    const int base = curve.BendCount();
    curve.SetCurveScale(-2);
    EXPECT_FLOAT_EQ(curve.CurveScale, -0.4f);
    game.Step(3);
    EXPECT_EQ(curve.BendCount(), base) << "an ignored scale changes nothing";
    curve.ApplyText();
    game.Step();
    EXPECT_EQ(curve.BendCount(), base + 1);
    EXPECT_TRUE(text->HasModifiedVertices());
}

TEST_F(CurveTextTest, RotationYTurnsTheNodeByTheTextsLength) {
    Platform::SceneObject& o = Platform::SceneObject::Create("Turned");
    text = &o.AddComponent<Text>();
    text->SetFont("fonts/Quicksand-Bold.ttf");
    text->SetString("twelve chars");
    auto& curve = o.AddComponent<CurveTextMesh>();
    curve.rotationY = true;
    curve.ApplyText();
    game.Step();
    EXPECT_FLOAT_EQ(o.GetNode().LocalEulerAngles().y, -12);
}

}  // namespace
}  // namespace Testing

// The celebration as it is drawn: the lighter in the finish view, the lit flames, the smoke after
// blowing out and the white screen of the flash. With CAKEDAY_TEST_PICTURES set to a folder, each
// frame is also written there to be looked at.
#include <cmath>

#include "tests/scene/celebration/CelebrationFixture.h"

namespace Testing {
namespace {

class CelebrationPictureTest : public CelebrationFixture {
protected:
    void SetUp() override {
        CelebrationFixture::SetUp();
        if (!OpenDisplay()) GTEST_SKIP() << "no offscreen display on this machine";
    }
    Platform::PixelImage Frame(const char* keepAs) {
        Platform::PixelImage picture;
        EXPECT_TRUE(display->RenderScreenToPixels(picture));
        KeepPicture(*display, keepAs);
        return picture;
    }
    static float Distance(Platform::Color a, Platform::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // A point just above a flame's foot, inside its picture.
    Platform::Vector2 FlameCore(Game::GLight& flame) {
        Platform::Vector3 p = flame.GetNode().Position();
        return ToScreen({p.x, p.y + 0.2f, 0});
    }
};

TEST_F(CelebrationPictureTest, LighterFlamesSmokeAndFlashAreDrawn) {
    LoadCake(1);
    Platform::PixelImage before = Frame("celebration-0-candle.png");
    Platform::Color unlit = ColorAt(before, FlameCore(LeftFlame()));

    PressDone();
    game.RunFor(0.4);
    Frame("celebration-1-lightup.png");
    LightWithLighter(LeftFlame());
    Platform::Vector2 finger = ToScreen({2.5f, -3.0f, 0});
    input.Press(finger);  // the lighter moves away, so the lit flame shows on its own
    Platform::PixelImage lit = Frame("celebration-2-one-lit.png");
    input.Release();
    EXPECT_GT(Distance(ColorAt(lit, FlameCore(LeftFlame())), unlit), 0.4f) << "the flame burns";
    // The lighter's body hangs below the finger.
    Platform::Color lighterBody = ColorAt(lit, finger + Platform::Vector2{0, -40});
    EXPECT_GT(Distance(lighterBody, ColorAt(before, finger + Platform::Vector2{0, -40})), 0.1f);

    LightWithLighter(RightFlame());
    game.RunFor(0.6);
    Frame("celebration-3-lightoff.png");
    TapFlame(LeftFlame());
    game.RunFor(0.3);
    Frame("celebration-4-smoke.png");
    TapFlame(RightFlame());
    game.RunFor(0.6);
    Frame("celebration-5-fireworks.png");
    game.RunFor(0.4 + 0.3);
    Platform::PixelImage white = Frame("celebration-6-flash.png");
    Platform::Color middle = ColorAt(white, {270, 480});
    EXPECT_GT(middle.r + middle.g + middle.b, 2.9f) << "the screen is white at the capture";
    game.RunFor(1.0);
    Frame("celebration-7-finished.png");
}

}  // namespace
}  // namespace Testing

// The finished cake's picture through the real scene and the offscreen display: the flash, the
// file at the configured size, the screenshot list and LastCakePath, a failed write, and a
// picture that is written after the player has left the scene.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/PGameMaster.h"
#include "platform/Capture.h"
#include "platform/engine/Files.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/SceneCapture.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlCapture.h"
#include "scene/CanvasSplash.h"
#include "scene/CapturedCakes.h"
#include "tests/scene/celebration/CelebrationFixture.h"
#include "tests/support/LogRecorder.h"

namespace Testing {
namespace {

using Game::DataMain;
using Game::EIngameState;

// Copies a written picture into the CAKEDAY_TEST_PICTURES folder, when set, to be looked at.
void KeepPictureFile(const std::string& relative) {
    if (const char* folder = std::getenv("CAKEDAY_TEST_PICTURES")) {
        std::error_code ec;
        std::filesystem::copy_file(Platform::Files::DataPath(relative),
                                   std::string(folder) + "/captured-cake.png",
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}

class CaptureTest : public CelebrationFixture {
protected:
    void SetUp() override {
        CelebrationFixture::SetUp();
        PFramework::PGameMaster::ResetNotifications();
        PFramework::PGameMaster::InstallStartupHook();
        Platform::SceneManager::Register(60, "Elsewhere", [] {});
        if (!OpenDisplay()) GTEST_SKIP() << "no offscreen display on this machine";
    }

    // Plays the celebration up to the blown-out flames; the capture follows a second later.
    void FinishTheCake() {
        LoadCake(1);
        LightBoth();
        TapFlame(LeftFlame());
        TapFlame(RightFlame());
        ASSERT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
    }
    // Steps frames until the capture has been asked for and then written (or given up).
    void RunUntilWritten() {
        game.RunFor(Game::AgeManager::kCaptureDelay + 0.3);
        Platform::Capture::Backend().Flush();
        game.Step();
    }
    bool CanvasUIShown() { return Manager().canvasUI->ActiveSelf(); }
};

TEST_F(CaptureTest, ThePictureIsWrittenListedOnceAndKeptAcrossARestart) {
    FinishTheCake();
    RunUntilWritten();
    ASSERT_EQ(DataMain::ScreenshotList().size(), 1u);
    std::string path = DataMain::ScreenshotList()[0];
    EXPECT_EQ(Manager().LastCakePath(), path);
    EXPECT_EQ(path.rfind("pictures/cake-", 0), 0u) << path;

    Platform::PixelImage picture;
    ASSERT_TRUE(Platform::Sdl::PngCodec::DecodeFile(Platform::Files::DataPath(path), picture));
    EXPECT_EQ(picture.width, 1080);
    EXPECT_EQ(picture.height, 1920);
    KeepPictureFile(path);

    // The same path reported again is not listed twice.
    Platform::Capture::ExportSuccess().Raise(99, path);
    EXPECT_EQ(DataMain::ScreenshotList().size(), 1u);

    // The interface came back after the flash, and the flash's layer is off again.
    game.RunFor(0.5);
    EXPECT_TRUE(CanvasUIShown());
    auto* splash = FindComponent<Game::CanvasSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_FALSE(splash->canvas->Enabled());
    EXPECT_FALSE(Manager().CakeIG()->borderCapture->ActiveSelf());

    // A restart reads the list back from the saved block.
    game.LoadScene(60);  // a scene change saves every block
    DataMain::ResetInstance();
    ASSERT_EQ(DataMain::ScreenshotList().size(), 1u);
    EXPECT_EQ(DataMain::ScreenshotList()[0], path);
}

TEST_F(CaptureTest, TheInterfaceIsHiddenWhileTheScreenIsWhite) {
    FinishTheCake();
    game.RunFor(Game::AgeManager::kCaptureDelay + 0.02);
    auto* splash = FindComponent<Game::CanvasSplash>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->canvas->Enabled());
    EXPECT_FALSE(CanvasUIShown());
    game.RunFor(0.26);  // fully white: the picture has been asked for
    EXPECT_TRUE(Manager().CakeIG()->borderCapture->ActiveSelf());
    EXPECT_EQ(Platform::Camera::Main()->OrthographicSize(), 5.0f);
    EXPECT_FALSE(CanvasUIShown());
}

// The capture camera frames the whole photo card, and leaves the passing fireworks and smoke out.
TEST_F(CaptureTest, ThePictureHoldsTheWholeCardAndNoPassingEffects) {
    FinishTheCake();
    game.RunFor(Game::AgeManager::kCaptureDelay + 0.3);  // fully white: the card is shown
    ASSERT_TRUE(Manager().CakeIG()->borderCapture->ActiveSelf());
    Platform::SceneCapture& capture = *Manager().sceneCapture;
    ASSERT_TRUE(capture.camera);
    auto* card = Manager().CakeIG()->borderCapture->GetComponent<Platform::SpriteRenderer>();
    ASSERT_TRUE(card && card->Sprite());
    Platform::Rect bounds = card->WorldBounds();
    Platform::Vector3 at = capture.camera->GetNode().Position();
    float halfHeight = capture.camera->OrthographicSize();
    float halfWidth = halfHeight * capture.width / capture.height;
    EXPECT_GE(bounds.x, at.x - halfWidth);
    EXPECT_LE(bounds.XMax(), at.x + halfWidth);
    EXPECT_GE(bounds.y, at.y - halfHeight);
    EXPECT_LE(bounds.YMax(), at.y + halfHeight);
    auto effects = game.Engine().GetWorld().FindObjectsOfType<Platform::ParticleSystem>(true);
    ASSERT_FALSE(effects.empty());
    for (auto* effect : effects) {
        SCOPED_TRACE(effect->GetObject().Name());
        EXPECT_FALSE(capture.camera->RendersLayer(effect->GetObject().Layer()));
        EXPECT_TRUE(Platform::Camera::Main()->RendersLayer(effect->GetObject().Layer()));
    }
}

// The folder cannot be made (a file stands where it should be, like a read-only or full disk):
// nothing is listed, LastCakePath stays empty, one clear line is logged, the finish goes on.
TEST_F(CaptureTest, AFailedWriteListsNothingAndTheFinishGoesOn) {
    std::ofstream(Platform::Files::DataPath("pictures")) << "not a folder";
    DataMain::AddToScreenshotList("pictures-old/earlier.png");
    LogRecorder log;
    log.Record();
    FinishTheCake();
    RunUntilWritten();
    EXPECT_EQ(DataMain::ScreenshotList(), std::vector<std::string>{"pictures-old/earlier.png"});
    EXPECT_EQ(Manager().LastCakePath(), "");
    EXPECT_EQ(log.Count("cannot make the folder"), 1);
    game.RunFor(0.5);
    EXPECT_TRUE(CanvasUIShown());
    EXPECT_EQ(Manager().CurrentGameState(), EIngameState::Finish);
}

// A picture whose file is written after the player has left the scene is still listed.
TEST_F(CaptureTest, APictureWrittenAfterLeavingTheSceneIsStillListed) {
    FinishTheCake();
    // Until the picture has been asked for (the middle of the flash).
    for (int i = 0; i < 200 && Platform::Capture::Pending() == 0; ++i) game.Step();
    ASSERT_GT(Platform::Capture::Pending(), 0);
    game.LoadScene(60);  // the player leaves before the file is written
    Platform::Capture::Backend().Flush();
    ASSERT_EQ(DataMain::ScreenshotList().size(), 1u);
    EXPECT_TRUE(Game::CapturedCakes::IsRequested(DataMain::ScreenshotList()[0]));
}

TEST_F(CaptureTest, PictureNamesNeverCollide) {
    LoadCake(1);
    Platform::SceneCapture& capture = *Manager().sceneCapture;
    std::string first = capture.NextPath();
    std::filesystem::create_directories(Platform::Files::DataPath("pictures"));
    std::ofstream(Platform::Files::DataPath(first)) << "an older picture";
    std::string a = Game::CapturedCakes::Capture(capture);
    std::string b = Game::CapturedCakes::Capture(capture);
    EXPECT_NE(a, first);
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.empty());
    Platform::Capture::Backend().Flush();
    EXPECT_EQ(DataMain::ScreenshotList(), (std::vector<std::string>{a, b}));
}

}  // namespace
}  // namespace Testing

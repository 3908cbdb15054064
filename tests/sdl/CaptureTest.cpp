// Captures: a camera's view written as PNG under the data folder and announced once on the
// main thread; a destination that cannot be written announces nothing and the game goes on;
// the picture, drawn off the main thread, looks like the frame on the screen.
#include "tests/sdl/ScreenFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/Capture.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/sdl/FrameGate.h"
#include "platform/sdl/PngCodec.h"
#include "platform/sdl/SdlCapture.h"

namespace ScreenTests {
namespace {

struct Notice {
    int id;
    std::string path;
    std::thread::id thread;
};

class CaptureTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        OpenDisplay(120, 160);
        camera = &AddCamera(1, Color::FromHex(0x3366CC));
        // A red square in the middle of the view.
        SceneObject& o = SceneObject::Create("Square");
        o.AddComponent<SpriteRenderer>().SetSprite(SolidSprite(Color{1, 0, 0}));
        o.GetNode().SetLocalScale({0.5f, 0.5f, 1});
        connection = Capture::ExportSuccess().Connect([this](int id, const std::string& path) {
            notices.push_back({id, path, std::this_thread::get_id()});
        });
        Log::SetSink([this](ELogLevel level, const std::string& line) {
            if (level == ELogLevel::Error) errors.push_back(line);
        });
    }
    void TearDown() override { Capture::ExportSuccess().Disconnect(connection); }
    // Steps frames, giving the encoder real time, until nothing is pending (bounded).
    void RunUntilDone() {
        for (int i = 0; i < 2000 && Capture::Pending() > 0; ++i) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        game.Step(3);
    }

    // Capture `id` was announced alone and its 64x48 picture at `path` shows the red square on
    // the camera's blue.
    void ExpectOneSquarePicture(int id, const std::string& path) {
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].id, id);
        PixelImage png;
        ASSERT_TRUE(Sdl::PngCodec::DecodeFile(Files::DataPath(path), png));
        EXPECT_TRUE(Near(PixelAt(png, 32, 24), Color{1, 0, 0})) << PixelAt(png, 32, 24);
        EXPECT_TRUE(Near(PixelAt(png, 2, 2), Color::FromHex(0x3366CC))) << PixelAt(png, 2, 2);
    }

    Camera* camera = nullptr;
    int connection = 0;
    std::vector<Notice> notices;
    std::vector<std::string> errors;
};

TEST_F(CaptureTest, WritesThePictureAndNotifiesOnceOnTheMainThread) {
    int id = Capture::CaptureCamera(*camera, 64, 48, "pictures/cake.png");
    ASSERT_GT(id, 0);
    EXPECT_TRUE(notices.empty()) << "nothing is announced before the picture is written";
    RunUntilDone();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].id, id);
    EXPECT_EQ(notices[0].path, "pictures/cake.png");
    EXPECT_EQ(notices[0].thread, std::this_thread::get_id());

    PixelImage png;
    ASSERT_TRUE(Sdl::PngCodec::DecodeFile(Files::DataPath("pictures/cake.png"), png));
    EXPECT_EQ(png.width, 64);
    EXPECT_EQ(png.height, 48);
    // The view is 2 units tall at 24 pixels per unit: the half-unit square is 12 pixels.
    EXPECT_TRUE(Near(PixelAt(png, 32, 24), Color{1, 0, 0})) << PixelAt(png, 32, 24);
    EXPECT_TRUE(Near(PixelAt(png, 2, 2), Color::FromHex(0x3366CC))) << PixelAt(png, 2, 2);
    EXPECT_TRUE(Near(PixelAt(png, 32, 40), Color::FromHex(0x3366CC))) << PixelAt(png, 32, 40);

    // More frames announce nothing more; a whole-screen capture has the screen's size.
    game.Step(10);
    EXPECT_EQ(notices.size(), 1u);
    int screen = Capture::CaptureScreen("pictures/screen.png");
    RunUntilDone();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1].id, screen);
    ASSERT_TRUE(Sdl::PngCodec::DecodeFile(Files::DataPath("pictures/screen.png"), png));
    EXPECT_EQ(png.width, 120);
    EXPECT_EQ(png.height, 160);
}

// With the worker yielding to frames, nothing is drawn or encoded while the screen's frame is
// being drawn (the gate closed, here within the hold's grace), and the picture is finished once
// the gate opens.
TEST_F(CaptureTest, AYieldingWorkerWaitsWhileTheScreensFrameIsDrawn) {
    auto& captures = static_cast<Sdl::SdlCapture&>(Capture::Backend());
    captures.SetWorkerShape({2, {}, true, {0.25, 60000, 1}});
    Sdl::FrameGate& gate = Sdl::FrameGate::Screen();
    int id = Capture::CaptureCamera(*camera, 64, 48, "pictures/held.png");
    ASSERT_GT(id, 0);
    {
        Sdl::FrameGate::Closed drawing(gate);
        Capture::Backend().RenderQueued();  // handed to the worker, which stops at its first row
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Capture::Backend().DeliverFinished();
        EXPECT_EQ(Capture::Pending(), 1) << "the picture was drawn while the frame was";
        EXPECT_TRUE(notices.empty());
    }
    RunUntilDone();
    ExpectOneSquarePicture(id, "pictures/held.png");
    captures.SetWorkerShape(Sdl::SdlCapture::DefaultShape());
}

// Frames that leave no time between them (the gate never opens): a yielding worker still
// draws, encodes and writes the picture in its share of the time.
TEST_F(CaptureTest, AYieldingWorkerStillDeliversWhenTheGateNeverOpens) {
    auto& captures = static_cast<Sdl::SdlCapture&>(Capture::Backend());
    captures.SetWorkerShape({2, {}, true, {0.25, 20, 1}});
    int id = Capture::CaptureCamera(*camera, 64, 48, "pictures/starved.png");
    ASSERT_GT(id, 0);
    {
        Sdl::FrameGate::Closed drawing(Sdl::FrameGate::Screen());
        Capture::Backend().RenderQueued();
        for (int i = 0; i < 2000 && Capture::Pending() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Capture::Backend().DeliverFinished();
        }
    }
    EXPECT_EQ(Capture::Pending(), 0) << "the closed gate held the picture for good";
    ExpectOneSquarePicture(id, "pictures/starved.png");
    captures.SetWorkerShape(Sdl::SdlCapture::DefaultShape());
}

// However the worker is shaped (drawing threads sharing the rows, their priority), the file is
// the same to the byte. Each shape gets a worker of its own: a priority cannot be undone.
TEST_F(CaptureTest, EveryWorkerShapeWritesTheSameFile) {
    SceneObject& topping = SceneObject::Create("Topping");
    topping.GetNode().SetLocalEulerAngles({0, 0, 30});
    topping.GetNode().SetLocalScale({0.4f, 0.4f, 1});
    auto& art = topping.AddComponent<SpriteRenderer>();
    art.SetSprite("art/toppings/g0_01.png");
    art.SetColor({1, 0.8f, 0.6f, 0.7f});
    art.SetSortingOrder(5);
    const Sdl::SdlCapture::WorkerShape shapes[] = {{1, {}, false, {}},
                                                   Sdl::SdlCapture::DefaultShape(),
                                                   {4, {19, false}, false, {}},
                                                   {3, {0, true}, false, {}},
                                                   {2, {19, false}, true, {}}};
    std::vector<std::string> files;
    for (const Sdl::SdlCapture::WorkerShape& shape : shapes) {
        auto worker = std::make_unique<Sdl::SdlCapture>();
        worker->SetWorkerShape(shape);
        Capture::Install(std::move(worker));
        const std::string path = "pictures/shape" + std::to_string(files.size()) + ".png";
        // Tall enough that four threads share the rows.
        ASSERT_GT(Capture::CaptureCamera(*camera, 120, 320, path), 0);
        RunUntilDone();
        std::ifstream in(Files::DataPath(path), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files.push_back(bytes.str());
        ASSERT_FALSE(files.back().empty()) << shape.threads << " threads wrote nothing";
        EXPECT_EQ(files.back(), files.front()) << shape.threads << " threads";
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(CaptureTest, PictureMatchesTheScreenAtSampledPoints) {
    // Over the red square: art turned and tinted half-transparent, then interface on top of it:
    // text, a sliced picture seen through a mask, and a half-transparent plain image.
    SceneObject& topping = SceneObject::Create("Topping");
    topping.GetNode().SetLocalPosition({0.25f, 0.35f, 0});
    topping.GetNode().SetLocalEulerAngles({0, 0, 30});
    topping.GetNode().SetLocalScale({0.3f, 0.3f, 1});
    auto& art = topping.AddComponent<SpriteRenderer>();
    art.SetSprite("art/toppings/g0_01.png");
    art.SetColor({1, 0.8f, 0.6f, 0.7f});
    art.SetSortingOrder(5);
    RectNode& root = AddCanvas();
    auto& text = AddRect("Label", root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {1000, 300})
                     .Object()
                     .AddComponent<Text>();
    text.SetString("Cake 12!");
    text.SetFontSize(200);
    text.SetColor(Color::FromHex(0x226644));
    RectNode& window = AddRect("Window", root, {0, 1}, {0, 1}, {0, 1}, {40, -40}, {420, 300});
    window.Object().AddComponent<Mask>();
    auto& button = AddRect("Button", window, {0, 1}, {0, 1}, {0, 1}, {-100, 60}, {800, 500})
                       .Object()
                       .AddComponent<Image>();
    button.SetSprite("art/ui/button.png");
    button.SetType(EImageType::Sliced);
    AddRect("Veil", root, {1, 1}, {1, 1}, {1, 1}, {-30, -400}, {500, 400})
        .Object()
        .AddComponent<Image>()
        .SetColor({1, 1, 0.5f, 0.5f});
    game.Step();

    PixelImage screen = Render();
    Capture::CaptureScreen("pictures/same.png");
    RunUntilDone();
    ASSERT_EQ(notices.size(), 1u);
    PixelImage picture;
    ASSERT_TRUE(Sdl::PngCodec::DecodeFile(Files::DataPath("pictures/same.png"), picture));
    ASSERT_EQ(picture.width, screen.width);
    ASSERT_EQ(picture.height, screen.height);

    // Every other pixel: the largest channel difference at each point. Edges of turned art and
    // glyphs may round a little differently from the GPU; nothing may be out of place.
    int worst = 0, off = 0, points = 0;
    std::string worstAt;
    std::vector<Rgba> seen;
    for (int y = 0; y < screen.height; y += 2)
        for (int x = 0; x < screen.width; x += 2) {
            Rgba a = PixelAt(screen, x, y), b = PixelAt(picture, x, y);
            int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (d > worst) {
                worst = d;
                std::ostringstream where;
                where << x << "," << y << ": screen " << a << ", capture " << b;
                worstAt = where.str();
            }
            off += d > 4;
            ++points;
            bool known = std::any_of(seen.begin(), seen.end(), [&](Rgba s) {
                return std::abs(s.r - a.r) + std::abs(s.g - a.g) + std::abs(s.b - a.b) < 30;
            });
            if (!known) seen.push_back(a);
        }
    EXPECT_LE(worst, 24) << "the worst point, at " << worstAt;
    EXPECT_LE(off * 100, points) << off << " of " << points << " points differ; the worst at "
                                 << worstAt;
    EXPECT_GE(seen.size(), 6u) << "the scene shows too little to compare";
}

TEST_F(CaptureTest, UnwritableDestinationNotifiesNothingAndTheGameGoesOn) {
    // The parent of the destination is a regular file, so no folder can be made there.
    std::ofstream(Files::DataPath("blocker")) << "not a folder";
    int id = Capture::CaptureCamera(*camera, 32, 32, "blocker/cake.png");
    ASSERT_GT(id, 0);
    RunUntilDone();
    EXPECT_TRUE(notices.empty());
    bool logged = false;
    for (auto& line : errors) logged = logged || line.find("blocker") != std::string::npos;
    EXPECT_TRUE(logged) << "the failure is logged with the path";

    // The game keeps running and the next capture works.
    game.Step(30);
    int next = Capture::CaptureCamera(*camera, 32, 32, "ok.png");
    RunUntilDone();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].id, next);
}

TEST_F(CaptureTest, RefusesPathsOutsideTheDataFolder) {
    for (const char* path : {"../escape.png", "/tmp/absolute.png", "a/../../b.png", "", "dir/"}) {
        errors.clear();
        EXPECT_EQ(Capture::CaptureCamera(*camera, 32, 32, path), 0) << path;
        EXPECT_FALSE(errors.empty()) << path;
    }
    EXPECT_EQ(Capture::CaptureCamera(*camera, 0, 32, "zero.png"), 0);
    RunUntilDone();
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace ScreenTests

// The headless test harness.
#include "tests/support/TestGame.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "framework/Messenger.h"
#include "platform/Gallery.h"
#include "platform/ImageLoader.h"
#include "platform/Share.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/local/FolderGallery.h"
#include "platform/local/LocalShare.h"
#include "platform/local/LocalUrlOpener.h"
#include "platform/sdl/SdlImageLoader.h"

namespace Testing {

TestGame::TestGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cakeday-test-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _dataDir = made;
    Platform::Files::SetDataDir(_dataDir);
    Platform::Clock::Set(nullptr);
    Platform::Resources::UnloadAll();
    Messenger::Reset();
    _engine = std::make_unique<Platform::Engine>();
    // Device services: recorded shares, a gallery folder inside the data folder, and pictures
    // decoded inside the call (results still arrive on the main thread, at the frame's end).
    Platform::Share::Install(std::make_unique<Platform::LocalShare>());
    Platform::UrlOpener::Install(std::make_unique<Platform::LocalUrlOpener>());
    Platform::Gallery::Install(std::make_unique<Platform::FolderGallery>(_dataDir + "/gallery"));
    Platform::ImageLoader::Install(std::make_unique<Platform::Sdl::SdlImageLoader>(0));
    Platform::Random::Seed(kRandomSeed);
}

TestGame::~TestGame() {
    _engine.reset();
    Platform::Share::Install(nullptr);
    Platform::UrlOpener::Install(nullptr);
    Platform::Gallery::Install(nullptr);
    Platform::ImageLoader::Install(nullptr);
    Messenger::Reset();
    Platform::Log::SetSink(nullptr);
    std::error_code ec;
    if (!_dataDir.empty()) std::filesystem::remove_all(_dataDir, ec);
}

void TestGame::LoadScene(int buildIndex) {
    if (!_engine->Started()) {
        _engine->Start(buildIndex);
    } else {
        _engine->Scenes().LoadSceneNow(buildIndex, Platform::LoadSceneMode::Single);
    }
}

void TestGame::LoadScene(const std::string& name) {
    LoadScene(Platform::SceneManager::IndexOf(name));
}

void TestGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Tick(kFrameTime);
}

void TestGame::RunFor(double seconds) {
    double end = Platform::Time::UnscaledTime() + seconds - 1e-6;
    while (Platform::Time::UnscaledTime() < end) _engine->Tick(kFrameTime);
}

Platform::SceneObject* TestGame::Find(const std::string& name) {
    return _engine->GetWorld().Find(name);
}

void TestGame::Tap(Platform::Vector2 at) {
    Press(at);
    Release(at);
}

void TestGame::Press(Platform::Vector2 at) {
    _pointer = at;
    Platform::InputSystem::PointerDown(at);
    Step();
}

void TestGame::MoveTo(Platform::Vector2 to) {
    _pointer = to;
    Platform::InputSystem::PointerMove(to);
    Step();
}

void TestGame::Release() {
    Release(_pointer);
}

void TestGame::Release(Platform::Vector2 at) {
    _pointer = at;
    Platform::InputSystem::PointerUp(at);
    Step();
}

void TestGame::Drag(Platform::Vector2 from, Platform::Vector2 to, int frames, bool release) {
    Press(from);
    for (int i = 1; i <= frames; ++i)
        MoveTo(
            Platform::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    if (release) Release(to);
}

void TestGame::Pinch(Platform::Vector2 centre, float fromDistance, float toDistance, int frames) {
    TwoFingers(centre, fromDistance * 0.5f, toDistance * 0.5f, 0, 0, frames);
}

void TestGame::Twist(Platform::Vector2 centre, float radius, float degrees, int frames) {
    TwoFingers(centre, radius, radius, 0, degrees, frames);
}

void TestGame::TwoFingers(Platform::Vector2 centre, float fromHalf, float toHalf, float fromDegrees,
                          float toDegrees, int frames) {
    auto at = [&](float half, float degrees, float sign) {
        float r = degrees * Platform::kDeg2Rad;
        return centre + Platform::Vector2{std::cos(r), std::sin(r)} * (half * sign);
    };
    Platform::InputSystem::TouchBegin(kFingerA, at(fromHalf, fromDegrees, -1));
    Platform::InputSystem::TouchBegin(kFingerB, at(fromHalf, fromDegrees, 1));
    Step();
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        float half = fromHalf + (toHalf - fromHalf) * t;
        float degrees = fromDegrees + (toDegrees - fromDegrees) * t;
        Platform::InputSystem::TouchMove(kFingerA, at(half, degrees, -1));
        Platform::InputSystem::TouchMove(kFingerB, at(half, degrees, 1));
        Step();
    }
    Platform::InputSystem::TouchEnd(kFingerA, at(toHalf, toDegrees, -1));
    Platform::InputSystem::TouchEnd(kFingerB, at(toHalf, toDegrees, 1));
    Step();
}

std::string TestGame::ReadDataFile(const std::string& relative) const {
    return Platform::FileReader::Read(_dataDir + "/" + relative, Platform::EFileKind::EventLog)
        .bytes;
}

}  // namespace Testing

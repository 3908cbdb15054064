// The headless test harness.
#include "tests/support/TestGame.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "framework/Messenger.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace Testing {

TestGame::TestGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cakeday-test-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _dataDir = made;
    Platform::Files::SetDataDir(_dataDir);
    Platform::Clock::Set(nullptr);
    Platform::Resources::UnloadAll();
    Messenger::Reset();
    _engine = std::make_unique<Platform::Engine>();
}

TestGame::~TestGame() {
    _engine.reset();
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

std::string TestGame::ReadDataFile(const std::string& relative) const {
    return Platform::Files::ReadText(_dataDir + "/" + relative).value_or("");
}

}  // namespace Testing

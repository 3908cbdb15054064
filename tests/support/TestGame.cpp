// The headless test harness.
#include "tests/support/TestGame.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "framework/Messenger.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Audio.h"
#include "platform/Capture.h"
#include "platform/Consent.h"
#include "platform/Fonts.h"
#include "platform/Gallery.h"
#include "platform/ImageLoader.h"
#include "platform/ImagePicker.h"
#include "platform/Microphone.h"
#include "platform/Notifications.h"
#include "platform/Reachability.h"
#include "platform/RemoteConfig.h"
#include "platform/Share.h"
#include "platform/StoreReview.h"
#include "platform/UrlOpener.h"
#include "platform/Vibration.h"
#include "platform/engine/Clock.h"
#include "platform/engine/FileReader.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/InputSystem.h"
#include "platform/engine/ui/FrameServices.h"
#include "platform/engine/ui/InputField.h"
#include "platform/local/FolderGallery.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalAudio.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalDirectAds.h"
#include "platform/local/LocalImagePicker.h"
#include "platform/local/LocalMediationAds.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalOverlay.h"
#include "platform/local/LocalReachability.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalShare.h"
#include "platform/local/LocalStoreReview.h"
#include "platform/local/LocalUrlOpener.h"
#include "platform/local/LocalVibration.h"
#include "platform/sdl/SdlImageLoader.h"

namespace Testing {

namespace {
// The backend of a service kind as the local type the harness installed.
template <class Local, class Facade>
Local& InstalledLocal(const char* kind) {
    // Casting the pointer gives null on a type mismatch, where casting the reference would throw,
    // so a replaced backend becomes an ordinary test failure.
    auto* local = dynamic_cast<Local*>(&Facade::Backend());
    if (!local) {
        ADD_FAILURE() << "the " << kind << " backend is not the local one TestGame installed";
        // ADD_FAILURE does not stop the test and a reference has to be returned, so the caller
        // gets a stand-alone object. It is static, so it outlives the call and is shared by later
        // mismatches of the same type.
        static Local spare;
        return spare;
    }
    return *local;
}
}  // namespace

// Ownership of each backend moves into its facade and nothing is kept here, which is why the
// TestGame accessors ask the facade and cast.
void InstallLocalBackends(const std::string& dataDir) {
    Platform::Analytics::Install(std::make_unique<Platform::LocalAnalytics>());
    Platform::RemoteConfig::Install(std::make_unique<Platform::LocalRemoteConfig>());
    Platform::Attribution::Install(std::make_unique<Platform::LocalAttribution>());
    Platform::Vibration::Install(std::make_unique<Platform::LocalVibration>());
    Platform::Audio::Install(std::make_unique<Platform::LocalAudio>());
    // Recorded shares, a gallery folder inside the data folder, and pictures decoded inside the
    // call (results still arrive on the main thread, at the frame's end).
    Platform::Share::Install(std::make_unique<Platform::LocalShare>());
    Platform::UrlOpener::Install(std::make_unique<Platform::LocalUrlOpener>());
    // The gallery sits below the data folder, so it disappears when TestGame deletes that folder.
    Platform::Gallery::Install(std::make_unique<Platform::FolderGallery>(dataDir + "/gallery"));
    Platform::ImageLoader::Install(std::make_unique<Platform::Sdl::SdlImageLoader>(0));
    // The photo picker answers as scripted (cancelled until a test sets a path).
    Platform::ImagePicker::Install(std::make_unique<Platform::LocalImagePicker>());
    // Online, outside the EEA (no consent form unless a test asks for one), reviews granted.
    Platform::Reachability::Install(std::make_unique<Platform::LocalReachability>(true));
    Platform::Consent::Install(
        std::make_unique<Platform::LocalConsent>(Platform::LocalConsent::Options{false}));
    Platform::StoreReview::Install(std::make_unique<Platform::LocalStoreReview>());
    Platform::Notifications::Install(std::make_unique<Platform::LocalNotifications>());
    Platform::LocalOverlay::SetFont("fonts/Quicksand-Bold.ttf");
    Platform::MediationAds::Install(std::make_unique<Platform::LocalMediationAds>());
    Platform::DirectAds::Install(std::make_unique<Platform::LocalDirectAds>());
}

// Installing null takes out a single kind, which lets the two ad networks leave ahead of the rest;
// UninstallAll then handles the remaining kinds.
void UninstallBackends() {
    // The ad networks go before the screen their test ads are drawn on.
    Platform::DirectAds::Install(nullptr);
    Platform::MediationAds::Install(nullptr);
    Platform::LocalAdScreen::Reset();
    Platform::Services::UninstallAll();
}

// Like the accessors below, this asks the facade on every call and caches nothing, so a backend
// swapped in the middle of a test is noticed at the next access.
Platform::LocalAnalytics& TestGame::Analytics() {
    return InstalledLocal<Platform::LocalAnalytics, Platform::Analytics>("analytics");
}
Platform::LocalRemoteConfig& TestGame::RemoteConfig() {
    return InstalledLocal<Platform::LocalRemoteConfig, Platform::RemoteConfig>("remote config");
}
Platform::LocalAttribution& TestGame::Attribution() {
    return InstalledLocal<Platform::LocalAttribution, Platform::Attribution>("attribution");
}
Platform::LocalVibration& TestGame::Vibration() {
    return InstalledLocal<Platform::LocalVibration, Platform::Vibration>("vibration");
}
Platform::LocalMediationAds& TestGame::MediationAds() {
    return InstalledLocal<Platform::LocalMediationAds, Platform::MediationAds>("mediation ads");
}
Platform::LocalDirectAds& TestGame::DirectAds() {
    return InstalledLocal<Platform::LocalDirectAds, Platform::DirectAds>("direct ads");
}
Platform::LocalAudio& TestGame::Audio() {
    return InstalledLocal<Platform::LocalAudio, Platform::Audio>("audio");
}
Platform::LocalImagePicker& TestGame::ImagePicker() {
    return InstalledLocal<Platform::LocalImagePicker, Platform::ImagePicker>("image picker");
}
Platform::LocalReachability& TestGame::Reachability() {
    return InstalledLocal<Platform::LocalReachability, Platform::Reachability>("reachability");
}
Platform::LocalConsent& TestGame::Consent() {
    return InstalledLocal<Platform::LocalConsent, Platform::Consent>("consent");
}
Platform::LocalStoreReview& TestGame::StoreReview() {
    return InstalledLocal<Platform::LocalStoreReview, Platform::StoreReview>("store review");
}
Platform::LocalNotifications& TestGame::Notifications() {
    return InstalledLocal<Platform::LocalNotifications, Platform::Notifications>("notifications");
}

// The order matters: the folder must exist before the gallery path is built from it, and the
// backends are in place before the engine is created.
TestGame::TestGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cakeday-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX within the string's own buffer and returns null on failure;
    // _dataDir then stays empty, which the destructor checks before deleting.
    if (char* made = ::mkdtemp(pattern.data())) _dataDir = made;
    Platform::Files::SetDataDir(_dataDir);
    Platform::Clock::Set(nullptr);
    Platform::Resources::UnloadAll();
    Messenger::Reset();
    InstallLocalBackends(_dataDir);
    _engine = std::make_unique<Platform::Engine>();
    Platform::AttachFrameServices(*_engine);
    // Seeded last, so random numbers drawn while the engine was being built cannot shift the
    // sequence a test sees.
    Platform::Random::Seed(kRandomSeed);
}

TestGame::~TestGame() {
    // Pictures still being written are announced while the scene that asked for them lives.
    Platform::Capture::Backend().Flush();
    // The engine goes while the backends are still installed, so whatever its teardown calls still
    // finds them.
    _engine.reset();
    UninstallBackends();
    Messenger::Reset();
    // The next game in this process starts as a fresh launch: no saved blocks read from this
    // folder, no per-launch values, listeners or start-up hooks of this game. (Here rather than
    // in the constructor, so what a test installs before making its game stays.)
    Platform::ProcessState::ResetAll();
    // The sink is dropped after the teardown above, so lines logged by those steps still reach a
    // sink the test has left in place.
    Platform::Log::SetSink(nullptr);
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    if (!_dataDir.empty()) std::filesystem::remove_all(_dataDir, ec);
}

// Start runs once per game; each later load goes through the scene manager in Single mode on the
// engine already running.
void TestGame::LoadScene(int buildIndex) {
    if (!_engine->Started()) {
        _engine->Start(buildIndex);
    } else {
        _engine->Scenes().LoadSceneNow(buildIndex, Platform::LoadSceneMode::Single);
    }
}

// Resolves the name to its build index and takes the same path, so a first load by name also
// starts the engine.
void TestGame::LoadScene(const std::string& name) {
    LoadScene(Platform::SceneManager::IndexOf(name));
}

// Each tick is given the fixed 1/60 s whatever the real clock says, so 60 frames make one game
// second. Zero or fewer frames do nothing.
void TestGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->Tick(kFrameTime);
}

void TestGame::RunFor(double seconds) {
    // The microsecond of slack absorbs rounding in the summed frame times: for 0.5 s, thirty ticks
    // adding up to 0.4999995 are enough and no 31st runs. A length between frames rounds up, so
    // 0.02 s takes two frames, and zero takes none.
    double end = Platform::Time::UnscaledTime() + seconds - 1e-6;
    while (Platform::Time::UnscaledTime() < end) _engine->Tick(kFrameTime);
}

Platform::SceneObject* TestGame::Find(const std::string& name) {
    return _engine->GetWorld().Find(name);
}

void TestGame::Compose(const std::string& utf8) {
    // The position is counted in characters, not bytes, which differ as soon as the UTF-8 text
    // leaves ASCII.
    Platform::InputSystem::Compose(utf8, Platform::InputField::CharacterCount(utf8), 0);
    Step();
}

// Press and Release each step a frame, so the engine sees the pointer down in one frame and up in
// the next, never both in one.
void TestGame::Tap(Platform::Vector2 at) {
    Press(at);
    Release(at);
}

// Records the position for a later Release() without arguments, and feeds the event before
// stepping so that this very frame handles it.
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

// Lifts the pointer where the last Press, MoveTo or Release left it; the two-finger gestures do
// not change that position.
void TestGame::Release() {
    Release(_pointer);
}

void TestGame::Release(Platform::Vector2 at) {
    _pointer = at;
    Platform::InputSystem::PointerUp(at);
    Step();
}

// Counting starts at 1 because Press already spent a frame at the start point, and the last step
// lands exactly on the target. From x 0 to 100 in 4 frames the moves are 25, 50, 75 and 100, six
// frames in all with press and release. With release false the pointer stays down at the target
// for a later Release(). Zero frames skips the moves, and with them the division.
void TestGame::Drag(Platform::Vector2 from, Platform::Vector2 to, int frames, bool release) {
    Press(from);
    for (int i = 1; i <= frames; ++i)
        MoveTo(
            Platform::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    if (release) Release(to);
}

// Each finger sits half the distance from the centre, so 200 to 100 apart becomes offsets of 100
// to 50; both angles stay 0 to keep the line horizontal.
void TestGame::Pinch(Platform::Vector2 centre, float fromDistance, float toDistance, int frames) {
    TwoFingers(centre, fromDistance * 0.5f, toDistance * 0.5f, 0, 0, frames);
}

// The radius is already the offset of one finger from the centre, so unlike the distances in Pinch
// it is not halved.
void TestGame::Twist(Platform::Vector2 centre, float radius, float degrees, int frames) {
    TwoFingers(centre, radius, radius, 0, degrees, frames);
}

void TestGame::TwoFingers(Platform::Vector2 centre, float fromHalf, float toHalf, float fromDegrees,
                          float toDegrees, int frames) {
    // Places a finger on the line through the centre at the given angle, with the sign choosing
    // the side. Around (100, 100) with half 50, angle 0 puts finger A at (50, 100) and B at (150,
    // 100); at 90 degrees they are at (100, 50) and (100, 150).
    auto at = [&](float half, float degrees, float sign) {
        float r = degrees * Platform::kDeg2Rad;
        return centre + Platform::Vector2{std::cos(r), std::sin(r)} * (half * sign);
    };
    // Both touches begin before the step, so the first frame already holds two fingers and no
    // frame sees a single one.
    Platform::InputSystem::TouchBegin(kFingerA, at(fromHalf, fromDegrees, -1));
    Platform::InputSystem::TouchBegin(kFingerB, at(fromHalf, fromDegrees, 1));
    Step();
    for (int i = 1; i <= frames; ++i) {
        // Runs from 1/frames to exactly 1: a half-distance going from 100 to 50 over 5 frames
        // passes 90, 80, 70, 60 and 50. Both fingers move before each step, which keeps them
        // opposite each other in every frame.
        float t = static_cast<float>(i) / static_cast<float>(frames);
        float half = fromHalf + (toHalf - fromHalf) * t;
        float degrees = fromDegrees + (toDegrees - fromDegrees) * t;
        Platform::InputSystem::TouchMove(kFingerA, at(half, degrees, -1));
        Platform::InputSystem::TouchMove(kFingerB, at(half, degrees, 1));
        Step();
    }
    // Both lift at the end position within one frame, so the whole gesture takes the given frames
    // plus two.
    Platform::InputSystem::TouchEnd(kFingerA, at(toHalf, toDegrees, -1));
    Platform::InputSystem::TouchEnd(kFingerB, at(toHalf, toDegrees, 1));
    Step();
}

// Only the bytes are handed back, so a missing file and an empty one look the same to the test.
std::string TestGame::ReadDataFile(const std::string& relative) const {
    return Platform::FileReader::Read(_dataDir + "/" + relative, Platform::EFileKind::EventLog)
        .bytes;
}

}  // namespace Testing

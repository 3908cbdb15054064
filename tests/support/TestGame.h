// The headless test harness: a fresh engine and temporary data folder per test, with fixed
// 1/60 s frames stepped as fast as the machine allows, and the deterministic local backends
// installed for analytics, remote config, attribution, vibration, audio (the silent tracker),
// share (recorded), the gallery (a folder), the picture loader (decoding inside the call), the
// photo picker (scripted answers), reachability (online), consent, store review,
// notifications and the two test ad networks. When it ends it puts the process-wide state back
// (Platform::ProcessState), so the next game in the same process starts as a fresh launch.
// Tests reach those backends through the accessors to set them up and read what they recorded.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/engine/Engine.h"

namespace Platform {
class LocalAnalytics;
class LocalAttribution;
class LocalAudio;
class LocalImagePicker;
class LocalConsent;
class LocalNotifications;
class LocalReachability;
class LocalStoreReview;
class LocalDirectAds;
class LocalMediationAds;
class LocalRemoteConfig;
class LocalVibration;
}  // namespace Platform

namespace Testing {

// Installs the deterministic local backends of every service kind (not fonts or capture, which
// need a display: OpenOffscreenDisplay installs those), the gallery in `dataDir`/gallery.
// TestGame calls it; tests without a TestGame may too.
void InstallLocalBackends(const std::string& dataDir);
// Removes every installed backend, fonts and capture included (TestGame first finishes and
// announces pending captures while its engine still runs).
void UninstallBackends();

class TestGame {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Every test starts the platform's random source from this seed, so runs replay.
    static constexpr unsigned long long kRandomSeed = 20261224;

    TestGame();
    ~TestGame();

    Platform::Engine& Engine() { return *_engine; }
    const std::string& DataDir() const { return _dataDir; }

    // Starts the engine in that scene the first time, later loads it (single) at once.
    void LoadScene(int buildIndex);
    void LoadScene(const std::string& name);
    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real (unscaled) time have passed.
    void RunFor(double seconds);
    Platform::SceneObject* Find(const std::string& name);

    // Input as a player gives it, through the same feed as the SDL backend; each call steps the
    // frames it says. Positions are screen pixels from the bottom-left.
    // Press and release on one spot, one frame each.
    void Tap(Platform::Vector2 at);
    // Presses and steps one frame; MoveTo moves the held pointer and steps one frame.
    void Press(Platform::Vector2 at);
    void MoveTo(Platform::Vector2 to);
    void Release();
    void Release(Platform::Vector2 at);
    // Presses at `from`, moves to `to` in even steps over `frames` frames, and releases there
    // unless told to hold.
    void Drag(Platform::Vector2 from, Platform::Vector2 to, int frames, bool release = true);
    // Two fingers on a horizontal line through `centre`, spreading from one distance apart to
    // another over `frames` frames, then lifted.
    void Pinch(Platform::Vector2 centre, float fromDistance, float toDistance, int frames);
    // Two fingers `radius` from `centre`, turning by `degrees` (counter-clockwise), then lifted.
    void Twist(Platform::Vector2 centre, float radius, float degrees, int frames);
    // The general two-finger move: half-distances and angles at the start and end.
    void TwoFingers(Platform::Vector2 centre, float fromHalf, float toHalf, float fromDegrees,
                    float toDegrees, int frames);
    // The input method's text being composed (empty ends it), then one frame.
    void Compose(const std::string& utf8);
    static constexpr long long kFingerA = 101;
    static constexpr long long kFingerB = 102;

    // Reads a file under the data folder ("" when missing).
    std::string ReadDataFile(const std::string& relative) const;

    // The local backends installed for this game (fails the test when one was replaced).
    static Platform::LocalAnalytics& Analytics();
    static Platform::LocalRemoteConfig& RemoteConfig();
    static Platform::LocalAttribution& Attribution();
    static Platform::LocalVibration& Vibration();
    static Platform::LocalAudio& Audio();
    static Platform::LocalImagePicker& ImagePicker();
    // Online by default; outside the EEA (no consent form) unless a test sets the region.
    static Platform::LocalReachability& Reachability();
    static Platform::LocalConsent& Consent();
    static Platform::LocalStoreReview& StoreReview();
    static Platform::LocalNotifications& Notifications();
    static Platform::LocalMediationAds& MediationAds();
    static Platform::LocalDirectAds& DirectAds();

private:
    std::string _dataDir;
    std::unique_ptr<Platform::Engine> _engine;
    Platform::Vector2 _pointer;
};

}  // namespace Testing

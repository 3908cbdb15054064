// Backend choice for the window and headless runs.
#include "cmd/Backends.h"

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "platform/Ads.h"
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
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/PendingAudio.h"
#include "platform/local/FolderGallery.h"
#include "platform/local/FolderImagePicker.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "platform/local/LocalAudio.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalDirectAds.h"
#include "platform/local/LocalMediationAds.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalOverlay.h"
#include "platform/local/LocalReachability.h"
#include "platform/local/LocalRemoteConfig.h"
#include "platform/local/LocalShare.h"
#include "platform/local/LocalStoreReview.h"
#include "platform/local/LocalUrlOpener.h"
#include "platform/local/LocalVibration.h"
#include "platform/sdl/MixerLibrary.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlCapture.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlImageLoader.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMicrophone.h"
#include "platform/sdl/SdlShare.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/WavFileMicrophone.h"

namespace CakeDay {

namespace {

// The audio device opening on a worker thread. The worker is made early in a window's start,
// before the GL driver's warm-up begins: a thread cannot start while another thread is loading
// libraries (its thread-local storage waits for the loader), so made later it would hold up the
// main thread. Once told, it loads the mixer library and opens the device: a window's start
// tells it when the first frame is presented, since a library load holds up every other (the
// window's GL driver, SDL's own look-ups) and the mixer's pulls in some twenty libraries.
struct AudioOpening {
    std::promise<bool> go;  // true: open the device; false: the game is done without it
    bool told = false;
    std::future<std::unique_ptr<Platform::SdlAudio>> result;

    void Tell(bool open) {
        if (told) return;
        told = true;
        go.set_value(open);
    }
    // Takes what the worker opened (null when it was never made, or opened nothing) and makes
    // the opening ready for another start.
    std::unique_ptr<Platform::SdlAudio> Take() {
        Tell(true);
        std::unique_ptr<Platform::SdlAudio> audio = result.valid() ? result.get() : nullptr;
        go = std::promise<bool>();
        told = false;
        return audio;
    }
    // A start that ends before the device is asked for must not leave the worker waiting.
    ~AudioOpening() { Tell(false); }
};

AudioOpening& OpeningAudio() {
    static AudioOpening opening;
    return opening;
}

// The photo picker's screen in the game's own rounded card and buttons.
Platform::ImagePickerLook PickerLook() {
    Platform::ImagePickerLook look;
    look.card = "art/ui/panel.png";
    look.button = "art/ui/button.png";
    return look;
}

// The local test ad networks, both with the flags' fill rate and closing.
void InstallAdNetworks(const Options& options, float defaultCloseSeconds) {
    Platform::LocalAdOptions ads;
    ads.fillRate = static_cast<float>(options.adFill);
    ads.autoCloseSeconds = static_cast<float>(options.adCloseSeconds.value_or(defaultCloseSeconds));
    auto mediation = std::make_unique<Platform::LocalMediationAds>();
    mediation->SetOptions(ads);
    Platform::MediationAds::Install(std::move(mediation));
    auto direct = std::make_unique<Platform::LocalDirectAds>();
    direct->SetOptions(ads);
    Platform::DirectAds::Install(std::move(direct));
}

// What a window and a headless run have alike: local stand-ins for the remote services and the
// motor a desktop has no real form of, and the picture loader's workers.
void InstallBackendsOfBothRuns(const Options& options) {
    Platform::Analytics::Install(std::make_unique<Platform::LocalAnalytics>());
    auto remote = std::make_unique<Platform::LocalRemoteConfig>();
    remote->SetOptions({options.remoteConfig, 0, false});
    Platform::RemoteConfig::Install(std::move(remote));
    Platform::Attribution::Install(std::make_unique<Platform::LocalAttribution>());
    Platform::Vibration::Install(std::make_unique<Platform::LocalVibration>());
    Platform::ImageLoader::Install(std::make_unique<Platform::Sdl::SdlImageLoader>(2));
    Platform::LocalOverlay::SetFont("fonts/Quicksand-Bold.ttf");
    // A named recording stands in for the microphone in either run (tests, CI, trying it without
    // blowing).
    if (!options.micFile.empty())
        Platform::Microphone::Install(
            std::make_unique<Platform::Sdl::WavFileMicrophone>(options.micFile));
}

}  // namespace

void PrepareAudio() {
    AudioOpening& opening = OpeningAudio();
    if (opening.result.valid()) return;
    opening.result = std::async(std::launch::async, [go = opening.go.get_future()]() mutable {
        if (!go.get()) return std::unique_ptr<Platform::SdlAudio>();
        std::string why;
        Platform::Sdl::MixerLibrary::Load(why);  // kept; Open reports a failure
        return Platform::SdlAudio::Open();
    });
}

void BeginOpeningAudio() {
    OpeningAudio().Tell(true);
}

void InstallWindowBackends(const Options& options) {
    InstallBackendsOfBothRuns(options);
    Platform::Fonts::Install(std::make_unique<Platform::Sdl::SdlFonts>());
    Platform::Capture::Install(std::make_unique<Platform::Sdl::SdlCapture>());
    // The desktop's own share handling, and the user's pictures folder as the gallery.
    Platform::Share::Install(std::make_unique<Platform::Sdl::SdlShare>());
    Platform::UrlOpener::Install(std::make_unique<Platform::Sdl::SdlUrlOpener>());
    if (options.micFile.empty())
        Platform::Microphone::Install(std::make_unique<Platform::Sdl::SdlMicrophone>());
    // The user's pictures folder is the gallery: the save copies into it, the photo picker lists
    // it.
    Platform::Gallery::Install(
        std::make_unique<Platform::FolderGallery>(Platform::FolderGallery::UserPicturesFolder()));
    Platform::ImagePicker::Install(std::make_unique<Platform::FolderImagePicker>(
        Platform::FolderGallery::UserPicturesFolder(), PickerLook()));
    auto silent = []() -> std::unique_ptr<Platform::IAudioBackend> {
        Platform::Log::Warning("audio: running silent");
        return std::make_unique<Platform::LocalAudio>();
    };
    if (OpeningAudio().result.valid()) {
        // Opening on the worker: taken at the game's first use of audio.
        Platform::PendingAudio::Opening opening;
        opening.ready = [] {
            const auto& result = OpeningAudio().result;
            return !result.valid() ||
                   result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        opening.take = []() -> std::unique_ptr<Platform::IAudioBackend> {
            return OpeningAudio().Take();
        };
        opening.abandon = [] {
            OpeningAudio().Tell(false);
            OpeningAudio().Take();
        };
        Platform::Audio::Install(std::make_unique<Platform::PendingAudio>(opening, silent));
    } else if (std::unique_ptr<Platform::SdlAudio> mixer = Platform::SdlAudio::Open()) {
        Platform::Audio::Install(std::move(mixer));
    } else {
        Platform::Audio::Install(silent());
    }
    Platform::SdlInput::Install();
    // The machine's own connections; the consent form, the review sheet and due notifications
    // show in the window.
    Platform::Reachability::Install(options.offline
                                        ? std::make_unique<Platform::LocalReachability>(false)
                                        : std::make_unique<Platform::LocalReachability>());
    // A scripted session has nobody to answer the consent form: it plays as outside the EEA.
    Platform::Consent::Install(std::make_unique<Platform::LocalConsent>(
        Platform::LocalConsent::Options{.inEea = !options.autoplay}));
    Platform::StoreReview::Install(std::make_unique<Platform::LocalStoreReview>(
        Platform::LocalStoreReview::Options{.showSheet = true}));
    Platform::Notifications::Install(std::make_unique<Platform::LocalNotifications>(
        Platform::LocalNotifications::Options{.showBanner = true}));
    // A player closes full-screen ads with their X; a scripted session is unattended.
    InstallAdNetworks(options, options.autoplay ? 2 : 0);
}

void InstallHeadlessBackends(const Options& options, bool hasDisplay) {
    InstallBackendsOfBothRuns(options);
    Platform::Fonts::Install(std::make_unique<Platform::Sdl::SdlFonts>());
    if (hasDisplay) Platform::Capture::Install(std::make_unique<Platform::Sdl::SdlCapture>());
    // Shares and links are recorded and the gallery (saved to and picked from) is a folder in the
    // data folder: a headless run never reaches outside it.
    Platform::Share::Install(std::make_unique<Platform::LocalShare>());
    Platform::UrlOpener::Install(std::make_unique<Platform::LocalUrlOpener>());
    Platform::Gallery::Install(
        std::make_unique<Platform::FolderGallery>(Platform::Files::DataPath("gallery")));
    Platform::ImagePicker::Install(std::make_unique<Platform::FolderImagePicker>(
        Platform::Files::DataPath("gallery"), PickerLook()));
    Platform::Audio::Install(std::make_unique<Platform::LocalAudio>());
    // A scripted run answers the same on every machine: online unless told otherwise, and
    // outside the EEA, so no consent form waits for a player who is not there.
    Platform::Reachability::Install(
        std::make_unique<Platform::LocalReachability>(!options.offline));
    Platform::Consent::Install(
        std::make_unique<Platform::LocalConsent>(Platform::LocalConsent::Options{.inEea = false}));
    Platform::StoreReview::Install(std::make_unique<Platform::LocalStoreReview>());
    Platform::Notifications::Install(std::make_unique<Platform::LocalNotifications>());
    // Nobody taps an unattended run's ads away.
    InstallAdNetworks(options, 2);
}

void UninstallBackends() {
    // The ad networks go before the screen their test ads are drawn on.
    Platform::DirectAds::Install(nullptr);
    Platform::MediationAds::Install(nullptr);
    Platform::LocalAdScreen::Reset();
    Platform::Capture::Backend().Flush();
    Platform::Services::UninstallAll();
}

}  // namespace CakeDay

// The ad managers' persistent object and the app-open cover's screen.
#include "ads/AdsManagers.h"

#include "ads/AdsCanvas.h"
#include "ads/CollapNativeManager.h"
#include "ads/GGCollabBanner.h"
#include "ads/MAX_Manager.h"
#include "analytics/AppSettings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/UiRects.h"

namespace Game {

namespace {

// Builds the one persistent object that carries the ad components and fills in their settings. The
// start-up hook runs Setup, which leaves an existing manager alone; otherwise it creates the
// object, keeps it across scene loads, adds the banner and the cover, then the manager that points
// to both, and last the native manager. Identifiers come from the settings section named here.
constexpr const char* kSection = "ads";

// The cover: a soft full-screen veil with a rounded bar that fills while the ad comes.
AdsCanvas& BuildCover(Platform::SceneObject& owner) {
    using Platform::UiRects::Centered;
    using Platform::UiRects::Fill;
    // Parented to the owner's node, so the cover's screen persists along with the ad object.
    Platform::SceneObject& root = Platform::UiRects::ReferenceCanvas(
        "AdsCanvas", AdsManagers::kCoverSortingOrder, &owner.GetNode());
    auto& canvas = *root.GetComponent<Platform::Canvas>();
    Platform::SceneObject& veil = Fill("Veil", &root.GetNode());
    auto& backdrop = veil.AddComponent<Platform::Image>();
    backdrop.SetColor({0.99f, 0.93f, 0.96f, 1});
    Platform::SceneObject& label =
        Centered("Text", &root.GetNode(), {0.5f, 0.5f}, {0, 90}, {900, 120});
    Platform::UiRects::AddLabel(label, "Welcome back!", "fonts/Quicksand-Bold.ttf", 64,
                                {0.36f, 0.27f, 0.45f, 1});
    Platform::SceneObject& track =
        Centered("Track", &root.GetNode(), {0.5f, 0.5f}, {0, -60}, {760, 56});
    auto& trackImage = track.AddComponent<Platform::Image>();
    trackImage.SetSprite("art/ui/button.png");
    trackImage.SetType(Platform::EImageType::Sliced);
    trackImage.SetColor({1, 1, 1, 1});
    Platform::SceneObject& fill = Fill("Fill", &track.GetNode(), {8, 8});
    auto& fillImage = fill.AddComponent<Platform::Image>();
    fillImage.SetSprite("art/ui/button.png");
    // The fill amount that AdsCanvas animates has a visible effect only on a Filled image; the
    // sliced track behind it stays whole.
    fillImage.SetType(Platform::EImageType::Filled);
    fillImage.SetFillMethod(Platform::EFillMethod::Horizontal);
    fillImage.SetColor({1.0f, 0.55f, 0.7f, 1});
    auto& cover = owner.AddComponent<AdsCanvas>();
    // AdsCanvas::Awake hides the canvas and empties the bar through these two references and skips
    // whichever is unset, so both must be assigned before it runs.
    cover.canvas = &canvas;
    cover.imgRect = &fillImage;
    return cover;
}

}  // namespace

void AdsManagers::InstallStartupHook() {
    // Only the address matters: a function-local static has one address for the whole process,
    // which lets the engine recognise a repeated request.
    static const int key = 0;
    Platform::Engine::AddStartupHookOnce(&key, &AdsManagers::Setup);
}

void AdsManagers::Setup() {
    Platform::World& world = Platform::Engine::Current().GetWorld();
    if (world.FindObjectOfType<AdsManager>(true)) return;
    Platform::SceneObject& object = Platform::SceneObject::Create(ObjectName);
    world.DontDestroyOnLoad(object);
    // The batch spans every component and assignment below, so the whole set is wired together by
    // the time it ends.
    world.BeginBatch();
    auto& banner = object.AddComponent<GGCollabBanner>();
    banner.bannerID = AppSettings::Text(kSection, "collapAdId");
    AdsCanvas& cover = BuildCover(object);
    auto& manager = object.AddComponent<MAX_Manager>();
    manager.collabBanner = &banner;
    manager.adsCanvas = &cover;
    manager.maxSdkKey = AppSettings::Text(kSection, "sdkKey");
    manager.bannerID = AppSettings::Text(kSection, "bannerAdId");
    manager.interID = AppSettings::Text(kSection, "interAdId");
    manager.rewardedID = AppSettings::Text(kSection, "rewardAdId");
    // This, the MREC and the native identifier are starting values: the manager offers them as
    // defaults for remote data, and Init then overwrites them with the result.
    manager.aoaID = AppSettings::Text(kSection, "openAdId");
    manager.mrecID = AppSettings::Text(kSection, "mrecAdId");
    manager.nativeID = AppSettings::Text(kSection, "nativeAdId");
    manager.imageInterID = AppSettings::Text(kSection, "imageInterAdId");
    manager.isTestReward = AppSettings::Flag(kSection, "testReward", false);
    auto& natives = object.AddComponent<CollapNativeManager>();
    // Setting names count from 1 while the array counts from 0, so nativeIDs[0] takes
    // "collapNativeAdId1". The array's size decides how many settings are read.
    for (size_t i = 0; i < natives.nativeIDs.size(); ++i)
        natives.nativeIDs[i] =
            AppSettings::Text(kSection, "collapNativeAdId" + std::to_string(i + 1));
    world.EndBatch();
}

}  // namespace Game

// The decoration scene's celebration area. Drawing orders sit above every placed item and below
// the scene's own overlays (IngameLayers.h); the flame buttons are on the item layer, the only
// layer the touch router considers.

#include <string>
#include <utility>
#include <vector>

#include "analytics/AppSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/particles/ParticlePresets.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/SceneCapture.h"
#include "platform/engine/screen/SpriteRenderer.h"
#include "platform/engine/ui/UiRects.h"
#include "scene/AgeManager.h"
#include "scene/CameraManager.h"
#include "scene/CanvasSplash.h"
#include "scene/CelebrationFireworks.h"
#include "scene/GButton.h"
#include "scene/GLight.h"
#include "scene/GameManager.h"
#include "scene/IngameAreas.h"
#include "scene/IngameLayers.h"
#include "scene/LightUpManager.h"
#include "scene/MicrophoneBlower.h"
#include "scene/SmokePuff.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
using Platform::SpriteRenderer;
using Platform::Vector3;

// The age candles' scale: two candles side by side fit between the cake's candle points.
constexpr float kAgeCandleScale = 0.8f;
// The lighter's picture is drawn larger than its art so a finger does not hide all of it.
constexpr float kLighterScale = 1.5f;
// The capture camera's half height: the whole photo card (9.6 units wide) framing the cake, with a
// margin at the sides of the 9:16 picture.
constexpr float kCaptureOrthographicSize = 9.0f;
constexpr int kCapturePixelsWide = 1080;
constexpr int kCapturePixelsHigh = 1920;
// Where the wick stands on a number candle's picture (its local units, before scaling).
constexpr Vector3 kNumberWick{0, 2.93f, 0};
// The touch area over a flame: wide and tall enough for a finger (about 120 reference units).
constexpr Platform::Vector2 kFlameButtonSize{1.4f, 1.8f};

void BuildLighter(GameManager& gm) {
    SceneObject& lighter = SceneObject::Create("Lighter");
    lighter.GetNode().SetPosition(LightUpManager::kStartPosition);
    auto& manager = lighter.AddComponent<LightUpManager>();
    auto& box = lighter.AddComponent<Platform::BoxCollider2D>();
    // The picture hangs below its tip, which is the node's origin.
    box.SetSize({0.9f * kLighterScale, 2.9f * kLighterScale});
    box.SetOffset({0, -1.45f * kLighterScale});
    box.SetEnabled(false);
    manager.boxCollider2d = &box;
    SceneObject& body = SceneObject::Create("Container", &lighter.GetNode());
    body.GetNode().SetLocalScale({kLighterScale, kLighterScale, 1});
    AddSprite(body, "art/props/lighter.png", kLighterOrder);
    body.SetActive(false);
    manager.container = &body.GetNode();
    manager.flame = &SceneObject::Create("FlameTip", &lighter.GetNode()).GetNode();
    gm.SetLightUpManager(&manager);
}

// One side's flame: the burning picture, the smoke and the touch button, all moving with it.
GLight& BuildFlame(Node* parent, const std::string& name, Platform::Ref<GButton>& button) {
    SceneObject& flameObject = SceneObject::Create(name, parent);
    auto& light = flameObject.AddComponent<GLight>();
    SceneObject& burning = SceneObject::Create("Light", &flameObject.GetNode());
    AddSprite(burning, "art/fx/flame.png", kFlameOrder);
    burning.SetActive(false);
    light.lightSelf = &burning;
    SceneObject& smoke = SceneObject::Create("Smoke", &flameObject.GetNode());
    smoke.GetNode().SetLocalPosition({0, 0.45f, 0});
    smoke.GetNode().SetLocalScale({1.1f, 1.1f, 1});
    smoke.SetLayer(kEffectsLayer);
    auto& puff = smoke.AddComponent<SmokePuff>();
    puff.puffs = &Platform::ParticlePresets::Add(smoke, SmokePuff::Settings(), 0, kSmokeOrder);
    smoke.SetActive(false);
    light.smoke = &smoke;
    SceneObject& buttonObject = SceneObject::Create(name + "Button", &flameObject.GetNode());
    buttonObject.SetLayer(kItemLayer);
    buttonObject.GetNode().SetLocalPosition({0, 0.1f, 0});
    buttonObject.AddComponent<Platform::BoxCollider2D>().SetSize(kFlameButtonSize);
    button = &buttonObject.AddComponent<GButton>();
    return light;
}

// One side's anchor with its ten number candles (digit = position) and its flame.
Node* BuildAgeSide(const std::string& side, std::vector<Node*>& candles,
                   Platform::Ref<GLight>& flame, Platform::Ref<GButton>& button) {
    SceneObject& anchor = SceneObject::Create(side + "P");
    float s = kAgeCandleScale;
    anchor.GetNode().SetLocalScale({s, s, 1});
    for (int digit = 0; digit <= 9; ++digit) {
        SceneObject& candle =
            SceneObject::Create(side + "Number" + std::to_string(digit), &anchor.GetNode());
        // The wick is the candle's first child.
        SceneObject::Create("Wick", &candle.GetNode()).GetNode().SetLocalPosition(kNumberWick);
        AddSprite(candle, "art/numbers/num_" + std::to_string(digit) + ".png", kAgeCandleOrder);
        candle.SetActive(false);
        candles.push_back(&candle.GetNode());
    }
    flame = &BuildFlame(&anchor.GetNode(), side + "Flame", button);
    return &anchor.GetNode();
}

void BuildAgeCandles(GameManager& gm) {
    SceneObject& object = SceneObject::Create("AgeManager");
    auto& age = object.AddComponent<AgeManager>();
    age.leftP = BuildAgeSide("Left", age.left, age.leftFlame, age.leftFlameButton);
    age.rightP = BuildAgeSide("Right", age.right, age.rightFlame, age.rightFlameButton);
    gm.ageManager = &age;
    // The breath into the microphone, with its switch and level from the settings file.
    auto& blower = object.AddComponent<MicrophoneBlower>();
    blower.ageManager = &age;
    blower.enabled = AppSettings::Flag("microphone", "enabled", true);
    double level = AppSettings::Number("microphone", "minLevel", blower.settings.minLevel);
    if (level > 0 && level < 1)
        blower.settings.minLevel = static_cast<float>(level);
    else
        Platform::Log::Warning("Settings: microphone.minLevel must lie between 0 and 1; using " +
                               std::to_string(blower.settings.minLevel));
}

// Three shells above the cake, left, right and middle, each in two of the pastel colours.
void BuildFireworks() {
    SceneObject& object = SceneObject::Create("Fireworks");
    auto& fireworks = object.AddComponent<CelebrationFireworks>();
    const Vector3 spots[] = {{-2.6f, 6.6f, 0}, {2.7f, 6.9f, 0}, {0.1f, 7.8f, 0}};
    const std::vector<Platform::Color> colours[] = {
        {{1.0f, 0.62f, 0.74f, 1}, {1.0f, 0.9f, 0.5f, 1}},
        {{0.6f, 0.82f, 1.0f, 1}, {0.8f, 0.7f, 1.0f, 1}},
        {{0.6f, 0.92f, 0.7f, 1}, {1.0f, 0.75f, 0.55f, 1}}};
    for (int i = 0; i < 3; ++i) {
        SceneObject& shell = SceneObject::Create("Shell" + std::to_string(i), &object.GetNode());
        shell.GetNode().SetLocalPosition(spots[i]);
        shell.SetLayer(kEffectsLayer);
        fireworks.shells.emplace_back(&Platform::ParticlePresets::Add(
            shell, Platform::ParticlePresets::Firework(colours[i]), 0, kFireworksOrder));
    }
}

void BuildSplash(GameManager& gm) {
    SceneObject& canvasObject = SceneObject::CreateUI("CanvasSplash");
    auto& canvas = canvasObject.AddComponent<Platform::Canvas>();
    canvas.SetSortingOrder(kCanvasSplashOrder);
    SceneObject& flash = Platform::UiRects::Fill("Flash", &canvasObject.GetNode(), {0, 0},
                                                 Platform::UiRects::kDefaultLayer);
    auto& image = flash.AddComponent<Platform::Image>();
    image.SetColor({1, 1, 1, 0});
    // The flash never takes touches away from what is under it.
    image.SetRaycastTarget(false);
    auto& splash = canvasObject.AddComponent<CanvasSplash>();
    splash.canvas = &canvas;
    splash.image = &image;
    gm.canvasSplash = &splash;
}

// The picture's settings come from the build's settings file; a missing or wrong value falls
// back to the default with a log line.
void ConfigureCapture(Platform::SceneCapture& capture) {
    auto size = [](const char* key, int fallback) {
        int v = AppSettings::Int("capture", key, fallback);
        if (v < 16 || v > 8192) {
            Platform::Log::Warning(std::string("Settings: capture.") + key + " is out of range " +
                                   "(16-8192); using " + std::to_string(fallback));
            return fallback;
        }
        return v;
    };
    capture.width = size("width", kCapturePixelsWide);
    capture.height = size("height", kCapturePixelsHigh);
    std::string format = AppSettings::String("capture", "format", Platform::SceneCapture::kFormat);
    if (format != Platform::SceneCapture::kFormat)
        Platform::Log::Warning("Settings: capture.format \"" + format +
                               "\" is not supported; pictures are written as png");
    capture.folder =
        AppSettings::String("capture", "folder", Platform::SceneCapture::kDefaultFolder);
    capture.fileNamePrefix =
        AppSettings::String("capture", "fileNamePrefix", Platform::SceneCapture::kDefaultPrefix);
}

void BuildCapture(GameManager& gm, Platform::Camera& sceneCamera) {
    // The capture camera rides on the scene camera but never draws on the screen (it stays
    // disabled): the capture renders it directly, at a size that holds the whole cake.
    SceneObject& object = SceneObject::Create("CaptureCamera", &sceneCamera.GetNode());
    auto& camera = object.AddComponent<Platform::Camera>();
    camera.SetEnabled(false);
    camera.SetOrthographicSize(kCaptureOrthographicSize);
    // The picture keeps the cake, not the passing fireworks and smoke around it.
    camera.SetCullingMask(sceneCamera.CullingMask() & ~(1u << kEffectsLayer));
    camera.SetBackgroundColor(sceneCamera.BackgroundColor());
    auto& capture = object.AddComponent<Platform::SceneCapture>();
    capture.camera = &camera;
    ConfigureCapture(capture);
    gm.sceneCapture = &capture;
}

}  // namespace

void BuildCelebrationArea(GameManager& gm, Platform::Camera& camera,
                          std::shared_ptr<const CakeDataSO> cakes) {
    auto& cameraManager = camera.GetObject().AddComponent<CameraManager>();
    cameraManager.cam = &camera;
    cameraManager.cakeData = std::move(cakes);
    gm.cameraManager = &cameraManager;
    BuildLighter(gm);
    BuildAgeCandles(gm);
    BuildFireworks();
    BuildSplash(gm);
    BuildCapture(gm, camera);
}

}  // namespace Game

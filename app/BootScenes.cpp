// The boot scenes' builders, by area: the launch picture, the loading screen with its bar and the
// status line, and the birth-year screen with its picker and buttons. Layout in 1080×1920 units.
#include "app/BootScenes.h"

#include "app/Age.h"
#include "app/GDPRScript.h"
#include "app/GameLoading.h"
#include "app/Idle.h"
#include "app/Loading.h"
#include "app/LoadingStateManager.h"
#include "engagement/HandleNotification.h"
#include "framework/ESceneName.h"
#include "home/UiBuild.h"
#include "platform/engine/RectNode.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Camera.h"
#include "platform/engine/screen/CanvasGroup.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Text.h"
#include "platform/engine/ui/UiRects.h"

namespace Game {

namespace {

using Platform::SceneObject;
using Platform::Vector2;

constexpr Platform::Color kBackdrop{1.0f, 0.93f, 0.95f, 1};
constexpr Vector2 kLogoSize{900, 360};
constexpr Vector2 kLogoAt{0, 260};
constexpr Vector2 kBarSize{Game::Loading::kFullWidth, 56};
constexpr Vector2 kBarAt{0, -420};
// The status line is a rounded chip under the top edge, wide enough for its longest line
// ("Auto close and show later in 5s") and low enough to stay clear of the birth-year screen's
// MREC, 100 pixels below the top, on a tablet too (the canvas there scales by 1.33).
constexpr Vector2 kStatusSize{820, 64};
constexpr Vector2 kStatusTextSize{780, 64};
constexpr float kStatusFont = 40;
constexpr Platform::Color kStatusChip{0.36f, 0.22f, 0.42f, 0.82f};

void BuildCamera(const char* name) {
    SceneObject& camera = SceneObject::Create(name);
    camera.GetNode().SetPosition({0, 0, -10});
    auto& c = camera.AddComponent<Platform::Camera>();
    c.SetOrthographicSize(10);
    c.SetBackgroundColor(kBackdrop);
}

// A full-screen pastel picture with the title in the middle.
SceneObject& BuildSplash(const std::string& name, int order) {
    SceneObject& canvas = Ui::Canvas(name, order);
    Ui::Picture(Ui::Fill("Background", &canvas.GetNode()), "art/bg/bg_02.png", true);
    auto& logo = Ui::Picture(Ui::Rect("Logo", &canvas.GetNode(), {0.5f, 0.5f}, kLogoAt, kLogoSize),
                             "art/ui/logo.png");
    logo.SetPreserveAspect(true);
    return canvas;
}

void BuildIdle() {
    BuildCamera("Idle Camera");
    BuildSplash("CanvasIdle", kLoadingCanvasOrder - 1);
    SceneObject::Create("Idle").AddComponent<Idle>();
    // The consent step starts with the launch; its form shows over the boot.
    SceneObject::Create("GDPRScript").AddComponent<GDPRScript>().callOnStart = true;
    // Every launch schedules the reminders afresh.
    SceneObject::Create("HandleNotification").AddComponent<HandleNotification>();
}

// The status line sits on its own canvas and outlives the loading scene.
void BuildStatusLine() {
    SceneObject& canvas = Ui::Canvas("CanvasLoadingState", kStatusCanvasOrder);
    auto& manager = canvas.AddComponent<LoadingStateManager>();
    manager.dontDestroyOnLoad = true;
    SceneObject& line = Ui::Rect("TxtInfor", &canvas.GetNode(), {0.5f, 1}, {0, 0}, kStatusSize);
    line.GetRectNode()->SetPivot({0.5f, 1});
    auto& chip = Ui::Picture(line, "art/ui/button.png");
    chip.SetType(Platform::EImageType::Sliced);
    chip.SetColor(kStatusChip);
    SceneObject& text = Ui::Rect("Text", &line.GetNode(), {0.5f, 0.5f}, {0, 0}, kStatusTextSize);
    manager.txtInfor = &Ui::Label(text, "", kStatusFont, Ui::kWhite);
    manager.rect = line.GetRectNode();
    // No chip before the first status.
    line.SetActive(false);
}

void BuildLoading(ELoaderKind kind) {
    SceneObject& canvas = BuildSplash("CanvasLoading", kLoadingCanvasOrder);
    auto& group = canvas.AddComponent<Platform::CanvasGroup>();
    SceneObject& bar = Ui::Rect("Bar", &canvas.GetNode(), {0.5f, 0.5f}, kBarAt, kBarSize);
    auto& back = Ui::Picture(bar, "art/ui/loading_bar_bg.png");
    back.SetType(Platform::EImageType::Sliced);
    if (kind == ELoaderKind::Root) {
        auto& fill = Ui::Picture(Ui::Fill("Fill", &bar.GetNode()), "art/ui/loading_bar_fill.png");
        fill.SetType(Platform::EImageType::Filled);
        fill.SetFillMethod(Platform::EFillMethod::Horizontal);
        fill.SetFillAmount(0);
        auto& loader = canvas.AddComponent<::Loading>();
        loader.fillbar = &fill;
        loader.canvasGroup = &group;
    } else {
        // Grows by width from the bar's left edge.
        SceneObject& fill = Platform::UiRects::Make("Fill", &bar.GetNode(), {0, 0.5f}, {0, 0.5f},
                                                    {0, 0.5f}, {0, 0}, kBarSize);
        Platform::RectNode& rect = *fill.GetRectNode();
        Ui::Picture(fill, "art/ui/loading_bar_fill.png").SetType(Platform::EImageType::Sliced);
        auto& loader = canvas.AddComponent<Game::Loading>();
        loader.barRect = &rect;
    }
    BuildStatusLine();
}

// ---- The birth-year screen.

// The upper part of the screen stays free for the MREC shown there (300×250 density-independent
// units, 100 pixels below the top).
constexpr Vector2 kPanelSize{940, 640};
constexpr Vector2 kPanelAt{0, -130};
constexpr Vector2 kOkAt{0, -580};
constexpr Vector2 kDontShareAt{0, -750};
constexpr float kYearFont = 92, kSideYearFont = 60;
constexpr float kYearSpacing = 290;
constexpr Vector2 kStepSize{150, 150};
constexpr Vector2 kWideButton{420, 150};
constexpr Platform::Color kFaded{0.36f, 0.22f, 0.42f, 0.45f};
constexpr Platform::Color kMint{0.62f, 0.9f, 0.75f, 1};
constexpr Platform::Color kPink{1.0f, 0.78f, 0.85f, 1};
constexpr Platform::Color kSoft{0.95f, 0.93f, 0.98f, 1};

void BuildAge() {
    SceneObject& canvas = Ui::Canvas("CanvasAge", kAgeCanvasOrder);
    // Opaque: it covers the home screen below until it closes.
    Ui::Picture(Ui::Fill("Background", &canvas.GetNode()), "art/bg/bg_02.png", true);
    auto& age = canvas.AddComponent<Age>();
    SceneObject& panel = Ui::Rect("Panel", &canvas.GetNode(), {0.5f, 0.5f}, kPanelAt, kPanelSize);
    Ui::Picture(panel, "art/ui/panel.png").SetType(Platform::EImageType::Sliced);
    Ui::Label(Ui::Rect("Title", &panel.GetNode(), {0.5f, 1}, {0, -110}, {860, 110}),
              "Your year of birth", 70, Ui::kInk);
    Platform::Node* p = &panel.GetNode();
    age.txtLeft = &Ui::Label(Ui::Rect("TxtLeft", p, {0.5f, 0.5f}, {-kYearSpacing, 40}, {260, 120}),
                             "", kSideYearFont, kFaded);
    age.txtCenter = &Ui::Label(Ui::Rect("TxtCenter", p, {0.5f, 0.5f}, {0, 40}, {320, 140}), "",
                               kYearFont, Ui::kInk);
    age.txtRight = &Ui::Label(Ui::Rect("TxtRight", p, {0.5f, 0.5f}, {kYearSpacing, 40}, {260, 120}),
                              "", kSideYearFont, kFaded);
    Age* agePtr = &age;
    Ui::Button("Previous", p, {0.5f, 0.5f}, {-170, -170}, kStepSize, kPink, "art/ui/icon_minus.png",
               "", [agePtr] { agePtr->AdjustAge(-1); });
    Ui::Button("Next", p, {0.5f, 0.5f}, {170, -170}, kStepSize, kMint, "art/ui/icon_plus.png", "",
               [agePtr] { agePtr->AdjustAge(1); });
    SceneObject& ok = Ui::Button("OK", &canvas.GetNode(), {0.5f, 0.5f}, kOkAt, kWideButton, kMint,
                                 "", "OK", [agePtr] { agePtr->Ok(); });
    SceneObject& dontShare =
        Ui::Button("DontShare", &canvas.GetNode(), {0.5f, 0.5f}, kDontShareAt, kWideButton, kSoft,
                   "", "Don't share", [agePtr] { agePtr->DontShare(); });
    ok.SetActive(false);
    dontShare.SetActive(false);
    age.gOK = &ok;
    age.gDontShare = &dontShare;
}

}  // namespace

void RegisterBootScenes(ELoaderKind loader) {
    using PFramework::ESceneName;
    Platform::SceneManager::Register(static_cast<int>(ESceneName::Idle), "Idle", BuildIdle);
    Platform::SceneManager::Register(static_cast<int>(ESceneName::Loading), "Loading",
                                     [loader] { BuildLoading(loader); });
    Platform::SceneManager::Register(static_cast<int>(ESceneName::Age), "Age", BuildAge);
}

}  // namespace Game

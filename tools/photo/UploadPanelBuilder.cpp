// The upload panel, in 1080x1920 reference units: one wide button with the photo icon and its
// label, centred on a card just above the tab bar.
#include "tools/photo/UploadPanelBuilder.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiRects.h"
#include "tools/ToolsLayout.h"
#include "tools/photo/ImageManager.h"
#include "tools/photo/ImageUtils.h"

namespace Game {

namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vector2;

constexpr const char* kFont = "fonts/Quicksand-Bold.ttf";
constexpr Vector2 kPanelSize{700, 230};
constexpr Vector2 kButtonSize{600, 150};
const Color kButtonColor{0.98f, 0.82f, 0.96f, 1};
const Color kInk{0.36f, 0.24f, 0.42f, 1};

// The process's photo importer: the first visit makes it, later visits find it.
void EnsureImageUtils() {
    if (ImageUtils::Instance()) return;
    SceneObject& object = SceneObject::Create("ImageUtils");
    object.AddComponent<ImageUtils>().maxSize = {kPhotoWidth, kPhotoWidth};
}

}  // namespace

SceneObject& BuildUploadPanel(Platform::Node* parent, float bottom) {
    EnsureImageUtils();
    SceneObject& panel = MakeRect(kUploadPanelName, parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0},
                                  {0, bottom}, kPanelSize);
    AddPanelCard(panel);
    panel.AddComponent<ImageManager>();

    SceneObject& button = MakeRect(kUploadButtonName, &panel.GetNode(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0, 0}, kButtonSize);
    AddImage(button, "art/ui/button.png", kButtonColor, true).SetPixelsPerUnitMultiplier(2.0f);
    SceneObject& icon = MakeRect("IconHolder", &button.GetNode(), {0, 0.5f}, {0, 0.5f},
                                 {0.5f, 0.5f}, {86, 0}, {100, 100});
    AddIcon(&icon.GetNode(), "art/ui/icon_photo.png", {100, 100});
    SceneObject& label =
        MakeRect("Label", &button.GetNode(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {70, 0}, {-170, 0});
    Platform::UiRects::AddLabel(label, "Add a photo", kFont, 54, kInk);
    auto& press = button.AddComponent<Platform::Button>();
    press.onClick.Connect([] {
        if (ImageUtils* utils = ImageUtils::SafeInstance()) utils->PickImage();
    });
    panel.SetActive(false);
    return panel;
}

}  // namespace Game

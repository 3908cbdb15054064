// The leave-home and settings popups, laid out in 1080x1920 units around the panel's centre.
#include "home/GamePopupTemplates.h"

#include "data/ColorDataSO.h"
#include "framework/ButtonToggleSettings.h"
#include "home/PopupHome.h"
#include "home/PopupInput.h"
#include "home/PopupLook.h"
#include "home/PopupSetting.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/UiRects.h"
#include "tools/color/ColorRowBuilder.h"
#include "tools/color/IGColorItemUI.h"
#include "tools/text/TextPanelBuilder.h"

namespace Game {

namespace {

using PFramework::ButtonToggleSettings;
using Platform::Node;
using Platform::SceneObject;
using Platform::Vector2;
namespace Look = PopupLook;

constexpr const char* kHomeTitle = "Go home?";
constexpr const char* kHomeBody = "This cake will not be kept.";

SceneObject& BuildPopupHome(Node* parent) {
    SceneObject& root = Look::Panel(kPopupHomeTemplate, parent, {900, 700});
    auto& popup = root.AddComponent<PopupHome>();
    Node& node = root.GetNode();
    Look::IconButton(node, "Badge", "art/ui/icon_home.png", Look::kPink, {0, 350}, 190)
        .SetInteractable(false);
    Look::Label(node, "Title", kHomeTitle, 80, Look::kInk, {0, 140}, {800, 110});
    Look::Label(node, "Body", kHomeBody, 50, Look::kSoftInk, {0, 30}, {800, 80});
    Look::PillButton(node, "Stay", "Stay", Look::kLavender, Look::kInk, {-200, -200}, 360)
        .onClick.Connect([&popup] { popup.Close(); });
    Look::PillButton(node, "Home", "Home", Look::kPink, {1, 1, 1, 1}, {200, -200}, 360)
        .onClick.Connect([&popup] { popup.Home(); });
    return root;
}

// One settings row: icon, name, and the switch with its on and off markers.
ButtonToggleSettings& SettingRow(Node& panel, const char* name, const char* icon, float y,
                                 ButtonToggleSettings::Type type) {
    Look::Picture(panel, std::string(name) + "Icon", icon, {-320, y}, {110, 110});
    Look::Label(panel, std::string(name) + "Label", name, 64, Look::kInk, {-60, y}, {340, 110},
                Platform::ETextAnchor::MiddleLeft);
    SceneObject& toggle = Platform::UiRects::Centered(std::string(name) + "Toggle", &panel,
                                                      {0.5f, 0.5f}, {270, y}, {240, 140});
    auto& hit = toggle.AddComponent<Platform::Image>();
    hit.SetColor({1, 1, 1, 0});  // the whole row end takes the tap
    toggle.AddComponent<Platform::Button>();
    SceneObject& on =
        Look::Picture(toggle.GetNode(), "On", "art/ui/toggle_on.png", {0, 0}, {200, 112});
    SceneObject& off =
        Look::Picture(toggle.GetNode(), "Off", "art/ui/toggle_off.png", {0, 0}, {200, 112});
    auto& switcher = toggle.AddComponent<ButtonToggleSettings>();
    switcher._type = type;
    switcher._toggleOn = &on;
    switcher._toggleOff = &off;
    return switcher;
}

SceneObject& BuildPopupSetting(Node* parent) {
    // Room under the switches for the privacy-options button; where consent does not apply the
    // popup gives the room back (PopupSetting::_privacyRoom).
    SceneObject& root = Look::Panel(kPopupSettingTemplate, parent, {900, 990});
    auto& popup = root.AddComponent<PopupSetting>();
    Node& node = root.GetNode();
    Look::Label(node, "Title", "Settings", 84, Look::kInk, {0, 385}, {600, 120});
    Look::IconButton(node, "Close", "art/ui/icon_close.png", Look::kLavender, {360, 405}, 130)
        .onClick.Connect([&popup] { popup.Close(); });
    SettingRow(node, "Sound", "art/ui/icon_sound.png", 215, ButtonToggleSettings::Type::Sound)
        .onChange.Connect([&popup](bool v) { popup.OnClickSound(v); });
    SettingRow(node, "Music", "art/ui/icon_music.png", 45, ButtonToggleSettings::Type::Music)
        .onChange.Connect([&popup](bool v) { popup.OnClickMusic(v); });
    SettingRow(node, "Vibration", "art/ui/icon_vibration.png", -125,
               ButtonToggleSettings::Type::Vibration)
        .onChange.Connect([&popup](bool v) { popup.OnClickVibarte(v); });
    Platform::Button& privacy = Look::PillButton(node, "Privacy", "Privacy options",
                                                 Look::kLavender, Look::kInk, {0, -345}, 560);
    privacy.onClick.Connect([&popup] { popup.ShowPrivacyOptionsForm(); });
    popup._privacyButton = &privacy;
    popup._privacyRoom = 170;
    return root;
}

// The free-text popup: title, the preview on a white card (the typed text, in the chosen
// colour), the colours, and Discard / OK; Discard's first tap shows the box asking once more.
SceneObject& BuildPopupInput(Node* parent) {
    auto colours = Platform::Resources::Load<ColorDataSO>(ColorDataSO::DefaultPath);
    if (!colours) Platform::Log::Warning("PopupInput: the colour catalogue could not be loaded");
    int count = colours ? static_cast<int>(colours->ColorDataList().size()) : 0;
    SceneObject& root = Look::Panel(kPopupInputTemplate, parent, {1000, 1020});
    auto& popup = root.AddComponent<PopupInput>();
    popup.colorDataSO = colours;
    Node& node = root.GetNode();
    Look::Label(node, "Title", "Write on the cake", 76, Look::kInk, {0, 400}, {760, 110});
    Look::IconButton(node, "Close", "art/ui/icon_close.png", Look::kLavender, {410, 420}, 130)
        .onClick.Connect([&popup] { popup.Close(); });
    // A middle tone behind the preview, so the white and the darkest colours both read.
    SceneObject& card = Look::Picture(node, "Card", "art/ui/button.png", {0, 230}, {880, 170},
                                      {0.80f, 0.72f, 0.88f, 1});
    if (auto* image = card.GetComponent<Platform::Image>()) {
        image->SetType(Platform::EImageType::Sliced);
        image->SetPixelsPerUnitMultiplier(2.5f);
        // The card is the field: a tap on it gives the field the keyboard (again, after a colour
        // was picked), instead of landing on the panel behind and taking the keyboard away.
        image->SetRaycastTarget(true);
    }
    popup.textMesh =
        &Look::Label(card.GetNode(), "Preview", "", 64, {1, 1, 1, 1}, {0, 0}, {840, 150});
    Look::Label(node, "Hint", "Type with the keyboard", 42, Look::kSoftInk, {0, 115}, {800, 60});
    auto& field = card.AddComponent<Platform::InputField>();
    field.SetCharacterLimit(kGreetingCharacterLimit);
    popup.inputField = &field;
    SceneObject& swatches = Platform::UiRects::Centered("Colors", &node, {0.5f, 0.5f}, {0, 70},
                                                        {0, 0}, Platform::UiRects::kDefaultLayer);
    for (IGColorItemUI* swatch : BuildColorSwatches(&swatches.GetNode(), count))
        popup.igColorItemUIs.emplace_back(swatch);
    Look::PillButton(node, "Discard", "Discard", Look::kLavender, Look::kInk, {-220, -400}, 380)
        .onClick.Connect([&popup] { popup.Discard(); });
    Look::PillButton(node, "OK", "OK", Look::kPink, {1, 1, 1, 1}, {220, -400}, 380)
        .onClick.Connect([&popup] { popup.OK(); });
    SceneObject& box =
        Look::Picture(node, "Box", "art/ui/button.png", {-220, -270}, {440, 100}, Look::kLavender);
    Look::Label(box.GetNode(), "Ask", "Tap again to discard", 40, Look::kInk, {0, 0}, {420, 90});
    box.SetActive(false);
    popup.box = &box;
    return root;
}

}  // namespace

void RegisterGamePopupTemplates() {
    Platform::Templates::Register(kPopupInputTemplate, BuildPopupInput);
    Platform::Templates::Register(kPopupHomeTemplate, BuildPopupHome);
    Platform::Templates::Register(kPopupSettingTemplate, BuildPopupSetting);
}

}  // namespace Game

// The leave-home and settings popups, laid out in 1080x1920 units around the panel's centre.
#include "home/GamePopupTemplates.h"

#include "framework/ButtonToggleSettings.h"
#include "home/PopupHome.h"
#include "home/PopupLook.h"
#include "home/PopupSetting.h"
#include "platform/engine/Templates.h"
#include "platform/engine/screen/Image.h"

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
    SceneObject& toggle = SceneObject::CreateUI(std::string(name) + "Toggle", &panel);
    toggle.SetLayer(5);
    toggle.GetRectNode()->SetSizeDelta({240, 140});
    toggle.GetRectNode()->SetAnchoredPosition({270, y});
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
    SceneObject& root = Look::Panel(kPopupSettingTemplate, parent, {900, 820});
    auto& popup = root.AddComponent<PopupSetting>();
    Node& node = root.GetNode();
    Look::Label(node, "Title", "Settings", 84, Look::kInk, {0, 300}, {600, 120});
    Look::IconButton(node, "Close", "art/ui/icon_close.png", Look::kLavender, {360, 320}, 130)
        .onClick.Connect([&popup] { popup.Close(); });
    SettingRow(node, "Sound", "art/ui/icon_sound.png", 130, ButtonToggleSettings::Type::Sound)
        .onChange.Connect([&popup](bool v) { popup.OnClickSound(v); });
    SettingRow(node, "Music", "art/ui/icon_music.png", -40, ButtonToggleSettings::Type::Music)
        .onChange.Connect([&popup](bool v) { popup.OnClickMusic(v); });
    SettingRow(node, "Vibration", "art/ui/icon_vibration.png", -210,
               ButtonToggleSettings::Type::Vibration)
        .onChange.Connect([&popup](bool v) { popup.OnClickVibarte(v); });
    Platform::Button& privacy = Look::PillButton(node, "Privacy", "Privacy options",
                                                 Look::kLavender, Look::kInk, {0, -330}, 560);
    privacy.onClick.Connect([&popup] { popup.ShowPrivacyOptionsForm(); });
    popup._privacyButton = &privacy;
    return root;
}

}  // namespace

void RegisterGamePopupTemplates() {
    Platform::Templates::Register(kPopupHomeTemplate, BuildPopupHome);
    Platform::Templates::Register(kPopupSettingTemplate, BuildPopupSetting);
}

}  // namespace Game

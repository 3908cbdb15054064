// The no-internet popup, laid out in 1080x1920 units around the panel's centre.
#include "app/AppPopupTemplates.h"

#include "app/PopupInternet.h"
#include "home/PopupLook.h"
#include "platform/engine/Templates.h"

namespace Game {

namespace {

using Platform::Node;
using Platform::SceneObject;
namespace Look = PopupLook;

// The PopupInternet component sits on the panel's root, and the returned root carries the whole
// dialog, so whoever opens it can reach both.
SceneObject& BuildPopupInternet(Node* parent) {
    SceneObject& root = Look::Panel(kPopupInternetTemplate, parent, {900, 900});
    auto& popup = root.AddComponent<PopupInternet>();
    Node& node = root.GetNode();
    // The badge borrows the icon button's look only; switched to non-interactable, it takes no
    // taps.
    Look::IconButton(node, "Badge", "art/ui/icon_wifi_off.png", Look::kLavender, {0, 300}, 220)
        .SetInteractable(false);
    Look::Label(node, "Title", "No internet", 80, Look::kInk, {0, 110}, {800, 110});
    Look::Label(node, "Body", "Please check your connection.\nThe game goes on once it is back.",
                46, Look::kSoftInk, {0, -40}, {820, 150});
    // The handler outlives this function, so it holds a copied pointer to the component, which
    // sits on the root above the button.
    PopupInternet* p = &popup;
    Look::PillButton(node, "Settings", "Wi-Fi settings", Look::kPink, {1, 1, 1, 1}, {0, -270}, 560)
        .onClick.Connect([p] { p->OpenSetting(); });
    return root;
}

}  // namespace

void RegisterAppPopupTemplates() {
    // Only the builder is handed over here; no panel is made yet.
    Platform::Templates::Register(kPopupInternetTemplate, BuildPopupInternet);
    PopupInternet::Register();
}

}  // namespace Game

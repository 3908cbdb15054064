// The four parts of a popup's show animation.
#include "framework/PopupTransition.h"

#include <algorithm>

#include "framework/PopupBehaviour.h"
#include "platform/engine/screen/Canvas.h"
#include "platform/engine/screen/Image.h"
#include "platform/engine/screen/Screen.h"
#include "platform/engine/tween/TweenShortcuts.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiRects.h"

namespace PFramework {

using Platform::SceneObject;

// ---- Background.

Platform::Tween* PopupTransitionBackground::ConstructTransition(PopupBehaviour& popup) {
    _popup = &popup;
    // OnDestroy removes these two listeners again, so a change here needs the same change there.
    popup.OnClose += Callback<>(this, &PopupTransitionBackground::OnPopupClose);
    popup.OnShow += Callback<>(this, &PopupTransitionBackground::OnPopupShow);

    // Twice the screen in pixels; on a canvas scaled below half a unit per pixel (a small
    // window) that would leave the edges uncovered, so it is at least the canvas's size too.
    Platform::Node& popupNode = popup.CacheNode();
    // For example, a 400x225 window gives 800x450; if its canvas measures 1280x720, the larger
    // value on each axis wins and the layer becomes 1280x720.
    Platform::Vector2 size{2.0f * static_cast<float>(Platform::Screen::Width()),
                           2.0f * static_cast<float>(Platform::Screen::Height())};
    if (Platform::Canvas* canvas = popupNode.Object().GetComponentInParent<Platform::Canvas>()) {
        Platform::Vector2 canvasSize = canvas->Size();
        size = {std::max(size.x, canvasSize.x), std::max(size.y, canvasSize.y)};
    }
    // Just behind the popup, under the same parent, on its layer.
    SceneObject& bg = Platform::UiRects::Centered("BG", popupNode.Parent(), {0.5f, 0.5f}, {0, 0},
                                                  size, popup.CacheObject().Layer());
    // Taking over the popup's index moves the popup one place up: with the popup at 2, the layer
    // lands at 2 and the popup at 3, so the layer is drawn first.
    bg.GetNode().SetSiblingIndex(popupNode.SiblingIndex());
    bg.GetNode().SetLocalScale({1, 1, 1});
    auto& image = bg.AddComponent<Platform::Image>();
    auto& button = bg.AddComponent<Platform::Button>();
    button.SetPressedScale(1);  // no visual transition
    button.SetPressDuration(0);
    // Taps close only once the popup is shown.
    button.SetInteractable(false);
    button.onClick.Connect([this] { OnBackgroundClick(); });
    _objBG = &bg;
    _button = &button;

    // Starts with the chosen colour at alpha 0, so that the tween only has to raise the alpha.
    Platform::Color transparent = _color;
    transparent.a = 0;
    image.SetColor(transparent);
    if (_fadeDurationRatio <= 0) return nullptr;
    Platform::Image* dim = &image;
    // With the default values the alpha goes from 0 to 0.6 in 0.5 * 0.4 = 0.2 seconds. The two
    // lambdas hold a bare pointer to the image, so the tween is linked to the image's life and
    // cannot outlast it.
    return Platform::DOTween::To([dim] { return dim->GetColor().a; },
                                 [dim](float a) { dim->SetAlpha(a); }, _color.a,
                                 _fadeDurationRatio * popup.OpenDuration())
        ->SetEase(Platform::EEase::Linear)
        ->SetTarget(dim)
        ->SetLink(dim->LifeToken());
}

void PopupTransitionBackground::OnPopupShow() {
    if (_button) _button->SetInteractable(true);
}

void PopupTransitionBackground::OnPopupClose() {
    // OnClose comes before the animation runs backwards, so taps are already off while the popup
    // hides.
    if (_button) _button->SetInteractable(false);
}

void PopupTransitionBackground::OnBackgroundClick() {
    PopupBehaviour* popup = _popup.Get();
    // InternalClose does not look at AllowClose, so it has to be checked here.
    if (!popup || !_closeOnClick || !popup->AllowClose()) return;
    // Same order as in PopupBehaviour::Close: the hook runs first, which is how a confirm popup
    // reports false for a background tap.
    popup->HandleClose();
    popup->InternalClose();
}

void PopupTransitionBackground::OnDestroy() {
    if (PopupBehaviour* popup = _popup.Get()) {
        // A callback built from the same object and method matches the one added in
        // ConstructTransition.
        popup->OnClose -= Callback<>(this, &PopupTransitionBackground::OnPopupClose);
        popup->OnShow -= Callback<>(this, &PopupTransitionBackground::OnPopupShow);
    }
    // The layer is a sibling of the popup, not a child, so it would stay on screen if it were not
    // destroyed here.
    if (SceneObject* bg = _objBG.Get()) SceneObject::Destroy(bg);
}

// ---- Fade.

Platform::Tween* PopupTransitionFade::ConstructTransition(PopupBehaviour& popup) {
    SceneObject& object = GetObject();
    Platform::CanvasGroup* group = object.GetComponent<Platform::CanvasGroup>();
    if (!group) group = &object.AddComponent<Platform::CanvasGroup>();
    // Set at once, so the popup is not seen at full alpha before the tween begins.
    group->SetAlpha(0);
    return Platform::DOFade(*group, 1.0f, popup.OpenDuration() * _fadeDurationRatio);
}

// ---- Move.

Platform::Tween* PopupTransitionMove::ConstructTransition(PopupBehaviour& popup) {
    if (!_target) _target = GetObject().GetRectNode();
    // Without a rectangle there is nothing to move; the popup leaves a null tween out of its
    // sequence.
    if (!_target) return nullptr;
    // Puts the rectangle at the start, from where the tween carries it to _endPos.
    _target->SetAnchoredPosition(_startPos);
    return Platform::DOAnchorPos(*_target, _endPos, popup.OpenDuration() * _durationRatio)
        ->SetEase(_ease);
}

// ---- Scale.

Platform::Tween* PopupTransitionScale::ConstructTransition(PopupBehaviour& popup) {
    if (!_target) _target = &popup.CacheNode();
    Platform::Vector3 scale = _target->LocalScale();
    // Only x and y begin at _startScale; z keeps the value it had.
    _target->SetLocalScale({_startScale, _startScale, scale.z});
    return Platform::DOScale(*_target, _endScale, popup.OpenDuration() * _scaleDurationRatio)
        ->SetEase(_ease);
}

}  // namespace PFramework

// Shortcut tweens for engine objects, as templates over any type with the usual accessors
// (Position/SetPosition, LocalScale/SetLocalScale, AnchoredPosition/SetAnchoredPosition, Color/
// SetColor, ...), so the tween engine needs no engine header. The object is the tween's target;
// if it hands out a LifeToken() the tween is linked to it and dies with it.
#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/tween/DOTween.h"

namespace Platform {

namespace TweenShortcutDetail {
// Satisfied by a LifeToken() that returns a std::weak_ptr or anything converting to one, such as a
// std::shared_ptr. If the result does not convert, the test is simply false and Bind makes no
// link, with no compile error.
template <class N>
concept HasLifeToken = requires(N& n) {
    { n.LifeToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};
// Reader and writer are both required: a type with Alpha() but no SetAlpha(float) fails this test
// and can only fade through its colour.
template <class N>
concept HasAlpha = requires(N& n, float a) {
    { n.Alpha() } -> std::convertible_to<float>;
    n.SetAlpha(a);
};
template <class N>
concept HasColor = requires(N& n, Platform::Color c) {
    { n.Color() } -> std::convertible_to<Platform::Color>;
    n.SetColor(c);
};

// Target and life link for a tween made on an object.
template <class N>
Tweener* Bind(Tweener* t, N& n) {
    t->SetTarget(&n);
    // Decided at compile time, so types without LifeToken() still compile and merely go unlinked.
    if constexpr (HasLifeToken<N>) t->SetLink(std::weak_ptr<const void>(n.LifeToken()));
    return t;
}
}  // namespace TweenShortcutDetail

// ---- Position (world and local), whole or one axis.
template <class N>
Tweener* DOMove(N& n, Vector3 to, float duration) {
    return TweenShortcutDetail::Bind(
        DOTween::To([&n] { return Vector3(n.Position()); }, [&n](Vector3 v) { n.SetPosition(v); },
                    to, duration),
        n);
}
template <class N>
Tweener* DOMoveX(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(DOTween::To([&n] { return n.Position().x; },
                                                 [&n](float x) {
                                                     // The position is read again on every write, so
                                                     // changes made to the other axes meanwhile survive.
                                                     // With DOMoveX to 10 and DOMoveY to 4 running from
                                                     // the origin, halfway at linear ease the first
                                                     // writes (5, 0, 0) and the second reads that and
                                                     // writes (5, 2, 0).
                                                     Vector3 p = n.Position();
                                                     p.x = x;
                                                     n.SetPosition(p);
                                                 },
                                                 to, duration),
                                     n);
}
template <class N>
Tweener* DOMoveY(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(DOTween::To([&n] { return n.Position().y; },
                                                 [&n](float y) {
                                                     Vector3 p = n.Position();
                                                     p.y = y;
                                                     n.SetPosition(p);
                                                 },
                                                 to, duration),
                                     n);
}
template <class N>
Tweener* DOLocalMove(N& n, Vector3 to, float duration) {
    return TweenShortcutDetail::Bind(
        DOTween::To([&n] { return Vector3(n.LocalPosition()); },
                    [&n](Vector3 v) { n.SetLocalPosition(v); }, to, duration),
        n);
}
template <class N>
Tweener* DOLocalMoveX(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(DOTween::To([&n] { return n.LocalPosition().x; },
                                                 [&n](float x) {
                                                     Vector3 p = n.LocalPosition();
                                                     p.x = x;
                                                     n.SetLocalPosition(p);
                                                 },
                                                 to, duration),
                                     n);
}
template <class N>
Tweener* DOLocalMoveY(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(DOTween::To([&n] { return n.LocalPosition().y; },
                                                 [&n](float y) {
                                                     Vector3 p = n.LocalPosition();
                                                     p.y = y;
                                                     n.SetLocalPosition(p);
                                                 },
                                                 to, duration),
                                     n);
}

// ---- Scale: a vector, or the same factor on every axis.
template <class N>
Tweener* DOScale(N& n, Vector3 to, float duration) {
    return TweenShortcutDetail::Bind(
        DOTween::To([&n] { return Vector3(n.LocalScale()); },
                    [&n](Vector3 v) { n.SetLocalScale(v); }, to, duration),
        n);
}
template <class N>
Tweener* DOScale(N& n, float to, float duration) {
    return DOScale(n, Vector3(to, to, to), duration);
}

// ---- Rotation in Euler degrees (world or local).
template <class N>
Tweener* DORotate(N& n, Vector3 to, float duration, ERotateMode mode = ERotateMode::Fast) {
    return TweenShortcutDetail::Bind(
        DOTween::ToRotation([&n] { return Vector3(n.EulerAngles()); },
                            [&n](Vector3 v) { n.SetEulerAngles(v); }, to, duration, mode),
        n);
}
template <class N>
Tweener* DOLocalRotate(N& n, Vector3 to, float duration, ERotateMode mode = ERotateMode::Fast) {
    return TweenShortcutDetail::Bind(
        DOTween::ToRotation([&n] { return Vector3(n.LocalEulerAngles()); },
                            [&n](Vector3 v) { n.SetLocalEulerAngles(v); }, to, duration, mode),
        n);
}

// ---- User-interface rectangles.
template <class N>
Tweener* DOAnchorPos(N& n, Vector2 to, float duration) {
    return TweenShortcutDetail::Bind(
        DOTween::To([&n] { return Vector2(n.AnchoredPosition()); },
                    [&n](Vector2 v) { n.SetAnchoredPosition(v); }, to, duration),
        n);
}
template <class N>
Tweener* DOAnchorPosX(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(DOTween::To([&n] { return n.AnchoredPosition().x; },
                                                 [&n](float x) {
                                                     Vector2 p = n.AnchoredPosition();
                                                     p.x = x;
                                                     n.SetAnchoredPosition(p);
                                                 },
                                                 to, duration),
                                     n);
}
template <class N>
Tweener* DOAnchorPosY(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(DOTween::To([&n] { return n.AnchoredPosition().y; },
                                                 [&n](float y) {
                                                     Vector2 p = n.AnchoredPosition();
                                                     p.y = y;
                                                     n.SetAnchoredPosition(p);
                                                 },
                                                 to, duration),
                                     n);
}
template <class N>
Tweener* DOSizeDelta(N& n, Vector2 to, float duration) {
    return TweenShortcutDetail::Bind(
        DOTween::To([&n] { return Vector2(n.SizeDelta()); }, [&n](Vector2 v) { n.SetSizeDelta(v); },
                    to, duration),
        n);
}

// ---- Colour, alpha, fill and slider value of screen components.
template <class N>
Tweener* DOColor(N& n, Color to, float duration) {
    return TweenShortcutDetail::Bind(
        DOTween::To([&n] { return Platform::Color(n.Color()); },
                    [&n](Platform::Color c) { n.SetColor(c); }, to, duration),
        n);
}
// Alpha through Alpha()/SetAlpha (fade groups) or else the alpha of Color()/SetColor.
template <class N>
requires TweenShortcutDetail::HasAlpha<N> || TweenShortcutDetail::HasColor<N> Tweener* DOFade(
    N& n, float to, float duration) {
    // Alpha() comes first: a type offering both pairs is faded through SetAlpha and its colour is
    // not touched.
    if constexpr (TweenShortcutDetail::HasAlpha<N>) {
        return TweenShortcutDetail::Bind(
            DOTween::To([&n] { return static_cast<float>(n.Alpha()); },
                        [&n](float a) { n.SetAlpha(a); }, to, duration),
            n);
    } else {
        return TweenShortcutDetail::Bind(DOTween::To([&n] { return n.Color().a; },
                                                     [&n](float a) {
                                                         // The colour is read on each write so that red,
                                                         // green and blue keep any change made during the
                                                         // fade.
                                                         Platform::Color c = n.Color();
                                                         c.a = a;
                                                         n.SetColor(c);
                                                     },
                                                     to, duration),
                                         n);
    }
}
template <class N>
Tweener* DOFillAmount(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(
        DOTween::To([&n] { return static_cast<float>(n.FillAmount()); },
                    [&n](float v) { n.SetFillAmount(v); }, to, duration),
        n);
}
template <class N>
Tweener* DOValue(N& n, float to, float duration) {
    return TweenShortcutDetail::Bind(DOTween::To([&n] { return static_cast<float>(n.Value()); },
                                                 [&n](float v) { n.SetValue(v); }, to, duration),
                                     n);
}

// ---- Paths from the node's current position through the waypoints.
template <class N>
Tweener* DOPath(N& n, std::vector<Vector3> waypoints, float duration,
                EPathType pathType = EPathType::Linear, int resolution = 10) {
    return TweenShortcutDetail::Bind(
        DOTween::ToPath([&n] { return Vector3(n.Position()); },
                        [&n](Vector3 v) { n.SetPosition(v); }, std::move(waypoints), duration,
                        pathType, resolution),
        n);
}
template <class N>
Tweener* DOLocalPath(N& n, std::vector<Vector3> waypoints, float duration,
                     EPathType pathType = EPathType::Linear, int resolution = 10) {
    return TweenShortcutDetail::Bind(
        DOTween::ToPath([&n] { return Vector3(n.LocalPosition()); },
                        [&n](Vector3 v) { n.SetLocalPosition(v); }, std::move(waypoints), duration,
                        pathType, resolution),
        n);
}

}  // namespace Platform

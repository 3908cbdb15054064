// The decoration scene's object layers and drawing orders, in one place: which layer the touch
// router and the interface test look at, and how the world's pictures and the canvases stack.
#pragma once

#include "platform/engine/ui/UiRects.h"

namespace Game {

// Object layers.
inline constexpr int kUILayer = Platform::UiRects::kLayer;  // every interface element
inline constexpr int kItemLayer = 8;  // placed items and the photo: what the touch router casts
// Passing effects (fireworks, smoke, placement sparkles): drawn on screen, left out of the
// finished cake's picture.
inline constexpr int kEffectsLayer = 9;

// World drawing orders, bottom to top: the background, the cake, the photo on it, the placed
// items (GameManager hands out 10, 11, ... one per item), then the scene's own overlays, above
// any number of items.
inline constexpr int kBackgroundOrder = -100;
inline constexpr int kCakeOrder = 0;
inline constexpr int kPhotoOrder = 5;
inline constexpr int kOverlayOrder = 30000;
inline constexpr int kBinOrder = kOverlayOrder - 40;
inline constexpr int kDeleteHintOrder = kOverlayOrder - 39;
inline constexpr int kCaptureBorderOrder = kOverlayOrder - 30;
inline constexpr int kSparkleOrder = kOverlayOrder - 20;
inline constexpr int kTextItemOrder = kOverlayOrder - 10;  // a text's template order
inline constexpr int kHintHandOrder = kOverlayOrder;
// The celebration, above the items and below the overlays: the age candles, their flames and
// smoke, then the lighter.
inline constexpr int kAgeCandleOrder = kOverlayOrder - 1000;
inline constexpr int kFlameOrder = kAgeCandleOrder + 10;
inline constexpr int kSmokeOrder = kAgeCandleOrder + 20;
inline constexpr int kLighterOrder = kOverlayOrder - 500;
inline constexpr int kFireworksOrder = kOverlayOrder - 400;

// Canvas drawing orders: the tools and buttons, then the popups above them.
inline constexpr int kCanvasUIOrder = 10;
inline constexpr int kCanvasPopupOrder = 100;
inline constexpr int kCanvasSplashOrder = 1000;  // the white flash, above everything

}  // namespace Game

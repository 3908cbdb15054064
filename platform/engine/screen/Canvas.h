// A screen-space interface root: it sits on a RectNode root and sizes it to the screen divided
// by its scale factor, so children lay out in canvas units (reference pixels) with the origin at
// the canvas centre. Canvases draw over the world cameras, by sorting order, then enabling order.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace Platform {

class RectNode;

// Scales a canvas so that a reference resolution fits the screen: match 0 follows the width,
// 1 the height, values between blend the two (geometrically).
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 r);
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);
    // Canvas units to pixels for a screen of this pixel size.
    float ScaleFactorFor(Vector2 pixels) const;

protected:
    void OnEnable() override { RefreshCanvas(); }
    void OnDisable() override { RefreshCanvas(); }

private:
    // The canvas on the same object lays out again whenever its scale can have changed.
    void RefreshCanvas();

    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
};

class Canvas : public Component {
public:
    ~Canvas() override;

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Canvas units to pixels (the scaler's factor, 1 without a scaler).
    float ScaleFactor() const;
    // The canvas size in canvas units (the screen size over the scale factor).
    Vector2 Size() const;
    // Canvas units (origin at the centre) to screen pixels (origin at the bottom-left), and back.
    Vector2 CanvasToScreen(Vector2 canvas) const;
    Vector2 ScreenToCanvas(Vector2 pixels) const;
    RectNode* Root() const;
    // Resizes the root rectangle when the screen changed (also done every frame while enabled).
    void RefreshLayout();
    long long EnableSerial() const { return enableSerial; }

    // Enabled canvases in drawing order: bottom first, so hit tests walk it backwards.
    static std::vector<Canvas*> All();
    static void RefreshAllLayouts();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { RefreshLayout(); }

private:
    int sortingOrder = 0;
    long long enableSerial = 0;
};

}  // namespace Platform

// Canvas scaling and the conversions between canvas units and screen pixels. The root
// rectangle is kept at the screen size over the scale factor, centred on the origin.
#include "platform/engine/screen/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/screen/Registry.h"
#include "platform/engine/screen/Screen.h"

namespace Platform {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    // At least 1 on each axis, so ScaleFactorFor never divides by zero or takes the logarithm of a
    // negative ratio.
    referenceResolution = {std::max(r.x, 1.0f), std::max(r.y, 1.0f)};
    RefreshCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight = Mathf::Clamp01(match);
    RefreshCanvas();
}

void CanvasScaler::RefreshCanvas() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->RefreshLayout();
}

float CanvasScaler::ScaleFactorFor(Vector2 pixels) const {
    // Blending in log space keeps the factor symmetric between widening and narrowing screens.
    float logWidth = std::log2(std::max(pixels.x, 1.0f) / referenceResolution.x);
    float logHeight = std::log2(std::max(pixels.y, 1.0f) / referenceResolution.y);
    // With a 1080x1920 reference and a 2160x1920 screen the logs are 1 and 0: match 0 gives 2,
    // match 1 gives 1, and 0.5 gives about 1.41.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

Canvas::~Canvas() {
    Registry<Canvas>::Remove(this);
}

void Canvas::OnEnable() {
    // Only logged: the canvas is still registered, and RefreshLayout returns early while there is
    // no root.
    if (!Root()) Log::Error("canvas '" + Name() + "' needs an interface (rect) node");
    // Taken anew at each enabling, so a canvas that is switched back on draws above others of
    // equal sorting order.
    enableSerial = Registry<Canvas>::NextSerial();
    Registry<Canvas>::Add(this);
    RefreshLayout();
}

void Canvas::OnDisable() {
    Registry<Canvas>::Remove(this);
}

RectNode* Canvas::Root() const {
    return GetObject().GetRectNode();
}

float Canvas::ScaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    // A disabled scaler counts as absent, which is why the scaler refreshes the canvas from both
    // its OnEnable and OnDisable.
    return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(Screen::Size()) : 1.0f;
}

Vector2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

Vector2 Canvas::CanvasToScreen(Vector2 canvas) const {
    // At factor 2 on a 2160x3840 screen, canvas point (100, -50) maps to pixel (1280, 1820).
    // ScreenToCanvas must subtract the half screen before dividing to invert this.
    return canvas * ScaleFactor() + Screen::Size() * 0.5f;
}

Vector2 Canvas::ScreenToCanvas(Vector2 pixels) const {
    return (pixels - Screen::Size() * 0.5f) / ScaleFactor();
}

void Canvas::RefreshLayout() {
    RectNode* root = Root();
    if (!root) return;
    Vector2 size = Size();
    Rect r = root->GetRect();
    // LateUpdate comes through here every frame, so the root is written only when its size or
    // pivot differs. The centred pivot keeps the canvas origin in the middle of the screen.
    if (r.width != size.x || r.height != size.y || root->Pivot() != Vector2(0.5f, 0.5f)) {
        root->SetPivot({0.5f, 0.5f});
        root->SetRootSize(size);
    }
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> out;
    // Registered canvases can still be inactive, so each is tested before sorting.
    for (Canvas* c : Registry<Canvas>::Items())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->EnableSerial() < b->EnableSerial();
    });
    return out;
}

void Canvas::RefreshAllLayouts() {
    for (Canvas* c : Registry<Canvas>::Items()) c->RefreshLayout();
}

}  // namespace Platform

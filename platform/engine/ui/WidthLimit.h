// Keeps an interface rectangle as tall as its parent and as wide as it up to `maxWidth` canvas
// units, centred: a layout drawn for a phone's width keeps that width on a wider screen (a
// landscape window, a tablet) instead of stretching across it. It follows the parent every frame
// before drawing, so a resized window is followed too.
#pragma once

#include "platform/engine/Component.h"

namespace Platform {

class WidthLimit : public Component {
public:
    float maxWidth = 1080;

    // Fits the rectangle to its parent now.
    void Apply();

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace Platform

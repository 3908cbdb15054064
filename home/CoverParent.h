// Keeps a picture covering its parent rectangle at the picture's own proportions, the overflow
// cut off by the screen's edges, so a full-screen background is never stretched on a screen or
// window of another shape (a landscape window, a tablet).
#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Image;
}

namespace Game {

class CoverParent : public Platform::Component {
public:
    // The picture whose proportions are kept; when none is set, the image on the same object.
    Platform::Ref<Platform::Image> image;

    // The smallest size at `aspect` (width ÷ height) that covers `parent`; `parent` itself when
    // either is empty.
    static Platform::Vector2 CoverSize(Platform::Vector2 parent, float aspect);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Fit();
};

}  // namespace Game

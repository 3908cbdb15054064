// Chooses, on its first frame, whether an interface canvas follows the screen's width or its
// height: screens wider than 9:16 match the height (so nothing runs off the bottom), taller ones
// match the width (so nothing runs off the sides). A desktop window can be resized or turned to
// landscape while a screen is up, so the choice is made again whenever the aspect changes.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class CanvasScaler;
}

namespace Game {

class CanvasBehaviour : public Platform::Component {
public:
    // The canvas's scaler; when none is set, the one on the same object.
    Platform::Ref<Platform::CanvasScaler> canvas;

    // The match value for a main camera of this aspect: 1 above 9:16, else 0.
    static float MatchFor(float aspect);

protected:
    void Start() override;
    void Update() override;

private:
    float CurrentAspect() const;
    void Apply(float aspect);

    float _appliedAspect = 0;  // the aspect the match was last chosen for; 0 before the first
};

}  // namespace Game

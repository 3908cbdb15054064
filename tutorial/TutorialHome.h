// The home screen's hint: 0.5 s after the screen starts, a first-time player's hand tours the
// first cakes of the grid, tapping each, until a cake is picked. The grid reports the step's
// start and completion; the hand reports nothing of its own start.
#pragma once

#include <vector>

#include "platform/engine/screen/Canvas.h"
#include "tutorial/HandHint.h"

namespace Game {

class TutorialHome : public HandHint {
public:
    static constexpr float kShowDelay = 0.5f;

    Platform::Ref<Platform::Canvas> canvas;                  // the hint's drawing layer
    std::vector<Platform::Ref<Platform::SceneObject>> list;  // the cards the hand visits

    TutorialHome() { step = ETutorialPosition::HomeCake; }
    void Show() override;
    void Hide() override;

protected:
    void Start() override;
};

}  // namespace Game

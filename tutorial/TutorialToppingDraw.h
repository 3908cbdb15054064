// The drawing gesture after the first topping: a hand drags along a path over the cake, twice,
// then is gone. It belongs to the Text tab's step: tapping the Text tab stops it and shows
// `others`.
#pragma once

#include <vector>

#include "data/ETutorialPosition.h"
#include "tutorial/HandHint.h"

namespace Game {

class TutorialToppingDraw : public HandHint {
public:
    static constexpr int kPlays = 2;
    static constexpr float kDragPause = 0.05f;

    std::vector<Platform::Ref<Platform::SceneObject>> list;    // the path, first point first
    std::vector<Platform::Ref<Platform::SceneObject>> others;  // shown when the Text tab is tapped

    TutorialToppingDraw() { step = ETutorialPosition::TextTab; }
    void ShowHand();
    void Show() override { ShowHand(); }
    void Hide() override;
    void OnCallTutorial(bool state, ETutorialPosition tutorialPosition);

    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace Game

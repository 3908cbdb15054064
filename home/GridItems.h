// The home screen's cake grid: on its first frame it starts a wave of small pulses running across
// the cakes (each pulses to 1.05 and back, 0.2 s after the one before; the wave repeats after a
// 0.5 s pause), logs the first-run tutorial step, and answers a tap on a cake by storing it as
// the chosen cake and going to the decoration scene behind the cover.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"
#include "tools/TutorialHint.h"

namespace Game {

class HomeItem;
class CakeDataSO;

class GridItems : public Platform::Component {
public:
    static constexpr float kStagger = 0.2f;
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseTime = 0.5f;
    static constexpr float kPause = 0.5f;

    std::vector<Platform::Ref<HomeItem>> itemList;
    std::shared_ptr<const CakeDataSO> cakeDataSO;
    Platform::TweenRef<Platform::Sequence> sequence;
    Platform::Ref<TutorialHint> tutorialHome;  // the first-run hand, hidden when a cake is picked

    void Construct();
    void AutoScaleChild();
    void OnItemClick(int id);
    // Fills the items from the catalogue (item i takes cake i), as the scene is prepared.
    void FillCake();

protected:
    void Start() override { Construct(); }
    void OnDestroy() override;
};

}  // namespace Game

// What every hint hand shares: the hand picture, the running animation, the step the hint stands
// for and its two reports ("start_tutorial" and "complete_tutorial", placement = the step's
// name). A hint reports its start once in its life, however often it is shown again, and a step
// is completed once for good (DataMain keeps it).
#pragma once

#include "data/ETutorialPosition.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TweenRef.h"
#include "tools/TutorialHint.h"

namespace Game {

class HandHint : public TutorialHint {
public:
    Platform::Ref<Platform::SceneObject> hand;  // the hand picture (scene data)
    ETutorialPosition step = ETutorialPosition::DrawTopping;

    bool StepDone() const;
    // Stops the animation and hides the hand (the step stays as it is).
    void StopHand();
    // The running animation (tests).
    Platform::Sequence* Running() const { return sequence.Get(); }

protected:
    // The start of every show: false (and nothing happens) when the step is done; otherwise the
    // running animation is stopped, the hand shown and, with `report`, the start reported the
    // first time. The caller then builds its animation on NewSequence().
    bool BeginShow(bool report);
    // A fresh animation owned by this hint, the old one stopped; it loops without end unless the
    // caller says otherwise.
    Platform::Sequence* NewSequence();
    // Marks the step done; reports it (with `report`) only when it was still open.
    void CompleteStep(bool report = true);
    void OnDestroy() override;

    Platform::TweenRef<Platform::Sequence> sequence;

private:
    bool _startReported = false;
};

// Shows or hides every object of a list (the `others` groups of the hints).
void SetObjectsActive(const std::vector<Platform::Ref<Platform::SceneObject>>& objects,
                      bool active);

}  // namespace Game
